<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../main/app/camera_panel.cpp" line="+43" />
        <source>Cameras and clocks</source>
        <translation>Aparaty i zegary</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Hides the cameras and their clock shifts</source>
        <translation>Ukrywa aparaty i przesunięcia ich zegarów</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>Pokazuje każdy aparat, jego czasy i przesunięcie zegara</translation>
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
        <translation>Opcje nazw</translation>
    </message>
    <message>
        <location line="-100" />
        <source>The new name of each photo, after its number</source>
        <translation>Nowa nazwa każdego zdjęcia, po jego numerze</translation>
    </message>
    <message>
        <location line="+56" />
        <source>What should happen to the photos?</source>
        <translation>Co zrobić ze zdjęciami?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Put fixed copies in a new folder</source>
        <translation>Zapisz uporządkowane kopie w nowym folderze</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rename the photos where they are</source>
        <translation>Zmień nazwy zdjęć na miejscu</translation>
    </message>
    <message>
        <location line="+33" />
        <location line="+158" />
        <source>Shows how the photos will be named</source>
        <translation>Pokazuje, jak zostaną nazwane zdjęcia</translation>
    </message>
    <message>
        <location line="-155" />
        <source>See the order first</source>
        <translation>Najpierw zobacz kolejność</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shows every file with its new name before anything changes</source>
        <translation>Pokazuje każdy plik z nową nazwą, zanim cokolwiek się zmieni</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Name the photos like:</source>
        <translation>Nazwij zdjęcia tak:</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Name the photos like</source>
        <translation>Nazwij zdjęcia tak</translation>
    </message>
    <message>
        <location line="+10" />
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>To zastępuje obecną nazwę każdego zdjęcia. Aby ją zachować, wybierz jedną z dwóch pierwszych opcji.</translation>
    </message>
    <message>
        <location line="+118" />
        <source>Hides the naming style</source>
        <translation>Ukrywa styl nazw</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../main/app/done_page.cpp" line="+60" />
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Gotowe! Twoje zdjęcia są teraz ułożone chronologicznie.</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+70" />
        <source>Open the folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <location line="-69" />
        <source>Undo this</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fix another folder</source>
        <translation>Uporządkuj inny folder</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Load the same folder again and see what is left to do</source>
        <translation>Wczytaj ten sam folder ponownie i zobacz, co zostało do zrobienia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Put every photo back to the name it had before</source>
        <translation>Przywróć każdemu zdjęciu nazwę, którą miało wcześniej</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start again with another folder</source>
        <translation>Zacznij od nowa z innym folderem</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>Gotowe</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>Uwaga</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln problem, po jednym w wierszu</numerusform>
            <numerusform>%Ln problemy, po jednym w wierszu</numerusform>
            <numerusform>%Ln problemów, po jednym w wierszu</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the new folder</source>
        <translation>Otwórz nowy folder</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../main/app/intake_panel.cpp" line="+27" />
        <source>Photo folder</source>
        <translation>Folder ze zdjęciami</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+28" />
        <source>Drag and drop your messy photo folder here</source>
        <translation>Przeciągnij i upuść tutaj folder z nieuporządkowanymi zdjęciami</translation>
    </message>
    <message>
        <location line="+4" />
        <source>or</source>
        <comment>between dropping a folder and the button that chooses one</comment>
        <translation>lub</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Choose a folder…</source>
        <translation>Wybierz folder…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pick the folder that holds your photos</source>
        <translation>Wybierz folder, w którym są Twoje zdjęcia</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>Zmień</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose a different folder</source>
        <translation>Wybierz inny folder</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Just this folder</source>
        <translation>Tylko ten folder</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This folder and the ones inside it</source>
        <translation>Ten folder i foldery w nim</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>Każdy folder jest porządkowany osobno, zawsze od 0001. Zdjęcia nigdy nie przechodzą do innego folderu.</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Choose a different folder instead of “%1”</source>
        <translation>Wybierz inny folder zamiast „%1”</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <location line="+1" />
        <source>%Ln photos</source>
        <extracomment>How many photos each answer takes in, beside it.</extracomment>
        <translation>
            <numerusform>%Ln zdjęcie</numerusform>
            <numerusform>%Ln zdjęcia</numerusform>
            <numerusform>%Ln zdjęć</numerusform>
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
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <location line="+99" />
        <source>First put every name back.</source>
        <translation>Najpierw przywróć wszystkie nazwy.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Working…</source>
        <translation>Trwa praca…</translation>
    </message>
    <message>
        <location filename="../main/app/ui_main_jobs.cpp" line="+77" />
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>W wybranej części folderu nie ma zdjęć.</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Put every photo back to the name it had before?</source>
        <translation>Przywrócić wszystkim zdjęciom nazwy, które miały wcześniej?</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../main/app/preview_dialog.cpp" line="+24" />
        <source>%1 — the order before it is made</source>
        <extracomment>The preview's window title; %1 is the program's name.</extracomment>
        <translation>%1 — kolejność przed zmianą</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The files in their new order</source>
        <translation>Pliki w nowej kolejności</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Closes the preview; nothing is changed</source>
        <translation>Zamyka podgląd; nic nie zostanie zmienione</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Put in order</source>
        <translation>Uporządkuj</translation>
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
        <translation>Odczytywanie daty każdego zdjęcia…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copying, while the dates of the rest are read…</source>
        <translation>Kopiowanie, podczas gdy odczytywane są daty pozostałych…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Putting your photos in order…</source>
        <translation>Porządkowanie zdjęć…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Finishing the current folder…</source>
        <translation>Kończenie bieżącego folderu…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Putting the names back…</source>
        <translation>Przywracanie nazw…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Working…</source>
        <translation>Trwa praca…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../main/app/recovery_box.cpp" line="+20" />
        <source>Put every name back</source>
        <translation>Przywróć wszystkie nazwy</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../main/app/camera_texts.cpp" line="+18" />
        <source>▸  Cameras and clocks</source>
        <translation>▸  Aparaty i zegary</translation>
    </message>
    <message>
        <location line="+1" />
        <source>▾  Cameras and clocks</source>
        <translation>▾  Aparaty i zegary</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>Wpisz np. +1:00, aby przesunąć czas o godzinę później, -0:30 o pół godziny wcześniej, albo +1 2:00 o dzień i dwie godziny.</translation>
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
            <numerusform>%Ln inny</numerusform>
            <numerusform>%Ln inne</numerusform>
            <numerusform>%Ln innych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>Z %1 aparatów: %2 oraz %Ln inny plik</numerusform>
            <numerusform>Z %1 aparatów: %2 oraz %Ln inne pliki</numerusform>
            <numerusform>Z %1 aparatów: %2 oraz %Ln innych plików</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4" />
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>Z %1 aparatów: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln dzień</numerusform>
            <numerusform>%Ln dni</numerusform>
            <numerusform>%Ln dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln godzinę</numerusform>
            <numerusform>%Ln godziny</numerusform>
            <numerusform>%Ln godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minutę</numerusform>
            <numerusform>%Ln minuty</numerusform>
            <numerusform>%Ln minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln sekundę</numerusform>
            <numerusform>%Ln sekundy</numerusform>
            <numerusform>%Ln sekund</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 later</source>
        <extracomment>How far a camera's times are moved: "1 hour later".</extracomment>
        <translation>%1 później</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 earlier</source>
        <extracomment>How far a camera's times are moved: "1 hour earlier".</extracomment>
        <translation>%1 wcześniej</translation>
    </message>
    <message>
        <location line="+6" />
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved ("1 hour later").</extracomment>
        <translation>Tym razem czasy z aparatu %1 są przesunięte o %2.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 %2</source>
        <comment>a camera moved</comment>
        <extracomment>A camera and how far its times are moved: "Canon EOS R5 1 hour later".</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For this run, times are moved: %1.</source>
        <extracomment>%1: the cameras and how far each is moved.</extracomment>
        <translation>Tym razem czasy są przesunięte: %1.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>No dates</source>
        <translation>Brak dat</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No date</source>
        <translation>Brak daty</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln plik</numerusform>
            <numerusform>%Ln pliki</numerusform>
            <numerusform>%Ln plików</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>„%1” to nie jest przesunięcie zegara. %2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Clock shift for %1</source>
        <translation>Przesunięcie zegara dla %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>Kolejność %Ln pliku w %1 folderach</numerusform>
            <numerusform>Kolejność %Ln plików w %1 folderach</numerusform>
            <numerusform>Kolejność %Ln plików w %1 folderach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>Kolejność %Ln pliku</numerusform>
            <numerusform>Kolejność %Ln plików</numerusform>
            <numerusform>Kolejność %Ln plików</numerusform>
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
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Could not rename %1 to %2</source>
        <translation>Nie udało się zmienić nazwy %1 na %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not rename %1</source>
        <translation>Nie udało się zmienić nazwy %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not copy %1 to %2</source>
        <translation>Nie udało się skopiować %1 do %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not read the modification time of %1</source>
        <translation>Nie udało się odczytać czasu modyfikacji %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Could not set the times of %1</source>
        <translation>Nie udało się ustawić czasów %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not create the folder %1</source>
        <translation>Nie udało się utworzyć folderu %1</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system's own words for why, %3 the error's number</extracomment>
        <translation>%1: %2 (błąd %3)</translation>
    </message>
    <message>
        <location line="+12" />
        <source>“%1” (%2)</source>
        <extracomment>a camera's name and how many files it took</extracomment>
        <translation>„%1” (%2)</translation>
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
        <translation>nie udało się zapisać kopii na dysku (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the undo record could not be written (%1)</source>
        <translation>nie udało się zapisać danych do cofnięcia (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the run's journal could not be removed (%1)</source>
        <translation>nie udało się usunąć dziennika tego porządkowania (%1)</translation>
    </message>
    <message>
        <location line="+3" />
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>wcześniejsza zmiana nazw w tym miejscu została przerwana; najpierw trzeba przywrócić jej nazwy</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the record of the interrupted run cannot be read</source>
        <translation>nie można odczytać zapisu przerwanego porządkowania</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. "two entries with one name"</extracomment>
        <translation>zapis przerwanego porządkowania jest niespójny (%1); zostaje zachowany, a żaden plik nie został przeniesiony</translation>
    </message>
    <message>
        <location line="+4" />
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>to nie jest plik, który miał tę nazwę, gdy porządkowanie zostało przerwane; zostaje bez zmian, razem z zapisem porządkowania. Przenieś go poza folder, a potem ponownie przywróć nazwy</translation>
    </message>
    <message>
        <location line="+5" />
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>jego wcześniejszą nazwę, „%1”, ma już inny plik; zostaje bez zmian, razem z zapisem porządkowania</translation>
    </message>
    <message>
        <location line="+4" />
        <source>another Sorvane is renaming this folder right now</source>
        <translation>inny Sorvane właśnie zmienia nazwy w tym folderze</translation>
    </message>
    <message>
        <location line="+2" />
        <source>There is no record of a change in this folder.</source>
        <translation>W tym folderze nie ma zapisu żadnej zmiany.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>Żaden plik tutaj nie pochodzi z „%1”: folder nie zawiera plików.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>Żaden plik tutaj nie pochodzi z „%1”. Znalezione aparaty: %2.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>An unexpected error stopped the job.</source>
        <translation>Nieoczekiwany błąd przerwał zadanie.</translation>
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
        <translation>brak tokenu</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an earlier record of a name not its own</source>
        <translation>wcześniejszy zapis nazwy, która nie jest jego własna</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no list of files</source>
        <translation>brak listy plików</translation>
    </message>
    <message>
        <location line="+3" />
        <source>an entry without a plain "%1" name</source>
        <extracomment>%1 the name's key in the record: "old", "temp" or "new"</extracomment>
        <translation>wpis bez zwykłej nazwy „%1”</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry naming the program's own file %1</source>
        <translation>wpis wskazujący własny plik programu %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose name before is a temporary name</source>
        <translation>wpis, którego wcześniejsza nazwa jest nazwą tymczasową</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose temporary name is not of this rename</source>
        <translation>wpis, którego nazwa tymczasowa nie należy do tej zmiany nazw</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose temporary name is not of this undo</source>
        <translation>wpis, którego nazwa tymczasowa nie należy do tego cofnięcia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose new name is a temporary name</source>
        <translation>wpis, którego nowa nazwa jest nazwą tymczasową</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry without its inode</source>
        <translation>wpis bez numeru i-węzła</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry with a damaged identity</source>
        <translation>wpis z uszkodzoną tożsamością</translation>
    </message>
    <message>
        <location line="+2" />
        <source>two entries with one name</source>
        <translation>dwa wpisy z tą samą nazwą</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. "Canon EOS R5=+1:00").</source>
        <translation>To nie jest przesunięcie zegara: „%1” (wpisz APARAT=±[D ]H:MM[:SS], np. "Canon EOS R5=+1:00").</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Two clock shifts for “%1”.</source>
        <translation>Dwa przesunięcia zegara dla „%1”.</translation>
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
            <numerusform>razem ze swoim %Ln plikiem towarzyszącym</numerusform>
            <numerusform>razem ze swoimi %Ln plikami towarzyszącymi</numerusform>
            <numerusform>razem ze swoimi %Ln plikami towarzyszącymi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>razem ze swoim %Ln plikiem towarzyszącym</numerusform>
            <numerusform>razem ze swoimi %Ln plikami towarzyszącymi</numerusform>
            <numerusform>razem ze swoimi %Ln plikami towarzyszącymi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; zdjęcie lub film bezpośrednio w tym folderze otrzyma nową nazwę według kolejności.</numerusform>
            <numerusform>Wszystkie &lt;b&gt;%Ln&lt;/b&gt; zdjęcia i filmy bezpośrednio w tym folderze otrzymają nowe nazwy według kolejności.</numerusform>
            <numerusform>Wszystkich &lt;b&gt;%Ln&lt;/b&gt; zdjęć i filmów bezpośrednio w tym folderze otrzyma nowe nazwy według kolejności.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; zdjęcie lub film bezpośrednio w tym folderze zostanie uporządkowane.</numerusform>
            <numerusform>Wszystkie &lt;b&gt;%Ln&lt;/b&gt; zdjęcia i filmy bezpośrednio w tym folderze zostaną uporządkowane.</numerusform>
            <numerusform>Wszystkich &lt;b&gt;%Ln&lt;/b&gt; zdjęć i filmów bezpośrednio w tym folderze zostanie uporządkowanych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; zdjęcie lub film otrzyma nową nazwę według kolejności.</numerusform>
            <numerusform>Wszystkie &lt;b&gt;%Ln&lt;/b&gt; zdjęcia i filmy otrzymają nowe nazwy według kolejności.</numerusform>
            <numerusform>Wszystkich &lt;b&gt;%Ln&lt;/b&gt; zdjęć i filmów otrzyma nowe nazwy według kolejności.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; zdjęcie lub film zostanie uporządkowane.</numerusform>
            <numerusform>Wszystkie &lt;b&gt;%Ln&lt;/b&gt; zdjęcia i filmy zostaną uporządkowane.</numerusform>
            <numerusform>Wszystkich &lt;b&gt;%Ln&lt;/b&gt; zdjęć i filmów zostanie uporządkowanych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along ("their 3 companion files come along").</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; zdjęcie lub film bezpośrednio w tym folderze otrzyma nową nazwę według kolejności, %1.</numerusform>
            <numerusform>Wszystkie &lt;b&gt;%Ln&lt;/b&gt; zdjęcia i filmy bezpośrednio w tym folderze otrzymają nowe nazwy według kolejności, %1.</numerusform>
            <numerusform>Wszystkich &lt;b&gt;%Ln&lt;/b&gt; zdjęć i filmów bezpośrednio w tym folderze otrzyma nowe nazwy według kolejności, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; zdjęcie lub film bezpośrednio w tym folderze zostanie uporządkowane %1.</numerusform>
            <numerusform>Wszystkie &lt;b&gt;%Ln&lt;/b&gt; zdjęcia i filmy bezpośrednio w tym folderze zostaną uporządkowane %1.</numerusform>
            <numerusform>Wszystkich &lt;b&gt;%Ln&lt;/b&gt; zdjęć i filmów bezpośrednio w tym folderze zostanie uporządkowanych %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; zdjęcie lub film otrzyma nową nazwę według kolejności, %1.</numerusform>
            <numerusform>Wszystkie &lt;b&gt;%Ln&lt;/b&gt; zdjęcia i filmy otrzymają nowe nazwy według kolejności, %1.</numerusform>
            <numerusform>Wszystkich &lt;b&gt;%Ln&lt;/b&gt; zdjęć i filmów otrzyma nowe nazwy według kolejności, %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; zdjęcie lub film zostanie uporządkowane %1.</numerusform>
            <numerusform>Wszystkie &lt;b&gt;%Ln&lt;/b&gt; zdjęcia i filmy zostaną uporządkowane %1.</numerusform>
            <numerusform>Wszystkich &lt;b&gt;%Ln&lt;/b&gt; zdjęć i filmów zostanie uporządkowanych %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rename in order</source>
        <translation>Zmień nazwy</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Put in order</source>
        <translation>Uporządkuj</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln zdjęcie lub film</numerusform>
            <numerusform>%Ln zdjęcia i filmy</numerusform>
            <numerusform>%Ln zdjęć i filmów</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 of %2</source>
        <extracomment>A job's progress: files done of all its files ("1,234 of 20,000").</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>W tym folderze jest jeszcze %Ln folder. Co mam z nim zrobić?</numerusform>
            <numerusform>W tym folderze są jeszcze %Ln foldery. Co mam z nimi zrobić?</numerusform>
            <numerusform>W tym folderze jest jeszcze %Ln folderów. Co mam z nimi zrobić?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>Ten folder i %Ln folder w nim</numerusform>
            <numerusform>Ten folder i %Ln foldery w nim</numerusform>
            <numerusform>Ten folder i %Ln folderów w nim</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5" />
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>Obok tego folderu pojawi się nowy folder o nazwie „%1”. Oryginały nigdy nie są zmieniane.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>Zdjęcia w folderze „%1” otrzymają nowe nazwy. W folderze zostanie zapisana możliwość cofnięcia jednym kliknięciem.</translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>Następny: „%1” (%Ln zdjęcie lub film), gdy skończy się to zadanie.</numerusform>
            <numerusform>Następny: „%1” (%Ln zdjęcia i filmy), gdy skończy się to zadanie.</numerusform>
            <numerusform>Następny: „%1” (%Ln zdjęć i filmów), gdy skończy się to zadanie.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>W folderze „%1” nie ma zdjęć ani filmów.

Spróbuj upuścić folder, w którym naprawdę są Twoje zdjęcia.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Close any programs using these photos and try again.</source>
        <translation>Zamknij programy, które używają tych zdjęć, i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>Zwolnij na dysku tyle miejsca, ile zajmują zdjęcia, i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Free some space on the disk, then try again.</source>
        <translation>Zwolnij trochę miejsca na dysku i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>Przesuń przełącznik blokady karty pamięci albo skopiuj folder na dysk, na którym można zapisywać, i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>Nie można zapisać kopii obok folderu: zmień nazwy zdjęć na miejscu albo przenieś folder tam, gdzie można zapisywać.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>Odblokuj pliki lub folder (w ich właściwościach albo u osoby, która je zablokowała) i spróbuj ponownie.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>Poproś o uprawnienia do zmiany tego folderu albo skopiuj go w swoje miejsce i spróbuj tam.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>W międzyczasie zostały przeniesione lub usunięte: wczytaj folder ponownie, aby zobaczyć, co w nim teraz jest.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>W międzyczasie inny plik zajął tę nazwę: wczytaj folder ponownie i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The system’s own words are below.</source>
        <translation>Poniżej komunikat systemu.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The system’s own words are in the list.</source>
        <translation>Komunikaty systemu są na liście.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>No space left on the disk</source>
        <translation>Brak miejsca na dysku</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk cannot be written to</source>
        <translation>Na dysku nie można zapisywać</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>Brak uprawnień do ich zmiany</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Locked against changes</source>
        <translation>Zablokowane przed zmianami</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open in another program</source>
        <translation>Otwarte w innym programie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No longer there</source>
        <translation>Już ich nie ma</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new name was taken</source>
        <translation>Nowa nazwa była zajęta</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Something else went wrong</source>
        <translation>Wystąpił inny problem</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln zdjęcie nie zostało skopiowane</numerusform>
            <numerusform>%Ln zdjęcia nie zostały skopiowane</numerusform>
            <numerusform>%Ln zdjęć nie zostało skopiowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln zdjęcie nie otrzymało nowej nazwy</numerusform>
            <numerusform>%Ln zdjęcia nie otrzymały nowych nazw</numerusform>
            <numerusform>%Ln zdjęć nie otrzymało nowych nazw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln zdjęcie nie wróciło do dawnej nazwy</numerusform>
            <numerusform>%Ln zdjęcia nie wróciły do dawnych nazw</numerusform>
            <numerusform>%Ln zdjęć nie wróciło do dawnych nazw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln folder nie został skopiowany</numerusform>
            <numerusform>%Ln foldery nie zostały skopiowane</numerusform>
            <numerusform>%Ln folderów nie zostało skopiowanych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln folder nie otrzymał nowych nazw</numerusform>
            <numerusform>%Ln foldery nie otrzymały nowych nazw</numerusform>
            <numerusform>%Ln folderów nie otrzymało nowych nazw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln folder nie wrócił do dawnych nazw</numerusform>
            <numerusform>%Ln foldery nie wróciły do dawnych nazw</numerusform>
            <numerusform>%Ln folderów nie wróciło do dawnych nazw</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9" />
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system's words; %2: what to do about it.</extracomment>
        <translation>Coś zatrzymało program w trakcie pracy:

%1

Nic nie zostało usunięte. %2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>Zatrzymywanie: dotąd odczytano tylko daty, więc nic się nie zmieniło.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>Zatrzymywanie po kopiowanym folderze: dotychczasowe kopie zostają w nowym folderze; oryginały pozostają nietknięte.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>Zmiana nazw: %1 z %2… okno zamknie się, gdy ten folder będzie gotowy; foldery, do których nie dotarto, zachowają swoje nazwy.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>Przywracanie nazw: %1 z %2… pozostałe zachowają nazwy nadane przy porządkowaniu.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

Zatrzymać w najbliższym bezpiecznym momencie i zamknąć okno? Żadna nazwa nie zostanie utracona: bieżący folder zostanie najpierw dokończony.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>%1, and %2</source>
        <extracomment>Photos and folders not done for one cause: "26 photos were not copied, and 1 folder was not copied".</extracomment>
        <translation>%1 i %2</translation>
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
            <numerusform>%Ln zdjęcie w „%1” otrzymało nową nazwę. Otwórz folder, a zobaczysz zdjęcia w kolejności wykonania.</numerusform>
            <numerusform>Wszystkie %Ln zdjęcia w „%1” otrzymały nowe nazwy. Otwórz folder, a zobaczysz je w kolejności, w jakiej zostały zrobione.</numerusform>
            <numerusform>Wszystkich %Ln zdjęć w „%1” otrzymało nowe nazwy. Otwórz folder, a zobaczysz je w kolejności, w jakiej zostały zrobione.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>%Ln zdjęcie jest w nowym folderze „%1”. Oryginalny folder pozostał nietknięty.</numerusform>
            <numerusform>Wszystkie %Ln zdjęcia są w nowym folderze „%1”. Oryginalny folder pozostał nietknięty.</numerusform>
            <numerusform>Wszystkich %Ln zdjęć jest w nowym folderze „%1”. Oryginalny folder pozostał nietknięty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>%Ln z %1 zdjęć otrzymało nową nazwę w „%2”.</numerusform>
            <numerusform>%Ln z %1 zdjęć otrzymały nowe nazwy w „%2”.</numerusform>
            <numerusform>%Ln z %1 zdjęć otrzymało nowe nazwy w „%2”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>%Ln z %1 zdjęć jest w nowym folderze „%2”. Oryginalny folder pozostał nietknięty.</numerusform>
            <numerusform>%Ln z %1 zdjęć są w nowym folderze „%2”. Oryginalny folder pozostał nietknięty.</numerusform>
            <numerusform>%Ln z %1 zdjęć jest w nowym folderze „%2”. Oryginalny folder pozostał nietknięty.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10" />
        <source>The folder “%1” is no longer there.</source>
        <translation>Folderu „%1” już nie ma.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>Niektóre nazwy mogły się zmienić w trakcie; „Cofnij” je przywróci.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The photos in “%1” keep the names they had.</source>
        <translation>Zdjęcia w „%1” zachowują dotychczasowe nazwy.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your original folder is untouched.</source>
        <translation>Oryginalny folder pozostał nietknięty.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>Nie utworzono nowego folderu, a oryginalny folder pozostał nietknięty.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The job was stopped before any photo was changed.</source>
        <translation>Zadanie zatrzymano, zanim zmieniło się jakiekolwiek zdjęcie.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Gotowe! Twoje zdjęcia są teraz ułożone chronologicznie.</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>Gotowe, z %Ln problemem.</numerusform>
            <numerusform>Gotowe, z %Ln problemami.</numerusform>
            <numerusform>Gotowe, z %Ln problemami.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Done, but not with every photo.</source>
        <translation>Gotowe, ale nie ze wszystkimi zdjęciami.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No photo could be renamed.</source>
        <translation>Nie udało się zmienić nazwy żadnego zdjęcia.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No photo could be copied.</source>
        <translation>Nie udało się skopiować żadnego zdjęcia.</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln plik towarzyszący został uwzględniony razem ze swoim zdjęciem.</numerusform>
            <numerusform>%Ln pliki towarzyszące zostały uwzględnione razem ze swoimi zdjęciami.</numerusform>
            <numerusform>%Ln plików towarzyszących zostało uwzględnionych razem ze swoimi zdjęciami.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>(Uporządkowano %Ln folder.)</numerusform>
            <numerusform>(Uporządkowano %Ln foldery.)</numerusform>
            <numerusform>(Uporządkowano %Ln folderów.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>Oto, co poszło nie tak:</numerusform>
            <numerusform>Oto, co poszło nie tak, w osobnych wierszach:</numerusform>
            <numerusform>Oto, co poszło nie tak, w osobnych wierszach:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>Ostatnia zmiana nazwy %Ln zdjęcia lub filmu w „%1” została przerwana przed końcem, więc może ono nadal mieć nazwę tymczasową. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
            <numerusform>Ostatnia zmiana nazw %Ln zdjęć i filmów w „%1” została przerwana przed końcem, więc niektóre z nich mogą nadal mieć nazwy tymczasowe. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
            <numerusform>Ostatnia zmiana nazw %Ln zdjęć i filmów w „%1” została przerwana przed końcem, więc niektóre z nich mogą nadal mieć nazwy tymczasowe. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>Ostatnia zmiana nazw zdjęć w „%1” została przerwana przed końcem, więc niektóre z nich mogą nadal mieć nazwy tymczasowe. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>Ostatnia zmiana nazwy %Ln zdjęcia lub filmu w %1 folderach tutaj została przerwana przed końcem, więc może ono nadal mieć nazwę tymczasową. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
            <numerusform>Ostatnia zmiana nazw %Ln zdjęć i filmów w %1 folderach tutaj została przerwana przed końcem, więc niektóre z nich mogą nadal mieć nazwy tymczasowe. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
            <numerusform>Ostatnia zmiana nazw %Ln zdjęć i filmów w %1 folderach tutaj została przerwana przed końcem, więc niektóre z nich mogą nadal mieć nazwy tymczasowe. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>Ostatnia zmiana nazw zdjęć w %Ln folderze tutaj została przerwana przed końcem, więc niektóre z nich mogą nadal mieć nazwy tymczasowe. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
            <numerusform>Ostatnia zmiana nazw zdjęć w %Ln folderach tutaj została przerwana przed końcem, więc niektóre z nich mogą nadal mieć nazwy tymczasowe. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
            <numerusform>Ostatnia zmiana nazw zdjęć w %Ln folderach tutaj została przerwana przed końcem, więc niektóre z nich mogą nadal mieć nazwy tymczasowe. Przywróć wszystkie nazwy, zanim zrobisz z tym folderem cokolwiek innego.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15" />
        <source>Still to put back:</source>
        <translation>Do przywrócenia:</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…i jeszcze %Ln</numerusform>
            <numerusform>…i jeszcze %Ln</numerusform>
            <numerusform>…i jeszcze %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>Wszystkie nazwy wróciły: %Ln zdjęcie ma dawną nazwę.</numerusform>
            <numerusform>Wszystkie nazwy wróciły: %Ln zdjęcia mają dawne nazwy.</numerusform>
            <numerusform>Wszystkie nazwy wróciły: %Ln zdjęć ma dawne nazwy.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system's words.</extracomment>
        <translation>
            <numerusform>%Ln zdjęcie odzyskało nazwę, ale niektórych nie udało się przenieść:

%1

%2</numerusform>
            <numerusform>%Ln zdjęcia odzyskały nazwy, ale niektórych nie udało się przenieść:

%1

%2</numerusform>
            <numerusform>%Ln zdjęć odzyskało nazwy, ale niektórych nie udało się przenieść:

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: przywrócono %Ln zdjęcie, %2 nie udało się przywrócić</numerusform>
            <numerusform>%1: przywrócono %Ln zdjęcia, %2 nie udało się przywrócić</numerusform>
            <numerusform>%1: przywrócono %Ln zdjęć, %2 nie udało się przywrócić</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1: przywrócono %Ln zdjęcie</numerusform>
            <numerusform>%1: przywrócono %Ln zdjęcia</numerusform>
            <numerusform>%1: przywrócono %Ln zdjęć</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: nic do przywrócenia, %Ln nie udało się przywrócić</numerusform>
            <numerusform>%1: nic do przywrócenia, %Ln nie udało się przywrócić</numerusform>
            <numerusform>%1: nic do przywrócenia, %Ln nie udało się przywrócić</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: nothing to put back</source>
        <translation>%1: nic do przywrócenia</translation>
    </message>
    <message numerus="yes">
        <location line="+21" />
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>Przywrócono %Ln zdjęcie do poprzedniego stanu.</numerusform>
            <numerusform>Przywrócono %Ln zdjęcia do poprzedniego stanu.</numerusform>
            <numerusform>Przywrócono %Ln zdjęć do poprzedniego stanu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>Przywrócono tylko pliki towarzyszące: %Ln plik.</numerusform>
            <numerusform>Przywrócono tylko pliki towarzyszące: %Ln pliki.</numerusform>
            <numerusform>Przywrócono tylko pliki towarzyszące: %Ln plików.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing could be put back.</source>
        <translation>Nie udało się niczego przywrócić.</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>Nic do przywrócenia — folder został już od tego czasu zmieniony.</numerusform>
            <numerusform>Nic do przywrócenia — foldery zostały już od tego czasu zmienione.</numerusform>
            <numerusform>Nic do przywrócenia — foldery zostały już od tego czasu zmienione.</numerusform>
        </translation>
    </message>
</context>
</TS>
