<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../main/app/camera_panel.cpp" line="+43"/>
        <source>Cameras and clocks</source>
        <translation>相机与时钟</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Hides the cameras and their clock shifts</source>
        <translation>隐藏相机及其时钟偏移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>显示每台相机、它的拍摄时间，以及可为它设置的时钟偏移</translation>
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
        <location filename="../main/app/choices_panel.cpp" line="+46"/>
        <location line="+105"/>
        <source>Naming options</source>
        <translation>命名选项</translation>
    </message>
    <message>
        <location line="-100"/>
        <source>The new name of each photo, after its number</source>
        <translation>每张照片编号后面的新名称</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>What should happen to the photos?</source>
        <translation>要如何处理这些照片？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Put fixed copies in a new folder</source>
        <translation>将整理好的副本放进新文件夹</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rename the photos where they are</source>
        <translation>在原处重命名照片</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+158"/>
        <source>Shows how the photos will be named</source>
        <translation>显示照片将如何命名</translation>
    </message>
    <message>
        <location line="-155"/>
        <source>See the order first</source>
        <translation>先看看顺序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows every file with its new name before anything changes</source>
        <translation>在做任何更改之前，显示每个文件及其新名称</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Name the photos like:</source>
        <translation>照片命名方式：</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Name the photos like</source>
        <translation>照片命名方式</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>这会替换每张照片现在的名称。如要保留原名，请选择前两项之一。</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Hides the naming style</source>
        <translation>隐藏命名方式</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../main/app/done_page.cpp" line="+60"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>成功！照片现已按时间顺序排列。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+70"/>
        <source>Open the folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <location line="-69"/>
        <source>Undo this</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix another folder</source>
        <translation>整理另一个文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Load the same folder again and see what is left to do</source>
        <translation>重新载入同一文件夹，看看还剩下哪些需要处理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put every photo back to the name it had before</source>
        <translation>将每张照片恢复为原来的名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start again with another folder</source>
        <translation>换一个文件夹重新开始</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>注意</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln 个问题，每行一个</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the new folder</source>
        <translation>打开新文件夹</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../main/app/intake_panel.cpp" line="+27"/>
        <source>Photo folder</source>
        <translation>照片文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source>Drag and drop your messy photo folder here</source>
        <translation>将杂乱的照片文件夹拖放到这里</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>or</source>
        <comment>between dropping a folder and the button that chooses one</comment>
        <translation>或</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Choose a folder…</source>
        <translation>选择文件夹…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pick the folder that holds your photos</source>
        <translation>选择存放照片的文件夹</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>更改</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose a different folder</source>
        <translation>选择其他文件夹</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Just this folder</source>
        <translation>仅此文件夹</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This folder and the ones inside it</source>
        <translation>此文件夹及其中的子文件夹</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>每个文件夹单独排序，都从 0001 开始编号。照片不会在文件夹之间移动。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Choose a different folder instead of “%1”</source>
        <translation>选择其他文件夹，而不是“%1”</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <location line="+1"/>
        <source>%Ln photos</source>
        <extracomment>How many photos each answer takes in, beside it.</extracomment>
        <translation>
            <numerusform>%Ln 张照片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../main/app/ui_main.cpp" line="+93"/>
        <source>v%1</source>
        <extracomment>The version label at the bottom right of the window; %1 is the version number, &quot;1.0.2&quot;.</extracomment>
        <translation>v%1</translation>
    </message>
    <message>
        <location filename="../main/app/ui_main_folder.cpp" line="+155"/>
        <source>Choose your photo folder</source>
        <translation>选择照片文件夹</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>First put every name back.</source>
        <translation>请先恢复所有原名。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <location filename="../main/app/ui_main_jobs.cpp" line="+77"/>
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>所选的文件夹范围内没有照片。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Put every photo back to the name it had before?</source>
        <translation>要将每张照片恢复为原来的名称吗？</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../main/app/preview_dialog.cpp" line="+24"/>
        <source>%1 — the order before it is made</source>
        <extracomment>The preview&apos;s window title; %1 is the program&apos;s name.</extracomment>
        <translation>%1 — 排序前预览</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The files in their new order</source>
        <translation>按新顺序排列的文件</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Closes the preview; nothing is changed</source>
        <translation>关闭预览，不做任何更改</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Put in order</source>
        <translation>排序</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <location filename="../main/app/preview_model.cpp" line="+68"/>
        <source>%1, %2, %3</source>
        <extracomment>A file of the preview as a screen reader hears it: its new name, when it was taken and the camera that took it.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../main/app/progress_panel.cpp" line="+21"/>
        <source>Reading the date on each photo…</source>
        <translation>正在读取每张照片的日期…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying, while the dates of the rest are read…</source>
        <translation>正在复制，同时读取其余照片的日期…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Putting your photos in order…</source>
        <translation>正在为照片排序…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Finishing the current folder…</source>
        <translation>正在完成当前文件夹…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the names back…</source>
        <translation>正在恢复原名…</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../main/app/recovery_box.cpp" line="+20"/>
        <source>Put every name back</source>
        <translation>恢复所有原名</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../main/app/camera_texts.cpp" line="+18"/>
        <source>▸  Cameras and clocks</source>
        <translation>▸  相机与时钟</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>▾  Cameras and clocks</source>
        <translation>▾  相机与时钟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>按如下格式输入：+1:00 表示延后一小时，-0:30 表示提前半小时，+1 2:00 表示延后一天零两小时。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>d MMM yyyy</source>
        <extracomment>How a day is written in the cameras panel and the preview (QDate format: d day, MMM short month, yyyy year).</extracomment>
        <translation>yyyy年M月d日</translation>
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
        <translation>%1 %2</translation>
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
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln more</source>
        <extracomment>The cameras not named in the list: &quot;and 2 more&quot;.</extracomment>
        <translation>
            <numerusform>另外 %Ln 台</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>来自 %1 台相机：%2，另有 %Ln 个其他文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>来自 %1 台相机：%2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln 秒</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 later</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour later&quot;.</extracomment>
        <translation>延后 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 earlier</source>
        <extracomment>How far a camera&apos;s times are moved: &quot;1 hour earlier&quot;.</extracomment>
        <translation>提前 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved (&quot;1 hour later&quot;).</extracomment>
        <translation>本次整理中，%1 的时间将%2。</translation>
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
        <translation>本次整理中，时间调整如下：%1。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No dates</source>
        <translation>无日期</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No date</source>
        <translation>无日期</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln 个文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>“%1”不是有效的时钟偏移。%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clock shift for %1</source>
        <translation>%1 的时钟偏移</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>%1 个文件夹中 %Ln 个文件的顺序</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>%Ln 个文件的顺序</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2, %3</source>
        <extracomment>A file of the preview, read aloud: its new name, when it was taken, its camera.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
</context>
<context>
    <name>problem_texts</name>
    <message>
        <location filename="../main/app/problem_texts.cpp" line="+30"/>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Could not rename %1 to %2</source>
        <translation>无法将 %1 重命名为 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not rename %1</source>
        <translation>无法重命名 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not copy %1 to %2</source>
        <translation>无法将 %1 复制到 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not read the modification time of %1</source>
        <translation>无法读取 %1 的修改时间</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not set the times of %1</source>
        <translation>无法设置 %1 的时间</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Could not create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system&apos;s own words for why, %3 the error&apos;s number</extracomment>
        <translation>%1：%2（错误 %3）</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>“%1” (%2)</source>
        <extracomment>a camera&apos;s name and how many files it took</extracomment>
        <translation>“%1”（%2）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <extracomment>the separator between cameras in a list of them</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the copies could not be flushed to the disk (%1)</source>
        <translation>副本未能写入磁盘（%1）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the undo record could not be written (%1)</source>
        <translation>撤销记录未能写入（%1）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the run&apos;s journal could not be removed (%1)</source>
        <translation>本次运行的日志未能删除（%1）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>此处之前的一次重命名被中断了，必须先恢复原名</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run cannot be read</source>
        <translation>无法读取被中断运行的记录</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. &quot;two entries with one name&quot;</extracomment>
        <translation>被中断运行的记录前后不一致（%1）；记录已保留，没有移动任何文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>这不是运行中断时使用此名称的那个文件；已保持原样，运行记录也已保留。请将它移出文件夹，然后再次恢复原名</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>它原来的名称“%1”已被另一个文件占用；已保持原样，运行记录也已保留</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>another Sorvane is renaming this folder right now</source>
        <translation>另一个 Sorvane 正在重命名此文件夹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no record of a change in this folder.</source>
        <translation>此文件夹中没有任何更改记录。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>这里没有来自“%1”的文件：文件夹中没有任何文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>这里没有来自“%1”的文件。找到的相机：%2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>An unexpected error stopped the job.</source>
        <translation>任务因意外错误而停止。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <extracomment>%1 a file&apos;s or folder&apos;s name, %2 what went wrong with it</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>no token</source>
        <translation>没有令牌</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an earlier record of a name not its own</source>
        <translation>一条较早的记录，其名称不属于它自己</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no list of files</source>
        <translation>没有文件列表</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>an entry without a plain &quot;%1&quot; name</source>
        <extracomment>%1 the name&apos;s key in the record: &quot;old&quot;, &quot;temp&quot; or &quot;new&quot;</extracomment>
        <translation>一个条目缺少普通的“%1”名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry naming the program&apos;s own file %1</source>
        <translation>一个条目指向了程序自身的文件 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose name before is a temporary name</source>
        <translation>一个条目的原名称是临时名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this rename</source>
        <translation>一个条目的临时名称不属于这次重命名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose temporary name is not of this undo</source>
        <translation>一个条目的临时名称不属于这次撤销</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry whose new name is a temporary name</source>
        <translation>一个条目的新名称是临时名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry without its inode</source>
        <translation>一个条目缺少 inode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an entry with a damaged identity</source>
        <translation>一个条目的标识已损坏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>two entries with one name</source>
        <translation>两个条目使用同一个名称</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. &quot;Canon EOS R5=+1:00&quot;).</source>
        <translation>不是有效的时钟偏移：“%1”（请写成 相机=±[D ]H:MM[:SS]，例如 "Canon EOS R5=+1:00"）。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Two clock shifts for “%1”.</source>
        <translation>“%1”有两个时钟偏移。</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <location filename="../main/app/texts.cpp" line="+26"/>
        <source>%1 %2</source>
        <extracomment>Two sentences in a row; a language that writes no space between sentences drops it.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>its %Ln companion files come along</source>
        <extracomment>Ends the sentence about the one photo or video: its companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>它的 %Ln 个附属文件也会一并处理</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>它们的 %Ln 个附属文件也会一并处理</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>此文件夹中直接包含的全部 &lt;b&gt;%Ln&lt;/b&gt; 个照片和视频将按顺序重命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>此文件夹中直接包含的全部 &lt;b&gt;%Ln&lt;/b&gt; 个照片和视频将按顺序排列。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>全部 &lt;b&gt;%Ln&lt;/b&gt; 个照片和视频将按顺序重命名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>全部 &lt;b&gt;%Ln&lt;/b&gt; 个照片和视频将按顺序排列。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along (&quot;their 3 companion files come along&quot;).</extracomment>
        <translation>
            <numerusform>此文件夹中直接包含的全部 &lt;b&gt;%Ln&lt;/b&gt; 个照片和视频将按顺序重命名，%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>此文件夹中直接包含的全部 &lt;b&gt;%Ln&lt;/b&gt; 个照片和视频将按顺序排列，%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>全部 &lt;b&gt;%Ln&lt;/b&gt; 个照片和视频将按顺序重命名，%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>全部 &lt;b&gt;%Ln&lt;/b&gt; 个照片和视频将按顺序排列，%1。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Rename in order</source>
        <translation>按顺序重命名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Put in order</source>
        <translation>排序</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln 个照片和视频</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2</source>
        <extracomment>A job&apos;s progress: files done of all its files (&quot;1,234 of 20,000&quot;).</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>此文件夹中还有 %Ln 个子文件夹。要如何处理它们？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>此文件夹及其中的 %Ln 个子文件夹</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>将在此文件夹旁边新建一个名为“%1”的文件夹。原始文件绝不会被改动。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>“%1”中的照片将被重命名。文件夹中会保存一键撤销的记录。</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>下一个：“%1”（%Ln 个照片和视频），在当前任务完成后处理。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>“%1”中没有照片或视频。

请尝试拖入照片实际所在的文件夹。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Close any programs using these photos and try again.</source>
        <translation>请关闭正在使用这些照片的程序，然后重试。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>请在磁盘上腾出与这些照片同样大小的空间，然后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Free some space on the disk, then try again.</source>
        <translation>请在磁盘上腾出一些空间，然后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>请关闭存储卡的写保护开关，或将文件夹复制到可写入的磁盘上，然后重试。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>无法在该文件夹旁边写入副本：请改为在原处重命名照片，或将文件夹移到可写入的位置。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>请解除文件或文件夹的锁定（在其属性中，或请锁定它们的人解除），然后重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>请申请更改此文件夹的权限，或将它复制到你自己的位置再试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>它们在此期间被移动或删除了：请重新载入文件夹，查看现在的内容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>在此期间另一个文件占用了这个名称：请重新载入文件夹，然后重试。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The system’s own words are below.</source>
        <translation>系统给出的原始说明见下方。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The system’s own words are in the list.</source>
        <translation>系统给出的原始说明见列表。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No space left on the disk</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The disk cannot be written to</source>
        <translation>无法写入磁盘</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>没有更改它们的权限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Locked against changes</source>
        <translation>已被锁定，无法更改</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open in another program</source>
        <translation>正在被其他程序使用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No longer there</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The new name was taken</source>
        <translation>新名称已被占用</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Something else went wrong</source>
        <translation>出现了其他问题</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln 张照片未能复制</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln 张照片未能重命名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln 张照片未能恢复</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln 个文件夹未能复制</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln 个文件夹未能重命名</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln 个文件夹未能恢复</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system&apos;s words; %2: what to do about it.</extracomment>
        <translation>程序中途因故停止：

%1

没有删除任何内容。%2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>正在停止：目前只读取了日期，因此没有做任何更改。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>将在正在复制的文件夹完成后停止：已完成的副本保留在新文件夹中；原始文件没有被改动。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>正在重命名 %1 / %2… 此文件夹完成后窗口将关闭；尚未处理的文件夹保留原来的名称。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>正在恢复原名 %1 / %2… 其余文件保留本次运行给它们的名称。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

要在下一个安全点停止并关闭窗口吗？不会丢失任何名称：会先完成当前的文件夹。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1, and %2</source>
        <extracomment>Photos and folders not done for one cause: &quot;26 photos were not copied, and 1 folder was not copied&quot;.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2. %3</source>
        <extracomment>One cause of problems: %1 the cause, %2 what was not done, %3 what to do about it.</extracomment>
        <translation>%1：%2。%3</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>All %Ln photos in “%1” have been renamed. Open the folder and they will be in the order you took them.</source>
        <translation>
            <numerusform>“%1”中的全部 %Ln 张照片已重命名。打开文件夹，它们会按拍摄顺序排列。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>全部 %Ln 张照片已放入名为“%1”的新文件夹。原始文件夹没有被改动。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>“%2”中共 %1 张照片，已重命名 %Ln 张。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>共 %1 张照片，已有 %Ln 张放入名为“%2”的新文件夹。原始文件夹没有被改动。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The folder “%1” is no longer there.</source>
        <translation>文件夹“%1”已不存在。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>部分名称可能已在中途被更改；“撤销”可将它们恢复。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The photos in “%1” keep the names they had.</source>
        <translation>“%1”中的照片保留原来的名称。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your original folder is untouched.</source>
        <translation>原始文件夹没有被改动。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>没有创建新文件夹，原始文件夹也没有被改动。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The job was stopped before any photo was changed.</source>
        <translation>任务在更改任何照片之前就已停止。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Success! Your photos are now in chronological order.</source>
        <translation>成功！照片现已按时间顺序排列。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>已完成，但有 %Ln 个问题。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Done, but not with every photo.</source>
        <translation>已完成，但并非所有照片都已处理。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No photo could be renamed.</source>
        <translation>没有照片能够重命名。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No photo could be copied.</source>
        <translation>没有照片能够复制。</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln 个附属文件已随照片一并处理。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>（已整理 %Ln 个文件夹。）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>出错情况如下，每行一项：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>上次对“%1”中 %Ln 个照片和视频的重命名在完成前被中断，其中一些可能仍是临时名称。在对此文件夹做其他操作之前，请先恢复所有原名。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>上次对“%1”中照片的重命名在完成前被中断，其中一些可能仍是临时名称。在对此文件夹做其他操作之前，请先恢复所有原名。</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>上次对此处 %1 个文件夹中 %Ln 个照片和视频的重命名在完成前被中断，其中一些可能仍是临时名称。在对此文件夹做其他操作之前，请先恢复所有原名。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>上次对此处 %Ln 个文件夹中照片的重命名在完成前被中断，其中一些可能仍是临时名称。在对此文件夹做其他操作之前，请先恢复所有原名。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Still to put back:</source>
        <translation>尚待恢复：</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…还有 %Ln 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>所有名称均已恢复：%Ln 张照片已恢复为原来的名称。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system&apos;s words.</extracomment>
        <translation>
            <numerusform>%Ln 张照片已恢复原名，但有些未能移动：

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1：已恢复 %Ln 张照片，%2 张未能恢复</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1：已恢复 %Ln 张照片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1：没有需要恢复的，%Ln 张未能恢复</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: nothing to put back</source>
        <translation>%1：没有需要恢复的</translation>
    </message>
    <message numerus="yes">
        <location line="+21"/>
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>%Ln 张照片已恢复原样。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>只恢复了附属文件：共 %Ln 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing could be put back.</source>
        <translation>没有任何内容能够恢复。</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>没有需要恢复的内容：这些文件夹此后已被更改过。</numerusform>
        </translation>
    </message>
</context>
</TS>
