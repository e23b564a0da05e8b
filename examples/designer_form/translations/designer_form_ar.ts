<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
    <context>
        <name>OrderWindow</name>
        <message>
            <source>Click a panel of the bar.</source>
            <translation>انقر على إحدى لوحات شريط الحالة.</translation>
        </message>
        <message>
            <source>Clicked the %1 panel.</source>
            <translation>نُقرت اللوحة %1.</translation>
        </message>
        <message>
            <source>Order status</source>
            <translation>حالة الطلبات</translation>
        </message>
        <message>
            <source>Orders</source>
            <translation>الطلبات</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <translation>RTL</translation>
        </message>
    </context>
</TS>
