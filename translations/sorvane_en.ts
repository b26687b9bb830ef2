<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
