<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DonePage</name>
    <message numerus="yes">
        <location filename="../app/done_page.cpp" line="+163"/>
        <source>%Ln problems, one per line</source>
        <translation>
            <numerusform>%Ln problem, one per line</numerusform>
            <numerusform>%Ln problems, one per line</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IntakePanel</name>
    <message numerus="yes">
        <location filename="../app/intake_panel.cpp" line="+194"/>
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
    <name>camera_texts</name>
    <message numerus="yes">
        <location filename="../app/camera_texts.cpp" line="+79"/>
        <source>%Ln more</source>
        <extracomment>The cameras not named in the list: &quot;and 2 more&quot;.</extracomment>
        <translation>
            <numerusform>%Ln more</numerusform>
            <numerusform>%Ln more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>From %1 cameras: %2, plus %Ln other files</source>
        <extracomment>%1: the cameras and their counts; then the files of no known camera.</extracomment>
        <translation>
            <numerusform>From %1 cameras: %2, plus %Ln other file</numerusform>
            <numerusform>From %1 cameras: %2, plus %Ln other files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%Ln days</source>
        <translation>
            <numerusform>%Ln day</numerusform>
            <numerusform>%Ln days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln hours</source>
        <translation>
            <numerusform>%Ln hour</numerusform>
            <numerusform>%Ln hours</numerusform>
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
            <numerusform>%Ln second</numerusform>
            <numerusform>%Ln seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+62"/>
        <source>%Ln files</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+18"/>
        <source>The order of %Ln files in %1 folders</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>The order of %Ln file in %1 folders</numerusform>
            <numerusform>The order of %Ln files in %1 folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>The order of %Ln files</source>
        <translation>
            <numerusform>The order of %Ln file</numerusform>
            <numerusform>The order of %Ln files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>texts</name>
    <message numerus="yes">
        <location filename="../app/texts.cpp" line="+34"/>
        <source>its %Ln companion files come along</source>
        <extracomment>Ends the sentence about the one photo or video: its companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>its companion file comes along</numerusform>
            <numerusform>its %Ln companion files come along</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>their %Ln companion files come along</source>
        <extracomment>Ends the sentence about several photos and videos: their companion files (sidecars) come along.</extracomment>
        <translation>
            <numerusform>%Ln companion file comes along</numerusform>
            <numerusform>their %Ln companion files come along</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</source>
        <translation>
            <numerusform>The &lt;b&gt;%Ln&lt;/b&gt; photo or video directly in this folder will be renamed in order.</numerusform>
            <numerusform>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</source>
        <translation>
            <numerusform>The &lt;b&gt;%Ln&lt;/b&gt; photo or video directly in this folder will be put in order.</numerusform>
            <numerusform>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</source>
        <translation>
            <numerusform>The &lt;b&gt;%Ln&lt;/b&gt; photo or video will be renamed in order.</numerusform>
            <numerusform>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</source>
        <translation>
            <numerusform>The &lt;b&gt;%Ln&lt;/b&gt; photo or video will be put in order.</numerusform>
            <numerusform>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</source>
        <extracomment>%1: how many companion files come along (&quot;their 3 companion files come along&quot;).</extracomment>
        <translation>
            <numerusform>The &lt;b&gt;%Ln&lt;/b&gt; photo or video directly in this folder will be renamed in order, and %1.</numerusform>
            <numerusform>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be renamed in order, and %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</source>
        <translation>
            <numerusform>The &lt;b&gt;%Ln&lt;/b&gt; photo or video directly in this folder will be put in order, and %1.</numerusform>
            <numerusform>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos directly in this folder will be put in order, and %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</source>
        <translation>
            <numerusform>The &lt;b&gt;%Ln&lt;/b&gt; photo or video will be renamed in order, and %1.</numerusform>
            <numerusform>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be renamed in order, and %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</source>
        <translation>
            <numerusform>The &lt;b&gt;%Ln&lt;/b&gt; photo or video will be put in order, and %1.</numerusform>
            <numerusform>All &lt;b&gt;%Ln&lt;/b&gt; photos and videos will be put in order, and %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln photo or video</numerusform>
            <numerusform>%Ln photos and videos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>There are %Ln more folders inside this one. What should I do with them?</source>
        <translation>
            <numerusform>There is %Ln more folder inside this one. What should I do with it?</numerusform>
            <numerusform>There are %Ln more folders inside this one. What should I do with them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>This folder and the %Ln inside it</source>
        <extracomment>An answer to the question about the folders inside: take them too.</extracomment>
        <translation>
            <numerusform>This folder and the one inside it</numerusform>
            <numerusform>This folder and the %Ln inside it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>Next: “%1” (%Ln photos and videos), once this job is done.</source>
        <extracomment>%1: the name of the folder waiting behind the job in hand.</extracomment>
        <translation>
            <numerusform>Next: “%1” (%Ln photo or video), once this job is done.</numerusform>
            <numerusform>Next: “%1” (%Ln photos and videos), once this job is done.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+89"/>
        <source>%Ln photos were not copied</source>
        <translation>
            <numerusform>%Ln photo was not copied</numerusform>
            <numerusform>%Ln photos were not copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln photos were not renamed</source>
        <translation>
            <numerusform>%Ln photo was not renamed</numerusform>
            <numerusform>%Ln photos were not renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln photos were not put back</source>
        <translation>
            <numerusform>%Ln photo was not put back</numerusform>
            <numerusform>%Ln photos were not put back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%Ln folders were not copied</source>
        <translation>
            <numerusform>%Ln folder was not copied</numerusform>
            <numerusform>%Ln folders were not copied</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%Ln folders were not renamed</source>
        <translation>
            <numerusform>%Ln folder was not renamed</numerusform>
            <numerusform>%Ln folders were not renamed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln folders were not put back</source>
        <translation>
            <numerusform>%Ln folder was not put back</numerusform>
            <numerusform>%Ln folders were not put back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>All %Ln photos in “%1” have been renamed. Open the folder and they will be in the order you took them.</source>
        <translation>
            <numerusform>The %Ln photo in “%1” has been renamed.</numerusform>
            <numerusform>All %Ln photos in “%1” have been renamed. Open the folder and they will be in the order you took them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</source>
        <translation>
            <numerusform>The %Ln photo is in a new folder called “%1”. Your original folder is untouched.</numerusform>
            <numerusform>All %Ln photos are in a new folder called “%1”. Your original folder is untouched.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%Ln of %1 photos were renamed in “%2”.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the folder.</extracomment>
        <translation>
            <numerusform>%Ln of %1 photos was renamed in “%2”.</numerusform>
            <numerusform>%Ln of %1 photos were renamed in “%2”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</source>
        <extracomment>%Ln photos done of all %1 photos; %2 the new folder.</extracomment>
        <translation>
            <numerusform>%Ln of %1 photos is in a new folder called “%2”. Your original folder is untouched.</numerusform>
            <numerusform>%Ln of %1 photos are in a new folder called “%2”. Your original folder is untouched.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+38"/>
        <source>Done, with %Ln problems.</source>
        <translation>
            <numerusform>Done, with %Ln problem.</numerusform>
            <numerusform>Done, with %Ln problems.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%Ln companion files came along with their photos.</source>
        <translation>
            <numerusform>%Ln companion file came along with its photo.</numerusform>
            <numerusform>%Ln companion files came along with their photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>(%Ln folders were tidied.)</source>
        <translation>
            <numerusform>(%Ln folder was tidied.)</numerusform>
            <numerusform>(%Ln folders were tidied.)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Here is what went wrong, one line for each:</source>
        <extracomment>Leads into the list of problems, one line each; the count is how many lines follow.</extracomment>
        <translation>
            <numerusform>Here is what went wrong:</numerusform>
            <numerusform>Here is what went wrong, one line for each:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>The last renaming of the %Ln photo or video in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</numerusform>
            <numerusform>The last renaming of the %Ln photos and videos in “%1” was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <extracomment>%1: how many folders (two or more).</extracomment>
        <translation>
            <numerusform>The last renaming of the %Ln photo or video in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</numerusform>
            <numerusform>The last renaming of the %Ln photos and videos in %1 folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</source>
        <translation>
            <numerusform>The last renaming of the photos in %Ln folder here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</numerusform>
            <numerusform>The last renaming of the photos in %Ln folders here was cut off before it finished, so some of them may still have a temporary name. Put every name back before doing anything else with this folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>…and %Ln more</source>
        <extracomment>After a list cut short: how many lines are not shown.</extracomment>
        <translation>
            <numerusform>…and %Ln more</numerusform>
            <numerusform>…and %Ln more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>Every name is back: %Ln photos have the names they had before.</source>
        <translation>
            <numerusform>Every name is back: %Ln photo has the name it had before.</numerusform>
            <numerusform>Every name is back: %Ln photos have the names they had before.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%Ln photos have their names back, but some could not be moved:

%1

%2</source>
        <extracomment>%1: the causes, one line each; %2: the first problems in the system&apos;s words.</extracomment>
        <translation>
            <numerusform>%Ln photo has its name back, but some could not be moved:

%1

%2</numerusform>
            <numerusform>%Ln photos have their names back, but some could not be moved:

%1

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1: %Ln photos put back, %2 could not be</source>
        <extracomment>%1: the folder; %Ln photos put back; %2: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: %Ln photo put back, %2 could not be</numerusform>
            <numerusform>%1: %Ln photos put back, %2 could not be</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1: %Ln photos put back</source>
        <translation>
            <numerusform>%1: %Ln photo put back</numerusform>
            <numerusform>%1: %Ln photos put back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1: nothing to put back, %Ln could not be</source>
        <extracomment>%1: the folder; %Ln: how many photos could not be put back.</extracomment>
        <translation>
            <numerusform>%1: nothing to put back, %Ln could not be</numerusform>
            <numerusform>%1: nothing to put back, %Ln could not be</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%Ln photos put back the way they were.</source>
        <translation>
            <numerusform>%Ln photo put back the way it was.</numerusform>
            <numerusform>%Ln photos put back the way they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Only companion files were put back: %Ln files.</source>
        <translation>
            <numerusform>Only companion files were put back: %Ln file.</numerusform>
            <numerusform>Only companion files were put back: %Ln files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Nothing to put back — the folders have already been changed since.</source>
        <extracomment>The count is how many folders the undo looked at.</extracomment>
        <translation>
            <numerusform>Nothing to put back — the folder has already been changed since.</numerusform>
            <numerusform>Nothing to put back — the folders have already been changed since.</numerusform>
        </translation>
    </message>
</context>
</TS>
