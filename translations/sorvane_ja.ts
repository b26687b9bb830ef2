<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CameraPanel</name>
    <message>
        <location filename="../main/app/camera_panel.cpp" line="+43" />
        <source>Cameras and clocks</source>
        <translation>カメラと時計</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Hides the cameras and their clock shifts</source>
        <translation>カメラと時計のずれの設定を隠します</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Shows each camera, its times and a clock shift for it</source>
        <translation>各カメラとその撮影時刻、時計のずれを表示します</translation>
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
        <translation>名前の付け方</translation>
    </message>
    <message>
        <location line="-100" />
        <source>The new name of each photo, after its number</source>
        <translation>番号の後に続く、各写真の新しい名前</translation>
    </message>
    <message>
        <location line="+56" />
        <source>What should happen to the photos?</source>
        <translation>写真をどうしますか？</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Put fixed copies in a new folder</source>
        <translation>並べ替えたコピーを新しいフォルダーに保存</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Rename the photos where they are</source>
        <translation>写真の名前をその場で変更</translation>
    </message>
    <message>
        <location line="+33" />
        <location line="+158" />
        <source>Shows how the photos will be named</source>
        <translation>写真にどんな名前が付くかを表示します</translation>
    </message>
    <message>
        <location line="-155" />
        <source>See the order first</source>
        <translation>先に順番を確認</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Shows every file with its new name before anything changes</source>
        <translation>何かを変更する前に、各ファイルと新しい名前を表示します</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Name the photos like:</source>
        <translation>写真の名前の形式：</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Name the photos like</source>
        <translation>写真の名前の形式</translation>
    </message>
    <message>
        <location line="+10" />
        <source>This replaces the name each photo has now. Pick one of the first two to keep it.</source>
        <translation>今の写真の名前は置き換えられます。残したい場合は、最初の2つのどちらかを選んでください。</translation>
    </message>
    <message>
        <location line="+118" />
        <source>Hides the naming style</source>
        <translation>名前の形式を隠します</translation>
    </message>
</context>
<context>
    <name>DonePage</name>
    <message>
        <location filename="../main/app/done_page.cpp" line="+60" />
        <source>Success! Your photos are now in chronological order.</source>
        <translation>完了しました！写真が撮影順に並びました。</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+70" />
        <source>Open the folder</source>
        <translation>フォルダーを開く</translation>
    </message>
    <message>
        <location line="-69" />
        <source>Undo this</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fix another folder</source>
        <translation>別のフォルダーを並べ替える</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Load the same folder again and see what is left to do</source>
        <translation>同じフォルダーをもう一度読み込み、残っている作業を確認します</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Put every photo back to the name it had before</source>
        <translation>すべての写真を元の名前に戻します</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Start again with another folder</source>
        <translation>別のフォルダーで最初からやり直します</translation>
    </message>
    <message>
        <location line="+50" />
        <source>Done</source>
        <comment>the run placed every photo</comment>
        <translation>完了</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Attention</source>
        <comment>the run left something undone</comment>
        <translation>注意</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln件の問題（1行に1件）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open the new folder</source>
        <translation>新しいフォルダーを開く</translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message>
        <location filename="../main/app/intake_panel.cpp" line="+27" />
        <source>Photo folder</source>
        <translation>写真のフォルダー</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+28" />
        <source>Drag and drop your messy photo folder here</source>
        <translation>整理したい写真のフォルダーをここにドラッグ＆ドロップしてください</translation>
    </message>
    <message>
        <location line="+4" />
        <source>or</source>
        <comment>between dropping a folder and the button that chooses one</comment>
        <translation>または</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Choose a folder…</source>
        <translation>フォルダーを選択…</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Pick the folder that holds your photos</source>
        <translation>写真が入っているフォルダーを選びます</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Change</source>
        <comment>button: choose another folder</comment>
        <translation>変更</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Choose a different folder</source>
        <translation>別のフォルダーを選択</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Just this folder</source>
        <translation>このフォルダーのみ</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This folder and the ones inside it</source>
        <translation>このフォルダーとその中のフォルダー</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Each folder is put in order on its own, starting again at 0001. Photos never move between folders.</source>
        <translation>フォルダーごとに別々に並べ替え、それぞれ0001から番号を付けます。写真がほかのフォルダーに移ることはありません。</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Choose a different folder instead of “%1”</source>
        <translation>「%1」の代わりに別のフォルダーを選択</translation>
    </message>
    <message numerus="yes">
        <location line="+12" />
        <location line="+1" />
        <source>%Ln photos</source>
        <extracomment>How many photos each answer takes in, beside it.</extracomment>
        <translation>
            <numerusform>%Ln枚</numerusform>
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
        <translation>写真のフォルダーを選択</translation>
    </message>
    <message>
        <location line="+99" />
        <source>First put every name back.</source>
        <translation>先にすべての名前を元に戻してください。</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <location filename="../main/app/ui_main_jobs.cpp" line="+77" />
        <source>There are no photos in the part of the folder you chose.</source>
        <translation>選んだ範囲のフォルダーに写真がありません。</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Put every photo back to the name it had before?</source>
        <translation>すべての写真を元の名前に戻しますか？</translation>
    </message>
</context>
<context>
    <name>PreviewDialog</name>
    <message>
        <location filename="../main/app/preview_dialog.cpp" line="+24" />
        <source>%1 — the order before it is made</source>
        <extracomment>The preview's window title; %1 is the program's name.</extracomment>
        <translation>%1 — 変更前に順番を確認</translation>
    </message>
    <message>
        <location line="+18" />
        <source>The files in their new order</source>
        <translation>新しい順番のファイル</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Back</source>
        <comment>button: close the preview</comment>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Closes the preview; nothing is changed</source>
        <translation>プレビューを閉じます。何も変更されません</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Put in order</source>
        <translation>並べ替える</translation>
    </message>
</context>
<context>
    <name>PreviewModel</name>
    <message>
        <location filename="../main/app/preview_model.cpp" line="+68" />
        <source>%1, %2, %3</source>
        <extracomment>A file of the preview as a screen reader hears it: its new name, when it was taken and the camera that took it.</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>ProgressPanel</name>
    <message>
        <location filename="../main/app/progress_panel.cpp" line="+21" />
        <source>Reading the date on each photo…</source>
        <translation>各写真の日付を読み取っています…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Copying, while the dates of the rest are read…</source>
        <translation>残りの日付を読み取りながらコピーしています…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Putting your photos in order…</source>
        <translation>写真を並べ替えています…</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Finishing the current folder…</source>
        <translation>現在のフォルダーを仕上げています…</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Putting the names back…</source>
        <translation>名前を元に戻しています…</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
</context>
<context>
    <name>RecoveryBox</name>
    <message>
        <location filename="../main/app/recovery_box.cpp" line="+20" />
        <source>Put every name back</source>
        <translation>すべての名前を元に戻す</translation>
    </message>
</context>
<context>
    <name>camera_texts</name>
    <message>
        <location filename="../main/app/camera_texts.cpp" line="+18" />
        <source>▸  Cameras and clocks</source>
        <translation>▸  カメラと時計</translation>
    </message>
    <message>
        <location line="+1" />
        <source>▾  Cameras and clocks</source>
        <translation>▾  カメラと時計</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Write it like +1:00 for an hour later, -0:30 for half an hour earlier, or +1 2:00 for a day and two hours.</source>
        <extracomment>How a clock shift is typed; keep the examples as they are typed.</extracomment>
        <translation>+1:00 で1時間遅く、-0:30 で30分早く、+1 2:00 で1日と2時間遅くなるように入力します。</translation>
    </message>
    <message>
        <location line="+13" />
        <source>d MMM yyyy</source>
        <extracomment>How a day is written in the cameras panel and the preview (QDate format: d day, MMM short month, yyyy year).</extracomment>
        <translation>yyyy年M月d日</translation>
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
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1 – %2</source>
        <extracomment>A span of time, from %1 to %2.</extracomment>
        <translation>%1～%2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1 %2</source>
        <comment>duration</comment>
        <extracomment>Parts of a duration in a row: "1 day" and "2 hours" make "1 day 2 hours".</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <location line="+10" />
        <source>%1 (%2)</source>
        <extracomment>A camera and how many files it took: "Canon EOS R5 (3,412)".</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln more</source>
        <extracomment>The cameras not named in the list: "and 2 more".</extracomment>
        <translation>
            <numerusform>ほか%Ln台</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>%1台のカメラから：%2、そのほかのファイル%Ln件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4" />
        <source>From %1 cameras: %2</source>
        <extracomment>%1: how many cameras (two or more); %2: the cameras and their counts.</extracomment>
        <translation>%1台のカメラから：%2</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln minutes</source>
        <translation>
            <numerusform>%Ln分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln seconds</source>
        <translation>
            <numerusform>%Ln秒</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8" />
        <source>%1 later</source>
        <extracomment>How far a camera's times are moved: "1 hour later".</extracomment>
        <translation>%1遅く</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 earlier</source>
        <extracomment>How far a camera's times are moved: "1 hour earlier".</extracomment>
        <translation>%1早く</translation>
    </message>
    <message>
        <location line="+6" />
        <source>For this run, the times of the %1 are moved %2.</source>
        <extracomment>%1: a camera; %2: how far its times are moved ("1 hour later").</extracomment>
        <translation>今回は、%1 の時刻を%2ずらします。</translation>
    </message>
    <message>
        <location line="+5" />
        <source>%1 %2</source>
        <comment>a camera moved</comment>
        <extracomment>A camera and how far its times are moved: "Canon EOS R5 1 hour later".</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>For this run, times are moved: %1.</source>
        <extracomment>%1: the cameras and how far each is moved.</extracomment>
        <translation>今回は、時刻を次のようにずらします：%1。</translation>
    </message>
    <message>
        <location line="+21" />
        <source>No dates</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <location line="+12" />
        <source>No date</source>
        <translation>日付なし</translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln個のファイル</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>“%1” is not a clock shift. %2</source>
        <extracomment>%1: what was typed; %2: how a shift is written.</extracomment>
        <translation>「%1」は時計のずれとして読み取れません。%2</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Clock shift for %1</source>
        <translation>%1 の時計のずれ</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>%1個のフォルダーにある%Ln個のファイルの順番</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>%Ln個のファイルの順番</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1, %2, %3</source>
        <extracomment>A file of the preview, read aloud: its new name, when it was taken, its camera.</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
</context>
<context>
    <name>problem_texts</name>
    <message>
        <location filename="../main/app/problem_texts.cpp" line="+30" />
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <location line="+19" />
        <source>Could not rename %1 to %2</source>
        <translation>%1 の名前を %2 に変更できませんでした</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not rename %1</source>
        <translation>%1 の名前を変更できませんでした</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not copy %1 to %2</source>
        <translation>%1 を %2 にコピーできませんでした</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not read the modification time of %1</source>
        <translation>%1 の更新日時を読み取れませんでした</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Could not set the times of %1</source>
        <translation>%1 の日時を設定できませんでした</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Could not create the folder %1</source>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1: %2 (error %3)</source>
        <extracomment>%1 what could not be done, %2 the system's own words for why, %3 the error's number</extracomment>
        <translation>%1：%2（エラー %3）</translation>
    </message>
    <message>
        <location line="+12" />
        <source>“%1” (%2)</source>
        <extracomment>a camera's name and how many files it took</extracomment>
        <translation>「%1」（%2）</translation>
    </message>
    <message>
        <location line="+2" />
        <source>, </source>
        <extracomment>the separator between cameras in a list of them</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <location line="+18" />
        <source>the copies could not be flushed to the disk (%1)</source>
        <translation>コピーをディスクに書き込めませんでした（%1）</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the undo record could not be written (%1)</source>
        <translation>元に戻すための記録を書き込めませんでした（%1）</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the run's journal could not be removed (%1)</source>
        <translation>処理の記録を削除できませんでした（%1）</translation>
    </message>
    <message>
        <location line="+3" />
        <source>an earlier renaming here was cut off; its names must be put back first</source>
        <translation>以前の名前の変更が途中で中断されています。先に名前を元に戻す必要があります</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the record of the interrupted run cannot be read</source>
        <translation>中断された処理の記録を読み取れません</translation>
    </message>
    <message>
        <location line="+3" />
        <source>the record of the interrupted run does not hold together (%1); it is kept, and no file was moved</source>
        <extracomment>%1 how the record does not hold together, e.g. "two entries with one name"</extracomment>
        <translation>中断された処理の記録に矛盾があります（%1）。記録は残してあり、ファイルは移動していません</translation>
    </message>
    <message>
        <location line="+4" />
        <source>not the file that had this name when the run was cut off; left as it is, with the record of the run. Move it out of the folder, then put the names back again</source>
        <translation>処理が中断されたときにこの名前だったファイルではありません。処理の記録とともにそのまま残しています。このファイルをフォルダーの外に移動してから、もう一度名前を元に戻してください</translation>
    </message>
    <message>
        <location line="+5" />
        <source>its name from before, “%1”, is taken by another file; left as it is, with the record of the run</source>
        <translation>元の名前「%1」はほかのファイルが使っています。処理の記録とともにそのまま残しています</translation>
    </message>
    <message>
        <location line="+4" />
        <source>another Sorvane is renaming this folder right now</source>
        <translation>別の Sorvane がこのフォルダーの名前を変更中です</translation>
    </message>
    <message>
        <location line="+2" />
        <source>There is no record of a change in this folder.</source>
        <translation>このフォルダーには変更の記録がありません。</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No file here is from “%1”: the folder holds no files.</source>
        <translation>「%1」のファイルはありません。フォルダーにファイルがありません。</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No file here is from “%1”. Cameras found: %2.</source>
        <translation>「%1」のファイルはありません。見つかったカメラ：%2。</translation>
    </message>
    <message>
        <location line="+6" />
        <source>An unexpected error stopped the job.</source>
        <translation>予期しないエラーで処理が止まりました。</translation>
    </message>
    <message>
        <location line="+9" />
        <source>%1: %2</source>
        <extracomment>%1 a file's or folder's name, %2 what went wrong with it</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+19" />
        <source>no token</source>
        <translation>トークンがありません</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an earlier record of a name not its own</source>
        <translation>自分のものではない名前の以前の記録</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no list of files</source>
        <translation>ファイルの一覧がありません</translation>
    </message>
    <message>
        <location line="+3" />
        <source>an entry without a plain "%1" name</source>
        <extracomment>%1 the name's key in the record: "old", "temp" or "new"</extracomment>
        <translation>単純な「%1」の名前がない項目</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry naming the program's own file %1</source>
        <translation>プログラム自身のファイル %1 を指す項目</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose name before is a temporary name</source>
        <translation>元の名前が一時的な名前になっている項目</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose temporary name is not of this rename</source>
        <translation>一時的な名前がこの名前の変更のものではない項目</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose temporary name is not of this undo</source>
        <translation>一時的な名前がこの取り消しのものではない項目</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry whose new name is a temporary name</source>
        <translation>新しい名前が一時的な名前になっている項目</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry without its inode</source>
        <translation>inode のない項目</translation>
    </message>
    <message>
        <location line="+2" />
        <source>an entry with a damaged identity</source>
        <translation>識別情報が壊れている項目</translation>
    </message>
    <message>
        <location line="+2" />
        <source>two entries with one name</source>
        <translation>同じ名前の項目が2つ</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Not a clock shift: “%1” (write CAMERA=±[D ]H:MM[:SS], e.g. "Canon EOS R5=+1:00").</source>
        <translation>時計のずれではありません：「%1」（カメラ=±[D ]H:MM[:SS] の形で入力してください。例："Canon EOS R5=+1:00"）。</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Two clock shifts for “%1”.</source>
        <translation>「%1」に時計のずれが2つあります。</translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message>
        <location filename="../main/app/texts.cpp" line="+26" />
        <source>%1 %2</source>
        <extracomment>Two sentences in a row; a language that writes no space between sentences drops it.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>its %Ln companion files come along</source>
        <extracomment>Ends the sentence about the one photo or video: its companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>関連ファイル%Ln件も一緒に扱います。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>関連ファイル%Ln件も一緒に扱います。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>このフォルダー直下の写真と動画&lt;b&gt;%Ln&lt;/b&gt;件すべての名前を、順番に付け直します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>このフォルダー直下の写真と動画&lt;b&gt;%Ln&lt;/b&gt;件すべてを、順番に並べます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>写真と動画&lt;b&gt;%Ln&lt;/b&gt;件すべての名前を、順番に付け直します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>写真と動画&lt;b&gt;%Ln&lt;/b&gt;件すべてを、順番に並べます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along ("their 3 companion files come along").</extracomment>
        <translation>
            <numerusform>このフォルダー直下の写真と動画&lt;b&gt;%Ln&lt;/b&gt;件すべての名前を、順番に付け直します。%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>このフォルダー直下の写真と動画&lt;b&gt;%Ln&lt;/b&gt;件すべてを、順番に並べます。%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>写真と動画&lt;b&gt;%Ln&lt;/b&gt;件すべての名前を、順番に付け直します。%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>写真と動画&lt;b&gt;%Ln&lt;/b&gt;件すべてを、順番に並べます。%1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rename in order</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Put in order</source>
        <translation>並べ替える</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>写真と動画%Ln件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6" />
        <source>%1 of %2</source>
        <extracomment>A job's progress: files done of all its files ("1,234 of 20,000").</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>このフォルダーの中に、さらに%Ln個のフォルダーがあります。どうしますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>このフォルダーと中の%Ln個のフォルダー</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5" />
        <source>A new folder called “%1” appears next to this one. Your originals are never touched.</source>
        <translation>このフォルダーの隣に「%1」という新しいフォルダーが作られます。元のファイルには一切手を加えません。</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The photos inside “%1” are renamed. A one-click undo is saved in the folder.</source>
        <translation>「%1」内の写真の名前を変更します。ワンクリックで元に戻せるように、記録をフォルダーに保存します。</translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>次は「%1」（写真と動画%Ln件）です。この処理が終わってから始めます。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>There are no photos or videos in “%1”.

Try dropping the folder your photos are actually sitting in.</source>
        <translation>「%1」には写真も動画もありません。

写真が実際に入っているフォルダーをドロップしてみてください。</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Close any programs using these photos and try again.</source>
        <translation>これらの写真を使っているプログラムを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Free as much space on the disk as the photos take, then try again.</source>
        <translation>写真と同じくらいの空き容量をディスクに確保してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Free some space on the disk, then try again.</source>
        <translation>ディスクの空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Slide a memory card’s lock switch off, or copy the folder to a disk you can write to, then try again.</source>
        <translation>メモリーカードのロックスイッチを解除するか、書き込めるディスクにフォルダーをコピーしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The copies cannot be written next to the folder: rename the photos where they are instead, or move the folder somewhere you can write to.</source>
        <translation>フォルダーの隣にコピーを書き込めません。写真の名前をその場で変更するか、書き込める場所にフォルダーを移動してください。</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unlock the files or the folder (in their properties, or ask whoever locked them), then try again.</source>
        <translation>ファイルまたはフォルダーのロックを解除してから（プロパティで解除するか、ロックした人に頼んでください）、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Ask for permission to change this folder, or copy it somewhere of your own and try there.</source>
        <translation>このフォルダーを変更する権限をもらうか、自分の場所にコピーしてそこでお試しください。</translation>
    </message>
    <message>
        <location line="+5" />
        <source>They were moved or deleted meanwhile: load the folder again to see what is there now.</source>
        <translation>その間に移動または削除されました。フォルダーを読み込み直して、今の中身を確認してください。</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Another file took the name meanwhile: load the folder again and try again.</source>
        <translation>その間に別のファイルがその名前を使いました。フォルダーを読み込み直して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The system’s own words are below.</source>
        <translation>システムからのメッセージは下にあります。</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The system’s own words are in the list.</source>
        <translation>システムからのメッセージは一覧にあります。</translation>
    </message>
    <message>
        <location line="+7" />
        <source>No space left on the disk</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk cannot be written to</source>
        <translation>ディスクに書き込めません</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No permission to change them</source>
        <extracomment>Why photos were not changed: the system did not allow it.</extracomment>
        <translation>変更する権限がありません</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Locked against changes</source>
        <translation>変更できないようにロックされています</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Open in another program</source>
        <translation>別のプログラムで開かれています</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No longer there</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The new name was taken</source>
        <translation>新しい名前はすでに使われていました</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Something else went wrong</source>
        <translation>ほかの問題が発生しました</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>写真%Ln枚をコピーできませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>写真%Ln枚の名前を変更できませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>写真%Ln枚を元に戻せませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>フォルダー%Ln個をコピーできませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>フォルダー%Ln個の名前を変更できませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>フォルダー%Ln個を元に戻せませんでした</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9" />
        <source>Something stopped the app part-way through:

%1

Nothing has been deleted. %2</source>
        <extracomment>%1: what stopped the job, in the system's words; %2: what to do about it.</extracomment>
        <translation>処理の途中で問題が起きて止まりました：

%1

削除されたものはありません。%2</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Stopping: only dates were read so far, so nothing has changed.</source>
        <translation>停止します。まだ日付を読み取っただけなので、何も変更されていません。</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stopping after the folder being copied: the copies so far stay in the new folder; your originals are untouched.</source>
        <translation>コピー中のフォルダーが終わったら停止します。それまでのコピーは新しいフォルダーに残り、元のファイルはそのままです。</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Renaming %1 of %2… the window closes when this folder is done; folders not reached keep their names.</source>
        <extracomment>%1 of %2: files renamed so far of all the files.</extracomment>
        <translation>名前を変更しています（%1 / %2）… このフォルダーが終わるとウィンドウが閉じます。まだ手を付けていないフォルダーの名前はそのままです。</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Putting names back, %1 of %2… the rest keep the names the run gave them.</source>
        <extracomment>%1 of %2: names put back so far of all of them.</extracomment>
        <translation>名前を元に戻しています（%1 / %2）… 残りは並べ替えで付けた名前のままになります。</translation>
    </message>
    <message>
        <location line="+7" />
        <source>%1

Stop at the next safe point and close the window? No name is lost: the folder in hand is finished first.</source>
        <extracomment>%1: what the job is doing until it stops (a sentence or two).</extracomment>
        <translation>%1

次の安全なところで止めて、ウィンドウを閉じますか？名前が失われることはありません。処理中のフォルダーを先に仕上げます。</translation>
    </message>
    <message>
        <location line="+30" />
        <source>%1, and %2</source>
        <extracomment>Photos and folders not done for one cause: "26 photos were not copied, and 1 folder was not copied".</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1: %2. %3</source>
        <extracomment>One cause of problems: %1 the cause, %2 what was not done, %3 what to do about it.</extracomment>
        <translation>%1：%2。%3</translation>
    </message>
    <message numerus="yes">
        <location line="+21" />
        <source>All %Ln photos in “%1” have been renamed. Open the folder and they will be in the order you took them.</source>
        <translation>
            <numerusform>「%1」の写真%Ln枚すべての名前を変更しました。フォルダーを開くと、撮影した順に並んでいます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>写真%Ln枚すべてを新しいフォルダー「%1」に保存しました。元のフォルダーはそのままです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9" />
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>「%2」の写真%1枚のうち、%Ln枚の名前を変更しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>写真%1枚のうち%Ln枚を新しいフォルダー「%2」に保存しました。元のフォルダーはそのままです。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10" />
        <source>The folder “%1” is no longer there.</source>
        <translation>フォルダー「%1」が見つかりません。</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Some names may have changed part-way; “Undo this” puts them back.</source>
        <translation>途中で変わった名前があるかもしれません。「元に戻す」で戻せます。</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The photos in “%1” keep the names they had.</source>
        <translation>「%1」の写真の名前は元のままです。</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Your original folder is untouched.</source>
        <translation>元のフォルダーはそのままです。</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No new folder was made, and your original folder is untouched.</source>
        <translation>新しいフォルダーは作成されず、元のフォルダーもそのままです。</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The job was stopped before any photo was changed.</source>
        <translation>写真を変更する前に処理を停止しました。</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Success! Your photos are now in chronological order.</source>
        <translation>完了しました！写真が撮影順に並びました。</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>完了しました。問題が%Ln件あります。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Done, but not with every photo.</source>
        <translation>完了しましたが、一部の写真は処理できませんでした。</translation>
    </message>
    <message>
        <location line="+4" />
        <source>No photo could be renamed.</source>
        <translation>名前を変更できた写真はありません。</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No photo could be copied.</source>
        <translation>コピーできた写真はありません。</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>関連ファイル%Ln件も写真と一緒に処理しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>（フォルダー%Ln個を整理しました。）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>うまくいかなかったこと（1行に1件）：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>「%1」の写真と動画%Ln件の前回の名前の変更が途中で中断されたため、一時的な名前のままのものがあるかもしれません。このフォルダーでほかの操作をする前に、すべての名前を元に戻してください。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7" />
        <source>The last renaming of the photos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>「%1」の写真の前回の名前の変更が途中で中断されたため、一時的な名前のままのものがあるかもしれません。このフォルダーでほかの操作をする前に、すべての名前を元に戻してください。</translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>ここにある%1個のフォルダーの写真と動画%Ln件の前回の名前の変更が途中で中断されたため、一時的な名前のままのものがあるかもしれません。このフォルダーでほかの操作をする前に、すべての名前を元に戻してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7" />
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>ここにある%Ln個のフォルダーの写真の前回の名前の変更が途中で中断されたため、一時的な名前のままのものがあるかもしれません。このフォルダーでほかの操作をする前に、すべての名前を元に戻してください。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+15" />
        <source>Still to put back:</source>
        <translation>まだ戻していないもの：</translation>
    </message>
    <message numerus="yes">
        <location line="+5" />
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…ほか%Ln件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8" />
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>すべての名前を元に戻しました。写真%Ln枚が元の名前になっています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system's words.</extracomment>
        <translation>
            <numerusform>写真%Ln枚の名前を元に戻しましたが、移動できなかったものがあります：

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14" />
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1：写真%Ln枚を元に戻しました。%2枚は戻せませんでした</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1：写真%Ln枚を元に戻しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4" />
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1：戻すものはありません。%Ln枚は戻せませんでした</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3" />
        <source>%1: nothing to put back</source>
        <translation>%1：戻すものはありません</translation>
    </message>
    <message numerus="yes">
        <location line="+21" />
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>写真%Ln枚を元どおりに戻しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2" />
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>戻したのは関連ファイルだけです（%Ln件）。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing could be put back.</source>
        <translation>何も元に戻せませんでした。</translation>
    </message>
    <message numerus="yes">
        <location line="+3" />
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>戻すものはありません — フォルダーはその後すでに変更されています。</numerusform>
        </translation>
    </message>
</context>
</TS>
