<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../app/camera_panel.cpp" line="+43"/>
        <source>Cameras and clocks</source>
        <translation>Fotocamere e orologi</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Hides the cameras and their clock shifts</source>
        <translation>Nasconde le fotocamere e la correzione dei loro orologi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>Mostra ogni fotocamera, i suoi orari e una correzione del suo orologio</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 · %2</source>
        <extracomment>A camera&apos;s line in the cameras panel: %1 how many files it took (&quot;3,412 files&quot;), %2 the span of their times (&quot;14 Jul 2023, 15:30 – 21:04&quot;).</extracomment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <location filename="../app/choices_panel.cpp" line="+46"/>
        <location line="+105"/>
        <source>Naming options</source>
        <translation>Opzioni dei nomi</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The new name of each photo, after its number</source>
        <translation>Il nuovo nome di ogni foto, dopo il suo numero</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>What should happen to the photos?</source>
        <translation>Cosa vuoi fare con le foto?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Put fixed copies in a new folder</source>
        <translation>Copia in ordine in una nuova cartella</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rename the photos where they are</source>
        <translation>Rinomina le foto dove sono</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+158"/>
        <source>Shows how the photos will be named</source>
        <translation>Mostra come verranno chiamate le foto</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>See the order first</source>
        <translation>Vedi prima l’ordine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows every file with its new name before anything changes</source>
        <translation>Mostra ogni file con il suo nuovo nome prima di cambiare qualsiasi cosa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name the photos like:</source>
        <translation>Chiama le foto così:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name the photos like</source>
        <translation>Chiama le foto così</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>Questo sostituisce il nome attuale di ogni foto. Scegli una delle prime due opzioni per mantenerlo.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Hides the naming style</source>
        <translation>Nasconde lo stile dei nomi</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../app/done_page.cpp" line="+60"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Fatto! Ora le tue foto sono in ordine cronologico.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+70"/>
        <source>Open the folder</source>
        <translation>Apri la cartella</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Undo this</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix another folder</source>
        <translation>Riordina un’altra cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the same folder again and see what is left to do</source>
        <translation>Carica di nuovo la stessa cartella e guarda cosa resta da fare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put every photo back to the name it had before</source>
        <translation>Ridai a ogni foto il nome che aveva prima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start again with another folder</source>
        <translation>Ricomincia con un’altra cartella</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>Attenzione</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln problema, uno per riga</numerusform>
            <numerusform>%Ln problemi, uno per riga</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the new folder</source>
        <translation>Apri la nuova cartella</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../app/intake_panel.cpp" line="+27"/>
        <source>Photo folder</source>
        <translation>Cartella delle foto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source>Drag and drop your messy photo folder here</source>
        <translation>Trascina qui la tua cartella di foto in disordine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>or</source>
        <comment>between dropping a folder and the button that chooses one</comment>
        <translation>oppure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a folder…</source>
        <translation>Scegli una cartella…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick the folder that holds your photos</source>
        <translation>Scegli la cartella che contiene le tue foto</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>Cambia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a different folder</source>
        <translation>Scegli un’altra cartella</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Just this folder</source>
        <translation>Solo questa cartella</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder and the ones inside it</source>
        <translation>Questa cartella e quelle al suo interno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>Ogni cartella viene messa in ordine per conto suo, ripartendo da 0001. Le foto non passano mai da una cartella all’altra.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Choose a different folder instead of “%1”</source>
        <translation>Scegli un’altra cartella al posto di «%1»</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <location line="+1"/>
        <source>%Ln photos</source>
        <extracomment>How many photos each answer takes in, beside it.</extracomment>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln foto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../app/ui_main.cpp" line="+93"/>
        <source>v%1</source>
        <extracomment>The version label at the bottom right of the window; %1 is the version number, &quot;1.0.2&quot;.</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <location filename="../app/ui_main_folder.cpp" line="+155"/>
        <source>Choose your photo folder</source>
        <translation>Scegli la cartella delle tue foto</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>First put every name back.</source>
        <translation>Prima ripristina tutti i nomi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Working…</source>
        <translation>In corso…</translation>
    </message>
    <message>
        <location filename="../app/ui_main_jobs.cpp" line="+77"/>
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>Non ci sono foto nella parte della cartella che hai scelto.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Put every photo back to the name it had before?</source>
        <translation>Ridare a ogni foto il nome che aveva prima?</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../app/preview_dialog.cpp" line="+24"/>
        <source>%1 — the order before it is made</source>
        <extracomment>The preview&apos;s window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — l’ordine prima di applicarlo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The files in their new order</source>
        <translation>I file nel loro nuovo ordine</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the preview; nothing is changed</source>
        <translation>Chiude l’anteprima; non cambia nulla</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Put in order</source>
        <translation>Riordina</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <location filename="../app/preview_model.cpp" line="+68"/>
        <source>%1, %2, %3</source>
        <extracomment>A file of the preview as a screen reader hears it: its new name, when it was taken and the camera that took it.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../app/progress_panel.cpp" line="+21"/>
        <source>Reading the date on each photo…</source>
        <translation>Lettura della data di ogni foto…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying, while the dates of the rest are read…</source>
        <translation>Copia in corso, mentre si leggono le date delle altre…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Putting your photos in order…</source>
        <translation>Riordino delle tue foto…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finishing the current folder…</source>
        <translation>Completamento della cartella in corso…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the names back…</source>
        <translation>Ripristino dei nomi…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Working…</source>
        <translation>In corso…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../app/recovery_box.cpp" line="+20"/>
        <source>Put every name back</source>
        <translation>Ripristina tutti i nomi</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../app/camera_texts.cpp" line="+18"/>
        <source>▸  Cameras and clocks</source>
        <translation>▸  Fotocamere e orologi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>▾  Cameras and clocks</source>
        <translation>▾  Fotocamere e orologi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>Scrivila così: +1:00 per un’ora dopo, -0:30 per mezz’ora prima, oppure +1 2:00 per un giorno e due ore.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>d MMM yyyy</source>
        <extracomment>How a day is written in the cameras panel and the preview (QDate format: d day, MMM short month, yyyy year).</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>HH:mm:ss</source>
        <extracomment>Clock times in the cameras panel and the preview (QTime format: HH hours, mm minutes, ss seconds).</extracomment>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2</source>
        <extracomment>A day and a time of it: &quot;14 Jul 2023, 15:30&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 – %2</source>
        <extracomment>A span of time, from %1 to %2.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 %2</source>
        <comment>duration</comment>
        <extracomment>Parts of a duration in a row: &quot;1 day&quot; and &quot;2 hours&quot; make &quot;1 day 2 hours&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 (%2)</source>
        <extracomment>A camera and how many files it took: &quot;Canon EOS R5 (3,412)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln more</source>
        <extracomment>The cameras not named in the list: &quot;and 2 more&quot;.</extracomment>
        <translation>
            <numerusform>%Ln altra</numerusform>
            <numerusform>altre %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>Da %1 fotocamere: %2, più %Ln altro file</numerusform>
            <numerusform>Da %1 fotocamere: %2, più altri %Ln file</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>Da %1 fotocamere: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln giorno</numerusform>
            <numerusform>%Ln giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln ora</numerusform>
            <numerusform>%Ln ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln secondo</numerusform>
            <numerusform>%Ln secondi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 later</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour later&quot;.</extracomment>
        <translation>%1 dopo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 earlier</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour earlier&quot;.</extracomment>
        <translation>%1 prima</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved (&quot;1 hour later&quot;).</extracomment>
        <translation>Per questa operazione, gli orari di %1 vengono spostati: %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2</source>
        <comment>a camera moved</comment>
        <extracomment>A camera and how far its times are moved: &quot;Canon EOS R5 1 hour later&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>For this run, times are moved: %1.</source>
        <extracomment>%1: the cameras and how far each is moved.</extracomment>
        <translation>Per questa operazione, gli orari vengono spostati così: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No dates</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No date</source>
        <translation>Senza data</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln file</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>«%1» non è una correzione dell’orologio. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clock shift for %1</source>
        <translation>Correzione dell’orologio per %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>L’ordine di %Ln file in %1 cartelle</numerusform>
            <numerusform>L’ordine di %Ln file in %1 cartelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>L’ordine di %Ln file</numerusform>
            <numerusform>L’ordine di %Ln file</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2, %3</source>
        <extracomment>A file of the preview, read aloud: its new name, when it was taken, its camera.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>problem_texts</name>
    <message>
        <location filename="../app/problem_texts.cpp" line="+30"/>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not rename %1 to %2</source>
        <translation>Impossibile rinominare %1 in %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not rename %1</source>
        <translation>Impossibile rinominare %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy %1 to %2</source>
        <translation>Impossibile copiare %1 in %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not read the modification time of %1</source>
        <translation>Impossibile leggere l’ora di modifica di %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not set the times of %1</source>
        <translation>Impossibile impostare gli orari di %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system&apos;s own words for why, %3 the error&apos;s number</extracomment>
        <translation>%1: %2 (errore %3)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” (%2)</source>
        <extracomment>a camera&apos;s name and how many files it took</extracomment>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <extracomment>the separator between cameras in a list of them</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the copies could not be flushed to the disk (%1)</source>
        <translation>non è stato possibile scrivere le copie sul disco (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the undo record could not be written (%1)</source>
        <translation>non è stato possibile scrivere il registro per annullare (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the run&apos;s journal could not be removed (%1)</source>
        <translation>non è stato possibile eliminare il registro dell’operazione (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>una rinomina precedente qui è stata interrotta; prima vanno ripristinati i suoi nomi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run cannot be read</source>
        <translation>il registro dell’operazione interrotta non si può leggere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. &quot;two entries with one name&quot;</extracomment>
        <translation>il registro dell’operazione interrotta non è coerente (%1); viene conservato, e nessun file è stato spostato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>non è il file che aveva questo nome quando l’operazione è stata interrotta; lasciato com’è, con il registro dell’operazione. Spostalo fuori dalla cartella, poi ripristina di nuovo i nomi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>il suo nome di prima, «%1», è già usato da un altro file; lasciato com’è, con il registro dell’operazione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another Sorvane is renaming this folder right now</source>
        <translation>un altro Sorvane sta rinominando questa cartella proprio ora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no record of a change in this folder.</source>
        <translation>Non c’è traccia di modifiche in questa cartella.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>Nessun file qui viene da «%1»: la cartella non contiene file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>Nessun file qui viene da «%1». Fotocamere trovate: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An unexpected error stopped the job.</source>
        <translation>Un errore imprevisto ha fermato l’operazione.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <extracomment>%1 a file&apos;s or folder&apos;s name, %2 what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no token</source>
        <translation>nessun token</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier record of a name not its own</source>
        <translation>un registro precedente di un nome non suo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no list of files</source>
        <translation>nessun elenco di file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an entry without a plain &quot;%1&quot; name</source>
        <extracomment>%1 the name&apos;s key in the record: &quot;old&quot;, &quot;temp&quot; or &quot;new&quot;</extracomment>
        <translation>una voce senza un semplice nome «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry naming the program&apos;s own file %1</source>
        <translation>una voce che nomina il file stesso del programma, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose name before is a temporary name</source>
        <translation>una voce il cui nome di prima è un nome temporaneo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this rename</source>
        <translation>una voce il cui nome temporaneo non è di questa rinomina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this undo</source>
        <translation>una voce il cui nome temporaneo non è di questo annullamento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose new name is a temporary name</source>
        <translation>una voce il cui nuovo nome è un nome temporaneo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry without its inode</source>
        <translation>una voce senza il suo inode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry with a damaged identity</source>
        <translation>una voce con un’identità danneggiata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two entries with one name</source>
        <translation>due voci con lo stesso nome</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. &quot;Canon EOS R5=+1:00&quot;).</source>
        <translation>Non è una correzione dell’orologio: «%1» (scrivi FOTOCAMERA=±[G ]H:MM[:SS], ad es. «Canon EOS R5=+1:00»).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Two clock shifts for “%1”.</source>
        <translation>Due correzioni dell’orologio per «%1».</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <location filename="../app/texts.cpp" line="+26"/>
        <source>%1 %2</source>
        <extracomment>Two sentences in a row; a language that writes no space between sentences drops it.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>its %Ln companion files come along</source>
        <extracomment>Ends the sentence about the one photo or video: its companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>viene incluso anche il suo %Ln file associato</numerusform>
            <numerusform>vengono inclusi anche i suoi %Ln file associati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>viene incluso anche il loro %Ln file associato</numerusform>
            <numerusform>vengono inclusi anche i loro %Ln file associati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto o video presente direttamente in questa cartella verrà rinominato in ordine.</numerusform>
            <numerusform>Le &lt;b&gt;%Ln&lt;/b&gt; foto e video presenti direttamente in questa cartella verranno rinominati in ordine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto o video presente direttamente in questa cartella verrà riordinato.</numerusform>
            <numerusform>Le &lt;b&gt;%Ln&lt;/b&gt; foto e video presenti direttamente in questa cartella verranno riordinati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto o video verrà rinominato in ordine.</numerusform>
            <numerusform>Le &lt;b&gt;%Ln&lt;/b&gt; foto e video verranno rinominati in ordine.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto o video verrà riordinato.</numerusform>
            <numerusform>Le &lt;b&gt;%Ln&lt;/b&gt; foto e video verranno riordinati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along (&quot;their 3 companion files come along&quot;).</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto o video presente direttamente in questa cartella verrà rinominato in ordine, e %1.</numerusform>
            <numerusform>Le &lt;b&gt;%Ln&lt;/b&gt; foto e video presenti direttamente in questa cartella verranno rinominati in ordine, e %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto o video presente direttamente in questa cartella verrà riordinato, e %1.</numerusform>
            <numerusform>Le &lt;b&gt;%Ln&lt;/b&gt; foto e video presenti direttamente in questa cartella verranno riordinati, e %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto o video verrà rinominato in ordine, e %1.</numerusform>
            <numerusform>Le &lt;b&gt;%Ln&lt;/b&gt; foto e video verranno rinominati in ordine, e %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto o video verrà riordinato, e %1.</numerusform>
            <numerusform>Le &lt;b&gt;%Ln&lt;/b&gt; foto e video verranno riordinati, e %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rename in order</source>
        <translation>Rinomina in ordine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put in order</source>
        <translation>Riordina</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln foto o video</numerusform>
            <numerusform>%Ln foto e video</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A job&apos;s progress: files done of all its files (&quot;1,234 of 20,000&quot;).</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>In questa cartella c’è %Ln altra cartella. Cosa ne faccio?</numerusform>
            <numerusform>In questa cartella ci sono altre %Ln cartelle. Cosa ne faccio?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>Questa cartella e la %Ln al suo interno</numerusform>
            <numerusform>Questa cartella e le %Ln al suo interno</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>Accanto a questa compare una nuova cartella chiamata «%1». I tuoi originali non vengono mai toccati.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>Le foto in «%1» vengono rinominate. Nella cartella resta ciò che serve per annullare tutto con un clic.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>Poi: «%1» (%Ln foto o video), quando questo lavoro sarà finito.</numerusform>
            <numerusform>Poi: «%1» (%Ln foto e video), quando questo lavoro sarà finito.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>Non ci sono foto né video in «%1».

Prova a trascinare la cartella in cui si trovano davvero le tue foto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close any programs using these photos and try again.</source>
        <translation>Chiudi i programmi che usano queste foto, poi riprova.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>Libera sul disco tanto spazio quanto ne occupano le foto, poi riprova.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free some space on the disk, then try again.</source>
        <translation>Libera un po’ di spazio sul disco, poi riprova.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>Sblocca la levetta di protezione della scheda di memoria, oppure copia la cartella su un disco in cui puoi scrivere, poi riprova.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>Le copie non si possono scrivere accanto alla cartella: rinomina invece le foto dove sono, oppure sposta la cartella in un posto dove puoi scrivere.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>Sblocca i file o la cartella (nelle loro proprietà, o chiedi a chi li ha bloccati), poi riprova.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>Chiedi il permesso di modificare questa cartella, oppure copiala in un posto tuo e riprova lì.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>Sono state spostate o eliminate nel frattempo: carica di nuovo la cartella per vedere cosa c’è ora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>Un altro file ha preso quel nome nel frattempo: carica di nuovo la cartella e riprova.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system’s own words are below.</source>
        <translation>Il messaggio del sistema è qui sotto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system’s own words are in the list.</source>
        <translation>Il messaggio del sistema è nell’elenco.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No space left on the disk</source>
        <translation>Spazio esaurito sul disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk cannot be written to</source>
        <translation>Sul disco non si può scrivere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>Nessun permesso per modificarle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Locked against changes</source>
        <translation>Protette dalle modifiche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in another program</source>
        <translation>Aperte in un altro programma</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No longer there</source>
        <translation>Non ci sono più</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new name was taken</source>
        <translation>Il nuovo nome era già usato</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something else went wrong</source>
        <translation>Qualcos’altro è andato storto</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln foto non è stata copiata</numerusform>
            <numerusform>%Ln foto non sono state copiate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln foto non è stata rinominata</numerusform>
            <numerusform>%Ln foto non sono state rinominate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln foto non ha riavuto il suo nome</numerusform>
            <numerusform>%Ln foto non hanno riavuto il loro nome</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln cartella non è stata copiata</numerusform>
            <numerusform>%Ln cartelle non sono state copiate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln cartella non è stata rinominata</numerusform>
            <numerusform>%Ln cartelle non sono state rinominate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln cartella non è stata ripristinata</numerusform>
            <numerusform>%Ln cartelle non sono state ripristinate</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system&apos;s words; %2: what to do about it.</extracomment>
        <translation>Qualcosa ha fermato l’app a metà:

%1

Non è stato eliminato nulla. %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>Interruzione: finora sono state lette solo le date, quindi non è cambiato nulla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>Interruzione dopo la cartella in copia: le copie fatte finora restano nella nuova cartella; i tuoi originali non sono stati toccati.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>Rinomina in corso, %1 di %2… la finestra si chiude quando questa cartella è finita; le cartelle non raggiunte mantengono i loro nomi.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>Ripristino dei nomi, %1 di %2… gli altri mantengono i nomi dati dall’operazione.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

Fermarsi al prossimo punto sicuro e chiudere la finestra? Nessun nome va perso: prima viene completata la cartella in corso.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1, and %2</source>
        <extracomment>Photos and folders not done for one cause: &quot;26 photos were not copied, and 1 folder was not copied&quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2. %3</source>
        <extracomment>One cause of problems: %1 the cause, %2 what was not done, %3 what to do about it.</extracomment>
        <translation>%1: %2. %3</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>All %Ln photos in “%1” have been renamed. Open the folder and they will be in the order you took them.</source>
        <translation>
            <numerusform>%Ln foto in «%1» è stata rinominata. Apri la cartella e sarà al suo posto nell’ordine in cui hai scattato.</numerusform>
            <numerusform>Tutte le %Ln foto in «%1» sono state rinominate. Apri la cartella e saranno nell’ordine in cui le hai scattate.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>%Ln foto è in una nuova cartella chiamata «%1». La tua cartella originale non è stata toccata.</numerusform>
            <numerusform>Tutte le %Ln foto sono in una nuova cartella chiamata «%1». La tua cartella originale non è stata toccata.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>%Ln foto su %1 è stata rinominata in «%2».</numerusform>
            <numerusform>%Ln foto su %1 sono state rinominate in «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>%Ln foto su %1 è in una nuova cartella chiamata «%2». La tua cartella originale non è stata toccata.</numerusform>
            <numerusform>%Ln foto su %1 sono in una nuova cartella chiamata «%2». La tua cartella originale non è stata toccata.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder “%1” is no longer there.</source>
        <translation>La cartella «%1» non c’è più.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>Alcuni nomi potrebbero essere cambiati a metà; «Annulla» li rimette a posto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The photos in “%1” keep the names they had.</source>
        <translation>Le foto in «%1» mantengono i nomi che avevano.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your original folder is untouched.</source>
        <translation>La tua cartella originale non è stata toccata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>Non è stata creata nessuna nuova cartella, e la tua cartella originale non è stata toccata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The job was stopped before any photo was changed.</source>
        <translation>Il lavoro è stato fermato prima che qualsiasi foto venisse modificata.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Fatto! Ora le tue foto sono in ordine cronologico.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>Fatto, con %Ln problema.</numerusform>
            <numerusform>Fatto, con %Ln problemi.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done, but not with every photo.</source>
        <translation>Fatto, ma non con tutte le foto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No photo could be renamed.</source>
        <translation>Non è stato possibile rinominare nessuna foto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No photo could be copied.</source>
        <translation>Non è stato possibile copiare nessuna foto.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln file associato è stato incluso con la sua foto.</numerusform>
            <numerusform>%Ln file associati sono stati inclusi con le loro foto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>(%Ln cartella è stata sistemata.)</numerusform>
            <numerusform>(%Ln cartelle sono state sistemate.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>Ecco cosa è andato storto:</numerusform>
            <numerusform>Ecco cosa è andato storto, una riga per problema:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>L’ultima rinomina di %Ln foto o video in «%1» è stata interrotta prima della fine, quindi potrebbe avere ancora un nome temporaneo. Ripristina tutti i nomi prima di fare altro con questa cartella.</numerusform>
            <numerusform>L’ultima rinomina delle %Ln foto e video in «%1» è stata interrotta prima della fine, quindi alcuni potrebbero avere ancora un nome temporaneo. Ripristina tutti i nomi prima di fare altro con questa cartella.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>L’ultima rinomina delle foto in «%1» è stata interrotta prima della fine, quindi alcune potrebbero avere ancora un nome temporaneo. Ripristina tutti i nomi prima di fare altro con questa cartella.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>L’ultima rinomina di %Ln foto o video in %1 cartelle qui è stata interrotta prima della fine, quindi potrebbe avere ancora un nome temporaneo. Ripristina tutti i nomi prima di fare altro con questa cartella.</numerusform>
            <numerusform>L’ultima rinomina delle %Ln foto e video in %1 cartelle qui è stata interrotta prima della fine, quindi alcuni potrebbero avere ancora un nome temporaneo. Ripristina tutti i nomi prima di fare altro con questa cartella.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>L’ultima rinomina delle foto in %Ln cartella qui è stata interrotta prima della fine, quindi alcune potrebbero avere ancora un nome temporaneo. Ripristina tutti i nomi prima di fare altro con questa cartella.</numerusform>
            <numerusform>L’ultima rinomina delle foto in %Ln cartelle qui è stata interrotta prima della fine, quindi alcune potrebbero avere ancora un nome temporaneo. Ripristina tutti i nomi prima di fare altro con questa cartella.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Still to put back:</source>
        <translation>Ancora da ripristinare:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…e %Ln altra</numerusform>
            <numerusform>…e altre %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>Tutti i nomi sono tornati: %Ln foto ha il nome che aveva prima.</numerusform>
            <numerusform>Tutti i nomi sono tornati: %Ln foto hanno i nomi che avevano prima.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system&apos;s words.</extracomment>
        <translation>
            <numerusform>%Ln foto ha riavuto il suo nome, ma alcune non si sono potute spostare:

%1

%2</numerusform>
            <numerusform>%Ln foto hanno riavuto il loro nome, ma alcune non si sono potute spostare:

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: %Ln foto ripristinata, non riuscito per %2</numerusform>
            <numerusform>%1: %Ln foto ripristinate, non riuscito per %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1: %Ln foto ripristinata</numerusform>
            <numerusform>%1: %Ln foto ripristinate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: niente da ripristinare, non riuscito per %Ln</numerusform>
            <numerusform>%1: niente da ripristinare, non riuscito per %Ln</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: nothing to put back</source>
        <translation>%1: niente da ripristinare</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>%Ln foto è tornata com’era.</numerusform>
            <numerusform>%Ln foto sono tornate com’erano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>Sono stati ripristinati solo file associati: %Ln file.</numerusform>
            <numerusform>Sono stati ripristinati solo file associati: %Ln file.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing could be put back.</source>
        <translation>Non è stato possibile ripristinare nulla.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>Niente da ripristinare — la cartella è già stata modificata nel frattempo.</numerusform>
            <numerusform>Niente da ripristinare — le cartelle sono già state modificate nel frattempo.</numerusform>
        </translation>
    </message>
</context>
</TS>
