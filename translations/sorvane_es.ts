<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../app/camera_panel.cpp" line="+43"/>
        <source>Cameras and clocks</source>
        <translation>Cámaras y relojes</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Hides the cameras and their clock shifts</source>
        <translation>Oculta las cámaras y sus ajustes de hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>Muestra cada cámara, sus horas y un ajuste de hora para ella</translation>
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
        <translation>Opciones de nombre</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The new name of each photo, after its number</source>
        <translation>El nombre nuevo de cada foto, tras su número</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>What should happen to the photos?</source>
        <translation>¿Qué hacer con las fotos?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Put fixed copies in a new folder</source>
        <translation>Crear copias ordenadas en una carpeta nueva</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rename the photos where they are</source>
        <translation>Renombrar las fotos donde están</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+158"/>
        <source>Shows how the photos will be named</source>
        <translation>Muestra cómo se llamarán las fotos</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>See the order first</source>
        <translation>Ver el orden antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows every file with its new name before anything changes</source>
        <translation>Muestra cada archivo con su nombre nuevo antes de cambiar nada</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name the photos like:</source>
        <translation>Nombrar las fotos así:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name the photos like</source>
        <translation>Nombrar las fotos así</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>Esto sustituye el nombre actual de cada foto. Elija una de las dos primeras opciones para conservarlo.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Hides the naming style</source>
        <translation>Oculta el estilo de nombres</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../app/done_page.cpp" line="+60"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>¡Perfecto! Sus fotos ya están en orden cronológico.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+70"/>
        <source>Open the folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Undo this</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix another folder</source>
        <translation>Ordenar otra carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the same folder again and see what is left to do</source>
        <translation>Carga de nuevo la misma carpeta y muestra lo que queda por hacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put every photo back to the name it had before</source>
        <translation>Devuelve a cada foto el nombre que tenía antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start again with another folder</source>
        <translation>Empieza de nuevo con otra carpeta</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>Atención</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln problema, uno por línea</numerusform>
            <numerusform>%Ln problemas, uno por línea</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the new folder</source>
        <translation>Abrir la carpeta nueva</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../app/intake_panel.cpp" line="+27"/>
        <source>Photo folder</source>
        <translation>Carpeta de fotos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source>Drag and drop your messy photo folder here</source>
        <translation>Arrastre aquí su carpeta de fotos desordenada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>or</source>
        <comment>between dropping a folder and the button that chooses one</comment>
        <translation>o</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a folder…</source>
        <translation>Elegir una carpeta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick the folder that holds your photos</source>
        <translation>Permite elegir la carpeta que contiene sus fotos</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a different folder</source>
        <translation>Permite elegir otra carpeta</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Just this folder</source>
        <translation>Solo esta carpeta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder and the ones inside it</source>
        <translation>Esta carpeta y las que contiene</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>Cada carpeta se ordena por separado, empezando de nuevo en 0001. Las fotos nunca cambian de carpeta.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Choose a different folder instead of “%1”</source>
        <translation>Permite elegir otra carpeta en lugar de «%1»</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <location line="+1"/>
        <source>%Ln photos</source>
        <extracomment>How many photos each answer takes in, beside it.</extracomment>
        <translation>
            <numerusform>%Ln foto</numerusform>
            <numerusform>%Ln fotos</numerusform>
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
        <translation>Elija su carpeta de fotos</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>First put every name back.</source>
        <translation>Primero restaure todos los nombres.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <location filename="../app/ui_main_jobs.cpp" line="+77"/>
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>No hay fotos en la parte de la carpeta que eligió.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Put every photo back to the name it had before?</source>
        <translation>¿Devolver a cada foto el nombre que tenía antes?</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../app/preview_dialog.cpp" line="+24"/>
        <source>%1 — the order before it is made</source>
        <extracomment>The preview&apos;s window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — el orden antes de aplicarlo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The files in their new order</source>
        <translation>Los archivos en su nuevo orden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>Volver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the preview; nothing is changed</source>
        <translation>Cierra la vista previa; no se cambia nada</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Put in order</source>
        <translation>Ordenar</translation>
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
        <translation>Leyendo la fecha de cada foto…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying, while the dates of the rest are read…</source>
        <translation>Copiando mientras se leen las fechas de las demás…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Putting your photos in order…</source>
        <translation>Ordenando sus fotos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finishing the current folder…</source>
        <translation>Terminando la carpeta actual…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the names back…</source>
        <translation>Restaurando los nombres…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Working…</source>
        <translation>Procesando…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../app/recovery_box.cpp" line="+20"/>
        <source>Put every name back</source>
        <translation>Restaurar todos los nombres</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../app/camera_texts.cpp" line="+18"/>
        <source>▸  Cameras and clocks</source>
        <translation>▸  Cámaras y relojes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>▾  Cameras and clocks</source>
        <translation>▾  Cámaras y relojes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>Escríbalo así: +1:00 para una hora más tarde, -0:30 para media hora antes o +1 2:00 para un día y dos horas.</translation>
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
            <numerusform>%Ln más</numerusform>
            <numerusform>%Ln más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>De %1 cámaras: %2; además, %Ln archivo sin cámara conocida</numerusform>
            <numerusform>De %1 cámaras: %2; además, %Ln archivos sin cámara conocida</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>De %1 cámaras: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln hora</numerusform>
            <numerusform>%Ln horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln minuto</numerusform>
            <numerusform>%Ln minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 later</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour later&quot;.</extracomment>
        <translation>%1 más tarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 earlier</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour earlier&quot;.</extracomment>
        <translation>%1 antes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved (&quot;1 hour later&quot;).</extracomment>
        <translation>Solo esta vez, las horas de %1 se desplazan %2.</translation>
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
        <translation>Solo esta vez, las horas se desplazan así: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No dates</source>
        <translation>Sin fechas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>«%1» no es un ajuste de hora. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clock shift for %1</source>
        <translation>Ajuste de hora para %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>El orden de %Ln archivo en %1 carpetas</numerusform>
            <numerusform>El orden de %Ln archivos en %1 carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>El orden de %Ln archivo</numerusform>
            <numerusform>El orden de %Ln archivos</numerusform>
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
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not rename %1 to %2</source>
        <translation>No se pudo cambiar el nombre de %1 a %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not rename %1</source>
        <translation>No se pudo cambiar el nombre de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy %1 to %2</source>
        <translation>No se pudo copiar %1 en %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not read the modification time of %1</source>
        <translation>No se pudo leer la fecha de modificación de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not set the times of %1</source>
        <translation>No se pudieron establecer las fechas de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not create the folder %1</source>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system&apos;s own words for why, %3 the error&apos;s number</extracomment>
        <translation>%1: %2 (error %3)</translation>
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
        <translation>las copias no se pudieron guardar del todo en el disco (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the undo record could not be written (%1)</source>
        <translation>no se pudo escribir el registro para deshacer (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the run&apos;s journal could not be removed (%1)</source>
        <translation>no se pudo borrar el registro de la operación (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>un cambio de nombres anterior se interrumpió aquí; primero hay que restaurar esos nombres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run cannot be read</source>
        <translation>no se puede leer el registro de la operación interrumpida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. &quot;two entries with one name&quot;</extracomment>
        <translation>el registro de la operación interrumpida no es coherente (%1); se conserva y no se ha movido ningún archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>no es el archivo que tenía este nombre cuando se interrumpió la operación; se deja como está, junto con el registro de la operación. Sáquelo de la carpeta y vuelva a restaurar los nombres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>su nombre anterior, «%1», lo tiene otro archivo; se deja como está, junto con el registro de la operación</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another Sorvane is renaming this folder right now</source>
        <translation>otro Sorvane está renombrando esta carpeta en este momento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no record of a change in this folder.</source>
        <translation>No hay ningún registro de cambios en esta carpeta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>Ningún archivo de aquí es de «%1»: la carpeta no tiene archivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>Ningún archivo de aquí es de «%1». Cámaras encontradas: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An unexpected error stopped the job.</source>
        <translation>Un error inesperado detuvo el trabajo.</translation>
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
        <translation>falta el identificador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier record of a name not its own</source>
        <translation>un registro anterior de un nombre que no es el suyo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no list of files</source>
        <translation>falta la lista de archivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an entry without a plain &quot;%1&quot; name</source>
        <extracomment>%1 the name&apos;s key in the record: &quot;old&quot;, &quot;temp&quot; or &quot;new&quot;</extracomment>
        <translation>una entrada sin un nombre &quot;%1&quot; simple</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry naming the program&apos;s own file %1</source>
        <translation>una entrada que nombra el propio archivo del programa, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose name before is a temporary name</source>
        <translation>una entrada cuyo nombre anterior es un nombre temporal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this rename</source>
        <translation>una entrada cuyo nombre temporal no es de este cambio de nombres</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this undo</source>
        <translation>una entrada cuyo nombre temporal no es de esta operación de deshacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose new name is a temporary name</source>
        <translation>una entrada cuyo nombre nuevo es un nombre temporal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry without its inode</source>
        <translation>una entrada sin su inodo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry with a damaged identity</source>
        <translation>una entrada con la identidad dañada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two entries with one name</source>
        <translation>dos entradas con el mismo nombre</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. &quot;Canon EOS R5=+1:00&quot;).</source>
        <translation>No es un ajuste de hora: «%1» (escriba CÁMARA=±[D ]H:MM[:SS], p. ej., &quot;Canon EOS R5=+1:00&quot;).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Two clock shifts for “%1”.</source>
        <translation>Dos ajustes de hora para «%1».</translation>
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
            <numerusform>su %Ln archivo asociado también se incluye</numerusform>
            <numerusform>sus %Ln archivos asociados también se incluyen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>su %Ln archivo asociado también se incluye</numerusform>
            <numerusform>sus %Ln archivos asociados también se incluyen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>Se renombrará en orden &lt;b&gt;%Ln&lt;/b&gt; foto o vídeo que está directamente en esta carpeta.</numerusform>
            <numerusform>Se renombrarán en orden las &lt;b&gt;%Ln&lt;/b&gt; fotos y vídeos que están directamente en esta carpeta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>Se ordenará &lt;b&gt;%Ln&lt;/b&gt; foto o vídeo que está directamente en esta carpeta.</numerusform>
            <numerusform>Se ordenarán las &lt;b&gt;%Ln&lt;/b&gt; fotos y vídeos que están directamente en esta carpeta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>Se renombrará en orden &lt;b&gt;%Ln&lt;/b&gt; foto o vídeo.</numerusform>
            <numerusform>Se renombrarán en orden las &lt;b&gt;%Ln&lt;/b&gt; fotos y vídeos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>Se ordenará &lt;b&gt;%Ln&lt;/b&gt; foto o vídeo.</numerusform>
            <numerusform>Se ordenarán las &lt;b&gt;%Ln&lt;/b&gt; fotos y vídeos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along (&quot;their 3 companion files come along&quot;).</extracomment>
        <translation>
            <numerusform>Se renombrará en orden &lt;b&gt;%Ln&lt;/b&gt; foto o vídeo que está directamente en esta carpeta, y %1.</numerusform>
            <numerusform>Se renombrarán en orden las &lt;b&gt;%Ln&lt;/b&gt; fotos y vídeos que están directamente en esta carpeta, y %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>Se ordenará &lt;b&gt;%Ln&lt;/b&gt; foto o vídeo que está directamente en esta carpeta, y %1.</numerusform>
            <numerusform>Se ordenarán las &lt;b&gt;%Ln&lt;/b&gt; fotos y vídeos que están directamente en esta carpeta, y %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>Se renombrará en orden &lt;b&gt;%Ln&lt;/b&gt; foto o vídeo, y %1.</numerusform>
            <numerusform>Se renombrarán en orden las &lt;b&gt;%Ln&lt;/b&gt; fotos y vídeos, y %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>Se ordenará &lt;b&gt;%Ln&lt;/b&gt; foto o vídeo, y %1.</numerusform>
            <numerusform>Se ordenarán las &lt;b&gt;%Ln&lt;/b&gt; fotos y vídeos, y %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rename in order</source>
        <translation>Renombrar en orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put in order</source>
        <translation>Ordenar</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln foto o vídeo</numerusform>
            <numerusform>%Ln fotos y vídeos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A job&apos;s progress: files done of all its files (&quot;1,234 of 20,000&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>Dentro de esta carpeta hay %Ln carpeta más. ¿Qué hago con ella?</numerusform>
            <numerusform>Dentro de esta carpeta hay %Ln carpetas más. ¿Qué hago con ellas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>Esta carpeta y la %Ln que contiene</numerusform>
            <numerusform>Esta carpeta y las %Ln que contiene</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>Aparecerá una carpeta nueva llamada «%1» junto a esta. Sus originales no se tocan nunca.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>Las fotos de «%1» se renombran. La carpeta guarda lo necesario para deshacerlo con un clic.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>A continuación: «%1» (%Ln foto o vídeo), cuando termine este trabajo.</numerusform>
            <numerusform>A continuación: «%1» (%Ln fotos y vídeos), cuando termine este trabajo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>No hay fotos ni vídeos en «%1».

Pruebe a soltar la carpeta en la que están realmente sus fotos.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close any programs using these photos and try again.</source>
        <translation>Cierre los programas que estén usando estas fotos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>Libere en el disco tanto espacio como ocupan las fotos y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free some space on the disk, then try again.</source>
        <translation>Libere algo de espacio en el disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>Desactive el interruptor de bloqueo de la tarjeta de memoria o copie la carpeta a un disco en el que se pueda escribir, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>Las copias no se pueden escribir junto a la carpeta: renombre las fotos donde están o mueva la carpeta a un lugar donde se pueda escribir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>Desbloquee los archivos o la carpeta (en sus propiedades, o pídaselo a quien los bloqueó) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>Pida permiso para cambiar esta carpeta, o cópiela a un lugar suyo e inténtelo allí.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>Se movieron o se eliminaron entretanto: vuelva a cargar la carpeta para ver lo que hay ahora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>Otro archivo tomó ese nombre entretanto: vuelva a cargar la carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system’s own words are below.</source>
        <translation>Debajo está el mensaje del propio sistema.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system’s own words are in the list.</source>
        <translation>El mensaje del propio sistema está en la lista.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No space left on the disk</source>
        <translation>No queda espacio en el disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk cannot be written to</source>
        <translation>No se puede escribir en el disco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>Sin permiso para cambiarlas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Locked against changes</source>
        <translation>Con bloqueo contra cambios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in another program</source>
        <translation>En uso por otro programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No longer there</source>
        <translation>Ya no están ahí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new name was taken</source>
        <translation>El nombre nuevo ya estaba ocupado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something else went wrong</source>
        <translation>Algo más salió mal</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln foto no se copió</numerusform>
            <numerusform>%Ln fotos no se copiaron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln foto no se renombró</numerusform>
            <numerusform>%Ln fotos no se renombraron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln foto no se restauró</numerusform>
            <numerusform>%Ln fotos no se restauraron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln carpeta no se copió</numerusform>
            <numerusform>%Ln carpetas no se copiaron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln carpeta no se renombró</numerusform>
            <numerusform>%Ln carpetas no se renombraron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln carpeta no se restauró</numerusform>
            <numerusform>%Ln carpetas no se restauraron</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system&apos;s words; %2: what to do about it.</extracomment>
        <translation>Algo detuvo el programa a mitad de camino:

%1

No se ha borrado nada. %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>Deteniendo: hasta ahora solo se han leído fechas, así que no ha cambiado nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>Se detendrá tras la carpeta que se está copiando: las copias hechas hasta ahora se quedan en la carpeta nueva; sus originales no se tocan.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>Renombrando %1 de %2… la ventana se cerrará al terminar esta carpeta; las carpetas a las que no se llegue conservan sus nombres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>Restaurando nombres, %1 de %2… el resto conserva los nombres que les dio la operación.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

¿Detener en el siguiente punto seguro y cerrar la ventana? No se pierde ningún nombre: antes se termina la carpeta en curso.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1, and %2</source>
        <extracomment>Photos and folders not done for one cause: &quot;26 photos were not copied, and 1 folder was not copied&quot;.</extracomment>
        <translation>%1 y %2</translation>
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
            <numerusform>Se ha renombrado %Ln foto en «%1». Abra la carpeta y estará en el orden en que la tomó.</numerusform>
            <numerusform>Se han renombrado las %Ln fotos de «%1». Abra la carpeta y estarán en el orden en que las tomó.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>%Ln foto está en una carpeta nueva llamada «%1». Su carpeta original sigue intacta.</numerusform>
            <numerusform>Las %Ln fotos están en una carpeta nueva llamada «%1». Su carpeta original sigue intacta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>Se renombró %Ln de %1 fotos en «%2».</numerusform>
            <numerusform>Se renombraron %Ln de %1 fotos en «%2».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>%Ln de %1 fotos está en una carpeta nueva llamada «%2». Su carpeta original sigue intacta.</numerusform>
            <numerusform>%Ln de %1 fotos están en una carpeta nueva llamada «%2». Su carpeta original sigue intacta.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder “%1” is no longer there.</source>
        <translation>La carpeta «%1» ya no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>Puede que algunos nombres hayan cambiado a medias; «Deshacer» los restaura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The photos in “%1” keep the names they had.</source>
        <translation>Las fotos de «%1» conservan los nombres que tenían.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your original folder is untouched.</source>
        <translation>Su carpeta original sigue intacta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>No se creó ninguna carpeta nueva y su carpeta original sigue intacta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The job was stopped before any photo was changed.</source>
        <translation>El trabajo se detuvo antes de cambiar ninguna foto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>¡Perfecto! Sus fotos ya están en orden cronológico.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>Listo, con %Ln problema.</numerusform>
            <numerusform>Listo, con %Ln problemas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done, but not with every photo.</source>
        <translation>Listo, pero no con todas las fotos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No photo could be renamed.</source>
        <translation>No se pudo renombrar ninguna foto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No photo could be copied.</source>
        <translation>No se pudo copiar ninguna foto.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln archivo asociado acompañó a su foto.</numerusform>
            <numerusform>%Ln archivos asociados acompañaron a sus fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>(Se ordenó %Ln carpeta).</numerusform>
            <numerusform>(Se ordenaron %Ln carpetas).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>Esto es lo que salió mal:</numerusform>
            <numerusform>Esto es lo que salió mal, una línea por problema:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>El último cambio de nombres de %Ln foto o vídeo de «%1» se interrumpió antes de terminar, así que puede que aún tenga un nombre temporal. Restaure todos los nombres antes de hacer cualquier otra cosa con esta carpeta.</numerusform>
            <numerusform>El último cambio de nombres de las %Ln fotos y vídeos de «%1» se interrumpió antes de terminar, así que puede que algunos aún tengan un nombre temporal. Restaure todos los nombres antes de hacer cualquier otra cosa con esta carpeta.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>El último cambio de nombres de las fotos de «%1» se interrumpió antes de terminar, así que puede que algunas aún tengan un nombre temporal. Restaure todos los nombres antes de hacer cualquier otra cosa con esta carpeta.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>El último cambio de nombres de %Ln foto o vídeo en %1 carpetas de aquí se interrumpió antes de terminar, así que puede que aún tenga un nombre temporal. Restaure todos los nombres antes de hacer cualquier otra cosa con esta carpeta.</numerusform>
            <numerusform>El último cambio de nombres de las %Ln fotos y vídeos de %1 carpetas de aquí se interrumpió antes de terminar, así que puede que algunos aún tengan un nombre temporal. Restaure todos los nombres antes de hacer cualquier otra cosa con esta carpeta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>El último cambio de nombres de las fotos de %Ln carpeta de aquí se interrumpió antes de terminar, así que puede que algunas aún tengan un nombre temporal. Restaure todos los nombres antes de hacer cualquier otra cosa con esta carpeta.</numerusform>
            <numerusform>El último cambio de nombres de las fotos de %Ln carpetas de aquí se interrumpió antes de terminar, así que puede que algunas aún tengan un nombre temporal. Restaure todos los nombres antes de hacer cualquier otra cosa con esta carpeta.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Still to put back:</source>
        <translation>Falta restaurar:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…y %Ln más</numerusform>
            <numerusform>…y %Ln más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>Todos los nombres restaurados: %Ln foto tiene el nombre que tenía antes.</numerusform>
            <numerusform>Todos los nombres restaurados: %Ln fotos tienen los nombres que tenían antes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system&apos;s words.</extracomment>
        <translation>
            <numerusform>%Ln foto ha recuperado su nombre, pero algunas no se pudieron mover:

%1

%2</numerusform>
            <numerusform>%Ln fotos han recuperado su nombre, pero algunas no se pudieron mover:

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: %Ln foto restaurada, %2 sin restaurar</numerusform>
            <numerusform>%1: %Ln fotos restauradas, %2 sin restaurar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1: %Ln foto restaurada</numerusform>
            <numerusform>%1: %Ln fotos restauradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: nada que restaurar, %Ln no se pudo restaurar</numerusform>
            <numerusform>%1: nada que restaurar, %Ln no se pudieron restaurar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: nothing to put back</source>
        <translation>%1: nada que restaurar</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>%Ln foto restaurada tal como estaba.</numerusform>
            <numerusform>%Ln fotos restauradas tal como estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>Solo se restauraron archivos asociados: %Ln archivo.</numerusform>
            <numerusform>Solo se restauraron archivos asociados: %Ln archivos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing could be put back.</source>
        <translation>No se pudo restaurar nada.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>Nada que restaurar: la carpeta ya ha cambiado desde entonces.</numerusform>
            <numerusform>Nada que restaurar: las carpetas ya han cambiado desde entonces.</numerusform>
        </translation>
    </message>
</context>
</TS>
