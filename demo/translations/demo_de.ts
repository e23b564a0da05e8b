<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
    <context>
        <name>TStatusbarDemoWnd</name>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;New Panel</source>
            <translation>&amp;Neu</translation>
        </message>
        <message>
            <source>&amp;Testet</source>
            <translation>&amp;Test</translation>
        </message>
        <message>
            <source>&lt; NONE &gt;</source>
            <translation>(keines)</translation>
        </message>
        <message>
            <source>Alignment:</source>
            <translation>Ausr.:</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Fläche</translation>
        </message>
        <message>
            <source>AutoSize</source>
            <translation>Autogröße</translation>
        </message>
        <message>
            <source>Bevel:</source>
            <translation>Rahmen:</translation>
        </message>
        <message>
            <source>Capital</source>
            <translation>Hauptstadt</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Zentriert</translation>
        </message>
        <message>
            <source>Close Dataset</source>
            <translation>Daten schließen</translation>
        </message>
        <message>
            <source>Continent</source>
            <translation>Kontinent</translation>
        </message>
        <message>
            <source>Country is not in the American Continent</source>
            <translation>Das Land liegt nicht auf dem amerikanischen Kontinent</translation>
        </message>
        <message>
            <source>Dataset State</source>
            <translation>Datenmengenstatus</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Aktiviert</translation>
        </message>
        <message>
            <source>Field:</source>
            <translation>Feld:</translation>
        </message>
        <message>
            <source>Font:</source>
            <translation>Schrift:</translation>
        </message>
        <message>
            <source>Hint Style:</source>
            <translation>Hinweisart:</translation>
        </message>
        <message>
            <source>Hint:</source>
            <translation>Hinweis:</translation>
        </message>
        <message>
            <source>Image:</source>
            <translation>Bild:</translation>
        </message>
        <message>
            <source>Item 1</source>
            <translation>Eintrag 1</translation>
        </message>
        <message>
            <source>Item 2</source>
            <translation>Eintrag 2</translation>
        </message>
        <message>
            <source>Item 3</source>
            <translation>Eintrag 3</translation>
        </message>
        <message>
            <source>Item 4</source>
            <translation>Eintrag 4</translation>
        </message>
        <message>
            <source>Item 5</source>
            <translation>Eintrag 5</translation>
        </message>
        <message>
            <source>Item 6</source>
            <translation>Eintrag 6</translation>
        </message>
        <message>
            <source>Item 7</source>
            <translation>Eintrag 7</translation>
        </message>
        <message>
            <source>Item 8</source>
            <translation>Eintrag 8</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Lowered</source>
            <translation>Vertieft</translation>
        </message>
        <message>
            <source>Max:</source>
            <translation>Max.:</translation>
        </message>
        <message>
            <source>Min:</source>
            <translation>Min.:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keiner</translation>
        </message>
        <message>
            <source>Open Dataset</source>
            <translation>Daten öffnen</translation>
        </message>
        <message>
            <source>Position:</source>
            <translation>Position:</translation>
        </message>
        <message>
            <source>Progress Style</source>
            <translation>Fortschrittsstil</translation>
        </message>
        <message>
            <source>Raised</source>
            <translation>Erhaben</translation>
        </message>
        <message>
            <source>Record Count</source>
            <translation>Datensatzposition</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Select...</source>
            <translation>Wahl…</translation>
        </message>
        <message>
            <source>Smart</source>
            <translation>Intelligent</translation>
        </message>
        <message>
            <source>Statusbar Properties &amp;&amp; Events:
1- PopupMenu: Right click on population panel.
2- Click Event: Click on Dataset State panel.
3- Double-Click Event: Double-click on Time panel.</source>
            <translation>Eigenschaften &amp;&amp; Ereignisse der Leiste:
1- Kontextmenü: Rechtsklick auf Einwohner.
2- Klick: auf den Datenmengenstatus.
3- Doppelklick: auf die Uhrzeit.</translation>
        </message>
        <message>
            <source>Style:</source>
            <translation>Stil:</translation>
        </message>
        <message>
            <source>TStatusbarZorv Demo</source>
            <translation>TStatusbarZorv-Demo</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <source>Test Progress bar style here by dragging the thumb on the scroll bar.</source>
            <translation>Den Fortschrittsbalken hier testen: den Regler der Bildlaufleiste ziehen.</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Text:</translation>
        </message>
        <message>
            <source>To Add new panels please use New Panel page.</source>
            <translation>Neue Felder auf der Seite „Neu“ hinzufügen.</translation>
        </message>
        <message>
            <source>To activate/deactivate the connected dataset click here -&gt;</source>
            <translation>Verbundene Daten öffnen/schließen: hier -&gt;</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Sichtbar</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Breite:</translation>
        </message>
        <message>
            <source>You have clicked Dataset State Panel</source>
            <translation>Sie haben auf das Feld Datenmengenstatus geklickt</translation>
        </message>
        <message>
            <source>You have double clicked Time Panel</source>
            <translation>Sie haben auf das Uhrzeitfeld doppelgeklickt</translation>
        </message>
        <message>
            <source>Zorv Statusbar Demo</source>
            <translation>Zorv-Statusleisten-Demo</translation>
        </message>
    </context>
</TS>
