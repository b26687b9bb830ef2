<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../main/app/camera_panel.cpp" line="+43" />
        <source>Cameras and clocks</source>
        <translation>Kameras und Uhrzeiten</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Hides the cameras and their clock shifts</source>
        <translation>Blendet die Kameras und ihre Zeitkorrekturen aus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>Zeigt jede Kamera, ihre Zeiten und eine Zeitkorrektur dafür</translation>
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
        <translation>Namensoptionen</translation>
    </message>
    <message>
        <location line="-100" />
        <source>The new name of each photo, after its number</source>
        <translation>Der neue Name jedes Fotos, nach seiner Nummer</translation>
    </message>
    <message>
        <location line="+56" />
        <source>What should happen to the photos?</source>
        <translation>Was soll mit den Fotos geschehen?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Put fixed copies in a new folder</source>
        <translation>Geordnete Kopien in einem neuen Ordner anlegen</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rename the photos where they are</source>
        <translation>Die Fotos an Ort und Stelle umbenennen</translation>
    </message>
    <message>
        <location line="+33" />
        <location line="+158" />
        <source>Shows how the photos will be named</source>
        <translation>Zeigt, wie die Fotos benannt werden</translation>
    </message>
    <message>
        <location line="-155" />
        <source>See the order first</source>
        <translation>Erst die Reihenfolge ansehen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shows every file with its new name before anything changes</source>
        <translation>Zeigt jede Datei mit ihrem neuen Namen, bevor sich etwas ändert</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Name the photos like:</source>
        <translation>Fotos benennen wie:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Name the photos like</source>
        <translation>Fotos benennen wie</translation>
    </message>
    <message>
        <location line="+10" />
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>Damit wird der jetzige Name jedes Fotos ersetzt. Wählen Sie eine der ersten beiden Möglichkeiten, um ihn zu behalten.</translation>
    </message>
    <message>
        <location line="+118" />
        <source>Hides the naming style</source>
        <translation>Blendet das Namensschema aus</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../main/app/done_page.cpp" line="+60" />
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Geschafft! Ihre Fotos sind jetzt chronologisch geordnet.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+70" />
        <source>Open the folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <location line="-69" />
        <source>Undo this</source>
        <translation>Rückgängig machen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fix another folder</source>
        <translation>Anderen Ordner ordnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Load the same folder again and see what is left to do</source>
        <translation>Denselben Ordner neu laden und sehen, was noch zu tun ist</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Put every photo back to the name it had before</source>
        <translation>Allen Fotos ihre vorherigen Namen zurückgeben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start again with another folder</source>
        <translation>Mit einem anderen Ordner neu beginnen</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>Achtung</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln Problem, eins pro Zeile</numerusform>
            <numerusform>%Ln Probleme, eins pro Zeile</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the new folder</source>
        <translation>Neuen Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../main/app/intake_panel.cpp" line="+27" />
        <source>Photo folder</source>
        <translation>Fotoordner</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+28" />
        <source>Drag and drop your messy photo folder here</source>
        <translation>Ziehen Sie Ihren unsortierten Fotoordner hierher</translation>
    </message>
    <message>
        <location line="+4" />
        <source>or</source>
        <comment>between dropping a folder and the button that chooses one</comment>
        <translation>oder</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Choose a folder…</source>
        <translation>Ordner auswählen…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pick the folder that holds your photos</source>
        <translation>Wählen Sie den Ordner mit Ihren Fotos</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>Ändern</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose a different folder</source>
        <translation>Einen anderen Ordner auswählen</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Just this folder</source>
        <translation>Nur diesen Ordner</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This folder and the ones inside it</source>
        <translation>Diesen Ordner samt Unterordnern</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>Jeder Ordner wird für sich geordnet und beginnt wieder bei 0001. Fotos wechseln nie den Ordner.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Choose a different folder instead of “%1”</source>
        <translation>Einen anderen Ordner statt „%1“ auswählen</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <location line="+1" />
        <source>%Ln photos</source>
        <extracomment>How many photos each answer takes in, beside it.</extracomment>
        <translation>
            <numerusform>%Ln Foto</numerusform>
            <numerusform>%Ln Fotos</numerusform>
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
        <translation>Wählen Sie Ihren Fotoordner</translation>
    </message>
    <message>
        <location line="+99" />
        <source>First put every name back.</source>
        <translation>Stellen Sie zuerst alle Namen wieder her.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Working…</source>
        <translation>Wird bearbeitet…</translation>
    </message>
    <message>
        <location filename="../main/app/ui_main_jobs.cpp" line="+77" />
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>Im gewählten Teil des Ordners gibt es keine Fotos.</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Put every photo back to the name it had before?</source>
        <translation>Allen Fotos ihre vorherigen Namen zurückgeben?</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../main/app/preview_dialog.cpp" line="+24" />
        <source>%1 — the order before it is made</source>
        <extracomment>The preview's window title; %1 is the program's name.</extracomment>
        <translation>%1 — die Reihenfolge vorab</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The files in their new order</source>
        <translation>Die Dateien in ihrer neuen Reihenfolge</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Closes the preview; nothing is changed</source>
        <translation>Schließt die Vorschau; nichts wird geändert</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Put in order</source>
        <translation>Ordnen</translation>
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
        <translation>Das Datum jedes Fotos wird gelesen…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copying, while the dates of the rest are read…</source>
        <translation>Es wird kopiert, während das Datum der übrigen gelesen wird…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Putting your photos in order…</source>
        <translation>Ihre Fotos werden geordnet…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Finishing the current folder…</source>
        <translation>Der aktuelle Ordner wird abgeschlossen…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Putting the names back…</source>
        <translation>Die Namen werden wiederhergestellt…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Working…</source>
        <translation>Wird bearbeitet…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../main/app/recovery_box.cpp" line="+20" />
        <source>Put every name back</source>
        <translation>Alle Namen wiederherstellen</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../main/app/camera_texts.cpp" line="+18" />
        <source>▸  Cameras and clocks</source>
        <translation>▸  Kameras und Uhrzeiten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>▾  Cameras and clocks</source>
        <translation>▾  Kameras und Uhrzeiten</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>Schreiben Sie z. B. +1:00 für eine Stunde später, -0:30 für eine halbe Stunde früher oder +1 2:00 für einen Tag und zwei Stunden.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>d MMM yyyy</source>
        <extracomment>How a day is written in the cameras panel and the preview (QDate format: d day, MMM short month, yyyy year).</extracomment>
        <translation>d. MMM yyyy</translation>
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
            <numerusform>%Ln weitere</numerusform>
            <numerusform>%Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>Von %1 Kameras: %2 sowie %Ln andere Datei</numerusform>
            <numerusform>Von %1 Kameras: %2 sowie %Ln andere Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4" />
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>Von %1 Kameras: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln Stunde</numerusform>
            <numerusform>%Ln Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln Minute</numerusform>
            <numerusform>%Ln Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 later</source>
        <extracomment>How far a camera's times are moved: "1 hour later".</extracomment>
        <translation>%1 später</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 earlier</source>
        <extracomment>How far a camera's times are moved: "1 hour earlier".</extracomment>
        <translation>%1 früher</translation>
    </message>
    <message>
        <location line="+6" />
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved ("1 hour later").</extracomment>
        <translation>Für diesen Durchlauf werden die Zeiten der Kamera %1 verschoben: %2.</translation>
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
        <translation>Für diesen Durchlauf verschobene Zeiten: %1.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>No dates</source>
        <translation>Ohne Datum</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>„%1“ ist keine Zeitkorrektur. %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Clock shift for %1</source>
        <translation>Zeitkorrektur für %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>Die Reihenfolge von %Ln Datei in %1 Ordnern</numerusform>
            <numerusform>Die Reihenfolge von %Ln Dateien in %1 Ordnern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>Die Reihenfolge von %Ln Datei</numerusform>
            <numerusform>Die Reihenfolge von %Ln Dateien</numerusform>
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
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Could not rename %1 to %2</source>
        <translation>%1 konnte nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not rename %1</source>
        <translation>%1 konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not copy %1 to %2</source>
        <translation>%1 konnte nicht nach %2 kopiert werden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not read the modification time of %1</source>
        <translation>Der Änderungszeitpunkt von %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Could not set the times of %1</source>
        <translation>Die Zeitstempel von %1 konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not create the folder %1</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system's own words for why, %3 the error's number</extracomment>
        <translation>%1: %2 (Fehler %3)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>“%1” (%2)</source>
        <extracomment>a camera's name and how many files it took</extracomment>
        <translation>„%1“ (%2)</translation>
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
        <translation>die Kopien konnten nicht auf den Datenträger geschrieben werden (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the undo record could not be written (%1)</source>
        <translation>die Aufzeichnung zum Rückgängigmachen konnte nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the run's journal could not be removed (%1)</source>
        <translation>das Protokoll des Durchlaufs konnte nicht entfernt werden (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>eine frühere Umbenennung hier wurde unterbrochen; ihre Namen müssen zuerst wiederhergestellt werden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the record of the interrupted run cannot be read</source>
        <translation>die Aufzeichnung des unterbrochenen Durchlaufs kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. "two entries with one name"</extracomment>
        <translation>die Aufzeichnung des unterbrochenen Durchlaufs ist nicht stimmig (%1); sie wird aufbewahrt, und keine Datei wurde verschoben</translation>
    </message>
    <message>
        <location line="+4" />
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>nicht die Datei, die beim Abbruch des Durchlaufs diesen Namen hatte; sie bleibt, wie sie ist, samt der Aufzeichnung des Durchlaufs. Verschieben Sie sie aus dem Ordner und stellen Sie die Namen dann erneut wieder her</translation>
    </message>
    <message>
        <location line="+5" />
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>ihr früherer Name „%1“ ist von einer anderen Datei belegt; sie bleibt, wie sie ist, samt der Aufzeichnung des Durchlaufs</translation>
    </message>
    <message>
        <location line="+4" />
        <source>another Sorvane is renaming this folder right now</source>
        <translation>Sorvane benennt diesen Ordner gerade schon in einem anderen Fenster um</translation>
    </message>
    <message>
        <location line="+2" />
        <source>There is no record of a change in this folder.</source>
        <translation>In diesem Ordner ist keine Änderung aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>Keine Datei hier stammt von „%1“: Der Ordner enthält keine Dateien.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>Keine Datei hier stammt von „%1“. Gefundene Kameras: %2.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>An unexpected error stopped the job.</source>
        <translation>Ein unerwarteter Fehler hat den Vorgang angehalten.</translation>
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
        <translation>keine Kennung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an earlier record of a name not its own</source>
        <translation>eine frühere Aufzeichnung zu einem fremden Namen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no list of files</source>
        <translation>keine Dateiliste</translation>
    </message>
    <message>
        <location line="+3" />
        <source>an entry without a plain "%1" name</source>
        <extracomment>%1 the name's key in the record: "old", "temp" or "new"</extracomment>
        <translation>ein Eintrag ohne einfachen Namen „%1“</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry naming the program's own file %1</source>
        <translation>ein Eintrag, der die programmeigene Datei %1 nennt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose name before is a temporary name</source>
        <translation>ein Eintrag, dessen vorheriger Name ein temporärer Name ist</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose temporary name is not of this rename</source>
        <translation>ein Eintrag, dessen temporärer Name nicht zu dieser Umbenennung gehört</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose temporary name is not of this undo</source>
        <translation>ein Eintrag, dessen temporärer Name nicht zu diesem Rückgängigmachen gehört</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose new name is a temporary name</source>
        <translation>ein Eintrag, dessen neuer Name ein temporärer Name ist</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry without its inode</source>
        <translation>ein Eintrag ohne seinen Inode</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry with a damaged identity</source>
        <translation>ein Eintrag mit beschädigter Kennung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>two entries with one name</source>
        <translation>zwei Einträge mit demselben Namen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. "Canon EOS R5=+1:00").</source>
        <translation>Keine Zeitkorrektur: „%1“ (schreiben Sie KAMERA=±[T ]H:MM[:SS], z. B. "Canon EOS R5=+1:00").</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Two clock shifts for “%1”.</source>
        <translation>Zwei Zeitkorrekturen für „%1“.</translation>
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
            <numerusform>%Ln Begleitdatei wird mitgenommen</numerusform>
            <numerusform>seine %Ln Begleitdateien werden mitgenommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>%Ln Begleitdatei wird mitgenommen</numerusform>
            <numerusform>ihre %Ln Begleitdateien werden mitgenommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>Das &lt;b&gt;%Ln&lt;/b&gt; Foto oder Video direkt in diesem Ordner wird der Reihe nach umbenannt.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; Fotos und Videos direkt in diesem Ordner werden der Reihe nach umbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>Das &lt;b&gt;%Ln&lt;/b&gt; Foto oder Video direkt in diesem Ordner wird geordnet.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; Fotos und Videos direkt in diesem Ordner werden geordnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>Das &lt;b&gt;%Ln&lt;/b&gt; Foto oder Video wird der Reihe nach umbenannt.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; Fotos und Videos werden der Reihe nach umbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>Das &lt;b&gt;%Ln&lt;/b&gt; Foto oder Video wird geordnet.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; Fotos und Videos werden geordnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along ("their 3 companion files come along").</extracomment>
        <translation>
            <numerusform>Das &lt;b&gt;%Ln&lt;/b&gt; Foto oder Video direkt in diesem Ordner wird der Reihe nach umbenannt, und %1.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; Fotos und Videos direkt in diesem Ordner werden der Reihe nach umbenannt, und %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>Das &lt;b&gt;%Ln&lt;/b&gt; Foto oder Video direkt in diesem Ordner wird geordnet, und %1.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; Fotos und Videos direkt in diesem Ordner werden geordnet, und %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>Das &lt;b&gt;%Ln&lt;/b&gt; Foto oder Video wird der Reihe nach umbenannt, und %1.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; Fotos und Videos werden der Reihe nach umbenannt, und %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>Das &lt;b&gt;%Ln&lt;/b&gt; Foto oder Video wird geordnet, und %1.</numerusform>
            <numerusform>Alle &lt;b&gt;%Ln&lt;/b&gt; Fotos und Videos werden geordnet, und %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rename in order</source>
        <translation>Der Reihe nach umbenennen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Put in order</source>
        <translation>Ordnen</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln Foto oder Video</numerusform>
            <numerusform>%Ln Fotos und Videos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 of %2</source>
        <extracomment>A job's progress: files done of all its files ("1,234 of 20,000").</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>In diesem Ordner liegt noch %Ln weiterer Ordner. Was soll ich damit tun?</numerusform>
            <numerusform>In diesem Ordner liegen noch %Ln weitere Ordner. Was soll ich damit tun?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>Diesen Ordner samt %Ln Unterordner</numerusform>
            <numerusform>Diesen Ordner samt %Ln Unterordnern</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5" />
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>Neben diesem Ordner entsteht ein neuer Ordner namens „%1“. Ihre Originale bleiben unberührt.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>Die Fotos in „%1“ werden umbenannt. Im Ordner wird gespeichert, was nötig ist, um das mit einem Klick rückgängig zu machen.</translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>Danach: „%1“ (%Ln Foto oder Video), sobald dieser Vorgang fertig ist.</numerusform>
            <numerusform>Danach: „%1“ (%Ln Fotos und Videos), sobald dieser Vorgang fertig ist.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>In „%1“ gibt es keine Fotos oder Videos.

Ziehen Sie den Ordner hierher, in dem Ihre Fotos tatsächlich liegen.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Close any programs using these photos and try again.</source>
        <translation>Schließen Sie alle Programme, die diese Fotos verwenden, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>Geben Sie so viel Speicherplatz auf dem Datenträger frei, wie die Fotos belegen, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Free some space on the disk, then try again.</source>
        <translation>Geben Sie etwas Speicherplatz auf dem Datenträger frei und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>Heben Sie den Schreibschutz der Speicherkarte am Schiebeschalter auf, oder kopieren Sie den Ordner auf einen beschreibbaren Datenträger, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>Die Kopien können nicht neben dem Ordner angelegt werden: Benennen Sie die Fotos stattdessen an Ort und Stelle um, oder verschieben Sie den Ordner an einen Ort, an dem Sie schreiben dürfen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>Heben Sie die Sperre der Dateien oder des Ordners auf (in den Eigenschaften, oder fragen Sie, wer sie gesperrt hat), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>Bitten Sie um die Berechtigung, diesen Ordner zu ändern, oder kopieren Sie ihn in einen eigenen Ordner und versuchen Sie es dort.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>Sie wurden inzwischen verschoben oder gelöscht: Laden Sie den Ordner neu, um zu sehen, was jetzt da ist.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>Eine andere Datei hat den Namen inzwischen belegt: Laden Sie den Ordner neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The system’s own words are below.</source>
        <translation>Die Meldung des Systems steht unten.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The system’s own words are in the list.</source>
        <translation>Die Meldungen des Systems stehen in der Liste.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>No space left on the disk</source>
        <translation>Kein Speicherplatz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk cannot be written to</source>
        <translation>Auf den Datenträger kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>Keine Berechtigung zum Ändern</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Locked against changes</source>
        <translation>Gegen Änderungen gesperrt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open in another program</source>
        <translation>In einem anderen Programm geöffnet</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No longer there</source>
        <translation>Nicht mehr vorhanden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new name was taken</source>
        <translation>Der neue Name war schon vergeben</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Something else went wrong</source>
        <translation>Etwas anderes ist schiefgegangen</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln Foto wurde nicht kopiert</numerusform>
            <numerusform>%Ln Fotos wurden nicht kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln Foto wurde nicht umbenannt</numerusform>
            <numerusform>%Ln Fotos wurden nicht umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln Foto hat seinen Namen nicht zurückbekommen</numerusform>
            <numerusform>%Ln Fotos haben ihren Namen nicht zurückbekommen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln Ordner wurde nicht kopiert</numerusform>
            <numerusform>%Ln Ordner wurden nicht kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln Ordner wurde nicht umbenannt</numerusform>
            <numerusform>%Ln Ordner wurden nicht umbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln Ordner hat seinen Namen nicht zurückbekommen</numerusform>
            <numerusform>%Ln Ordner haben ihren Namen nicht zurückbekommen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9" />
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system's words; %2: what to do about it.</extracomment>
        <translation>Etwas hat den Vorgang mittendrin angehalten:

%1

Es wurde nichts gelöscht. %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>Wird angehalten: Bisher wurde nur das Datum gelesen, also hat sich nichts geändert.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>Wird nach dem Ordner angehalten, der gerade kopiert wird: Die bisherigen Kopien bleiben im neuen Ordner; Ihre Originale bleiben unberührt.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>Es wird umbenannt, %1 von %2… Das Fenster schließt sich, sobald dieser Ordner fertig ist; Ordner, die nicht mehr an die Reihe kommen, behalten ihre Namen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>Namen werden wiederhergestellt, %1 von %2… Die übrigen behalten die Namen, die sie beim Ordnen bekommen haben.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

An der nächsten sicheren Stelle anhalten und das Fenster schließen? Kein Name geht verloren: Der aktuelle Ordner wird zuerst abgeschlossen.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>%1, and %2</source>
        <extracomment>Photos and folders not done for one cause: "26 photos were not copied, and 1 folder was not copied".</extracomment>
        <translation>%1 und %2</translation>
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
            <numerusform>Das %Ln Foto in „%1“ wurde umbenannt.</numerusform>
            <numerusform>Alle %Ln Fotos in „%1“ wurden umbenannt. Öffnen Sie den Ordner, und sie stehen in der Reihenfolge, in der Sie sie aufgenommen haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>Das %Ln Foto liegt in einem neuen Ordner namens „%1“. Ihr Originalordner bleibt unberührt.</numerusform>
            <numerusform>Alle %Ln Fotos liegen in einem neuen Ordner namens „%1“. Ihr Originalordner bleibt unberührt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>%Ln von %1 Fotos wurde in „%2“ umbenannt.</numerusform>
            <numerusform>%Ln von %1 Fotos wurden in „%2“ umbenannt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>%Ln von %1 Fotos liegt in einem neuen Ordner namens „%2“. Ihr Originalordner bleibt unberührt.</numerusform>
            <numerusform>%Ln von %1 Fotos liegen in einem neuen Ordner namens „%2“. Ihr Originalordner bleibt unberührt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10" />
        <source>The folder “%1” is no longer there.</source>
        <translation>Der Ordner „%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>Manche Namen wurden vielleicht schon geändert; „Rückgängig machen“ stellt sie wieder her.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The photos in “%1” keep the names they had.</source>
        <translation>Die Fotos in „%1“ behalten ihre bisherigen Namen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your original folder is untouched.</source>
        <translation>Ihr Originalordner bleibt unberührt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>Es wurde kein neuer Ordner angelegt, und Ihr Originalordner bleibt unberührt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The job was stopped before any photo was changed.</source>
        <translation>Der Vorgang wurde angehalten, bevor ein Foto geändert wurde.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Geschafft! Ihre Fotos sind jetzt chronologisch geordnet.</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>Fertig, mit %Ln Problem.</numerusform>
            <numerusform>Fertig, mit %Ln Problemen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Done, but not with every photo.</source>
        <translation>Fertig, aber nicht mit allen Fotos.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No photo could be renamed.</source>
        <translation>Kein Foto konnte umbenannt werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No photo could be copied.</source>
        <translation>Kein Foto konnte kopiert werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln Begleitdatei wurde mit ihrem Foto mitgenommen.</numerusform>
            <numerusform>%Ln Begleitdateien wurden mit ihren Fotos mitgenommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>(%Ln Ordner wurde aufgeräumt.)</numerusform>
            <numerusform>(%Ln Ordner wurden aufgeräumt.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>Das ist schiefgegangen:</numerusform>
            <numerusform>Das ist schiefgegangen, eine Zeile pro Problem:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>Das letzte Umbenennen des %Ln Fotos oder Videos in „%1“ wurde unterbrochen, bevor es fertig war, daher hat es vielleicht noch einen temporären Namen. Stellen Sie alle Namen wieder her, bevor Sie sonst etwas mit diesem Ordner tun.</numerusform>
            <numerusform>Das letzte Umbenennen der %Ln Fotos und Videos in „%1“ wurde unterbrochen, bevor es fertig war, daher haben manche vielleicht noch einen temporären Namen. Stellen Sie alle Namen wieder her, bevor Sie sonst etwas mit diesem Ordner tun.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>Das letzte Umbenennen der Fotos in „%1“ wurde unterbrochen, bevor es fertig war, daher haben manche vielleicht noch einen temporären Namen. Stellen Sie alle Namen wieder her, bevor Sie sonst etwas mit diesem Ordner tun.</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>Das letzte Umbenennen des %Ln Fotos oder Videos in %1 Ordnern hier wurde unterbrochen, bevor es fertig war, daher hat es vielleicht noch einen temporären Namen. Stellen Sie alle Namen wieder her, bevor Sie sonst etwas mit diesem Ordner tun.</numerusform>
            <numerusform>Das letzte Umbenennen der %Ln Fotos und Videos in %1 Ordnern hier wurde unterbrochen, bevor es fertig war, daher haben manche vielleicht noch einen temporären Namen. Stellen Sie alle Namen wieder her, bevor Sie sonst etwas mit diesem Ordner tun.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>Das letzte Umbenennen der Fotos in %Ln Ordner hier wurde unterbrochen, bevor es fertig war, daher haben manche vielleicht noch einen temporären Namen. Stellen Sie alle Namen wieder her, bevor Sie sonst etwas mit diesem Ordner tun.</numerusform>
            <numerusform>Das letzte Umbenennen der Fotos in %Ln Ordnern hier wurde unterbrochen, bevor es fertig war, daher haben manche vielleicht noch einen temporären Namen. Stellen Sie alle Namen wieder her, bevor Sie sonst etwas mit diesem Ordner tun.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15" />
        <source>Still to put back:</source>
        <translation>Noch wiederherzustellen:</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…und %Ln weitere</numerusform>
            <numerusform>…und %Ln weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>Alle Namen sind wiederhergestellt: %Ln Foto hat wieder seinen vorherigen Namen.</numerusform>
            <numerusform>Alle Namen sind wiederhergestellt: %Ln Fotos haben wieder ihre vorherigen Namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system's words.</extracomment>
        <translation>
            <numerusform>%Ln Foto hat seinen Namen zurück, aber manche konnten nicht verschoben werden:

%1

%2</numerusform>
            <numerusform>%Ln Fotos haben ihre Namen zurück, aber manche konnten nicht verschoben werden:

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: %Ln Foto zurückbenannt, bei %2 nicht möglich</numerusform>
            <numerusform>%1: %Ln Fotos zurückbenannt, bei %2 nicht möglich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1: %Ln Foto zurückbenannt</numerusform>
            <numerusform>%1: %Ln Fotos zurückbenannt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: nichts wiederherzustellen, bei %Ln nicht möglich</numerusform>
            <numerusform>%1: nichts wiederherzustellen, bei %Ln nicht möglich</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: nothing to put back</source>
        <translation>%1: nichts wiederherzustellen</translation>
    </message>
    <message numerus="yes">
        <location line="+21" />
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>%Ln Foto hat wieder seinen vorherigen Namen.</numerusform>
            <numerusform>%Ln Fotos haben wieder ihre vorherigen Namen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>Nur Begleitdateien wurden zurückbenannt: %Ln Datei.</numerusform>
            <numerusform>Nur Begleitdateien wurden zurückbenannt: %Ln Dateien.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing could be put back.</source>
        <translation>Es konnte kein Name wiederhergestellt werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>Nichts wiederherzustellen – der Ordner wurde seitdem schon geändert.</numerusform>
            <numerusform>Nichts wiederherzustellen – die Ordner wurden seitdem schon geändert.</numerusform>
        </translation>
    </message>
</context>
</TS>
