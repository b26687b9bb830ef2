<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../main/app/camera_panel.cpp" line="+43" />
        <source>Cameras and clocks</source>
        <translation>Camera's en klokken</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Hides the cameras and their clock shifts</source>
        <translation>Verbergt de camera's en hun tijdcorrecties</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>Toont elke camera, de tijden ervan en een tijdcorrectie ervoor</translation>
    </message>
    <message>
        <location line="+17" />
        <source>%1 · %2</source>
        <extracomment>A camera's line in the cameras panel: %1 how many files it took ("3,412 files"), %2 the span of their times ("14 Jul 2023, 15:30 – 21:04").</extracomment>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>ChoicesPanel</name>
    <message>
        <location filename="../main/app/choices_panel.cpp" line="+46" />
        <location line="+105" />
        <source>Naming options</source>
        <translation>Naamopties</translation>
    </message>
    <message>
        <location line="-100" />
        <source>The new name of each photo, after its number</source>
        <translation>De nieuwe naam van elke foto, na het nummer</translation>
    </message>
    <message>
        <location line="+56" />
        <source>What should happen to the photos?</source>
        <translation>Wat moet er met de foto's gebeuren?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Put fixed copies in a new folder</source>
        <translation>Geordende kopieën in een nieuwe map zetten</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rename the photos where they are</source>
        <translation>De foto's hernoemen waar ze staan</translation>
    </message>
    <message>
        <location line="+33" />
        <location line="+158" />
        <source>Shows how the photos will be named</source>
        <translation>Toont hoe de foto's worden genoemd</translation>
    </message>
    <message>
        <location line="-155" />
        <source>See the order first</source>
        <translation>Eerst de volgorde bekijken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shows every file with its new name before anything changes</source>
        <translation>Toont elk bestand met de nieuwe naam voordat er iets verandert</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Name the photos like:</source>
        <translation>Noem de foto's zo:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Name the photos like</source>
        <translation>Noem de foto's zo</translation>
    </message>
    <message>
        <location line="+10" />
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>Dit vervangt de naam die elke foto nu heeft. Kies een van de eerste twee om die te houden.</translation>
    </message>
    <message>
        <location line="+118" />
        <source>Hides the naming style</source>
        <translation>Verbergt de naamstijl</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../main/app/done_page.cpp" line="+60" />
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Gelukt! Je foto's staan nu in chronologische volgorde.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Problems</source>
        <translation>Problemen</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+70" />
        <source>Open the folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <location line="-69" />
        <source>Undo this</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fix another folder</source>
        <translation>Andere map ordenen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Load the same folder again and see what is left to do</source>
        <translation>Dezelfde map opnieuw laden en zien wat er nog te doen is</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Put every photo back to the name it had before</source>
        <translation>Elke foto zijn vorige naam teruggeven</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start again with another folder</source>
        <translation>Opnieuw beginnen met een andere map</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>Klaar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>Let op</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln probleem, één per regel</numerusform>
            <numerusform>%Ln problemen, één per regel</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the new folder</source>
        <translation>Nieuwe map openen</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../main/app/intake_panel.cpp" line="+27" />
        <source>Photo folder</source>
        <translation>Fotomap</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+28" />
        <source>Drag and drop your messy photo folder here</source>
        <translation>Sleep je rommelige fotomap hierheen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>or</source>
        <comment>between dropping a folder and the button that chooses one</comment>
        <translation>of</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Choose a folder…</source>
        <translation>Kies een map…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pick the folder that holds your photos</source>
        <translation>Kies de map met je foto's</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose a different folder</source>
        <translation>Een andere map kiezen</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Just this folder</source>
        <translation>Alleen deze map</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This folder and the ones inside it</source>
        <translation>Deze map met de submappen erin</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>Elke map wordt apart geordend en begint weer bij 0001. Foto's gaan nooit naar een andere map.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Choose a different folder instead of “%1”</source>
        <translation>Een andere map kiezen in plaats van ‘%1’</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <location line="+1" />
        <source>%Ln photos</source>
        <extracomment>How many photos each answer takes in, beside it.</extracomment>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln foto's</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../main/app/ui_main.cpp" line="+93" />
        <source>v%1</source>
        <extracomment>The version label at the bottom right of the window; %1 is the version number, "1.0.2".</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <location filename="../main/app/ui_main_folder.cpp" line="+155" />
        <source>Choose your photo folder</source>
        <translation>Kies je fotomap</translation>
    </message>
    <message>
        <location line="+99" />
        <source>First put every name back.</source>
        <translation>Zet eerst alle namen terug.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Working…</source>
        <translation>Bezig…</translation>
    </message>
    <message>
        <location filename="../main/app/ui_main_jobs.cpp" line="+77" />
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>Er staan geen foto's in het deel van de map dat je hebt gekozen.</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Put every photo back to the name it had before?</source>
        <translation>Elke foto zijn vorige naam teruggeven?</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../main/app/preview_dialog.cpp" line="+24" />
        <source>%1 — the order before it is made</source>
        <extracomment>The preview's window title; %1 is the program's name.</extracomment>
        <translation>%1 — de volgorde vooraf</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The files in their new order</source>
        <translation>De bestanden in hun nieuwe volgorde</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>Terug</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Closes the preview; nothing is changed</source>
        <translation>Sluit het voorbeeld; er verandert niets</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Put in order</source>
        <translation>Ordenen</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <location filename="../main/app/preview_model.cpp" line="+68" />
        <source>%1, %2, %3</source>
        <extracomment>A file of the preview as a screen reader hears it: its new name, when it was taken and the camera that took it.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../main/app/progress_panel.cpp" line="+21" />
        <source>Reading the date on each photo…</source>
        <translation>De datum van elke foto wordt gelezen…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copying, while the dates of the rest are read…</source>
        <translation>Bezig met kopiëren, terwijl de datums van de rest worden gelezen…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Putting your photos in order…</source>
        <translation>Je foto's worden geordend…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Finishing the current folder…</source>
        <translation>De huidige map wordt afgerond…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Putting the names back…</source>
        <translation>De namen worden teruggezet…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Working…</source>
        <translation>Bezig…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../main/app/recovery_box.cpp" line="+20" />
        <source>Put every name back</source>
        <translation>Alle namen terugzetten</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../main/app/camera_texts.cpp" line="+18" />
        <source>▸  Cameras and clocks</source>
        <translation>▸  Camera's en klokken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>▾  Cameras and clocks</source>
        <translation>▾  Camera's en klokken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>Schrijf bijvoorbeeld +1:00 voor een uur later, -0:30 voor een halfuur eerder of +1 2:00 voor een dag en twee uur.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>d MMM yyyy</source>
        <extracomment>How a day is written in the cameras panel and the preview (QDate format: d day, MMM short month, yyyy year).</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <location line="+7" />
        <source>HH:mm:ss</source>
        <extracomment>Clock times in the cameras panel and the preview (QTime format: HH hours, mm minutes, ss seconds).</extracomment>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1, %2</source>
        <extracomment>A day and a time of it: "14 Jul 2023, 15:30".</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 – %2</source>
        <extracomment>A span of time, from %1 to %2.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1 %2</source>
        <comment>duration</comment>
        <extracomment>Parts of a duration in a row: "1 day" and "2 hours" make "1 day 2 hours".</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 (%2)</source>
        <extracomment>A camera and how many files it took: "Canon EOS R5 (3,412)".</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln more</source>
        <extracomment>The cameras not named in the list: "and 2 more".</extracomment>
        <translation>
            <numerusform>nog %Ln</numerusform>
            <numerusform>nog %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>Van %1 camera's: %2, plus %Ln ander bestand</numerusform>
            <numerusform>Van %1 camera's: %2, plus %Ln andere bestanden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4" />
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>Van %1 camera's: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln dag</numerusform>
            <numerusform>%Ln dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln uur</numerusform>
            <numerusform>%Ln uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minuut</numerusform>
            <numerusform>%Ln minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln seconden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 later</source>
        <extracomment>How far a camera's times are moved: "1 hour later".</extracomment>
        <translation>%1 later</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 earlier</source>
        <extracomment>How far a camera's times are moved: "1 hour earlier".</extracomment>
        <translation>%1 eerder</translation>
    </message>
    <message>
        <location line="+6" />
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved ("1 hour later").</extracomment>
        <translation>Voor deze keer worden de tijden van camera %1 verschoven: %2.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 %2</source>
        <comment>a camera moved</comment>
        <extracomment>A camera and how far its times are moved: "Canon EOS R5 1 hour later".</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For this run, times are moved: %1.</source>
        <extracomment>%1: the cameras and how far each is moved.</extracomment>
        <translation>Voor deze keer verschoven tijden: %1.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>No dates</source>
        <translation>Geen datums</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No date</source>
        <translation>Geen datum</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln bestand</numerusform>
            <numerusform>%Ln bestanden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>‘%1’ is geen tijdcorrectie. %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Clock shift for %1</source>
        <translation>Tijdcorrectie voor %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>De volgorde van %Ln bestand in %1 mappen</numerusform>
            <numerusform>De volgorde van %Ln bestanden in %1 mappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>De volgorde van %Ln bestand</numerusform>
            <numerusform>De volgorde van %Ln bestanden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1, %2, %3</source>
        <extracomment>A file of the preview, read aloud: its new name, when it was taken, its camera.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
</context>
<context>
    <name>problem_texts</name>
    <message>
        <location filename="../main/app/problem_texts.cpp" line="+30" />
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Could not rename %1 to %2</source>
        <translation>Kan %1 niet hernoemen naar %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not rename %1</source>
        <translation>Kan %1 niet hernoemen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not copy %1 to %2</source>
        <translation>Kan %1 niet kopiëren naar %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not read the modification time of %1</source>
        <translation>Kan de wijzigingstijd van %1 niet lezen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Could not set the times of %1</source>
        <translation>Kan de tijden van %1 niet instellen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not create the folder %1</source>
        <translation>Kan de map %1 niet maken</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system's own words for why, %3 the error's number</extracomment>
        <translation>%1: %2 (fout %3)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>“%1” (%2)</source>
        <extracomment>a camera's name and how many files it took</extracomment>
        <translation>‘%1’ (%2)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, </source>
        <extracomment>the separator between cameras in a list of them</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+18" />
        <source>the copies could not be flushed to the disk (%1)</source>
        <translation>de kopieën konden niet naar de schijf worden weggeschreven (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the undo record could not be written (%1)</source>
        <translation>de gegevens om ongedaan te maken konden niet worden opgeslagen (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the run's journal could not be removed (%1)</source>
        <translation>het logboek van deze ronde kon niet worden verwijderd (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>een eerdere hernoeming hier is afgebroken; de namen daarvan moeten eerst worden teruggezet</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the record of the interrupted run cannot be read</source>
        <translation>de gegevens van de afgebroken ronde zijn niet te lezen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. "two entries with one name"</extracomment>
        <translation>de gegevens van de afgebroken ronde kloppen niet (%1); ze worden bewaard en er is geen bestand verplaatst</translation>
    </message>
    <message>
        <location line="+4" />
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>niet het bestand dat deze naam had toen de ronde werd afgebroken; het blijft zoals het is, samen met de gegevens van de ronde. Haal het uit de map en zet de namen daarna opnieuw terug</translation>
    </message>
    <message>
        <location line="+5" />
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>de vorige naam, ‘%1’, is in gebruik door een ander bestand; het blijft zoals het is, samen met de gegevens van de ronde</translation>
    </message>
    <message>
        <location line="+4" />
        <source>another Sorvane is renaming this folder right now</source>
        <translation>Sorvane is deze map al in een ander venster aan het hernoemen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>There is no record of a change in this folder.</source>
        <translation>Er is geen wijziging in deze map vastgelegd.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>Geen enkel bestand hier komt van ‘%1’: de map bevat geen bestanden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>Geen enkel bestand hier komt van ‘%1’. Gevonden camera's: %2.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>An unexpected error stopped the job.</source>
        <translation>Een onverwachte fout heeft de taak gestopt.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1: %2</source>
        <extracomment>%1 a file's or folder's name, %2 what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+19" />
        <source>no token</source>
        <translation>geen kenmerk</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an earlier record of a name not its own</source>
        <translation>een eerdere vastlegging van een naam die niet van deze ronde is</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no list of files</source>
        <translation>geen lijst van bestanden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>an entry without a plain "%1" name</source>
        <extracomment>%1 the name's key in the record: "old", "temp" or "new"</extracomment>
        <translation>een regel zonder gewone naam ‘%1’</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry naming the program's own file %1</source>
        <translation>een regel met het eigen bestand van het programma, %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose name before is a temporary name</source>
        <translation>een regel waarvan de vorige naam een tijdelijke naam is</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose temporary name is not of this rename</source>
        <translation>een regel waarvan de tijdelijke naam niet bij deze hernoeming hoort</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose temporary name is not of this undo</source>
        <translation>een regel waarvan de tijdelijke naam niet bij dit ongedaan maken hoort</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose new name is a temporary name</source>
        <translation>een regel waarvan de nieuwe naam een tijdelijke naam is</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry without its inode</source>
        <translation>een regel zonder inode</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry with a damaged identity</source>
        <translation>een regel met een beschadigde identiteit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>two entries with one name</source>
        <translation>twee regels met dezelfde naam</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. "Canon EOS R5=+1:00").</source>
        <translation>Geen tijdcorrectie: ‘%1’ (schrijf CAMERA=±[D ]U:MM[:SS], bijv. "Canon EOS R5=+1:00").</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Two clock shifts for “%1”.</source>
        <translation>Twee tijdcorrecties voor ‘%1’.</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <location filename="../main/app/texts.cpp" line="+26" />
        <source>%1 %2</source>
        <extracomment>Two sentences in a row; a language that writes no space between sentences drops it.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>its %Ln companion files come along</source>
        <extracomment>Ends the sentence about the one photo or video: its companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>%Ln bijbehorend bestand gaat mee</numerusform>
            <numerusform>de %Ln bijbehorende bestanden gaan mee</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>%Ln bijbehorend bestand gaat mee</numerusform>
            <numerusform>de %Ln bijbehorende bestanden gaan mee</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>De &lt;b&gt;%Ln&lt;/b&gt; foto of video direct in deze map wordt op volgorde hernoemd.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; foto's en video's direct in deze map worden op volgorde hernoemd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>De &lt;b&gt;%Ln&lt;/b&gt; foto of video direct in deze map wordt geordend.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; foto's en video's direct in deze map worden geordend.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>De &lt;b&gt;%Ln&lt;/b&gt; foto of video wordt op volgorde hernoemd.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; foto's en video's worden op volgorde hernoemd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>De &lt;b&gt;%Ln&lt;/b&gt; foto of video wordt geordend.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; foto's en video's worden geordend.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along ("their 3 companion files come along").</extracomment>
        <translation>
            <numerusform>De &lt;b&gt;%Ln&lt;/b&gt; foto of video direct in deze map wordt op volgorde hernoemd en %1.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; foto's en video's direct in deze map worden op volgorde hernoemd en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>De &lt;b&gt;%Ln&lt;/b&gt; foto of video direct in deze map wordt geordend en %1.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; foto's en video's direct in deze map worden geordend en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>De &lt;b&gt;%Ln&lt;/b&gt; foto of video wordt op volgorde hernoemd en %1.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; foto's en video's worden op volgorde hernoemd en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>De &lt;b&gt;%Ln&lt;/b&gt; foto of video wordt geordend en %1.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; foto's en video's worden geordend en %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rename in order</source>
        <translation>Op volgorde hernoemen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Put in order</source>
        <translation>Ordenen</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln foto of video</numerusform>
            <numerusform>%Ln foto's en video's</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 of %2</source>
        <extracomment>A job's progress: files done of all its files ("1,234 of 20,000").</extracomment>
        <translation>%1 van %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>Er zit nog %Ln map in deze map. Wat moet ik daarmee doen?</numerusform>
            <numerusform>Er zitten nog %Ln mappen in deze map. Wat moet ik daarmee doen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>Deze map met %Ln submap</numerusform>
            <numerusform>Deze map met %Ln submappen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5" />
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>Naast deze map komt een nieuwe map met de naam ‘%1’. Je originelen blijven onaangeroerd.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>De foto's in ‘%1’ worden hernoemd. In de map wordt opgeslagen wat nodig is om het met één klik ongedaan te maken.</translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>Hierna: ‘%1’ (%Ln foto of video), zodra deze taak klaar is.</numerusform>
            <numerusform>Hierna: ‘%1’ (%Ln foto's en video's), zodra deze taak klaar is.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>Er staan geen foto's of video's in ‘%1’.

Sleep de map waar je foto's echt in staan.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Close any programs using these photos and try again.</source>
        <translation>Sluit alle programma's die deze foto's gebruiken en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>Maak net zoveel ruimte vrij op de schijf als de foto's innemen en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Free some space on the disk, then try again.</source>
        <translation>Maak wat ruimte vrij op de schijf en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>Zet het vergrendelschuifje van de geheugenkaart uit, of kopieer de map naar een schijf waarop je kunt schrijven, en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>De kopieën kunnen niet naast de map worden gezet: hernoem de foto's liever waar ze staan, of verplaats de map naar een plek waar je kunt schrijven.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>Ontgrendel de bestanden of de map (in de eigenschappen, of vraag het aan wie ze heeft vergrendeld) en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>Vraag toestemming om deze map te wijzigen, of kopieer hem naar een eigen plek en probeer het daar.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>Ze zijn intussen verplaatst of verwijderd: laad de map opnieuw om te zien wat er nu staat.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>Een ander bestand heeft de naam intussen gekregen: laad de map opnieuw en probeer het nog eens.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The system’s own words are below.</source>
        <translation>De melding van het systeem staat hieronder.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The system’s own words are in the list.</source>
        <translation>De meldingen van het systeem staan in de lijst.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>No space left on the disk</source>
        <translation>Geen ruimte meer op de schijf</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk cannot be written to</source>
        <translation>Er kan niet naar de schijf worden geschreven</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>Geen toestemming om ze te wijzigen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Locked against changes</source>
        <translation>Vergrendeld tegen wijzigingen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open in another program</source>
        <translation>Geopend in een ander programma</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No longer there</source>
        <translation>Niet meer aanwezig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new name was taken</source>
        <translation>De nieuwe naam was al in gebruik</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Something else went wrong</source>
        <translation>Er ging iets anders mis</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln foto is niet gekopieerd</numerusform>
            <numerusform>%Ln foto's zijn niet gekopieerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln foto is niet hernoemd</numerusform>
            <numerusform>%Ln foto's zijn niet hernoemd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln foto is niet teruggezet</numerusform>
            <numerusform>%Ln foto's zijn niet teruggezet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln map is niet gekopieerd</numerusform>
            <numerusform>%Ln mappen zijn niet gekopieerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln map is niet hernoemd</numerusform>
            <numerusform>%Ln mappen zijn niet hernoemd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln map is niet teruggezet</numerusform>
            <numerusform>%Ln mappen zijn niet teruggezet</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9" />
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system's words; %2: what to do about it.</extracomment>
        <translation>Iets heeft het programma halverwege gestopt:

%1

Er is niets verwijderd. %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>Stoppen: er zijn alleen nog datums gelezen, dus er is niets veranderd.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>Stoppen na de map die nu wordt gekopieerd: de kopieën tot nu toe blijven in de nieuwe map; je originelen blijven onaangeroerd.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>Bezig met hernoemen, %1 van %2… het venster sluit zodra deze map klaar is; mappen die niet meer aan de beurt komen, houden hun naam.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>Namen terugzetten, %1 van %2… de rest houdt de namen die ze bij het ordenen hebben gekregen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

Bij het volgende veilige punt stoppen en het venster sluiten? Er gaat geen naam verloren: de map waar het programma mee bezig is, wordt eerst afgerond.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>%1, and %2</source>
        <extracomment>Photos and folders not done for one cause: "26 photos were not copied, and 1 folder was not copied".</extracomment>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: %2. %3</source>
        <extracomment>One cause of problems: %1 the cause, %2 what was not done, %3 what to do about it.</extracomment>
        <translation>%1: %2. %3</translation>
    </message>
    <message numerus="yes">
        <location line="+21" />
        <source>All %Ln photos in “%1” have been renamed. Open the folder and they will be in the order you took them.</source>
        <translation>
            <numerusform>De %Ln foto in ‘%1’ is hernoemd.</numerusform>
            <numerusform>Alle %Ln foto's in ‘%1’ zijn hernoemd. Open de map en ze staan in de volgorde waarin je ze hebt gemaakt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>De %Ln foto staat in een nieuwe map met de naam ‘%1’. Je oorspronkelijke map is onaangeroerd.</numerusform>
            <numerusform>Alle %Ln foto's staan in een nieuwe map met de naam ‘%1’. Je oorspronkelijke map is onaangeroerd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>%Ln van de %1 foto's is hernoemd in ‘%2’.</numerusform>
            <numerusform>%Ln van de %1 foto's zijn hernoemd in ‘%2’.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>%Ln van de %1 foto's staat in een nieuwe map met de naam ‘%2’. Je oorspronkelijke map is onaangeroerd.</numerusform>
            <numerusform>%Ln van de %1 foto's staan in een nieuwe map met de naam ‘%2’. Je oorspronkelijke map is onaangeroerd.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10" />
        <source>The folder “%1” is no longer there.</source>
        <translation>De map ‘%1’ is er niet meer.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>Sommige namen zijn misschien al veranderd; ‘Ongedaan maken’ zet ze terug.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The photos in “%1” keep the names they had.</source>
        <translation>De foto's in ‘%1’ houden de namen die ze hadden.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your original folder is untouched.</source>
        <translation>Je oorspronkelijke map is onaangeroerd.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>Er is geen nieuwe map gemaakt en je oorspronkelijke map is onaangeroerd.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The job was stopped before any photo was changed.</source>
        <translation>De taak is gestopt voordat er een foto is veranderd.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Gelukt! Je foto's staan nu in chronologische volgorde.</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>Klaar, met %Ln probleem.</numerusform>
            <numerusform>Klaar, met %Ln problemen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Done, but not with every photo.</source>
        <translation>Klaar, maar niet met elke foto.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No photo could be renamed.</source>
        <translation>Er kon geen enkele foto worden hernoemd.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No photo could be copied.</source>
        <translation>Er kon geen enkele foto worden gekopieerd.</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln bijbehorend bestand is met de foto meegegaan.</numerusform>
            <numerusform>%Ln bijbehorende bestanden zijn met hun foto's meegegaan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>(%Ln map is opgeruimd.)</numerusform>
            <numerusform>(%Ln mappen zijn opgeruimd.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>Dit ging er mis:</numerusform>
            <numerusform>Dit ging er mis, één regel per probleem:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>Het laatste hernoemen van de %Ln foto of video in ‘%1’ is afgebroken voordat het klaar was, dus die kan nog een tijdelijke naam hebben. Zet alle namen terug voordat je iets anders met deze map doet.</numerusform>
            <numerusform>Het laatste hernoemen van de %Ln foto's en video's in ‘%1’ is afgebroken voordat het klaar was, dus sommige kunnen nog een tijdelijke naam hebben. Zet alle namen terug voordat je iets anders met deze map doet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>Het laatste hernoemen van de foto's in ‘%1’ is afgebroken voordat het klaar was, dus sommige kunnen nog een tijdelijke naam hebben. Zet alle namen terug voordat je iets anders met deze map doet.</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>Het laatste hernoemen van de %Ln foto of video in %1 mappen hier is afgebroken voordat het klaar was, dus die kan nog een tijdelijke naam hebben. Zet alle namen terug voordat je iets anders met deze map doet.</numerusform>
            <numerusform>Het laatste hernoemen van de %Ln foto's en video's in %1 mappen hier is afgebroken voordat het klaar was, dus sommige kunnen nog een tijdelijke naam hebben. Zet alle namen terug voordat je iets anders met deze map doet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>Het laatste hernoemen van de foto's in %Ln map hier is afgebroken voordat het klaar was, dus sommige kunnen nog een tijdelijke naam hebben. Zet alle namen terug voordat je iets anders met deze map doet.</numerusform>
            <numerusform>Het laatste hernoemen van de foto's in %Ln mappen hier is afgebroken voordat het klaar was, dus sommige kunnen nog een tijdelijke naam hebben. Zet alle namen terug voordat je iets anders met deze map doet.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15" />
        <source>Still to put back:</source>
        <translation>Nog terug te zetten:</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…en nog %Ln</numerusform>
            <numerusform>…en nog %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>Alle namen zijn terug: %Ln foto heeft weer de naam die hij had.</numerusform>
            <numerusform>Alle namen zijn terug: %Ln foto's hebben weer de namen die ze hadden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system's words.</extracomment>
        <translation>
            <numerusform>%Ln foto heeft de naam terug, maar sommige konden niet worden verplaatst:

%1

%2</numerusform>
            <numerusform>%Ln foto's hebben hun naam terug, maar sommige konden niet worden verplaatst:

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: %Ln foto teruggezet, %2 niet gelukt</numerusform>
            <numerusform>%1: %Ln foto's teruggezet, %2 niet gelukt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1: %Ln foto teruggezet</numerusform>
            <numerusform>%1: %Ln foto's teruggezet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: niets terug te zetten, %Ln niet gelukt</numerusform>
            <numerusform>%1: niets terug te zetten, %Ln niet gelukt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: nothing to put back</source>
        <translation>%1: niets terug te zetten</translation>
    </message>
    <message numerus="yes">
        <location line="+21" />
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>%Ln foto is teruggezet zoals hij was.</numerusform>
            <numerusform>%Ln foto's zijn teruggezet zoals ze waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>Alleen bijbehorende bestanden zijn teruggezet: %Ln bestand.</numerusform>
            <numerusform>Alleen bijbehorende bestanden zijn teruggezet: %Ln bestanden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing could be put back.</source>
        <translation>Er kon niets worden teruggezet.</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>Niets terug te zetten — de map is sindsdien al veranderd.</numerusform>
            <numerusform>Niets terug te zetten — de mappen zijn sindsdien al veranderd.</numerusform>
        </translation>
    </message>
</context>
</TS>
