<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>OrderWindow</name>
        <message>
            <source>Click a panel of the bar.</source>
            <translation>Cliquez sur un panneau de la barre d’état.</translation>
        </message>
        <message>
            <source>Clicked the %1 panel.</source>
            <translation>Panneau %1 cliqué.</translation>
        </message>
        <message>
            <source>Order status</source>
            <translation>État des commandes</translation>
        </message>
        <message>
            <source>Orders</source>
            <translation>Commandes</translation>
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
