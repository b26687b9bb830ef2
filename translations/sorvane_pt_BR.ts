<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../app/camera_panel.cpp" line="+43"/>
        <source>Cameras and clocks</source>
        <translation>Câmeras e relógios</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Hides the cameras and their clock shifts</source>
        <translation>Oculta as câmeras e seus ajustes de horário</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>Mostra cada câmera, seus horários e um ajuste de horário para ela</translation>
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
        <translation>Opções de nome</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The new name of each photo, after its number</source>
        <translation>O novo nome de cada foto, depois do número</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>What should happen to the photos?</source>
        <translation>O que fazer com as fotos?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Put fixed copies in a new folder</source>
        <translation>Criar cópias ordenadas em uma nova pasta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rename the photos where they are</source>
        <translation>Renomear as fotos onde estão</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+158"/>
        <source>Shows how the photos will be named</source>
        <translation>Mostra como as fotos serão nomeadas</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>See the order first</source>
        <translation>Ver a ordem antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows every file with its new name before anything changes</source>
        <translation>Mostra cada arquivo com o novo nome antes de qualquer alteração</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name the photos like:</source>
        <translation>Nomear as fotos assim:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name the photos like</source>
        <translation>Nomear as fotos assim</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>Isso substitui o nome atual de cada foto. Escolha uma das duas primeiras opções para mantê-lo.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Hides the naming style</source>
        <translation>Oculta o estilo de nomes</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../app/done_page.cpp" line="+60"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Tudo certo! Suas fotos agora estão em ordem cronológica.</translation>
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
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Undo this</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix another folder</source>
        <translation>Organizar outra pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the same folder again and see what is left to do</source>
        <translation>Carrega a mesma pasta de novo e mostra o que falta fazer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put every photo back to the name it had before</source>
        <translation>Devolve a cada foto o nome que ela tinha antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start again with another folder</source>
        <translation>Começa de novo com outra pasta</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>Atenção</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln problema, um por linha</numerusform>
            <numerusform>%Ln problemas, um por linha</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the new folder</source>
        <translation>Abrir a nova pasta</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../app/intake_panel.cpp" line="+27"/>
        <source>Photo folder</source>
        <translation>Pasta de fotos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source>Drag and drop your messy photo folder here</source>
        <translation>Arraste para cá a sua pasta de fotos bagunçada</translation>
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
        <translation>Escolher uma pasta…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick the folder that holds your photos</source>
        <translation>Permite escolher a pasta que contém suas fotos</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>Trocar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a different folder</source>
        <translation>Permite escolher outra pasta</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Just this folder</source>
        <translation>Só esta pasta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder and the ones inside it</source>
        <translation>Esta pasta e as que estão dentro dela</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>Cada pasta é ordenada separadamente, começando de novo em 0001. As fotos nunca mudam de pasta.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Choose a different folder instead of “%1”</source>
        <translation>Permite escolher outra pasta em vez de “%1”</translation>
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
        <translation>Escolha sua pasta de fotos</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>First put every name back.</source>
        <translation>Primeiro restaure todos os nomes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Working…</source>
        <translation>Processando…</translation>
    </message>
    <message>
        <location filename="../app/ui_main_jobs.cpp" line="+77"/>
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>Não há fotos na parte da pasta que você escolheu.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Put every photo back to the name it had before?</source>
        <translation>Devolver a cada foto o nome que ela tinha antes?</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../app/preview_dialog.cpp" line="+24"/>
        <source>%1 — the order before it is made</source>
        <extracomment>The preview&apos;s window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — a ordem antes de aplicá-la</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The files in their new order</source>
        <translation>Os arquivos na nova ordem</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>Voltar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the preview; nothing is changed</source>
        <translation>Fecha a visualização; nada é alterado</translation>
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
        <translation>Lendo a data de cada foto…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying, while the dates of the rest are read…</source>
        <translation>Copiando enquanto as datas das demais são lidas…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Putting your photos in order…</source>
        <translation>Ordenando suas fotos…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finishing the current folder…</source>
        <translation>Terminando a pasta atual…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the names back…</source>
        <translation>Restaurando os nomes…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Working…</source>
        <translation>Processando…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../app/recovery_box.cpp" line="+20"/>
        <source>Put every name back</source>
        <translation>Restaurar todos os nomes</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../app/camera_texts.cpp" line="+18"/>
        <source>▸  Cameras and clocks</source>
        <translation>▸  Câmeras e relógios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>▾  Cameras and clocks</source>
        <translation>▾  Câmeras e relógios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>Escreva assim: +1:00 para uma hora mais tarde, -0:30 para meia hora mais cedo ou +1 2:00 para um dia e duas horas.</translation>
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
            <numerusform>mais %Ln</numerusform>
            <numerusform>mais %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>De %1 câmeras: %2; além disso, %Ln arquivo sem câmera conhecida</numerusform>
            <numerusform>De %1 câmeras: %2; além disso, %Ln arquivos sem câmera conhecida</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>De %1 câmeras: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln dia</numerusform>
            <numerusform>%Ln dias</numerusform>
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
        <translation>%1 mais tarde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 earlier</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour earlier&quot;.</extracomment>
        <translation>%1 mais cedo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved (&quot;1 hour later&quot;).</extracomment>
        <translation>Só desta vez, os horários de %1 ficam %2.</translation>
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
        <translation>Só desta vez, os horários mudam assim: %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No dates</source>
        <translation>Sem datas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No date</source>
        <translation>Sem data</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln arquivo</numerusform>
            <numerusform>%Ln arquivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>“%1” não é um ajuste de horário. %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clock shift for %1</source>
        <translation>Ajuste de horário para %1</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>A ordem de %Ln arquivo em %1 pastas</numerusform>
            <numerusform>A ordem de %Ln arquivos em %1 pastas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>A ordem de %Ln arquivo</numerusform>
            <numerusform>A ordem de %Ln arquivos</numerusform>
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
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not rename %1 to %2</source>
        <translation>Não foi possível renomear %1 para %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not rename %1</source>
        <translation>Não foi possível renomear %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy %1 to %2</source>
        <translation>Não foi possível copiar %1 para %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not read the modification time of %1</source>
        <translation>Não foi possível ler a data de modificação de %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not set the times of %1</source>
        <translation>Não foi possível definir as datas de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system&apos;s own words for why, %3 the error&apos;s number</extracomment>
        <translation>%1: %2 (erro %3)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” (%2)</source>
        <extracomment>a camera&apos;s name and how many files it took</extracomment>
        <translation>“%1” (%2)</translation>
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
        <translation>as cópias não puderam ser gravadas por completo no disco (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the undo record could not be written (%1)</source>
        <translation>o registro para desfazer não pôde ser gravado (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the run&apos;s journal could not be removed (%1)</source>
        <translation>o registro da operação não pôde ser removido (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>uma renomeação anterior foi interrompida aqui; primeiro é preciso restaurar esses nomes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run cannot be read</source>
        <translation>o registro da operação interrompida não pode ser lido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. &quot;two entries with one name&quot;</extracomment>
        <translation>o registro da operação interrompida não é coerente (%1); ele foi mantido e nenhum arquivo foi movido</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>não é o arquivo que tinha este nome quando a operação foi interrompida; foi deixado como está, junto com o registro da operação. Tire-o da pasta e restaure os nomes de novo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>seu nome anterior, “%1”, está sendo usado por outro arquivo; foi deixado como está, junto com o registro da operação</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another Sorvane is renaming this folder right now</source>
        <translation>outro Sorvane está renomeando esta pasta neste momento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no record of a change in this folder.</source>
        <translation>Não há registro de alterações nesta pasta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>Nenhum arquivo aqui é de “%1”: a pasta não tem arquivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>Nenhum arquivo aqui é de “%1”. Câmeras encontradas: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An unexpected error stopped the job.</source>
        <translation>Um erro inesperado interrompeu o trabalho.</translation>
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
        <translation>falta o identificador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier record of a name not its own</source>
        <translation>um registro anterior de um nome que não é o seu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no list of files</source>
        <translation>falta a lista de arquivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an entry without a plain &quot;%1&quot; name</source>
        <extracomment>%1 the name&apos;s key in the record: &quot;old&quot;, &quot;temp&quot; or &quot;new&quot;</extracomment>
        <translation>uma entrada sem um nome &quot;%1&quot; simples</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry naming the program&apos;s own file %1</source>
        <translation>uma entrada que cita o próprio arquivo do programa, %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose name before is a temporary name</source>
        <translation>uma entrada cujo nome anterior é um nome temporário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this rename</source>
        <translation>uma entrada cujo nome temporário não é desta renomeação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this undo</source>
        <translation>uma entrada cujo nome temporário não é desta operação de desfazer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose new name is a temporary name</source>
        <translation>uma entrada cujo nome novo é um nome temporário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry without its inode</source>
        <translation>uma entrada sem seu inode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry with a damaged identity</source>
        <translation>uma entrada com a identidade danificada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two entries with one name</source>
        <translation>duas entradas com o mesmo nome</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. &quot;Canon EOS R5=+1:00&quot;).</source>
        <translation>Não é um ajuste de horário: “%1” (escreva CÂMERA=±[D ]H:MM[:SS], por exemplo &quot;Canon EOS R5=+1:00&quot;).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Two clock shifts for “%1”.</source>
        <translation>Dois ajustes de horário para “%1”.</translation>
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
            <numerusform>seu %Ln arquivo associado também vai junto</numerusform>
            <numerusform>seus %Ln arquivos associados também vão junto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>seu %Ln arquivo associado também vai junto</numerusform>
            <numerusform>seus %Ln arquivos associados também vão junto</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto ou vídeo que está diretamente nesta pasta será renomeado em ordem.</numerusform>
            <numerusform>Todas as &lt;b&gt;%Ln&lt;/b&gt; fotos e vídeos que estão diretamente nesta pasta serão renomeados em ordem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto ou vídeo que está diretamente nesta pasta será ordenado.</numerusform>
            <numerusform>Todas as &lt;b&gt;%Ln&lt;/b&gt; fotos e vídeos que estão diretamente nesta pasta serão ordenados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto ou vídeo será renomeado em ordem.</numerusform>
            <numerusform>Todas as &lt;b&gt;%Ln&lt;/b&gt; fotos e vídeos serão renomeados em ordem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto ou vídeo será ordenado.</numerusform>
            <numerusform>Todas as &lt;b&gt;%Ln&lt;/b&gt; fotos e vídeos serão ordenados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along (&quot;their 3 companion files come along&quot;).</extracomment>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto ou vídeo que está diretamente nesta pasta será renomeado em ordem, e %1.</numerusform>
            <numerusform>Todas as &lt;b&gt;%Ln&lt;/b&gt; fotos e vídeos que estão diretamente nesta pasta serão renomeados em ordem, e %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto ou vídeo que está diretamente nesta pasta será ordenado, e %1.</numerusform>
            <numerusform>Todas as &lt;b&gt;%Ln&lt;/b&gt; fotos e vídeos que estão diretamente nesta pasta serão ordenados, e %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto ou vídeo será renomeado em ordem, e %1.</numerusform>
            <numerusform>Todas as &lt;b&gt;%Ln&lt;/b&gt; fotos e vídeos serão renomeados em ordem, e %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>&lt;b&gt;%Ln&lt;/b&gt; foto ou vídeo será ordenado, e %1.</numerusform>
            <numerusform>Todas as &lt;b&gt;%Ln&lt;/b&gt; fotos e vídeos serão ordenados, e %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rename in order</source>
        <translation>Renomear em ordem</translation>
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
            <numerusform>%Ln foto ou vídeo</numerusform>
            <numerusform>%Ln fotos e vídeos</numerusform>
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
            <numerusform>Dentro desta pasta há mais %Ln pasta. O que devo fazer com ela?</numerusform>
            <numerusform>Dentro desta pasta há mais %Ln pastas. O que devo fazer com elas?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>Esta pasta e a %Ln que está dentro dela</numerusform>
            <numerusform>Esta pasta e as %Ln que estão dentro dela</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>Uma nova pasta chamada “%1” aparecerá ao lado desta. Seus originais nunca são alterados.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>As fotos em “%1” são renomeadas. A pasta guarda o necessário para desfazer tudo com um clique.</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>Em seguida: “%1” (%Ln foto ou vídeo), quando este trabalho terminar.</numerusform>
            <numerusform>Em seguida: “%1” (%Ln fotos e vídeos), quando este trabalho terminar.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>Não há fotos nem vídeos em “%1”.

Tente soltar a pasta onde suas fotos estão de fato.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close any programs using these photos and try again.</source>
        <translation>Feche os programas que estiverem usando estas fotos e tente novamente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>Libere no disco tanto espaço quanto as fotos ocupam e tente novamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free some space on the disk, then try again.</source>
        <translation>Libere algum espaço no disco e tente novamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>Destrave a chave de bloqueio do cartão de memória ou copie a pasta para um disco em que seja possível gravar e tente novamente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>Não é possível gravar as cópias ao lado da pasta: renomeie as fotos onde estão ou mova a pasta para um lugar onde seja possível gravar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>Desbloqueie os arquivos ou a pasta (nas propriedades, ou peça a quem os bloqueou) e tente novamente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>Peça permissão para alterar esta pasta ou copie-a para um lugar seu e tente lá.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>Elas foram movidas ou excluídas nesse meio-tempo: carregue a pasta de novo para ver o que há nela agora.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>Outro arquivo ficou com esse nome nesse meio-tempo: carregue a pasta de novo e tente novamente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system’s own words are below.</source>
        <translation>A mensagem do próprio sistema está abaixo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system’s own words are in the list.</source>
        <translation>A mensagem do próprio sistema está na lista.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No space left on the disk</source>
        <translation>Não há mais espaço no disco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk cannot be written to</source>
        <translation>Não é possível gravar no disco</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>Sem permissão para alterá-las</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Locked against changes</source>
        <translation>Com bloqueio contra alterações</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in another program</source>
        <translation>Em uso por outro programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No longer there</source>
        <translation>Não estão mais lá</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new name was taken</source>
        <translation>O novo nome já estava em uso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something else went wrong</source>
        <translation>Outra coisa deu errado</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln foto não foi copiada</numerusform>
            <numerusform>%Ln fotos não foram copiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln foto não foi renomeada</numerusform>
            <numerusform>%Ln fotos não foram renomeadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln foto não foi restaurada</numerusform>
            <numerusform>%Ln fotos não foram restauradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln pasta não foi copiada</numerusform>
            <numerusform>%Ln pastas não foram copiadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln pasta não foi renomeada</numerusform>
            <numerusform>%Ln pastas não foram renomeadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln pasta não foi restaurada</numerusform>
            <numerusform>%Ln pastas não foram restauradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system&apos;s words; %2: what to do about it.</extracomment>
        <translation>Algo interrompeu o programa no meio do caminho:

%1

Nada foi excluído. %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>Parando: até agora só foram lidas datas, então nada mudou.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>Vai parar depois da pasta que está sendo copiada: as cópias feitas até agora ficam na nova pasta; seus originais não são alterados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>Renomeando %1 de %2… a janela fecha quando esta pasta terminar; as pastas que não forem alcançadas mantêm seus nomes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>Restaurando nomes, %1 de %2… o restante mantém os nomes que a operação deu.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

Parar no próximo ponto seguro e fechar a janela? Nenhum nome se perde: a pasta em andamento é concluída antes.</translation>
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
            <numerusform>%Ln foto em “%1” foi renomeada. Abra a pasta e ela estará na ordem em que você a tirou.</numerusform>
            <numerusform>Todas as %Ln fotos em “%1” foram renomeadas. Abra a pasta e elas estarão na ordem em que você as tirou.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>%Ln foto está em uma nova pasta chamada “%1”. Sua pasta original continua intacta.</numerusform>
            <numerusform>Todas as %Ln fotos estão em uma nova pasta chamada “%1”. Sua pasta original continua intacta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>%Ln de %1 fotos foi renomeada em “%2”.</numerusform>
            <numerusform>%Ln de %1 fotos foram renomeadas em “%2”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>%Ln de %1 fotos está em uma nova pasta chamada “%2”. Sua pasta original continua intacta.</numerusform>
            <numerusform>%Ln de %1 fotos estão em uma nova pasta chamada “%2”. Sua pasta original continua intacta.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder “%1” is no longer there.</source>
        <translation>A pasta “%1” não existe mais.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>Alguns nomes podem ter mudado no meio do caminho; “Desfazer” os restaura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The photos in “%1” keep the names they had.</source>
        <translation>As fotos em “%1” mantêm os nomes que tinham.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your original folder is untouched.</source>
        <translation>Sua pasta original continua intacta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>Nenhuma pasta nova foi criada e sua pasta original continua intacta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The job was stopped before any photo was changed.</source>
        <translation>O trabalho foi interrompido antes de alterar qualquer foto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>Tudo certo! Suas fotos agora estão em ordem cronológica.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>Pronto, com %Ln problema.</numerusform>
            <numerusform>Pronto, com %Ln problemas.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done, but not with every photo.</source>
        <translation>Pronto, mas não com todas as fotos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No photo could be renamed.</source>
        <translation>Nenhuma foto pôde ser renomeada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No photo could be copied.</source>
        <translation>Nenhuma foto pôde ser copiada.</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln arquivo associado acompanhou sua foto.</numerusform>
            <numerusform>%Ln arquivos associados acompanharam suas fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>(%Ln pasta foi organizada.)</numerusform>
            <numerusform>(%Ln pastas foram organizadas.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>Veja o que deu errado:</numerusform>
            <numerusform>Veja o que deu errado, uma linha por problema:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>A última renomeação de %Ln foto ou vídeo em “%1” foi interrompida antes de terminar, então o arquivo pode ainda ter um nome temporário. Restaure todos os nomes antes de fazer qualquer outra coisa com esta pasta.</numerusform>
            <numerusform>A última renomeação das %Ln fotos e vídeos em “%1” foi interrompida antes de terminar, então alguns deles podem ainda ter um nome temporário. Restaure todos os nomes antes de fazer qualquer outra coisa com esta pasta.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>A última renomeação das fotos em “%1” foi interrompida antes de terminar, então algumas delas podem ainda ter um nome temporário. Restaure todos os nomes antes de fazer qualquer outra coisa com esta pasta.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>A última renomeação de %Ln foto ou vídeo em %1 pastas daqui foi interrompida antes de terminar, então o arquivo pode ainda ter um nome temporário. Restaure todos os nomes antes de fazer qualquer outra coisa com esta pasta.</numerusform>
            <numerusform>A última renomeação das %Ln fotos e vídeos em %1 pastas daqui foi interrompida antes de terminar, então alguns deles podem ainda ter um nome temporário. Restaure todos os nomes antes de fazer qualquer outra coisa com esta pasta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>A última renomeação das fotos em %Ln pasta daqui foi interrompida antes de terminar, então algumas delas podem ainda ter um nome temporário. Restaure todos os nomes antes de fazer qualquer outra coisa com esta pasta.</numerusform>
            <numerusform>A última renomeação das fotos em %Ln pastas daqui foi interrompida antes de terminar, então algumas delas podem ainda ter um nome temporário. Restaure todos os nomes antes de fazer qualquer outra coisa com esta pasta.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Still to put back:</source>
        <translation>Ainda falta restaurar:</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…e mais %Ln</numerusform>
            <numerusform>…e mais %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>Todos os nomes foram restaurados: %Ln foto tem o nome que tinha antes.</numerusform>
            <numerusform>Todos os nomes foram restaurados: %Ln fotos têm os nomes que tinham antes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system&apos;s words.</extracomment>
        <translation>
            <numerusform>%Ln foto recuperou o nome, mas algumas não puderam ser movidas:

%1

%2</numerusform>
            <numerusform>%Ln fotos recuperaram os nomes, mas algumas não puderam ser movidas:

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: %Ln foto restaurada, falha em %2</numerusform>
            <numerusform>%1: %Ln fotos restauradas, falha em %2</numerusform>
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
            <numerusform>%1: nada a restaurar, %Ln não pôde ser restaurada</numerusform>
            <numerusform>%1: nada a restaurar, %Ln não puderam ser restauradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: nothing to put back</source>
        <translation>%1: nada a restaurar</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>%Ln foto restaurada como estava.</numerusform>
            <numerusform>%Ln fotos restauradas como estavam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>Só arquivos associados foram restaurados: %Ln arquivo.</numerusform>
            <numerusform>Só arquivos associados foram restaurados: %Ln arquivos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing could be put back.</source>
        <translation>Nada pôde ser restaurado.</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>Nada a restaurar — a pasta já foi alterada desde então.</numerusform>
            <numerusform>Nada a restaurar — as pastas já foram alteradas desde então.</numerusform>
        </translation>
    </message>
</context>
</TS>
