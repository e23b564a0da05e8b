<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>TStatusbarDemoWnd</name>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Ajouter</translation>
        </message>
        <message>
            <source>&amp;New Panel</source>
            <translation>&amp;Nouveau</translation>
        </message>
        <message>
            <source>&amp;Testet</source>
            <translation>&amp;Test</translation>
        </message>
        <message>
            <source>&lt; NONE &gt;</source>
            <translation>(aucun)</translation>
        </message>
        <message>
            <source>Alignment:</source>
            <translation>Align. :</translation>
        </message>
        <message>
            <source>Area</source>
            <translation>Superficie</translation>
        </message>
        <message>
            <source>AutoSize</source>
            <translation>Taille auto</translation>
        </message>
        <message>
            <source>Bevel:</source>
            <translation>Biseau :</translation>
        </message>
        <message>
            <source>Capital</source>
            <translation>Capitale</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Centré</translation>
        </message>
        <message>
            <source>Close Dataset</source>
            <translation>Fermer la table</translation>
        </message>
        <message>
            <source>Continent</source>
            <translation>Continent</translation>
        </message>
        <message>
            <source>Country is not in the American Continent</source>
            <translation>Le pays n’est pas sur le continent américain</translation>
        </message>
        <message>
            <source>Dataset State</source>
            <translation>État des données</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Field:</source>
            <translation>Champ :</translation>
        </message>
        <message>
            <source>Font:</source>
            <translation>Police :</translation>
        </message>
        <message>
            <source>Hint Style:</source>
            <translation>Mode :</translation>
        </message>
        <message>
            <source>Hint:</source>
            <translation>Info-bulle :</translation>
        </message>
        <message>
            <source>Image:</source>
            <translation>Image :</translation>
        </message>
        <message>
            <source>Item 1</source>
            <translation>Élément 1</translation>
        </message>
        <message>
            <source>Item 2</source>
            <translation>Élément 2</translation>
        </message>
        <message>
            <source>Item 3</source>
            <translation>Élément 3</translation>
        </message>
        <message>
            <source>Item 4</source>
            <translation>Élément 4</translation>
        </message>
        <message>
            <source>Item 5</source>
            <translation>Élément 5</translation>
        </message>
        <message>
            <source>Item 6</source>
            <translation>Élément 6</translation>
        </message>
        <message>
            <source>Item 7</source>
            <translation>Élément 7</translation>
        </message>
        <message>
            <source>Item 8</source>
            <translation>Élément 8</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Gauche</translation>
        </message>
        <message>
            <source>Lowered</source>
            <translation>Enfoncé</translation>
        </message>
        <message>
            <source>Max:</source>
            <translation>Max :</translation>
        </message>
        <message>
            <source>Min:</source>
            <translation>Min :</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Aucun</translation>
        </message>
        <message>
            <source>Open Dataset</source>
            <translation>Ouvrir la table</translation>
        </message>
        <message>
            <source>Position:</source>
            <translation>Position :</translation>
        </message>
        <message>
            <source>Progress Style</source>
            <translation>Style de progression</translation>
        </message>
        <message>
            <source>Raised</source>
            <translation>Relevé</translation>
        </message>
        <message>
            <source>Record Count</source>
            <translation>Position de l’enregistrement</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Droite</translation>
        </message>
        <message>
            <source>Select...</source>
            <translation>Choisir…</translation>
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
            <translation>Propriétés &amp;&amp; événements de la barre :
1- Menu : clic droit sur la population.
2- Clic : sur l’état des données.
3- Double-clic : sur l’heure.</translation>
        </message>
        <message>
            <source>Style:</source>
            <translation>Style :</translation>
        </message>
        <message>
            <source>TStatusbarZorv Demo</source>
            <translation>Démo TStatusbarZorv</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <source>Test Progress bar style here by dragging the thumb on the scroll bar.</source>
            <translation>Testez ici le style barre de progression en faisant glisser le curseur de la barre de défilement.</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Texte :</translation>
        </message>
        <message>
            <source>To Add new panels please use New Panel page.</source>
            <translation>Nouveaux volets : page « Nouveau ».</translation>
        </message>
        <message>
            <source>To activate/deactivate the connected dataset click here -&gt;</source>
            <translation>Ouvrir/fermer les données connectées : ici -&gt;</translation>
        </message>
        <message>
            <source>Visible</source>
            <translation>Visible</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Largeur :</translation>
        </message>
        <message>
            <source>You have clicked Dataset State Panel</source>
            <translation>Vous avez cliqué sur le volet État des données</translation>
        </message>
        <message>
            <source>You have double clicked Time Panel</source>
            <translation>Vous avez double-cliqué sur le volet Heure</translation>
        </message>
        <message>
            <source>Zorv Statusbar Demo</source>
            <translation>Démo de la barre d’état Zorv</translation>
        </message>
    </context>
</TS>
