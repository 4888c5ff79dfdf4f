<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;third-party-licenses&quot;&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Drittanbieter-Lizenzinformation...&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;third-party-licenses&quot;&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Third-party license information...&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CamEditDialog</name>
    <message>
        <source>Kameradaten bearbeiten</source>
        <translation>Edit camera data</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Make:</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <source>Eingabe mittels:</source>
        <translation>Input by:</translation>
    </message>
    <message>
        <source>Äquivalente Brennweite bei 35mm Kleinbild-Kamera</source>
        <translation>Equivalent focal length of a 35 mm camera</translation>
    </message>
    <message>
        <source>Min. Brennweite:</source>
        <translation>Min. focal length:</translation>
    </message>
    <message>
        <source>Max. Brennweite:</source>
        <translation>Max. focal length:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Tatsächliche Brennweite der Digitalkamera</source>
        <translation>Real focal length of the digital camera</translation>
    </message>
    <message>
        <source>Brennweitenverlängerungsfaktor der Kamera</source>
        <translation>The camera&apos;s focal length multiplier</translation>
    </message>
    <message>
        <source>Verlängerungsfaktor:</source>
        <translation>Multiplier:</translation>
    </message>
    <message>
        <source>Den Wert für das 35mm-Brennweiten-Äquivalent aus den Exif-Daten verwenden, falls vorhanden.</source>
        <translation>Use the 35 mm focal length equivalent from the EXIF data when there is one.</translation>
    </message>
    <message>
        <source>EXIF-Kennung der Kamera</source>
        <translation>EXIF identification of the camera</translation>
    </message>
    <message>
        <source>MAKE:</source>
        <translation>MAKE:</translation>
    </message>
    <message>
        <source>MODEL:</source>
        <translation>MODEL:</translation>
    </message>
</context>
<context>
    <name>CmdLineProcessor</name>
    <message>
        <source>Ein Projekt und Bilder können nicht gemischt werden: %1 neben dem Projekt %2</source>
        <translation>A project and images cannot be mixed: %1 beside the project %2</translation>
    </message>
    <message>
        <source>Ein Projekt und Bilder können nicht gemischt werden: %1 ist ein Projekt</source>
        <translation>A project and images cannot be mixed: %1 is a project</translation>
    </message>
    <message>
        <source>Option %1: %2 ist keine Zahl im Bereich %3</source>
        <translation>Option %1: %2 is not a number in the range %3</translation>
    </message>
    <message>
        <source>Option %1: %2 liegt nicht im Bereich %3</source>
        <translation>Option %1: %2 is outside the range %3</translation>
    </message>
    <message>
        <source>Option %1: %2 liegt nicht im Bereich %3, verwendet wird %4</source>
        <translation>Option %1: %2 is outside the range %3, %4 is used</translation>
    </message>
    <message>
        <source>Das Bild %1 fehlt im Panorama: keine Merkmale gefunden</source>
        <translation>The image %1 is left out of the panorama: no features found</translation>
    </message>
    <message>
        <source>Das Bild %1 fehlt im Panorama: keine Passpunkte zu den anderen Bildern</source>
        <translation>The image %1 is left out of the panorama: no control points to the other images</translation>
    </message>
    <message>
        <source>Die Ausgaben -o und -oi schreiben beide die Datei %1</source>
        <translation>The outputs -o and -oi would both write the file %1</translation>
    </message>
    <message>
        <source>Die Ausgabe -o %1 liegt im Kachelordner %2, den die Ausgabe -oi ersetzt</source>
        <translation>The output -o %1 lies in the tile folder %2 that the output -oi replaces</translation>
    </message>
</context>
<context>
    <name>ColorManagement</name>
    <message>
        <source>keines (sRGB)</source>
        <translation>none (sRGB)</translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Zuschneiden - Fischaugen-Bild</source>
        <translation>Crop - fisheye image</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder enthalten Bereiche, die vor der Verarbeitung entfernt werden sollten.
Sie können hier den automatisch ermittelten Zuschnitt bearbeiten.</source>
        <translation>Circular fisheye images contain areas that should be removed before processing.
You can edit the automatically detected crop here.</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Kreisförmiges Zuschneiden</source>
        <translation>Circular crop</translation>
    </message>
    <message>
        <source>Nur dieses Bild</source>
        <translation>This image only</translation>
    </message>
    <message>
        <source>Änderung nur auf dieses Bild anwenden</source>
        <translation>Apply the change to this image only</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Bildgröße:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <source>%d x %d Pixel</source>
        <translation>%d x %d pixels</translation>
    </message>
    <message>
        <source>Alle zurücksetzen</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <translation>Clear</translation>
    </message>
    <message>
        <source>DConsole</source>
        <translation>Debug console</translation>
    </message>
</context>
<context>
    <name>FXDialog</name>
    <message>
        <source>Tonkurve</source>
        <translation>Tone Curve</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Laden...</source>
        <translation>Load...</translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation>Save...</translation>
    </message>
</context>
<context>
    <name>FXDialog2</name>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>light</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
</context>
<context>
    <name>FXDialog3</name>
    <message>
        <source>Farbausgleich</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Cyan - Rot:</source>
        <translation>Cyan - Red:</translation>
    </message>
    <message>
        <source>Magenta - Grün:</source>
        <translation>Magenta - Green:</translation>
    </message>
    <message>
        <source>Gelb - Blau:</source>
        <translation>Yellow - Blue:</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Helligkeit beibehalten</source>
        <translation>Keep brightness</translation>
    </message>
</context>
<context>
    <name>FXDialog4</name>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Eingabewerte</source>
        <translation>Input values</translation>
    </message>
    <message>
        <source>Ausgabewerte</source>
        <translation>Output values</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
</context>
<context>
    <name>FXDialog7</name>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Brightness/Contrast</translation>
    </message>
    <message>
        <source>Helligkeit:</source>
        <translation>Brightness:</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Contrast:</translation>
    </message>
    <message>
        <source>Gamma:</source>
        <translation>Gamma:</translation>
    </message>
</context>
<context>
    <name>FXDialog8</name>
    <message>
        <source>Unscharfmaske</source>
        <translation>Unsharp mask</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Grenzwert:</source>
        <translation>Threshold:</translation>
    </message>
</context>
<context>
    <name>FXDlg</name>
    <message>
        <source>Fehler beim Speichern von &apos;%ls&apos;</source>
        <translation>Error saving &apos;%ls&apos;</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen von &apos;%ls&apos;</source>
        <translation>Error opening &apos;%ls&apos;</translation>
    </message>
</context>
<context>
    <name>FocalSettingsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>GeotaggingDialog</name>
    <message>
        <source>Standort bearbeiten (Geotagging)</source>
        <translation>Edit location (geotagging)</translation>
    </message>
    <message>
        <source>Hier können Sie dem Panorama Ortsinformation hinzufügen oder bearbeiten.

Breiten- und Längengrad können in Dezimalschreibweise (z.B. -74,0445) oder Gradschreibweise (z.B. W74° 2&apos; 40,2&quot; oder 74° 2,670&apos; W) angegeben werden. Alternativ können Sie eine Url aus Google Maps, Bing Maps oder Yahoo Maps mit Ortsinformation in eines der Felder kopieren.</source>
        <translation>Here you can add or edit the location of the panorama.

Latitude and longitude can be given in decimal notation (e.g. -74.0445) or in degrees (e.g. W74° 2&apos; 40.2&quot; or 74° 2.670&apos; W). You can also paste a Google Maps, Bing Maps or Yahoo Maps URL holding a location into one of the fields.</translation>
    </message>
    <message>
        <source>GPS-Koordinaten</source>
        <translation>GPS coordinates</translation>
    </message>
    <message>
        <source>Breitengrad:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Längengrad:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Richtung Bildmitte (°):</source>
        <translation>Direction of image centre (°):</translation>
    </message>
    <message>
        <source>Höhe (m):</source>
        <translation>Altitude (m):</translation>
    </message>
</context>
<context>
    <name>Hotspots</name>
    <message>
        <source>Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von %d Pixel aufweisen!</source>
        <translation>Hotspot bitmaps may be at most %d pixels wide or high!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>HsConfigWidget</name>
    <message>
        <source>Transparenz (regulär):</source>
        <translation>Transparency (normal):</translation>
    </message>
    <message>
        <source>Transparenz (onhover):</source>
        <translation>Transparency (on hover):</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source> sek</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Frame rate:</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> fps</translation>
    </message>
    <message>
        <source>Wiederholungen:</source>
        <translation>Repetitions:</translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert.</source>
        <translation>Error while saving! The image was not saved.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>the image has no pixels (%1 x %2)</source>
        <translation>the image has no pixels (%1 x %2)</translation>
    </message>
    <message>
        <source>a row of %1 pixels is longer than the %2 bytes a row may take</source>
        <translation>a row of %1 pixels is longer than the %2 bytes a row may take</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is more than the %3 megapixels an image may have</source>
        <translation>%1 x %2 pixels is more than the %3 megapixels an image may have</translation>
    </message>
    <message>
        <source>%1 x %2 Pixel haben in einer Datei von %3 Bytes keinen Platz</source>
        <translation>%1 x %2 pixels do not fit in a file of %3 bytes</translation>
    </message>
    <message>
        <source>%1 x %2 Pixel brauchen %3 MB, mehr als die %4 MB Speicher des Programms</source>
        <translation>%1 x %2 pixels need %3 MB, more than the program&apos;s %4 MB of memory</translation>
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
        <translation>Full-frame fisheye</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge (circular)</source>
        <translation>Circular fisheye</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>regular lens</translation>
    </message>
    <message>
        <source>Brennweite &amp;nbsp;</source>
        <translation>Focal length &amp;nbsp;</translation>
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
        <translation>Focal length (calculated) &amp;nbsp;</translation>
    </message>
    <message>
        <source>HFoV &amp;nbsp;</source>
        <translation>HFoV &amp;nbsp;</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]...&amp;nbsp;</source>
        <translation>Lens parameters [a,b,c,d,x,y]...&amp;nbsp;</translation>
    </message>
    <message>
        <source>Vignettierung [v1,v2,v3]...&amp;nbsp;</source>
        <translation>Vignetting [v1,v2,v3]...&amp;nbsp;</translation>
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
        <translation> bit</translation>
    </message>
    <message>
        <source> bei </source>
        <translation> at </translation>
    </message>
    <message>
        <source>nicht zugeordnet</source>
        <translation>not assigned</translation>
    </message>
    <message>
        <source>bearbeiten</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>vyaw|vpitch &amp;nbsp;</source>
        <translation>vyaw|vpitch &amp;nbsp;</translation>
    </message>
    <message>
        <source>vx|vy|vz &amp;nbsp;</source>
        <translation>vx|vy|vz &amp;nbsp;</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Weißabgleich (R/B)</source>
        <translation>White balance (R/B)</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Name: </source>
        <translation>&lt;nobr&gt;Name: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Brennweite: </source>
        <translation>&lt;nobr&gt;Focal length: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Belichtung: </source>
        <translation>&lt;nobr&gt;Exposure: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;ISO: </source>
        <translation>&lt;nobr&gt;ISO: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Abmessungen: </source>
        <translation>&lt;nobr&gt;Dimensions: </translation>
    </message>
    <message>
        <source> Pixel </source>
        <translation> pixels </translation>
    </message>
    <message>
        <source> Bit)</source>
        <translation> bit)</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Aufnahmedatum: </source>
        <translation>&lt;nobr&gt;Date taken: </translation>
    </message>
    <message>
        <source>Name &amp;nbsp;</source>
        <translation>Name &amp;nbsp;</translation>
    </message>
    <message>
        <source>Aufnahmedatum &amp;nbsp;</source>
        <translation>Date taken &amp;nbsp;</translation>
    </message>
    <message>
        <source>Belichtung &amp;nbsp;</source>
        <translation>Exposure &amp;nbsp;</translation>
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
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>unknown image format</source>
        <translation>unknown image format</translation>
    </message>
    <message>
        <source>the image is too large</source>
        <translation>the image is too large</translation>
    </message>
    <message>
        <source>the image is too small to stitch</source>
        <translation>the image is too small to stitch</translation>
    </message>
    <message>
        <source>the image could not be read</source>
        <translation>the image could not be read</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, too small or too narrow for the feature detector</source>
        <translation>%1 x %2 pixels, too small or too narrow for the feature detector</translation>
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
        <translation>Edit control points</translation>
    </message>
    <message>
        <source>Es können hier die Kontrollpunkte bearbeitet werden, welche die Bilder verbinden.
Markieren Sie gemeinsame Elemente in zwei Bildern, um einen Kontrollpunkt einzufügen. Mit dem Flächen-Werkzeug können Sie gemeinsame Bereiche markieren, um Kontrollpunkte automatisch zu ergänzen.
Mit &quot;Entf&quot; können bestehende Kontrollpunkte gelöscht werden. Schlecht platzierte Kontrollpunkte können durch Verschieben mit der Maus korrigiert werden.</source>
        <translation>Here you can edit the control points that link the images.
Mark common features in two images to insert a control point. With the area tool you can mark common areas to add control points automatically.
Press &quot;Del&quot; to delete existing control points. Badly placed control points can be corrected by dragging them with the mouse.</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Punkt-Werkzeug</source>
        <translation>Point tool</translation>
    </message>
    <message>
        <source>Punkte markieren, um einen neuen Kontrollpunkt hinzuzufügen oder zu selektieren</source>
        <translation>Mark points to add or select a control point</translation>
    </message>
    <message>
        <source>Flächen-Werkzeug</source>
        <translation>Area tool</translation>
    </message>
    <message>
        <source>Bereiche markieren, um Gruppen von Kontrollpunkten hinzuzufügen oder zu entfernen</source>
        <translation>Mark areas to add or remove groups of control points</translation>
    </message>
    <message>
        <source>Bild-Verknüpfungen</source>
        <translation>Image links</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Control points</translation>
    </message>
    <message>
        <source>Verknüpfungen zwischen den Bildern</source>
        <translation>Links between the images</translation>
    </message>
    <message>
        <source>Doppelklicken auf ein Bildpaar, um es im Editor zu öffnen</source>
        <translation>Double-click an image pair to open it in the editor</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>Delete link</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Remove bad control points</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte aus allen Bild-Verknüpfungen entfernen und Ausrichtung optimieren</source>
        <translation>Remove bad control points from all image links and optimise the alignment</translation>
    </message>
    <message>
        <source>Alle Kontrollpunkte neu verteilen</source>
        <translation>Redistribute all control points</translation>
    </message>
    <message>
        <source>Kontrollpunkte in allen Verknüpfungen neu verteilen</source>
        <translation>Redistribute the control points in all links</translation>
    </message>
    <message>
        <source>Weitere Bild-Verknüpfungen suchen</source>
        <translation>Search further image links</translation>
    </message>
    <message>
        <source>Sucht anhand der aktuellen Ausrichtung weitere Bildverknüpfungen und ergänzt diese</source>
        <translation>Searches further image links from the current alignment and adds them</translation>
    </message>
    <message>
        <source>Kontrollpunkte Bild 1 und 2</source>
        <translation>Control points of images 1 and 2</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Ausgewählte Kontrollpunkte löschen</source>
        <translation>Delete the selected control points</translation>
    </message>
    <message>
        <source>Ausrichtung aktualisieren</source>
        <translation>Update alignment</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LensDatabaseDialog</name>
    <message>
        <source>Objektiv-Datenbank</source>
        <translation>Lens database</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Laden und Speichern von&lt;br/&gt;Brennweite, Objektiv- und Vignettierungsparametern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Load and save&lt;br/&gt;focal length, lens and vignetting parameters&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aktuelles Objektiv eintragen</source>
        <translation>Store the current lens</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>&lt;p&gt;Linsenparameter:&lt;br/&gt;-&lt;br/&gt;Vignettierung:&lt;br/&gt;-&lt;br/&gt;-&lt;br/&gt;-&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lens parameters:&lt;br/&gt;-&lt;br/&gt;Vignetting:&lt;br/&gt;-&lt;br/&gt;-&lt;br/&gt;-&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Neuer Eintrag: </source>
        <translation>New entry: </translation>
    </message>
    <message>
        <source>Datenbank-Eintrag: </source>
        <translation>Database entry: </translation>
    </message>
    <message>
        <source>&lt;unbenannt&gt;</source>
        <translation>&lt;unnamed&gt;</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source> mm&lt;/b&gt;,  (</source>
        <translation> mm&lt;/b&gt;,  (</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>full-frame fisheye</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>circular fisheye</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>regular lens</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Lens parameters [a, b, c, d, x shift, y shift]:</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignetting [v1, v2, v3]:</translation>
    </message>
    <message>
        <source>Eintrag vorhanden</source>
        <translation>Entry exists</translation>
    </message>
    <message>
        <source>Ein gleichnamiger Eintrag ist bereits vorhanden. Überschreiben?</source>
        <translation>An entry of that name exists already. Overwrite it?</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>Möchten Sie diesen Eintrag wirklich löschen?</source>
        <translation>Do you really want to delete this entry?</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Error while saving! The disk is full or write-protected!</translation>
    </message>
</context>
<context>
    <name>LensParametersDialog</name>
    <message>
        <source>Objektiv-Parameter und Vignettierung</source>
        <translation>Lens parameters and vignetting</translation>
    </message>
    <message>
        <source>Brennweite und Verzeichnung</source>
        <translation>Focal length and distortion</translation>
    </message>
    <message>
        <source>Automatisch ermitteln</source>
        <translation>Determine automatically</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>Regulär (rectilinear)</source>
        <translation>Regular (rectilinear)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Full-frame fisheye</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>Circular fisheye</translation>
    </message>
    <message>
        <source>Objektiv-Typ:</source>
        <translation>Lens type:</translation>
    </message>
    <message>
        <source>Verzeichnung bearbeiten</source>
        <translation>Edit distortion</translation>
    </message>
    <message>
        <source>x-Shift:</source>
        <translation>x shift:</translation>
    </message>
    <message>
        <source>y-Shift:</source>
        <translation>y shift:</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Vignettierung bearbeiten</source>
        <translation>Edit vignetting</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>35mm-Äquivalent bei Digitalkameras</source>
        <translation>35 mm equivalent for digital cameras</translation>
    </message>
    <message>
        <source>HFoV:</source>
        <translation>HFoV:</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Horizontal field of view</translation>
    </message>
    <message>
        <source>a:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>b:</source>
        <translation>b:</translation>
    </message>
    <message>
        <source>c:</source>
        <translation>c:</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
    <message>
        <source>v1:</source>
        <translation>v1:</translation>
    </message>
    <message>
        <source>v2:</source>
        <translation>v2:</translation>
    </message>
    <message>
        <source>v3:</source>
        <translation>v3:</translation>
    </message>
    <message>
        <source>Objektiv-Datenbank...</source>
        <translation>Lens database...</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Lens parameters [a, b, c, d, x shift, y shift]:</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignetting [v1, v2, v3]:</translation>
    </message>
</context>
<context>
    <name>LicensesDialog</name>
    <message>
        <source>Drittanbieter-Lizenzinformation</source>
        <translation>Third-party license information</translation>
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
        <translation>3D View</translation>
    </message>
    <message>
        <source>2D-Ansicht</source>
        <translation>2D View</translation>
    </message>
    <message>
        <source>Bild(er) drehen</source>
        <translation>Rotating image(s)</translation>
    </message>
</context>
<context>
    <name>MainDlg</name>
    <message>
        <source>Interaktives HTML5-Panorama/Zoom-Bild speichern...</source>
        <translation>Save Interactive HTML5 Panorama/Zoom Image...</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Darstellungs-Typ:</source>
        <translation>Display type:</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
</context>
<context>
    <name>MaskDialog</name>
    <message>
        <source>Maskierung bearbeiten</source>
        <translation>Edit masks</translation>
    </message>
    <message>
        <source>Mit einer Maske können Sie unerwünschte Bereiche von der Verwendung im Panorama ausschließen.
So lassen sich z.B. ein Stativ oder Personen und Objekte, die in einem Bild in den Überlappungsbereich ragen aus dem Panorama entfernen.
Sie können die Maske mit der Maus auftragen. Die linke Maustaste fügt Bereiche zur Maske hinzu, die rechte dient zum Löschen.
Ändern Sie die Pinselgröße mit [Alt]+[Linke Maustaste nach links/rechts].</source>
        <translation>A mask lets you keep unwanted areas out of the panorama.
This way you can remove, for example, a tripod or people and objects that reach into the overlap of an image.
Paint the mask with the mouse: the left button adds areas to the mask, the right button erases.
Change the brush size with [Alt]+[left mouse button to the left/right].</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Load mask</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Alles maskieren</source>
        <translation>Mask everything</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Eine Ansicht</source>
        <translation>Single view</translation>
    </message>
    <message>
        <source>Geteilte Ansicht</source>
        <translation>Split view</translation>
    </message>
    <message>
        <source>Maskierungs-Werkzeug</source>
        <translation>Mask tool</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Brush size:</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Vorschaufarbe:</source>
        <translation>Preview colour:</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Keine Kontrollpunkte in maskierten Bereichen</source>
        <translation>No control points in masked areas</translation>
    </message>
    <message>
        <source>Es werden keine Kontrollpunkte in maskierten Bereichen angelegt. Vorhandene Kontrollpunkte werden gelöscht.</source>
        <translation>No control points are placed in masked areas. Existing control points there are deleted.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Do not show this notice again</translation>
    </message>
</context>
<context>
    <name>PanoImportDialog</name>
    <message>
        <source>Bestehendes Panoramabild importieren</source>
        <translation>Import an existing panorama image</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Panorama-Eigenschaften</source>
        <translation>Panorama properties</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>360°-Rundum-Panorama</source>
        <translation>360° full panorama</translation>
    </message>
    <message>
        <source>Weitwinkel-Panorama (nicht-360°)</source>
        <translation>Wide-angle panorama (not 360°)</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection:</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV):</source>
        <translation>Horizontal field of view (HFOV):</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV):</source>
        <translation>Vertical field of view (VFOV):</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld:</source>
        <translation>Vertical view range:</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Lage des Horizonts:</source>
        <translation>Horizon position:</translation>
    </message>
    <message>
        <source>Fortfahren mit Horizont begradigen</source>
        <translation>Continue with straightening the horizon</translation>
    </message>
    <message>
        <source>Fortfahren mit Zuschneiden</source>
        <translation>Continue with cropping</translation>
    </message>
    <message>
        <source>Die folgenden Eingaben sind für die korrekte Darstellung als HTML5-Panorama nötig.
Wenn das Panorama nur als Bild oder für den Druck weiterverarbeitet werden soll, sind diese Daten nicht von Bedeutung.</source>
        <translation>The following entries are needed to show the panorama correctly as an HTML5 panorama.
If the panorama is only used as an image or for printing, these values do not matter.</translation>
    </message>
</context>
<context>
    <name>PanoInfoDialog</name>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Panorama properties</translation>
    </message>
    <message>
        <source>In Zwischenablage kopieren</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]</source>
        <translation>Lens parameters [a,b,c,d,x,y]</translation>
    </message>
    <message>
        <source>Vignettierungsparameter [v1,v2,v3]</source>
        <translation>Vignetting parameters [v1,v2,v3]</translation>
    </message>
    <message>
        <source>Farbprofil</source>
        <translation>Colour profile</translation>
    </message>
    <message>
        <source>Dateinamen Einzelbilder</source>
        <translation>File names of the source images</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
</context>
<context>
    <name>PanoramaBase</name>
    <message>
        <source>Fehler beim Laden als Bild von %ls !</source>
        <translation>Error loading %ls as an image!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bild %ls laden...</source>
        <translation>Loading image %ls...</translation>
    </message>
    <message>
        <source>Datei %ls nicht gefunden!</source>
        <translation>File %ls not found!</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat in Datei %ls !</source>
        <translation>Unknown image format in file %ls!</translation>
    </message>
    <message>
        <source>Fehler beim Laden von %ls !</source>
        <translation>Error loading %ls!</translation>
    </message>
    <message>
        <source>Die Bildpunkte dieser Bilder konnten nicht wieder geladen werden, ihre temporären Dateien fehlen:
%ls
Bitte das Projekt neu öffnen.</source>
        <translation>The pixels of these images could not be loaded again; their temporary files are missing:
%ls
Please open the project again.</translation>
    </message>
</context>
<context>
    <name>PanoramaMultiRow</name>
    <message>
        <source>Belichtung angleichen...</source>
        <translation>Matching exposure...</translation>
    </message>
    <message>
        <source>Bilder analysieren...</source>
        <translation>Analysing images...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern...</source>
        <translation>Blending/rendering...</translation>
    </message>
    <message>
        <source>Bilder ausrichten...</source>
        <translation>Aligning images...</translation>
    </message>
    <message>
        <source>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</source>
        <translation>Not enough temporary disk space available!
Please choose another drive for temporary files.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Not enough memory available!
Try creating the panorama again from reduced source images.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PanoramaSingleRow</name>
    <message>
        <source>Panoramabild berechnen</source>
        <translation>Rendering the panorama</translation>
    </message>
    <message>
        <source>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</source>
        <translation>Not enough temporary disk space available!
Please choose another drive for temporary files.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Not enough memory available!
Try creating the panorama again from reduced source images.</translation>
    </message>
    <message>
        <source>Bild %1 verformen...</source>
        <translation>Warping image %1...</translation>
    </message>
    <message>
        <source>Überlappung Bild %1 und %2 suchen...</source>
        <translation>Looking for the overlap of images %1 and %2...</translation>
    </message>
    <message>
        <source>Nur sehr kleine Überlappungen gefunden!
Trotzdem versuchen Brennweite zu bestimmen?</source>
        <translation>Only very small overlaps were found!
Try to determine the focal length anyway?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Brennweite abschätzen...</source>
        <translation>Estimating the focal length...</translation>
    </message>
    <message>
        <source>Bilder verformen...</source>
        <translation>Warping images...</translation>
    </message>
    <message>
        <source>Bildüberlappungen ermitteln...</source>
        <translation>Finding image overlaps...</translation>
    </message>
    <message>
        <source>Details anpassen...</source>
        <translation>Adjusting details...</translation>
    </message>
    <message>
        <source>Überblenden...</source>
        <translation>Blending...</translation>
    </message>
    <message>
        <source>Vignettierung abschätzen...</source>
        <translation>Estimating vignetting...</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>PicInfoDialog</name>
    <message>
        <source>Bildinformation</source>
        <translation>Picture information</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Colour depth</translation>
    </message>
    <message>
        <source>Farbprofil</source>
        <translation>Colour profile</translation>
    </message>
    <message>
        <source>EXIF Daten</source>
        <translation>EXIF data</translation>
    </message>
    <message>
        <source>%dx%d Pixel</source>
        <translation>%dx%d pixels</translation>
    </message>
    <message>
        <source>%d Bit/Kanal</source>
        <translation>%d bits/channel</translation>
    </message>
</context>
<context>
    <name>PopupOverviewDialog</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
</context>
<context>
    <name>PrefsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Stitch-Parameter</source>
        <translation>Stitching parameters</translation>
    </message>
    <message>
        <source>Farbverwaltung</source>
        <translation>Colour management</translation>
    </message>
    <message>
        <source>Ordner zum Speichern temporärer Daten</source>
        <translation>Folder for temporary data</translation>
    </message>
    <message>
        <source>Temp-Ordner des Systems verwenden</source>
        <translation>Use the system&apos;s temporary folder</translation>
    </message>
    <message>
        <source>Anderen Ordner verwenden</source>
        <translation>Use another folder</translation>
    </message>
    <message>
        <source>Ordner...</source>
        <translation>Folder...</translation>
    </message>
    <message>
        <source>Ordner:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Farbschema:</source>
        <translation>Colour scheme:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Projektauswahl-Fenster anzeigen</source>
        <translation>Show the project selection window</translation>
    </message>
    <message>
        <source>Projektauswahl-Fenster beim Erstellen eines neuen Projekts anzeigen</source>
        <translation>Show the project selection window when a new project is created</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Zeige Hinweis, wenn:</source>
        <translation>Show a notice when:</translation>
    </message>
    <message>
        <source>Die Viewpoint-Korrektur aktiviert wird</source>
        <translation>Viewpoint correction is switched on</translation>
    </message>
    <message>
        <source>Das Projekt Polygon-Hotspots enthält</source>
        <translation>The project contains polygon hotspots</translation>
    </message>
    <message>
        <source>Das Panorama die Maximalgröße für manche Bildformate überschreitet</source>
        <translation>The panorama exceeds the maximum size of some image formats</translation>
    </message>
    <message>
        <source>In den kontrollpunktgestützten Modus umgeschaltet wird</source>
        <translation>The control-point mode is switched on</translation>
    </message>
    <message>
        <source>Automatisch auf Updates prüfen</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Einzelbilder-Import / Panorama-Export</source>
        <translation>Image import / panorama export</translation>
    </message>
    <message>
        <source>Bilder anhand EXIF-Daten automatisch drehen</source>
        <translation>Rotate images automatically from their EXIF data</translation>
    </message>
    <message>
        <source>Orientierung der Bilder (Hoch-/Querformat) erkennen und verarbeiten</source>
        <translation>Detect and use the images&apos; orientation (portrait/landscape)</translation>
    </message>
    <message>
        <source>EXIF-Daten in Panorama übernehmen</source>
        <translation>Copy the EXIF data into the panorama</translation>
    </message>
    <message>
        <source>Quellverzeichnis beim Speichern vorschlagen</source>
        <translation>Propose the source folder when saving</translation>
    </message>
    <message>
        <source>Namensvorschlag aus Einzelbild beim Speichern</source>
        <translation>Propose a name from the source image when saving</translation>
    </message>
    <message>
        <source>Metadaten für Google+™/Google Maps™ Views hinzufügen</source>
        <translation>Add metadata for Google+™/Google Maps™ Views</translation>
    </message>
    <message>
        <source>Fügt bei sphärischen (equirectanglar) Panoramen Metadaten für die Erkennung als Panorama in Google+/Google Maps Views hinzu.</source>
        <translation>Adds metadata to spherical (equirectangular) panoramas so that Google+/Google Maps Views recognise them as panoramas.</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends quickly and well; the adaptive method analyses the image content and avoids faults with moving objects (ghosting)</translation>
    </message>
    <message>
        <source>Mehrreihige Panoramen</source>
        <translation>Multi-row panoramas</translation>
    </message>
    <message>
        <source>Einreihige Panoramen</source>
        <translation>Single-row panoramas</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Image detection quality:</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Quality and effort of the automatic image alignment of multi-row panoramas.</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Optimise control points automatically</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte nach dem Ausrichten automatisch optimieren</source>
        <translation>Optimise bad control points automatically after alignment</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für reguläre Objektive:</source>
        <translation>Optimisation action for regular lenses:</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für Fischaugen-Objektive:</source>
        <translation>Optimisation action for fisheye lenses:</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Remove bad control points</translation>
    </message>
    <message>
        <source>Neuverteilung + schlechte Kontrollpunkte entfernen</source>
        <translation>Redistribute + remove bad control points</translation>
    </message>
    <message>
        <source>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt;= 18mm)</source>
        <translation>Strong lens correction automatically at very short focal lengths (&lt;= 18mm)</translation>
    </message>
    <message>
        <source>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt; 16mm)</source>
        <translation>Strong lens correction automatically at very short focal lengths (&lt; 16mm)</translation>
    </message>
    <message>
        <source>Überblend-Verfahren:</source>
        <translation>Blending method:</translation>
    </message>
    <message>
        <source>Adaptives Multiband-Blending (Anti-Ghost)</source>
        <translation>Adaptive multi-band blending (anti-ghost)</translation>
    </message>
    <message>
        <source>Adaptives Multiband bei Panoramen bis</source>
        <translation>Adaptive multi-band for panoramas up to</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Statisches Multiband-Blending (Standard)</source>
        <translation>Static multi-band blending (standard)</translation>
    </message>
    <message>
        <source>Überlappungen der Einzelbilder</source>
        <translation>Overlap of the images</translation>
    </message>
    <message>
        <source>Minimale Überlappung:</source>
        <translation>Minimum overlap:</translation>
    </message>
    <message>
        <source>Maximale Überlappung:</source>
        <translation>Maximum overlap:</translation>
    </message>
    <message>
        <source>Max. vertikaler Versatz:</source>
        <translation>Max. vertical offset:</translation>
    </message>
    <message>
        <source>Detailanpassungen zwischen den Bildern</source>
        <translation>Detail matching between the images</translation>
    </message>
    <message>
        <source>Iterationstiefe:</source>
        <translation>Iteration depth:</translation>
    </message>
    <message>
        <source>Minimale Kachelgröße:</source>
        <translation>Minimum tile size:</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>Größe der Einzelbilder in Vorschau reduzieren auf:</source>
        <translation>Reduce the images in the preview to:</translation>
    </message>
    <message>
        <source>Belichtungskorrektur</source>
        <translation>Exposure correction</translation>
    </message>
    <message>
        <source>Belichtungskorrektur des Panoramas</source>
        <translation>Exposure correction of the panorama</translation>
    </message>
    <message>
        <source>Gesamthelligkeit verbessern</source>
        <translation>Improve the overall brightness</translation>
    </message>
    <message>
        <source>Belichtung der Einzelbilder angleichen</source>
        <translation>Match the exposure of the images</translation>
    </message>
    <message>
        <source>Helligkeit der Einzelbilder einander angleichen</source>
        <translation>Match the brightness of the images to each other</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder angleichen</source>
        <translation>Match the white balance of the images</translation>
    </message>
    <message>
        <source>Farbtemperatur der Einzelbilder einander angleichen</source>
        <translation>Match the colour temperature of the images to each other</translation>
    </message>
    <message>
        <source>&quot;Exif-Brennweite verwenden&quot; voreinstellen</source>
        <translation>Preset &quot;Use EXIF focal length&quot;</translation>
    </message>
    <message>
        <source>Digitalkameras in Datenbank</source>
        <translation>Digital cameras in the database</translation>
    </message>
    <message>
        <source>Hinzufügen...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Bearbeiten...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Hinweis: Die Produkt- und Markennamen der Kameras sind eingetragene Warenzeichen Ihrer jeweiligen Eigentümer.</source>
        <translation>Note: the product and brand names of the cameras are registered trademarks of their respective owners.</translation>
    </message>
    <message>
        <source>Farbverwaltung aktiv (ICC-Farbprofile nutzen und übertragen)</source>
        <translation>Colour management on (use and pass on ICC colour profiles)</translation>
    </message>
    <message>
        <source>Darstellung auf dem Bildschirm:</source>
        <translation>Display on screen:</translation>
    </message>
    <message>
        <source>Keine Farbkorrektur</source>
        <translation>No colour correction</translation>
    </message>
    <message>
        <source>Farbkorrigierte Darstellung</source>
        <translation>Colour-corrected display</translation>
    </message>
    <message>
        <source>System-Bildschirmprofil:</source>
        <translation>System display profile:</translation>
    </message>
    <message>
        <source>keines (sRGB)</source>
        <translation>none (sRGB)</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Kameras</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>French</translation>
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
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Einrichten...</source>
        <translation>Setup...</translation>
    </message>
    <message>
        <source>Ganzes Poster anzeigen</source>
        <translation>Show the whole poster</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>zoomIn</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>zoomOut</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Alle Seiten zum Drucken auswählen</source>
        <translation>Select all pages for printing</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Clear the selection</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>+10 %</source>
        <translation>+10 %</translation>
    </message>
    <message>
        <source>Bild 10% vergrößern</source>
        <translation>Enlarge the image by 10%</translation>
    </message>
    <message>
        <source>-10 %</source>
        <translation>-10 %</translation>
    </message>
    <message>
        <source>Bild 10% verkleinern</source>
        <translation>Reduce the image by 10%</translation>
    </message>
    <message>
        <source>Auf Seitenbreite</source>
        <translation>To page width</translation>
    </message>
    <message>
        <source>Seitenbreite komplett ausfüllen</source>
        <translation>Fill the page width completely</translation>
    </message>
    <message>
        <source>Auf Seitenhöhe</source>
        <translation>To page height</translation>
    </message>
    <message>
        <source>Seitenhöhe komplett ausfüllen</source>
        <translation>Fill the page height completely</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Seitenzahl: 99 x 99 Seiten</source>
        <translation>Pages: 99 x 99</translation>
    </message>
    <message>
        <source>0 Seite(n) ausgewählt</source>
        <translation>0 page(s) selected</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Page margins</translation>
    </message>
    <message>
        <source>links:</source>
        <translation>left:</translation>
    </message>
    <message>
        <source>rechts:</source>
        <translation>right:</translation>
    </message>
    <message>
        <source>oben:</source>
        <translation>top:</translation>
    </message>
    <message>
        <source>unten:</source>
        <translation>bottom:</translation>
    </message>
    <message>
        <source>Markierungen</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>Schnittmarken</source>
        <translation>Cut marks</translation>
    </message>
    <message>
        <source>Kleberänder</source>
        <translation>Glue strips</translation>
    </message>
    <message>
        <source>Überfüllung</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>links und oben:</source>
        <translation>left and top:</translation>
    </message>
    <message>
        <source>Mit überlappenden Bereichen an den Klebestellen drucken, um weiße Ränder nach Schneiden und Kleben zu vermeiden.</source>
        <translation>Print with overlapping areas at the glued edges to avoid white edges after cutting and gluing.</translation>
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
        <translation>Progress...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ProjectTypeDialog</name>
    <message>
        <source>Neues Projekt - Aufgabe auswählen</source>
        <translation>New project - choose a task</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama erstellen</source>
        <translation>Create multi-row panorama</translation>
    </message>
    <message>
        <source>Einreihiges Panorama erstellen</source>
        <translation>Create single-row panorama</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Join a document</translation>
    </message>
    <message>
        <source>Panoramabild importieren</source>
        <translation>Import panorama image</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht mehr anzeigen</source>
        <translation>Do not show this window again</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Dient z.B. dem Zusammenfügen von gescannten Kartenteilen.</source>
        <translation>Joins a row of partial images of a document, for example scanned parts of a map.</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe z.B. als interaktives Panorama.</source>
        <translation>Imports an existing panorama image - to edit it further or to output it, for example as an interactive panorama.</translation>
    </message>
    <message>
        <source>Ein bestehendes Vexora-Projekt öffnen und bearbeiten oder ausgeben.</source>
        <translation>Opens an existing Vexora project to edit or output it.</translation>
    </message>
    <message>
        <source>Fügt Bilder zu einem klassischen, einreihigen Teil- oder 360°-Rundum-Panorama zusammen.</source>
        <translation>Stitches images into a classic single-row partial or 360° panorama.</translation>
    </message>
    <message>
        <source>Fügt Bilder zusammen, die in beliebiger Anordnung oder mehreren Reihen vorliegen können. Ermöglicht komplette 360°x180°-Panoramen.</source>
        <translation>Stitches images taken in any arrangement or in several rows. Makes complete 360°x180° panoramas possible.</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Vexora Handbuch.pdf</source>
        <translation>Vexora Manual.pdf</translation>
    </message>
    <message>
        <source>VexoraViewer/Dokumentation.pdf</source>
        <translation>VexoraViewer/Documentation.pdf</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Mit der Maus können Sie einzelne Kachelpaare anwählen und gegeneinander verschieben. Strg-Taste für Mehrfachselektion.</source>
        <translation>Use the mouse to select single tile pairs and shift them against each other. Hold Ctrl to select several.</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus an den Rändern der Überlappungen, um den Überblendbereich zu ändern.</source>
        <translation>Drag the edges of the overlaps with the mouse to change the blend area.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern und ihn an den Ecken drehen.</source>
        <translation>Drag the edges to resize the area to crop, and its corners to rotate it.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern bzw. die Mitte verschieben.</source>
        <translation>Drag the edges to resize the area to crop, or move its centre.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Im Dateimanager zeigen</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Korrekturen am Panorama vornehmen</source>
        <translation>Make corrections to the panorama</translation>
    </message>
    <message>
        <source>Manuelles Bearbeiten des Panoramas</source>
        <translation>Edit the panorama by hand</translation>
    </message>
    <message>
        <source>Bildqualität verbessern</source>
        <translation>Improve image quality</translation>
    </message>
    <message>
        <source>Filter zur Verbesserung von Bildfarben und -schärfe</source>
        <translation>Filters that improve image colours and sharpness</translation>
    </message>
    <message>
        <source>Einzelbilder des Panoramas zur Nachbearbeitung speichern</source>
        <translation>Save the panorama&apos;s source images for post-processing</translation>
    </message>
    <message>
        <source>Bestehende Panoramabilder importieren oder Einzelbilder exportieren</source>
        <translation>Import existing panorama images or export source images</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>4. Schritt: Bilder ausrichten und angleichen</source>
        <translation>Step 4: align and match the images</translation>
    </message>
    <message>
        <source>Bilder ausrichten</source>
        <translation>Align images</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Panorama speichern</source>
        <translation>Save panorama</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama erstellen</source>
        <translation>Create multi-row panorama</translation>
    </message>
    <message>
        <source>Einreihiges Panorama erstellen</source>
        <translation>Create single-row panorama</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Join a document</translation>
    </message>
    <message>
        <source>Aufgabe:</source>
        <translation>Task:</translation>
    </message>
    <message>
        <source>Ansicht:</source>
        <translation>View:</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>Optimale Höhe</source>
        <translation>Best Height</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Übersicht - Bei gedrückter linker Maustaste im Bild navigieren</source>
        <translation>Overview - hold the left mouse button to move around the image</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Align the images of a single-row (partial) panorama</translation>
    </message>
    <message>
        <source>RAW-Parameter</source>
        <translation>RAW Parameters</translation>
    </message>
    <message>
        <source>Möchten Sie die Parameter für den RAW-Import verändern?</source>
        <translation>Do you want to change the parameters for the RAW import?</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Save As Image...</translation>
    </message>
    <message>
        <source>%ls besteht bereits.
Möchten Sie sie ersetzen?</source>
        <translation>%ls already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen</source>
        <translation>Join a row of partial images of a document</translation>
    </message>
    <message>
        <source>Panorama ausrichten</source>
        <translation>Align Panorama</translation>
    </message>
    <message>
        <source>Bilder eines mehrreihigen Panoramas ausrichten</source>
        <translation>Align the images of a multi-row panorama</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>Align (Partial) Panorama</translation>
    </message>
    <message>
        <source>Das Panorama kann nun mit &apos;Speichern&apos; in verschiedenen Formaten ausgegeben oder ausgedruckt werden.

Sie können das Panoramabild noch mit &apos;Optimieren&apos; und &apos;Skalieren&apos; nachbearbeiten oder es mittels &apos;Hotspots&apos; zum Teil einer virtuellen Tour machen.

Ebenso können Sie mit &apos;Bearbeiten&apos; oder &apos;Berechnen/Zuschneiden&apos; nochmal zurückgehen und Korrekturen am Panorama vornehmen</source>
        <translation>The panorama can now be output in various formats with &apos;Save&apos;, or printed.

You can still post-process the panorama image with &apos;Optimise&apos; and &apos;Scale&apos;, or make it part of a virtual tour with &apos;Hotspots&apos;.

You can also go back with &apos;Edit&apos; or &apos;Render/Crop&apos; and make corrections to the panorama</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>The view shows the aligned images at reduced resolution, not yet the final quality of the panorama. That is only reached with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>The view shows a reduced preview, not yet the final quality of the panorama. That is only reached with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Dokuments.

Sie können Korrekturen mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Zusammenfügen mittels &apos;Berechnen/Zuschneiden&apos; abschließen.</source>
        <translation>The view now shows a preview of the document.

You can make corrections with the functions under &apos;Edit&apos; or complete the joining with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>The view now shows a preview of the panorama.

You can correct the panorama with the functions under &apos;Edit&apos; or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Bearbeiten und fertigstellen</source>
        <translation>Join a document - edit and finish</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Einzelbilder importieren</source>
        <translation>Join a document - import the source images</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Nachbearbeiten und ausgeben</source>
        <translation>Join a document - post-process and output</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Bearbeiten und fertigstellen</source>
        <translation>Single-row panorama - edit and finish</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Einzelbilder importieren</source>
        <translation>Single-row panorama - import the source images</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Single-row panorama - post-process and output</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Bearbeiten und fertigstellen</source>
        <translation>Multi-row panorama - edit and finish</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Bildausrichtung bearbeiten</source>
        <translation>Multi-row panorama - edit the image alignment</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Einzelbilder importieren</source>
        <translation>Multi-row panorama - import the source images</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Grafiken einfügen</source>
        <translation>Multi-row panorama - insert graphics</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Helligkeitskorrektur ändern</source>
        <translation>Multi-row panorama - change the brightness correction</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Horizont begradigen</source>
        <translation>Multi-row panorama - straighten the horizon</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Multi-row panorama - post-process and output</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Die Bilder können in beliebiger Reihenfolge und Lage vorliegen.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Use &apos;Import...&apos; to load the source images of the panorama.

The images may come in any order and orientation.

Then go on with the &apos;Presets&apos; or &apos;Align&apos; of the panorama.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Use &apos;Import...&apos; to load the source images of the panorama.

First arrange the images in the right order and turn them into the right orientation if needed.

Then go on with the &apos;Presets&apos; or &apos;Align&apos; of the panorama.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Teilbilder des Dokuments geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem &apos;Ausrichten&apos; der Bilder fort.</source>
        <translation>Use &apos;Import...&apos; to load the parts of the document.

First arrange the images in the right order and turn them into the right orientation if needed.

Then go on to &apos;Align&apos; the images.</translation>
    </message>
    <message>
        <source>Panorama bearbeiten und fertigstellen</source>
        <translation>Edit and finish the panorama</translation>
    </message>
    <message>
        <source>Panorama nachbearbeiten und ausgeben</source>
        <translation>Post-process and output the panorama</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>2-D view controls:

-(A) Left mouse button:
Grab an image and move it, or grab it at a corner and turn it
-(B) Right mouse button: scroll the view</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>2-D view controls:

-(A) Left mouse button:
Grab a graphic and move it, grab it at a corner and turn it, or grab it at an edge and resize it
-(B) Right mouse button: scroll the view</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Ansicht scrollen
-(B) Rechte Maustaste: Ansicht scrollen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>2-D view controls:

-(A) Left mouse button: scroll the view
-(B) Right mouse button: scroll the view

The view shows a preview of the panorama.

You can correct the panorama with the functions under &apos;Edit&apos; or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>2-D view controls:

-(A) Left mouse button: select an image
-(B) Right mouse button: scroll the view</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Panorama greifen und verschieben oder drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>2-D view controls:

-(A) Left mouse button: grab the panorama and move or turn it
-(B) Right mouse button: scroll the view</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>3-D view controls:

-(A) Left mouse button:
Grab an image and move it, or grab it at a corner and turn it
-(B) Right mouse button: move the camera
- Mouse wheel: zoom in/zoom out</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>3-D view controls:

-(A) Left mouse button:
Grab a graphic and move it, grab it at a corner and turn it, or grab it at an edge and resize it
-(B) Right mouse button: move the camera
- Mouse wheel: zoom in/zoom out</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>3-D view controls:

-(A) Left mouse button: select an image
-(B) Right mouse button: move the camera
- Mouse wheel: zoom in/zoom out</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Kamera bewegen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>3-D view controls:

-(A) Left mouse button: move the camera
-(B) Right mouse button: move the camera
- Mouse wheel: zoom in/zoom out

The view shows a preview of the panorama.

You can correct the panorama with the functions under &apos;Edit&apos; or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Übersicht über die Einzelbilder.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Overview of the source images.

You can correct the panorama with the functions under &apos;Edit&apos; or finish it with &apos;Render/Crop&apos;.</translation>
    </message>
    <message>
        <source>Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren</source>
        <translation>Select several images with the left mouse button plus Shift or Ctrl</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern.</source>
        <translation>Drag the edges to resize the area to crop.</translation>
    </message>
    <message>
        <source>Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors</source>
        <translation>Double-click an image or an image link to open the control point editor</translation>
    </message>
    <message>
        <source>Fügen Sie ein nicht zugeordnetes Bild mittels Drag&amp;Drop hinzu</source>
        <translation>Add an unassigned image by drag and drop</translation>
    </message>
    <message>
        <source>Markieren Sie den Horizont. Schätzen Sie die Lage, falls Gebäude oder Berge den Horizont verdecken.</source>
        <translation>Mark the horizon. Estimate its position where buildings or mountains hide it.</translation>
    </message>
    <message>
        <source>Mit der Maus können Sie eine Überlappung markieren und die Lage korrigieren.</source>
        <translation>Use the mouse to mark an overlap and correct its position.</translation>
    </message>
    <message>
        <source>Sie können mit der Maus einzelne Bilder markieren und im Einstellfenster deren Helligkeit korrigieren.</source>
        <translation>Use the mouse to select single images and correct their brightness in the tool window.</translation>
    </message>
    <message>
        <source>Bild/Gruppe</source>
        <translation>Image/Group</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Image properties</translation>
    </message>
    <message>
        <source>Ausrichtung (yaw|pitch|roll)</source>
        <translation>Alignment (yaw|pitch|roll)</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur</source>
        <translation>Viewpoint correction</translation>
    </message>
    <message>
        <source>Belichtungs-Korrektur</source>
        <translation>Exposure correction</translation>
    </message>
    <message>
        <source>Bearbeitung des Freiform-Hotspots kann mit einem Doppelklick beendet werden.</source>
        <translation>A double click finishes editing the free-form hotspot.</translation>
    </message>
    <message>
        <source>Kurve laden...</source>
        <translation>Load Curve...</translation>
    </message>
    <message>
        <source>Kurve speichern...</source>
        <translation>Save Curve...</translation>
    </message>
    <message>
        <source>Tonkurve (*.pcv)</source>
        <translation>Tone curve (*.pcv)</translation>
    </message>
    <message>
        <source>Fehler!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Einstellung konnte nicht gespeichert werden!
Die Bezeichnung enthielt möglicherweise ein ungültiges Zeichen.</source>
        <translation>The preset could not be saved!
The name may have contained an invalid character.</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Static multi-band (standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Adaptive multi-band (anti-ghost)</translation>
    </message>
    <message>
        <source>Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?</source>
        <translation>Change the blending method for all image overlaps?</translation>
    </message>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Images %d and %d:</translation>
    </message>
    <message>
        <source>Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden.</source>
        <translation>Switch the automatic image alignment on or off for single images, for example to leave some images out of the automatic alignment.</translation>
    </message>
    <message>
        <source>Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden.</source>
        <translation>Switch the automatic exposure correction on or off for single images, for example to leave some images out of the automatic exposure correction.</translation>
    </message>
    <message>
        <source>Ausrichtung (x-Offset|y-Offset)</source>
        <translation>Alignment (x offset|y offset)</translation>
    </message>
    <message>
        <source>Die Viewpoint- oder Standpunkt-Korrektur ermöglicht es Bilder zu optimieren, die nicht exakt aus dem Mittelpunkt der Szene (Nodalpunkt) aufgenommen wurden.
Sie sollte nur für ausgewählte Bilder eines Panoramas aktiviert werden.
Insbesondere bei Aufnahmen mit Stativ lässt sich mit der Viewpoint-Korrektur ein weiteres, freihand aufgenommenes Nadirbild (Bodenbild) sehr gut ins Panorama einpassen.</source>
        <translation>The viewpoint correction optimises images that were not taken exactly from the centre of the scene (the nodal point).
Switch it on only for chosen images of a panorama.
With a tripod it fits a further nadir image, taken by hand, very well into the panorama.</translation>
    </message>
    <message>
        <source>Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und Vignettierungsparameter.&lt;br/&gt;&lt;b&gt;Vorsicht&lt;/b&gt;: Deaktivieren der Automatischen Ermittlung der Parameter verhindert, dass diese Parameter optimiert werden können.</source>
        <translation>Change, load or save the focal length, lens and vignetting parameters.&lt;br/&gt;&lt;b&gt;Caution&lt;/b&gt;: switching off their automatic determination keeps these parameters from being optimised.</translation>
    </message>
    <message>
        <source>#%d (%ls)</source>
        <translation>#%d (%ls)</translation>
    </message>
    <message>
        <source>Ansicht: %d%%</source>
        <translation>View: %d%%</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Pfeil, hoch</source>
        <translation>Arrow, up</translation>
    </message>
    <message>
        <source>Pfeil, hoch, groß</source>
        <translation>Arrow, up, large</translation>
    </message>
    <message>
        <source>Pfeil, links</source>
        <translation>Arrow, left</translation>
    </message>
    <message>
        <source>Pfeil, links, groß</source>
        <translation>Arrow, left, large</translation>
    </message>
    <message>
        <source>Pfeil, rechts</source>
        <translation>Arrow, right</translation>
    </message>
    <message>
        <source>Pfeil, rechts, groß</source>
        <translation>Arrow, right, large</translation>
    </message>
    <message>
        <source>Pfeil, runter</source>
        <translation>Arrow, down</translation>
    </message>
    <message>
        <source>Pfeil, runter, groß</source>
        <translation>Arrow, down, large</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig</source>
        <translation>Arrow, circular</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig, groß</source>
        <translation>Arrow, circular, large</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig</source>
        <translation>Arrow, up, circular</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig, groß</source>
        <translation>Arrow, up, circular, large</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig</source>
        <translation>Arrow, left, circular</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig, groß</source>
        <translation>Arrow, left, circular, large</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig</source>
        <translation>Arrow, right, circular</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig, groß</source>
        <translation>Arrow, right, circular, large</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig</source>
        <translation>Arrow, down, circular</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig, groß</source>
        <translation>Arrow, down, circular, large</translation>
    </message>
    <message>
        <source>Information, weiß</source>
        <translation>Information, white</translation>
    </message>
    <message>
        <source>Information, weiß, groß</source>
        <translation>Information, white, large</translation>
    </message>
    <message>
        <source>Information, blau</source>
        <translation>Information, blue</translation>
    </message>
    <message>
        <source>Information, blau, groß</source>
        <translation>Information, blue, large</translation>
    </message>
    <message>
        <source>Marker, weiß</source>
        <translation>Marker, white</translation>
    </message>
    <message>
        <source>Marker, weiß, groß</source>
        <translation>Marker, white, large</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten</source>
        <translation>Marker, white with shadow</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten, groß</source>
        <translation>Marker, white with shadow, large</translation>
    </message>
    <message>
        <source>Marker, rot</source>
        <translation>Marker, red</translation>
    </message>
    <message>
        <source>Marker, rot, groß</source>
        <translation>Marker, red, large</translation>
    </message>
    <message>
        <source>Marker, grün</source>
        <translation>Marker, green</translation>
    </message>
    <message>
        <source>Marker, grün, groß</source>
        <translation>Marker, green, large</translation>
    </message>
    <message>
        <source>Marker, blau</source>
        <translation>Marker, blue</translation>
    </message>
    <message>
        <source>Marker, blau, groß</source>
        <translation>Marker, blue, large</translation>
    </message>
    <message>
        <source>Marker, gelb</source>
        <translation>Marker, yellow</translation>
    </message>
    <message>
        <source>Marker, gelb, groß</source>
        <translation>Marker, yellow, large</translation>
    </message>
    <message>
        <source>Ziel, weiß</source>
        <translation>Target, white</translation>
    </message>
    <message>
        <source>Ziel, weiß, groß</source>
        <translation>Target, white, large</translation>
    </message>
    <message>
        <source>Ziel, rot</source>
        <translation>Target, red</translation>
    </message>
    <message>
        <source>Ziel, rot, groß</source>
        <translation>Target, red, large</translation>
    </message>
    <message>
        <source>Ziel, grün</source>
        <translation>Target, green</translation>
    </message>
    <message>
        <source>Ziel, grün, groß</source>
        <translation>Target, green, large</translation>
    </message>
    <message>
        <source>Ziel, blau</source>
        <translation>Target, blue</translation>
    </message>
    <message>
        <source>Ziel, blau, groß</source>
        <translation>Target, blue, large</translation>
    </message>
    <message>
        <source>Ziel, gelb</source>
        <translation>Target, yellow</translation>
    </message>
    <message>
        <source>Ziel, gelb, groß</source>
        <translation>Target, yellow, large</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Kreis, groß</source>
        <translation>Circle, large</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Ring, groß</source>
        <translation>Ring, large</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts</source>
        <translation>Arrow, forward</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts, groß</source>
        <translation>Arrow, forward, large</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Focal length (35 mm equivalent)</translation>
    </message>
    <message>
        <source>Keine EXIF-Information</source>
        <translation>No EXIF information</translation>
    </message>
    <message>
        <source>Exif-Daten nicht ausreichend!</source>
        <translation>EXIF data not sufficient!</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Soll diese Auswahl künftig immer voreingestellt sein?</source>
        <translation>Should this choice always be preset from now on?</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Error while saving! Disk full or write-protected!</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Kugelform projiziert</source>
        <translation>The panorama is projected onto a sphere</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert</source>
        <translation>The panorama is projected onto a cylinder</translation>
    </message>
    <message>
        <source>Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!</source>
        <translation>Fisheye images switch to the control-point mode!</translation>
    </message>
    <message>
        <source>Löschen?</source>
        <translation>Delete?</translation>
    </message>
    <message>
        <source>Einstellung speichern</source>
        <translation>Save setting</translation>
    </message>
    <message>
        <source>Eine Einstellung mit dieser Bezeichnung existiert bereits!
Überschreiben?</source>
        <translation>A setting of this name exists already!
Overwrite?</translation>
    </message>
    <message>
        <source>Panorama fertiggestellt</source>
        <translation>Panorama finished</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Größe (Pixel)</source>
        <translation>Size (pixels)</translation>
    </message>
    <message>
        <source>Anzahl Pixel</source>
        <translation>Number of pixels</translation>
    </message>
    <message>
        <source>Dateigröße unkomprimiert</source>
        <translation>Uncompressed file size</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV)</source>
        <translation>Horizontal field of view (HFOV)</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV)</source>
        <translation>Vertical field of view (VFOV)</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld</source>
        <translation>Vertical view range</translation>
    </message>
    <message>
        <source>Verwendete Bilder</source>
        <translation>Images used</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Colour depth</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrical</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Spherical</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bilder in Ebenen speichern...</source>
        <translation>Save images as layers...</translation>
    </message>
    <message>
        <source>Adobe Photoshop (*.psd)|*.psd</source>
        <translation>Adobe Photoshop (*.psd)|*.psd</translation>
    </message>
    <message>
        <source>Bilder in nummerierter Folge von TIFFs speichern...</source>
        <translation>Save images as a numbered series of TIFFs...</translation>
    </message>
    <message>
        <source>Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Bilder in einem Multipage-TIFF speichern...</source>
        <translation>Save images in a multi-page TIFF...</translation>
    </message>
    <message>
        <source>Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>Multi-page TIFF (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Exporting images</translation>
    </message>
    <message>
        <source>Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!</source>
        <translation>The installation may be damaged. Viewer files not found!</translation>
    </message>
    <message>
        <source>Wechsel auf den eingestellten temporären Ordner fehlgeschlagen</source>
        <translation>Switching to the configured temporary folder failed</translation>
    </message>
    <message>
        <source>Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung angewandt.</source>
        <translation>The changed language takes effect when the application is next started.</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen?</source>
        <translation>Reset the preferences?</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werkseinstellungen zurücksetzen?</source>
        <translation>Reset all preferences to the factory settings?</translation>
    </message>
    <message>
        <source>Eine Kamera mit dieser EXIF-Kennung ist bereits eingetragen! Daten ersetzen?</source>
        <translation>A camera with this EXIF name is already listed! Replace its data?</translation>
    </message>
    <message>
        <source>Kamera wirklich aus der Liste entfernen?</source>
        <translation>Really remove the camera from the list?</translation>
    </message>
    <message>
        <source>Ordner auswählen:</source>
        <translation>Choose a folder:</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Bikubisch (normal)</source>
        <translation>Bicubic (normal)</translation>
    </message>
    <message>
        <source>Bikubisch (schärfer)</source>
        <translation>Bicubic (sharper)</translation>
    </message>
    <message>
        <source>Bikubisch (weicher)</source>
        <translation>Bicubic (softer)</translation>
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
        <translation>None (NN)</translation>
    </message>
    <message>
        <source>Sehr gut</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Ausreichend (leicht interpoliert)</source>
        <translation>Adequate (slightly interpolated)</translation>
    </message>
    <message>
        <source>Schlecht (stark interpoliert bzw. vergrößert)</source>
        <translation>Poor (strongly interpolated or enlarged)</translation>
    </message>
    <message>
        <source>Sichtfeld einstellen...</source>
        <translation>Set the field of view...</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen auf Einzelbilder gehen alle Berechnungen am Panorama verloren! Fortfahren ?</source>
        <translation>Resetting to the single images discards all calculations made for the panorama! Continue?</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>Filter anwenden</source>
        <translation>Applying filter</translation>
    </message>
    <message>
        <source>Verknüpfungen</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Control points</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Position links</source>
        <translation>Left position</translation>
    </message>
    <message>
        <source>Position rechts</source>
        <translation>Right position</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Eine Verknüpfung sollte aus mindestens 3 Kontrollpunkten bestehen!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;A link should consist of at least 3 control points!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Kontrollpunkte Bild %ls und %ls</source>
        <translation>Control points of images %ls and %ls</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es konnten keine weiteren Bilder verknüpft werden.</source>
        <translation>No further images could be linked.</translation>
    </message>
    <message>
        <source>Es wurde eine Bildverknüpfung ergänzt.</source>
        <translation>One image link was added.</translation>
    </message>
    <message>
        <source>Es wurden %d Bildverknüpfungen ergänzt.</source>
        <translation>%d image links were added.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Not enough memory available!
Try creating the panorama again from reduced source images.</translation>
    </message>
    <message>
        <source>Zum Beispiel:</source>
        <translation>For example:</translation>
    </message>
    <message>
        <source>-74,0445 oder</source>
        <translation>-74.0445 or</translation>
    </message>
    <message>
        <source> oder</source>
        <translation> or</translation>
    </message>
    <message>
        <source>40,68925 oder</source>
        <translation>40.68925 or</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Import Panorama Image...</translation>
    </message>
    <message>
        <source>Das Panoramabild überschreitet die Maximalgröße für einige Bildformate!
Daher stehen nicht alle Formate für die Ausgabe zur Verfügung.</source>
        <translation>The panorama exceeds the maximum size of some image formats!
So not every format is available for the output.</translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Do not show this note again</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche PSD-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>The file may exceed the 2 GB limit of standard PSD files!
As an alternative, export this panorama as a series of TIFF files.</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche TIFF-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>The file may exceed the 2 GB limit of standard TIFF files!
As an alternative, export this panorama as a series of TIFF files.</translation>
    </message>
    <message>
        <source>Kein gültiges Panorama-Projekt!</source>
        <translation>Not a valid panorama project!</translation>
    </message>
    <message>
        <source>Fehlerhaftes Panorama-Projekt!</source>
        <translation>Damaged panorama project!</translation>
    </message>
    <message>
        <source>Die Größe eines oder mehrerer Einzelbilder stimmt nicht mehr mit der ursprünglichen Größe überein!</source>
        <translation>The size of one or more source images no longer matches their original size!</translation>
    </message>
    <message>
        <source>Projekt laden...</source>
        <translation>Loading project...</translation>
    </message>
    <message>
        <source>Projekt speichern...</source>
        <translation>Save Project...</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.vxp);;Alle Dateien (*.*)</source>
        <translation>Panorama project (*.vxp);;All files (*.*)</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren...</source>
        <translation>Optimising the alignment...</translation>
    </message>
    <message>
        <source>Die Bilder im Panorama stimmen nur schlecht überein.
Mögliche Ursachen sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung
oder falsche Bildzuordnungen.

Sie sollten zunächst in der Bildübersicht prüfen, ob es sich nur um einzelne Bildverknüpfungen handelt,
diese können im Kontrollpunkteditor korrigiert werden,
oder ob unter &quot;Vorgaben&quot; die Brennweite oder Linsenkorrektur geändert werden muss.</source>
        <translation>The images of the panorama match poorly.
Possible causes are a wrongly determined focal length, very strong lens distortion
or wrong image matches.

First check in the image overview whether only single image links are affected
(these can be corrected in the control point editor),
or whether the focal length or lens correction has to be changed under &quot;Presets&quot;.</translation>
    </message>
    <message>
        <source>Metadaten nutzen</source>
        <translation>Use Metadata</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Unzureichender Speicherplatz</source>
        <translation>Insufficient disk space</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Der temporäre Ordner %1 kann nicht angelegt werden.</source>
        <translation>The temporary folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Import Images...</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)|*.*</source>
        <translation>All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Panorama-Projekt öffnen...</source>
        <translation>Open Panorama Project...</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.vxp)|*.vxp|Alle Dateien (*.*)|*.*</source>
        <translation>Panorama project (*.vxp)|*.vxp|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Vorgang wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
    <message>
        <source>Status: %ls</source>
        <translation>Status: %ls</translation>
    </message>
    <message>
        <source>Norden</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Nordost</source>
        <translation>North-east</translation>
    </message>
    <message>
        <source>Osten</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Südost</source>
        <translation>South-east</translation>
    </message>
    <message>
        <source>Süden</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Südwest</source>
        <translation>South-west</translation>
    </message>
    <message>
        <source>Westen</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Nordwest</source>
        <translation>North-west</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Tone Curve</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>Schärfen (Stärke)</source>
        <translation>Sharpen (amount)</translation>
    </message>
    <message>
        <source>Farbausgleich</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Brightness/Contrast</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Unscharfmaske</source>
        <translation>Unsharp mask</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>            (%d KB)
</source>
        <translation>            (%d KB)
</translation>
    </message>
    <message>
        <source>Bilddaten: </source>
        <translation>Image data: </translation>
    </message>
    <message>
        <source>Die Dateien für das interaktive Panorama/Zoom-Bild wurden erfolgreich gespeichert!
Im Ordner %ls wurden folgende Dateien erstellt:
%lsGesamtgröße der Dateien: %d KB

Jetzt im Browser anzeigen?</source>
        <translation>The files of the interactive panorama/zoom image were saved!
The following files were created in the folder %ls:
%lsTotal size of the files: %d KB

Show it in the browser now?</translation>
    </message>
    <message>
        <source>Die Datei %ls kann nicht geschrieben werden!</source>
        <translation>The file %ls cannot be written!</translation>
    </message>
    <message>
        <source>JPEG-Optionen</source>
        <translation>JPEG Options</translation>
    </message>
    <message>
        <source>TIFF-Optionen</source>
        <translation>TIFF Options</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Brennweiten-Äquivalent</source>
        <translation>Focal length equivalent</translation>
    </message>
    <message>
        <source>Brennweiten-Verlängerungsfaktor</source>
        <translation>Focal length multiplier</translation>
    </message>
    <message>
        <source>35mm-Brennweite aus Exif-Daten</source>
        <translation>35 mm focal length from EXIF data</translation>
    </message>
    <message>
        <source>Mit der EXIF-Kennung im Bild kann die verwendete Kamera erkannt werden. Mittels der Brennweiteninformation kann die Qualität und Geschwindigkeit bei der Berechnung eines Panoramas verbessert werden.
Information über die tatsächliche Brennweite und dem 35mm Kleinbild-Äquivalent bzw. dem Brennweitenverlängerungsfaktor können Sie meist dem Handbuch zur Kamera entnehmen.</source>
        <translation>The EXIF identification in the image tells which camera was used. The focal length information improves the quality and speed of the panorama calculation.
The real focal length and its 35 mm equivalent or the focal length multiplier are usually given in the camera&apos;s manual.</translation>
    </message>
    <message>
        <source>Das Feld für die Herstellerbezeichnung darf nicht leer sein!</source>
        <translation>The make field must not be empty!</translation>
    </message>
    <message>
        <source>Das Feld für die Modellbezeichnung darf nicht leer sein!</source>
        <translation>The model field must not be empty!</translation>
    </message>
    <message>
        <source>Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!</source>
        <translation>The camera&apos;s focal length equivalent must lie between 10 mm and 2000 mm!</translation>
    </message>
    <message>
        <source>Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!</source>
        <translation>The digital camera&apos;s focal length must lie between 1 mm and 500 mm!</translation>
    </message>
    <message>
        <source>Die Felder für die EXIF-Kennung dürfen nicht leer sein!</source>
        <translation>The EXIF identification fields must not be empty!</translation>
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
        <translation>Do you really want to delete &quot;%ls&quot;?</translation>
    </message>
    <message>
        <source>Verknüpfungen Bild %d</source>
        <translation>Links of image %d</translation>
    </message>
    <message>
        <source>Kein gültiger Wert für Längen-/Breitengrad.</source>
        <translation>No valid value for longitude/latitude.</translation>
    </message>
    <message>
        <source>Die Richtung muss eine Gradzahl zwischen 0 und 360 sein.</source>
        <translation>The direction must be a number of degrees between 0 and 360.</translation>
    </message>
    <message>
        <source>Die Höhe muss eine Zahl in Metern sein.</source>
        <translation>The altitude must be a number of metres.</translation>
    </message>
    <message>
        <source>Die Änderung der Maskierung kann die Verteilung von Kontrollpunkten ändern. Panorama neu ausrichten?</source>
        <translation>Changing the masks can change where control points lie. Align the panorama again?</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Load mask</translation>
    </message>
    <message>
        <source>Vexora Maske (*.png)</source>
        <translation>Vexora mask (*.png)</translation>
    </message>
    <message>
        <source>Unbekanntes oder ungeeignetes Bildformat für Maske in Datei %s !</source>
        <translation>Unknown or unsuitable image format for a mask in file %s!</translation>
    </message>
    <message>
        <source>Hinweis!</source>
        <translation>Note!</translation>
    </message>
    <message>
        <source>Das Bild enthält keine Maske zum Speichern.</source>
        <translation>The image holds no mask to save.</translation>
    </message>
    <message>
        <source>Maske speichern...</source>
        <translation>Save mask...</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert.</source>
        <translation>Error while saving! The image was not saved.</translation>
    </message>
    <message>
        <source>%.2f Mio</source>
        <translation>%.2f million</translation>
    </message>
    <message>
        <source>%.2f MB</source>
        <translation>%.2f MB</translation>
    </message>
    <message>
        <source>%.2f kB</source>
        <translation>%.2f kB</translation>
    </message>
    <message>
        <source>%d Bit/Kanal (%s)</source>
        <translation>%d bits/channel (%s)</translation>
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
        <translation>%.2f to %.2f°</translation>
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
        <translation>Folder: %ls
%d MB available on its drive.</translation>
    </message>
    <message>
        <source>Fehler!
Im Ordner %ls
kann kein temporäres Verzeichnis erzeugt werden!</source>
        <translation>Error!
No temporary folder can be created
in the folder %ls!</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimetres</translation>
    </message>
    <message>
        <source>Links-Mitte</source>
        <translation>Centre left</translation>
    </message>
    <message>
        <source>Mitte-oben</source>
        <translation>Top centre</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Mitte-unten</source>
        <translation>Bottom centre</translation>
    </message>
    <message>
        <source>Rechts-Mitte</source>
        <translation>Centre right</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Einrichten...</source>
        <translation>Setup...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Diese Seite drucken</source>
        <translation>Print this page</translation>
    </message>
    <message>
        <source>Seitenzahl: %d x %d Seiten</source>
        <translation>Pages: %d x %d</translation>
    </message>
    <message>
        <source>%d Seite(n) ausgewählt</source>
        <translation>%d page(s) selected</translation>
    </message>
    <message>
        <source>Es ist keine Seite zum Drucken ausgewählt!</source>
        <translation>No page is selected for printing!</translation>
    </message>
    <message>
        <source>Panorama-Bild</source>
        <translation>Panorama image</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Error while printing</translation>
    </message>
    <message>
        <source>%dx%d Pixel</source>
        <translation>%dx%d pixels</translation>
    </message>
    <message>
        <source>Ergebnis: %d x %d Pixel</source>
        <translation>Result: %d x %d pixels</translation>
    </message>
    <message>
        <source>Qualität der Bildauflösung für
diese Ausschnittsgröße: %ls</source>
        <translation>Resolution quality for
this view size: %ls</translation>
    </message>
    <message>
        <source>Vert. Bildwinkel (VFOV): %.2f</source>
        <translation>Vert. field of view (VFOV): %.2f</translation>
    </message>
    <message>
        <source>Ausgangsgröße: %d x %d Pixel</source>
        <translation>Source size: %d x %d pixels</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!</source>
        <translation>Not enough memory available in the system!</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Ansicht: %d:1</source>
        <translation>View: %d:1</translation>
    </message>
    <message>
        <source>Ansicht: 1:%d</source>
        <translation>View: 1:%d</translation>
    </message>
    <message>
        <source>unbenannt</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Datei %ls nicht gefunden!</source>
        <translation>File %ls not found!</translation>
    </message>
    <message>
        <source>Ein im Panorama enthaltenes Bild wurde nicht mehr an seinem ursprünglichen Speicherort gefunden: %ls
Sollen die Bilder in einem anderen Verzeichnis gesucht werden?</source>
        <translation>An image of the panorama is no longer where it was saved: %ls
Look for the images in another folder?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Eingefügte Hotspots und Nachbearbeitungen gehen verloren.
Fortfahren?</source>
        <translation>The panorama already rendered will be discarded on a change or a new render!
Inserted hotspots and retouching will be lost.
Continue?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Eingefügte Hotspots gehen verloren.
Fortfahren?</source>
        <translation>The panorama already rendered will be discarded on a change or a new render!
Inserted hotspots will be lost.
Continue?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Nachbearbeitungen gehen verloren.
Fortfahren?</source>
        <translation>The panorama already rendered will be discarded on a change or a new render!
Retouching will be lost.
Continue?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Fortfahren?</source>
        <translation>The panorama already rendered will be discarded on a change or a new render!
Continue?</translation>
    </message>
    <message>
        <source>Die Bilder wurden offenbar mit unterschiedlicher Brennweite aufgenommen.
Vexora erwartet, dass alle Bilder mit gleicher Brennweite aufgenommen wurden,
ansonsten kann es zu Problemen beim Zusammenfügen kommen.
Fortfahren?</source>
        <translation>The images seem to have been taken at different focal lengths.
Vexora expects all images to be taken at the same focal length;
otherwise stitching may run into problems.
Continue?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?</source>
        <translation>No presets for the focal length and horizon set! Set them now?</translation>
    </message>
    <message>
        <source>Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?</source>
        <translation>A panorama needs at least two images. Continue anyway?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?</source>
        <translation>No focal length preset set! Set it now?</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Einzelbilder im Panorama zugeordnet werden.
Für %d von %d Bildern wurde keine Zuordnung gefunden!

Sie können
</source>
        <translation>Not every source image could be placed in the panorama.
No match was found for %d of %d images!

You can
</translation>
    </message>
    <message>
        <source>  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen
  b) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  c) Die fehlenden Bilder anhand ihrer Metadaten platzieren
  d) Fortfahren</source>
        <translation>  a) Repeat the alignment with a more thorough detection
  b) Edit the matches in the control point editor
  c) Place the missing images by their metadata
  d) Continue</translation>
    </message>
    <message>
        <source>  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen
  b) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  c) Fortfahren</source>
        <translation>  a) Repeat the alignment with a more thorough detection
  b) Edit the matches in the control point editor
  c) Continue</translation>
    </message>
    <message>
        <source>  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  b) Die fehlenden Bilder anhand ihrer Metadaten platzieren
  c) Fortfahren</source>
        <translation>  a) Edit the matches in the control point editor
  b) Place the missing images by their metadata
  c) Continue</translation>
    </message>
    <message>
        <source>  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  b) Fortfahren</source>
        <translation>  a) Edit the matches in the control point editor
  b) Continue</translation>
    </message>
    <message>
        <source>%ls - %d Einzelbilder</source>
        <translation>%ls - %d source images</translation>
    </message>
    <message>
        <source>%ls - %d Einzelbilder &lt;%ls&gt;</source>
        <translation>%ls - %d source images &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls &lt;%ls&gt;</source>
        <translation>%ls &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls [%dx%d Pixel] (Vorschau) &lt;%ls&gt;</source>
        <translation>%ls [%dx%d pixels] (preview) &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls [%dx%d Pixel] &lt;%ls&gt;</source>
        <translation>%ls [%dx%d pixels] &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>Auf Laufwerk %ls: ist möglicherweise nicht ausreichend Speicherplatz zum Zwischenspeichern von Panoramadaten verfügbar.
Es werden ungefähr %d MB benötigt, %d MB stehen zur Verfügung.
Möchten Sie ein temporäres Verzeichnis auf einem anderen Laufwerk zum Zwischenspeichern von Daten einstellen ?</source>
        <translation>Drive %ls: may not have enough space for the panorama&apos;s temporary data.
About %d MB are needed, %d MB are available.
Do you want to choose a temporary folder on another drive?</translation>
    </message>
    <message>
        <source>Änderungen am Projekt %ls speichern ?</source>
        <translation>Save the changes to the project %ls?</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder kontrollieren, Infos abrufen...</source>
        <translation>Step 2: check the source images, look up their details...</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>Step 2: arrange, rotate, prepare the source images...</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Edit the source images</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera und die Brennweite vorgeben</source>
        <translation>Step 3: give the camera and the focal length</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Step 3: give the camera, the focal length and the horizon in the images</translation>
    </message>
    <message>
        <source>Kamerabrennweite vorgeben</source>
        <translation>Set the camera&apos;s focal length</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Set the camera&apos;s focal length and the horizon</translation>
    </message>
    <message>
        <source>Offset X: %d  Y: %d Pixel</source>
        <translation>Offset X: %d  Y: %d pixels</translation>
    </message>
    <message>
        <source>Offset X: -  Y: - Pixel</source>
        <translation>Offset X: -  Y: - pixels</translation>
    </message>
    <message>
        <source>Bild %d und %d, Kachel %d</source>
        <translation>Images %d and %d, tile %d</translation>
    </message>
    <message>
        <source>Bild %d und %d</source>
        <translation>Images %d and %d</translation>
    </message>
    <message>
        <source>Digitalkamera</source>
        <translation>Digital camera</translation>
    </message>
    <message>
        <source>Analog 35mm-Film</source>
        <translation>Analogue 35 mm film</translation>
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
        <translation>Other film size</translation>
    </message>
    <message>
        <source>Regulär  (keine Verzeichnung)</source>
        <translation>Regular  (no distortion)</translation>
    </message>
    <message>
        <source>Regulär  (geringe Verzeichnung)</source>
        <translation>Regular  (little distortion)</translation>
    </message>
    <message>
        <source>Regulär  (starke Verzeichnung)</source>
        <translation>Regular  (strong distortion)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge  (fullframe)</source>
        <translation>Full-frame fisheye  (fullframe)</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge  (circular)</source>
        <translation>Circular fisheye  (circular)</translation>
    </message>
    <message>
        <source>Sehr Hoch (langsam)</source>
        <translation>Very high (slow)</translation>
    </message>
    <message>
        <source>( HFoV: %.2f° )</source>
        <translation>( HFoV: %.2f° )</translation>
    </message>
    <message>
        <source>Kamera: %s %s</source>
        <translation>Camera: %s %s</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im KB-Format)</source>
        <translation>Focal length: %.2fmm ( = %.2fmm in 35 mm format)</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = ?? im 35mm-Format)</source>
        <translation>Focal length: %.2fmm ( = ?? in 35 mm format)</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im 35mm-Format)</source>
        <translation>Focal length: %.2fmm ( = %.2fmm in 35 mm format)</translation>
    </message>
    <message>
        <source>Unbekannte Kamera: %s; %s</source>
        <translation>Unknown camera: %s; %s</translation>
    </message>
    <message>
        <source>Bild beschneiden</source>
        <translation>Crop image</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich gedreht werden.</source>
        <translation>The marker lines set the area of the image. The corners rotate the area.</translation>
    </message>
    <message>
        <source>Panorama fertigstellen</source>
        <translation>Finish panorama</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden.</source>
        <translation>The marker lines set the area of the panorama.</translation>
    </message>
    <message>
        <source>Das Panoramabild wird dann in hoher Qualität berechnet.</source>
        <translation>The panorama image is then computed in high quality.</translation>
    </message>
    <message>
        <source>Fertigstellen</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Das Bild wird dann in hoher Qualität berechnet.</source>
        <translation>The image is then computed in high quality.</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden. An den Ecken kann der Bereich gedreht werden.</source>
        <translation>The marker lines set the area of the panorama. The corners rotate the area.</translation>
    </message>
    <message>
        <source>Brennweite und Horizont einstellen</source>
        <translation>Set focal length and horizon</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, evtl. vorhandene Linsenverzeichnung und die Lage des Horizonts beachtet werden.</source>
        <translation>To join images correctly, the camera&apos;s focal length, any lens distortion and the position of the horizon must be taken into account.</translation>
    </message>
    <message>
        <source>An Gitter ausrichten</source>
        <translation>Align to grid</translation>
    </message>
    <message>
        <source>Hier können Sie regelmäßige Anordnungen aus vielen Bildern vorsortieren, die z.B. mit einem (motorisierten) Panoramakopf erstellt wurden. Ermöglicht das Ausrichten auch dann, wenn einzelne Bilder keine Details für eine automatische Erkennung aufweisen. Hilfreich insbesondere bei Gigapixel-Panoramen.</source>
        <translation>Here you can pre-arrange regular layouts of many images, such as those taken with a (motorised) panoramic head. This allows alignment even when single images have no details for automatic detection. Especially helpful for gigapixel panoramas.</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite und evtl. vorhandene Linsenverzeichnung beachtet werden.</source>
        <translation>To join images correctly, the camera&apos;s focal length and any lens distortion must be taken into account.</translation>
    </message>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Edit image alignment</translation>
    </message>
    <message>
        <source>Sie können mit der Maus ein Bild greifen und verschieben oder an den Ecken drehen.</source>
        <translation>You can grab an image with the mouse and move it, or rotate it at its corners.</translation>
    </message>
    <message>
        <source>Sie können durch einen Mausklick den Überlappungsbereich zweier Bilder auswählen und diesen durch Ziehen mit der Maus verschieben.</source>
        <translation>Click to select the overlap of two images and drag with the mouse to move it.</translation>
    </message>
    <message>
        <source>Belichtung und Weißabgleich</source>
        <translation>Exposure and white balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Im oberen Teil des Fensters kann die automatische Korrektur sowie die Helligkeit des Gesamtbildes eingestellt werden. Das Gleiche ist im unteren Teil für die Einzelbilder möglich.</source>
        <translation>The upper part of the window sets the automatic correction and the brightness of the whole image. The lower part does the same for the single images.</translation>
    </message>
    <message>
        <source>Hotspots bearbeiten</source>
        <translation>Edit hotspots</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Straighten horizon</translation>
    </message>
    <message>
        <source>Sie können mit der Maus das Panorama verschieben und drehen. Bringen Sie das Panorama in eine Position, bei der alle vertikalen Elemente im Bild senkrecht verlaufen und der Horizont auf der Markierung liegt.</source>
        <translation>You can move and rotate the panorama with the mouse. Bring it into a position where all vertical elements of the image run upright and the horizon lies on the marker.</translation>
    </message>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Insert graphics</translation>
    </message>
    <message>
        <source>Sie können hier Bilddateien, wie z.B. Logos, in das Panoramabild einfügen. Die eingefügten Grafiken werden anschließend beim Berechnen/Zuschneiden in das Bild integriert.</source>
        <translation>Here you can insert image files such as logos into the panorama. The inserted graphics are merged into the image when it is computed or cropped.</translation>
    </message>
    <message>
        <source>Detailanpassungen</source>
        <translation>Detail adjustments</translation>
    </message>
    <message>
        <source>Korrigieren Sie Details, indem Sie eine Kachel im Überlappungsbereich markieren und die Bildteile mit der Maus zueinander verschieben. Alternativ kann mit dem Steuerkreuz im Dialog pixelgenau verschoben werden.</source>
        <translation>Correct details by marking a tile in the overlap and moving the image parts against each other with the mouse. Or use the direction pad in the dialog to move them pixel by pixel.</translation>
    </message>
    <message>
        <source>Überblendungen bearbeiten</source>
        <translation>Edit blending</translation>
    </message>
    <message>
        <source>Sie können den Überblendbereich durch Ziehen der Markierungslinien verändern. Dadurch können z.B. Duplikate ausgeblendet werden, die etwa durch fahrende Autos oder laufende Personen entstehen.</source>
        <translation>Drag the marker lines to change the blend zone. This hides duplicates, for example from passing cars or walking people.</translation>
    </message>
    <message>
        <source>Interaktives 3D-Panorama</source>
        <translation>Interactive 3D panorama</translation>
    </message>
    <message>
        <source>Flaches 2D-Zoom-Bild</source>
        <translation>Flat 2D zoom image</translation>
    </message>
    <message>
        <source>Interaktives Panorama/Zoom-Bild speichern...</source>
        <translation>Save interactive panorama/zoom image...</translation>
    </message>
    <message>
        <source>Webseite mit interaktivem Panorama/Zoom-Bild (*.html)</source>
        <translation>Web page with interactive panorama/zoom image (*.html)</translation>
    </message>
    <message>
        <source>Die Vorgabe &apos;%ls&apos; ist beschädigt und wurde nicht geladen.</source>
        <translation>The preset &apos;%ls&apos; is damaged and was not loaded.</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Die Einstellung &apos;%ls&apos; überschreiben?</source>
        <translation>Overwrite the preset &apos;%ls&apos;?</translation>
    </message>
    <message>
        <source>Diese Einstellung wirklich löschen?</source>
        <translation>Really delete this preset?</translation>
    </message>
    <message>
        <source>Nur für 360x180°-Kugelpanoramen verfügbar.</source>
        <translation>Only available for 360x180° spherical panoramas.</translation>
    </message>
    <message>
        <source>Fügt Vorschaubilder und Navigation für den Wechsel zwischen verschiedenen Panoramen hinzu.</source>
        <translation>Adds thumbnails and navigation for switching between panoramas.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und erstellt daraus eine Galerie aller Panoramen in diesem Ordner.&lt;/p&gt;&lt;p&gt;Es werden Navigationsschaltflächen für den Wechsel in das vorherige/nächste Panorama sowie Vorschaubilder aller interaktiven Panoramen im Ausgabe-Ordner erstellt und zum Panorama hinzugefügt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;When saving, Vexora collects all other panoramas in the same output folder and makes a gallery of all panoramas in that folder.&lt;/p&gt;&lt;p&gt;Buttons for moving to the previous/next panorama and thumbnails of all interactive panoramas in the output folder are made and added to the panorama.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Optionales Feld für Hinweise, Informationen mit Text und Bildern.</source>
        <translation>Optional field for notes and information with text and pictures.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Die Informations-Box wird optional beim Start oder beim Klick auf die Info-Schaltfläche eingeblendet.&lt;/p&gt;&lt;p&gt;Das Feld kann beliebigen HTML-formatierten Text und Bilder enthalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;The information box is shown at the start or when the info button is clicked, as chosen.&lt;/p&gt;&lt;p&gt;The field can hold any HTML-formatted text and pictures.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fügt einen &amp;quot;Virtual Reality&amp;quot;-Modus für 360x180°-Panoramen hinzu.</source>
        <translation>Adds a &amp;quot;virtual reality&amp;quot; mode for 360x180° panoramas.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Bietet einen VR-Modus an, so dass Panoramen mit Mobilgeräten und VR-Headsets wie etwa Google Cardboard, GearVR oder Stand-Alone VR-Headsets wie Oculus Go betrachtet werden können.&lt;/p&gt;&lt;p&gt;Nutzt WebXR, wenn vom Browser unterstützt, ansonsten erfolgt die VR-Darstellung durch eine Emulation mittels Split-Screen, etwa für Smartphones, die mit Google Cardboard genutzt werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;Offers a VR mode so that panoramas can be viewed with mobile devices and VR headsets such as Google Cardboard, GearVR or stand-alone headsets such as Oculus Go.&lt;/p&gt;&lt;p&gt;Uses WebXR where the browser supports it, otherwise VR is emulated with a split screen, for example for smartphones used with Google Cardboard.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fügt eine Karte hinzu.</source>
        <translation>Adds a map.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und zeigt deren Position in einer Karte an, wenn diese Ortsinformation enthalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;When saving, Vexora collects all other panoramas in the same output folder and shows their positions on a map when they hold location data.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sichtfeld und Blickrichtung einstellen.</source>
        <translation>Set the field of view and viewing direction.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Die Blickrichtung zu Beginn kann mittels &apos;Pan&apos; und &apos;Tilt&apos; eingestellt werden.&lt;/p&gt;&lt;p&gt;Das Sichtfeld zu Beginn sowie die minimalen und maximalen Werte für das Ein- und Auszoomen können über die Felder in der Zeile &apos;HFov&apos; eingestellt werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;The starting direction can be set with &apos;Pan&apos; and &apos;Tilt&apos;.&lt;/p&gt;&lt;p&gt;The starting field of view and the smallest and largest values for zooming in and out are set in the fields of the &apos;HFov&apos; row.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ein Kugelpanorama zu Beginn von einer LittlePlanet - Ansicht auf das eingestellte Sichtfeld schwenken.</source>
        <translation>At the start, swing a spherical panorama from a LittlePlanet view to the set field of view.</translation>
    </message>
    <message>
        <source>Darstellung für VR-Headsets anbieten.</source>
        <translation>Offer a view for VR headsets.</translation>
    </message>
    <message>
        <source>Hotspot-Bitmap öffnen</source>
        <translation>Open Hotspot Bitmap</translation>
    </message>
    <message>
        <source>Hotspot Bitmaps (*.png *.gif *.jpg *.webp)</source>
        <translation>Hotspot bitmaps (*.png *.gif *.jpg *.webp)</translation>
    </message>
    <message>
        <source>Bilddatei öffnen</source>
        <translation>Open Image File</translation>
    </message>
    <message>
        <source>Bitmaps (*.png *.gif *.jpg *.tif *.webp)</source>
        <translation>Bitmaps (*.png *.gif *.jpg *.tif *.webp)</translation>
    </message>
    <message>
        <source>Selektive Ausrichtung</source>
        <translation>Selective alignment</translation>
    </message>
    <message>
        <source>Selektive Belichtungskorrektur</source>
        <translation>Selective exposure correction</translation>
    </message>
    <message>
        <source>kleine Miniaturbilder</source>
        <translation>Small thumbnails</translation>
    </message>
    <message>
        <source>mittlere Miniaturbilder</source>
        <translation>Medium thumbnails</translation>
    </message>
    <message>
        <source>große Miniaturbilder</source>
        <translation>Large thumbnails</translation>
    </message>
    <message>
        <source>Bei Abbruch werden die Einzelbilder wiederhergestellt.
Alle Berechnungen am Panorama gehen verloren !
Wirklich abbrechen?</source>
        <translation>Cancelling restores the source images.
All work done on the panorama will be lost!
Cancel anyway?</translation>
    </message>
    <message>
        <source>Berechnung wirklich abbrechen?</source>
        <translation>Really cancel the calculation?</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>in</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Das Bild %ls wurde nicht gefunden.
Das Projekt %ls wurde nicht geöffnet.</source>
        <translation>The image %ls was not found.
The project %ls was not opened.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Low (fast)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls ist schreibgeschützt und bleibt unverändert.</source>
        <translation>The camera database %ls is read-only and stays as it is.</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls enthält mehr Kameras als die Liste des Benutzers und bleibt unverändert.</source>
        <translation>The camera database %ls holds more cameras than the user&apos;s list and stays as it is.</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls konnte nicht gespeichert werden.</source>
        <translation>The camera database %ls could not be saved.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
    <message>
        <source>pan: %.2f, tilt: %.2f</source>
        <translation>pan: %.2f, tilt: %.2f</translation>
    </message>
    <message>
        <source>Die Datei %ls kann nicht geschrieben werden: Der Ordner %ls existiert nicht!</source>
        <translation>The file %ls cannot be written: the folder %ls does not exist!</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>languageLocale</source>
        <translation>en_US</translation>
    </message>
    <message>
        <source>languageVersion</source>
        <translation>version3.6</translation>
    </message>
    <message>
        <source>languageName</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>RawSettingsDialog</name>
    <message>
        <source>16 Bit/Kanal</source>
        <translation>16 bits/channel</translation>
    </message>
    <message>
        <source>8 Bit/Kanal</source>
        <translation>8 bits/channel</translation>
    </message>
    <message>
        <source> Ansicht: 100%</source>
        <translation> View: 100%</translation>
    </message>
    <message>
        <source> Ansicht: %.2f%%</source>
        <translation> View: %.2f%%</translation>
    </message>
    <message>
        <source>Einstellungen für das Importieren von RAW-Bildern</source>
        <translation>RAW Import Settings</translation>
    </message>
    <message>
        <source>Einstellungen:</source>
        <translation>Settings:</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Colour depth:</translation>
    </message>
    <message>
        <source>Kamera-Weißabgleich, falls möglich</source>
        <translation>Camera white balance, if available</translation>
    </message>
    <message>
        <source>Automatischer Weißabgleich</source>
        <translation>Automatic white balance</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Farbraum:</source>
        <translation>Colour space:</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>kompatibel zu AdobeRGB (1998)</source>
        <translation>AdobeRGB (1998) compatible</translation>
    </message>
    <message>
        <source>ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Update preview</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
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
        <translation>Create projection</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Bild erstellen</source>
        <translation>Create image</translation>
    </message>
    <message>
        <source>Diese Ansicht in der eingestellten Zielgröße berechnen</source>
        <translation>Render this view at the chosen output size</translation>
    </message>
    <message>
        <source>Planar/Perspektivisch</source>
        <translation>Planar/Perspective</translation>
    </message>
    <message>
        <source>Little Planet</source>
        <translation>Little Planet</translation>
    </message>
    <message>
        <source>Horizontale Ausrichtung:</source>
        <translation>Horizontal direction:</translation>
    </message>
    <message>
        <source>Vertikale Ausrichtung:</source>
        <translation>Vertical direction:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Horz. Bildwinkel (HFoV):</source>
        <translation>Horz. field of view (HFoV):</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Nur innerhalb gültigem Bereich</source>
        <translation>Only inside the valid area</translation>
    </message>
    <message>
        <source>Stürzende Linien vermeiden</source>
        <translation>Keep verticals vertical</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zielgröße</source>
        <translation>Output size</translation>
    </message>
    <message>
        <source>Max. Breite:</source>
        <translation>Max. width:</translation>
    </message>
    <message>
        <source>Max. Höhe:</source>
        <translation>Max. height:</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Vorgaben...</source>
        <translation>Presets...</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>Bicubic interpolation gives sharper detail in the image</translation>
    </message>
    <message>
        <source>Zuletzt verwendet</source>
        <translation>Recently used</translation>
    </message>
    <message>
        <source>Hinweis: Wählen Sie bei gedrückter Maustaste den gewünschten Bildausschnitt. Mit dem Mausrad kann in das Bild gezoomt werden (HFOV).</source>
        <translation>Note: hold the mouse button down to choose the part of the picture you want. The mouse wheel zooms into the picture (HFOV).</translation>
    </message>
    <message>
        <source>Ansicht: 1:1</source>
        <translation>View: 1:1</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Print...</translation>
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
        <translation>Rotate Image</translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Angle:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Ränder automatisch beschneiden</source>
        <translation>Crop borders automatically</translation>
    </message>
    <message>
        <source>Raster einblenden</source>
        <translation>Show grid</translation>
    </message>
</context>
<context>
    <name>SaveBoxDialog</name>
    <message>
        <source>Als Bild speichern...</source>
        <translation>Save As Image...</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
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
        <translation>Crop</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
    <message>
        <source>Panorama skalieren</source>
        <translation>Scale panorama</translation>
    </message>
    <message>
        <source>Neue Größe</source>
        <translation>New size</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>x  Höhe</source>
        <translation>x  Height</translation>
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
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Reale Abmessungen</source>
        <translation>Print size</translation>
    </message>
    <message>
        <source>Bei Auflösung von</source>
        <translation>At a resolution of</translation>
    </message>
    <message>
        <source>Dpi</source>
        <translation>dpi</translation>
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
        <translation>in</translation>
    </message>
</context>
<context>
    <name>SplashDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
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
        <translation>Unassigned images: %d</translation>
    </message>
    <message>
        <source>Im Panorama enthaltene Bilder: %d -  </source>
        <translation>Images in the panorama: %d -  </translation>
    </message>
    <message>
        <source>Mittlere Abweichung %.2f %% / Qualität der Übereinstimmung: %ls</source>
        <translation>Mean deviation %.2f %% / Quality of match: %ls</translation>
    </message>
    <message>
        <source>Sehr gut</source>
        <translation>Very good</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Relativ gut</source>
        <translation>Fairly good</translation>
    </message>
    <message>
        <source>Nicht gut</source>
        <translation>Not good</translation>
    </message>
    <message>
        <source>Schlecht</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>1 Bild in 1 Reihe und 1 Spalte</source>
        <translation>1 image in 1 row and 1 column</translation>
    </message>
    <message>
        <source>%d Bilder in 1 Reihe und %d Spalten</source>
        <translation>%d images in 1 row and %d columns</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und 1 Spalte</source>
        <translation>%d images in %d rows and 1 column</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und %d Spalten</source>
        <translation>%d images in %d rows and %d columns</translation>
    </message>
    <message>
        <source>1 weiteres Einzelbild</source>
        <translation>1 further single image</translation>
    </message>
    <message>
        <source>%d weitere Einzelbilder</source>
        <translation>%d further single images</translation>
    </message>
</context>
<context>
    <name>ToolboxAlignMr</name>
    <message>
        <source>Yaw:</source>
        <translation>Yaw:</translation>
    </message>
    <message>
        <source>Pitch:</source>
        <translation>Pitch:</translation>
    </message>
    <message>
        <source>VP-Yaw:</source>
        <translation>VP-Yaw:</translation>
    </message>
    <message>
        <source>VP-Pitch:</source>
        <translation>VP-Pitch:</translation>
    </message>
    <message>
        <source>VP-X:</source>
        <translation>VP-X:</translation>
    </message>
    <message>
        <source>VP-Y:</source>
        <translation>VP-Y:</translation>
    </message>
    <message>
        <source>VP-Z:</source>
        <translation>VP-Z:</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roll:</translation>
    </message>
</context>
<context>
    <name>ToolboxDialog</name>
    <message>
        <source>Werkzeuge</source>
        <translation>Tools</translation>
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
        <translation>Previous image/previous overlap</translation>
    </message>
    <message>
        <source>Nächstes Bild/Nächste Überlappung</source>
        <translation>Next image/next overlap</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>Einstellung laden</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <source>Diese Einstellung speichern</source>
        <translation>Save these settings</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Auf-/Zuklappen</source>
        <translation>Expand/Collapse</translation>
    </message>
    <message>
        <source>Fenster auf-/zuklappen</source>
        <translation>Expand or collapse the window</translation>
    </message>
    <message>
        <source>Hotspots werden in interaktive Panoramen eingebettet. Ein Hotspot ist eine Grafik mit einer Verknüpfung auf eine Webseite oder ein anderes Panorama. Geben Sie als URL die Ziel-Adresse und ggf. eine kurze Beschreibung an.</source>
        <translation>Hotspots are embedded in interactive panoramas. A hotspot is a graphic linked to a web page or another panorama. Enter the target address as the URL and, if you like, a short description.</translation>
    </message>
    <message>
        <source>Projektion anwenden...</source>
        <translation>Applying projection...</translation>
    </message>
</context>
<context>
    <name>ToolboxExposure</name>
    <message>
        <source>Bild %d: +%.2f EV</source>
        <translation>Image %d: +%.2f EV</translation>
    </message>
    <message>
        <source>Bild %d: %.2f EV</source>
        <translation>Image %d: %.2f EV</translation>
    </message>
    <message>
        <source>Bild %d: R/B %s %s</source>
        <translation>Image %d: R/B %s %s</translation>
    </message>
</context>
<context>
    <name>ToolboxHotspots</name>
    <message>
        <source>Keiner</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Einzoomen</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>Einzoomen und Überblenden</source>
        <translation>Zoom in and fade</translation>
    </message>
    <message>
        <source>Variante %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Statische Icons</source>
        <translation>Static icons</translation>
    </message>
    <message>
        <source>Animierte Icons</source>
        <translation>Animated icons</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Dateien:</source>
        <translation>Recently used files:</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Do not show this note again</translation>
    </message>
    <message>
        <source>Zum Einfügen des Lens Flares an die gewünschte Stelle im Bild klicken.
Hinweis: Lens Flares sind im interaktiven Panorama nur dann sichtbar, wenn der Browser WebGL unterstützt und nicht blockiert.</source>
        <translation>Click where the lens flare should go in the image.
Note: in the interactive panorama lens flares show only when the browser supports WebGL and does not block it.</translation>
    </message>
    <message>
        <source>Das Projekt enthält Polygon-Hotspots. Diese werden in der aktuellen HTML5-Ausgabe nicht unterstützt. Bitte verwenden Sie Bitmap-Hotspots (PNG-, JPG-, oder GIF-Dateien) als Hotspots.</source>
        <translation>The project contains polygon hotspots. The current HTML5 output does not support them. Please use bitmap hotspots (PNG, JPG or GIF files) as hotspots.</translation>
    </message>
</context>
<context>
    <name>ToolboxRender</name>
    <message>
        <source>Sphärisch (Equirectangular)</source>
        <translation>Spherical (equirectangular)</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrical</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Static multiband (standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Adaptive multiband (anti-ghost)</translation>
    </message>
    <message>
        <source>Farbe ergänzen</source>
        <translation>Fill with colour</translation>
    </message>
    <message>
        <source>Umgebung interpolieren</source>
        <translation>Interpolate surroundings</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>current</translation>
    </message>
    <message>
        <source>maximale Überdeckung</source>
        <translation>maximum coverage</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Bikubisch (normal)</source>
        <translation>Bicubic (normal)</translation>
    </message>
    <message>
        <source>Bikubisch (schärfer)</source>
        <translation>Bicubic (sharper)</translation>
    </message>
    <message>
        <source>Bikubisch (weicher)</source>
        <translation>Bicubic (softer)</translation>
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
        <translation>None (NN)</translation>
    </message>
    <message>
        <source>Größe: %.2f Megapixel</source>
        <translation>Size: %.2f megapixels</translation>
    </message>
    <message>
        <source>Größen über %d Megapixel können nur direkt auf Festplatte ausgegeben werden!</source>
        <translation>Sizes above %d megapixels can only be written directly to disk!</translation>
    </message>
    <message>
        <source>Sichtfeld: %.1f° x %.1f°</source>
        <translation>Field of view: %.1f° x %.1f°</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDialog</name>
    <message>
        <source>Eine neue Version Vexora %1 Zel ist verfügbar</source>
        <translation>A new version Vexora %1 Zel is available</translation>
    </message>
    <message>
        <source>Ein kostenfreies Update auf Vexora %1 Zel ist verfügbar</source>
        <translation>A free update to Vexora %1 Zel is available</translation>
    </message>
    <message>
        <source>Neue Version %1 Zel verfügbar (installiert ist %2 Zel)</source>
        <translation>New version %1 Zel available (installed: %2 Zel)</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden.</source>
        <translation>Checking for a new version failed! The website could not be reached.</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen!</source>
        <translation>Checking for a new version failed!</translation>
    </message>
    <message>
        <source>Ihre Version von Vexora ist auf dem neuesten Stand!</source>
        <translation>Your version of Vexora is up to date!</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDlg</name>
    <message>
        <source>Neue Version verfügbar</source>
        <translation>New version available</translation>
    </message>
    <message>
        <source>Ein kostenfreies Update auf Vexora ... ist verfügbar</source>
        <translation>A free update to Vexora ... is available</translation>
    </message>
    <message>
        <source>Update-Information...</source>
        <translation>Update information...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Zur Download-Seite...</source>
        <translation>Go to the download page...</translation>
    </message>
</context>
<context>
    <name>VexoraQT</name>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Größe Miniaturbilder:</source>
        <translation>Thumbnail size:</translation>
    </message>
    <message>
        <source>Ansicht:</source>
        <translation>View:</translation>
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
        <translation>Automatically switch to a fisheye lens for short focal lengths (&lt; 16mm)</translation>
    </message>
    <message>
        <source>Adaptives Multiband-Blending (Anti-Ghost)</source>
        <translation>Adaptive multi-band blending (anti-ghost)</translation>
    </message>
    <message>
        <source>Statisches Multiband-Blending (Standard)</source>
        <translation>Static multi-band blending (default)</translation>
    </message>
    <message>
        <source>unbeschränkt</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>%d Bild ersetzen...</source>
        <translation>Replace %d image...</translation>
    </message>
    <message>
        <source>%d Bilder ersetzen...</source>
        <translation>Replace %d images...</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Mindestens eine Datei konnte nicht als Bild geladen werden.</source>
        <translation>At least one file could not be loaded as an image.</translation>
    </message>
    <message>
        <source>Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe.</source>
        <translation>At least one image to be replaced differs in size from its new image.</translation>
    </message>
    <message>
        <source>Neues Panorama </source>
        <translation>New Panorama </translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>The settings could not be saved in %1.</translation>
    </message>
    <message>
        <source>Höchste (langsam)</source>
        <translation>Highest (slow)</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Low (fast)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>%1 Megapixel</source>
        <translation>%1 megapixels</translation>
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
        <translation>New Project</translation>
    </message>
    <message>
        <source>Neues Panorama-Projekt erstellen</source>
        <translation>Create a new panorama project</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open Project...</translation>
    </message>
    <message>
        <source>Vorhandenes Panorama-Projekt öffnen</source>
        <translation>Open an existing panorama project</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Aktuelles Projekt speichern</source>
        <translation>Save the current project</translation>
    </message>
    <message>
        <source>Aktuelles Vexora-Projekt für spätere Bearbeitung speichern</source>
        <translation>Save the current Vexora project to edit it later</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save Project As...</translation>
    </message>
    <message>
        <source>Aktuelles Vexora-Projekt unter neuem Namen speichern</source>
        <translation>Save the current Vexora project under a new name</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Aktuelles Projekt schließen</source>
        <translation>Close the current project</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Import Images...</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>Einzelbilder für das Panorama laden</source>
        <translation>Load the source images for the panorama</translation>
    </message>
    <message>
        <source>1. Schritt: Einzelbilder in das Panoramaprojekt laden</source>
        <translation>Step 1: load the source images into the panorama project</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Save As Image...</translation>
    </message>
    <message>
        <source>Panorama als Bild speichern</source>
        <translation>Save the panorama as an image</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Als interaktives Panorama/Zoom Bild speichern unter...</source>
        <translation>Save As Interactive Panorama/Zoom Image...</translation>
    </message>
    <message>
        <source>Bild zur interaktiven 2D- oder 3D-Darstellung mit dem &apos;Vexora Viewer&apos; speichern</source>
        <translation>Save the image for interactive 2D or 3D display with the &apos;Vexora Viewer&apos;</translation>
    </message>
    <message>
        <source>Panorama drucken...</source>
        <translation>Print Panorama...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Panorama drucken</source>
        <translation>Print panorama</translation>
    </message>
    <message>
        <source>Panoramabild auf einer oder mehreren Seiten drucken</source>
        <translation>Print the panorama image on one or more pages</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Preferences...</translation>
    </message>
    <message>
        <source>Programmeinstellungen ändern</source>
        <translation>Change the program&apos;s settings</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Import Panorama Image...</translation>
    </message>
    <message>
        <source>Bestehendes Panoramabild öffnen</source>
        <translation>Open an existing panorama image</translation>
    </message>
    <message>
        <source>Im PSD-Format mit Ebenen...</source>
        <translation>As PSD with Layers...</translation>
    </message>
    <message>
        <source>Als Folge von TIFF-Dateien...</source>
        <translation>As a Series of TIFF Files...</translation>
    </message>
    <message>
        <source>Als Multipage-TIFF...</source>
        <translation>As Multi-Page TIFF...</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>Ansicht in Originalgröße</source>
        <translation>View at original size</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Übersicht anzeigen</source>
        <translation>Show the overview</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Bildnummern anzeigen</source>
        <translation>Show Image Numbers</translation>
    </message>
    <message>
        <source>Gitternetz anzeigen</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>Hotspots anzeigen</source>
        <translation>Show Hotspots</translation>
    </message>
    <message>
        <source>Hotspots permanent anzeigen</source>
        <translation>Always show the hotspots</translation>
    </message>
    <message>
        <source>Einzelbilder-Verwaltung</source>
        <translation>Image Manager</translation>
    </message>
    <message>
        <source>Einzelbilder verwalten</source>
        <translation>Manage source images</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkelgrau</source>
        <translation>Dark Grey</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Alle Einzelbilder auswählen</source>
        <translation>Select all source images</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Vorhandene Auswahl von Bildern aufheben</source>
        <translation>Clear the current selection of images</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Reihenfolge umkehren</source>
        <translation>Reverse Order</translation>
    </message>
    <message>
        <source>Reihenfolge der Bilder umkehren</source>
        <translation>Reverse the order of the images</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>180° drehen</source>
        <translation>Rotate 180°</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Aktuelles Bild frei drehen...</source>
        <translation>Rotate Current Image Freely...</translation>
    </message>
    <message>
        <source>Aktuell ausgewähltes Bild um beliebigen Winkel drehen</source>
        <translation>Rotate the selected image by any angle</translation>
    </message>
    <message>
        <source>Aktuelles Bild beschneiden...</source>
        <translation>Crop Current Image...</translation>
    </message>
    <message>
        <source>Aktuell ausgewähltes Bild beschneiden</source>
        <translation>Crop the selected image</translation>
    </message>
    <message>
        <source>Aktuelles Bild maskieren...</source>
        <translation>Mask Current Image...</translation>
    </message>
    <message>
        <source>Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden</source>
        <translation>A mask keeps areas of images out of the panorama</translation>
    </message>
    <message>
        <source>Im Dateimanager zeigen</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Enthaltenden Ordner öffnen</source>
        <translation>Open the containing folder</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild</source>
        <translation>Current Image Properties</translation>
    </message>
    <message>
        <source>Informationen über aktuelles Bild anzeigen</source>
        <translation>Show information about the current image</translation>
    </message>
    <message>
        <source>Originale wiederherstellen</source>
        <translation>Restore Originals</translation>
    </message>
    <message>
        <source>Originale aller Einzelbilder nochmal laden</source>
        <translation>Load the originals of all source images again</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder ersetzen...</source>
        <translation>Replace Selected Images...</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter</source>
        <translation>Replace the selected images with other images, keeping all parameters</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder entfernen</source>
        <translation>Remove Selected Images</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder aus Projekt entfernen</source>
        <translation>Remove the selected images from the project</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Set the camera&apos;s focal length and the horizon</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Step 3: give the camera, the focal length and the horizon in the images</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>Align (Partial) Panorama</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Align the images of a single-row (partial) panorama</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>360°-Panorama ausrichten</source>
        <translation>Align 360° Panorama</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen 360°-Panoramas ausrichten</source>
        <translation>Align the images of a single-row 360° panorama</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Berechnen/Zuschneiden</source>
        <translation>Render/Crop</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen</source>
        <translation>Render the panorama image in high quality</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen und zuschneiden</source>
        <translation>Render the panorama image in high quality and crop it</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Größe des Panoramas ändern</source>
        <translation>Change the size of the panorama</translation>
    </message>
    <message>
        <source>Pixelgröße des Panoramabildes verändern</source>
        <translation>Change the pixel size of the panorama image</translation>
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
        <translation>Insert links into the panorama</translation>
    </message>
    <message>
        <source>Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen</source>
        <translation>Insert links to web pages with information or to further panoramas</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Projektion erstellen</source>
        <translation>Create Projection</translation>
    </message>
    <message>
        <source>Planare/perspektivische oder &quot;Little Planet&quot;-Projektionen erstellen</source>
        <translation>Create planar/perspective or &quot;Little Planet&quot; projections</translation>
    </message>
    <message>
        <source>Komplett zurücksetzen</source>
        <translation>Reset Completely</translation>
    </message>
    <message>
        <source>Panorama verwerfen und Einzelbilder wiederherstellen</source>
        <translation>Discard the panorama and restore the source images</translation>
    </message>
    <message>
        <source>Standort bearbeiten</source>
        <translation>Edit Location</translation>
    </message>
    <message>
        <source>Ortsinformation und Orientierung des Panoramas bearbeiten</source>
        <translation>Edit the panorama&apos;s location and orientation</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Panorama Properties</translation>
    </message>
    <message>
        <source>Informationen über das Panoramabild anzeigen</source>
        <translation>Show information about the panorama image</translation>
    </message>
    <message>
        <source>Vorgaben/Brennweite ändern...</source>
        <translation>Change Presets/Focal Length...</translation>
    </message>
    <message>
        <source>Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind</source>
        <translation>If the images are wrongly corrected or badly aligned</translation>
    </message>
    <message>
        <source>Maskierung bearbeiten...</source>
        <translation>Edit Masks...</translation>
    </message>
    <message>
        <source>Kontrollpunkte bearbeiten...</source>
        <translation>Edit Control Points...</translation>
    </message>
    <message>
        <source>Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten</source>
        <translation>Edit the links between images by changing the control points</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern...</source>
        <translation>Change Image Alignment...</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern</source>
        <translation>Change Image Alignment</translation>
    </message>
    <message>
        <source>Falls die Lage von Bildern zueinander nicht korrekt ist</source>
        <translation>If the images are not placed correctly relative to each other</translation>
    </message>
    <message>
        <source>Detailanpassungen ändern...</source>
        <translation>Change Detail Adjustments...</translation>
    </message>
    <message>
        <source>Falls Details im Überlappungsbereich nicht übereinstimmen</source>
        <translation>If details in the overlap do not match</translation>
    </message>
    <message>
        <source>Überblendungen ändern...</source>
        <translation>Change Blendings...</translation>
    </message>
    <message>
        <source>Überblendbereich zweier Bilder verändern</source>
        <translation>Change the blending area of two images</translation>
    </message>
    <message>
        <source>Belichtungskorrektur ändern...</source>
        <translation>Change Exposure Correction...</translation>
    </message>
    <message>
        <source>Belichtungskorrektur anpassen</source>
        <translation>Adjust the exposure correction</translation>
    </message>
    <message>
        <source>Horizont begradigen...</source>
        <translation>Straighten Horizon...</translation>
    </message>
    <message>
        <source>Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft</source>
        <translation>Edit the position of the images if the horizon is not level</translation>
    </message>
    <message>
        <source>Grafik einfügen...</source>
        <translation>Insert Graphic...</translation>
    </message>
    <message>
        <source>Grafiken in das Panoramabild einfügen</source>
        <translation>Insert graphics into the panorama image</translation>
    </message>
    <message>
        <source>Überlappend</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Zeigt Fenster überlappend an</source>
        <translation>Shows the windows overlapping</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Ordnet Fenster nebeneinander an</source>
        <translation>Arranges the windows side by side</translation>
    </message>
    <message>
        <source>Alle minimieren</source>
        <translation>Minimise All</translation>
    </message>
    <message>
        <source>Alle Fenster minimieren</source>
        <translation>Minimise all windows</translation>
    </message>
    <message>
        <source>Handbuch öffnen</source>
        <translation>Open Manual</translation>
    </message>
    <message>
        <source>PDF-Handbuch öffnen</source>
        <translation>Open the PDF manual</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Dokumentation Vexora Viewer öffnen</source>
        <translation>Open Vexora Viewer Documentation</translation>
    </message>
    <message>
        <source>Dokumentation zum Vexora Viewer öffnen</source>
        <translation>Open Vexora Viewer Documentation</translation>
    </message>
    <message>
        <source>Technische Dokumentation zum Vexora Viewer öffnen</source>
        <translation>Open the technical documentation of the Vexora Viewer</translation>
    </message>
    <message>
        <source>Auf Updates prüfen...</source>
        <translation>Check for Updates...</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild / Panorama</source>
        <translation>Properties of the current image / panorama</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Einzelbilder zum Panorama hinzufügen</source>
        <translation>Add source images to the panorama</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Einzelbilder exportieren</source>
        <translation>Export Source Images</translation>
    </message>
    <message>
        <source>Einzelbilder des Panoramas zur Nachbearbeitung speichern</source>
        <translation>Save the panorama&apos;s source images for post-processing</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Working Area</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Edit the source images</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>Step 2: arrange, rotate, prepare the source images...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Korrekturen am Panorama vornehmen</source>
        <translation>Make corrections to the panorama</translation>
    </message>
    <message>
        <source>Manuelles Bearbeiten des Panoramas</source>
        <translation>Edit the panorama by hand</translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation>Optimise</translation>
    </message>
    <message>
        <source>Bildqualität verbessern</source>
        <translation>Improve image quality</translation>
    </message>
    <message>
        <source>Filter zur Verbesserung von Bildfarben und -schärfe</source>
        <translation>Filters that improve image colours and sharpness</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Aktuelles Bild</source>
        <translation>Current image</translation>
    </message>
    <message>
        <source>Bild x:</source>
        <translation>Image x:</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#yaw&quot;&gt;Yaw:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#yaw&quot;&gt;Yaw:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#pitch&quot;&gt;Pitch:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#pitch&quot;&gt;Pitch:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#roll&quot;&gt;Roll:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#roll&quot;&gt;Roll:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Erweitert</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpy&quot;&gt;VP-Y:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpy&quot;&gt;VP-Y:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpx&quot;&gt;VP-X:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpx&quot;&gt;VP-X:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpyaw&quot;&gt;VP-Yaw:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpyaw&quot;&gt;VP-Yaw:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpz&quot;&gt;VP-Z:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpz&quot;&gt;VP-Z:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vppitch&quot;&gt;VP-Pitch:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vppitch&quot;&gt;VP-Pitch:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur:</source>
        <translation>Viewpoint correction:</translation>
    </message>
    <message>
        <source>Bild %d:</source>
        <translation>Image %d:</translation>
    </message>
</context>
<context>
    <name>alignWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Aktuelle Überlappung</source>
        <translation>Current overlap</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Image x and y:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertikal:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Image %d and %d:</translation>
    </message>
</context>
<context>
    <name>blendWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Aktuelle Überlappung</source>
        <translation>Current overlap</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Image x and y:</translation>
    </message>
    <message>
        <source>Breite Überblendung (%):</source>
        <translation>Blend width (%):</translation>
    </message>
    <message>
        <source>Position Überblendung:</source>
        <translation>Blend position:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends quickly and well; the adaptive method analyses the image content and avoids faults with moving objects (ghosting)</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Blending:</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends with high quality and very fast; the adaptive method analyses the image content and avoids errors with moving objects (ghosts)</translation>
    </message>
</context>
<context>
    <name>cbl::BmpIO</name>
    <message>
        <source>Fehler!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert!</source>
        <translation>Error while saving! The image was not saved!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern im Ordner %1! Datenträger möglicherweise voll oder schreibgeschützt.</source>
        <translation>Error while saving in the folder %1! The disk may be full or write-protected.</translation>
    </message>
</context>
<context>
    <name>detailsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Details bearbeiten</source>
        <translation>Edit details</translation>
    </message>
    <message>
        <source>Kachel verschieben:</source>
        <translation>Move tile:</translation>
    </message>
    <message>
        <source>Bild 1 und 2, Kachel 1</source>
        <translation>Images 1 and 2, tile 1</translation>
    </message>
    <message>
        <source>Vorherige</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Vorherige Kachel</source>
        <translation>Previous tile</translation>
    </message>
    <message>
        <source>Nächste</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Nächste Kachel</source>
        <translation>Next tile</translation>
    </message>
    <message>
        <source>Offset X: 0 Y: 0 Pixel</source>
        <translation>Offset X: 0 Y: 0 pixels</translation>
    </message>
    <message>
        <source>Alle Kacheln auf 0/0</source>
        <translation>All tiles to 0/0</translation>
    </message>
    <message>
        <source>Alle Kacheln auf Nullstellung setzen</source>
        <translation>Set all tiles to zero offset</translation>
    </message>
    <message>
        <source>Kacheln zurücksetzen</source>
        <translation>Reset tiles</translation>
    </message>
    <message>
        <source>Alle Kacheln in aktueller Überlappung auf Ausgangsposition zurücksetzen</source>
        <translation>Reset all tiles of the current overlap to their initial position</translation>
    </message>
    <message>
        <source>Differenz-Ansicht zeigen</source>
        <translation>Show difference view</translation>
    </message>
    <message>
        <source>Kachelpaar vertikal zueinander verschieben</source>
        <translation>Move the tile pair vertically against each other</translation>
    </message>
    <message>
        <source>Kachelpaar horizontal zueinander verschieben</source>
        <translation>Move the tile pair horizontally against each other</translation>
    </message>
    <message>
        <source>Position des aktuellen Kachelpaares zurücksetzen</source>
        <translation>Reset the position of the current tile pair</translation>
    </message>
</context>
<context>
    <name>exposureWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Belichtungskorrektur Panorama</source>
        <translation>Panorama exposure correction</translation>
    </message>
    <message>
        <source>Automatische Korrektur</source>
        <translation>Automatic correction</translation>
    </message>
    <message>
        <source>Korrekturstärke</source>
        <translation>Correction strength</translation>
    </message>
    <message>
        <source>Gesamthelligkeit</source>
        <translation>Overall brightness</translation>
    </message>
    <message>
        <source>Belichtungsabgleich der Einzelbilder</source>
        <translation>Exposure matching of the single images</translation>
    </message>
    <message>
        <source>Automatisches Abgleichen</source>
        <translation>Automatic matching</translation>
    </message>
    <message>
        <source>Bild 1</source>
        <translation>Image 1</translation>
    </message>
    <message>
        <source>Helligkeit des Einzelbildes</source>
        <translation>Brightness of the single image</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Weißabgleich Panorama</source>
        <translation>Panorama white balance</translation>
    </message>
    <message>
        <source>Rot:</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>Blau:</source>
        <translation>Blue:</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder</source>
        <translation>White balance of the single images</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Bildrahmen ausblenden</source>
        <translation>Hide image frame</translation>
    </message>
</context>
<context>
    <name>focalWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Focal length (35 mm equivalent)</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Focal length:</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Suchbereich um geschätzte Brennweite</source>
        <translation>Search range around the estimated focal length</translation>
    </message>
    <message>
        <source>Exif-Brennweite verwenden</source>
        <translation>Use EXIF focal length</translation>
    </message>
    <message>
        <source>Es wird die Brennweite aus den EXIF-Daten der Kamera verwendet.</source>
        <translation>The focal length from the camera&apos;s EXIF data is used.</translation>
    </message>
    <message>
        <source>Brennweite unbekannt (Automatik)</source>
        <translation>Focal length unknown (automatic)</translation>
    </message>
    <message>
        <source>Brennweite geschätzt</source>
        <translation>Focal length estimated</translation>
    </message>
    <message>
        <source>Genaue Brennweite bekannt</source>
        <translation>Exact focal length known</translation>
    </message>
    <message>
        <source>( HFOV: - )</source>
        <translation>( HFOV: - )</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Horizontal field of view</translation>
    </message>
    <message>
        <source>Kamera und Objektiv</source>
        <translation>Camera and lens</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Kameratyp bzw. das Filmformat einstellen</source>
        <translation>Set the camera type or film format</translation>
    </message>
    <message>
        <source>Filmgröße:</source>
        <translation>Film size:</translation>
    </message>
    <message>
        <source>Breite des Films</source>
        <translation>Width of the film</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Höhe des Films</source>
        <translation>Height of the film</translation>
    </message>
    <message>
        <source>Neue Kamera...</source>
        <translation>New camera...</translation>
    </message>
    <message>
        <source>Daten dieser Kamera in Datenbank eintragen. So kann zur Berechnung die EXIF-Brennweite verwendet werden.</source>
        <translation>Enter this camera&apos;s data into the database, so that its EXIF focal length can be used.</translation>
    </message>
    <message>
        <source>Objektivvorsatz:</source>
        <translation>Lens converter:</translation>
    </message>
    <message>
        <source>Faktor einer Zusatzlinse manuell eingeben. Markieren falls dies nicht in EXIF-Brennweite berücksichtigt wird.</source>
        <translation>Enter the factor of an add-on lens. Tick it when the EXIF focal length does not include it.</translation>
    </message>
    <message>
        <source>Weitwinkel- oder Tele-Konverter</source>
        <translation>Wide-angle or tele converter</translation>
    </message>
    <message>
        <source>Brennweitenfaktor der Zusatzlinse</source>
        <translation>Focal length factor of the add-on lens</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Kreisförmig zuschneiden...</source>
        <translation>Crop circularly...</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder beschneiden</source>
        <translation>Crop circular fisheye images</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Lens:</translation>
    </message>
    <message>
        <source>Vignettierungskorrektur</source>
        <translation>Vignetting correction</translation>
    </message>
    <message>
        <source>Korrigiert einen Helligkeitsabfall zum Rand der Bilder hin, den manche Objektive deutlich sichtbar aufweisen</source>
        <translation>Corrects the fall-off in brightness towards the image edges that some lenses show clearly</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Projection used for creating and viewing</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrical</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Spherical</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>The panorama is projected onto a cylinder.</translation>
    </message>
    <message>
        <source>Lage des Horizonts</source>
        <translation>Horizon position</translation>
    </message>
    <message>
        <source>Der Horizont ist die Linie an der sich bei flacher Ebene Himmel und Erde treffen. Die Lage abschätzen, falls er durch Erhebungen verdeckt ist.</source>
        <translation>The horizon is the line where sky and flat ground meet. Estimate its position when hills hide it.</translation>
    </message>
    <message>
        <source>% Bildhöhe</source>
        <translation>% of image height</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Image detection quality:</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Quality and effort of the automatic image alignment of multi-row panoramas.</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Optimise control points automatically</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte automatisch entfernen und Ausrichtung optimieren</source>
        <translation>Remove bad control points automatically and optimise the alignment</translation>
    </message>
    <message>
        <source>An Gitter ausrichten...</source>
        <translation>Align to grid...</translation>
    </message>
    <message>
        <source>Einzelbilder in einer Gitter-Anordnung vorsortieren. Hilfreich insbesondere bei Gigapixel-Panoramen.</source>
        <translation>Pre-sort the images in a grid layout. Helpful especially for gigapixel panoramas.</translation>
    </message>
    <message>
        <source>Einzelbilder vor dem Ausrichten in einer Gitter-Anordnung vorsortieren.</source>
        <translation>Pre-sort the images in a grid layout before aligning.</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder anhand Metadaten platzieren</source>
        <translation>Place unmatched images by their metadata</translation>
    </message>
</context>
<context>
    <name>gridAlignWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Gitter-Ausrichtung aktivieren</source>
        <translation>Enable grid alignment</translation>
    </message>
    <message>
        <source>99999 Bilder in </source>
        <translation>99999 images in </translation>
    </message>
    <message>
        <source>Reihen und</source>
        <translation>rows and</translation>
    </message>
    <message>
        <source>Spalten </source>
        <translation>columns </translation>
    </message>
    <message>
        <source>Start-Bild:</source>
        <translation>Start image:</translation>
    </message>
    <message>
        <source>  Layout</source>
        <translation>  Layout</translation>
    </message>
    <message>
        <source>Anordnung:</source>
        <translation>Order:</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Konstant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>Alternierend</source>
        <translation>Alternating</translation>
    </message>
    <message>
        <source>  Überlappungen/Abstände</source>
        <translation>  Overlaps/distances</translation>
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
        <translation>Centre:</translation>
    </message>
    <message>
        <source>Drehen:</source>
        <translation>Rotate:</translation>
    </message>
    <message>
        <source>Überlappung (%)</source>
        <translation>Overlap (%)</translation>
    </message>
    <message>
        <source>Abstand (°)</source>
        <translation>Distance (°)</translation>
    </message>
    <message>
        <source>Auf 360° strecken</source>
        <translation>Stretch to 360°</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #000; &quot; href=&quot;#&quot;&gt;Horizontal&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #000; &quot; href=&quot;#&quot;&gt;Horizontal&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1 Bild in</source>
        <translation>1 image in</translation>
    </message>
    <message>
        <source>Zurück zu den Vorgaben (Brennweite)...</source>
        <translation>Back to the presets (focal length)...</translation>
    </message>
    <message>
        <source>Einstellungen für Brennweite und Kamera ändern.</source>
        <translation>Change the focal length and camera settings.</translation>
    </message>
    <message>
        <source>%d von insgesamt %d Bildern in</source>
        <translation>%d of %d images in</translation>
    </message>
</context>
<context>
    <name>horizonWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Straighten horizon</translation>
    </message>
    <message>
        <source>90° nach Rechts Drehen</source>
        <translation>Rotate 90° right</translation>
    </message>
    <message>
        <source>180° Drehen</source>
        <translation>Rotate 180°</translation>
    </message>
    <message>
        <source>90° nach Links Drehen</source>
        <translation>Rotate 90° left</translation>
    </message>
    <message>
        <source>Automatischer Horizont</source>
        <translation>Automatic horizon</translation>
    </message>
    <message>
        <source>An Metadaten ausrichten</source>
        <translation>Align to metadata</translation>
    </message>
    <message>
        <source>Beschränke auf horizontales Verschieben</source>
        <translation>Restrict to horizontal moves</translation>
    </message>
</context>
<context>
    <name>hotspotsWidget</name>
    <message>
        <source>Grafik aus Datei...</source>
        <translation>Graphic from file...</translation>
    </message>
    <message>
        <source>Grafik aus Datei als Hotspot einfügen</source>
        <translation>Insert a graphic from a file as a hotspot</translation>
    </message>
    <message>
        <source>Hotspots und Lens Flares bearbeiten</source>
        <translation>Edit hotspots and lens flares</translation>
    </message>
    <message>
        <source>Neuer Hotspot...</source>
        <translation>New hotspot...</translation>
    </message>
    <message>
        <source>Eine Verknüpfung auf ein anderes Panorama oder Webseite einfügen</source>
        <translation>Insert a link to another panorama or a web page</translation>
    </message>
    <message>
        <source>Neues Lens Flare...</source>
        <translation>New lens flare...</translation>
    </message>
    <message>
        <source>Eine künstliche Linsenreflektion einfügen (im Vexora Viewer sichtbar)</source>
        <translation>Insert an artificial lens reflection (visible in the Vexora Viewer)</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Lens-Flare-Typ ändern</source>
        <translation>Change the lens flare type</translation>
    </message>
    <message>
        <source>Hotspot konfigurieren...</source>
        <translation>Configure hotspot...</translation>
    </message>
    <message>
        <source>Hotspot-Form ändern</source>
        <translation>Change the hotspot&apos;s graphic</translation>
    </message>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Hotspot properties</translation>
    </message>
    <message>
        <source>Link-Hotspot</source>
        <translation>Link hotspot</translation>
    </message>
    <message>
        <source>Info-Hotspot</source>
        <translation>Info hotspot</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Ziel-URL: Adresse der zu öffnenden Webseite oder die JSON-Parameterdatei eines anderen Panoramas</source>
        <translation>Target URL: address of the web page to open, or the JSON parameter file of another panorama</translation>
    </message>
    <message>
        <source>HTML-Target (Zielframe/neues Fenster):</source>
        <translation>HTML target (target frame/new window):</translation>
    </message>
    <message>
        <source>Beim Öffnen einer Webseite das HTML-Target wie z.B. &apos;_blank&apos; eintragen. Ist das Ziel ein anderes Panorama &apos;myself&apos; eintragen.</source>
        <translation>For a web page enter the HTML target, e.g. &apos;_blank&apos;. For another panorama enter &apos;myself&apos;.</translation>
    </message>
    <message>
        <source>Effekt beim Öffnen eines Panoramas:</source>
        <translation>Effect when opening a panorama:</translation>
    </message>
    <message>
        <source>Inhalt (&lt;/&gt; HTML):</source>
        <translation>Content (&lt;/&gt; HTML):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Besides plain text, an info box can hold any HTML content, images included.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rahmenfarbe:</source>
        <translation>Border colour:</translation>
    </message>
    <message>
        <source>Füllfarbe:</source>
        <translation>Fill colour:</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>Schwebend</source>
        <translation>Floating</translation>
    </message>
    <message>
        <source>Eingebettet</source>
        <translation>Embedded</translation>
    </message>
    <message>
        <source>Tooltip:</source>
        <translation>Tooltip:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tooltips zum Hotspot können neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Besides plain text, a hotspot&apos;s tooltip can hold any HTML content, images included.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>hsConfigPopup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparenz (regulär):&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparency (normal):&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparenz bei Mouseover:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparency on mouse-over:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Verzögerung:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Delay:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Bildrate:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Frame rate:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Wiederholungen:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Repetitions:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Hotspot properties</translation>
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
        <translation> fps</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Animation neu starten</source>
        <translation>Restart the animation</translation>
    </message>
    <message>
        <source>Animation bei Mouseover</source>
        <translation>Animation on mouse-over</translation>
    </message>
</context>
<context>
    <name>imageManageWidget</name>
    <message>
        <source>Ausrichtung optimieren</source>
        <translation>Optimise the alignment</translation>
    </message>
    <message>
        <source>Einzelbilder verwalten</source>
        <translation>Manage images</translation>
    </message>
    <message>
        <source>Bild-Parameter</source>
        <translation>Image parameters</translation>
    </message>
    <message>
        <source>Schnelle Optimierung</source>
        <translation>Quick optimisation</translation>
    </message>
    <message>
        <source>Standard-Optimierung</source>
        <translation>Standard optimisation</translation>
    </message>
    <message>
        <source>Erneut ausrichten</source>
        <translation>Align again</translation>
    </message>
    <message>
        <source>Zeige: </source>
        <translation>Show: </translation>
    </message>
    <message>
        <source>Größe Miniaturbilder</source>
        <translation>Thumbnail size</translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Image properties</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Eigenschaften und Ausrichtung</source>
        <translation>Properties and alignment</translation>
    </message>
    <message>
        <source>Eigenschaften und Belichtung</source>
        <translation>Properties and exposure</translation>
    </message>
    <message>
        <source>Ausrichtung und Belichtung</source>
        <translation>Alignment and exposure</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Everything</translation>
    </message>
</context>
<context>
    <name>insertGraphicsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>zuletzt verwendet:</source>
        <translation>recently used:</translation>
    </message>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Insert graphics</translation>
    </message>
    <message>
        <source>Grafikdatei laden...</source>
        <translation>Load graphic file...</translation>
    </message>
    <message>
        <source>Eine Grafikdatei (PNG, GIF, TIF, JPEG) laden und in das Panorama einfügen...</source>
        <translation>Load a graphic file (PNG, GIF, TIF, JPEG) and insert it into the panorama...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Grafik x:</source>
        <translation>Graphic x:</translation>
    </message>
    <message>
        <source>Grafik %d:</source>
        <translation>Graphic %d:</translation>
    </message>
    <message>
        <source>Art der Projektion:</source>
        <translation>Kind of projection:</translation>
    </message>
    <message>
        <source>Planar (2D)</source>
        <translation>Planar (2D)</translation>
    </message>
    <message>
        <source>Räumlich (3D)</source>
        <translation>Spatial (3D)</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>The panorama is projected onto a cylinder.</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Pan:</source>
        <translation>Pan:</translation>
    </message>
    <message>
        <source>Tilt:</source>
        <translation>Tilt:</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roll:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Grafik im Nadir platzieren, senkrecht nach unten</source>
        <translation>Place the graphic at the nadir, straight down</translation>
    </message>
    <message>
        <source>Grafik im Zenit platzieren, senkrecht nach oben</source>
        <translation>Place the graphic at the zenith, straight up</translation>
    </message>
    <message>
        <source>Ziel-Projektion des Panoramas</source>
        <translation>Target projection of the panorama</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Projection scheme for rendering and viewing</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Spherical</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Cylindrical</translation>
    </message>
</context>
<context>
    <name>interactivesettingswidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Größe und Qualität</source>
        <translation>Size and Quality</translation>
    </message>
    <message>
        <source>Sichtfeld</source>
        <translation>Field of View</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Info-Box</source>
        <translation>Info Box</translation>
    </message>
    <message>
        <source>Auto-Play</source>
        <translation>Auto-Play</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Kontextmenü</source>
        <translation>Context Menu</translation>
    </message>
    <message>
        <source>Tour-Galerie</source>
        <translation>Tour Gallery</translation>
    </message>
    <message>
        <source>Kompass/Radar</source>
        <translation>Compass/Radar</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Floor Plan</translation>
    </message>
    <message>
        <source>VR-Modus (beta)</source>
        <translation>VR Mode (beta)</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Textfarbe:</source>
        <translation>Text colour:</translation>
    </message>
    <message>
        <source>Farbe des Textes</source>
        <translation>Colour of the text</translation>
    </message>
    <message>
        <source>Schattenfarbe:</source>
        <translation>Shadow colour:</translation>
    </message>
    <message>
        <source>Schattenfarbe unter Text</source>
        <translation>Shadow colour beneath the text</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Hintergrundfarbe außerhalb des sichtbaren Panoramas</source>
        <translation>Background colour outside the visible panorama</translation>
    </message>
    <message>
        <source>Eigenes Logo</source>
        <translation>Custom Logo</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Kurzbeschreibung für Galerie</source>
        <translation>Short Description for the Gallery</translation>
    </message>
    <message>
        <source>Erweitert</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Endung Parameterdateien:</source>
        <translation>Parameter file extension:</translation>
    </message>
    <message>
        <source>Sollte der Webserver *.json-Dateien nicht akzeptieren, kann die Dateiendung der Parameterdateien auf *.js geändert werden.</source>
        <translation>If the web server does not accept *.json files, the extension of the parameter files can be changed to *.js.</translation>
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
        <translation>Show WebGL warning</translation>
    </message>
    <message>
        <source>WebGL-Warnung zeigen, wenn der Browser WebGL für lokale Panoramen blockiert oder nicht unterstützt</source>
        <translation>Show a WebGL warning when the browser blocks WebGL for local panoramas or does not support it</translation>
    </message>
    <message>
        <source>Hotspots sichtbar</source>
        <translation>Hotspots visible</translation>
    </message>
    <message>
        <source>Darstellung im Browser</source>
        <translation>Display in the Browser</translation>
    </message>
    <message>
        <source>An Seitengröße angepasst</source>
        <translation>Fit to page size</translation>
    </message>
    <message>
        <source>Dynamische Größe. Füllt das Browserfenster vollständig aus.</source>
        <translation>Dynamic size. Fills the whole browser window.</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Height:</translation>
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
        <translation>Output size:</translation>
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
        <translation>Current size</translation>
    </message>
    <message>
        <source>Bildqualität/Dateigröße (JPEG):</source>
        <translation>Image quality/file size (JPEG):</translation>
    </message>
    <message>
        <source>geringe Qualität / kleine Dateien</source>
        <translation>low quality / small files</translation>
    </message>
    <message>
        <source>normale Qualität (empfohlen)</source>
        <translation>normal quality (recommended)</translation>
    </message>
    <message>
        <source>hohe Qualität / große Dateien</source>
        <translation>high quality / large files</translation>
    </message>
    <message>
        <source>Sichtfeld und initiale Blickrichtung</source>
        <translation>Field of View and Initial View Direction</translation>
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
        <translation>Horizontal pan</translation>
    </message>
    <message>
        <source>Horizontale Blickrichtung</source>
        <translation>Horizontal view direction</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Tilt (°)</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Vertikale Blickrichtung</source>
        <translation>Vertical view direction</translation>
    </message>
    <message>
        <source>HFov (°)</source>
        <translation>HFov (°)</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld</source>
        <translation>Horizontal field of view</translation>
    </message>
    <message>
        <source>Minimales Sichtfeld</source>
        <translation>Minimum field of view</translation>
    </message>
    <message>
        <source>Sichtfeld zu Beginn</source>
        <translation>Initial field of view</translation>
    </message>
    <message>
        <source>Maximales Sichtfeld</source>
        <translation>Maximum field of view</translation>
    </message>
    <message>
        <source>In Vorschau einstellen</source>
        <translation>Set in Preview</translation>
    </message>
    <message>
        <source>Bedienelemente integrieren</source>
        <translation>Include Controls</translation>
    </message>
    <message>
        <source>Beim Start ausgeblendet</source>
        <translation>Hidden at start</translation>
    </message>
    <message>
        <source>Design:</source>
        <translation>Design:</translation>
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
        <translation>Position:</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>centred</translation>
    </message>
    <message>
        <source>gesamte Breite</source>
        <translation>full width</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>&apos;Play&apos;-Schaltfläche anzeigen</source>
        <translation>Show &apos;Play&apos; button</translation>
    </message>
    <message>
        <source>Vollbild-Schaltfläche anzeigen</source>
        <translation>Show full screen button</translation>
    </message>
    <message>
        <source>&apos;Information&apos; beim Start einblenden</source>
        <translation>Show &apos;Information&apos; at start</translation>
    </message>
    <message>
        <source>Richtungspfeile anzeigen</source>
        <translation>Show direction arrows</translation>
    </message>
    <message>
        <source>Vergrößern/Verkleinern anzeigen</source>
        <translation>Show zoom in/out</translation>
    </message>
    <message>
        <source>&apos;Audio an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>Show &apos;Audio on/off&apos; button</translation>
    </message>
    <message>
        <source>&apos;Gyroskop an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>Show &apos;Gyroscope on/off&apos; button</translation>
    </message>
    <message>
        <source>&apos;Hotspots an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>Show &apos;Hotspots on/off&apos; button</translation>
    </message>
    <message>
        <source>Hintergrund-Musik/-Geräusche hinzufügen</source>
        <translation>Add Background Music/Sounds</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Automatisch abspielen</source>
        <translation>Play automatically</translation>
    </message>
    <message>
        <source>In Endlosschleife abspielen</source>
        <translation>Play in a loop</translation>
    </message>
    <message>
        <source>Für alle Panoramen einer virtuellen Tour verwenden</source>
        <translation>Use for all panoramas of a virtual tour</translation>
    </message>
    <message>
        <source>Ist das Panorama Teil einer virtuellen Tour, dann dieses Audio-Element in allen Panoramen der Tour abspielen.</source>
        <translation>If the panorama is part of a virtual tour, play this audio element in all panoramas of the tour.</translation>
    </message>
    <message>
        <source>Informations-Box</source>
        <translation>Information Box</translation>
    </message>
    <message>
        <source>&lt;/&gt; HTML</source>
        <translation>&lt;/&gt; HTML</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Besides plain text, an info box can hold any HTML-formatted content, images included.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ist das Panorama Teil einer virtuellen Tour, dann diese Information in allen Panoramen der Tour einblenden.</source>
        <translation>If the panorama is part of a virtual tour, show this information in all panoramas of the tour.</translation>
    </message>
    <message>
        <source>Auto-Play aktivieren</source>
        <translation>Enable auto-play</translation>
    </message>
    <message>
        <source>Neustart nach Nutzeraktion:</source>
        <translation>Restart after user action:</translation>
    </message>
    <message>
        <source>sek</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Auto-Pan-Rate (°/sek):</source>
        <translation>Auto-pan rate (°/s):</translation>
    </message>
    <message>
        <source>Auto-Tilt-Rate (°/sek):</source>
        <translation>Auto-tilt rate (°/s):</translation>
    </message>
    <message>
        <source>Auto-Zoom-Rate (/sek):</source>
        <translation>Auto-zoom rate (/s):</translation>
    </message>
    <message>
        <source>LittlePlanet-Intro</source>
        <translation>LittlePlanet intro</translation>
    </message>
    <message>
        <source>Maus-Steuerung:</source>
        <translation>Mouse navigation:</translation>
    </message>
    <message>
        <source>Kamera bewegen</source>
        <translation>Move camera</translation>
    </message>
    <message>
        <source>Bild ziehen</source>
        <translation>Drag image</translation>
    </message>
    <message>
        <source>Touch-Steuerung:</source>
        <translation>Touch navigation:</translation>
    </message>
    <message>
        <source>Zoomen per Mausrad:</source>
        <translation>Zoom with mouse wheel:</translation>
    </message>
    <message>
        <source>Auf Cursor-Position zoomen</source>
        <translation>Zoom to cursor position</translation>
    </message>
    <message>
        <source>Auf Bildmitte zoomen</source>
        <translation>Zoom to image centre</translation>
    </message>
    <message>
        <source>Gyroskop-Steuerung hinzufügen</source>
        <translation>Add gyroscope navigation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Auf Geräten mit Bewegungssensor und kompatiblen Browsern die Steuerung der Ansicht durch Bewegen des Gerätes anbieten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;On devices with a motion sensor and compatible browsers, offer to steer the view by moving the device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auf Geräten mit Lagesensor und kompatiblen Browsern die Steuerung der Ansicht durch Bewegen des Gerätes anbieten.</source>
        <translation>On devices with an orientation sensor and compatible browsers, offer to steer the view by moving the device.</translation>
    </message>
    <message>
        <source>Gyroskop-Steuerung beim Start aktiv</source>
        <translation>Gyroscope navigation active at start</translation>
    </message>
    <message>
        <source>Kontextmenü hinzufügen</source>
        <translation>Add Context Menu</translation>
    </message>
    <message>
        <source>Einträge</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>&apos;Vollbild&apos;</source>
        <translation>&apos;Full Screen&apos;</translation>
    </message>
    <message>
        <source>&apos;Normale Ansicht&apos; / &apos;LittlePlanet-Ansicht&apos;</source>
        <translation>&apos;Normal View&apos; / &apos;LittlePlanet View&apos;</translation>
    </message>
    <message>
        <source>Für 360x180°-Panoramen. Ist WebGL verfügbar, dann kann ein Panorama in &apos;LittlePlanet&apos;-Ansicht dargestellt werden.</source>
        <translation>For 360x180° panoramas. Where WebGL is available, a panorama can be shown in &apos;LittlePlanet&apos; view.</translation>
    </message>
    <message>
        <source>&apos;Gyroskop-Steuerung&apos; an/aus</source>
        <translation>&apos;Gyroscope Navigation&apos; on/off</translation>
    </message>
    <message>
        <source>Benutzerdefinierter Eintrag</source>
        <translation>Custom Entry</translation>
    </message>
    <message>
        <source>Beschriftung:</source>
        <translation>Caption:</translation>
    </message>
    <message>
        <source>Aktion (JavaScript):</source>
        <translation>Action (JavaScript):</translation>
    </message>
    <message>
        <source>&apos;Über den Vexora Viewer&apos;</source>
        <translation>&apos;About the Vexora Viewer&apos;</translation>
    </message>
    <message>
        <source>Galerie hinzufügen</source>
        <translation>Add Gallery</translation>
    </message>
    <message>
        <source>Schaltflächen für Navigation</source>
        <translation>Navigation Buttons</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Display:</translation>
    </message>
    <message>
        <source>Am linken und rechten Bildrand</source>
        <translation>At the left and right image edges</translation>
    </message>
    <message>
        <source>In Bedienelemente integriert</source>
        <translation>Included in the controls</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Miniaturansichten</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>Oberhalb der Bedienelemente</source>
        <translation>Above the controls</translation>
    </message>
    <message>
        <source>Unterhalb der Bedienelemente</source>
        <translation>Below the controls</translation>
    </message>
    <message>
        <source>Beim Start eingeblendet</source>
        <translation>Shown at start</translation>
    </message>
    <message>
        <source>Standort und Orientierung bearbeiten...</source>
        <translation>Edit Location and Orientation...</translation>
    </message>
    <message>
        <source>Orientierung ausgeben (keine Daten vorhanden)</source>
        <translation>Output Orientation (no data available)</translation>
    </message>
    <message>
        <source>Kompass, mittel</source>
        <translation>Compass, medium</translation>
    </message>
    <message>
        <source>Kompass, groß</source>
        <translation>Compass, large</translation>
    </message>
    <message>
        <source>Kompass, klein</source>
        <translation>Compass, small</translation>
    </message>
    <message>
        <source>Kompass, kompakt</source>
        <translation>Compass, compact</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), mittel</source>
        <translation>Compass (rotating dial), medium</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), groß</source>
        <translation>Compass (rotating dial), large</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), klein</source>
        <translation>Compass (rotating dial), small</translation>
    </message>
    <message>
        <source>Radar, mittel</source>
        <translation>Radar, medium</translation>
    </message>
    <message>
        <source>Radar, groß</source>
        <translation>Radar, large</translation>
    </message>
    <message>
        <source>Radar, klein</source>
        <translation>Radar, small</translation>
    </message>
    <message>
        <source>Kompass in Bedienelemente integriert</source>
        <translation>Compass included in the controls</translation>
    </message>
    <message>
        <source>Radar in Bedienelemente integriert</source>
        <translation>Radar included in the controls</translation>
    </message>
    <message>
        <source>In Ecke links-oben</source>
        <translation>In the top left corner</translation>
    </message>
    <message>
        <source>Am linken Bildrand</source>
        <translation>At the left image edge</translation>
    </message>
    <message>
        <source>Am rechten Bildrand</source>
        <translation>At the right image edge</translation>
    </message>
    <message>
        <source>Bei Klick nach Norden ausrichten</source>
        <translation>Turn to north on click</translation>
    </message>
    <message>
        <source>Standort in Karte anzeigen (keine Daten vorhanden)</source>
        <translation>Show Location on a Map (no data available)</translation>
    </message>
    <message>
        <source>Karten-Typ:</source>
        <translation>Map type:</translation>
    </message>
    <message>
        <source>Hybrid (Satellit+Straßenkarte) | Google Maps</source>
        <translation>Hybrid (satellite+road map) | Google Maps</translation>
    </message>
    <message>
        <source>Satellit | Google Maps</source>
        <translation>Satellite | Google Maps</translation>
    </message>
    <message>
        <source>Straßenkarte | Google Maps</source>
        <translation>Road map | Google Maps</translation>
    </message>
    <message>
        <source>Karte | OpenStreetMap</source>
        <translation>Map | OpenStreetMap</translation>
    </message>
    <message>
        <source>Google Maps API-Key:</source>
        <translation>Google Maps API key:</translation>
    </message>
    <message>
        <source>Zoom beim Start (0-20):</source>
        <translation>Zoom at start (0-20):</translation>
    </message>
    <message>
        <source>Karte bei Klick auf ein Ziel ausblenden</source>
        <translation>Hide the map on a click on a target</translation>
    </message>
    <message>
        <source>Zeige Radar zum aktuellen Panorama, falls Orientierung vorhanden</source>
        <translation>Show a radar for the current panorama where an orientation exists</translation>
    </message>
    <message>
        <source>Zeige &quot;Zoom&quot;-Bedienelemente</source>
        <translation>Show &quot;Zoom&quot; controls</translation>
    </message>
    <message>
        <source>Zeige &quot;Karten-Typ&quot;-Bedienelemente</source>
        <translation>Show &quot;Map type&quot; controls</translation>
    </message>
    <message>
        <source>VR-Modus hinzufügen</source>
        <translation>Add VR Mode</translation>
    </message>
    <message>
        <source>Gamepad/Controller nutzen, falls vorhanden</source>
        <translation>Use a gamepad/controller where present</translation>
    </message>
    <message>
        <source>VR-Darstellung:</source>
        <translation>VR display:</translation>
    </message>
    <message>
        <source>Automatisch | WebXR oder Split-Screen</source>
        <translation>Automatic | WebXR or split screen</translation>
    </message>
    <message>
        <source>Nur Split-Screen | WebXR nicht verwenden</source>
        <translation>Split screen only | do not use WebXR</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Einstellungen als Vorgabe speichern</source>
        <translation>Save the settings as a preset</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Vorgabe löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>nicht verfügbar bei einem 2D-Zoom-Bild</source>
        <translation>not available for a 2D zoom image</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Select Colour</translation>
    </message>
    <message>
        <source>Bilddatei einfügen</source>
        <translation>Insert Image File</translation>
    </message>
    <message>
        <source>Bilddateien (*.jpg *.gif *.png *.webp);;Alle Dateien (*)</source>
        <translation>Image files (*.jpg *.gif *.png *.webp);;All files (*)</translation>
    </message>
    <message>
        <source>Audiodatei einfügen</source>
        <translation>Insert Audio File</translation>
    </message>
    <message>
        <source>Audiodateien (*.mp3);;Alle Dateien (*)</source>
        <translation>Audio files (*.mp3);;All files (*)</translation>
    </message>
    <message>
        <source>Orientierung ausgeben</source>
        <translation>Output Orientation</translation>
    </message>
    <message>
        <source>Standort in Karte anzeigen</source>
        <translation>Show Location on a Map</translation>
    </message>
    <message>
        <source>Um Google Maps im Viewer zu zeigen, ist eine Authentifizierung bei Google nötig. Dazu benötigen Sie einen API-Schlüssel, den Sie kostenfrei bei Google erhalten können.</source>
        <translation>To show Google Maps in the viewer, authentication with Google is required. For this you need an API key, which you can get from Google free of charge.</translation>
    </message>
    <message>
        <source>Informationen und Schlüssel können Sie hier erhalten:</source>
        <translation>Information and keys are available here:</translation>
    </message>
    <message>
        <source>Google Maps API Key</source>
        <translation>Google Maps API Key</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Google Maps kann nur im Viewer dargestellt werden, wenn ein Google Maps API-Key eingetragen ist!</source>
        <translation>Google Maps can only be shown in the viewer when a Google Maps API key has been entered!</translation>
    </message>
    <message>
        <source>Steuerung mittels Bewegungssensor ein/aus</source>
        <translation>Motion sensor navigation on/off</translation>
    </message>
    <message>
        <source>Unter &quot;Steuerung&quot; zunächst die Gyroskop-Steuerung aktivieren</source>
        <translation>First enable gyroscope navigation under &quot;Navigation&quot;</translation>
    </message>
    <message>
        <source>%dx%d Pixel ≈ %.2f Megapixel</source>
        <translation>%dx%d pixels ≈ %.2f megapixels</translation>
    </message>
    <message>
        <source>Horizontal scrollen (%/sek):</source>
        <translation>Horizontal scroll (%/s):</translation>
    </message>
    <message>
        <source>Vertikal scrollen (%/sek):</source>
        <translation>Vertical scroll (%/s):</translation>
    </message>
</context>
<context>
    <name>previewBoxFilter</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Nachher</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Vorher/Nachher</source>
        <translation>Before/After</translation>
    </message>
    <message>
        <source>waitIconAction</source>
        <translation>waitIconAction</translation>
    </message>
    <message>
        <source>Vorher</source>
        <translation>Before</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Ausgabegröße</source>
        <translation>Output size</translation>
    </message>
    <message>
        <source>Größe: 100 Megapixel</source>
        <translation>Size: 100 megapixels</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>x    Höhe</source>
        <translation>x    Height</translation>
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
        <translation>Render the complete 360x180° panorama</translation>
    </message>
    <message>
        <source>Automatisches Sichtfeld</source>
        <translation>Automatic field of view</translation>
    </message>
    <message>
        <source>Hinweis: Größen über 200 Megapixel können nur direkt als Bild auf Festplatte ausgegeben werden!</source>
        <translation>Note: sizes above 200 megapixels can only be written directly to disk as an image!</translation>
    </message>
    <message>
        <source>Weitere Optionen</source>
        <translation>More options</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Colour depth:</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 bit</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>Bicubic interpolation gives sharper detail in the image</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projection:</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Blending:</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends with high quality and very fast; the adaptive method analyses the image content and avoids errors with moving objects (ghosts)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>The standard method blends with high quality and fast; the adaptive method analyses the image content and avoids errors with moving objects (ghosts)</translation>
    </message>
    <message>
        <source>Lücken füllen:</source>
        <translation>Fill gaps:</translation>
    </message>
    <message>
        <source>Seitenverhältnis:</source>
        <translation>Aspect ratio:</translation>
    </message>
    <message>
        <source>Zurück zum Bearbeiten...</source>
        <translation>Back to editing...</translation>
    </message>
    <message>
        <source>Für manuelle Korrekturen am Panorama in einen Bearbeitungsmodus wechseln</source>
        <translation>Switch to an editing mode for manual corrections of the panorama</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Image:</translation>
    </message>
    <message>
        <source>Flash-Panorama:</source>
        <translation>Flash panorama:</translation>
    </message>
</context>
</TS>
