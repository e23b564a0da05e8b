<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
            <translation>Pays</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Affichage</translation>
        </message>
        <message>
            <source>Sort by &amp;Name</source>
            <translation>Trier par &amp;nom</translation>
        </message>
        <message>
            <source>Sorts the countries by name</source>
            <translation>Trie les pays par nom</translation>
        </message>
        <message>
            <source>Sort by &amp;Population</source>
            <translation>Trier par &amp;population</translation>
        </message>
        <message>
            <source>Sorts the countries by population, the largest first</source>
            <translation>Trie les pays par population, les plus peuplés d’abord</translation>
        </message>
        <message>
            <source>Sorted by %1</source>
            <translation>Trié par %1</translation>
        </message>
    </context>
</TS>
