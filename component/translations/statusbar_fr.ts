<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>StatusbarZorv</name>
        <message>
            <source>%0:d of %1:d</source>
            <translation>%0:d sur %1:d</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Lecture</translation>
        </message>
        <message>
            <source>CAP</source>
            <translation>MAJ</translation>
        </message>
        <message>
            <source>Calc Fialds</source>
            <translation>Champs calculés</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Édition</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filtre</translation>
        </message>
        <message>
            <source>INS</source>
            <translation>INS</translation>
        </message>
        <message>
            <source>Inactive</source>
            <translation>Inactif</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Ajout</translation>
        </message>
        <message>
            <source>NUM</source>
            <translation>NUM</translation>
        </message>
        <message>
            <source>Set Key</source>
            <translation>Définition de clé</translation>
        </message>
    </context>
    <context>
        <name>TPanelStyle</name>
        <message>
            <source>Caps Key</source>
            <translation>Touche Verr. Maj</translation>
        </message>
        <message>
            <source>Dataset State</source>
            <translation>État du jeu de données</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Field Value</source>
            <translation>Valeur du champ</translation>
        </message>
        <message>
            <source>Insert Key</source>
            <translation>Touche Inser</translation>
        </message>
        <message>
            <source>Num Lock Key</source>
            <translation>Touche Verr. Num</translation>
        </message>
        <message>
            <source>Owner Draw</source>
            <translation>Dessin personnalisé</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Progression</translation>
        </message>
        <message>
            <source>Record Count</source>
            <translation>Position de l’enregistrement</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
    </context>
    <context>
        <name>StatusbarSpoken</name>
        <message>
            <source>%s off</source>
            <translation>%s désactivé</translation>
        </message>
        <message>
            <source>%s on</source>
            <translation>%s activé</translation>
        </message>
        <message>
            <source>%0:s: %1:s</source>
            <translation>%0:s : %1:s</translation>
        </message>
        <message>
            <source>. </source>
            <translation>. </translation>
        </message>
        <message>
            <source>Caps Lock</source>
            <translation>Verrouillage des majuscules</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Mode insertion</translation>
        </message>
        <message>
            <source>Num Lock</source>
            <translation>Verrouillage numérique</translation>
        </message>
        <message>
            <source>Progress</source>
            <translation>Progression</translation>
        </message>
    </context>
</TS>
