<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <translation>RTL</translation>
        </message>
    </context>
    <context>
        <name>TCountryWindow</name>
        <message>
            <source>Countries</source>
            <translation>البلدان</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;عرض</translation>
        </message>
        <message>
            <source>Sort by &amp;Name</source>
            <translation>ترتيب حسب الا&amp;سم</translation>
        </message>
        <message>
            <source>Sorts the countries by name</source>
            <translation>يرتّب البلدان حسب الاسم</translation>
        </message>
        <message>
            <source>Sort by &amp;Population</source>
            <translation>ترتيب حسب عدد ال&amp;سكان</translation>
        </message>
        <message>
            <source>Sorts the countries by population, the largest first</source>
            <translation>يرتّب البلدان حسب عدد السكان، الأكبر أولاً</translation>
        </message>
        <message>
            <source>Sorted by %1</source>
            <translation>مرتّبة حسب %1</translation>
        </message>
    </context>
</TS>
