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
    <name>texts</name>
    <message numerus="yes">
        <location filename="../app/texts.cpp" line="+53"/>
        <source>%Ln photos and videos</source>
        <translation>
            <numerusform>%Ln photo or video</numerusform>
            <numerusform>%Ln photos and videos</numerusform>
        </translation>
    </message>
</context>
</TS>
