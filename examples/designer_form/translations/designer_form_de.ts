<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>OrderWindow</name>
        <message>
            <source>Click a panel of the bar.</source>
            <translation>Klicken Sie auf einen Bereich der Statusleiste.</translation>
        </message>
        <message>
            <source>Clicked the %1 panel.</source>
            <translation>Bereich %1 angeklickt.</translation>
        </message>
        <message>
            <source>Order status</source>
            <translation>Bestellstatus</translation>
        </message>
        <message>
            <source>Orders</source>
            <translation>Bestellungen</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <translation>LTR</translation>
        </message>
    </context>
</TS>
