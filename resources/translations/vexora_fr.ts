<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Über</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;third-party-licenses&quot;&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Drittanbieter-Lizenzinformation...&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;third-party-licenses&quot;&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Informations sur les licences tierces...&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CamEditDialog</name>
    <message>
        <source>Kameradaten bearbeiten</source>
        <translation>Modifier les données de l&apos;appareil</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Eingabe mittels:</source>
        <translation>Saisie par :</translation>
    </message>
    <message>
        <source>Äquivalente Brennweite bei 35mm Kleinbild-Kamera</source>
        <translation>Focale équivalente d&apos;un appareil 35 mm</translation>
    </message>
    <message>
        <source>Min. Brennweite:</source>
        <translation>Focale min. :</translation>
    </message>
    <message>
        <source>Max. Brennweite:</source>
        <translation>Focale max. :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Tatsächliche Brennweite der Digitalkamera</source>
        <translation>Focale réelle de l&apos;appareil numérique</translation>
    </message>
    <message>
        <source>Brennweitenverlängerungsfaktor der Kamera</source>
        <translation>Facteur de conversion de focale de l&apos;appareil</translation>
    </message>
    <message>
        <source>Verlängerungsfaktor:</source>
        <translation>Facteur :</translation>
    </message>
    <message>
        <source>Den Wert für das 35mm-Brennweiten-Äquivalent aus den Exif-Daten verwenden, falls vorhanden.</source>
        <translation>Utiliser l&apos;équivalent de focale 35 mm des données EXIF s&apos;il existe.</translation>
    </message>
    <message>
        <source>EXIF-Kennung der Kamera</source>
        <translation>Identification EXIF de l&apos;appareil</translation>
    </message>
    <message>
        <source>MAKE:</source>
        <translation>MAKE :</translation>
    </message>
    <message>
        <source>MODEL:</source>
        <translation>MODEL :</translation>
    </message>
</context>
<context>
    <name>CmdLineProcessor</name>
    <message>
        <source>Ein Projekt und Bilder können nicht gemischt werden: %1 neben dem Projekt %2</source>
        <translation>Un projet et des images ne peuvent pas être mélangés : %1 à côté du projet %2</translation>
    </message>
    <message>
        <source>Ein Projekt und Bilder können nicht gemischt werden: %1 ist ein Projekt</source>
        <translation>Un projet et des images ne peuvent pas être mélangés : %1 est un projet</translation>
    </message>
    <message>
        <source>Option %1: %2 ist keine Zahl im Bereich %3</source>
        <translation>Option %1 : %2 n&apos;est pas un nombre dans l&apos;intervalle %3</translation>
    </message>
    <message>
        <source>Option %1: %2 liegt nicht im Bereich %3</source>
        <translation>Option %1 : %2 est hors de l&apos;intervalle %3</translation>
    </message>
    <message>
        <source>Option %1: %2 liegt nicht im Bereich %3, verwendet wird %4</source>
        <translation>Option %1 : %2 est hors de l&apos;intervalle %3, %4 est utilisé</translation>
    </message>
    <message>
        <source>Das Bild %1 fehlt im Panorama: keine Merkmale gefunden</source>
        <translation>L&apos;image %1 est absente du panorama : aucun point caractéristique trouvé</translation>
    </message>
    <message>
        <source>Das Bild %1 fehlt im Panorama: keine Passpunkte zu den anderen Bildern</source>
        <translation>L&apos;image %1 est absente du panorama : aucun point de contrôle avec les autres images</translation>
    </message>
    <message>
        <source>Die Ausgaben -o und -oi schreiben beide die Datei %1</source>
        <translation>Les sorties -o et -oi écriraient toutes deux le fichier %1</translation>
    </message>
    <message>
        <source>Die Ausgabe -o %1 liegt im Kachelordner %2, den die Ausgabe -oi ersetzt</source>
        <translation>La sortie -o %1 se trouve dans le dossier de tuiles %2 que la sortie -oi remplace</translation>
    </message>
</context>
<context>
    <name>ColorManagement</name>
    <message>
        <source>keines (sRGB)</source>
        <translation>aucun (sRGB)</translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Zuschneiden - Fischaugen-Bild</source>
        <translation>Recadrer - image fisheye</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder enthalten Bereiche, die vor der Verarbeitung entfernt werden sollten.
Sie können hier den automatisch ermittelten Zuschnitt bearbeiten.</source>
        <translation>Les images fisheye circulaires contiennent des zones qu&apos;il faut retirer avant le traitement.
Vous pouvez modifier ici le recadrage détecté automatiquement.</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Kreisförmiges Zuschneiden</source>
        <translation>Recadrage circulaire</translation>
    </message>
    <message>
        <source>Nur dieses Bild</source>
        <translation>Cette image seulement</translation>
    </message>
    <message>
        <source>Änderung nur auf dieses Bild anwenden</source>
        <translation>N&apos;appliquer la modification qu&apos;à cette image</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Bildgröße:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>%d x %d Pixel</source>
        <translation>%d x %d pixels</translation>
    </message>
    <message>
        <source>Alle zurücksetzen</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DConsoleDialog</name>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>DConsole</source>
        <translation>Console de débogage</translation>
    </message>
</context>
<context>
    <name>FXDialog</name>
    <message>
        <source>Tonkurve</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Laden...</source>
        <translation>Charger...</translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation>Enregistrer...</translation>
    </message>
</context>
<context>
    <name>FXDialog2</name>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>léger</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
</context>
<context>
    <name>FXDialog3</name>
    <message>
        <source>Farbausgleich</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Cyan - Rot:</source>
        <translation>Cyan - Rouge :</translation>
    </message>
    <message>
        <source>Magenta - Grün:</source>
        <translation>Magenta - Vert :</translation>
    </message>
    <message>
        <source>Gelb - Blau:</source>
        <translation>Jaune - Bleu :</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Helligkeit beibehalten</source>
        <translation>Conserver la luminosité</translation>
    </message>
</context>
<context>
    <name>FXDialog4</name>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Canal :</translation>
    </message>
    <message>
        <source>Eingabewerte</source>
        <translation>Valeurs d&apos;entrée</translation>
    </message>
    <message>
        <source>Ausgabewerte</source>
        <translation>Valeurs de sortie</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
</context>
<context>
    <name>FXDialog7</name>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
    <message>
        <source>Helligkeit:</source>
        <translation>Luminosité :</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Contraste :</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma :</translation>
    </message>
</context>
<context>
    <name>FXDialog8</name>
    <message>
        <source>Unscharfmaske</source>
        <translation>Masque flou</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Grenzwert:</source>
        <translation>Seuil :</translation>
    </message>
</context>
<context>
    <name>FXDlg</name>
    <message>
        <source>Fehler beim Speichern von &apos;%ls&apos;</source>
        <translation>Erreur à l&apos;enregistrement de « %ls »</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen von &apos;%ls&apos;</source>
        <translation>Erreur à l&apos;ouverture de « %ls »</translation>
    </message>
</context>
<context>
    <name>FocalSettingsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>GeotaggingDialog</name>
    <message>
        <source>Standort bearbeiten (Geotagging)</source>
        <translation>Modifier le lieu (géolocalisation)</translation>
    </message>
    <message>
        <source>Hier können Sie dem Panorama Ortsinformation hinzufügen oder bearbeiten.

Breiten- und Längengrad können in Dezimalschreibweise (z.B. -74,0445) oder Gradschreibweise (z.B. W74° 2&apos; 40,2&quot; oder 74° 2,670&apos; W) angegeben werden. Alternativ können Sie eine Url aus Google Maps, Bing Maps oder Yahoo Maps mit Ortsinformation in eines der Felder kopieren.</source>
        <translation>Vous pouvez ajouter ou modifier ici le lieu du panorama.

La latitude et la longitude peuvent être données en notation décimale (p. ex. -74,0445) ou en degrés (p. ex. W74° 2&apos; 40,2&quot; ou 74° 2,670&apos; W). Vous pouvez aussi coller dans l&apos;un des champs une URL de Google Maps, Bing Maps ou Yahoo Maps contenant un lieu.</translation>
    </message>
    <message>
        <source>GPS-Koordinaten</source>
        <translation>Coordonnées GPS</translation>
    </message>
    <message>
        <source>Breitengrad:</source>
        <translation>Latitude :</translation>
    </message>
    <message>
        <source>Längengrad:</source>
        <translation>Longitude :</translation>
    </message>
    <message>
        <source>Richtung Bildmitte (°):</source>
        <translation>Direction du centre de l&apos;image (°) :</translation>
    </message>
    <message>
        <source>Höhe (m):</source>
        <translation>Altitude (m) :</translation>
    </message>
</context>
<context>
    <name>Hotspots</name>
    <message>
        <source>Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von %d Pixel aufweisen!</source>
        <translation>Les images de hotspot ne doivent pas dépasser %d pixels de largeur ou de hauteur !</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>HsConfigWidget</name>
    <message>
        <source>Transparenz (regulär):</source>
        <translation>Transparence (normale) :</translation>
    </message>
    <message>
        <source>Transparenz (onhover):</source>
        <translation>Transparence (survol) :</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source> sek</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> i/s</translation>
    </message>
    <message>
        <source>Wiederholungen:</source>
        <translation>Répétitions :</translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert.</source>
        <translation>Erreur lors de l&apos;enregistrement ! L&apos;image n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>the image has no pixels (%1 x %2)</source>
        <translation>l&apos;image n&apos;a aucun pixel (%1 x %2)</translation>
    </message>
    <message>
        <source>a row of %1 pixels is longer than the %2 bytes a row may take</source>
        <translation>une ligne de %1 pixels dépasse les %2 octets permis pour une ligne</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels an image may have</source>
        <translation>%1 x %2 pixels dépasse les %3 mégapixels permis pour une image</translation>
    </message>
    <message>
        <source>%1 x %2 Pixel haben in einer Datei von %3 Bytes keinen Platz</source>
        <translation>%1 x %2 pixels ne tiennent pas dans un fichier de %3 octets</translation>
    </message>
    <message>
        <source>%1 x %2 Pixel brauchen %3 MB, mehr als die %4 MB Speicher des Programms</source>
        <translation>%1 x %2 pixels demandent %3 Mo, plus que les %4 Mo de mémoire du programme</translation>
    </message>
</context>
<context>
    <name>ImageManageWidget</name>
    <message>
        <source>%d Bilder</source>
        <translation>%d images</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge (fullframe)</source>
        <translation>Fisheye plein format</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge (circular)</source>
        <translation>Fisheye circulaire</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>objectif standard</translation>
    </message>
    <message>
        <source>Brennweite &amp;nbsp;</source>
        <translation>Focale &amp;nbsp;</translation>
    </message>
    <message>
        <source>Abmessungen &amp;nbsp;</source>
        <translation>Dimensions &amp;nbsp;</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Brennweite (berechnet) &amp;nbsp;</source>
        <translation>Focale (calculée) &amp;nbsp;</translation>
    </message>
    <message>
        <source>HFoV &amp;nbsp;</source>
        <translation>CdV H &amp;nbsp;</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]...&amp;nbsp;</source>
        <translation>Paramètres d&apos;objectif [a,b,c,d,x,y]...&amp;nbsp;</translation>
    </message>
    <message>
        <source>Vignettierung [v1,v2,v3]...&amp;nbsp;</source>
        <translation>Vignetage [v1,v2,v3]...&amp;nbsp;</translation>
    </message>
    <message>
        <source>1 Bild</source>
        <translation>1 image</translation>
    </message>
    <message>
        <source>variabel</source>
        <translation>variable</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> pixels</translation>
    </message>
    <message>
        <source> Bit</source>
        <translation> bits</translation>
    </message>
    <message>
        <source> bei </source>
        <translation> à </translation>
    </message>
    <message>
        <source>nicht zugeordnet</source>
        <translation>non attribuée</translation>
    </message>
    <message>
        <source>bearbeiten</source>
        <translation>modifier</translation>
    </message>
    <message>
        <source>vyaw|vpitch &amp;nbsp;</source>
        <translation>vlacet|vtangage &amp;nbsp;</translation>
    </message>
    <message>
        <source>vx|vy|vz &amp;nbsp;</source>
        <translation>vx|vy|vz &amp;nbsp;</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Weißabgleich (R/B)</source>
        <translation>Balance des blancs (R/B)</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Name: </source>
        <translation>&lt;nobr&gt;Nom : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Brennweite: </source>
        <translation>&lt;nobr&gt;Focale : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Belichtung: </source>
        <translation>&lt;nobr&gt;Exposition : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;ISO: </source>
        <translation>&lt;nobr&gt;ISO : </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Abmessungen: </source>
        <translation>&lt;nobr&gt;Dimensions : </translation>
    </message>
    <message>
        <source> Pixel </source>
        <translation> pixels </translation>
    </message>
    <message>
        <source> Bit)</source>
        <translation> bits)</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Aufnahmedatum: </source>
        <translation>&lt;nobr&gt;Date de prise de vue : </translation>
    </message>
    <message>
        <source>Name &amp;nbsp;</source>
        <translation>Nom &amp;nbsp;</translation>
    </message>
    <message>
        <source>Aufnahmedatum &amp;nbsp;</source>
        <translation>Date de prise de vue &amp;nbsp;</translation>
    </message>
    <message>
        <source>Belichtung &amp;nbsp;</source>
        <translation>Exposition &amp;nbsp;</translation>
    </message>
    <message>
        <source>ISO &amp;nbsp;</source>
        <translation>ISO &amp;nbsp;</translation>
    </message>
</context>
<context>
    <name>InputImage</name>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>unknown image format</source>
        <translation>format d&apos;image inconnu</translation>
    </message>
    <message>
        <source>the image is too large</source>
        <translation>l&apos;image est trop grande</translation>
    </message>
    <message>
        <source>the image is too small to stitch</source>
        <translation>l&apos;image est trop petite pour l&apos;assemblage</translation>
    </message>
    <message>
        <source>the image could not be read</source>
        <translation>impossible de lire l&apos;image</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, too small or too narrow for the feature detector</source>
        <translation>%1 x %2 pixels, trop petite ou trop étroite pour la détection des points caractéristiques</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
</context>
<context>
    <name>KeypointEditorDialog</name>
    <message>
        <source>Kontrollpunkte bearbeiten</source>
        <translation>Modifier les points de contrôle</translation>
    </message>
    <message>
        <source>Es können hier die Kontrollpunkte bearbeitet werden, welche die Bilder verbinden.
Markieren Sie gemeinsame Elemente in zwei Bildern, um einen Kontrollpunkt einzufügen. Mit dem Flächen-Werkzeug können Sie gemeinsame Bereiche markieren, um Kontrollpunkte automatisch zu ergänzen.
Mit &quot;Entf&quot; können bestehende Kontrollpunkte gelöscht werden. Schlecht platzierte Kontrollpunkte können durch Verschieben mit der Maus korrigiert werden.</source>
        <translation>Vous pouvez modifier ici les points de contrôle qui relient les images.
Marquez des éléments communs dans deux images pour insérer un point de contrôle. Avec l&apos;outil de zone, vous pouvez marquer des zones communes pour ajouter automatiquement des points de contrôle.
Avec « Suppr », les points de contrôle existants peuvent être supprimés. Les points de contrôle mal placés peuvent être corrigés en les déplaçant avec la souris.</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille originale</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Punkt-Werkzeug</source>
        <translation>Outil point</translation>
    </message>
    <message>
        <source>Punkte markieren, um einen neuen Kontrollpunkt hinzuzufügen oder zu selektieren</source>
        <translation>Marquer des points pour ajouter ou sélectionner un point de contrôle</translation>
    </message>
    <message>
        <source>Flächen-Werkzeug</source>
        <translation>Outil zone</translation>
    </message>
    <message>
        <source>Bereiche markieren, um Gruppen von Kontrollpunkten hinzuzufügen oder zu entfernen</source>
        <translation>Marquer des zones pour ajouter ou supprimer des groupes de points de contrôle</translation>
    </message>
    <message>
        <source>Bild-Verknüpfungen</source>
        <translation>Liaisons d&apos;images</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Points de contrôle</translation>
    </message>
    <message>
        <source>Verknüpfungen zwischen den Bildern</source>
        <translation>Liaisons entre les images</translation>
    </message>
    <message>
        <source>Doppelklicken auf ein Bildpaar, um es im Editor zu öffnen</source>
        <translation>Double-cliquez sur une paire d&apos;images pour l&apos;ouvrir dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>Supprimer la liaison</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Supprimer les mauvais points de contrôle</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte aus allen Bild-Verknüpfungen entfernen und Ausrichtung optimieren</source>
        <translation>Supprimer les mauvais points de contrôle de toutes les liaisons d&apos;images et optimiser l&apos;alignement</translation>
    </message>
    <message>
        <source>Alle Kontrollpunkte neu verteilen</source>
        <translation>Redistribuer tous les points de contrôle</translation>
    </message>
    <message>
        <source>Kontrollpunkte in allen Verknüpfungen neu verteilen</source>
        <translation>Redistribuer les points de contrôle dans toutes les liaisons</translation>
    </message>
    <message>
        <source>Weitere Bild-Verknüpfungen suchen</source>
        <translation>Rechercher d&apos;autres liaisons d&apos;images</translation>
    </message>
    <message>
        <source>Sucht anhand der aktuellen Ausrichtung weitere Bildverknüpfungen und ergänzt diese</source>
        <translation>Recherche d&apos;autres liaisons d&apos;images à partir de l&apos;alignement actuel et les ajoute</translation>
    </message>
    <message>
        <source>Kontrollpunkte Bild 1 und 2</source>
        <translation>Points de contrôle des images 1 et 2</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ausgewählte Kontrollpunkte löschen</source>
        <translation>Supprimer les points de contrôle sélectionnés</translation>
    </message>
    <message>
        <source>Ausrichtung aktualisieren</source>
        <translation>Mettre à jour l&apos;alignement</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LensDatabaseDialog</name>
    <message>
        <source>Objektiv-Datenbank</source>
        <translation>Base d&apos;objectifs</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Laden und Speichern von&lt;br/&gt;Brennweite, Objektiv- und Vignettierungsparametern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Charger et enregistrer&lt;br/&gt;focale, paramètres d&apos;objectif et de vignetage&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aktuelles Objektiv eintragen</source>
        <translation>Enregistrer l&apos;objectif actuel</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&lt;p&gt;Linsenparameter:&lt;br/&gt;-&lt;br/&gt;Vignettierung:&lt;br/&gt;-&lt;br/&gt;-&lt;br/&gt;-&lt;/p&gt;</source>
        <translation>&lt;p&gt;Paramètres de l&apos;objectif :&lt;br/&gt;-&lt;br/&gt;Vignetage :&lt;br/&gt;-&lt;br/&gt;-&lt;br/&gt;-&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Neuer Eintrag: </source>
        <translation>Nouvelle entrée : </translation>
    </message>
    <message>
        <source>Datenbank-Eintrag: </source>
        <translation>Entrée de la base : </translation>
    </message>
    <message>
        <source>&lt;unbenannt&gt;</source>
        <translation>&lt;sans nom&gt;</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focale :</translation>
    </message>
    <message>
        <source> mm&lt;/b&gt;,  (</source>
        <translation> mm&lt;/b&gt;,  (</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>fisheye plein cadre</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>fisheye circulaire</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>objectif standard</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Paramètres de l&apos;objectif [a, b, c, d, décalage x, décalage y] :</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignetage [v1, v2, v3] :</translation>
    </message>
    <message>
        <source>Eintrag vorhanden</source>
        <translation>Entrée existante</translation>
    </message>
    <message>
        <source>Ein gleichnamiger Eintrag ist bereits vorhanden. Überschreiben?</source>
        <translation>Une entrée de ce nom existe déjà. L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <source>Möchten Sie diesen Eintrag wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer cette entrée ?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Erreur lors de l&apos;enregistrement ! Disque plein ou protégé en écriture !</translation>
    </message>
</context>
<context>
    <name>LensParametersDialog</name>
    <message>
        <source>Objektiv-Parameter und Vignettierung</source>
        <translation>Paramètres d&apos;objectif et vignettage</translation>
    </message>
    <message>
        <source>Brennweite und Verzeichnung</source>
        <translation>Focale et distorsion</translation>
    </message>
    <message>
        <source>Automatisch ermitteln</source>
        <translation>Déterminer automatiquement</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focale :</translation>
    </message>
    <message>
        <source>Regulär (rectilinear)</source>
        <translation>Normal (rectilinéaire)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Fisheye plein format</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>Fisheye circulaire</translation>
    </message>
    <message>
        <source>Objektiv-Typ:</source>
        <translation>Type d&apos;objectif :</translation>
    </message>
    <message>
        <source>Verzeichnung bearbeiten</source>
        <translation>Modifier la distorsion</translation>
    </message>
    <message>
        <source>x-Shift:</source>
        <translation>Décalage x :</translation>
    </message>
    <message>
        <source>y-Shift:</source>
        <translation>Décalage y :</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Vignettierung bearbeiten</source>
        <translation>Modifier le vignettage</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>35mm-Äquivalent bei Digitalkameras</source>
        <translation>Équivalent 35 mm pour les appareils numériques</translation>
    </message>
    <message>
        <source>HFoV:</source>
        <translation>CVH :</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Champ de vision horizontal</translation>
    </message>
    <message>
        <source>a:</source>
        <translation>a :</translation>
    </message>
    <message>
        <source>b:</source>
        <translation>b :</translation>
    </message>
    <message>
        <source>c:</source>
        <translation>c :</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d :</translation>
    </message>
    <message>
        <source>v1:</source>
        <translation>v1 :</translation>
    </message>
    <message>
        <source>v2:</source>
        <translation>v2 :</translation>
    </message>
    <message>
        <source>v3:</source>
        <translation>v3 :</translation>
    </message>
    <message>
        <source>Objektiv-Datenbank...</source>
        <translation>Base d&apos;objectifs...</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Paramètres de l&apos;objectif [a, b, c, d, décalage x, décalage y] :</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignetage [v1, v2, v3] :</translation>
    </message>
</context>
<context>
    <name>LicensesDialog</name>
    <message>
        <source>Drittanbieter-Lizenzinformation</source>
        <translation>Informations sur les licences tierces</translation>
    </message>
</context>
<context>
    <name>MDIChildWin</name>
    <message>
        <source>Einzelbilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>Vue 3D</translation>
    </message>
    <message>
        <source>2D-Ansicht</source>
        <translation>Vue 2D</translation>
    </message>
    <message>
        <source>Bild(er) drehen</source>
        <translation>Rotation des images</translation>
    </message>
</context>
<context>
    <name>MainDlg</name>
    <message>
        <source>Interaktives HTML5-Panorama/Zoom-Bild speichern...</source>
        <translation>Enregistrer le panorama/zoom interactif HTML5...</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Darstellungs-Typ:</source>
        <translation>Type d&apos;affichage :</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>MaskDialog</name>
    <message>
        <source>Maskierung bearbeiten</source>
        <translation>Modifier les masques</translation>
    </message>
    <message>
        <source>Mit einer Maske können Sie unerwünschte Bereiche von der Verwendung im Panorama ausschließen.
So lassen sich z.B. ein Stativ oder Personen und Objekte, die in einem Bild in den Überlappungsbereich ragen aus dem Panorama entfernen.
Sie können die Maske mit der Maus auftragen. Die linke Maustaste fügt Bereiche zur Maske hinzu, die rechte dient zum Löschen.
Ändern Sie die Pinselgröße mit [Alt]+[Linke Maustaste nach links/rechts].</source>
        <translation>Un masque permet d&apos;exclure du panorama des zones indésirables.
Vous pouvez ainsi retirer par exemple un trépied, ou des personnes et des objets qui entrent dans la zone de recouvrement d&apos;une image.
Peignez le masque à la souris : le bouton gauche ajoute des zones au masque, le bouton droit efface.
Changez la taille du pinceau avec [Alt]+[bouton gauche vers la gauche/droite].</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Charger un masque</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Alles maskieren</source>
        <translation>Tout masquer</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Eine Ansicht</source>
        <translation>Vue unique</translation>
    </message>
    <message>
        <source>Geteilte Ansicht</source>
        <translation>Vue partagée</translation>
    </message>
    <message>
        <source>Maskierungs-Werkzeug</source>
        <translation>Outil de masquage</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Taille du pinceau :</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Forme :</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Vorschaufarbe:</source>
        <translation>Couleur d&apos;aperçu :</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Keine Kontrollpunkte in maskierten Bereichen</source>
        <translation>Aucun point de contrôle dans les zones masquées</translation>
    </message>
    <message>
        <source>Es werden keine Kontrollpunkte in maskierten Bereichen angelegt. Vorhandene Kontrollpunkte werden gelöscht.</source>
        <translation>Aucun point de contrôle n&apos;est placé dans les zones masquées. Les points existants y sont supprimés.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Ne plus afficher cette remarque</translation>
    </message>
</context>
<context>
    <name>PanoImportDialog</name>
    <message>
        <source>Bestehendes Panoramabild importieren</source>
        <translation>Importer une image panoramique existante</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Panorama-Eigenschaften</source>
        <translation>Propriétés du panorama</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>360°-Rundum-Panorama</source>
        <translation>Panorama complet à 360°</translation>
    </message>
    <message>
        <source>Weitwinkel-Panorama (nicht-360°)</source>
        <translation>Panorama grand angle (pas 360°)</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection :</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV):</source>
        <translation>Champ de vision horizontal (HFOV) :</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV):</source>
        <translation>Champ de vision vertical (VFOV) :</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld:</source>
        <translation>Plage du champ vertical :</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Lage des Horizonts:</source>
        <translation>Position de l&apos;horizon :</translation>
    </message>
    <message>
        <source>Fortfahren mit Horizont begradigen</source>
        <translation>Continuer en redressant l&apos;horizon</translation>
    </message>
    <message>
        <source>Fortfahren mit Zuschneiden</source>
        <translation>Continuer avec le recadrage</translation>
    </message>
    <message>
        <source>Die folgenden Eingaben sind für die korrekte Darstellung als HTML5-Panorama nötig.
Wenn das Panorama nur als Bild oder für den Druck weiterverarbeitet werden soll, sind diese Daten nicht von Bedeutung.</source>
        <translation>Les saisies suivantes sont nécessaires pour afficher correctement le panorama en HTML5.
Si le panorama ne sert que d&apos;image ou pour l&apos;impression, ces valeurs n&apos;ont pas d&apos;importance.</translation>
    </message>
</context>
<context>
    <name>PanoInfoDialog</name>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Propriétés du panorama</translation>
    </message>
    <message>
        <source>In Zwischenablage kopieren</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]</source>
        <translation>Paramètres de l&apos;objectif [a,b,c,d,x,y]</translation>
    </message>
    <message>
        <source>Vignettierungsparameter [v1,v2,v3]</source>
        <translation>Paramètres du vignettage [v1,v2,v3]</translation>
    </message>
    <message>
        <source>Farbprofil</source>
        <translation>Profil de couleur</translation>
    </message>
    <message>
        <source>Dateinamen Einzelbilder</source>
        <translation>Noms des images sources</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Nom : </translation>
    </message>
</context>
<context>
    <name>PanoramaBase</name>
    <message>
        <source>Fehler beim Laden als Bild von %ls !</source>
        <translation>Erreur au chargement de %ls comme image !</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Bild %ls laden...</source>
        <translation>Chargement de l&apos;image %ls...</translation>
    </message>
    <message>
        <source>Datei %ls nicht gefunden!</source>
        <translation>Fichier %ls introuvable !</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat in Datei %ls !</source>
        <translation>Format d&apos;image inconnu dans le fichier %ls !</translation>
    </message>
    <message>
        <source>Fehler beim Laden von %ls !</source>
        <translation>Erreur au chargement de %ls !</translation>
    </message>
    <message>
        <source>Die Bildpunkte dieser Bilder konnten nicht wieder geladen werden, ihre temporären Dateien fehlen:
%ls
Bitte das Projekt neu öffnen.</source>
        <translation>Les pixels de ces images n&apos;ont pas pu être rechargés ; leurs fichiers temporaires manquent :
%ls
Veuillez rouvrir le projet.</translation>
    </message>
</context>
<context>
    <name>PanoramaMultiRow</name>
    <message>
        <source>Belichtung angleichen...</source>
        <translation>Harmonisation de l&apos;exposition...</translation>
    </message>
    <message>
        <source>Bilder analysieren...</source>
        <translation>Analyse des images...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern...</source>
        <translation>Fusion/rendu...</translation>
    </message>
    <message>
        <source>Bilder ausrichten...</source>
        <translation>Alignement des images...</translation>
    </message>
    <message>
        <source>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</source>
        <translation>Espace disque temporaire insuffisant !
Veuillez choisir un autre lecteur pour les fichiers temporaires.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Mémoire insuffisante !
Essayez de recréer le panorama à partir d&apos;images sources réduites.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>PanoramaSingleRow</name>
    <message>
        <source>Panoramabild berechnen</source>
        <translation>Calcul du panorama</translation>
    </message>
    <message>
        <source>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</source>
        <translation>Espace disque temporaire insuffisant !
Veuillez choisir un autre lecteur pour les fichiers temporaires.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Mémoire insuffisante !
Essayez de recréer le panorama à partir d&apos;images sources réduites.</translation>
    </message>
    <message>
        <source>Bild %1 verformen...</source>
        <translation>Déformation de l&apos;image %1...</translation>
    </message>
    <message>
        <source>Überlappung Bild %1 und %2 suchen...</source>
        <translation>Recherche du chevauchement des images %1 et %2...</translation>
    </message>
    <message>
        <source>Nur sehr kleine Überlappungen gefunden!
Trotzdem versuchen Brennweite zu bestimmen?</source>
        <translation>Seuls de très petits chevauchements ont été trouvés !
Essayer quand même de déterminer la focale ?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Brennweite abschätzen...</source>
        <translation>Estimation de la focale...</translation>
    </message>
    <message>
        <source>Bilder verformen...</source>
        <translation>Déformation des images...</translation>
    </message>
    <message>
        <source>Bildüberlappungen ermitteln...</source>
        <translation>Recherche des chevauchements...</translation>
    </message>
    <message>
        <source>Details anpassen...</source>
        <translation>Ajustement des détails...</translation>
    </message>
    <message>
        <source>Überblenden...</source>
        <translation>Fusion...</translation>
    </message>
    <message>
        <source>Vignettierung abschätzen...</source>
        <translation>Estimation du vignettage...</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>PicInfoDialog</name>
    <message>
        <source>Bildinformation</source>
        <translation>Informations sur l&apos;image</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <source>Farbprofil</source>
        <translation>Profil de couleur</translation>
    </message>
    <message>
        <source>EXIF Daten</source>
        <translation>Données EXIF</translation>
    </message>
    <message>
        <source>%dx%d Pixel</source>
        <translation>%dx%d pixels</translation>
    </message>
    <message>
        <source>%d Bit/Kanal</source>
        <translation>%d bits/canal</translation>
    </message>
</context>
<context>
    <name>PopupOverviewDialog</name>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
</context>
<context>
    <name>PrefsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Stitch-Parameter</source>
        <translation>Paramètres d&apos;assemblage</translation>
    </message>
    <message>
        <source>Farbverwaltung</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>Ordner zum Speichern temporärer Daten</source>
        <translation>Dossier des données temporaires</translation>
    </message>
    <message>
        <source>Temp-Ordner des Systems verwenden</source>
        <translation>Utiliser le dossier temporaire du système</translation>
    </message>
    <message>
        <source>Anderen Ordner verwenden</source>
        <translation>Utiliser un autre dossier</translation>
    </message>
    <message>
        <source>Ordner...</source>
        <translation>Dossier...</translation>
    </message>
    <message>
        <source>Ordner:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Farbschema:</source>
        <translation>Jeu de couleurs :</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Projektauswahl-Fenster anzeigen</source>
        <translation>Afficher la fenêtre de choix du projet</translation>
    </message>
    <message>
        <source>Projektauswahl-Fenster beim Erstellen eines neuen Projekts anzeigen</source>
        <translation>Afficher la fenêtre de choix du projet lors de la création d&apos;un nouveau projet</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Zeige Hinweis, wenn:</source>
        <translation>Afficher une remarque lorsque :</translation>
    </message>
    <message>
        <source>Die Viewpoint-Korrektur aktiviert wird</source>
        <translation>La correction du point de vue est activée</translation>
    </message>
    <message>
        <source>Das Projekt Polygon-Hotspots enthält</source>
        <translation>Le projet contient des hotspots polygonaux</translation>
    </message>
    <message>
        <source>Das Panorama die Maximalgröße für manche Bildformate überschreitet</source>
        <translation>Le panorama dépasse la taille maximale de certains formats d&apos;image</translation>
    </message>
    <message>
        <source>In den kontrollpunktgestützten Modus umgeschaltet wird</source>
        <translation>Le mode par points de contrôle est activé</translation>
    </message>
    <message>
        <source>Automatisch auf Updates prüfen</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Einzelbilder-Import / Panorama-Export</source>
        <translation>Import des images / export du panorama</translation>
    </message>
    <message>
        <source>Bilder anhand EXIF-Daten automatisch drehen</source>
        <translation>Pivoter automatiquement les images selon les données EXIF</translation>
    </message>
    <message>
        <source>Orientierung der Bilder (Hoch-/Querformat) erkennen und verarbeiten</source>
        <translation>Détecter et traiter l&apos;orientation des images (portrait/paysage)</translation>
    </message>
    <message>
        <source>EXIF-Daten in Panorama übernehmen</source>
        <translation>Reprendre les données EXIF dans le panorama</translation>
    </message>
    <message>
        <source>Quellverzeichnis beim Speichern vorschlagen</source>
        <translation>Proposer le dossier source à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Namensvorschlag aus Einzelbild beim Speichern</source>
        <translation>Proposer un nom tiré de l&apos;image source à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Metadaten für Google+™/Google Maps™ Views hinzufügen</source>
        <translation>Ajouter les métadonnées pour Google+™/Google Maps™ Views</translation>
    </message>
    <message>
        <source>Fügt bei sphärischen (equirectanglar) Panoramen Metadaten für die Erkennung als Panorama in Google+/Google Maps Views hinzu.</source>
        <translation>Ajoute aux panoramas sphériques (équirectangulaires) les métadonnées qui les font reconnaître comme panoramas dans Google+/Google Maps Views.</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre un fondu rapide et de qualité ; la méthode adaptative analyse le contenu de l&apos;image et évite les défauts dus aux objets en mouvement (images fantômes)</translation>
    </message>
    <message>
        <source>Mehrreihige Panoramen</source>
        <translation>Panoramas multi-rangées</translation>
    </message>
    <message>
        <source>Einreihige Panoramen</source>
        <translation>Panoramas à une rangée</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Qualité de la détection :</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Qualité et effort de l&apos;alignement automatique des images des panoramas multi-rangées.</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Optimiser automatiquement les points de contrôle</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte nach dem Ausrichten automatisch optimieren</source>
        <translation>Optimiser automatiquement les mauvais points de contrôle après l&apos;alignement</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für reguläre Objektive:</source>
        <translation>Action d&apos;optimisation pour objectifs normaux :</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für Fischaugen-Objektive:</source>
        <translation>Action d&apos;optimisation pour objectifs fisheye :</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Supprimer les mauvais points de contrôle</translation>
    </message>
    <message>
        <source>Neuverteilung + schlechte Kontrollpunkte entfernen</source>
        <translation>Redistribuer + supprimer les mauvais points de contrôle</translation>
    </message>
    <message>
        <source>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt;= 18mm)</source>
        <translation>Forte correction d&apos;objectif automatique aux très courtes focales (&lt;= 18mm)</translation>
    </message>
    <message>
        <source>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt; 16mm)</source>
        <translation>Forte correction d&apos;objectif automatique aux très courtes focales (&lt; 16mm)</translation>
    </message>
    <message>
        <source>Überblend-Verfahren:</source>
        <translation>Méthode de fondu :</translation>
    </message>
    <message>
        <source>Adaptives Multiband-Blending (Anti-Ghost)</source>
        <translation>Fondu multibande adaptatif (anti-fantôme)</translation>
    </message>
    <message>
        <source>Adaptives Multiband bei Panoramen bis</source>
        <translation>Multibande adaptatif pour les panoramas jusqu&apos;à</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Statisches Multiband-Blending (Standard)</source>
        <translation>Fondu multibande statique (standard)</translation>
    </message>
    <message>
        <source>Überlappungen der Einzelbilder</source>
        <translation>Recouvrement des images</translation>
    </message>
    <message>
        <source>Minimale Überlappung:</source>
        <translation>Recouvrement minimal :</translation>
    </message>
    <message>
        <source>Maximale Überlappung:</source>
        <translation>Recouvrement maximal :</translation>
    </message>
    <message>
        <source>Max. vertikaler Versatz:</source>
        <translation>Décalage vertical max. :</translation>
    </message>
    <message>
        <source>Detailanpassungen zwischen den Bildern</source>
        <translation>Ajustement des détails entre les images</translation>
    </message>
    <message>
        <source>Iterationstiefe:</source>
        <translation>Profondeur d&apos;itération :</translation>
    </message>
    <message>
        <source>Minimale Kachelgröße:</source>
        <translation>Taille minimale des tuiles :</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>Größe der Einzelbilder in Vorschau reduzieren auf:</source>
        <translation>Réduire les images de l&apos;aperçu à :</translation>
    </message>
    <message>
        <source>Belichtungskorrektur</source>
        <translation>Correction d&apos;exposition</translation>
    </message>
    <message>
        <source>Belichtungskorrektur des Panoramas</source>
        <translation>Correction d&apos;exposition du panorama</translation>
    </message>
    <message>
        <source>Gesamthelligkeit verbessern</source>
        <translation>Améliorer la luminosité globale</translation>
    </message>
    <message>
        <source>Belichtung der Einzelbilder angleichen</source>
        <translation>Harmoniser l&apos;exposition des images</translation>
    </message>
    <message>
        <source>Helligkeit der Einzelbilder einander angleichen</source>
        <translation>Harmoniser la luminosité des images entre elles</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder angleichen</source>
        <translation>Harmoniser la balance des blancs des images</translation>
    </message>
    <message>
        <source>Farbtemperatur der Einzelbilder einander angleichen</source>
        <translation>Harmoniser la température de couleur des images entre elles</translation>
    </message>
    <message>
        <source>&quot;Exif-Brennweite verwenden&quot; voreinstellen</source>
        <translation>Présélectionner « Utiliser la focale EXIF »</translation>
    </message>
    <message>
        <source>Digitalkameras in Datenbank</source>
        <translation>Appareils photo numériques de la base</translation>
    </message>
    <message>
        <source>Hinzufügen...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Bearbeiten...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Hinweis: Die Produkt- und Markennamen der Kameras sind eingetragene Warenzeichen Ihrer jeweiligen Eigentümer.</source>
        <translation>Remarque : les noms de produits et de marques des appareils sont des marques déposées de leurs propriétaires respectifs.</translation>
    </message>
    <message>
        <source>Farbverwaltung aktiv (ICC-Farbprofile nutzen und übertragen)</source>
        <translation>Gestion des couleurs active (utiliser et transmettre les profils ICC)</translation>
    </message>
    <message>
        <source>Darstellung auf dem Bildschirm:</source>
        <translation>Affichage à l&apos;écran :</translation>
    </message>
    <message>
        <source>Keine Farbkorrektur</source>
        <translation>Aucune correction des couleurs</translation>
    </message>
    <message>
        <source>Farbkorrigierte Darstellung</source>
        <translation>Affichage corrigé des couleurs</translation>
    </message>
    <message>
        <source>System-Bildschirmprofil:</source>
        <translation>Profil d&apos;écran du système :</translation>
    </message>
    <message>
        <source>keines (sRGB)</source>
        <translation>aucun (sRGB)</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Importer/Exporter</translation>
    </message>
    <message>
        <source>Kameras</source>
        <translation>Appareils photo</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>PreviewRenderer</name>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
</context>
<context>
    <name>PrintPosterDialog</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Einrichten...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Ganzes Poster anzeigen</source>
        <translation>Afficher tout le poster</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>zoomIn</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>zoomOut</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Alle Seiten zum Drucken auswählen</source>
        <translation>Sélectionner toutes les pages à imprimer</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Annuler la sélection</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>+10 %</source>
        <translation>+10 %</translation>
    </message>
    <message>
        <source>Bild 10% vergrößern</source>
        <translation>Agrandir l&apos;image de 10 %</translation>
    </message>
    <message>
        <source>-10 %</source>
        <translation>-10 %</translation>
    </message>
    <message>
        <source>Bild 10% verkleinern</source>
        <translation>Réduire l&apos;image de 10 %</translation>
    </message>
    <message>
        <source>Auf Seitenbreite</source>
        <translation>Sur la largeur de page</translation>
    </message>
    <message>
        <source>Seitenbreite komplett ausfüllen</source>
        <translation>Remplir toute la largeur de page</translation>
    </message>
    <message>
        <source>Auf Seitenhöhe</source>
        <translation>Sur la hauteur de page</translation>
    </message>
    <message>
        <source>Seitenhöhe komplett ausfüllen</source>
        <translation>Remplir toute la hauteur de page</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Seitenzahl: 99 x 99 Seiten</source>
        <translation>Pages : 99 x 99</translation>
    </message>
    <message>
        <source>0 Seite(n) ausgewählt</source>
        <translation>0 page(s) sélectionnée(s)</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Marges de page</translation>
    </message>
    <message>
        <source>links:</source>
        <translation>gauche :</translation>
    </message>
    <message>
        <source>rechts:</source>
        <translation>droite :</translation>
    </message>
    <message>
        <source>oben:</source>
        <translation>haut :</translation>
    </message>
    <message>
        <source>unten:</source>
        <translation>bas :</translation>
    </message>
    <message>
        <source>Markierungen</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Schnittmarken</source>
        <translation>Traits de coupe</translation>
    </message>
    <message>
        <source>Kleberänder</source>
        <translation>Bandes de collage</translation>
    </message>
    <message>
        <source>Überfüllung</source>
        <translation>Débord</translation>
    </message>
    <message>
        <source>links und oben:</source>
        <translation>gauche et haut :</translation>
    </message>
    <message>
        <source>Mit überlappenden Bereichen an den Klebestellen drucken, um weiße Ränder nach Schneiden und Kleben zu vermeiden.</source>
        <translation>Imprimer avec des zones qui se chevauchent aux collages pour éviter des bords blancs après découpe et collage.</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Fortschritt...</source>
        <translation>Progression...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProjectTypeDialog</name>
    <message>
        <source>Neues Projekt - Aufgabe auswählen</source>
        <translation>Nouveau projet - choisir une tâche</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama erstellen</source>
        <translation>Créer un panorama multi-rangées</translation>
    </message>
    <message>
        <source>Einreihiges Panorama erstellen</source>
        <translation>Créer un panorama à une rangée</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Assembler un document</translation>
    </message>
    <message>
        <source>Panoramabild importieren</source>
        <translation>Importer une image panoramique</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht mehr anzeigen</source>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Dient z.B. dem Zusammenfügen von gescannten Kartenteilen.</source>
        <translation>Assemble une rangée d&apos;images partielles d&apos;un document, par exemple les parties numérisées d&apos;une carte.</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe z.B. als interaktives Panorama.</source>
        <translation>Importe une image panoramique existante - pour la retoucher ou la publier, par exemple en panorama interactif.</translation>
    </message>
    <message>
        <source>Ein bestehendes Vexora-Projekt öffnen und bearbeiten oder ausgeben.</source>
        <translation>Ouvre un projet Vexora existant pour le modifier ou le publier.</translation>
    </message>
    <message>
        <source>Fügt Bilder zu einem klassischen, einreihigen Teil- oder 360°-Rundum-Panorama zusammen.</source>
        <translation>Assemble des images en un panorama classique à une rangée, partiel ou à 360°.</translation>
    </message>
    <message>
        <source>Fügt Bilder zusammen, die in beliebiger Anordnung oder mehreren Reihen vorliegen können. Ermöglicht komplette 360°x180°-Panoramen.</source>
        <translation>Assemble des images prises dans n&apos;importe quelle disposition ou en plusieurs rangées. Permet des panoramas complets 360°x180°.</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Vexora Handbuch.pdf</source>
        <translation>Manuel Vexora.pdf</translation>
    </message>
    <message>
        <source>VexoraViewer/Dokumentation.pdf</source>
        <translation>VexoraViewer/Documentation-fr.pdf</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Mit der Maus können Sie einzelne Kachelpaare anwählen und gegeneinander verschieben. Strg-Taste für Mehrfachselektion.</source>
        <translation>Avec la souris, vous pouvez sélectionner des paires de tuiles et les décaler l&apos;une par rapport à l&apos;autre. Touche Ctrl pour une sélection multiple.</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus an den Rändern der Überlappungen, um den Überblendbereich zu ändern.</source>
        <translation>Faites glisser les bords des chevauchements avec la souris pour modifier la zone de fondu.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern und ihn an den Ecken drehen.</source>
        <translation>Vous pouvez modifier la taille de la zone à recadrer par ses bords et la faire pivoter par ses coins.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern bzw. die Mitte verschieben.</source>
        <translation>Vous pouvez modifier la taille de la zone à recadrer par ses bords ou en déplacer le centre.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Im Dateimanager zeigen</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Korrekturen am Panorama vornehmen</source>
        <translation>Apporter des corrections au panorama</translation>
    </message>
    <message>
        <source>Manuelles Bearbeiten des Panoramas</source>
        <translation>Modifier le panorama manuellement</translation>
    </message>
    <message>
        <source>Bildqualität verbessern</source>
        <translation>Améliorer la qualité de l&apos;image</translation>
    </message>
    <message>
        <source>Filter zur Verbesserung von Bildfarben und -schärfe</source>
        <translation>Filtres pour améliorer les couleurs et la netteté de l&apos;image</translation>
    </message>
    <message>
        <source>Einzelbilder des Panoramas zur Nachbearbeitung speichern</source>
        <translation>Enregistrer les images sources du panorama pour les retoucher</translation>
    </message>
    <message>
        <source>Bestehende Panoramabilder importieren oder Einzelbilder exportieren</source>
        <translation>Importer des images panoramiques existantes ou exporter les images sources</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Aligner</translation>
    </message>
    <message>
        <source>4. Schritt: Bilder ausrichten und angleichen</source>
        <translation>Étape 4 : aligner et harmoniser les images</translation>
    </message>
    <message>
        <source>Bilder ausrichten</source>
        <translation>Aligner les images</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Panorama speichern</source>
        <translation>Enregistrer le panorama</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama erstellen</source>
        <translation>Créer un panorama multi-rangées</translation>
    </message>
    <message>
        <source>Einreihiges Panorama erstellen</source>
        <translation>Créer un panorama à une rangée</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Assembler un document</translation>
    </message>
    <message>
        <source>Aufgabe:</source>
        <translation>Tâche :</translation>
    </message>
    <message>
        <source>Ansicht:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille originale</translation>
    </message>
    <message>
        <source>Optimale Höhe</source>
        <translation>Hauteur optimale</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Übersicht - Bei gedrückter linker Maustaste im Bild navigieren</source>
        <translation>Vue d&apos;ensemble - maintenez le bouton gauche de la souris enfoncé pour naviguer dans l&apos;image</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Aligner les images d&apos;un panorama (partiel) à une rangée</translation>
    </message>
    <message>
        <source>RAW-Parameter</source>
        <translation>Paramètres RAW</translation>
    </message>
    <message>
        <source>Möchten Sie die Parameter für den RAW-Import verändern?</source>
        <translation>Voulez-vous modifier les paramètres de l&apos;importation RAW ?</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Enregistrer comme image sous...</translation>
    </message>
    <message>
        <source>%ls besteht bereits.
Möchten Sie sie ersetzen?</source>
        <translation>%ls existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen</source>
        <translation>Assembler une rangée d&apos;images partielles d&apos;un document</translation>
    </message>
    <message>
        <source>Panorama ausrichten</source>
        <translation>Aligner le panorama</translation>
    </message>
    <message>
        <source>Bilder eines mehrreihigen Panoramas ausrichten</source>
        <translation>Aligner les images d&apos;un panorama multi-rangées</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>Aligner un panorama (partiel)</translation>
    </message>
    <message>
        <source>Das Panorama kann nun mit &apos;Speichern&apos; in verschiedenen Formaten ausgegeben oder ausgedruckt werden.

Sie können das Panoramabild noch mit &apos;Optimieren&apos; und &apos;Skalieren&apos; nachbearbeiten oder es mittels &apos;Hotspots&apos; zum Teil einer virtuellen Tour machen.

Ebenso können Sie mit &apos;Bearbeiten&apos; oder &apos;Berechnen/Zuschneiden&apos; nochmal zurückgehen und Korrekturen am Panorama vornehmen</source>
        <translation>Le panorama peut maintenant être enregistré dans différents formats avec &apos;Enregistrer&apos;, ou imprimé.

Vous pouvez encore retoucher l&apos;image du panorama avec &apos;Optimiser&apos; et &apos;Redimensionner&apos;, ou en faire une partie d&apos;une visite virtuelle avec &apos;Hotspots&apos;.

Vous pouvez aussi revenir en arrière avec &apos;Modifier&apos; ou &apos;Calculer/Recadrer&apos; et corriger le panorama</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>L&apos;affichage montre les images alignées en résolution réduite, pas encore la qualité finale du panorama. Celle-ci n&apos;est atteinte qu&apos;avec &apos;Calculer/Recadrer&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>L&apos;affichage montre un aperçu réduit, pas encore la qualité finale du panorama. Celle-ci n&apos;est atteinte qu&apos;avec &apos;Calculer/Recadrer&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Dokuments.

Sie können Korrekturen mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Zusammenfügen mittels &apos;Berechnen/Zuschneiden&apos; abschließen.</source>
        <translation>L&apos;affichage montre maintenant un aperçu du document.

Vous pouvez faire des corrections avec les fonctions du menu &apos;Modifier&apos; ou terminer l&apos;assemblage avec &apos;Calculer/Recadrer&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>L&apos;affichage montre maintenant un aperçu du panorama.

Vous pouvez corriger le panorama avec les fonctions du menu &apos;Modifier&apos; ou le terminer avec &apos;Calculer/Recadrer&apos;.</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Bearbeiten und fertigstellen</source>
        <translation>Assembler un document - modifier et terminer</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Einzelbilder importieren</source>
        <translation>Assembler un document - importer les images</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Nachbearbeiten und ausgeben</source>
        <translation>Assembler un document - retoucher et exporter</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Bearbeiten und fertigstellen</source>
        <translation>Panorama à une rangée - modifier et terminer</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Einzelbilder importieren</source>
        <translation>Panorama à une rangée - importer les images</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Panorama à une rangée - retoucher et exporter</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Bearbeiten und fertigstellen</source>
        <translation>Panorama multi-rangées - modifier et terminer</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Bildausrichtung bearbeiten</source>
        <translation>Panorama multi-rangées - modifier l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Einzelbilder importieren</source>
        <translation>Panorama multi-rangées - importer les images</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Grafiken einfügen</source>
        <translation>Panorama multi-rangées - insérer des graphiques</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Helligkeitskorrektur ändern</source>
        <translation>Panorama multi-rangées - modifier la correction de luminosité</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Horizont begradigen</source>
        <translation>Panorama multi-rangées - redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Panorama multi-rangées - retoucher et exporter</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Die Bilder können in beliebiger Reihenfolge und Lage vorliegen.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Chargez les images du panorama avec &apos;Importer...&apos;.

Les images peuvent être dans n&apos;importe quel ordre et n&apos;importe quelle orientation.

Continuez ensuite avec les &apos;Paramètres&apos; ou &apos;Aligner&apos; du panorama.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Chargez les images du panorama avec &apos;Importer...&apos;.

Rangez d&apos;abord les images dans le bon ordre et faites-les pivoter dans la bonne orientation si nécessaire.

Continuez ensuite avec les &apos;Paramètres&apos; ou &apos;Aligner&apos; du panorama.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Teilbilder des Dokuments geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem &apos;Ausrichten&apos; der Bilder fort.</source>
        <translation>Chargez les parties du document avec &apos;Importer...&apos;.

Rangez d&apos;abord les images dans le bon ordre et faites-les pivoter dans la bonne orientation si nécessaire.

Continuez ensuite avec &apos;Aligner&apos; les images.</translation>
    </message>
    <message>
        <source>Panorama bearbeiten und fertigstellen</source>
        <translation>Modifier et terminer le panorama</translation>
    </message>
    <message>
        <source>Panorama nachbearbeiten und ausgeben</source>
        <translation>Retoucher et exporter le panorama</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche de la souris :
saisir une image et la déplacer, ou la saisir par un coin et la faire pivoter
-(B) Bouton droit de la souris : faire défiler la vue</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche de la souris :
saisir un graphique et le déplacer, le saisir par un coin et le faire pivoter, ou le saisir par un bord et le redimensionner
-(B) Bouton droit de la souris : faire défiler la vue</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Ansicht scrollen
-(B) Rechte Maustaste: Ansicht scrollen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche de la souris : faire défiler la vue
-(B) Bouton droit de la souris : faire défiler la vue

L&apos;affichage montre un aperçu du panorama.

Vous pouvez corriger le panorama avec les fonctions du menu &apos;Modifier&apos; ou le terminer avec &apos;Calculer/Recadrer&apos;.</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche de la souris : sélectionner une image
-(B) Bouton droit de la souris : faire défiler la vue</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Panorama greifen und verschieben oder drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Commandes de la vue 2D :

-(A) Bouton gauche de la souris : saisir le panorama pour le déplacer ou le faire pivoter
-(B) Bouton droit de la souris : faire défiler la vue</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Commandes de la vue 3D :

-(A) Bouton gauche de la souris :
saisir une image et la déplacer, ou la saisir par un coin et la faire pivoter
-(B) Bouton droit de la souris : déplacer la caméra
- Molette : zoom avant/zoom arrière</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Commandes de la vue 3D :

-(A) Bouton gauche de la souris :
saisir un graphique et le déplacer, le saisir par un coin et le faire pivoter, ou le saisir par un bord et le redimensionner
-(B) Bouton droit de la souris : déplacer la caméra
- Molette : zoom avant/zoom arrière</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Commandes de la vue 3D :

-(A) Bouton gauche de la souris : sélectionner une image
-(B) Bouton droit de la souris : déplacer la caméra
- Molette : zoom avant/zoom arrière</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Kamera bewegen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Commandes de la vue 3D :

-(A) Bouton gauche de la souris : déplacer la caméra
-(B) Bouton droit de la souris : déplacer la caméra
- Molette : zoom avant/zoom arrière

L&apos;affichage montre un aperçu du panorama.

Vous pouvez corriger le panorama avec les fonctions du menu &apos;Modifier&apos; ou le terminer avec &apos;Calculer/Recadrer&apos;.</translation>
    </message>
    <message>
        <source>Übersicht über die Einzelbilder.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Vue d&apos;ensemble des images.

Vous pouvez corriger le panorama avec les fonctions du menu &apos;Modifier&apos; ou le terminer avec &apos;Calculer/Recadrer&apos;.</translation>
    </message>
    <message>
        <source>Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren</source>
        <translation>Sélectionnez plusieurs images avec le bouton gauche de la souris et Maj ou Ctrl</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern.</source>
        <translation>Faites glisser les bords pour redimensionner la zone à recadrer.</translation>
    </message>
    <message>
        <source>Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors</source>
        <translation>Double-cliquez sur une image ou un lien entre images pour ouvrir l&apos;éditeur de points de contrôle</translation>
    </message>
    <message>
        <source>Fügen Sie ein nicht zugeordnetes Bild mittels Drag&amp;Drop hinzu</source>
        <translation>Ajoutez une image non attribuée par glisser-déposer</translation>
    </message>
    <message>
        <source>Markieren Sie den Horizont. Schätzen Sie die Lage, falls Gebäude oder Berge den Horizont verdecken.</source>
        <translation>Marquez l&apos;horizon. Estimez sa position si des bâtiments ou des montagnes le cachent.</translation>
    </message>
    <message>
        <source>Mit der Maus können Sie eine Überlappung markieren und die Lage korrigieren.</source>
        <translation>Avec la souris, vous pouvez marquer un chevauchement et en corriger la position.</translation>
    </message>
    <message>
        <source>Sie können mit der Maus einzelne Bilder markieren und im Einstellfenster deren Helligkeit korrigieren.</source>
        <translation>Avec la souris, vous pouvez sélectionner des images et corriger leur luminosité dans la fenêtre d&apos;outils.</translation>
    </message>
    <message>
        <source>Bild/Gruppe</source>
        <translation>Image/Groupe</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
    <message>
        <source>Ausrichtung (yaw|pitch|roll)</source>
        <translation>Alignement (yaw|pitch|roll)</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur</source>
        <translation>Correction du point de vue</translation>
    </message>
    <message>
        <source>Belichtungs-Korrektur</source>
        <translation>Correction de l&apos;exposition</translation>
    </message>
    <message>
        <source>Bearbeitung des Freiform-Hotspots kann mit einem Doppelklick beendet werden.</source>
        <translation>Un double-clic termine la modification du hotspot de forme libre.</translation>
    </message>
    <message>
        <source>Kurve laden...</source>
        <translation>Charger une courbe...</translation>
    </message>
    <message>
        <source>Kurve speichern...</source>
        <translation>Enregistrer la courbe...</translation>
    </message>
    <message>
        <source>Tonkurve (*.pcv)</source>
        <translation>Courbe tonale (*.pcv)</translation>
    </message>
    <message>
        <source>Fehler!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Einstellung konnte nicht gespeichert werden!
Die Bezeichnung enthielt möglicherweise ein ungültiges Zeichen.</source>
        <translation>Le préréglage n&apos;a pas pu être enregistré !
Le nom contenait peut-être un caractère non valide.</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Multibande statique (standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Multibande adaptatif (anti-fantômes)</translation>
    </message>
    <message>
        <source>Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?</source>
        <translation>Modifier la méthode de fondu pour tous les chevauchements d&apos;images ?</translation>
    </message>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Images %d et %d :</translation>
    </message>
    <message>
        <source>Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden.</source>
        <translation>Activer ou désactiver l&apos;alignement automatique pour certaines images, par exemple pour en exclure quelques-unes.</translation>
    </message>
    <message>
        <source>Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden.</source>
        <translation>Activer ou désactiver la correction d&apos;exposition automatique pour certaines images, par exemple pour en exclure quelques-unes.</translation>
    </message>
    <message>
        <source>Ausrichtung (x-Offset|y-Offset)</source>
        <translation>Alignement (décalage x|décalage y)</translation>
    </message>
    <message>
        <source>Die Viewpoint- oder Standpunkt-Korrektur ermöglicht es Bilder zu optimieren, die nicht exakt aus dem Mittelpunkt der Szene (Nodalpunkt) aufgenommen wurden.
Sie sollte nur für ausgewählte Bilder eines Panoramas aktiviert werden.
Insbesondere bei Aufnahmen mit Stativ lässt sich mit der Viewpoint-Korrektur ein weiteres, freihand aufgenommenes Nadirbild (Bodenbild) sehr gut ins Panorama einpassen.</source>
        <translation>La correction du point de vue optimise les images qui n&apos;ont pas été prises exactement depuis le centre de la scène (point nodal).
Ne l&apos;activez que pour certaines images d&apos;un panorama.
Avec un trépied, elle permet d&apos;intégrer très bien une image du nadir prise à main levée.</translation>
    </message>
    <message>
        <source>Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und Vignettierungsparameter.&lt;br/&gt;&lt;b&gt;Vorsicht&lt;/b&gt;: Deaktivieren der Automatischen Ermittlung der Parameter verhindert, dass diese Parameter optimiert werden können.</source>
        <translation>Modifiez, chargez ou enregistrez la focale et les paramètres d&apos;objectif et de vignettage.&lt;br/&gt;&lt;b&gt;Attention&lt;/b&gt; : désactiver leur détermination automatique empêche leur optimisation.</translation>
    </message>
    <message>
        <source>#%d (%ls)</source>
        <translation>n°%d (%ls)</translation>
    </message>
    <message>
        <source>Ansicht: %d%%</source>
        <translation>Vue : %d%%</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Pfeil, hoch</source>
        <translation>Flèche, haut</translation>
    </message>
    <message>
        <source>Pfeil, hoch, groß</source>
        <translation>Flèche, haut, grand</translation>
    </message>
    <message>
        <source>Pfeil, links</source>
        <translation>Flèche, gauche</translation>
    </message>
    <message>
        <source>Pfeil, links, groß</source>
        <translation>Flèche, gauche, grand</translation>
    </message>
    <message>
        <source>Pfeil, rechts</source>
        <translation>Flèche, droite</translation>
    </message>
    <message>
        <source>Pfeil, rechts, groß</source>
        <translation>Flèche, droite, grand</translation>
    </message>
    <message>
        <source>Pfeil, runter</source>
        <translation>Flèche, bas</translation>
    </message>
    <message>
        <source>Pfeil, runter, groß</source>
        <translation>Flèche, bas, grand</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig</source>
        <translation>Flèche, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig, groß</source>
        <translation>Flèche, circulaire, grand</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig</source>
        <translation>Flèche, haut, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig, groß</source>
        <translation>Flèche, haut, circulaire, grand</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig</source>
        <translation>Flèche, gauche, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig, groß</source>
        <translation>Flèche, gauche, circulaire, grand</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig</source>
        <translation>Flèche, droite, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig, groß</source>
        <translation>Flèche, droite, circulaire, grand</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig</source>
        <translation>Flèche, bas, circulaire</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig, groß</source>
        <translation>Flèche, bas, circulaire, grand</translation>
    </message>
    <message>
        <source>Information, weiß</source>
        <translation>Information, blanc</translation>
    </message>
    <message>
        <source>Information, weiß, groß</source>
        <translation>Information, blanc, grand</translation>
    </message>
    <message>
        <source>Information, blau</source>
        <translation>Information, bleu</translation>
    </message>
    <message>
        <source>Information, blau, groß</source>
        <translation>Information, bleu, grand</translation>
    </message>
    <message>
        <source>Marker, weiß</source>
        <translation>Marqueur, blanc</translation>
    </message>
    <message>
        <source>Marker, weiß, groß</source>
        <translation>Marqueur, blanc, grand</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten</source>
        <translation>Marqueur, blanc avec ombre</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten, groß</source>
        <translation>Marqueur, blanc avec ombre, grand</translation>
    </message>
    <message>
        <source>Marker, rot</source>
        <translation>Marqueur, rouge</translation>
    </message>
    <message>
        <source>Marker, rot, groß</source>
        <translation>Marqueur, rouge, grand</translation>
    </message>
    <message>
        <source>Marker, grün</source>
        <translation>Marqueur, vert</translation>
    </message>
    <message>
        <source>Marker, grün, groß</source>
        <translation>Marqueur, vert, grand</translation>
    </message>
    <message>
        <source>Marker, blau</source>
        <translation>Marqueur, bleu</translation>
    </message>
    <message>
        <source>Marker, blau, groß</source>
        <translation>Marqueur, bleu, grand</translation>
    </message>
    <message>
        <source>Marker, gelb</source>
        <translation>Marqueur, jaune</translation>
    </message>
    <message>
        <source>Marker, gelb, groß</source>
        <translation>Marqueur, jaune, grand</translation>
    </message>
    <message>
        <source>Ziel, weiß</source>
        <translation>Cible, blanc</translation>
    </message>
    <message>
        <source>Ziel, weiß, groß</source>
        <translation>Cible, blanc, grand</translation>
    </message>
    <message>
        <source>Ziel, rot</source>
        <translation>Cible, rouge</translation>
    </message>
    <message>
        <source>Ziel, rot, groß</source>
        <translation>Cible, rouge, grand</translation>
    </message>
    <message>
        <source>Ziel, grün</source>
        <translation>Cible, vert</translation>
    </message>
    <message>
        <source>Ziel, grün, groß</source>
        <translation>Cible, vert, grand</translation>
    </message>
    <message>
        <source>Ziel, blau</source>
        <translation>Cible, bleu</translation>
    </message>
    <message>
        <source>Ziel, blau, groß</source>
        <translation>Cible, bleu, grand</translation>
    </message>
    <message>
        <source>Ziel, gelb</source>
        <translation>Cible, jaune</translation>
    </message>
    <message>
        <source>Ziel, gelb, groß</source>
        <translation>Cible, jaune, grand</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Kreis, groß</source>
        <translation>Cercle, grand</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Anneau</translation>
    </message>
    <message>
        <source>Ring, groß</source>
        <translation>Anneau, grand</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts</source>
        <translation>Flèche, avant</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts, groß</source>
        <translation>Flèche, avant, grand</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Focale (équivalent 35 mm)</translation>
    </message>
    <message>
        <source>Keine EXIF-Information</source>
        <translation>Aucune information EXIF</translation>
    </message>
    <message>
        <source>Exif-Daten nicht ausreichend!</source>
        <translation>Données EXIF insuffisantes !</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Soll diese Auswahl künftig immer voreingestellt sein?</source>
        <translation>Ce choix doit-il toujours être présélectionné à l&apos;avenir ?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Erreur lors de l&apos;enregistrement ! Disque plein ou protégé en écriture !</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Kugelform projiziert</source>
        <translation>Le panorama est projeté sur une sphère</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert</source>
        <translation>Le panorama est projeté sur un cylindre</translation>
    </message>
    <message>
        <source>Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!</source>
        <translation>Les images fisheye passent en mode par points de contrôle !</translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation>Supprimer ?</translation>
    </message>
    <message>
        <source>Einstellung speichern</source>
        <translation>Enregistrer le réglage</translation>
    </message>
    <message>
        <source>Eine Einstellung mit dieser Bezeichnung existiert bereits!
Überschreiben?</source>
        <translation>Un réglage de ce nom existe déjà !
L&apos;écraser ?</translation>
    </message>
    <message>
        <source>Panorama fertiggestellt</source>
        <translation>Panorama terminé</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Größe (Pixel)</source>
        <translation>Taille (pixels)</translation>
    </message>
    <message>
        <source>Anzahl Pixel</source>
        <translation>Nombre de pixels</translation>
    </message>
    <message>
        <source>Dateigröße unkomprimiert</source>
        <translation>Taille du fichier non compressé</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV)</source>
        <translation>Champ de vision horizontal (HFOV)</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV)</source>
        <translation>Champ de vision vertical (VFOV)</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld</source>
        <translation>Plage du champ vertical</translation>
    </message>
    <message>
        <source>Verwendete Bilder</source>
        <translation>Images utilisées</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Bilder in Ebenen speichern...</source>
        <translation>Enregistrer les images en calques...</translation>
    </message>
    <message>
        <source>Adobe Photoshop (*.psd)|*.psd</source>
        <translation>Adobe Photoshop (*.psd)|*.psd</translation>
    </message>
    <message>
        <source>Bilder in nummerierter Folge von TIFFs speichern...</source>
        <translation>Enregistrer les images en série numérotée de TIFF...</translation>
    </message>
    <message>
        <source>Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>TIFF multiples (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Bilder in einem Multipage-TIFF speichern...</source>
        <translation>Enregistrer les images dans un TIFF multipage...</translation>
    </message>
    <message>
        <source>Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>TIFF multipage (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exportation des images</translation>
    </message>
    <message>
        <source>Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!</source>
        <translation>L&apos;installation est peut-être défectueuse. Fichiers de la visionneuse introuvables !</translation>
    </message>
    <message>
        <source>Wechsel auf den eingestellten temporären Ordner fehlgeschlagen</source>
        <translation>Le passage au dossier temporaire choisi a échoué</translation>
    </message>
    <message>
        <source>Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung angewandt.</source>
        <translation>La nouvelle langue sera appliquée au prochain démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen?</source>
        <translation>Réinitialiser les préférences ?</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werkseinstellungen zurücksetzen?</source>
        <translation>Rétablir tous les paramètres d&apos;usine ?</translation>
    </message>
    <message>
        <source>Eine Kamera mit dieser EXIF-Kennung ist bereits eingetragen! Daten ersetzen?</source>
        <translation>Un appareil avec cette identification EXIF existe déjà ! Remplacer ses données ?</translation>
    </message>
    <message>
        <source>Kamera wirklich aus der Liste entfernen?</source>
        <translation>Vraiment retirer l&apos;appareil de la liste ?</translation>
    </message>
    <message>
        <source>Ordner auswählen:</source>
        <translation>Choisir un dossier :</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Bikubisch (normal)</source>
        <translation>Bicubique (normal)</translation>
    </message>
    <message>
        <source>Bikubisch (schärfer)</source>
        <translation>Bicubique (plus net)</translation>
    </message>
    <message>
        <source>Bikubisch (weicher)</source>
        <translation>Bicubique (plus doux)</translation>
    </message>
    <message>
        <source>Lanczos3 (Sinc36)</source>
        <translation>Lanczos3 (Sinc36)</translation>
    </message>
    <message>
        <source>Lanczos4 (Sinc64)</source>
        <translation>Lanczos4 (Sinc64)</translation>
    </message>
    <message>
        <source>Lanczos8 (Sinc256)</source>
        <translation>Lanczos8 (Sinc256)</translation>
    </message>
    <message>
        <source>Keine (NN)</source>
        <translation>Aucune (NN)</translation>
    </message>
    <message>
        <source>Sehr gut</source>
        <translation>Très bonne</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Ausreichend (leicht interpoliert)</source>
        <translation>Suffisante (légèrement interpolée)</translation>
    </message>
    <message>
        <source>Schlecht (stark interpoliert bzw. vergrößert)</source>
        <translation>Mauvaise (fortement interpolée ou agrandie)</translation>
    </message>
    <message>
        <source>Sichtfeld einstellen...</source>
        <translation>Régler le champ de vision...</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen auf Einzelbilder gehen alle Berechnungen am Panorama verloren! Fortfahren ?</source>
        <translation>La réinitialisation aux images individuelles efface tous les calculs du panorama ! Continuer ?</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Filter anwenden</source>
        <translation>Application du filtre</translation>
    </message>
    <message>
        <source>Verknüpfungen</source>
        <translation>Liaisons</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Points de contrôle</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Position links</source>
        <translation>Position gauche</translation>
    </message>
    <message>
        <source>Position rechts</source>
        <translation>Position droite</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Eine Verknüpfung sollte aus mindestens 3 Kontrollpunkten bestehen!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Une liaison devrait comporter au moins 3 points de contrôle !&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Kontrollpunkte Bild %ls und %ls</source>
        <translation>Points de contrôle des images %ls et %ls</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es konnten keine weiteren Bilder verknüpft werden.</source>
        <translation>Aucune autre image n&apos;a pu être liée.</translation>
    </message>
    <message>
        <source>Es wurde eine Bildverknüpfung ergänzt.</source>
        <translation>Une liaison d&apos;image a été ajoutée.</translation>
    </message>
    <message>
        <source>Es wurden %d Bildverknüpfungen ergänzt.</source>
        <translation>%d liaisons d&apos;images ont été ajoutées.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Mémoire insuffisante !
Essayez de recréer le panorama à partir d&apos;images sources réduites.</translation>
    </message>
    <message>
        <source>Zum Beispiel:</source>
        <translation>Par exemple :</translation>
    </message>
    <message>
        <source>-74,0445 oder</source>
        <translation>-74,0445 ou</translation>
    </message>
    <message>
        <source> oder</source>
        <translation> ou</translation>
    </message>
    <message>
        <source>40,68925 oder</source>
        <translation>40,68925 ou</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Importer une image panoramique...</translation>
    </message>
    <message>
        <source>Das Panoramabild überschreitet die Maximalgröße für einige Bildformate!
Daher stehen nicht alle Formate für die Ausgabe zur Verfügung.</source>
        <translation>Le panorama dépasse la taille maximale de certains formats d&apos;image !
Tous les formats ne sont donc pas disponibles en sortie.</translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Ne plus afficher cette remarque</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche PSD-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>Le fichier risque de dépasser la limite de 2 Go des fichiers PSD classiques !
Exportez plutôt ce panorama en série de fichiers TIFF.</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche TIFF-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>Le fichier risque de dépasser la limite de 2 Go des fichiers TIFF classiques !
Exportez plutôt ce panorama en série de fichiers TIFF.</translation>
    </message>
    <message>
        <source>Kein gültiges Panorama-Projekt!</source>
        <translation>Projet de panorama non valide !</translation>
    </message>
    <message>
        <source>Fehlerhaftes Panorama-Projekt!</source>
        <translation>Projet de panorama endommagé !</translation>
    </message>
    <message>
        <source>Die Größe eines oder mehrerer Einzelbilder stimmt nicht mehr mit der ursprünglichen Größe überein!</source>
        <translation>La taille d&apos;une ou plusieurs images sources ne correspond plus à leur taille d&apos;origine !</translation>
    </message>
    <message>
        <source>Projekt laden...</source>
        <translation>Chargement du projet...</translation>
    </message>
    <message>
        <source>Projekt speichern...</source>
        <translation>Enregistrer le projet...</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.vxp);;Alle Dateien (*.*)</source>
        <translation>Projet de panorama (*.vxp);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren...</source>
        <translation>Optimisation de l&apos;alignement...</translation>
    </message>
    <message>
        <source>Die Bilder im Panorama stimmen nur schlecht überein.
Mögliche Ursachen sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung
oder falsche Bildzuordnungen.

Sie sollten zunächst in der Bildübersicht prüfen, ob es sich nur um einzelne Bildverknüpfungen handelt,
diese können im Kontrollpunkteditor korrigiert werden,
oder ob unter &quot;Vorgaben&quot; die Brennweite oder Linsenkorrektur geändert werden muss.</source>
        <translation>Les images du panorama concordent mal.
Causes possibles : une focale mal déterminée, une très forte distorsion de l&apos;objectif
ou de mauvaises correspondances entre images.

Vérifiez d&apos;abord dans la vue d&apos;ensemble s&apos;il ne s&apos;agit que de quelques liaisons d&apos;images,
qui peuvent être corrigées dans l&apos;éditeur de points de contrôle,
ou s&apos;il faut modifier la focale ou la correction d&apos;objectif sous « Paramètres ».</translation>
    </message>
    <message>
        <source>Metadaten nutzen</source>
        <translation>Utiliser les métadonnées</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Unzureichender Speicherplatz</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Der temporäre Ordner %1 kann nicht angelegt werden.</source>
        <translation>Impossible de créer le dossier temporaire %1.</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Importer des images...</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)|*.*</source>
        <translation>Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Panorama-Projekt öffnen...</source>
        <translation>Ouvrir un projet de panorama...</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.vxp)|*.vxp|Alle Dateien (*.*)|*.*</source>
        <translation>Projet de panorama (*.vxp)|*.vxp|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Vorgang wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <source>Status: %ls</source>
        <translation>État : %ls</translation>
    </message>
    <message>
        <source>Norden</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Nordost</source>
        <translation>Nord-est</translation>
    </message>
    <message>
        <source>Osten</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>Südost</source>
        <translation>Sud-est</translation>
    </message>
    <message>
        <source>Süden</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>Südwest</source>
        <translation>Sud-ouest</translation>
    </message>
    <message>
        <source>Westen</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>Nordwest</source>
        <translation>Nord-ouest</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfen (Stärke)</source>
        <translation>Netteté (intensité)</translation>
    </message>
    <message>
        <source>Farbausgleich</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Luminosité/Contraste</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Unscharfmaske</source>
        <translation>Masque flou</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>            (%d KB)
</source>
        <translation>            (%d Ko)
</translation>
    </message>
    <message>
        <source>Bilddaten: </source>
        <translation>Données d&apos;image : </translation>
    </message>
    <message>
        <source>Die Dateien für das interaktive Panorama/Zoom-Bild wurden erfolgreich gespeichert!
Im Ordner %ls wurden folgende Dateien erstellt:
%lsGesamtgröße der Dateien: %d KB

Jetzt im Browser anzeigen?</source>
        <translation>Les fichiers du panorama interactif/de l&apos;image zoomable ont été enregistrés !
Les fichiers suivants ont été créés dans le dossier %ls :
%lsTaille totale des fichiers : %d Ko

Afficher maintenant dans le navigateur ?</translation>
    </message>
    <message>
        <source>Die Datei %ls kann nicht geschrieben werden!</source>
        <translation>Impossible d&apos;écrire le fichier %ls !</translation>
    </message>
    <message>
        <source>JPEG-Optionen</source>
        <translation>Options JPEG</translation>
    </message>
    <message>
        <source>TIFF-Optionen</source>
        <translation>Options TIFF</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Brennweiten-Äquivalent</source>
        <translation>Équivalent de focale</translation>
    </message>
    <message>
        <source>Brennweiten-Verlängerungsfaktor</source>
        <translation>Facteur de conversion de focale</translation>
    </message>
    <message>
        <source>35mm-Brennweite aus Exif-Daten</source>
        <translation>Focale 35 mm des données EXIF</translation>
    </message>
    <message>
        <source>Mit der EXIF-Kennung im Bild kann die verwendete Kamera erkannt werden. Mittels der Brennweiteninformation kann die Qualität und Geschwindigkeit bei der Berechnung eines Panoramas verbessert werden.
Information über die tatsächliche Brennweite und dem 35mm Kleinbild-Äquivalent bzw. dem Brennweitenverlängerungsfaktor können Sie meist dem Handbuch zur Kamera entnehmen.</source>
        <translation>L&apos;identification EXIF de l&apos;image permet de reconnaître l&apos;appareil utilisé. Les informations de focale améliorent la qualité et la vitesse du calcul d&apos;un panorama.
La focale réelle et son équivalent 35 mm ou le facteur de conversion figurent le plus souvent dans le manuel de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Das Feld für die Herstellerbezeichnung darf nicht leer sein!</source>
        <translation>Le champ du fabricant ne doit pas être vide !</translation>
    </message>
    <message>
        <source>Das Feld für die Modellbezeichnung darf nicht leer sein!</source>
        <translation>Le champ du modèle ne doit pas être vide !</translation>
    </message>
    <message>
        <source>Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!</source>
        <translation>L&apos;équivalent de focale de l&apos;appareil doit être compris entre 10 mm et 2000 mm !</translation>
    </message>
    <message>
        <source>Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!</source>
        <translation>La focale de l&apos;appareil numérique doit être comprise entre 1 mm et 500 mm !</translation>
    </message>
    <message>
        <source>Die Felder für die EXIF-Kennung dürfen nicht leer sein!</source>
        <translation>Les champs d&apos;identification EXIF ne doivent pas être vides !</translation>
    </message>
    <message>
        <source>%d x %d Pixel</source>
        <translation>%d x %d pixels</translation>
    </message>
    <message>
        <source>- x - Pixel</source>
        <translation>- x - pixels</translation>
    </message>
    <message>
        <source>Möchten Sie &quot;%ls&quot; wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer « %ls » ?</translation>
    </message>
    <message>
        <source>Verknüpfungen Bild %d</source>
        <translation>Liaisons de l&apos;image %d</translation>
    </message>
    <message>
        <source>Kein gültiger Wert für Längen-/Breitengrad.</source>
        <translation>Valeur de longitude/latitude non valide.</translation>
    </message>
    <message>
        <source>Die Richtung muss eine Gradzahl zwischen 0 und 360 sein.</source>
        <translation>La direction doit être un nombre de degrés entre 0 et 360.</translation>
    </message>
    <message>
        <source>Die Höhe muss eine Zahl in Metern sein.</source>
        <translation>L&apos;altitude doit être un nombre en mètres.</translation>
    </message>
    <message>
        <source>Die Änderung der Maskierung kann die Verteilung von Kontrollpunkten ändern. Panorama neu ausrichten?</source>
        <translation>La modification des masques peut changer la répartition des points de contrôle. Réaligner le panorama ?</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Charger un masque</translation>
    </message>
    <message>
        <source>Vexora Maske (*.png)</source>
        <translation>Masque Vexora (*.png)</translation>
    </message>
    <message>
        <source>Unbekanntes oder ungeeignetes Bildformat für Maske in Datei %s !</source>
        <translation>Format d&apos;image inconnu ou inadapté pour un masque dans le fichier %s !</translation>
    </message>
    <message>
        <source>Hinweis!</source>
        <translation>Remarque !</translation>
    </message>
    <message>
        <source>Das Bild enthält keine Maske zum Speichern.</source>
        <translation>L&apos;image ne contient aucun masque à enregistrer.</translation>
    </message>
    <message>
        <source>Maske speichern...</source>
        <translation>Enregistrer le masque...</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert.</source>
        <translation>Erreur lors de l&apos;enregistrement ! L&apos;image n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>%.2f Mio</source>
        <translation>%.2f millions</translation>
    </message>
    <message>
        <source>%.2f MB</source>
        <translation>%.2f Mo</translation>
    </message>
    <message>
        <source>%.2f kB</source>
        <translation>%.2f ko</translation>
    </message>
    <message>
        <source>%d Bit/Kanal (%s)</source>
        <translation>%d bits/canal (%s)</translation>
    </message>
    <message>
        <source>%dx%d</source>
        <translation>%dx%d</translation>
    </message>
    <message>
        <source>%.2f°</source>
        <translation>%.2f°</translation>
    </message>
    <message>
        <source>%.2f bis %.2f°</source>
        <translation>%.2f à %.2f°</translation>
    </message>
    <message>
        <source>%.2f mm</source>
        <translation>%.2f mm</translation>
    </message>
    <message>
        <source>  Bild %d</source>
        <translation>  Image %d</translation>
    </message>
    <message>
        <source>Ordner: %ls
%d MB auf zugehörigem Laufwerk verfügbar.</source>
        <translation>Dossier : %ls
%d Mo disponibles sur ce lecteur.</translation>
    </message>
    <message>
        <source>Fehler!
Im Ordner %ls
kann kein temporäres Verzeichnis erzeugt werden!</source>
        <translation>Erreur !
Impossible de créer un dossier temporaire
dans le dossier %ls !</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimètres</translation>
    </message>
    <message>
        <source>Links-Mitte</source>
        <translation>Au milieu à gauche</translation>
    </message>
    <message>
        <source>Mitte-oben</source>
        <translation>En haut au milieu</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Mitte-unten</source>
        <translation>En bas au milieu</translation>
    </message>
    <message>
        <source>Rechts-Mitte</source>
        <translation>Au milieu à droite</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Einrichten...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Diese Seite drucken</source>
        <translation>Imprimer cette page</translation>
    </message>
    <message>
        <source>Seitenzahl: %d x %d Seiten</source>
        <translation>Pages : %d x %d</translation>
    </message>
    <message>
        <source>%d Seite(n) ausgewählt</source>
        <translation>%d page(s) sélectionnée(s)</translation>
    </message>
    <message>
        <source>Es ist keine Seite zum Drucken ausgewählt!</source>
        <translation>Aucune page n&apos;est sélectionnée pour l&apos;impression !</translation>
    </message>
    <message>
        <source>Panorama-Bild</source>
        <translation>Image panoramique</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Erreur lors de l&apos;impression</translation>
    </message>
    <message>
        <source>%dx%d Pixel</source>
        <translation>%dx%d pixels</translation>
    </message>
    <message>
        <source>Ergebnis: %d x %d Pixel</source>
        <translation>Résultat : %d x %d pixels</translation>
    </message>
    <message>
        <source>Qualität der Bildauflösung für
diese Ausschnittsgröße: %ls</source>
        <translation>Qualité de résolution pour
cette taille de vue : %ls</translation>
    </message>
    <message>
        <source>Vert. Bildwinkel (VFOV): %.2f</source>
        <translation>Champ vertical (VFOV) : %.2f</translation>
    </message>
    <message>
        <source>Ausgangsgröße: %d x %d Pixel</source>
        <translation>Taille source : %d x %d pixels</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!</source>
        <translation>Mémoire disponible insuffisante dans le système !</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Ansicht: %d:1</source>
        <translation>Vue : %d:1</translation>
    </message>
    <message>
        <source>Ansicht: 1:%d</source>
        <translation>Vue : 1:%d</translation>
    </message>
    <message>
        <source>unbenannt</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Datei %ls nicht gefunden!</source>
        <translation>Fichier %ls introuvable !</translation>
    </message>
    <message>
        <source>Ein im Panorama enthaltenes Bild wurde nicht mehr an seinem ursprünglichen Speicherort gefunden: %ls
Sollen die Bilder in einem anderen Verzeichnis gesucht werden?</source>
        <translation>Une image du panorama ne se trouve plus à son emplacement d&apos;origine : %ls
Chercher les images dans un autre dossier ?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Eingefügte Hotspots und Nachbearbeitungen gehen verloren.
Fortfahren?</source>
        <translation>Le panorama déjà calculé sera abandonné en cas de modification ou de nouveau calcul !
Les hotspots insérés et les retouches seront perdus.
Continuer ?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Eingefügte Hotspots gehen verloren.
Fortfahren?</source>
        <translation>Le panorama déjà calculé sera abandonné en cas de modification ou de nouveau calcul !
Les hotspots insérés seront perdus.
Continuer ?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Nachbearbeitungen gehen verloren.
Fortfahren?</source>
        <translation>Le panorama déjà calculé sera abandonné en cas de modification ou de nouveau calcul !
Les retouches seront perdues.
Continuer ?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Fortfahren?</source>
        <translation>Le panorama déjà calculé sera abandonné en cas de modification ou de nouveau calcul !
Continuer ?</translation>
    </message>
    <message>
        <source>Die Bilder wurden offenbar mit unterschiedlicher Brennweite aufgenommen.
Vexora erwartet, dass alle Bilder mit gleicher Brennweite aufgenommen wurden,
ansonsten kann es zu Problemen beim Zusammenfügen kommen.
Fortfahren?</source>
        <translation>Les images semblent avoir été prises avec des focales différentes.
Vexora suppose que toutes les images ont été prises avec la même focale ;
sinon l&apos;assemblage peut poser problème.
Continuer ?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?</source>
        <translation>Aucun préréglage de focale et d&apos;horizon défini ! Les définir maintenant ?</translation>
    </message>
    <message>
        <source>Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?</source>
        <translation>Un panorama doit comporter au moins deux images. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?</source>
        <translation>Aucun préréglage de focale défini ! Le définir maintenant ?</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Einzelbilder im Panorama zugeordnet werden.
Für %d von %d Bildern wurde keine Zuordnung gefunden!

Sie können
</source>
        <translation>Toutes les images sources n&apos;ont pas pu être placées dans le panorama.
Aucune correspondance trouvée pour %d images sur %d !

Vous pouvez
</translation>
    </message>
    <message>
        <source>  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen
  b) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  c) Die fehlenden Bilder anhand ihrer Metadaten platzieren
  d) Fortfahren</source>
        <translation>  a) Recommencer l&apos;alignement avec une détection plus poussée
  b) Modifier les correspondances dans l&apos;éditeur de points de contrôle
  c) Placer les images manquantes d&apos;après leurs métadonnées
  d) Continuer</translation>
    </message>
    <message>
        <source>  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen
  b) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  c) Fortfahren</source>
        <translation>  a) Recommencer l&apos;alignement avec une détection plus poussée
  b) Modifier les correspondances dans l&apos;éditeur de points de contrôle
  c) Continuer</translation>
    </message>
    <message>
        <source>  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  b) Die fehlenden Bilder anhand ihrer Metadaten platzieren
  c) Fortfahren</source>
        <translation>  a) Modifier les correspondances dans l&apos;éditeur de points de contrôle
  b) Placer les images manquantes d&apos;après leurs métadonnées
  c) Continuer</translation>
    </message>
    <message>
        <source>  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  b) Fortfahren</source>
        <translation>  a) Modifier les correspondances dans l&apos;éditeur de points de contrôle
  b) Continuer</translation>
    </message>
    <message>
        <source>%ls - %d Einzelbilder</source>
        <translation>%ls - %d images sources</translation>
    </message>
    <message>
        <source>%ls - %d Einzelbilder &lt;%ls&gt;</source>
        <translation>%ls - %d images sources &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls &lt;%ls&gt;</source>
        <translation>%ls &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls [%dx%d Pixel] (Vorschau) &lt;%ls&gt;</source>
        <translation>%ls [%dx%d pixels] (aperçu) &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls [%dx%d Pixel] &lt;%ls&gt;</source>
        <translation>%ls [%dx%d pixels] &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>Auf Laufwerk %ls: ist möglicherweise nicht ausreichend Speicherplatz zum Zwischenspeichern von Panoramadaten verfügbar.
Es werden ungefähr %d MB benötigt, %d MB stehen zur Verfügung.
Möchten Sie ein temporäres Verzeichnis auf einem anderen Laufwerk zum Zwischenspeichern von Daten einstellen ?</source>
        <translation>Le lecteur %ls: n&apos;a peut-être pas assez de place pour les données temporaires du panorama.
Environ %d Mo sont nécessaires, %d Mo sont disponibles.
Voulez-vous choisir un dossier temporaire sur un autre lecteur ?</translation>
    </message>
    <message>
        <source>Änderungen am Projekt %ls speichern ?</source>
        <translation>Enregistrer les modifications du projet %ls ?</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder kontrollieren, Infos abrufen...</source>
        <translation>Étape 2 : contrôler les images sources, consulter leurs informations...</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>Étape 2 : disposer, faire pivoter, préparer les images sources...</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Modifier les images sources</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera und die Brennweite vorgeben</source>
        <translation>Étape 3 : indiquer l&apos;appareil et la focale</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Étape 3 : indiquer l&apos;appareil, la focale et l&apos;horizon dans les images</translation>
    </message>
    <message>
        <source>Kamerabrennweite vorgeben</source>
        <translation>Indiquer la focale de l&apos;appareil</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Indiquer la focale de l&apos;appareil et l&apos;horizon</translation>
    </message>
    <message>
        <source>Offset X: %d  Y: %d Pixel</source>
        <translation>Décalage X : %d  Y : %d pixel</translation>
    </message>
    <message>
        <source>Offset X: -  Y: - Pixel</source>
        <translation>Décalage X : -  Y : - pixel</translation>
    </message>
    <message>
        <source>Bild %d und %d, Kachel %d</source>
        <translation>Images %d et %d, tuile %d</translation>
    </message>
    <message>
        <source>Bild %d und %d</source>
        <translation>Images %d et %d</translation>
    </message>
    <message>
        <source>Digitalkamera</source>
        <translation>Appareil numérique</translation>
    </message>
    <message>
        <source>Analog 35mm-Film</source>
        <translation>Film argentique 35 mm</translation>
    </message>
    <message>
        <source>APS Panorama</source>
        <translation>APS Panorama</translation>
    </message>
    <message>
        <source>APS HD</source>
        <translation>APS HD</translation>
    </message>
    <message>
        <source>APS Classic</source>
        <translation>APS Classic</translation>
    </message>
    <message>
        <source>Andere Filmgröße</source>
        <translation>Autre taille de film</translation>
    </message>
    <message>
        <source>Regulär  (keine Verzeichnung)</source>
        <translation>Normal  (sans distorsion)</translation>
    </message>
    <message>
        <source>Regulär  (geringe Verzeichnung)</source>
        <translation>Normal  (faible distorsion)</translation>
    </message>
    <message>
        <source>Regulär  (starke Verzeichnung)</source>
        <translation>Normal  (forte distorsion)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge  (fullframe)</source>
        <translation>Fisheye plein format  (fullframe)</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge  (circular)</source>
        <translation>Fisheye circulaire  (circular)</translation>
    </message>
    <message>
        <source>Sehr Hoch (langsam)</source>
        <translation>Très élevée (lente)</translation>
    </message>
    <message>
        <source>( HFoV: %.2f° )</source>
        <translation>( CVH : %.2f° )</translation>
    </message>
    <message>
        <source>Kamera: %s %s</source>
        <translation>Appareil : %s %s</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im KB-Format)</source>
        <translation>Focale : %.2fmm ( = %.2fmm en format 24x36)</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = ?? im 35mm-Format)</source>
        <translation>Focale : %.2fmm ( = ?? en format 35 mm)</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im 35mm-Format)</source>
        <translation>Focale : %.2fmm ( = %.2fmm en format 35 mm)</translation>
    </message>
    <message>
        <source>Unbekannte Kamera: %s; %s</source>
        <translation>Appareil inconnu : %s; %s</translation>
    </message>
    <message>
        <source>Bild beschneiden</source>
        <translation>Recadrer l&apos;image</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich gedreht werden.</source>
        <translation>Les lignes de repère définissent la surface de l&apos;image. Les coins font pivoter la zone.</translation>
    </message>
    <message>
        <source>Panorama fertigstellen</source>
        <translation>Terminer le panorama</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden.</source>
        <translation>Les lignes de repère définissent la surface du panorama.</translation>
    </message>
    <message>
        <source>Das Panoramabild wird dann in hoher Qualität berechnet.</source>
        <translation>L&apos;image panoramique est ensuite calculée en haute qualité.</translation>
    </message>
    <message>
        <source>Fertigstellen</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Das Bild wird dann in hoher Qualität berechnet.</source>
        <translation>L&apos;image est ensuite calculée en haute qualité.</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden. An den Ecken kann der Bereich gedreht werden.</source>
        <translation>Les lignes de repère définissent la surface du panorama. Les coins font pivoter la zone.</translation>
    </message>
    <message>
        <source>Brennweite und Horizont einstellen</source>
        <translation>Régler la focale et l&apos;horizon</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, evtl. vorhandene Linsenverzeichnung und die Lage des Horizonts beachtet werden.</source>
        <translation>Pour assembler correctement les images, il faut tenir compte de la focale de l&apos;appareil, d&apos;une éventuelle distorsion de l&apos;objectif et de la position de l&apos;horizon.</translation>
    </message>
    <message>
        <source>An Gitter ausrichten</source>
        <translation>Aligner sur une grille</translation>
    </message>
    <message>
        <source>Hier können Sie regelmäßige Anordnungen aus vielen Bildern vorsortieren, die z.B. mit einem (motorisierten) Panoramakopf erstellt wurden. Ermöglicht das Ausrichten auch dann, wenn einzelne Bilder keine Details für eine automatische Erkennung aufweisen. Hilfreich insbesondere bei Gigapixel-Panoramen.</source>
        <translation>Vous pouvez ici pré-ordonner des dispositions régulières de nombreuses images, prises par exemple avec une tête panoramique (motorisée). L&apos;alignement devient possible même lorsque certaines images n&apos;offrent aucun détail à la détection automatique. Utile surtout pour les panoramas gigapixel.</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite und evtl. vorhandene Linsenverzeichnung beachtet werden.</source>
        <translation>Pour assembler correctement les images, il faut tenir compte de la focale de l&apos;appareil et d&apos;une éventuelle distorsion de l&apos;objectif.</translation>
    </message>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Modifier l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Sie können mit der Maus ein Bild greifen und verschieben oder an den Ecken drehen.</source>
        <translation>Vous pouvez saisir une image avec la souris et la déplacer, ou la faire pivoter par ses coins.</translation>
    </message>
    <message>
        <source>Sie können durch einen Mausklick den Überlappungsbereich zweier Bilder auswählen und diesen durch Ziehen mit der Maus verschieben.</source>
        <translation>Cliquez pour sélectionner le chevauchement de deux images et faites-le glisser avec la souris pour le déplacer.</translation>
    </message>
    <message>
        <source>Belichtung und Weißabgleich</source>
        <translation>Exposition et balance des blancs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Im oberen Teil des Fensters kann die automatische Korrektur sowie die Helligkeit des Gesamtbildes eingestellt werden. Das Gleiche ist im unteren Teil für die Einzelbilder möglich.</source>
        <translation>La partie supérieure de la fenêtre règle la correction automatique et la luminosité de l&apos;image entière. La partie inférieure fait de même pour chaque image.</translation>
    </message>
    <message>
        <source>Hotspots bearbeiten</source>
        <translation>Modifier les hotspots</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>Sie können mit der Maus das Panorama verschieben und drehen. Bringen Sie das Panorama in eine Position, bei der alle vertikalen Elemente im Bild senkrecht verlaufen und der Horizont auf der Markierung liegt.</source>
        <translation>Vous pouvez déplacer et faire pivoter le panorama avec la souris. Placez-le de sorte que tous les éléments verticaux de l&apos;image soient droits et que l&apos;horizon se trouve sur le repère.</translation>
    </message>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Insérer des graphiques</translation>
    </message>
    <message>
        <source>Sie können hier Bilddateien, wie z.B. Logos, in das Panoramabild einfügen. Die eingefügten Grafiken werden anschließend beim Berechnen/Zuschneiden in das Bild integriert.</source>
        <translation>Vous pouvez insérer ici des fichiers image, par exemple des logos, dans le panorama. Les images insérées sont intégrées à l&apos;image lors du calcul ou du recadrage.</translation>
    </message>
    <message>
        <source>Detailanpassungen</source>
        <translation>Ajustements de détail</translation>
    </message>
    <message>
        <source>Korrigieren Sie Details, indem Sie eine Kachel im Überlappungsbereich markieren und die Bildteile mit der Maus zueinander verschieben. Alternativ kann mit dem Steuerkreuz im Dialog pixelgenau verschoben werden.</source>
        <translation>Corrigez les détails en marquant une tuile dans le chevauchement et en déplaçant les parties d&apos;image l&apos;une par rapport à l&apos;autre avec la souris. Vous pouvez aussi les déplacer au pixel près avec la croix directionnelle de la fenêtre.</translation>
    </message>
    <message>
        <source>Überblendungen bearbeiten</source>
        <translation>Modifier les fondus</translation>
    </message>
    <message>
        <source>Sie können den Überblendbereich durch Ziehen der Markierungslinien verändern. Dadurch können z.B. Duplikate ausgeblendet werden, die etwa durch fahrende Autos oder laufende Personen entstehen.</source>
        <translation>Faites glisser les lignes de repère pour modifier la zone de fondu. Cela masque par exemple les doublons dus à des voitures ou des passants en mouvement.</translation>
    </message>
    <message>
        <source>Interaktives 3D-Panorama</source>
        <translation>Panorama 3D interactif</translation>
    </message>
    <message>
        <source>Flaches 2D-Zoom-Bild</source>
        <translation>Image zoomable 2D plate</translation>
    </message>
    <message>
        <source>Interaktives Panorama/Zoom-Bild speichern...</source>
        <translation>Enregistrer le panorama/l&apos;image zoomable interactif...</translation>
    </message>
    <message>
        <source>Webseite mit interaktivem Panorama/Zoom-Bild (*.html)</source>
        <translation>Page web avec panorama/image zoomable interactif (*.html)</translation>
    </message>
    <message>
        <source>Die Vorgabe &apos;%ls&apos; ist beschädigt und wurde nicht geladen.</source>
        <translation>Le préréglage &apos;%ls&apos; est endommagé et n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Die Einstellung &apos;%ls&apos; überschreiben?</source>
        <translation>Remplacer le préréglage &apos;%ls&apos; ?</translation>
    </message>
    <message>
        <source>Diese Einstellung wirklich löschen?</source>
        <translation>Vraiment supprimer ce préréglage ?</translation>
    </message>
    <message>
        <source>Nur für 360x180°-Kugelpanoramen verfügbar.</source>
        <translation>Disponible uniquement pour les panoramas sphériques 360x180°.</translation>
    </message>
    <message>
        <source>Fügt Vorschaubilder und Navigation für den Wechsel zwischen verschiedenen Panoramen hinzu.</source>
        <translation>Ajoute des vignettes et une navigation pour passer d&apos;un panorama à l&apos;autre.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und erstellt daraus eine Galerie aller Panoramen in diesem Ordner.&lt;/p&gt;&lt;p&gt;Es werden Navigationsschaltflächen für den Wechsel in das vorherige/nächste Panorama sowie Vorschaubilder aller interaktiven Panoramen im Ausgabe-Ordner erstellt und zum Panorama hinzugefügt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;À l&apos;enregistrement, Vexora recense tous les autres panoramas du même dossier de sortie et en crée une galerie.&lt;/p&gt;&lt;p&gt;Des boutons pour passer au panorama précédent/suivant et des vignettes de tous les panoramas interactifs du dossier de sortie sont créés et ajoutés au panorama.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Optionales Feld für Hinweise, Informationen mit Text und Bildern.</source>
        <translation>Champ facultatif pour des remarques et informations avec texte et images.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Die Informations-Box wird optional beim Start oder beim Klick auf die Info-Schaltfläche eingeblendet.&lt;/p&gt;&lt;p&gt;Das Feld kann beliebigen HTML-formatierten Text und Bilder enthalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;La boîte d&apos;information s&apos;affiche au démarrage ou au clic sur le bouton info, au choix.&lt;/p&gt;&lt;p&gt;Le champ peut contenir du texte au format HTML et des images.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fügt einen &amp;quot;Virtual Reality&amp;quot;-Modus für 360x180°-Panoramen hinzu.</source>
        <translation>Ajoute un mode &amp;quot;réalité virtuelle&amp;quot; pour les panoramas 360x180°.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Bietet einen VR-Modus an, so dass Panoramen mit Mobilgeräten und VR-Headsets wie etwa Google Cardboard, GearVR oder Stand-Alone VR-Headsets wie Oculus Go betrachtet werden können.&lt;/p&gt;&lt;p&gt;Nutzt WebXR, wenn vom Browser unterstützt, ansonsten erfolgt die VR-Darstellung durch eine Emulation mittels Split-Screen, etwa für Smartphones, die mit Google Cardboard genutzt werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;Propose un mode VR pour regarder les panoramas avec des appareils mobiles et des casques VR comme Google Cardboard, GearVR ou des casques autonomes comme Oculus Go.&lt;/p&gt;&lt;p&gt;Utilise WebXR si le navigateur le permet, sinon la VR est émulée par un écran partagé, par exemple pour les smartphones utilisés avec Google Cardboard.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fügt eine Karte hinzu.</source>
        <translation>Ajoute une carte.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und zeigt deren Position in einer Karte an, wenn diese Ortsinformation enthalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;À l&apos;enregistrement, Vexora recense tous les autres panoramas du même dossier de sortie et affiche leur position sur une carte s&apos;ils contiennent des données de lieu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sichtfeld und Blickrichtung einstellen.</source>
        <translation>Régler le champ de vision et la direction du regard.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Die Blickrichtung zu Beginn kann mittels &apos;Pan&apos; und &apos;Tilt&apos; eingestellt werden.&lt;/p&gt;&lt;p&gt;Das Sichtfeld zu Beginn sowie die minimalen und maximalen Werte für das Ein- und Auszoomen können über die Felder in der Zeile &apos;HFov&apos; eingestellt werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;La direction de départ se règle avec &apos;Pan&apos; et &apos;Tilt&apos;.&lt;/p&gt;&lt;p&gt;Le champ de vision de départ et les valeurs minimale et maximale du zoom se règlent dans les champs de la ligne &apos;HFov&apos;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ein Kugelpanorama zu Beginn von einer LittlePlanet - Ansicht auf das eingestellte Sichtfeld schwenken.</source>
        <translation>Au démarrage, passer d&apos;une vue LittlePlanet au champ de vision réglé.</translation>
    </message>
    <message>
        <source>Darstellung für VR-Headsets anbieten.</source>
        <translation>Proposer un affichage pour casques VR.</translation>
    </message>
    <message>
        <source>Hotspot-Bitmap öffnen</source>
        <translation>Ouvrir une image de hotspot</translation>
    </message>
    <message>
        <source>Hotspot Bitmaps (*.png *.gif *.jpg *.webp)</source>
        <translation>Images de hotspot (*.png *.gif *.jpg *.webp)</translation>
    </message>
    <message>
        <source>Bilddatei öffnen</source>
        <translation>Ouvrir un fichier image</translation>
    </message>
    <message>
        <source>Bitmaps (*.png *.gif *.jpg *.tif *.webp)</source>
        <translation>Images (*.png *.gif *.jpg *.tif *.webp)</translation>
    </message>
    <message>
        <source>Selektive Ausrichtung</source>
        <translation>Alignement sélectif</translation>
    </message>
    <message>
        <source>Selektive Belichtungskorrektur</source>
        <translation>Correction d&apos;exposition sélective</translation>
    </message>
    <message>
        <source>kleine Miniaturbilder</source>
        <translation>Petites miniatures</translation>
    </message>
    <message>
        <source>mittlere Miniaturbilder</source>
        <translation>Miniatures moyennes</translation>
    </message>
    <message>
        <source>große Miniaturbilder</source>
        <translation>Grandes miniatures</translation>
    </message>
    <message>
        <source>Bei Abbruch werden die Einzelbilder wiederhergestellt.
Alle Berechnungen am Panorama gehen verloren !
Wirklich abbrechen?</source>
        <translation>L&apos;annulation rétablit les images sources.
Tous les calculs effectués sur le panorama seront perdus !
Annuler quand même ?</translation>
    </message>
    <message>
        <source>Berechnung wirklich abbrechen?</source>
        <translation>Voulez-vous vraiment annuler le calcul ?</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Das Bild %ls wurde nicht gefunden.
Das Projekt %ls wurde nicht geöffnet.</source>
        <translation>L&apos;image %ls est introuvable.
Le projet %ls n&apos;a pas été ouvert.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Basse (rapide)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls ist schreibgeschützt und bleibt unverändert.</source>
        <translation>La base de données des appareils %ls est protégée en écriture et reste inchangée.</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls enthält mehr Kameras als die Liste des Benutzers und bleibt unverändert.</source>
        <translation>La base de données des appareils %ls contient plus d&apos;appareils que la liste de l&apos;utilisateur et reste inchangée.</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls konnte nicht gespeichert werden.</source>
        <translation>La base de données des appareils %ls n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>pan: %.2f, tilt: %.2f</source>
        <translation>panoramique : %.2f, inclinaison : %.2f</translation>
    </message>
    <message>
        <source>Die Datei %ls kann nicht geschrieben werden: Der Ordner %ls existiert nicht!</source>
        <translation>Impossible d&apos;écrire le fichier %ls : le dossier %ls n&apos;existe pas !</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>languageLocale</source>
        <translation>fr_FR</translation>
    </message>
    <message>
        <source>languageVersion</source>
        <translation>version3.6</translation>
    </message>
    <message>
        <source>languageName</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>RawSettingsDialog</name>
    <message>
        <source>16 Bit/Kanal</source>
        <translation>16 bits/canal</translation>
    </message>
    <message>
        <source>8 Bit/Kanal</source>
        <translation>8 bits/canal</translation>
    </message>
    <message>
        <source> Ansicht: 100%</source>
        <translation> Vue : 100 %</translation>
    </message>
    <message>
        <source> Ansicht: %.2f%%</source>
        <translation> Vue : %.2f %%</translation>
    </message>
    <message>
        <source>Einstellungen für das Importieren von RAW-Bildern</source>
        <translation>Réglages d&apos;importation des images RAW</translation>
    </message>
    <message>
        <source>Einstellungen:</source>
        <translation>Réglages :</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Profondeur de couleur :</translation>
    </message>
    <message>
        <source>Kamera-Weißabgleich, falls möglich</source>
        <translation>Balance des blancs de l&apos;appareil, si possible</translation>
    </message>
    <message>
        <source>Automatischer Weißabgleich</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Farbraum:</source>
        <translation>Espace colorimétrique :</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRVB</translation>
    </message>
    <message>
        <source>kompatibel zu AdobeRGB (1998)</source>
        <translation>compatible AdobeRGB (1998)</translation>
    </message>
    <message>
        <source>ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Actualiser l&apos;aperçu</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RectilinearDialog</name>
    <message>
        <source>Projektion erstellen</source>
        <translation>Créer une projection</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Bild erstellen</source>
        <translation>Créer l&apos;image</translation>
    </message>
    <message>
        <source>Diese Ansicht in der eingestellten Zielgröße berechnen</source>
        <translation>Calculer cette vue à la taille de sortie choisie</translation>
    </message>
    <message>
        <source>Planar/Perspektivisch</source>
        <translation>Plane/Perspective</translation>
    </message>
    <message>
        <source>Little Planet</source>
        <translation>Little Planet</translation>
    </message>
    <message>
        <source>Horizontale Ausrichtung:</source>
        <translation>Direction horizontale :</translation>
    </message>
    <message>
        <source>Vertikale Ausrichtung:</source>
        <translation>Direction verticale :</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Horz. Bildwinkel (HFoV):</source>
        <translation>Champ horizontal (HFoV) :</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Nur innerhalb gültigem Bereich</source>
        <translation>Seulement dans la zone valide</translation>
    </message>
    <message>
        <source>Stürzende Linien vermeiden</source>
        <translation>Éviter les lignes fuyantes</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Zielgröße</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>Max. Breite:</source>
        <translation>Largeur max. :</translation>
    </message>
    <message>
        <source>Max. Höhe:</source>
        <translation>Hauteur max. :</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Vorgaben...</source>
        <translation>Préréglages...</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>L&apos;interpolation bicubique donne des détails plus nets</translation>
    </message>
    <message>
        <source>Zuletzt verwendet</source>
        <translation>Utilisés récemment</translation>
    </message>
    <message>
        <source>Hinweis: Wählen Sie bei gedrückter Maustaste den gewünschten Bildausschnitt. Mit dem Mausrad kann in das Bild gezoomt werden (HFOV).</source>
        <translation>Remarque : maintenez le bouton de la souris enfoncé pour choisir la partie de l&apos;image voulue. La molette zoome dans l&apos;image (HFOV).</translation>
    </message>
    <message>
        <source>Ansicht: 1:1</source>
        <translation>Vue : 1:1</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>, %1x%2 Pixel</source>
        <translation>, %1x%2 pixels</translation>
    </message>
</context>
<context>
    <name>RotateDialog</name>
    <message>
        <source>Bild drehen</source>
        <translation>Faire pivoter l&apos;image</translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Ränder automatisch beschneiden</source>
        <translation>Rogner automatiquement les bords</translation>
    </message>
    <message>
        <source>Raster einblenden</source>
        <translation>Afficher la grille</translation>
    </message>
</context>
<context>
    <name>SaveBoxDialog</name>
    <message>
        <source>Als Bild speichern...</source>
        <translation>Enregistrer comme image...</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>SingleCrop</name>
    <message>
        <source>Zuschneiden</source>
        <translation>Recadrer</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
    <message>
        <source>Panorama skalieren</source>
        <translation>Redimensionner le panorama</translation>
    </message>
    <message>
        <source>Neue Größe</source>
        <translation>Nouvelle taille</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>x  Höhe</source>
        <translation>x  Hauteur</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Reale Abmessungen</source>
        <translation>Dimensions réelles</translation>
    </message>
    <message>
        <source>Bei Auflösung von</source>
        <translation>À une résolution de</translation>
    </message>
    <message>
        <source>Dpi</source>
        <translation>ppp</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>pouces</translation>
    </message>
</context>
<context>
    <name>SplashDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;a href=&apos;%1&apos;&gt;&lt;font color=&apos;yellow&apos;&gt;%2&lt;/font&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&apos;%1&apos;&gt;&lt;font color=&apos;yellow&apos;&gt;%2&lt;/font&gt;&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>ThumbnailRenderer</name>
    <message>
        <source>Nicht zugeordnete Bilder: %d</source>
        <translation>Images non attribuées : %d</translation>
    </message>
    <message>
        <source>Im Panorama enthaltene Bilder: %d -  </source>
        <translation>Images contenues dans le panorama : %d -  </translation>
    </message>
    <message>
        <source>Mittlere Abweichung %.2f %% / Qualität der Übereinstimmung: %ls</source>
        <translation>Écart moyen %.2f %% / Qualité de la correspondance : %ls</translation>
    </message>
    <message>
        <source>Sehr gut</source>
        <translation>Très bien</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Relativ gut</source>
        <translation>Assez bien</translation>
    </message>
    <message>
        <source>Nicht gut</source>
        <translation>Pas bien</translation>
    </message>
    <message>
        <source>Schlecht</source>
        <translation>Mauvais</translation>
    </message>
    <message>
        <source>1 Bild in 1 Reihe und 1 Spalte</source>
        <translation>1 image sur 1 rangée et 1 colonne</translation>
    </message>
    <message>
        <source>%d Bilder in 1 Reihe und %d Spalten</source>
        <translation>%d images sur 1 rangée et %d colonnes</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und 1 Spalte</source>
        <translation>%d images sur %d rangées et 1 colonne</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und %d Spalten</source>
        <translation>%d images sur %d rangées et %d colonnes</translation>
    </message>
    <message>
        <source>1 weiteres Einzelbild</source>
        <translation>1 autre image</translation>
    </message>
    <message>
        <source>%d weitere Einzelbilder</source>
        <translation>%d autres images</translation>
    </message>
</context>
<context>
    <name>ToolboxAlignMr</name>
    <message>
        <source>Yaw:</source>
        <translation>Lacet :</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Tangage :</translation>
    </message>
    <message>
        <source>VP-Yaw:</source>
        <translation>PV-Lacet :</translation>
    </message>
    <message>
        <source>VP-Pitch:</source>
        <translation>PV-Tangage :</translation>
    </message>
    <message>
        <source>VP-X:</source>
        <translation>PV-X :</translation>
    </message>
    <message>
        <source>VP-Y:</source>
        <translation>PV-Y :</translation>
    </message>
    <message>
        <source>VP-Z:</source>
        <translation>PV-Z :</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roulis :</translation>
    </message>
</context>
<context>
    <name>ToolboxDialog</name>
    <message>
        <source>Werkzeuge</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Vorheriges Bild/Vorherige Überlappung</source>
        <translation>Image précédente/chevauchement précédent</translation>
    </message>
    <message>
        <source>Nächstes Bild/Nächste Überlappung</source>
        <translation>Image suivante/chevauchement suivant</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Terminé !</translation>
    </message>
    <message>
        <source>Einstellung laden</source>
        <translation>Charger un réglage</translation>
    </message>
    <message>
        <source>Diese Einstellung speichern</source>
        <translation>Enregistrer ce réglage</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auf-/Zuklappen</source>
        <translation>Déplier/Replier</translation>
    </message>
    <message>
        <source>Fenster auf-/zuklappen</source>
        <translation>Déplier ou replier la fenêtre</translation>
    </message>
    <message>
        <source>Hotspots werden in interaktive Panoramen eingebettet. Ein Hotspot ist eine Grafik mit einer Verknüpfung auf eine Webseite oder ein anderes Panorama. Geben Sie als URL die Ziel-Adresse und ggf. eine kurze Beschreibung an.</source>
        <translation>Les hotspots sont intégrés aux panoramas interactifs. Un hotspot est une image liée à une page web ou à un autre panorama. Indiquez l&apos;adresse cible comme URL et, si besoin, une courte description.</translation>
    </message>
    <message>
        <source>Projektion anwenden...</source>
        <translation>Application de la projection...</translation>
    </message>
</context>
<context>
    <name>ToolboxExposure</name>
    <message>
        <source>Bild %d: +%.2f EV</source>
        <translation>Image %d : +%.2f EV</translation>
    </message>
    <message>
        <source>Bild %d: %.2f EV</source>
        <translation>Image %d : %.2f EV</translation>
    </message>
    <message>
        <source>Bild %d: R/B %s %s</source>
        <translation>Image %d : R/B %s %s</translation>
    </message>
</context>
<context>
    <name>ToolboxHotspots</name>
    <message>
        <source>Keiner</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Einzoomen</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Einzoomen und Überblenden</source>
        <translation>Zoom avant et fondu</translation>
    </message>
    <message>
        <source>Variante %1</source>
        <translation>Variante %1</translation>
    </message>
    <message>
        <source>Statische Icons</source>
        <translation>Icônes statiques</translation>
    </message>
    <message>
        <source>Animierte Icons</source>
        <translation>Icônes animées</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Dateien:</source>
        <translation>Fichiers récents :</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Ne plus afficher cette remarque</translation>
    </message>
    <message>
        <source>Zum Einfügen des Lens Flares an die gewünschte Stelle im Bild klicken.
Hinweis: Lens Flares sind im interaktiven Panorama nur dann sichtbar, wenn der Browser WebGL unterstützt und nicht blockiert.</source>
        <translation>Cliquez à l&apos;endroit souhaité de l&apos;image pour insérer le reflet.
Remarque : dans le panorama interactif, les reflets ne sont visibles que si le navigateur prend en charge WebGL et ne le bloque pas.</translation>
    </message>
    <message>
        <source>Das Projekt enthält Polygon-Hotspots. Diese werden in der aktuellen HTML5-Ausgabe nicht unterstützt. Bitte verwenden Sie Bitmap-Hotspots (PNG-, JPG-, oder GIF-Dateien) als Hotspots.</source>
        <translation>Le projet contient des hotspots polygonaux. La sortie HTML5 actuelle ne les prend pas en charge. Veuillez utiliser des hotspots bitmap (fichiers PNG, JPG ou GIF).</translation>
    </message>
</context>
<context>
    <name>ToolboxRender</name>
    <message>
        <source>Sphärisch (Equirectangular)</source>
        <translation>Sphérique (équirectangulaire)</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Multibande statique (standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Multibande adaptatif (anti-fantômes)</translation>
    </message>
    <message>
        <source>Farbe ergänzen</source>
        <translation>Remplir avec une couleur</translation>
    </message>
    <message>
        <source>Umgebung interpolieren</source>
        <translation>Interpoler l&apos;entourage</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>actuel</translation>
    </message>
    <message>
        <source>maximale Überdeckung</source>
        <translation>couverture maximale</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Bikubisch (normal)</source>
        <translation>Bicubique (normal)</translation>
    </message>
    <message>
        <source>Bikubisch (schärfer)</source>
        <translation>Bicubique (plus net)</translation>
    </message>
    <message>
        <source>Bikubisch (weicher)</source>
        <translation>Bicubique (plus doux)</translation>
    </message>
    <message>
        <source>Lanczos3 (Sinc36)</source>
        <translation>Lanczos3 (Sinc36)</translation>
    </message>
    <message>
        <source>Lanczos4 (Sinc64)</source>
        <translation>Lanczos4 (Sinc64)</translation>
    </message>
    <message>
        <source>Lanczos8 (Sinc256)</source>
        <translation>Lanczos8 (Sinc256)</translation>
    </message>
    <message>
        <source>Keine (NN)</source>
        <translation>Aucune (NN)</translation>
    </message>
    <message>
        <source>Größe: %.2f Megapixel</source>
        <translation>Taille : %.2f mégapixels</translation>
    </message>
    <message>
        <source>Größen über %d Megapixel können nur direkt auf Festplatte ausgegeben werden!</source>
        <translation>Les tailles de plus de %d mégapixels ne peuvent être écrites que directement sur le disque !</translation>
    </message>
    <message>
        <source>Sichtfeld: %.1f° x %.1f°</source>
        <translation>Champ de vision : %.1f° x %.1f°</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDialog</name>
    <message>
        <source>Eine neue Version Vexora %1 Zel ist verfügbar</source>
        <translation>Une nouvelle version Vexora %1 Zel est disponible</translation>
    </message>
    <message>
        <source>Ein kostenfreies Update auf Vexora %1 Zel ist verfügbar</source>
        <translation>Une mise à jour gratuite vers Vexora %1 Zel est disponible</translation>
    </message>
    <message>
        <source>Neue Version %1 Zel verfügbar (installiert ist %2 Zel)</source>
        <translation>Nouvelle version %1 Zel disponible (version installée : %2 Zel)</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden.</source>
        <translation>La recherche d&apos;une nouvelle version a échoué ! Le site web n&apos;a pas pu être atteint.</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen!</source>
        <translation>La recherche d&apos;une nouvelle version a échoué !</translation>
    </message>
    <message>
        <source>Ihre Version von Vexora ist auf dem neuesten Stand!</source>
        <translation>Votre version de Vexora est à jour !</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDlg</name>
    <message>
        <source>Neue Version verfügbar</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Ein kostenfreies Update auf Vexora ... ist verfügbar</source>
        <translation>Une mise à jour gratuite de Vexora ... est disponible</translation>
    </message>
    <message>
        <source>Update-Information...</source>
        <translation>Informations sur la mise à jour...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Zur Download-Seite...</source>
        <translation>Vers la page de téléchargement...</translation>
    </message>
</context>
<context>
    <name>VexoraQT</name>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Größe Miniaturbilder:</source>
        <translation>Taille des miniatures :</translation>
    </message>
    <message>
        <source>Ansicht:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Automatisch auf Fischaugen-Linse einstellen bei kurzen Brennweiten (&lt; 16mm)</source>
        <translation>Passer automatiquement à un objectif fisheye pour les courtes focales (&lt; 16mm)</translation>
    </message>
    <message>
        <source>Adaptives Multiband-Blending (Anti-Ghost)</source>
        <translation>Fusion multibande adaptative (anti-fantôme)</translation>
    </message>
    <message>
        <source>Statisches Multiband-Blending (Standard)</source>
        <translation>Fusion multibande statique (par défaut)</translation>
    </message>
    <message>
        <source>unbeschränkt</source>
        <translation>illimitée</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>%d Bild ersetzen...</source>
        <translation>Remplacer %d image...</translation>
    </message>
    <message>
        <source>%d Bilder ersetzen...</source>
        <translation>Remplacer %d images...</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Mindestens eine Datei konnte nicht als Bild geladen werden.</source>
        <translation>Au moins un fichier n&apos;a pas pu être chargé comme image.</translation>
    </message>
    <message>
        <source>Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe.</source>
        <translation>Au moins une image à remplacer a une taille différente de celle de la nouvelle image.</translation>
    </message>
    <message>
        <source>Neues Panorama </source>
        <translation>Nouveau panorama </translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>Impossible d&apos;enregistrer les réglages dans %1.</translation>
    </message>
    <message>
        <source>Höchste (langsam)</source>
        <translation>Maximale (lente)</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Basse (rapide)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>%1 Megapixel</source>
        <translation>%1 mégapixels</translation>
    </message>
</context>
<context>
    <name>VexoraQTClass</name>
    <message>
        <source>Vexora</source>
        <translation>Vexora</translation>
    </message>
    <message>
        <source>Neues Projekt</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Neues Panorama-Projekt erstellen</source>
        <translation>Créer un nouveau projet de panorama</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Vorhandenes Panorama-Projekt öffnen</source>
        <translation>Ouvrir un projet de panorama existant</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Aktuelles Projekt speichern</source>
        <translation>Enregistrer le projet en cours</translation>
    </message>
    <message>
        <source>Aktuelles Vexora-Projekt für spätere Bearbeitung speichern</source>
        <translation>Enregistrer le projet Vexora en cours pour le modifier plus tard</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Aktuelles Vexora-Projekt unter neuem Namen speichern</source>
        <translation>Enregistrer le projet Vexora en cours sous un nouveau nom</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Aktuelles Projekt schließen</source>
        <translation>Fermer le projet en cours</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Importer des images...</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Einzelbilder für das Panorama laden</source>
        <translation>Charger les images sources du panorama</translation>
    </message>
    <message>
        <source>1. Schritt: Einzelbilder in das Panoramaprojekt laden</source>
        <translation>Étape 1 : charger les images sources dans le projet de panorama</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Enregistrer comme image sous...</translation>
    </message>
    <message>
        <source>Panorama als Bild speichern</source>
        <translation>Enregistrer le panorama comme image</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Als interaktives Panorama/Zoom Bild speichern unter...</source>
        <translation>Enregistrer comme panorama interactif/image zoomable sous...</translation>
    </message>
    <message>
        <source>Bild zur interaktiven 2D- oder 3D-Darstellung mit dem &apos;Vexora Viewer&apos; speichern</source>
        <translation>Enregistrer l&apos;image pour un affichage interactif 2D ou 3D avec le &apos;Vexora Viewer&apos;</translation>
    </message>
    <message>
        <source>Panorama drucken...</source>
        <translation>Imprimer le panorama...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Panorama drucken</source>
        <translation>Imprimer le panorama</translation>
    </message>
    <message>
        <source>Panoramabild auf einer oder mehreren Seiten drucken</source>
        <translation>Imprimer l&apos;image panoramique sur une ou plusieurs pages</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Programmeinstellungen ändern</source>
        <translation>Modifier les réglages du programme</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Importer une image panoramique...</translation>
    </message>
    <message>
        <source>Bestehendes Panoramabild öffnen</source>
        <translation>Ouvrir une image panoramique existante</translation>
    </message>
    <message>
        <source>Im PSD-Format mit Ebenen...</source>
        <translation>Au format PSD avec calques...</translation>
    </message>
    <message>
        <source>Als Folge von TIFF-Dateien...</source>
        <translation>En série de fichiers TIFF...</translation>
    </message>
    <message>
        <source>Als Multipage-TIFF...</source>
        <translation>En TIFF multipage...</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir l&apos;affichage</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire l&apos;affichage</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille originale</translation>
    </message>
    <message>
        <source>Ansicht in Originalgröße</source>
        <translation>Afficher en taille originale</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Übersicht anzeigen</source>
        <translation>Afficher la vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Bildnummern anzeigen</source>
        <translation>Afficher les numéros d&apos;image</translation>
    </message>
    <message>
        <source>Gitternetz anzeigen</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Hotspots anzeigen</source>
        <translation>Afficher les hotspots</translation>
    </message>
    <message>
        <source>Hotspots permanent anzeigen</source>
        <translation>Afficher les hotspots en permanence</translation>
    </message>
    <message>
        <source>Einzelbilder-Verwaltung</source>
        <translation>Gestionnaire d&apos;images</translation>
    </message>
    <message>
        <source>Einzelbilder verwalten</source>
        <translation>Gérer les images sources</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkelgrau</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Alle Einzelbilder auswählen</source>
        <translation>Sélectionner toutes les images sources</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Désélectionner tout</translation>
    </message>
    <message>
        <source>Vorhandene Auswahl von Bildern aufheben</source>
        <translation>Annuler la sélection d&apos;images en cours</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Reihenfolge umkehren</source>
        <translation>Inverser l&apos;ordre</translation>
    </message>
    <message>
        <source>Reihenfolge der Bilder umkehren</source>
        <translation>Inverser l&apos;ordre des images</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Faire pivoter à droite</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>180° drehen</source>
        <translation>Faire pivoter de 180°</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Faire pivoter à gauche</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Aktuelles Bild frei drehen...</source>
        <translation>Faire pivoter librement l&apos;image en cours...</translation>
    </message>
    <message>
        <source>Aktuell ausgewähltes Bild um beliebigen Winkel drehen</source>
        <translation>Faire pivoter l&apos;image sélectionnée d&apos;un angle quelconque</translation>
    </message>
    <message>
        <source>Aktuelles Bild beschneiden...</source>
        <translation>Recadrer l&apos;image en cours...</translation>
    </message>
    <message>
        <source>Aktuell ausgewähltes Bild beschneiden</source>
        <translation>Recadrer l&apos;image sélectionnée</translation>
    </message>
    <message>
        <source>Aktuelles Bild maskieren...</source>
        <translation>Masquer l&apos;image en cours...</translation>
    </message>
    <message>
        <source>Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden</source>
        <translation>Un masque permet d&apos;exclure des zones d&apos;images du panorama</translation>
    </message>
    <message>
        <source>Im Dateimanager zeigen</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Enthaltenden Ordner öffnen</source>
        <translation>Ouvrir le dossier qui le contient</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild</source>
        <translation>Propriétés de l&apos;image en cours</translation>
    </message>
    <message>
        <source>Informationen über aktuelles Bild anzeigen</source>
        <translation>Afficher les informations sur l&apos;image en cours</translation>
    </message>
    <message>
        <source>Originale wiederherstellen</source>
        <translation>Restaurer les originaux</translation>
    </message>
    <message>
        <source>Originale aller Einzelbilder nochmal laden</source>
        <translation>Recharger les originaux de toutes les images sources</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder ersetzen...</source>
        <translation>Remplacer les images sélectionnées...</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter</source>
        <translation>Remplacer les images sélectionnées par d&apos;autres images en conservant tous les paramètres</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder entfernen</source>
        <translation>Supprimer les images sélectionnées</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder aus Projekt entfernen</source>
        <translation>Retirer les images sélectionnées du projet</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Indiquer la focale de l&apos;appareil et l&apos;horizon</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Étape 3 : indiquer l&apos;appareil, la focale et l&apos;horizon dans les images</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>Aligner un panorama (partiel)</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Aligner les images d&apos;un panorama (partiel) à une rangée</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>360°-Panorama ausrichten</source>
        <translation>Aligner un panorama 360°</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen 360°-Panoramas ausrichten</source>
        <translation>Aligner les images d&apos;un panorama 360° à une rangée</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Berechnen/Zuschneiden</source>
        <translation>Calculer/Recadrer</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen</source>
        <translation>Calculer l&apos;image panoramique en haute qualité</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen und zuschneiden</source>
        <translation>Calculer l&apos;image panoramique en haute qualité et la recadrer</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Größe des Panoramas ändern</source>
        <translation>Modifier la taille du panorama</translation>
    </message>
    <message>
        <source>Pixelgröße des Panoramabildes verändern</source>
        <translation>Modifier la taille en pixels de l&apos;image panoramique</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Verknüpfungen ins Panorama einfügen</source>
        <translation>Insérer des liens dans le panorama</translation>
    </message>
    <message>
        <source>Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen</source>
        <translation>Insérer des liens vers des pages web d&apos;information ou vers d&apos;autres panoramas</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Projektion erstellen</source>
        <translation>Créer une projection</translation>
    </message>
    <message>
        <source>Planare/perspektivische oder &quot;Little Planet&quot;-Projektionen erstellen</source>
        <translation>Créer des projections planes/en perspective ou &quot;Little Planet&quot;</translation>
    </message>
    <message>
        <source>Komplett zurücksetzen</source>
        <translation>Réinitialiser entièrement</translation>
    </message>
    <message>
        <source>Panorama verwerfen und Einzelbilder wiederherstellen</source>
        <translation>Abandonner le panorama et restaurer les images sources</translation>
    </message>
    <message>
        <source>Standort bearbeiten</source>
        <translation>Modifier l&apos;emplacement</translation>
    </message>
    <message>
        <source>Ortsinformation und Orientierung des Panoramas bearbeiten</source>
        <translation>Modifier l&apos;emplacement et l&apos;orientation du panorama</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Propriétés du panorama</translation>
    </message>
    <message>
        <source>Informationen über das Panoramabild anzeigen</source>
        <translation>Afficher les informations sur l&apos;image panoramique</translation>
    </message>
    <message>
        <source>Vorgaben/Brennweite ändern...</source>
        <translation>Modifier les paramètres/la focale...</translation>
    </message>
    <message>
        <source>Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind</source>
        <translation>Si les images sont mal corrigées ou mal alignées</translation>
    </message>
    <message>
        <source>Maskierung bearbeiten...</source>
        <translation>Modifier les masques...</translation>
    </message>
    <message>
        <source>Kontrollpunkte bearbeiten...</source>
        <translation>Modifier les points de contrôle...</translation>
    </message>
    <message>
        <source>Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten</source>
        <translation>Modifier les liaisons entre images en changeant les points de contrôle</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern...</source>
        <translation>Modifier l&apos;alignement des images...</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern</source>
        <translation>Modifier l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Falls die Lage von Bildern zueinander nicht korrekt ist</source>
        <translation>Si la position des images les unes par rapport aux autres n&apos;est pas correcte</translation>
    </message>
    <message>
        <source>Detailanpassungen ändern...</source>
        <translation>Modifier les ajustements de détail...</translation>
    </message>
    <message>
        <source>Falls Details im Überlappungsbereich nicht übereinstimmen</source>
        <translation>Si les détails ne concordent pas dans la zone de chevauchement</translation>
    </message>
    <message>
        <source>Überblendungen ändern...</source>
        <translation>Modifier les fondus...</translation>
    </message>
    <message>
        <source>Überblendbereich zweier Bilder verändern</source>
        <translation>Modifier la zone de fondu entre deux images</translation>
    </message>
    <message>
        <source>Belichtungskorrektur ändern...</source>
        <translation>Modifier la correction d&apos;exposition...</translation>
    </message>
    <message>
        <source>Belichtungskorrektur anpassen</source>
        <translation>Ajuster la correction d&apos;exposition</translation>
    </message>
    <message>
        <source>Horizont begradigen...</source>
        <translation>Redresser l&apos;horizon...</translation>
    </message>
    <message>
        <source>Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft</source>
        <translation>Modifier la position des images si l&apos;horizon n&apos;est pas horizontal</translation>
    </message>
    <message>
        <source>Grafik einfügen...</source>
        <translation>Insérer un graphique...</translation>
    </message>
    <message>
        <source>Grafiken in das Panoramabild einfügen</source>
        <translation>Insérer des graphiques dans l&apos;image panoramique</translation>
    </message>
    <message>
        <source>Überlappend</source>
        <translation>En cascade</translation>
    </message>
    <message>
        <source>Zeigt Fenster überlappend an</source>
        <translation>Affiche les fenêtres en cascade</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Ordnet Fenster nebeneinander an</source>
        <translation>Dispose les fenêtres côte à côte</translation>
    </message>
    <message>
        <source>Alle minimieren</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Alle Fenster minimieren</source>
        <translation>Réduire toutes les fenêtres</translation>
    </message>
    <message>
        <source>Handbuch öffnen</source>
        <translation>Ouvrir le manuel</translation>
    </message>
    <message>
        <source>PDF-Handbuch öffnen</source>
        <translation>Ouvrir le manuel PDF</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Dokumentation Vexora Viewer öffnen</source>
        <translation>Ouvrir la documentation de Vexora Viewer</translation>
    </message>
    <message>
        <source>Dokumentation zum Vexora Viewer öffnen</source>
        <translation>Ouvrir la documentation de Vexora Viewer</translation>
    </message>
    <message>
        <source>Technische Dokumentation zum Vexora Viewer öffnen</source>
        <translation>Ouvrir la documentation technique de Vexora Viewer</translation>
    </message>
    <message>
        <source>Auf Updates prüfen...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild / Panorama</source>
        <translation>Propriétés de l&apos;image / du panorama en cours</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Einzelbilder zum Panorama hinzufügen</source>
        <translation>Ajouter des images sources au panorama</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Importer/Exporter</translation>
    </message>
    <message>
        <source>Einzelbilder exportieren</source>
        <translation>Exporter les images sources</translation>
    </message>
    <message>
        <source>Einzelbilder des Panoramas zur Nachbearbeitung speichern</source>
        <translation>Enregistrer les images sources du panorama pour les retoucher</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Modifier les images sources</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>Étape 2 : disposer, faire pivoter, préparer les images sources...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Korrekturen am Panorama vornehmen</source>
        <translation>Apporter des corrections au panorama</translation>
    </message>
    <message>
        <source>Manuelles Bearbeiten des Panoramas</source>
        <translation>Modifier le panorama manuellement</translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Bildqualität verbessern</source>
        <translation>Améliorer la qualité de l&apos;image</translation>
    </message>
    <message>
        <source>Filter zur Verbesserung von Bildfarben und -schärfe</source>
        <translation>Filtres pour améliorer les couleurs et la netteté de l&apos;image</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
</context>
<context>
    <name>alignMrWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Aktuelles Bild</source>
        <translation>Image actuelle</translation>
    </message>
    <message>
        <source>Bild x:</source>
        <translation>Image x :</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#yaw&quot;&gt;Yaw:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#yaw&quot;&gt;Lacet :&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#pitch&quot;&gt;Pitch:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#pitch&quot;&gt;Tangage :&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#roll&quot;&gt;Roll:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#roll&quot;&gt;Roulis :&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>Erweitert</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpy&quot;&gt;VP-Y:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpy&quot;&gt;PV-Y :&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpx&quot;&gt;VP-X:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpx&quot;&gt;PV-X :&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpyaw&quot;&gt;VP-Yaw:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpyaw&quot;&gt;PV-Lacet :&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpz&quot;&gt;VP-Z:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpz&quot;&gt;PV-Z :&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vppitch&quot;&gt;VP-Pitch:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vppitch&quot;&gt;PV-Tangage :&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur:</source>
        <translation>Correction du point de vue :</translation>
    </message>
    <message>
        <source>Bild %d:</source>
        <translation>Image %d :</translation>
    </message>
</context>
<context>
    <name>alignWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Aktuelle Überlappung</source>
        <translation>Chevauchement actuel</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Image x et y :</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal :</translation>
    </message>
    <message>
        <source>Vertikal:</source>
        <translation>Vertical :</translation>
    </message>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Image %d et %d :</translation>
    </message>
</context>
<context>
    <name>blendWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Aktuelle Überlappung</source>
        <translation>Chevauchement actuel</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Image x et y :</translation>
    </message>
    <message>
        <source>Breite Überblendung (%):</source>
        <translation>Largeur du fondu (%) :</translation>
    </message>
    <message>
        <source>Position Überblendung:</source>
        <translation>Position du fondu :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre un fondu rapide et de qualité ; la méthode adaptative analyse le contenu de l&apos;image et évite les défauts dus aux objets en mouvement (images fantômes)</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Fondu :</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre un fondu de haute qualité et très rapide ; la méthode adaptative analyse le contenu de l&apos;image et évite les erreurs dues aux objets en mouvement (images fantômes)</translation>
    </message>
</context>
<context>
    <name>cbl::BmpIO</name>
    <message>
        <source>Fehler!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert!</source>
        <translation>Erreur à l&apos;enregistrement ! L&apos;image n&apos;a pas été enregistrée !</translation>
    </message>
    <message>
        <source>Fehler beim Speichern im Ordner %1! Datenträger möglicherweise voll oder schreibgeschützt.</source>
        <translation>Erreur à l&apos;enregistrement dans le dossier %1 ! Le disque est peut-être plein ou protégé en écriture.</translation>
    </message>
</context>
<context>
    <name>detailsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Details bearbeiten</source>
        <translation>Modifier les détails</translation>
    </message>
    <message>
        <source>Kachel verschieben:</source>
        <translation>Déplacer la tuile :</translation>
    </message>
    <message>
        <source>Bild 1 und 2, Kachel 1</source>
        <translation>Images 1 et 2, tuile 1</translation>
    </message>
    <message>
        <source>Vorherige</source>
        <translation>Précédente</translation>
    </message>
    <message>
        <source>Vorherige Kachel</source>
        <translation>Tuile précédente</translation>
    </message>
    <message>
        <source>Nächste</source>
        <translation>Suivante</translation>
    </message>
    <message>
        <source>Nächste Kachel</source>
        <translation>Tuile suivante</translation>
    </message>
    <message>
        <source>Offset X: 0 Y: 0 Pixel</source>
        <translation>Décalage X : 0 Y : 0 pixel</translation>
    </message>
    <message>
        <source>Alle Kacheln auf 0/0</source>
        <translation>Toutes les tuiles à 0/0</translation>
    </message>
    <message>
        <source>Alle Kacheln auf Nullstellung setzen</source>
        <translation>Remettre toutes les tuiles à un décalage nul</translation>
    </message>
    <message>
        <source>Kacheln zurücksetzen</source>
        <translation>Réinitialiser les tuiles</translation>
    </message>
    <message>
        <source>Alle Kacheln in aktueller Überlappung auf Ausgangsposition zurücksetzen</source>
        <translation>Remettre toutes les tuiles du chevauchement actuel à leur position initiale</translation>
    </message>
    <message>
        <source>Differenz-Ansicht zeigen</source>
        <translation>Afficher la vue des différences</translation>
    </message>
    <message>
        <source>Kachelpaar vertikal zueinander verschieben</source>
        <translation>Déplacer la paire de tuiles verticalement l&apos;une par rapport à l&apos;autre</translation>
    </message>
    <message>
        <source>Kachelpaar horizontal zueinander verschieben</source>
        <translation>Déplacer la paire de tuiles horizontalement l&apos;une par rapport à l&apos;autre</translation>
    </message>
    <message>
        <source>Position des aktuellen Kachelpaares zurücksetzen</source>
        <translation>Réinitialiser la position de la paire de tuiles actuelle</translation>
    </message>
</context>
<context>
    <name>exposureWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Belichtungskorrektur Panorama</source>
        <translation>Correction d&apos;exposition du panorama</translation>
    </message>
    <message>
        <source>Automatische Korrektur</source>
        <translation>Correction automatique</translation>
    </message>
    <message>
        <source>Korrekturstärke</source>
        <translation>Intensité de la correction</translation>
    </message>
    <message>
        <source>Gesamthelligkeit</source>
        <translation>Luminosité globale</translation>
    </message>
    <message>
        <source>Belichtungsabgleich der Einzelbilder</source>
        <translation>Harmonisation de l&apos;exposition des images</translation>
    </message>
    <message>
        <source>Automatisches Abgleichen</source>
        <translation>Harmonisation automatique</translation>
    </message>
    <message>
        <source>Bild 1</source>
        <translation>Image 1</translation>
    </message>
    <message>
        <source>Helligkeit des Einzelbildes</source>
        <translation>Luminosité de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Weißabgleich Panorama</source>
        <translation>Balance des blancs du panorama</translation>
    </message>
    <message>
        <source>Rot:</source>
        <translation>Rouge :</translation>
    </message>
    <message>
        <source>Blau:</source>
        <translation>Bleu :</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder</source>
        <translation>Balance des blancs des images</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Bildrahmen ausblenden</source>
        <translation>Masquer le cadre de l&apos;image</translation>
    </message>
</context>
<context>
    <name>focalWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Focale (équivalent 35 mm)</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focale :</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Suchbereich um geschätzte Brennweite</source>
        <translation>Plage de recherche autour de la focale estimée</translation>
    </message>
    <message>
        <source>Exif-Brennweite verwenden</source>
        <translation>Utiliser la focale EXIF</translation>
    </message>
    <message>
        <source>Es wird die Brennweite aus den EXIF-Daten der Kamera verwendet.</source>
        <translation>La focale des données EXIF de l&apos;appareil est utilisée.</translation>
    </message>
    <message>
        <source>Brennweite unbekannt (Automatik)</source>
        <translation>Focale inconnue (automatique)</translation>
    </message>
    <message>
        <source>Brennweite geschätzt</source>
        <translation>Focale estimée</translation>
    </message>
    <message>
        <source>Genaue Brennweite bekannt</source>
        <translation>Focale exacte connue</translation>
    </message>
    <message>
        <source>( HFOV: - )</source>
        <translation>( CVH : - )</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Champ de vision horizontal</translation>
    </message>
    <message>
        <source>Kamera und Objektiv</source>
        <translation>Appareil et objectif</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>Kameratyp bzw. das Filmformat einstellen</source>
        <translation>Régler le type d&apos;appareil ou le format du film</translation>
    </message>
    <message>
        <source>Filmgröße:</source>
        <translation>Taille du film :</translation>
    </message>
    <message>
        <source>Breite des Films</source>
        <translation>Largeur du film</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Höhe des Films</source>
        <translation>Hauteur du film</translation>
    </message>
    <message>
        <source>Neue Kamera...</source>
        <translation>Nouvel appareil...</translation>
    </message>
    <message>
        <source>Daten dieser Kamera in Datenbank eintragen. So kann zur Berechnung die EXIF-Brennweite verwendet werden.</source>
        <translation>Inscrire les données de cet appareil dans la base, afin que sa focale EXIF puisse servir au calcul.</translation>
    </message>
    <message>
        <source>Objektivvorsatz:</source>
        <translation>Complément optique :</translation>
    </message>
    <message>
        <source>Faktor einer Zusatzlinse manuell eingeben. Markieren falls dies nicht in EXIF-Brennweite berücksichtigt wird.</source>
        <translation>Saisir le facteur d&apos;une lentille additionnelle. À cocher si la focale EXIF n&apos;en tient pas compte.</translation>
    </message>
    <message>
        <source>Weitwinkel- oder Tele-Konverter</source>
        <translation>Convertisseur grand-angle ou télé</translation>
    </message>
    <message>
        <source>Brennweitenfaktor der Zusatzlinse</source>
        <translation>Facteur de focale de la lentille additionnelle</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Kreisförmig zuschneiden...</source>
        <translation>Recadrer en cercle...</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder beschneiden</source>
        <translation>Recadrer les images fisheye circulaires</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Objectif :</translation>
    </message>
    <message>
        <source>Vignettierungskorrektur</source>
        <translation>Correction du vignettage</translation>
    </message>
    <message>
        <source>Korrigiert einen Helligkeitsabfall zum Rand der Bilder hin, den manche Objektive deutlich sichtbar aufweisen</source>
        <translation>Corrige la baisse de luminosité vers les bords des images, nettement visible avec certains objectifs</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Projection utilisée pour la création et la visualisation</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>Le panorama est projeté sur un cylindre.</translation>
    </message>
    <message>
        <source>Lage des Horizonts</source>
        <translation>Position de l&apos;horizon</translation>
    </message>
    <message>
        <source>Der Horizont ist die Linie an der sich bei flacher Ebene Himmel und Erde treffen. Die Lage abschätzen, falls er durch Erhebungen verdeckt ist.</source>
        <translation>L&apos;horizon est la ligne où le ciel rencontre un sol plat. Estimez sa position s&apos;il est caché par des reliefs.</translation>
    </message>
    <message>
        <source>% Bildhöhe</source>
        <translation>% de la hauteur</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Réglages avancés</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Qualité de la détection :</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Qualité et effort de l&apos;alignement automatique des panoramas multi-rangées.</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Optimiser automatiquement les points de contrôle</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte automatisch entfernen und Ausrichtung optimieren</source>
        <translation>Supprimer automatiquement les mauvais points de contrôle et optimiser l&apos;alignement</translation>
    </message>
    <message>
        <source>An Gitter ausrichten...</source>
        <translation>Aligner sur une grille...</translation>
    </message>
    <message>
        <source>Einzelbilder in einer Gitter-Anordnung vorsortieren. Hilfreich insbesondere bei Gigapixel-Panoramen.</source>
        <translation>Pré-trier les images selon une grille. Utile surtout pour les panoramas gigapixels.</translation>
    </message>
    <message>
        <source>Einzelbilder vor dem Ausrichten in einer Gitter-Anordnung vorsortieren.</source>
        <translation>Pré-trier les images selon une grille avant l&apos;alignement.</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder anhand Metadaten platzieren</source>
        <translation>Placer les images non associées d&apos;après leurs métadonnées</translation>
    </message>
</context>
<context>
    <name>gridAlignWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Gitter-Ausrichtung aktivieren</source>
        <translation>Activer l&apos;alignement sur grille</translation>
    </message>
    <message>
        <source>99999 Bilder in </source>
        <translation>99999 images en </translation>
    </message>
    <message>
        <source>Reihen und</source>
        <translation>lignes et</translation>
    </message>
    <message>
        <source>Spalten </source>
        <translation>colonnes </translation>
    </message>
    <message>
        <source>Start-Bild:</source>
        <translation>Image de départ :</translation>
    </message>
    <message>
        <source>  Layout</source>
        <translation>  Disposition</translation>
    </message>
    <message>
        <source>Anordnung:</source>
        <translation>Ordre :</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Sens :</translation>
    </message>
    <message>
        <source>Konstant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Alternierend</source>
        <translation>Alterné</translation>
    </message>
    <message>
        <source>  Überlappungen/Abstände</source>
        <translation>  Chevauchements/distances</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Zentrieren:</source>
        <translation>Centrer :</translation>
    </message>
    <message>
        <source>Drehen:</source>
        <translation>Tourner :</translation>
    </message>
    <message>
        <source>Überlappung (%)</source>
        <translation>Chevauchement (%)</translation>
    </message>
    <message>
        <source>Abstand (°)</source>
        <translation>Distance (°)</translation>
    </message>
    <message>
        <source>Auf 360° strecken</source>
        <translation>Étirer sur 360°</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #000; &quot; href=&quot;#&quot;&gt;Horizontal&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #000; &quot; href=&quot;#&quot;&gt;Horizontal&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1 Bild in</source>
        <translation>1 image en</translation>
    </message>
    <message>
        <source>Zurück zu den Vorgaben (Brennweite)...</source>
        <translation>Retour aux préréglages (focale)...</translation>
    </message>
    <message>
        <source>Einstellungen für Brennweite und Kamera ändern.</source>
        <translation>Modifier les réglages de focale et d&apos;appareil.</translation>
    </message>
    <message>
        <source>%d von insgesamt %d Bildern in</source>
        <translation>%d sur %d images en</translation>
    </message>
</context>
<context>
    <name>horizonWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>90° nach Rechts Drehen</source>
        <translation>Rotation de 90° à droite</translation>
    </message>
    <message>
        <source>180° Drehen</source>
        <translation>Rotation de 180°</translation>
    </message>
    <message>
        <source>90° nach Links Drehen</source>
        <translation>Rotation de 90° à gauche</translation>
    </message>
    <message>
        <source>Automatischer Horizont</source>
        <translation>Horizon automatique</translation>
    </message>
    <message>
        <source>An Metadaten ausrichten</source>
        <translation>Aligner sur les métadonnées</translation>
    </message>
    <message>
        <source>Beschränke auf horizontales Verschieben</source>
        <translation>Limiter aux déplacements horizontaux</translation>
    </message>
</context>
<context>
    <name>hotspotsWidget</name>
    <message>
        <source>Grafik aus Datei...</source>
        <translation>Image depuis un fichier...</translation>
    </message>
    <message>
        <source>Grafik aus Datei als Hotspot einfügen</source>
        <translation>Insérer une image depuis un fichier comme hotspot</translation>
    </message>
    <message>
        <source>Hotspots und Lens Flares bearbeiten</source>
        <translation>Modifier les hotspots et les reflets d&apos;objectif</translation>
    </message>
    <message>
        <source>Neuer Hotspot...</source>
        <translation>Nouveau hotspot...</translation>
    </message>
    <message>
        <source>Eine Verknüpfung auf ein anderes Panorama oder Webseite einfügen</source>
        <translation>Insérer un lien vers un autre panorama ou une page web</translation>
    </message>
    <message>
        <source>Neues Lens Flare...</source>
        <translation>Nouveau reflet d&apos;objectif...</translation>
    </message>
    <message>
        <source>Eine künstliche Linsenreflektion einfügen (im Vexora Viewer sichtbar)</source>
        <translation>Insérer un reflet d&apos;objectif artificiel (visible dans le Vexora Viewer)</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Lens-Flare-Typ ändern</source>
        <translation>Changer le type de reflet</translation>
    </message>
    <message>
        <source>Hotspot konfigurieren...</source>
        <translation>Configurer le hotspot...</translation>
    </message>
    <message>
        <source>Hotspot-Form ändern</source>
        <translation>Changer l&apos;image du hotspot</translation>
    </message>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Propriétés du hotspot</translation>
    </message>
    <message>
        <source>Link-Hotspot</source>
        <translation>Hotspot lien</translation>
    </message>
    <message>
        <source>Info-Hotspot</source>
        <translation>Hotspot info</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Ziel-URL: Adresse der zu öffnenden Webseite oder die JSON-Parameterdatei eines anderen Panoramas</source>
        <translation>URL cible : adresse de la page web à ouvrir ou fichier de paramètres JSON d&apos;un autre panorama</translation>
    </message>
    <message>
        <source>HTML-Target (Zielframe/neues Fenster):</source>
        <translation>Cible HTML (cadre cible/nouvelle fenêtre) :</translation>
    </message>
    <message>
        <source>Beim Öffnen einer Webseite das HTML-Target wie z.B. &apos;_blank&apos; eintragen. Ist das Ziel ein anderes Panorama &apos;myself&apos; eintragen.</source>
        <translation>Pour une page web, saisissez la cible HTML, par ex. &apos;_blank&apos;. Pour un autre panorama, saisissez &apos;myself&apos;.</translation>
    </message>
    <message>
        <source>Effekt beim Öffnen eines Panoramas:</source>
        <translation>Effet à l&apos;ouverture d&apos;un panorama :</translation>
    </message>
    <message>
        <source>Inhalt (&lt;/&gt; HTML):</source>
        <translation>Contenu (&lt;/&gt; HTML) :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Outre du texte brut, une boîte d&apos;info peut contenir tout contenu HTML, images comprises.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rahmenfarbe:</source>
        <translation>Couleur du contour :</translation>
    </message>
    <message>
        <source>Füllfarbe:</source>
        <translation>Couleur de remplissage :</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Schwebend</source>
        <translation>Flottant</translation>
    </message>
    <message>
        <source>Eingebettet</source>
        <translation>Incorporé</translation>
    </message>
    <message>
        <source>Tooltip:</source>
        <translation>Infobulle :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tooltips zum Hotspot können neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Outre du texte brut, l&apos;infobulle d&apos;un hotspot peut contenir tout contenu HTML, images comprises.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>hsConfigPopup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparenz (regulär):&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparence (normale) :&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparenz bei Mouseover:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparence au survol :&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Verzögerung:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Délai :&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Bildrate:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Fréquence d&apos;images :&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Wiederholungen:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Répétitions :&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Propriétés du hotspot</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source> sek</source>
        <translation> s</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> i/s</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Animation neu starten</source>
        <translation>Redémarrer l&apos;animation</translation>
    </message>
    <message>
        <source>Animation bei Mouseover</source>
        <translation>Animation au survol</translation>
    </message>
</context>
<context>
    <name>imageManageWidget</name>
    <message>
        <source>Ausrichtung optimieren</source>
        <translation>Optimiser l&apos;alignement</translation>
    </message>
    <message>
        <source>Einzelbilder verwalten</source>
        <translation>Gérer les images</translation>
    </message>
    <message>
        <source>Bild-Parameter</source>
        <translation>Paramètres d&apos;image</translation>
    </message>
    <message>
        <source>Schnelle Optimierung</source>
        <translation>Optimisation rapide</translation>
    </message>
    <message>
        <source>Standard-Optimierung</source>
        <translation>Optimisation standard</translation>
    </message>
    <message>
        <source>Erneut ausrichten</source>
        <translation>Réaligner</translation>
    </message>
    <message>
        <source>Zeige: </source>
        <translation>Afficher : </translation>
    </message>
    <message>
        <source>Größe Miniaturbilder</source>
        <translation>Taille des miniatures</translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Propriétés de l&apos;image</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Eigenschaften und Ausrichtung</source>
        <translation>Propriétés et alignement</translation>
    </message>
    <message>
        <source>Eigenschaften und Belichtung</source>
        <translation>Propriétés et exposition</translation>
    </message>
    <message>
        <source>Ausrichtung und Belichtung</source>
        <translation>Alignement et exposition</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Tout</translation>
    </message>
</context>
<context>
    <name>insertGraphicsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>zuletzt verwendet:</source>
        <translation>utilisés récemment :</translation>
    </message>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Insérer des graphiques</translation>
    </message>
    <message>
        <source>Grafikdatei laden...</source>
        <translation>Charger un fichier graphique...</translation>
    </message>
    <message>
        <source>Eine Grafikdatei (PNG, GIF, TIF, JPEG) laden und in das Panorama einfügen...</source>
        <translation>Charger un fichier graphique (PNG, GIF, TIF, JPEG) et l&apos;insérer dans le panorama...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Grafik x:</source>
        <translation>Graphique x :</translation>
    </message>
    <message>
        <source>Grafik %d:</source>
        <translation>Graphique %d :</translation>
    </message>
    <message>
        <source>Art der Projektion:</source>
        <translation>Type de projection :</translation>
    </message>
    <message>
        <source>Planar (2D)</source>
        <translation>Plane (2D)</translation>
    </message>
    <message>
        <source>Räumlich (3D)</source>
        <translation>Spatiale (3D)</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>Le panorama est projeté sur un cylindre.</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>Pan:</source>
        <translation>Pan :</translation>
    </message>
    <message>
        <source>Tilt:</source>
        <translation>Tilt :</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roulis :</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Grafik im Nadir platzieren, senkrecht nach unten</source>
        <translation>Placer le graphique au nadir, verticalement vers le bas</translation>
    </message>
    <message>
        <source>Grafik im Zenit platzieren, senkrecht nach oben</source>
        <translation>Placer le graphique au zénith, verticalement vers le haut</translation>
    </message>
    <message>
        <source>Ziel-Projektion des Panoramas</source>
        <translation>Projection cible du panorama</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Schéma de projection pour le rendu et la visualisation</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrique</translation>
    </message>
</context>
<context>
    <name>interactivesettingswidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Größe und Qualität</source>
        <translation>Taille et qualité</translation>
    </message>
    <message>
        <source>Sichtfeld</source>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Info-Box</source>
        <translation>Boîte d&apos;infos</translation>
    </message>
    <message>
        <source>Auto-Play</source>
        <translation>Lecture auto</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Kontextmenü</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Tour-Galerie</source>
        <translation>Galerie de visite</translation>
    </message>
    <message>
        <source>Kompass/Radar</source>
        <translation>Boussole/Radar</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>VR-Modus (beta)</source>
        <translation>Mode VR (bêta)</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Textfarbe:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>Farbe des Textes</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Schattenfarbe:</source>
        <translation>Couleur de l&apos;ombre :</translation>
    </message>
    <message>
        <source>Schattenfarbe unter Text</source>
        <translation>Couleur de l&apos;ombre sous le texte</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Hintergrundfarbe außerhalb des sichtbaren Panoramas</source>
        <translation>Couleur de fond hors du panorama visible</translation>
    </message>
    <message>
        <source>Eigenes Logo</source>
        <translation>Logo personnalisé</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Kurzbeschreibung für Galerie</source>
        <translation>Description courte pour la galerie</translation>
    </message>
    <message>
        <source>Erweitert</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Endung Parameterdateien:</source>
        <translation>Extension des fichiers de paramètres :</translation>
    </message>
    <message>
        <source>Sollte der Webserver *.json-Dateien nicht akzeptieren, kann die Dateiendung der Parameterdateien auf *.js geändert werden.</source>
        <translation>Si le serveur web n&apos;accepte pas les fichiers *.json, l&apos;extension des fichiers de paramètres peut être changée en *.js.</translation>
    </message>
    <message>
        <source>*.js</source>
        <translation>*.js</translation>
    </message>
    <message>
        <source>*.json</source>
        <translation>*.json</translation>
    </message>
    <message>
        <source>WebGL-Warnung zeigen</source>
        <translation>Afficher l&apos;avertissement WebGL</translation>
    </message>
    <message>
        <source>WebGL-Warnung zeigen, wenn der Browser WebGL für lokale Panoramen blockiert oder nicht unterstützt</source>
        <translation>Afficher un avertissement lorsque le navigateur bloque WebGL pour les panoramas locaux ou ne le prend pas en charge</translation>
    </message>
    <message>
        <source>Hotspots sichtbar</source>
        <translation>Hotspots visibles</translation>
    </message>
    <message>
        <source>Darstellung im Browser</source>
        <translation>Affichage dans le navigateur</translation>
    </message>
    <message>
        <source>An Seitengröße angepasst</source>
        <translation>Adapté à la taille de la page</translation>
    </message>
    <message>
        <source>Dynamische Größe. Füllt das Browserfenster vollständig aus.</source>
        <translation>Taille dynamique. Remplit toute la fenêtre du navigateur.</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source> Panorama</source>
        <translation> Panorama</translation>
    </message>
    <message>
        <source>Ausgabegröße:</source>
        <translation>Taille de sortie :</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>95%</source>
        <translation>95%</translation>
    </message>
    <message>
        <source>90%</source>
        <translation>90%</translation>
    </message>
    <message>
        <source>85%</source>
        <translation>85%</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70%</translation>
    </message>
    <message>
        <source>65%</source>
        <translation>65%</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60%</translation>
    </message>
    <message>
        <source>55%</source>
        <translation>55%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>45%</source>
        <translation>45%</translation>
    </message>
    <message>
        <source>40%</source>
        <translation>40%</translation>
    </message>
    <message>
        <source>35%</source>
        <translation>35%</translation>
    </message>
    <message>
        <source>30%</source>
        <translation>30%</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>15%</source>
        <translation>15%</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10%</translation>
    </message>
    <message>
        <source>Aktuelle Größe</source>
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>Bildqualität/Dateigröße (JPEG):</source>
        <translation>Qualité d&apos;image/taille de fichier (JPEG) :</translation>
    </message>
    <message>
        <source>geringe Qualität / kleine Dateien</source>
        <translation>qualité faible / petits fichiers</translation>
    </message>
    <message>
        <source>normale Qualität (empfohlen)</source>
        <translation>qualité normale (recommandée)</translation>
    </message>
    <message>
        <source>hohe Qualität / große Dateien</source>
        <translation>haute qualité / gros fichiers</translation>
    </message>
    <message>
        <source>Sichtfeld und initiale Blickrichtung</source>
        <translation>Champ de vision et direction initiale</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Pan (°)</source>
        <translation>Pan (°)</translation>
    </message>
    <message>
        <source>Horizontaler Schwenk</source>
        <translation>Panoramique horizontal</translation>
    </message>
    <message>
        <source>Horizontale Blickrichtung</source>
        <translation>Direction de vue horizontale</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Tilt (°)</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Vertikale Blickrichtung</source>
        <translation>Direction de vue verticale</translation>
    </message>
    <message>
        <source>HFov (°)</source>
        <translation>HFov (°)</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld</source>
        <translation>Champ de vision horizontal</translation>
    </message>
    <message>
        <source>Minimales Sichtfeld</source>
        <translation>Champ de vision minimal</translation>
    </message>
    <message>
        <source>Sichtfeld zu Beginn</source>
        <translation>Champ de vision initial</translation>
    </message>
    <message>
        <source>Maximales Sichtfeld</source>
        <translation>Champ de vision maximal</translation>
    </message>
    <message>
        <source>In Vorschau einstellen</source>
        <translation>Régler dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Bedienelemente integrieren</source>
        <translation>Intégrer les commandes</translation>
    </message>
    <message>
        <source>Beim Start ausgeblendet</source>
        <translation>Masquées au démarrage</translation>
    </message>
    <message>
        <source>Design:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Typ 1</source>
        <translation>Type 1</translation>
    </message>
    <message>
        <source>Typ 2</source>
        <translation>Type 2</translation>
    </message>
    <message>
        <source>Typ 3</source>
        <translation>Type 3</translation>
    </message>
    <message>
        <source>Typ 4</source>
        <translation>Type 4</translation>
    </message>
    <message>
        <source>Typ 5</source>
        <translation>Type 5</translation>
    </message>
    <message>
        <source>Typ 6</source>
        <translation>Type 6</translation>
    </message>
    <message>
        <source>Typ 7</source>
        <translation>Type 7</translation>
    </message>
    <message>
        <source>Typ 8</source>
        <translation>Type 8</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centrée</translation>
    </message>
    <message>
        <source>gesamte Breite</source>
        <translation>toute la largeur</translation>
    </message>
    <message>
        <source>links</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Boutons</translation>
    </message>
    <message>
        <source>&apos;Play&apos;-Schaltfläche anzeigen</source>
        <translation>Afficher le bouton &apos;Lecture&apos;</translation>
    </message>
    <message>
        <source>Vollbild-Schaltfläche anzeigen</source>
        <translation>Afficher le bouton plein écran</translation>
    </message>
    <message>
        <source>&apos;Information&apos; beim Start einblenden</source>
        <translation>Afficher &apos;Information&apos; au démarrage</translation>
    </message>
    <message>
        <source>Richtungspfeile anzeigen</source>
        <translation>Afficher les flèches de direction</translation>
    </message>
    <message>
        <source>Vergrößern/Verkleinern anzeigen</source>
        <translation>Afficher zoom avant/arrière</translation>
    </message>
    <message>
        <source>&apos;Audio an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>Afficher le bouton &apos;Audio activé/désactivé&apos;</translation>
    </message>
    <message>
        <source>&apos;Gyroskop an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>Afficher le bouton &apos;Gyroscope activé/désactivé&apos;</translation>
    </message>
    <message>
        <source>&apos;Hotspots an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>Afficher le bouton &apos;Hotspots activés/désactivés&apos;</translation>
    </message>
    <message>
        <source>Hintergrund-Musik/-Geräusche hinzufügen</source>
        <translation>Ajouter une musique/des sons de fond</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Automatisch abspielen</source>
        <translation>Lire automatiquement</translation>
    </message>
    <message>
        <source>In Endlosschleife abspielen</source>
        <translation>Lire en boucle</translation>
    </message>
    <message>
        <source>Für alle Panoramen einer virtuellen Tour verwenden</source>
        <translation>Utiliser pour tous les panoramas d&apos;une visite virtuelle</translation>
    </message>
    <message>
        <source>Ist das Panorama Teil einer virtuellen Tour, dann dieses Audio-Element in allen Panoramen der Tour abspielen.</source>
        <translation>Si le panorama fait partie d&apos;une visite virtuelle, lire cet élément audio dans tous les panoramas de la visite.</translation>
    </message>
    <message>
        <source>Informations-Box</source>
        <translation>Boîte d&apos;informations</translation>
    </message>
    <message>
        <source>&lt;/&gt; HTML</source>
        <translation>&lt;/&gt; HTML</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Outre du texte brut, une boîte d&apos;infos peut contenir tout contenu au format HTML, images comprises.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ist das Panorama Teil einer virtuellen Tour, dann diese Information in allen Panoramen der Tour einblenden.</source>
        <translation>Si le panorama fait partie d&apos;une visite virtuelle, afficher cette information dans tous les panoramas de la visite.</translation>
    </message>
    <message>
        <source>Auto-Play aktivieren</source>
        <translation>Activer la lecture auto</translation>
    </message>
    <message>
        <source>Neustart nach Nutzeraktion:</source>
        <translation>Reprise après action de l&apos;utilisateur :</translation>
    </message>
    <message>
        <source>sek</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auto-Pan-Rate (°/sek):</source>
        <translation>Vitesse de panoramique auto (°/s) :</translation>
    </message>
    <message>
        <source>Auto-Tilt-Rate (°/sek):</source>
        <translation>Vitesse d&apos;inclinaison auto (°/s) :</translation>
    </message>
    <message>
        <source>Auto-Zoom-Rate (/sek):</source>
        <translation>Vitesse de zoom auto (/s) :</translation>
    </message>
    <message>
        <source>LittlePlanet-Intro</source>
        <translation>Intro LittlePlanet</translation>
    </message>
    <message>
        <source>Maus-Steuerung:</source>
        <translation>Navigation à la souris :</translation>
    </message>
    <message>
        <source>Kamera bewegen</source>
        <translation>Déplacer la caméra</translation>
    </message>
    <message>
        <source>Bild ziehen</source>
        <translation>Faire glisser l&apos;image</translation>
    </message>
    <message>
        <source>Touch-Steuerung:</source>
        <translation>Navigation tactile :</translation>
    </message>
    <message>
        <source>Zoomen per Mausrad:</source>
        <translation>Zoom à la molette :</translation>
    </message>
    <message>
        <source>Auf Cursor-Position zoomen</source>
        <translation>Zoomer sur la position du curseur</translation>
    </message>
    <message>
        <source>Auf Bildmitte zoomen</source>
        <translation>Zoomer sur le centre de l&apos;image</translation>
    </message>
    <message>
        <source>Gyroskop-Steuerung hinzufügen</source>
        <translation>Ajouter la navigation par gyroscope</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Auf Geräten mit Bewegungssensor und kompatiblen Browsern die Steuerung der Ansicht durch Bewegen des Gerätes anbieten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sur les appareils dotés d&apos;un capteur de mouvement et avec un navigateur compatible, proposer de diriger la vue en déplaçant l&apos;appareil.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auf Geräten mit Lagesensor und kompatiblen Browsern die Steuerung der Ansicht durch Bewegen des Gerätes anbieten.</source>
        <translation>Sur les appareils dotés d&apos;un capteur d&apos;orientation et avec un navigateur compatible, proposer de diriger la vue en déplaçant l&apos;appareil.</translation>
    </message>
    <message>
        <source>Gyroskop-Steuerung beim Start aktiv</source>
        <translation>Navigation par gyroscope active au démarrage</translation>
    </message>
    <message>
        <source>Kontextmenü hinzufügen</source>
        <translation>Ajouter un menu contextuel</translation>
    </message>
    <message>
        <source>Einträge</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>&apos;Vollbild&apos;</source>
        <translation>&apos;Plein écran&apos;</translation>
    </message>
    <message>
        <source>&apos;Normale Ansicht&apos; / &apos;LittlePlanet-Ansicht&apos;</source>
        <translation>&apos;Vue normale&apos; / &apos;Vue LittlePlanet&apos;</translation>
    </message>
    <message>
        <source>Für 360x180°-Panoramen. Ist WebGL verfügbar, dann kann ein Panorama in &apos;LittlePlanet&apos;-Ansicht dargestellt werden.</source>
        <translation>Pour les panoramas 360x180°. Si WebGL est disponible, un panorama peut être affiché en vue &apos;LittlePlanet&apos;.</translation>
    </message>
    <message>
        <source>&apos;Gyroskop-Steuerung&apos; an/aus</source>
        <translation>&apos;Navigation par gyroscope&apos; activée/désactivée</translation>
    </message>
    <message>
        <source>Benutzerdefinierter Eintrag</source>
        <translation>Entrée personnalisée</translation>
    </message>
    <message>
        <source>Beschriftung:</source>
        <translation>Libellé :</translation>
    </message>
    <message>
        <source>Aktion (JavaScript):</source>
        <translation>Action (JavaScript) :</translation>
    </message>
    <message>
        <source>&apos;Über den Vexora Viewer&apos;</source>
        <translation>&apos;À propos du visualiseur Vexora&apos;</translation>
    </message>
    <message>
        <source>Galerie hinzufügen</source>
        <translation>Ajouter une galerie</translation>
    </message>
    <message>
        <source>Schaltflächen für Navigation</source>
        <translation>Boutons de navigation</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Affichage :</translation>
    </message>
    <message>
        <source>Am linken und rechten Bildrand</source>
        <translation>Aux bords gauche et droit de l&apos;image</translation>
    </message>
    <message>
        <source>In Bedienelemente integriert</source>
        <translation>Intégrés aux commandes</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Miniaturansichten</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Oberhalb der Bedienelemente</source>
        <translation>Au-dessus des commandes</translation>
    </message>
    <message>
        <source>Unterhalb der Bedienelemente</source>
        <translation>Au-dessous des commandes</translation>
    </message>
    <message>
        <source>Beim Start eingeblendet</source>
        <translation>Affichée au démarrage</translation>
    </message>
    <message>
        <source>Standort und Orientierung bearbeiten...</source>
        <translation>Modifier l&apos;emplacement et l&apos;orientation...</translation>
    </message>
    <message>
        <source>Orientierung ausgeben (keine Daten vorhanden)</source>
        <translation>Exporter l&apos;orientation (aucune donnée disponible)</translation>
    </message>
    <message>
        <source>Kompass, mittel</source>
        <translation>Boussole, moyenne</translation>
    </message>
    <message>
        <source>Kompass, groß</source>
        <translation>Boussole, grande</translation>
    </message>
    <message>
        <source>Kompass, klein</source>
        <translation>Boussole, petite</translation>
    </message>
    <message>
        <source>Kompass, kompakt</source>
        <translation>Boussole, compacte</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), mittel</source>
        <translation>Boussole (disque tournant), moyenne</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), groß</source>
        <translation>Boussole (disque tournant), grande</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), klein</source>
        <translation>Boussole (disque tournant), petite</translation>
    </message>
    <message>
        <source>Radar, mittel</source>
        <translation>Radar, moyen</translation>
    </message>
    <message>
        <source>Radar, groß</source>
        <translation>Radar, grand</translation>
    </message>
    <message>
        <source>Radar, klein</source>
        <translation>Radar, petit</translation>
    </message>
    <message>
        <source>Kompass in Bedienelemente integriert</source>
        <translation>Boussole intégrée aux commandes</translation>
    </message>
    <message>
        <source>Radar in Bedienelemente integriert</source>
        <translation>Radar intégré aux commandes</translation>
    </message>
    <message>
        <source>In Ecke links-oben</source>
        <translation>Dans le coin supérieur gauche</translation>
    </message>
    <message>
        <source>Am linken Bildrand</source>
        <translation>Au bord gauche de l&apos;image</translation>
    </message>
    <message>
        <source>Am rechten Bildrand</source>
        <translation>Au bord droit de l&apos;image</translation>
    </message>
    <message>
        <source>Bei Klick nach Norden ausrichten</source>
        <translation>Orienter au nord au clic</translation>
    </message>
    <message>
        <source>Standort in Karte anzeigen (keine Daten vorhanden)</source>
        <translation>Afficher l&apos;emplacement sur une carte (aucune donnée disponible)</translation>
    </message>
    <message>
        <source>Karten-Typ:</source>
        <translation>Type de carte :</translation>
    </message>
    <message>
        <source>Hybrid (Satellit+Straßenkarte) | Google Maps</source>
        <translation>Hybride (satellite+plan) | Google Maps</translation>
    </message>
    <message>
        <source>Satellit | Google Maps</source>
        <translation>Satellite | Google Maps</translation>
    </message>
    <message>
        <source>Straßenkarte | Google Maps</source>
        <translation>Plan | Google Maps</translation>
    </message>
    <message>
        <source>Karte | OpenStreetMap</source>
        <translation>Carte | OpenStreetMap</translation>
    </message>
    <message>
        <source>Google Maps API-Key:</source>
        <translation>Clé API Google Maps :</translation>
    </message>
    <message>
        <source>Zoom beim Start (0-20):</source>
        <translation>Zoom au démarrage (0-20) :</translation>
    </message>
    <message>
        <source>Karte bei Klick auf ein Ziel ausblenden</source>
        <translation>Masquer la carte au clic sur une cible</translation>
    </message>
    <message>
        <source>Zeige Radar zum aktuellen Panorama, falls Orientierung vorhanden</source>
        <translation>Afficher un radar pour le panorama actuel si une orientation existe</translation>
    </message>
    <message>
        <source>Zeige &quot;Zoom&quot;-Bedienelemente</source>
        <translation>Afficher les commandes de &quot;zoom&quot;</translation>
    </message>
    <message>
        <source>Zeige &quot;Karten-Typ&quot;-Bedienelemente</source>
        <translation>Afficher les commandes de &quot;type de carte&quot;</translation>
    </message>
    <message>
        <source>VR-Modus hinzufügen</source>
        <translation>Ajouter le mode VR</translation>
    </message>
    <message>
        <source>Gamepad/Controller nutzen, falls vorhanden</source>
        <translation>Utiliser une manette si présente</translation>
    </message>
    <message>
        <source>VR-Darstellung:</source>
        <translation>Affichage VR :</translation>
    </message>
    <message>
        <source>Automatisch | WebXR oder Split-Screen</source>
        <translation>Automatique | WebXR ou écran partagé</translation>
    </message>
    <message>
        <source>Nur Split-Screen | WebXR nicht verwenden</source>
        <translation>Écran partagé seulement | ne pas utiliser WebXR</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Einstellungen als Vorgabe speichern</source>
        <translation>Enregistrer les paramètres comme préréglage</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Vorgabe löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>nicht verfügbar bei einem 2D-Zoom-Bild</source>
        <translation>non disponible pour une image zoom 2D</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Choix de la couleur</translation>
    </message>
    <message>
        <source>Bilddatei einfügen</source>
        <translation>Insérer un fichier image</translation>
    </message>
    <message>
        <source>Bilddateien (*.jpg *.gif *.png *.webp);;Alle Dateien (*)</source>
        <translation>Fichiers image (*.jpg *.gif *.png *.webp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Audiodatei einfügen</source>
        <translation>Insérer un fichier audio</translation>
    </message>
    <message>
        <source>Audiodateien (*.mp3);;Alle Dateien (*)</source>
        <translation>Fichiers audio (*.mp3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Orientierung ausgeben</source>
        <translation>Exporter l&apos;orientation</translation>
    </message>
    <message>
        <source>Standort in Karte anzeigen</source>
        <translation>Afficher l&apos;emplacement sur une carte</translation>
    </message>
    <message>
        <source>Um Google Maps im Viewer zu zeigen, ist eine Authentifizierung bei Google nötig. Dazu benötigen Sie einen API-Schlüssel, den Sie kostenfrei bei Google erhalten können.</source>
        <translation>Pour afficher Google Maps dans le visualiseur, une authentification auprès de Google est nécessaire. Il vous faut pour cela une clé API, que Google fournit gratuitement.</translation>
    </message>
    <message>
        <source>Informationen und Schlüssel können Sie hier erhalten:</source>
        <translation>Informations et clés disponibles ici :</translation>
    </message>
    <message>
        <source>Google Maps API Key</source>
        <translation>Clé API Google Maps</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Google Maps kann nur im Viewer dargestellt werden, wenn ein Google Maps API-Key eingetragen ist!</source>
        <translation>Google Maps ne peut être affiché dans le visualiseur que si une clé API Google Maps a été saisie !</translation>
    </message>
    <message>
        <source>Steuerung mittels Bewegungssensor ein/aus</source>
        <translation>Navigation par capteur de mouvement activée/désactivée</translation>
    </message>
    <message>
        <source>Unter &quot;Steuerung&quot; zunächst die Gyroskop-Steuerung aktivieren</source>
        <translation>Activez d&apos;abord la navigation par gyroscope sous &quot;Navigation&quot;</translation>
    </message>
    <message>
        <source>%dx%d Pixel ≈ %.2f Megapixel</source>
        <translation>%dx%d pixels ≈ %.2f mégapixels</translation>
    </message>
    <message>
        <source>Horizontal scrollen (%/sek):</source>
        <translation>Défilement horizontal (%/s) :</translation>
    </message>
    <message>
        <source>Vertikal scrollen (%/sek):</source>
        <translation>Défilement vertical (%/s) :</translation>
    </message>
</context>
<context>
    <name>previewBoxFilter</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Nachher</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Vorher/Nachher</source>
        <translation>Avant/Après</translation>
    </message>
    <message>
        <source>waitIconAction</source>
        <translation>waitIconAction</translation>
    </message>
    <message>
        <source>Vorher</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>1:16</source>
        <translation>1:16</translation>
    </message>
</context>
<context>
    <name>renderWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Ausgabegröße</source>
        <translation>Taille de sortie</translation>
    </message>
    <message>
        <source>Größe: 100 Megapixel</source>
        <translation>Taille : 100 mégapixels</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>x    Höhe</source>
        <translation>x    Hauteur</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>360° x 180 °</source>
        <translation>360° x 180 °</translation>
    </message>
    <message>
        <source>360°x180°</source>
        <translation>360°x180°</translation>
    </message>
    <message>
        <source>Komplettes 360x180°-Panorama berechnen</source>
        <translation>Calculer le panorama complet 360x180°</translation>
    </message>
    <message>
        <source>Automatisches Sichtfeld</source>
        <translation>Champ de vision automatique</translation>
    </message>
    <message>
        <source>Hinweis: Größen über 200 Megapixel können nur direkt als Bild auf Festplatte ausgegeben werden!</source>
        <translation>Remarque : les tailles de plus de 200 mégapixels ne peuvent être écrites que directement sur le disque !</translation>
    </message>
    <message>
        <source>Weitere Optionen</source>
        <translation>Autres options</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Profondeur de couleur :</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation :</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>L&apos;interpolation bicubique offre des détails plus nets dans l&apos;image</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection :</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Fondu :</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre un fondu de haute qualité et très rapide ; la méthode adaptative analyse le contenu de l&apos;image et évite les erreurs dues aux objets en mouvement (images fantômes)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>La méthode standard offre un fondu rapide de haute qualité ; la méthode adaptative analyse le contenu de l&apos;image et évite les erreurs dues aux objets en mouvement (images fantômes)</translation>
    </message>
    <message>
        <source>Lücken füllen:</source>
        <translation>Combler les vides :</translation>
    </message>
    <message>
        <source>Seitenverhältnis:</source>
        <translation>Format d&apos;image :</translation>
    </message>
    <message>
        <source>Zurück zum Bearbeiten...</source>
        <translation>Retour à l&apos;édition...</translation>
    </message>
    <message>
        <source>Für manuelle Korrekturen am Panorama in einen Bearbeitungsmodus wechseln</source>
        <translation>Passer à un mode d&apos;édition pour corriger le panorama à la main</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Flash-Panorama:</source>
        <translation>Panorama Flash :</translation>
    </message>
</context>
</TS>
