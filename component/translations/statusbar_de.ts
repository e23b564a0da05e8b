<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>StatusbarZorv</name>
        <message>
            <source>%0:d of %1:d</source>
            <translation>%0:d von %1:d</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Anzeigen</translation>
        </message>
        <message>
            <source>CAP</source>
            <translation>CAP</translation>
        </message>
        <message>
            <source>Calc Fialds</source>
            <translation>Berechnete Felder</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>INS</source>
            <translation>Einf</translation>
        </message>
        <message>
            <source>Inactive</source>
            <translation>Inaktiv</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>NUM</source>
            <translation>NUM</translation>
        </message>
        <message>
            <source>Set Key</source>
            <translation>Schlüssel setzen</translation>
        </message>
    </context>
    <context>
        <name>TPanelStyle</name>
        <message>
            <source>Caps Key</source>
            <translation>Feststelltaste</translation>
        </message>
        <message>
            <source>Dataset State</source>
            <translation>Datenmengenstatus</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Field Value</source>
            <translation>Feldwert</translation>
        </message>
        <message>
            <source>Insert Key</source>
            <translation>Einfg-Taste</translation>
        </message>
        <message>
            <source>Num Lock Key</source>
            <translation>Num-Taste</translation>
        </message>
        <message>
            <source>Owner Draw</source>
            <translation>Eigene Zeichnung</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Fortschritt</translation>
        </message>
        <message>
            <source>Record Count</source>
            <translation>Datensatzposition</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
    </context>
    <context>
        <name>StatusbarSpoken</name>
        <message>
            <source>%s off</source>
            <translation>%s aus</translation>
        </message>
        <message>
            <source>%s on</source>
            <translation>%s ein</translation>
        </message>
        <message>
            <source>%0:s: %1:s</source>
            <translation>%0:s: %1:s</translation>
        </message>
        <message>
            <source>. </source>
            <translation>. </translation>
        </message>
        <message>
            <source>Caps Lock</source>
            <translation>Feststelltaste</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Einfügetaste</translation>
        </message>
        <message>
            <source>Num Lock</source>
            <translation>Num-Taste</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Fortschritt</translation>
        </message>
    </context>
</TS>
