<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <translation>LTR</translation>
        </message>
    </context>
    <context>
        <name>TCountryWindow</name>
        <message>
            <source>Countries</source>
            <translation>Länder</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>Sort by &amp;Name</source>
            <translation>Nach &amp;Name sortieren</translation>
        </message>
        <message>
            <source>Sorts the countries by name</source>
            <translation>Sortiert die Länder nach ihrem Namen</translation>
        </message>
        <message>
            <source>Sort by &amp;Population</source>
            <translation>Nach &amp;Bevölkerung sortieren</translation>
        </message>
        <message>
            <source>Sorts the countries by population, the largest first</source>
            <translation>Sortiert die Länder nach Bevölkerung, die größten zuerst</translation>
        </message>
        <message>
            <source>Sorted by %1</source>
            <translation>Sortiert nach %1</translation>
        </message>
    </context>
</TS>
