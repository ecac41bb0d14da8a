<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Outcome</name>
    <message numerus="yes">
        <location filename="../report/outcome_lines.cpp" line="+28"/>
        <source>%n балл(ов)</source>
        <translation>
            <numerusform>%n балл</numerusform>
            <numerusform>%n балла</numerusform>
            <numerusform>%n баллов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 - %n балл(ов)</source>
        <extracomment>A range of totals, %1 to %n.</extracomment>
        <translation>
            <numerusform>%1 - %n балл</numerusform>
            <numerusform>%1 - %n балла</numerusform>
            <numerusform>%1 - %n баллов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n дн(ей)</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message numerus="yes">
        <location filename="../res/texts.h" line="+66"/>
        <source>%n балл(ов)</source>
        <translation>
            <numerusform>%n балл</numerusform>
            <numerusform>%n балла</numerusform>
            <numerusform>%n баллов</numerusform>
        </translation>
    </message>
</context>
</TS>
