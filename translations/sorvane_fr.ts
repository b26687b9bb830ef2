<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../app/camera_panel.cpp" line="+43"/>
        <source>Cameras and clocks</source>
        <translation>Appareils et horloges</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Hides the cameras and their clock shifts</source>
        <translation>Masque les appareils et le décalage de leur horloge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>Affiche chaque appareil, ses heures et un décalage d’horloge pour lui</translation>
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
        <translation>Choix du nom</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The new name of each photo, after its number</source>
        <translation>Le nouveau nom de chaque photo, après son numéro</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>What should happen to the photos?</source>
        <translation>Que faire des photos&#x202f;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Put fixed copies in a new folder</source>
        <translation>Copier dans l’ordre vers un nouveau dossier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rename the photos where they are</source>
        <translation>Renommer les photos sur place</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+158"/>
        <source>Shows how the photos will be named</source>
        <translation>Montre comment les photos seront nommées</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>See the order first</source>
        <translation>Voir l’ordre d’abord</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows every file with its new name before anything changes</source>
        <translation>Montre chaque fichier avec son nouveau nom avant tout changement</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name the photos like:</source>
        <translation>Nommer les photos ainsi&#xa0;:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name the photos like</source>
        <translation>Nommer les photos ainsi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>Cela remplace le nom actuel de chaque photo. Choisissez l’un des deux premiers pour le garder.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Hides the naming style</source>
        <translation>Masque le style des noms</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../app/done_page.cpp" line="+60"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>C’est fait&#x202f;! Vos photos sont maintenant dans l’ordre chronologique.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+70"/>
        <source>Open the folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Undo this</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix another folder</source>
        <translation>Trier un autre dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the same folder again and see what is left to do</source>
        <translation>Recharger le même dossier et voir ce qui reste à faire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put every photo back to the name it had before</source>
        <translation>Rendre à chaque photo le nom qu’elle avait avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start again with another folder</source>
        <translation>Recommencer avec un autre dossier</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>Attention</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln problème, un par ligne</numerusform>
            <numerusform>%Ln problèmes, un par ligne</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the new folder</source>
        <translation>Ouvrir le nouveau dossier</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../app/intake_panel.cpp" line="+27"/>
        <source>Photo folder</source>
        <translation>Dossier de photos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source>Drag and drop your messy photo folder here</source>
        <translation>Déposez ici votre dossier de photos en vrac</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>or</source>
        <comment>between dropping a folder and the button that chooses one</comment>
        <translation>ou</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a folder…</source>
        <translation>Choisir un dossier…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick the folder that holds your photos</source>
        <translation>Choisissez le dossier qui contient vos photos</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>Changer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a different folder</source>
        <translation>Choisir un autre dossier</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Just this folder</source>
        <translation>Ce dossier seulement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder and the ones inside it</source>
        <translation>Ce dossier et ceux qu’il contient</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>Chaque dossier est mis en ordre séparément, en recommençant à 0001. Les photos ne changent jamais de dossier.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Choose a different folder instead of “%1”</source>
        <translation>Choisir un autre dossier à la place de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <location line="+1"/>
        <source>%Ln photos</source>
        <extracomment>How many photos each answer takes in, beside it.</extracomment>
        <translation>
            <numerusform>%Ln photo</numerusform>
            <numerusform>%Ln photos</numerusform>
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
        <translation>Choisissez votre dossier de photos</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>First put every name back.</source>
        <translation>Rétablissez d’abord tous les noms.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <location filename="../app/ui_main_jobs.cpp" line="+77"/>
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>Il n’y a aucune photo dans la partie du dossier que vous avez choisie.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Put every photo back to the name it had before?</source>
        <translation>Rendre à chaque photo le nom qu’elle avait avant&#x202f;?</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../app/preview_dialog.cpp" line="+24"/>
        <source>%1 — the order before it is made</source>
        <extracomment>The preview&apos;s window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — l’ordre, avant de l’appliquer</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The files in their new order</source>
        <translation>Les fichiers dans leur nouvel ordre</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the preview; nothing is changed</source>
        <translation>Ferme l’aperçu&#x202f;; rien n’est modifié</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Put in order</source>
        <translation>Mettre dans l’ordre</translation>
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
        <translation>Lecture de la date de chaque photo…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying, while the dates of the rest are read…</source>
        <translation>Copie en cours, pendant la lecture des autres dates…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Putting your photos in order…</source>
        <translation>Mise en ordre de vos photos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finishing the current folder…</source>
        <translation>Fin du dossier en cours…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the names back…</source>
        <translation>Rétablissement des noms…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Working…</source>
        <translation>En cours…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../app/recovery_box.cpp" line="+20"/>
        <source>Put every name back</source>
        <translation>Rétablir tous les noms</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../app/camera_texts.cpp" line="+18"/>
        <source>▸  Cameras and clocks</source>
        <translation>▸  Appareils et horloges</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>▾  Cameras and clocks</source>
        <translation>▾  Appareils et horloges</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>Écrivez par exemple +1:00 pour une heure plus tard, -0:30 pour une demi-heure plus tôt, ou +1 2:00 pour un jour et deux heures.</translation>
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
            <numerusform>%Ln autre</numerusform>
            <numerusform>%Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>Pris avec %1 appareils&#xa0;: %2, plus %Ln autre fichier</numerusform>
            <numerusform>Pris avec %1 appareils&#xa0;: %2, plus %Ln autres fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>Pris avec %1 appareils&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln heure</numerusform>
            <numerusform>%Ln heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minute</numerusform>
            <numerusform>%Ln minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 later</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour later&quot;.</extracomment>
        <translation>%1 plus tard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 earlier</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour earlier&quot;.</extracomment>
        <translation>%1 plus tôt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved (&quot;1 hour later&quot;).</extracomment>
        <translation>Pour cette opération, l’heure de %1 est décalée&#xa0;: %2.</translation>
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
        <translation>Pour cette opération, les heures sont décalées ainsi&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No dates</source>
        <translation>Aucune date</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln fichier</numerusform>
            <numerusform>%Ln fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un décalage d’horloge. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clock shift for %1</source>
        <translation>Décalage d’horloge pour %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>L’ordre de %Ln fichier dans %1 dossiers</numerusform>
            <numerusform>L’ordre de %Ln fichiers dans %1 dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>L’ordre de %Ln fichier</numerusform>
            <numerusform>L’ordre de %Ln fichiers</numerusform>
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
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not rename %1 to %2</source>
        <translation>Impossible de renommer %1 en %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not rename %1</source>
        <translation>Impossible de renommer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy %1 to %2</source>
        <translation>Impossible de copier %1 vers %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not read the modification time of %1</source>
        <translation>Impossible de lire la date de modification de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not set the times of %1</source>
        <translation>Impossible de régler les dates de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system&apos;s own words for why, %3 the error&apos;s number</extracomment>
        <translation>%1&#xa0;: %2 (erreur %3)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” (%2)</source>
        <extracomment>a camera&apos;s name and how many files it took</extracomment>
        <translation>«&#xa0;%1&#xa0;» (%2)</translation>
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
        <translation>les copies n’ont pas pu être écrites sur le disque (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the undo record could not be written (%1)</source>
        <translation>la trace qui permet d’annuler n’a pas pu être écrite (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the run&apos;s journal could not be removed (%1)</source>
        <translation>le journal de l’opération n’a pas pu être supprimé (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>un renommage précédent a été interrompu ici&#x202f;; ses noms doivent d’abord être rétablis</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run cannot be read</source>
        <translation>la trace de l’opération interrompue est illisible</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. &quot;two entries with one name&quot;</extracomment>
        <translation>la trace de l’opération interrompue est incohérente (%1)&#x202f;; elle est conservée, et aucun fichier n’a été déplacé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>ce n’est pas le fichier qui portait ce nom quand l’opération a été interrompue&#x202f;; laissé tel quel, avec la trace de l’opération. Déplacez-le hors du dossier, puis rétablissez à nouveau les noms</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>son ancien nom, «&#xa0;%1&#xa0;», est pris par un autre fichier&#x202f;; laissé tel quel, avec la trace de l’opération</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another Sorvane is renaming this folder right now</source>
        <translation>un autre Sorvane renomme ce dossier en ce moment</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no record of a change in this folder.</source>
        <translation>Ce dossier ne garde aucune trace de changement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>Aucun fichier ici ne vient de «&#xa0;%1&#xa0;»&#xa0;: le dossier ne contient aucun fichier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>Aucun fichier ici ne vient de «&#xa0;%1&#xa0;». Appareils trouvés&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An unexpected error stopped the job.</source>
        <translation>Une erreur inattendue a arrêté l’opération.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <extracomment>%1 a file&apos;s or folder&apos;s name, %2 what went wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no token</source>
        <translation>pas de jeton</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier record of a name not its own</source>
        <translation>une trace antérieure d’un nom qui n’est pas le sien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no list of files</source>
        <translation>pas de liste de fichiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an entry without a plain &quot;%1&quot; name</source>
        <extracomment>%1 the name&apos;s key in the record: &quot;old&quot;, &quot;temp&quot; or &quot;new&quot;</extracomment>
        <translation>une entrée sans nom «&#xa0;%1&#xa0;» simple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry naming the program&apos;s own file %1</source>
        <translation>une entrée qui nomme le propre fichier du programme, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose name before is a temporary name</source>
        <translation>une entrée dont l’ancien nom est un nom temporaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this rename</source>
        <translation>une entrée dont le nom temporaire n’appartient pas à ce renommage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this undo</source>
        <translation>une entrée dont le nom temporaire n’appartient pas à cette annulation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose new name is a temporary name</source>
        <translation>une entrée dont le nouveau nom est un nom temporaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry without its inode</source>
        <translation>une entrée sans son inode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry with a damaged identity</source>
        <translation>une entrée à l’identité endommagée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two entries with one name</source>
        <translation>deux entrées avec le même nom</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. &quot;Canon EOS R5=+1:00&quot;).</source>
        <translation>Pas un décalage d’horloge&#xa0;: «&#xa0;%1&#xa0;» (écrivez APPAREIL=±[J ]H:MM[:SS], par ex. «&#xa0;Canon EOS R5=+1:00&#xa0;»).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Two clock shifts for “%1”.</source>
        <translation>Deux décalages d’horloge pour «&#xa0;%1&#xa0;».</translation>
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
            <numerusform>son %Ln fichier associé suit</numerusform>
            <numerusform>ses %Ln fichiers associés suivent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>leur %Ln fichier associé suit</numerusform>
            <numerusform>leurs %Ln fichiers associés suivent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; photo ou vidéo située directement dans ce dossier sera renommée dans l’ordre.</numerusform>
            <numerusform>Les &lt;b&gt;%Ln&lt;/b&gt; photos et vidéos situées directement dans ce dossier seront renommées dans l’ordre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; photo ou vidéo située directement dans ce dossier sera mise dans l’ordre.</numerusform>
            <numerusform>Les &lt;b&gt;%Ln&lt;/b&gt; photos et vidéos situées directement dans ce dossier seront mises dans l’ordre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; photo ou vidéo sera renommée dans l’ordre.</numerusform>
            <numerusform>Les &lt;b&gt;%Ln&lt;/b&gt; photos et vidéos seront renommées dans l’ordre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; photo ou vidéo sera mise dans l’ordre.</numerusform>
            <numerusform>Les &lt;b&gt;%Ln&lt;/b&gt; photos et vidéos seront mises dans l’ordre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along (&quot;their 3 companion files come along&quot;).</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; photo ou vidéo située directement dans ce dossier sera renommée dans l’ordre, et %1.</numerusform>
            <numerusform>Les &lt;b&gt;%Ln&lt;/b&gt; photos et vidéos situées directement dans ce dossier seront renommées dans l’ordre, et %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; photo ou vidéo située directement dans ce dossier sera mise dans l’ordre, et %1.</numerusform>
            <numerusform>Les &lt;b&gt;%Ln&lt;/b&gt; photos et vidéos situées directement dans ce dossier seront mises dans l’ordre, et %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; photo ou vidéo sera renommée dans l’ordre, et %1.</numerusform>
            <numerusform>Les &lt;b&gt;%Ln&lt;/b&gt; photos et vidéos seront renommées dans l’ordre, et %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; photo ou vidéo sera mise dans l’ordre, et %1.</numerusform>
            <numerusform>Les &lt;b&gt;%Ln&lt;/b&gt; photos et vidéos seront mises dans l’ordre, et %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rename in order</source>
        <translation>Renommer dans l’ordre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put in order</source>
        <translation>Mettre dans l’ordre</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln photo ou vidéo</numerusform>
            <numerusform>%Ln photos et vidéos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A job&apos;s progress: files done of all its files (&quot;1,234 of 20,000&quot;).</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>Ce dossier contient %Ln autre dossier. Que faut-il en faire&#x202f;?</numerusform>
            <numerusform>Ce dossier contient %Ln autres dossiers. Que faut-il en faire&#x202f;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>Ce dossier et son %Ln sous-dossier</numerusform>
            <numerusform>Ce dossier et ses %Ln sous-dossiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>Un nouveau dossier nommé «&#xa0;%1&#xa0;» apparaît à côté de celui-ci. Vos originaux ne sont jamais modifiés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>Les photos de «&#xa0;%1&#xa0;» sont renommées. Le dossier garde de quoi tout annuler en un clic.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>Ensuite&#xa0;: «&#xa0;%1&#xa0;» (%Ln photo ou vidéo), une fois cette tâche terminée.</numerusform>
            <numerusform>Ensuite&#xa0;: «&#xa0;%1&#xa0;» (%Ln photos et vidéos), une fois cette tâche terminée.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>Il n’y a aucune photo ni vidéo dans «&#xa0;%1&#xa0;».

Essayez de déposer le dossier où se trouvent vraiment vos photos.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close any programs using these photos and try again.</source>
        <translation>Fermez les programmes qui utilisent ces photos, puis réessayez.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>Libérez sur le disque autant d’espace que les photos en occupent, puis réessayez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free some space on the disk, then try again.</source>
        <translation>Libérez de l’espace sur le disque, puis réessayez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>Désactivez le verrou de la carte mémoire, ou copiez le dossier sur un disque où vous pouvez écrire, puis réessayez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>Les copies ne peuvent pas être écrites à côté du dossier&#xa0;: renommez plutôt les photos sur place, ou déplacez le dossier à un endroit où vous pouvez écrire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>Déverrouillez les fichiers ou le dossier (dans leurs propriétés, ou demandez à qui les a verrouillés), puis réessayez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>Demandez l’autorisation de modifier ce dossier, ou copiez-le dans un endroit à vous et réessayez là-bas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>Elles ont été déplacées ou supprimées entre-temps&#xa0;: rechargez le dossier pour voir ce qu’il contient maintenant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>Un autre fichier a pris ce nom entre-temps&#xa0;: rechargez le dossier et réessayez.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system’s own words are below.</source>
        <translation>Le message du système figure ci-dessous.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system’s own words are in the list.</source>
        <translation>Le message du système figure dans la liste.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No space left on the disk</source>
        <translation>Plus d’espace sur le disque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk cannot be written to</source>
        <translation>Impossible d’écrire sur le disque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>Pas l’autorisation de les modifier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Locked against changes</source>
        <translation>Protégées contre la modification</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in another program</source>
        <translation>Ouvertes dans un autre programme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No longer there</source>
        <translation>Introuvables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new name was taken</source>
        <translation>Le nouveau nom était déjà pris</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something else went wrong</source>
        <translation>Un autre problème est survenu</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln photo n’a pas été copiée</numerusform>
            <numerusform>%Ln photos n’ont pas été copiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln photo n’a pas été renommée</numerusform>
            <numerusform>%Ln photos n’ont pas été renommées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln photo n’a pas retrouvé son nom</numerusform>
            <numerusform>%Ln photos n’ont pas retrouvé leur nom</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln dossier n’a pas été copié</numerusform>
            <numerusform>%Ln dossiers n’ont pas été copiés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln dossier n’a pas été renommé</numerusform>
            <numerusform>%Ln dossiers n’ont pas été renommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln dossier n’a pas été rétabli</numerusform>
            <numerusform>%Ln dossiers n’ont pas été rétablis</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system&apos;s words; %2: what to do about it.</extracomment>
        <translation>Quelque chose a arrêté l’application en cours de route&#xa0;:

%1

Rien n’a été supprimé. %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>Arrêt&#xa0;: seules des dates ont été lues jusqu’ici, rien n’a donc changé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>Arrêt après le dossier en cours de copie&#xa0;: les copies déjà faites restent dans le nouveau dossier&#x202f;; vos originaux sont intacts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>Renommage, %1 sur %2… la fenêtre se fermera une fois ce dossier terminé&#x202f;; les dossiers non atteints gardent leurs noms.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>Rétablissement des noms, %1 sur %2… les autres gardent les noms donnés par l’opération.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

S’arrêter au prochain point sûr et fermer la fenêtre&#x202f;? Aucun nom n’est perdu&#xa0;: le dossier en cours est d’abord terminé.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1, and %2</source>
        <extracomment>Photos and folders not done for one cause: &quot;26 photos were not copied, and 1 folder was not copied&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2. %3</source>
        <extracomment>One cause of problems: %1 the cause, %2 what was not done, %3 what to do about it.</extracomment>
        <translation>%1&#xa0;: %2. %3</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>All %Ln photos in “%1” have been renamed. Open the folder and they will be in the order you took them.</source>
        <translation>
            <numerusform>%Ln photo de «&#xa0;%1&#xa0;» a été renommée. Ouvrez le dossier&#xa0;: elle sera à sa place dans l’ordre de vos prises de vue.</numerusform>
            <numerusform>Les %Ln photos de «&#xa0;%1&#xa0;» ont été renommées. Ouvrez le dossier&#xa0;: elles seront dans l’ordre où vous les avez prises.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>%Ln photo se trouve dans un nouveau dossier nommé «&#xa0;%1&#xa0;». Votre dossier d’origine est intact.</numerusform>
            <numerusform>Les %Ln photos se trouvent dans un nouveau dossier nommé «&#xa0;%1&#xa0;». Votre dossier d’origine est intact.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>%Ln photo sur %1 a été renommée dans «&#xa0;%2&#xa0;».</numerusform>
            <numerusform>%Ln photos sur %1 ont été renommées dans «&#xa0;%2&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>%Ln photo sur %1 se trouve dans un nouveau dossier nommé «&#xa0;%2&#xa0;». Votre dossier d’origine est intact.</numerusform>
            <numerusform>%Ln photos sur %1 se trouvent dans un nouveau dossier nommé «&#xa0;%2&#xa0;». Votre dossier d’origine est intact.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder “%1” is no longer there.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n’existe plus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>Certains noms ont peut-être changé en cours de route&#x202f;; «&#xa0;Annuler&#xa0;» les rétablit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The photos in “%1” keep the names they had.</source>
        <translation>Les photos de «&#xa0;%1&#xa0;» gardent les noms qu’elles avaient.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your original folder is untouched.</source>
        <translation>Votre dossier d’origine est intact.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>Aucun nouveau dossier n’a été créé, et votre dossier d’origine est intact.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The job was stopped before any photo was changed.</source>
        <translation>L’opération a été arrêtée avant qu’une photo ne soit modifiée.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>C’est fait&#x202f;! Vos photos sont maintenant dans l’ordre chronologique.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>Terminé, avec %Ln problème.</numerusform>
            <numerusform>Terminé, avec %Ln problèmes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done, but not with every photo.</source>
        <translation>Terminé, mais pas pour toutes les photos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No photo could be renamed.</source>
        <translation>Aucune photo n’a pu être renommée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No photo could be copied.</source>
        <translation>Aucune photo n’a pu être copiée.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln fichier associé a suivi sa photo.</numerusform>
            <numerusform>%Ln fichiers associés ont suivi leurs photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>(%Ln dossier a été rangé.)</numerusform>
            <numerusform>(%Ln dossiers ont été rangés.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>Voici ce qui n’a pas marché&#xa0;:</numerusform>
            <numerusform>Voici ce qui n’a pas marché, une ligne par problème&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>Le dernier renommage de %Ln photo ou vidéo dans «&#xa0;%1&#xa0;» a été interrompu avant la fin&#x202f;; elle porte peut-être encore un nom temporaire. Rétablissez tous les noms avant de faire quoi que ce soit d’autre avec ce dossier.</numerusform>
            <numerusform>Le dernier renommage des %Ln photos et vidéos de «&#xa0;%1&#xa0;» a été interrompu avant la fin&#x202f;; certaines portent peut-être encore un nom temporaire. Rétablissez tous les noms avant de faire quoi que ce soit d’autre avec ce dossier.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>Le dernier renommage des photos de «&#xa0;%1&#xa0;» a été interrompu avant la fin&#x202f;; certaines portent peut-être encore un nom temporaire. Rétablissez tous les noms avant de faire quoi que ce soit d’autre avec ce dossier.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>Le dernier renommage de %Ln photo ou vidéo dans %1 dossiers ici a été interrompu avant la fin&#x202f;; elle porte peut-être encore un nom temporaire. Rétablissez tous les noms avant de faire quoi que ce soit d’autre avec ce dossier.</numerusform>
            <numerusform>Le dernier renommage des %Ln photos et vidéos de %1 dossiers ici a été interrompu avant la fin&#x202f;; certaines portent peut-être encore un nom temporaire. Rétablissez tous les noms avant de faire quoi que ce soit d’autre avec ce dossier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>Le dernier renommage des photos de %Ln dossier ici a été interrompu avant la fin&#x202f;; certaines portent peut-être encore un nom temporaire. Rétablissez tous les noms avant de faire quoi que ce soit d’autre avec ce dossier.</numerusform>
            <numerusform>Le dernier renommage des photos de %Ln dossiers ici a été interrompu avant la fin&#x202f;; certaines portent peut-être encore un nom temporaire. Rétablissez tous les noms avant de faire quoi que ce soit d’autre avec ce dossier.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Still to put back:</source>
        <translation>Reste à rétablir&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…et %Ln autre</numerusform>
            <numerusform>…et %Ln autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>Tous les noms sont rétablis&#xa0;: %Ln photo a retrouvé son nom d’avant.</numerusform>
            <numerusform>Tous les noms sont rétablis&#xa0;: %Ln photos ont retrouvé leur nom d’avant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system&apos;s words.</extracomment>
        <translation>
            <numerusform>%Ln photo a retrouvé son nom, mais certaines n’ont pas pu être déplacées&#xa0;:

%1

%2</numerusform>
            <numerusform>%Ln photos ont retrouvé leur nom, mais certaines n’ont pas pu être déplacées&#xa0;:

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: %Ln photo rétablie, échec pour %2</numerusform>
            <numerusform>%1&#xa0;: %Ln photos rétablies, échec pour %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1&#xa0;: %Ln photo rétablie</numerusform>
            <numerusform>%1&#xa0;: %Ln photos rétablies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: rien à rétablir, échec pour %Ln</numerusform>
            <numerusform>%1&#xa0;: rien à rétablir, échec pour %Ln</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: nothing to put back</source>
        <translation>%1&#xa0;: rien à rétablir</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>%Ln photo remise comme avant.</numerusform>
            <numerusform>%Ln photos remises comme avant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>Seuls des fichiers associés ont été rétablis&#xa0;: %Ln fichier.</numerusform>
            <numerusform>Seuls des fichiers associés ont été rétablis&#xa0;: %Ln fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing could be put back.</source>
        <translation>Rien n’a pu être rétabli.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>Rien à rétablir — le dossier a déjà été modifié depuis.</numerusform>
            <numerusform>Rien à rétablir — les dossiers ont déjà été modifiés depuis.</numerusform>
        </translation>
    </message>
</context>
</TS>
