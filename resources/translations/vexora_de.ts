<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Über</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;third-party-licenses&quot;&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Drittanbieter-Lizenzinformation...&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;third-party-licenses&quot;&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Drittanbieter-Lizenzinformation...&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>CamEditDialog</name>
    <message>
        <source>Kameradaten bearbeiten</source>
        <translation>Kameradaten bearbeiten</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Modell:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Kameradaten</translation>
    </message>
    <message>
        <source>Eingabe mittels:</source>
        <translation>Eingabe mittels:</translation>
    </message>
    <message>
        <source>Äquivalente Brennweite bei 35mm Kleinbild-Kamera</source>
        <translation>Äquivalente Brennweite bei 35mm Kleinbild-Kamera</translation>
    </message>
    <message>
        <source>Min. Brennweite:</source>
        <translation>Min. Brennweite:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Max. Brennweite:</source>
        <translation>Max. Brennweite:</translation>
    </message>
    <message>
        <source>Tatsächliche Brennweite der Digitalkamera</source>
        <translation>Tatsächliche Brennweite der Digitalkamera</translation>
    </message>
    <message>
        <source>Brennweitenverlängerungsfaktor der Kamera</source>
        <translation>Brennweitenverlängerungsfaktor der Kamera</translation>
    </message>
    <message>
        <source>Verlängerungsfaktor:</source>
        <translation>Verlängerungsfaktor:</translation>
    </message>
    <message>
        <source>Den Wert für das 35mm-Brennweiten-Äquivalent aus den Exif-Daten verwenden, falls vorhanden.</source>
        <translation>Den Wert für das 35mm-Brennweiten-Äquivalent aus den Exif-Daten verwenden, falls vorhanden.</translation>
    </message>
    <message>
        <source>EXIF-Kennung der Kamera</source>
        <translation>EXIF-Kennung der Kamera</translation>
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
        <translation>Ein Projekt und Bilder können nicht gemischt werden: %1 neben dem Projekt %2</translation>
    </message>
    <message>
        <source>Ein Projekt und Bilder können nicht gemischt werden: %1 ist ein Projekt</source>
        <translation>Ein Projekt und Bilder können nicht gemischt werden: %1 ist ein Projekt</translation>
    </message>
    <message>
        <source>Option %1: %2 ist keine Zahl im Bereich %3</source>
        <translation>Option %1: %2 ist keine Zahl im Bereich %3</translation>
    </message>
    <message>
        <source>Option %1: %2 liegt nicht im Bereich %3</source>
        <translation>Option %1: %2 liegt nicht im Bereich %3</translation>
    </message>
    <message>
        <source>Option %1: %2 liegt nicht im Bereich %3, verwendet wird %4</source>
        <translation>Option %1: %2 liegt nicht im Bereich %3, verwendet wird %4</translation>
    </message>
    <message>
        <source>Das Bild %1 fehlt im Panorama: keine Merkmale gefunden</source>
        <translation>Das Bild %1 fehlt im Panorama: keine Merkmale gefunden</translation>
    </message>
    <message>
        <source>Das Bild %1 fehlt im Panorama: keine Passpunkte zu den anderen Bildern</source>
        <translation>Das Bild %1 fehlt im Panorama: keine Passpunkte zu den anderen Bildern</translation>
    </message>
    <message>
        <source>Die Ausgaben -o und -oi schreiben beide die Datei %1</source>
        <translation>Die Ausgaben -o und -oi schreiben beide die Datei %1</translation>
    </message>
    <message>
        <source>Die Ausgabe -o %1 liegt im Kachelordner %2, den die Ausgabe -oi ersetzt</source>
        <translation>Die Ausgabe -o %1 liegt im Kachelordner %2, den die Ausgabe -oi ersetzt</translation>
    </message>
</context>
<context>
    <name>ColorManagement</name>
    <message>
        <source>keines (sRGB)</source>
        <translation>keines (sRGB)</translation>
    </message>
</context>
<context>
    <name>CropDialog</name>
    <message>
        <source>Zuschneiden - Fischaugen-Bild</source>
        <translation>Zuschneiden - Fischaugen-Bild</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder enthalten Bereiche, die vor der Verarbeitung entfernt werden sollten.
Sie können hier den automatisch ermittelten Zuschnitt bearbeiten.</source>
        <translation>Kreisförmige Fischaugenbilder enthalten Bereiche, die vor der Verarbeitung entfernt werden sollten.
Sie können hier den automatisch ermittelten Zuschnitt bearbeiten.</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Kreisförmiges Zuschneiden</source>
        <translation>Kreisförmiges Zuschneiden</translation>
    </message>
    <message>
        <source>Nur dieses Bild</source>
        <translation>Nur dieses Bild</translation>
    </message>
    <message>
        <source>Änderung nur auf dieses Bild anwenden</source>
        <translation>Änderung nur auf dieses Bild anwenden</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Mittelpunkt</translation>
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
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Bildgröße:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>%d x %d Pixel</source>
        <translation>%d x %d Pixel</translation>
    </message>
    <message>
        <source>Alle zurücksetzen</source>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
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
        <translation>clear</translation>
    </message>
    <message>
        <source>DConsole</source>
        <translation>DConsole</translation>
    </message>
</context>
<context>
    <name>FXDialog</name>
    <message>
        <source>Tonkurve</source>
        <translation>Tonkurve</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Modus:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Laden...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation>Speichern...</translation>
    </message>
</context>
<context>
    <name>FXDialog2</name>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>leicht</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>stark</translation>
    </message>
</context>
<context>
    <name>FXDialog3</name>
    <message>
        <source>Farbausgleich</source>
        <translation>Farbausgleich</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Cyan - Rot:</source>
        <translation>Cyan - Rot:</translation>
    </message>
    <message>
        <source>Magenta - Grün:</source>
        <translation>Magenta - Grün:</translation>
    </message>
    <message>
        <source>Gelb - Blau:</source>
        <translation>Gelb - Blau:</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Helligkeit beibehalten</source>
        <translation>Helligkeit beibehalten</translation>
    </message>
</context>
<context>
    <name>FXDialog4</name>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Ebenenausgleich</translation>
    </message>
    <message>
        <source>Kanal:</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>Eingabewerte</source>
        <translation>Eingabewerte</translation>
    </message>
    <message>
        <source>Ausgabewerte</source>
        <translation>Ausgabewerte</translation>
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
        <translation>Helligkeit/Kontrast</translation>
    </message>
    <message>
        <source>Helligkeit:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <source>Kontrast:</source>
        <translation>Kontrast:</translation>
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
        <translation>Unscharfmaske</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Grenzwert:</source>
        <translation>Grenzwert:</translation>
    </message>
</context>
<context>
    <name>FXDlg</name>
    <message>
        <source>Fehler beim Speichern von &apos;%ls&apos;</source>
        <translation>Fehler beim Speichern von &apos;%ls&apos;</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen von &apos;%ls&apos;</source>
        <translation>Fehler beim Öffnen von &apos;%ls&apos;</translation>
    </message>
</context>
<context>
    <name>FocalSettingsDialog</name>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>GeotaggingDialog</name>
    <message>
        <source>Standort bearbeiten (Geotagging)</source>
        <translation>Standort bearbeiten (Geotagging)</translation>
    </message>
    <message>
        <source>Hier können Sie dem Panorama Ortsinformation hinzufügen oder bearbeiten.

Breiten- und Längengrad können in Dezimalschreibweise (z.B. -74,0445) oder Gradschreibweise (z.B. W74° 2&apos; 40,2&quot; oder 74° 2,670&apos; W) angegeben werden. Alternativ können Sie eine Url aus Google Maps, Bing Maps oder Yahoo Maps mit Ortsinformation in eines der Felder kopieren.</source>
        <translation>Hier können Sie dem Panorama Ortsinformation hinzufügen oder bearbeiten.

Breiten- und Längengrad können in Dezimalschreibweise (z.B. -74,0445) oder Gradschreibweise (z.B. W74° 2&apos; 40,2&quot; oder 74° 2,670&apos; W) angegeben werden. Alternativ können Sie eine Url aus Google Maps, Bing Maps oder Yahoo Maps mit Ortsinformation in eines der Felder kopieren.</translation>
    </message>
    <message>
        <source>GPS-Koordinaten</source>
        <translation>GPS-Koordinaten</translation>
    </message>
    <message>
        <source>Breitengrad:</source>
        <translation>Breitengrad:</translation>
    </message>
    <message>
        <source>Längengrad:</source>
        <translation>Längengrad:</translation>
    </message>
    <message>
        <source>Richtung Bildmitte (°):</source>
        <translation>Richtung Bildmitte (°):</translation>
    </message>
    <message>
        <source>Höhe (m):</source>
        <translation>Höhe (m):</translation>
    </message>
</context>
<context>
    <name>Hotspots</name>
    <message>
        <source>Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von %d Pixel aufweisen!</source>
        <translation>Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von %d Pixel aufweisen!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>HsConfigWidget</name>
    <message>
        <source>Transparenz (regulär):</source>
        <translation>Transparenz (regulär):</translation>
    </message>
    <message>
        <source>Transparenz (onhover):</source>
        <translation>Transparenz (onhover):</translation>
    </message>
    <message>
        <source>Verzögerung:</source>
        <translation>Verzögerung:</translation>
    </message>
    <message>
        <source> sek</source>
        <translation> sek</translation>
    </message>
    <message>
        <source>Bildrate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> fps</translation>
    </message>
    <message>
        <source>Wiederholungen:</source>
        <translation>Wiederholungen:</translation>
    </message>
</context>
<context>
    <name>ImageFormats</name>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert.</source>
        <translation>Fehler beim Speichern! Bild wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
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
        <translation>%1 x %2 Pixel haben in einer Datei von %3 Bytes keinen Platz</translation>
    </message>
    <message>
        <source>%1 x %2 Pixel brauchen %3 MB, mehr als die %4 MB Speicher des Programms</source>
        <translation>%1 x %2 Pixel brauchen %3 MB, mehr als die %4 MB Speicher des Programms</translation>
    </message>
</context>
<context>
    <name>ImageManageWidget</name>
    <message>
        <source>%d Bilder</source>
        <translation>%d Bilder</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge (fullframe)</source>
        <translation>Vollbild-Fischauge (fullframe)</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge (circular)</source>
        <translation>Rundbild-Fischauge (circular)</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>reguläres Objektiv</translation>
    </message>
    <message>
        <source>Brennweite &amp;nbsp;</source>
        <translation>Brennweite &amp;nbsp;</translation>
    </message>
    <message>
        <source>Abmessungen &amp;nbsp;</source>
        <translation>Abmessungen &amp;nbsp;</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Brennweite (berechnet) &amp;nbsp;</source>
        <translation>Brennweite (berechnet) &amp;nbsp;</translation>
    </message>
    <message>
        <source>HFoV &amp;nbsp;</source>
        <translation>HFoV &amp;nbsp;</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]...&amp;nbsp;</source>
        <translation>Objektiv-Parameter [a,b,c,d,x,y]...&amp;nbsp;</translation>
    </message>
    <message>
        <source>Vignettierung [v1,v2,v3]...&amp;nbsp;</source>
        <translation>Vignettierung [v1,v2,v3]...&amp;nbsp;</translation>
    </message>
    <message>
        <source>1 Bild</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>variabel</source>
        <translation>variabel</translation>
    </message>
    <message>
        <source> Pixel</source>
        <translation> Pixel</translation>
    </message>
    <message>
        <source> Bit</source>
        <translation> Bit</translation>
    </message>
    <message>
        <source> bei </source>
        <translation> bei </translation>
    </message>
    <message>
        <source>nicht zugeordnet</source>
        <translation>nicht zugeordnet</translation>
    </message>
    <message>
        <source>bearbeiten</source>
        <translation>bearbeiten</translation>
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
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Weißabgleich (R/B)</source>
        <translation>Weißabgleich (R/B)</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Name: </source>
        <translation>&lt;nobr&gt;Name: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Brennweite: </source>
        <translation>&lt;nobr&gt;Brennweite: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Belichtung: </source>
        <translation>&lt;nobr&gt;Belichtung: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;ISO: </source>
        <translation>&lt;nobr&gt;ISO: </translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Abmessungen: </source>
        <translation>&lt;nobr&gt;Abmessungen: </translation>
    </message>
    <message>
        <source> Pixel </source>
        <translation> Pixel </translation>
    </message>
    <message>
        <source> Bit)</source>
        <translation> Bit)</translation>
    </message>
    <message>
        <source>&lt;nobr&gt;Aufnahmedatum: </source>
        <translation>&lt;nobr&gt;Aufnahmedatum: </translation>
    </message>
    <message>
        <source>Name &amp;nbsp;</source>
        <translation>Name &amp;nbsp;</translation>
    </message>
    <message>
        <source>Aufnahmedatum &amp;nbsp;</source>
        <translation>Aufnahmedatum &amp;nbsp;</translation>
    </message>
    <message>
        <source>Belichtung &amp;nbsp;</source>
        <translation>Belichtung &amp;nbsp;</translation>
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
        <translation>Kontrollpunkte bearbeiten</translation>
    </message>
    <message>
        <source>Es können hier die Kontrollpunkte bearbeitet werden, welche die Bilder verbinden.
Markieren Sie gemeinsame Elemente in zwei Bildern, um einen Kontrollpunkt einzufügen. Mit dem Flächen-Werkzeug können Sie gemeinsame Bereiche markieren, um Kontrollpunkte automatisch zu ergänzen.
Mit &quot;Entf&quot; können bestehende Kontrollpunkte gelöscht werden. Schlecht platzierte Kontrollpunkte können durch Verschieben mit der Maus korrigiert werden.</source>
        <translation>Es können hier die Kontrollpunkte bearbeitet werden, welche die Bilder verbinden.
Markieren Sie gemeinsame Elemente in zwei Bildern, um einen Kontrollpunkt einzufügen. Mit dem Flächen-Werkzeug können Sie gemeinsame Bereiche markieren, um Kontrollpunkte automatisch zu ergänzen.
Mit &quot;Entf&quot; können bestehende Kontrollpunkte gelöscht werden. Schlecht platzierte Kontrollpunkte können durch Verschieben mit der Maus korrigiert werden.</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Punkt-Werkzeug</source>
        <translation>Punkt-Werkzeug</translation>
    </message>
    <message>
        <source>Punkte markieren, um einen neuen Kontrollpunkt hinzuzufügen oder zu selektieren</source>
        <translation>Punkte markieren, um einen neuen Kontrollpunkt hinzuzufügen oder zu selektieren</translation>
    </message>
    <message>
        <source>Flächen-Werkzeug</source>
        <translation>Flächen-Werkzeug</translation>
    </message>
    <message>
        <source>Bereiche markieren, um Gruppen von Kontrollpunkten hinzuzufügen oder zu entfernen</source>
        <translation>Bereiche markieren, um Gruppen von Kontrollpunkten hinzuzufügen oder zu entfernen</translation>
    </message>
    <message>
        <source>Bild-Verknüpfungen</source>
        <translation>Bild-Verknüpfungen</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Kontrollpunkte</translation>
    </message>
    <message>
        <source>Verknüpfungen zwischen den Bildern</source>
        <translation>Verknüpfungen zwischen den Bildern</translation>
    </message>
    <message>
        <source>Doppelklicken auf ein Bildpaar, um es im Editor zu öffnen</source>
        <translation>Doppelklicken auf ein Bildpaar, um es im Editor zu öffnen</translation>
    </message>
    <message>
        <source>Verknüpfung löschen</source>
        <translation>Verknüpfung löschen</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Schlechte Kontrollpunkte entfernen</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte aus allen Bild-Verknüpfungen entfernen und Ausrichtung optimieren</source>
        <translation>Schlechte Kontrollpunkte aus allen Bild-Verknüpfungen entfernen und Ausrichtung optimieren</translation>
    </message>
    <message>
        <source>Alle Kontrollpunkte neu verteilen</source>
        <translation>Alle Kontrollpunkte neu verteilen</translation>
    </message>
    <message>
        <source>Kontrollpunkte in allen Verknüpfungen neu verteilen</source>
        <translation>Kontrollpunkte in allen Verknüpfungen neu verteilen</translation>
    </message>
    <message>
        <source>Weitere Bild-Verknüpfungen suchen</source>
        <translation>Weitere Bild-Verknüpfungen suchen</translation>
    </message>
    <message>
        <source>Sucht anhand der aktuellen Ausrichtung weitere Bildverknüpfungen und ergänzt diese</source>
        <translation>Sucht anhand der aktuellen Ausrichtung weitere Bildverknüpfungen und ergänzt diese</translation>
    </message>
    <message>
        <source>Kontrollpunkte Bild 1 und 2</source>
        <translation>Kontrollpunkte Bild 1 und 2</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Ausgewählte Kontrollpunkte löschen</source>
        <translation>Ausgewählte Kontrollpunkte löschen</translation>
    </message>
    <message>
        <source>Ausrichtung aktualisieren</source>
        <translation>Ausrichtung aktualisieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LensDatabaseDialog</name>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Vollbild-Fischauge</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>Rundbild-Fischauge</translation>
    </message>
    <message>
        <source>reguläres Objektiv</source>
        <translation>reguläres Objektiv</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</translation>
    </message>
    <message>
        <source>&lt;unbenannt&gt;</source>
        <translation>&lt;unbenannt&gt;</translation>
    </message>
    <message>
        <source>Datenbank-Eintrag: </source>
        <translation>Datenbank-Eintrag: </translation>
    </message>
    <message>
        <source>Neuer Eintrag: </source>
        <translation>Neuer Eintrag: </translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Brennweite:</translation>
    </message>
    <message>
        <source> mm&lt;/b&gt;,  (</source>
        <translation> mm&lt;/b&gt;,  (</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignettierung [v1, v2, v3]:</translation>
    </message>
    <message>
        <source>Eintrag vorhanden</source>
        <translation>Eintrag vorhanden</translation>
    </message>
    <message>
        <source>Ein gleichnamiger Eintrag ist bereits vorhanden. Überschreiben?</source>
        <translation>Ein gleichnamiger Eintrag ist bereits vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Möchten Sie diesen Eintrag wirklich löschen?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Objektiv-Datenbank</source>
        <translation>Objektiv-Datenbank</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Laden und Speichern von&lt;br/&gt;Brennweite, Objektiv- und Vignettierungsparametern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Laden und Speichern von&lt;br/&gt;Brennweite, Objektiv- und Vignettierungsparametern&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Aktuelles Objektiv eintragen</source>
        <translation>Aktuelles Objektiv eintragen</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>&lt;p&gt;Linsenparameter:&lt;br/&gt;-&lt;br/&gt;Vignettierung:&lt;br/&gt;-&lt;br/&gt;-&lt;br/&gt;-&lt;/p&gt;</source>
        <translation>&lt;p&gt;Linsenparameter:&lt;br/&gt;-&lt;br/&gt;Vignettierung:&lt;br/&gt;-&lt;br/&gt;-&lt;br/&gt;-&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
</context>
<context>
    <name>LensParametersDialog</name>
    <message>
        <source>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</source>
        <translation>Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:</translation>
    </message>
    <message>
        <source>Vignettierung [v1, v2, v3]:</source>
        <translation>Vignettierung [v1, v2, v3]:</translation>
    </message>
    <message>
        <source>Objektiv-Parameter und Vignettierung</source>
        <translation>Objektiv-Parameter und Vignettierung</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Brennweite und Verzeichnung</source>
        <translation>Brennweite und Verzeichnung</translation>
    </message>
    <message>
        <source>Automatisch ermitteln</source>
        <translation>Automatisch ermitteln</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Brennweite:</translation>
    </message>
    <message>
        <source>35mm-Äquivalent bei Digitalkameras</source>
        <translation>35mm-Äquivalent bei Digitalkameras</translation>
    </message>
    <message>
        <source>HFoV:</source>
        <translation>HFoV:</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Horizontales Sichtfeld (Field-of-View)</translation>
    </message>
    <message>
        <source>Regulär (rectilinear)</source>
        <translation>Regulär (rectilinear)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge</source>
        <translation>Vollbild-Fischauge</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge</source>
        <translation>Rundbild-Fischauge</translation>
    </message>
    <message>
        <source>Objektiv-Typ:</source>
        <translation>Objektiv-Typ:</translation>
    </message>
    <message>
        <source>Verzeichnung bearbeiten</source>
        <translation>Verzeichnung bearbeiten</translation>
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
        <source>x-Shift:</source>
        <translation>x-Shift:</translation>
    </message>
    <message>
        <source>y-Shift:</source>
        <translation>y-Shift:</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>Vignettierung bearbeiten</source>
        <translation>Vignettierung bearbeiten</translation>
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
        <translation>Objektiv-Datenbank...</translation>
    </message>
</context>
<context>
    <name>LicensesDialog</name>
    <message>
        <source>Drittanbieter-Lizenzinformation</source>
        <translation>Drittanbieter-Lizenzinformation</translation>
    </message>
</context>
<context>
    <name>MDIChildWin</name>
    <message>
        <source>Bild(er) drehen</source>
        <translation>Bild(er) drehen</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>2D-Ansicht</source>
        <translation>2D-Ansicht</translation>
    </message>
</context>
<context>
    <name>MainDlg</name>
    <message>
        <source>Interaktives HTML5-Panorama/Zoom-Bild speichern...</source>
        <translation>Interaktives HTML5-Panorama/Zoom-Bild speichern...</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Darstellungs-Typ:</source>
        <translation>Darstellungs-Typ:</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Ausgabe</translation>
    </message>
</context>
<context>
    <name>MaskDialog</name>
    <message>
        <source>Maskierung bearbeiten</source>
        <translation>Maskierung bearbeiten</translation>
    </message>
    <message>
        <source>Mit einer Maske können Sie unerwünschte Bereiche von der Verwendung im Panorama ausschließen.
So lassen sich z.B. ein Stativ oder Personen und Objekte, die in einem Bild in den Überlappungsbereich ragen aus dem Panorama entfernen.
Sie können die Maske mit der Maus auftragen. Die linke Maustaste fügt Bereiche zur Maske hinzu, die rechte dient zum Löschen.
Ändern Sie die Pinselgröße mit [Alt]+[Linke Maustaste nach links/rechts].</source>
        <translation>Mit einer Maske können Sie unerwünschte Bereiche von der Verwendung im Panorama ausschließen.
So lassen sich z.B. ein Stativ oder Personen und Objekte, die in einem Bild in den Überlappungsbereich ragen aus dem Panorama entfernen.
Sie können die Maske mit der Maus auftragen. Die linke Maustaste fügt Bereiche zur Maske hinzu, die rechte dient zum Löschen.
Ändern Sie die Pinselgröße mit [Alt]+[Linke Maustaste nach links/rechts].</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Maske laden</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Maske speichern</translation>
    </message>
    <message>
        <source>Alles maskieren</source>
        <translation>Alles maskieren</translation>
    </message>
    <message>
        <source>Maske löschen</source>
        <translation>Maske löschen</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Eine Ansicht</source>
        <translation>Eine Ansicht</translation>
    </message>
    <message>
        <source>Geteilte Ansicht</source>
        <translation>Geteilte Ansicht</translation>
    </message>
    <message>
        <source>Maskierungs-Werkzeug</source>
        <translation>Maskierungs-Werkzeug</translation>
    </message>
    <message>
        <source>Pinselgröße:</source>
        <translation>Pinselgröße:</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>klein</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Rund</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Quadratisch</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Vorschaufarbe:</source>
        <translation>Vorschaufarbe:</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Keine Kontrollpunkte in maskierten Bereichen</source>
        <translation>Keine Kontrollpunkte in maskierten Bereichen</translation>
    </message>
    <message>
        <source>Es werden keine Kontrollpunkte in maskierten Bereichen angelegt. Vorhandene Kontrollpunkte werden gelöscht.</source>
        <translation>Es werden keine Kontrollpunkte in maskierten Bereichen angelegt. Vorhandene Kontrollpunkte werden gelöscht.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Diesen Hinweis nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>PanoImportDialog</name>
    <message>
        <source>Die folgenden Eingaben sind für die korrekte Darstellung als HTML5-Panorama nötig.
Wenn das Panorama nur als Bild oder für den Druck weiterverarbeitet werden soll, sind diese Daten nicht von Bedeutung.</source>
        <translation>Die folgenden Eingaben sind für die korrekte Darstellung als HTML5-Panorama nötig.
Wenn das Panorama nur als Bild oder für den Druck weiterverarbeitet werden soll, sind diese Daten nicht von Bedeutung.</translation>
    </message>
    <message>
        <source>Bestehendes Panoramabild importieren</source>
        <translation>Bestehendes Panoramabild importieren</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Panorama-Eigenschaften</source>
        <translation>Panorama-Eigenschaften</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>360°-Rundum-Panorama</source>
        <translation>360°-Rundum-Panorama</translation>
    </message>
    <message>
        <source>Weitwinkel-Panorama (nicht-360°)</source>
        <translation>Weitwinkel-Panorama (nicht-360°)</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projektion:</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV):</source>
        <translation>Horizontaler Bildwinkel (HFOV):</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV):</source>
        <translation>Vertikaler Bildwinkel (VFOV):</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld:</source>
        <translation>Bereich vertikales Sichtfeld:</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Lage des Horizonts:</source>
        <translation>Lage des Horizonts:</translation>
    </message>
    <message>
        <source>Fortfahren mit Horizont begradigen</source>
        <translation>Fortfahren mit Horizont begradigen</translation>
    </message>
    <message>
        <source>Fortfahren mit Zuschneiden</source>
        <translation>Fortfahren mit Zuschneiden</translation>
    </message>
</context>
<context>
    <name>PanoInfoDialog</name>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Eigenschaften Panorama</translation>
    </message>
    <message>
        <source>In Zwischenablage kopieren</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Objektiv-Parameter [a,b,c,d,x,y]</source>
        <translation>Objektiv-Parameter [a,b,c,d,x,y]</translation>
    </message>
    <message>
        <source>Vignettierungsparameter [v1,v2,v3]</source>
        <translation>Vignettierungsparameter [v1,v2,v3]</translation>
    </message>
    <message>
        <source>Farbprofil</source>
        <translation>Farbprofil</translation>
    </message>
    <message>
        <source>Dateinamen Einzelbilder</source>
        <translation>Dateinamen Einzelbilder</translation>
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
        <translation>Fehler beim Laden als Bild von %ls !</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Bild %ls laden...</source>
        <translation>Bild %ls laden...</translation>
    </message>
    <message>
        <source>Datei %ls nicht gefunden!</source>
        <translation>Datei %ls nicht gefunden!</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat in Datei %ls !</source>
        <translation>Unbekanntes Bildformat in Datei %ls !</translation>
    </message>
    <message>
        <source>Fehler beim Laden von %ls !</source>
        <translation>Fehler beim Laden von %ls !</translation>
    </message>
    <message>
        <source>Die Bildpunkte dieser Bilder konnten nicht wieder geladen werden, ihre temporären Dateien fehlen:
%ls
Bitte das Projekt neu öffnen.</source>
        <translation>Die Bildpunkte dieser Bilder konnten nicht wieder geladen werden, ihre temporären Dateien fehlen:
%ls
Bitte das Projekt neu öffnen.</translation>
    </message>
</context>
<context>
    <name>PanoramaMultiRow</name>
    <message>
        <source>Belichtung angleichen...</source>
        <translation>Belichtung angleichen...</translation>
    </message>
    <message>
        <source>Bilder analysieren...</source>
        <translation>Bilder analysieren...</translation>
    </message>
    <message>
        <source>Überblenden/Rendern...</source>
        <translation>Überblenden/Rendern...</translation>
    </message>
    <message>
        <source>Bilder ausrichten...</source>
        <translation>Bilder ausrichten...</translation>
    </message>
    <message>
        <source>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</source>
        <translation>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PanoramaSingleRow</name>
    <message>
        <source>Panoramabild berechnen</source>
        <translation>Panoramabild berechnen</translation>
    </message>
    <message>
        <source>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</source>
        <translation>Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!
Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</translation>
    </message>
    <message>
        <source>Bild %1 verformen...</source>
        <translation>Bild %1 verformen...</translation>
    </message>
    <message>
        <source>Überlappung Bild %1 und %2 suchen...</source>
        <translation>Überlappung Bild %1 und %2 suchen...</translation>
    </message>
    <message>
        <source>Nur sehr kleine Überlappungen gefunden!
Trotzdem versuchen Brennweite zu bestimmen?</source>
        <translation>Nur sehr kleine Überlappungen gefunden!
Trotzdem versuchen Brennweite zu bestimmen?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Brennweite abschätzen...</source>
        <translation>Brennweite abschätzen...</translation>
    </message>
    <message>
        <source>Bilder verformen...</source>
        <translation>Bilder verformen...</translation>
    </message>
    <message>
        <source>Bildüberlappungen ermitteln...</source>
        <translation>Bildüberlappungen ermitteln...</translation>
    </message>
    <message>
        <source>Details anpassen...</source>
        <translation>Details anpassen...</translation>
    </message>
    <message>
        <source>Überblenden...</source>
        <translation>Überblenden...</translation>
    </message>
    <message>
        <source>Vignettierung abschätzen...</source>
        <translation>Vignettierung abschätzen...</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PicInfoDialog</name>
    <message>
        <source>Bildinformation</source>
        <translation>Bildinformation</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Dateityp</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Bildgröße</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <source>Farbprofil</source>
        <translation>Farbprofil</translation>
    </message>
    <message>
        <source>EXIF Daten</source>
        <translation>EXIF Daten</translation>
    </message>
    <message>
        <source>%dx%d Pixel</source>
        <translation>%dx%d Pixel</translation>
    </message>
    <message>
        <source>%d Bit/Kanal</source>
        <translation>%d Bit/Kanal</translation>
    </message>
</context>
<context>
    <name>PopupOverviewDialog</name>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>PrefsDialog</name>
    <message>
        <source>keines (sRGB)</source>
        <translation>keines (sRGB)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Ordner zum Speichern temporärer Daten</source>
        <translation>Ordner zum Speichern temporärer Daten</translation>
    </message>
    <message>
        <source>Temp-Ordner des Systems verwenden</source>
        <translation>Temp-Ordner des Systems verwenden</translation>
    </message>
    <message>
        <source>Anderen Ordner verwenden</source>
        <translation>Anderen Ordner verwenden</translation>
    </message>
    <message>
        <source>Ordner...</source>
        <translation>Ordner...</translation>
    </message>
    <message>
        <source>Ordner:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Farbschema:</source>
        <translation>Farbschema:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Projektauswahl-Fenster anzeigen</source>
        <translation>Projektauswahl-Fenster anzeigen</translation>
    </message>
    <message>
        <source>Projektauswahl-Fenster beim Erstellen eines neuen Projekts anzeigen</source>
        <translation>Projektauswahl-Fenster beim Erstellen eines neuen Projekts anzeigen</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Zeige Hinweis, wenn:</source>
        <translation>Zeige Hinweis, wenn:</translation>
    </message>
    <message>
        <source>Die Viewpoint-Korrektur aktiviert wird</source>
        <translation>Die Viewpoint-Korrektur aktiviert wird</translation>
    </message>
    <message>
        <source>Das Projekt Polygon-Hotspots enthält</source>
        <translation>Das Projekt Polygon-Hotspots enthält</translation>
    </message>
    <message>
        <source>Das Panorama die Maximalgröße für manche Bildformate überschreitet</source>
        <translation>Das Panorama die Maximalgröße für manche Bildformate überschreitet</translation>
    </message>
    <message>
        <source>In den kontrollpunktgestützten Modus umgeschaltet wird</source>
        <translation>In den kontrollpunktgestützten Modus umgeschaltet wird</translation>
    </message>
    <message>
        <source>Automatisch auf Updates prüfen</source>
        <translation>Automatisch auf Updates prüfen</translation>
    </message>
    <message>
        <source>Einzelbilder-Import / Panorama-Export</source>
        <translation>Einzelbilder-Import / Panorama-Export</translation>
    </message>
    <message>
        <source>Bilder anhand EXIF-Daten automatisch drehen</source>
        <translation>Bilder anhand EXIF-Daten automatisch drehen</translation>
    </message>
    <message>
        <source>Orientierung der Bilder (Hoch-/Querformat) erkennen und verarbeiten</source>
        <translation>Orientierung der Bilder (Hoch-/Querformat) erkennen und verarbeiten</translation>
    </message>
    <message>
        <source>EXIF-Daten in Panorama übernehmen</source>
        <translation>EXIF-Daten in Panorama übernehmen</translation>
    </message>
    <message>
        <source>Quellverzeichnis beim Speichern vorschlagen</source>
        <translation>Quellverzeichnis beim Speichern vorschlagen</translation>
    </message>
    <message>
        <source>Namensvorschlag aus Einzelbild beim Speichern</source>
        <translation>Namensvorschlag aus Einzelbild beim Speichern</translation>
    </message>
    <message>
        <source>Metadaten für Google+™/Google Maps™ Views hinzufügen</source>
        <translation>Metadaten für Google+™/Google Maps™ Views hinzufügen</translation>
    </message>
    <message>
        <source>Fügt bei sphärischen (equirectanglar) Panoramen Metadaten für die Erkennung als Panorama in Google+/Google Maps Views hinzu.</source>
        <translation>Fügt bei sphärischen (equirectanglar) Panoramen Metadaten für die Erkennung als Panorama in Google+/Google Maps Views hinzu.</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</translation>
    </message>
    <message>
        <source>Stitch-Parameter</source>
        <translation>Stitch-Parameter</translation>
    </message>
    <message>
        <source>Mehrreihige Panoramen</source>
        <translation>Mehrreihige Panoramen</translation>
    </message>
    <message>
        <source>Einreihige Panoramen</source>
        <translation>Einreihige Panoramen</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Qualität der Bilderkennung:</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Kontrollpunkte automatisch optimieren</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte nach dem Ausrichten automatisch optimieren</source>
        <translation>Schlechte Kontrollpunkte nach dem Ausrichten automatisch optimieren</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für reguläre Objektive:</source>
        <translation>Aktion beim Optimieren für reguläre Objektive:</translation>
    </message>
    <message>
        <source>Aktion beim Optimieren für Fischaugen-Objektive:</source>
        <translation>Aktion beim Optimieren für Fischaugen-Objektive:</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte entfernen</source>
        <translation>Schlechte Kontrollpunkte entfernen</translation>
    </message>
    <message>
        <source>Neuverteilung + schlechte Kontrollpunkte entfernen</source>
        <translation>Neuverteilung + schlechte Kontrollpunkte entfernen</translation>
    </message>
    <message>
        <source>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt;= 18mm)</source>
        <translation>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt;= 18mm)</translation>
    </message>
    <message>
        <source>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt; 16mm)</source>
        <translation>Automatisch starke Linsenentzerrung bei sehr kurzen Brennweiten (&lt; 16mm)</translation>
    </message>
    <message>
        <source>Überblend-Verfahren:</source>
        <translation>Überblend-Verfahren:</translation>
    </message>
    <message>
        <source>Adaptives Multiband-Blending (Anti-Ghost)</source>
        <translation>Adaptives Multiband-Blending (Anti-Ghost)</translation>
    </message>
    <message>
        <source>Adaptives Multiband bei Panoramen bis</source>
        <translation>Adaptives Multiband bei Panoramen bis</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Megapixel</translation>
    </message>
    <message>
        <source>Statisches Multiband-Blending (Standard)</source>
        <translation>Statisches Multiband-Blending (Standard)</translation>
    </message>
    <message>
        <source>Überlappungen der Einzelbilder</source>
        <translation>Überlappungen der Einzelbilder</translation>
    </message>
    <message>
        <source>Minimale Überlappung:</source>
        <translation>Minimale Überlappung:</translation>
    </message>
    <message>
        <source>Maximale Überlappung:</source>
        <translation>Maximale Überlappung:</translation>
    </message>
    <message>
        <source>Max. vertikaler Versatz:</source>
        <translation>Max. vertikaler Versatz:</translation>
    </message>
    <message>
        <source>Detailanpassungen zwischen den Bildern</source>
        <translation>Detailanpassungen zwischen den Bildern</translation>
    </message>
    <message>
        <source>Iterationstiefe:</source>
        <translation>Iterationstiefe:</translation>
    </message>
    <message>
        <source>Minimale Kachelgröße:</source>
        <translation>Minimale Kachelgröße:</translation>
    </message>
    <message>
        <source>20%</source>
        <translation>20%</translation>
    </message>
    <message>
        <source>Größe der Einzelbilder in Vorschau reduzieren auf:</source>
        <translation>Größe der Einzelbilder in Vorschau reduzieren auf:</translation>
    </message>
    <message>
        <source>Belichtungskorrektur</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <source>Belichtungskorrektur des Panoramas</source>
        <translation>Belichtungskorrektur des Panoramas</translation>
    </message>
    <message>
        <source>Gesamthelligkeit verbessern</source>
        <translation>Gesamthelligkeit verbessern</translation>
    </message>
    <message>
        <source>Belichtung der Einzelbilder angleichen</source>
        <translation>Belichtung der Einzelbilder angleichen</translation>
    </message>
    <message>
        <source>Helligkeit der Einzelbilder einander angleichen</source>
        <translation>Helligkeit der Einzelbilder einander angleichen</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder angleichen</source>
        <translation>Weißabgleich der Einzelbilder angleichen</translation>
    </message>
    <message>
        <source>Farbtemperatur der Einzelbilder einander angleichen</source>
        <translation>Farbtemperatur der Einzelbilder einander angleichen</translation>
    </message>
    <message>
        <source>&quot;Exif-Brennweite verwenden&quot; voreinstellen</source>
        <translation>&quot;Exif-Brennweite verwenden&quot; voreinstellen</translation>
    </message>
    <message>
        <source>Digitalkameras in Datenbank</source>
        <translation>Digitalkameras in Datenbank</translation>
    </message>
    <message>
        <source>Hinzufügen...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Bearbeiten...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Hinweis: Die Produkt- und Markennamen der Kameras sind eingetragene Warenzeichen Ihrer jeweiligen Eigentümer.</source>
        <translation>Hinweis: Die Produkt- und Markennamen der Kameras sind eingetragene Warenzeichen Ihrer jeweiligen Eigentümer.</translation>
    </message>
    <message>
        <source>Farbverwaltung</source>
        <translation>Farbverwaltung</translation>
    </message>
    <message>
        <source>Farbverwaltung aktiv (ICC-Farbprofile nutzen und übertragen)</source>
        <translation>Farbverwaltung aktiv (ICC-Farbprofile nutzen und übertragen)</translation>
    </message>
    <message>
        <source>Darstellung auf dem Bildschirm:</source>
        <translation>Darstellung auf dem Bildschirm:</translation>
    </message>
    <message>
        <source>Keine Farbkorrektur</source>
        <translation>Keine Farbkorrektur</translation>
    </message>
    <message>
        <source>Farbkorrigierte Darstellung</source>
        <translation>Farbkorrigierte Darstellung</translation>
    </message>
    <message>
        <source>System-Bildschirmprofil:</source>
        <translation>System-Bildschirmprofil:</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Kameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Englisch</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Französisch</source>
        <translation>Französisch</translation>
    </message>
</context>
<context>
    <name>PreviewRenderer</name>
    <message>
        <source>Horizont</source>
        <translation>Horizont</translation>
    </message>
</context>
<context>
    <name>PrintPosterDialog</name>
    <message>
        <source>Druckvorschau</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Einrichten...</source>
        <translation>Einrichten...</translation>
    </message>
    <message>
        <source>Ganzes Poster anzeigen</source>
        <translation>Ganzes Poster anzeigen</translation>
    </message>
    <message>
        <source>zoomIn</source>
        <translation>zoomIn</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>zoomOut</source>
        <translation>zoomOut</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Alle Seiten zum Drucken auswählen</source>
        <translation>Alle Seiten zum Drucken auswählen</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>+10 %</source>
        <translation>+10 %</translation>
    </message>
    <message>
        <source>Bild 10% vergrößern</source>
        <translation>Bild 10% vergrößern</translation>
    </message>
    <message>
        <source>-10 %</source>
        <translation>-10 %</translation>
    </message>
    <message>
        <source>Bild 10% verkleinern</source>
        <translation>Bild 10% verkleinern</translation>
    </message>
    <message>
        <source>Auf Seitenbreite</source>
        <translation>Auf Seitenbreite</translation>
    </message>
    <message>
        <source>Seitenbreite komplett ausfüllen</source>
        <translation>Seitenbreite komplett ausfüllen</translation>
    </message>
    <message>
        <source>Auf Seitenhöhe</source>
        <translation>Auf Seitenhöhe</translation>
    </message>
    <message>
        <source>Seitenhöhe komplett ausfüllen</source>
        <translation>Seitenhöhe komplett ausfüllen</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Seitenzahl: 99 x 99 Seiten</source>
        <translation>Seitenzahl: 99 x 99 Seiten</translation>
    </message>
    <message>
        <source>0 Seite(n) ausgewählt</source>
        <translation>0 Seite(n) ausgewählt</translation>
    </message>
    <message>
        <source>Seitenränder</source>
        <translation>Seitenränder</translation>
    </message>
    <message>
        <source>links:</source>
        <translation>links:</translation>
    </message>
    <message>
        <source>rechts:</source>
        <translation>rechts:</translation>
    </message>
    <message>
        <source>oben:</source>
        <translation>oben:</translation>
    </message>
    <message>
        <source>unten:</source>
        <translation>unten:</translation>
    </message>
    <message>
        <source>Markierungen</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Schnittmarken</source>
        <translation>Schnittmarken</translation>
    </message>
    <message>
        <source>Kleberänder</source>
        <translation>Kleberänder</translation>
    </message>
    <message>
        <source>Überfüllung</source>
        <translation>Überfüllung</translation>
    </message>
    <message>
        <source>links und oben:</source>
        <translation>links und oben:</translation>
    </message>
    <message>
        <source>Mit überlappenden Bereichen an den Klebestellen drucken, um weiße Ränder nach Schneiden und Kleben zu vermeiden.</source>
        <translation>Mit überlappenden Bereichen an den Klebestellen drucken, um weiße Ränder nach Schneiden und Kleben zu vermeiden.</translation>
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
        <translation>Fortschritt...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProjectTypeDialog</name>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Dient z.B. dem Zusammenfügen von gescannten Kartenteilen.</source>
        <translation>Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Dient z.B. dem Zusammenfügen von gescannten Kartenteilen.</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe z.B. als interaktives Panorama.</source>
        <translation>Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe z.B. als interaktives Panorama.</translation>
    </message>
    <message>
        <source>Ein bestehendes Vexora-Projekt öffnen und bearbeiten oder ausgeben.</source>
        <translation>Ein bestehendes Vexora-Projekt öffnen und bearbeiten oder ausgeben.</translation>
    </message>
    <message>
        <source>Neues Projekt - Aufgabe auswählen</source>
        <translation>Neues Projekt - Aufgabe auswählen</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama erstellen</source>
        <translation>Mehrreihiges Panorama erstellen</translation>
    </message>
    <message>
        <source>Einreihiges Panorama erstellen</source>
        <translation>Einreihiges Panorama erstellen</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Dokument zusammenfügen</translation>
    </message>
    <message>
        <source>Panoramabild importieren</source>
        <translation>Panoramabild importieren</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht mehr anzeigen</source>
        <translation>Dieses Fenster nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Fügt Bilder zu einem klassischen, einreihigen Teil- oder 360°-Rundum-Panorama zusammen.</source>
        <translation>Fügt Bilder zu einem klassischen, einreihigen Teil- oder 360°-Rundum-Panorama zusammen.</translation>
    </message>
    <message>
        <source>Fügt Bilder zusammen, die in beliebiger Anordnung oder mehreren Reihen vorliegen können. Ermöglicht komplette 360°x180°-Panoramen.</source>
        <translation>Fügt Bilder zusammen, die in beliebiger Anordnung oder mehreren Reihen vorliegen können. Ermöglicht komplette 360°x180°-Panoramen.</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Vexora Handbuch.pdf</source>
        <translation>Vexora Handbuch.pdf</translation>
    </message>
    <message>
        <source>VexoraViewer/Dokumentation.pdf</source>
        <translation>VexoraViewer/Dokumentation.pdf</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Löschen?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Es konnten keine weiteren Bilder verknüpft werden.</source>
        <translation>Es konnten keine weiteren Bilder verknüpft werden.</translation>
    </message>
    <message>
        <source>Es wurde eine Bildverknüpfung ergänzt.</source>
        <translation>Es wurde eine Bildverknüpfung ergänzt.</translation>
    </message>
    <message>
        <source>Es wurden %d Bildverknüpfungen ergänzt.</source>
        <translation>Es wurden %d Bildverknüpfungen ergänzt.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>#%d (%ls)</source>
        <translation>#%d (%ls)</translation>
    </message>
    <message>
        <source>Ansicht: %d%%</source>
        <translation>Ansicht: %d%%</translation>
    </message>
    <message>
        <source>Kontrollpunkte Bild %ls und %ls</source>
        <translation>Kontrollpunkte Bild %ls und %ls</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Eine Verknüpfung sollte aus mindestens 3 Kontrollpunkten bestehen!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Eine Verknüpfung sollte aus mindestens 3 Kontrollpunkten bestehen!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Verknüpfungen</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Kontrollpunkte</source>
        <translation>Kontrollpunkte</translation>
    </message>
    <message>
        <source>Abweichung</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Position links</source>
        <translation>Position links</translation>
    </message>
    <message>
        <source>Position rechts</source>
        <translation>Position rechts</translation>
    </message>
    <message>
        <source>Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und Vignettierungsparameter.&lt;br/&gt;&lt;b&gt;Vorsicht&lt;/b&gt;: Deaktivieren der Automatischen Ermittlung der Parameter verhindert, dass diese Parameter optimiert werden können.</source>
        <translation>Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und Vignettierungsparameter.&lt;br/&gt;&lt;b&gt;Vorsicht&lt;/b&gt;: Deaktivieren der Automatischen Ermittlung der Parameter verhindert, dass diese Parameter optimiert werden können.</translation>
    </message>
    <message>
        <source>Fehler!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>RAW-Parameter</source>
        <translation>RAW-Parameter</translation>
    </message>
    <message>
        <source>Möchten Sie die Parameter für den RAW-Import verändern?</source>
        <translation>Möchten Sie die Parameter für den RAW-Import verändern?</translation>
    </message>
    <message>
        <source>Panorama fertiggestellt</source>
        <translation>Panorama fertiggestellt</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Größe (Pixel)</source>
        <translation>Größe (Pixel)</translation>
    </message>
    <message>
        <source>Anzahl Pixel</source>
        <translation>Anzahl Pixel</translation>
    </message>
    <message>
        <source>Dateigröße unkomprimiert</source>
        <translation>Dateigröße unkomprimiert</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Horizontaler Bildwinkel (HFOV)</source>
        <translation>Horizontaler Bildwinkel (HFOV)</translation>
    </message>
    <message>
        <source>Vertikaler Bildwinkel (VFOV)</source>
        <translation>Vertikaler Bildwinkel (VFOV)</translation>
    </message>
    <message>
        <source>Bereich vertikales Sichtfeld</source>
        <translation>Bereich vertikales Sichtfeld</translation>
    </message>
    <message>
        <source>Verwendete Bilder</source>
        <translation>Verwendete Bilder</translation>
    </message>
    <message>
        <source>Farbtiefe</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Zylindrisch</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphärisch</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Wechsel auf den eingestellten temporären Ordner fehlgeschlagen</source>
        <translation>Wechsel auf den eingestellten temporären Ordner fehlgeschlagen</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung angewandt.</source>
        <translation>Die geänderte Sprach-Einstellung wird erst beim nächsten Neustart der Anwendung angewandt.</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</source>
        <translation>Fehler beim Speichern! Datenträger voll oder schreibgeschützt!</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen?</source>
        <translation>Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Alle Einstellungen auf Werkseinstellungen zurücksetzen?</source>
        <translation>Alle Einstellungen auf Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Eine Kamera mit dieser EXIF-Kennung ist bereits eingetragen! Daten ersetzen?</source>
        <translation>Eine Kamera mit dieser EXIF-Kennung ist bereits eingetragen! Daten ersetzen?</translation>
    </message>
    <message>
        <source>Kamera wirklich aus der Liste entfernen?</source>
        <translation>Kamera wirklich aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Ordner auswählen:</source>
        <translation>Ordner auswählen:</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Bikubisch (normal)</source>
        <translation>Bikubisch (normal)</translation>
    </message>
    <message>
        <source>Bikubisch (schärfer)</source>
        <translation>Bikubisch (schärfer)</translation>
    </message>
    <message>
        <source>Bikubisch (weicher)</source>
        <translation>Bikubisch (weicher)</translation>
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
        <translation>Keine (NN)</translation>
    </message>
    <message>
        <source>Sehr gut</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Ausreichend (leicht interpoliert)</source>
        <translation>Ausreichend (leicht interpoliert)</translation>
    </message>
    <message>
        <source>Schlecht (stark interpoliert bzw. vergrößert)</source>
        <translation>Schlecht (stark interpoliert bzw. vergrößert)</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Als Bild speichern unter...</translation>
    </message>
    <message>
        <source>%ls besteht bereits.
Möchten Sie sie ersetzen?</source>
        <translation>%ls besteht bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Bild/Gruppe</source>
        <translation>Bild/Gruppe</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>Ausrichtung (yaw|pitch|roll)</source>
        <translation>Ausrichtung (yaw|pitch|roll)</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur</source>
        <translation>Viewpoint-Korrektur</translation>
    </message>
    <message>
        <source>Belichtungs-Korrektur</source>
        <translation>Belichtungs-Korrektur</translation>
    </message>
    <message>
        <source>Die Viewpoint- oder Standpunkt-Korrektur ermöglicht es Bilder zu optimieren, die nicht exakt aus dem Mittelpunkt der Szene (Nodalpunkt) aufgenommen wurden.
Sie sollte nur für ausgewählte Bilder eines Panoramas aktiviert werden.
Insbesondere bei Aufnahmen mit Stativ lässt sich mit der Viewpoint-Korrektur ein weiteres, freihand aufgenommenes Nadirbild (Bodenbild) sehr gut ins Panorama einpassen.</source>
        <translation>Die Viewpoint- oder Standpunkt-Korrektur ermöglicht es Bilder zu optimieren, die nicht exakt aus dem Mittelpunkt der Szene (Nodalpunkt) aufgenommen wurden.
Sie sollte nur für ausgewählte Bilder eines Panoramas aktiviert werden.
Insbesondere bei Aufnahmen mit Stativ lässt sich mit der Viewpoint-Korrektur ein weiteres, freihand aufgenommenes Nadirbild (Bodenbild) sehr gut ins Panorama einpassen.</translation>
    </message>
    <message>
        <source>Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden.</source>
        <translation>Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden.</translation>
    </message>
    <message>
        <source>Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden.</source>
        <translation>Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden.</translation>
    </message>
    <message>
        <source>Ausrichtung (x-Offset|y-Offset)</source>
        <translation>Ausrichtung (x-Offset|y-Offset)</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</source>
        <translation>Nicht ausreichend Speicher im System verfügbar!
Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!</translation>
    </message>
    <message>
        <source>Zum Beispiel:</source>
        <translation>Zum Beispiel:</translation>
    </message>
    <message>
        <source>-74,0445 oder</source>
        <translation>-74,0445 oder</translation>
    </message>
    <message>
        <source> oder</source>
        <translation> oder</translation>
    </message>
    <message>
        <source>40,68925 oder</source>
        <translation>40,68925 oder</translation>
    </message>
    <message>
        <source>Filter anwenden</source>
        <translation>Filter anwenden</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Panoramabild importieren...</translation>
    </message>
    <message>
        <source>Das Panoramabild überschreitet die Maximalgröße für einige Bildformate!
Daher stehen nicht alle Formate für die Ausgabe zur Verfügung.</source>
        <translation>Das Panoramabild überschreitet die Maximalgröße für einige Bildformate!
Daher stehen nicht alle Formate für die Ausgabe zur Verfügung.</translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Diesen Hinweis nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche PSD-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche PSD-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</translation>
    </message>
    <message>
        <source>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche TIFF-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</source>
        <translation>Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche TIFF-Dateien!
Geben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus.</translation>
    </message>
    <message>
        <source>Bilder in Ebenen speichern...</source>
        <translation>Bilder in Ebenen speichern...</translation>
    </message>
    <message>
        <source>Adobe Photoshop (*.psd)|*.psd</source>
        <translation>Adobe Photoshop (*.psd)|*.psd</translation>
    </message>
    <message>
        <source>Bilder in nummerierter Folge von TIFFs speichern...</source>
        <translation>Bilder in nummerierter Folge von TIFFs speichern...</translation>
    </message>
    <message>
        <source>Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Bilder in einem Multipage-TIFF speichern...</source>
        <translation>Bilder in einem Multipage-TIFF speichern...</translation>
    </message>
    <message>
        <source>Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff</source>
        <translation>Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff</translation>
    </message>
    <message>
        <source>Bilder exportieren</source>
        <translation>Bilder exportieren</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Beim Zurücksetzen auf Einzelbilder gehen alle Berechnungen am Panorama verloren! Fortfahren ?</source>
        <translation>Beim Zurücksetzen auf Einzelbilder gehen alle Berechnungen am Panorama verloren! Fortfahren ?</translation>
    </message>
    <message>
        <source>Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!</source>
        <translation>Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!</translation>
    </message>
    <message>
        <source>Sichtfeld einstellen...</source>
        <translation>Sichtfeld einstellen...</translation>
    </message>
    <message>
        <source>Kein gültiges Panorama-Projekt!</source>
        <translation>Kein gültiges Panorama-Projekt!</translation>
    </message>
    <message>
        <source>Fehlerhaftes Panorama-Projekt!</source>
        <translation>Fehlerhaftes Panorama-Projekt!</translation>
    </message>
    <message>
        <source>Die Größe eines oder mehrerer Einzelbilder stimmt nicht mehr mit der ursprünglichen Größe überein!</source>
        <translation>Die Größe eines oder mehrerer Einzelbilder stimmt nicht mehr mit der ursprünglichen Größe überein!</translation>
    </message>
    <message>
        <source>Projekt laden...</source>
        <translation>Projekt laden...</translation>
    </message>
    <message>
        <source>Projekt speichern...</source>
        <translation>Projekt speichern...</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.vxp);;Alle Dateien (*.*)</source>
        <translation>Panorama Projekt (*.vxp);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren...</source>
        <translation>Ausrichtung optimieren...</translation>
    </message>
    <message>
        <source>Die Bilder im Panorama stimmen nur schlecht überein.
Mögliche Ursachen sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung
oder falsche Bildzuordnungen.

Sie sollten zunächst in der Bildübersicht prüfen, ob es sich nur um einzelne Bildverknüpfungen handelt,
diese können im Kontrollpunkteditor korrigiert werden,
oder ob unter &quot;Vorgaben&quot; die Brennweite oder Linsenkorrektur geändert werden muss.</source>
        <translation>Die Bilder im Panorama stimmen nur schlecht überein.
Mögliche Ursachen sind eine falsch bestimmte Brennweite, sehr große Linsenverzerrung
oder falsche Bildzuordnungen.

Sie sollten zunächst in der Bildübersicht prüfen, ob es sich nur um einzelne Bildverknüpfungen handelt,
diese können im Kontrollpunkteditor korrigiert werden,
oder ob unter &quot;Vorgaben&quot; die Brennweite oder Linsenkorrektur geändert werden muss.</translation>
    </message>
    <message>
        <source>Metadaten nutzen</source>
        <translation>Metadaten nutzen</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Panorama ausrichten</source>
        <translation>Panorama ausrichten</translation>
    </message>
    <message>
        <source>Bilder eines mehrreihigen Panoramas ausrichten</source>
        <translation>Bilder eines mehrreihigen Panoramas ausrichten</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen</source>
        <translation>Dokument zusammenfügen</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen</source>
        <translation>Eine Reihe von Teilbildern eines Dokuments zusammenfügen</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>(Teil-)Panorama ausrichten</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Bilder eines einreihigen (Teil-)Panoramas ausrichten</translation>
    </message>
    <message>
        <source>Unzureichender Speicherplatz</source>
        <translation>Unzureichender Speicherplatz</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Der temporäre Ordner %1 kann nicht angelegt werden.</source>
        <translation>Der temporäre Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Bilder importieren...</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)|*.*</source>
        <translation>Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Panorama-Projekt öffnen...</source>
        <translation>Panorama-Projekt öffnen...</translation>
    </message>
    <message>
        <source>Panorama Projekt (*.vxp)|*.vxp|Alle Dateien (*.*)|*.*</source>
        <translation>Panorama Projekt (*.vxp)|*.vxp|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Im Dateimanager zeigen</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Korrekturen am Panorama vornehmen</source>
        <translation>Korrekturen am Panorama vornehmen</translation>
    </message>
    <message>
        <source>Manuelles Bearbeiten des Panoramas</source>
        <translation>Manuelles Bearbeiten des Panoramas</translation>
    </message>
    <message>
        <source>Bildqualität verbessern</source>
        <translation>Bildqualität verbessern</translation>
    </message>
    <message>
        <source>Filter zur Verbesserung von Bildfarben und -schärfe</source>
        <translation>Filter zur Verbesserung von Bildfarben und -schärfe</translation>
    </message>
    <message>
        <source>Einzelbilder des Panoramas zur Nachbearbeitung speichern</source>
        <translation>Einzelbilder des Panoramas zur Nachbearbeitung speichern</translation>
    </message>
    <message>
        <source>Bestehende Panoramabilder importieren oder Einzelbilder exportieren</source>
        <translation>Bestehende Panoramabilder importieren oder Einzelbilder exportieren</translation>
    </message>
    <message>
        <source>Ausrichten</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>4. Schritt: Bilder ausrichten und angleichen</source>
        <translation>4. Schritt: Bilder ausrichten und angleichen</translation>
    </message>
    <message>
        <source>Bilder ausrichten</source>
        <translation>Bilder ausrichten</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Panorama speichern</source>
        <translation>Panorama speichern</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama erstellen</source>
        <translation>Mehrreihiges Panorama erstellen</translation>
    </message>
    <message>
        <source>Einreihiges Panorama erstellen</source>
        <translation>Einreihiges Panorama erstellen</translation>
    </message>
    <message>
        <source>Aufgabe:</source>
        <translation>Aufgabe:</translation>
    </message>
    <message>
        <source>Ansicht:</source>
        <translation>Ansicht:</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Optimale Höhe</source>
        <translation>Optimale Höhe</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Übersicht - Bei gedrückter linker Maustaste im Bild navigieren</source>
        <translation>Übersicht - Bei gedrückter linker Maustaste im Bild navigieren</translation>
    </message>
    <message>
        <source>Vorgang wird abgebrochen</source>
        <translation>Vorgang wird abgebrochen</translation>
    </message>
    <message>
        <source>Status: %ls</source>
        <translation>Status: %ls</translation>
    </message>
    <message>
        <source>Einstellung speichern</source>
        <translation>Einstellung speichern</translation>
    </message>
    <message>
        <source>Bezeichnung:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Statisches Multiband (Standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Adaptives Multiband (Anti-Ghost)</translation>
    </message>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Bild %d und %d:</translation>
    </message>
    <message>
        <source>Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?</source>
        <translation>Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?</translation>
    </message>
    <message>
        <source>Brennweite (35mm-Kleinbild-Äquivalent)</source>
        <translation>Brennweite (35mm-Kleinbild-Äquivalent)</translation>
    </message>
    <message>
        <source>Keine EXIF-Information</source>
        <translation>Keine EXIF-Information</translation>
    </message>
    <message>
        <source>Exif-Daten nicht ausreichend!</source>
        <translation>Exif-Daten nicht ausreichend!</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Soll diese Auswahl künftig immer voreingestellt sein?</source>
        <translation>Soll diese Auswahl künftig immer voreingestellt sein?</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Kugelform projiziert</source>
        <translation>Panorama wird auf eine Kugelform projiziert</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert</source>
        <translation>Panorama wird auf eine Zylinderform projiziert</translation>
    </message>
    <message>
        <source>Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!</source>
        <translation>Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!</translation>
    </message>
    <message>
        <source>Pfeil</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Pfeil, hoch</source>
        <translation>Pfeil, hoch</translation>
    </message>
    <message>
        <source>Pfeil, hoch, groß</source>
        <translation>Pfeil, hoch, groß</translation>
    </message>
    <message>
        <source>Pfeil, links</source>
        <translation>Pfeil, links</translation>
    </message>
    <message>
        <source>Pfeil, links, groß</source>
        <translation>Pfeil, links, groß</translation>
    </message>
    <message>
        <source>Pfeil, rechts</source>
        <translation>Pfeil, rechts</translation>
    </message>
    <message>
        <source>Pfeil, rechts, groß</source>
        <translation>Pfeil, rechts, groß</translation>
    </message>
    <message>
        <source>Pfeil, runter</source>
        <translation>Pfeil, runter</translation>
    </message>
    <message>
        <source>Pfeil, runter, groß</source>
        <translation>Pfeil, runter, groß</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig</source>
        <translation>Pfeil, kreisförmig</translation>
    </message>
    <message>
        <source>Pfeil, kreisförmig, groß</source>
        <translation>Pfeil, kreisförmig, groß</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig</source>
        <translation>Pfeil, hoch, kreisförmig</translation>
    </message>
    <message>
        <source>Pfeil, hoch, kreisförmig, groß</source>
        <translation>Pfeil, hoch, kreisförmig, groß</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig</source>
        <translation>Pfeil, links, kreisförmig</translation>
    </message>
    <message>
        <source>Pfeil, links, kreisförmig, groß</source>
        <translation>Pfeil, links, kreisförmig, groß</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig</source>
        <translation>Pfeil, rechts, kreisförmig</translation>
    </message>
    <message>
        <source>Pfeil, rechts, kreisförmig, groß</source>
        <translation>Pfeil, rechts, kreisförmig, groß</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig</source>
        <translation>Pfeil, runter, kreisförmig</translation>
    </message>
    <message>
        <source>Pfeil, runter, kreisförmig, groß</source>
        <translation>Pfeil, runter, kreisförmig, groß</translation>
    </message>
    <message>
        <source>Information, weiß</source>
        <translation>Information, weiß</translation>
    </message>
    <message>
        <source>Information, weiß, groß</source>
        <translation>Information, weiß, groß</translation>
    </message>
    <message>
        <source>Information, blau</source>
        <translation>Information, blau</translation>
    </message>
    <message>
        <source>Information, blau, groß</source>
        <translation>Information, blau, groß</translation>
    </message>
    <message>
        <source>Marker, weiß</source>
        <translation>Marker, weiß</translation>
    </message>
    <message>
        <source>Marker, weiß, groß</source>
        <translation>Marker, weiß, groß</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten</source>
        <translation>Marker, weiß mit Schatten</translation>
    </message>
    <message>
        <source>Marker, weiß mit Schatten, groß</source>
        <translation>Marker, weiß mit Schatten, groß</translation>
    </message>
    <message>
        <source>Marker, rot</source>
        <translation>Marker, rot</translation>
    </message>
    <message>
        <source>Marker, rot, groß</source>
        <translation>Marker, rot, groß</translation>
    </message>
    <message>
        <source>Marker, grün</source>
        <translation>Marker, grün</translation>
    </message>
    <message>
        <source>Marker, grün, groß</source>
        <translation>Marker, grün, groß</translation>
    </message>
    <message>
        <source>Marker, blau</source>
        <translation>Marker, blau</translation>
    </message>
    <message>
        <source>Marker, blau, groß</source>
        <translation>Marker, blau, groß</translation>
    </message>
    <message>
        <source>Marker, gelb</source>
        <translation>Marker, gelb</translation>
    </message>
    <message>
        <source>Marker, gelb, groß</source>
        <translation>Marker, gelb, groß</translation>
    </message>
    <message>
        <source>Ziel, weiß</source>
        <translation>Ziel, weiß</translation>
    </message>
    <message>
        <source>Ziel, weiß, groß</source>
        <translation>Ziel, weiß, groß</translation>
    </message>
    <message>
        <source>Ziel, rot</source>
        <translation>Ziel, rot</translation>
    </message>
    <message>
        <source>Ziel, rot, groß</source>
        <translation>Ziel, rot, groß</translation>
    </message>
    <message>
        <source>Ziel, grün</source>
        <translation>Ziel, grün</translation>
    </message>
    <message>
        <source>Ziel, grün, groß</source>
        <translation>Ziel, grün, groß</translation>
    </message>
    <message>
        <source>Ziel, blau</source>
        <translation>Ziel, blau</translation>
    </message>
    <message>
        <source>Ziel, blau, groß</source>
        <translation>Ziel, blau, groß</translation>
    </message>
    <message>
        <source>Ziel, gelb</source>
        <translation>Ziel, gelb</translation>
    </message>
    <message>
        <source>Ziel, gelb, groß</source>
        <translation>Ziel, gelb, groß</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Kreis, groß</source>
        <translation>Kreis, groß</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Ring, groß</source>
        <translation>Ring, groß</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts</source>
        <translation>Pfeil, vorwärts</translation>
    </message>
    <message>
        <source>Pfeil, vorwärts, groß</source>
        <translation>Pfeil, vorwärts, groß</translation>
    </message>
    <message>
        <source>Eine Einstellung mit dieser Bezeichnung existiert bereits!
Überschreiben?</source>
        <translation>Eine Einstellung mit dieser Bezeichnung existiert bereits!
Überschreiben?</translation>
    </message>
    <message>
        <source>Einstellung konnte nicht gespeichert werden!
Die Bezeichnung enthielt möglicherweise ein ungültiges Zeichen.</source>
        <translation>Einstellung konnte nicht gespeichert werden!
Die Bezeichnung enthielt möglicherweise ein ungültiges Zeichen.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern.</source>
        <translation>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern.</translation>
    </message>
    <message>
        <source>Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren</source>
        <translation>Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren</translation>
    </message>
    <message>
        <source>Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors</source>
        <translation>Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors</translation>
    </message>
    <message>
        <source>Fügen Sie ein nicht zugeordnetes Bild mittels Drag&amp;Drop hinzu</source>
        <translation>Fügen Sie ein nicht zugeordnetes Bild mittels Drag&amp;Drop hinzu</translation>
    </message>
    <message>
        <source>Mit der Maus können Sie eine Überlappung markieren und die Lage korrigieren.</source>
        <translation>Mit der Maus können Sie eine Überlappung markieren und die Lage korrigieren.</translation>
    </message>
    <message>
        <source>Sie können mit der Maus einzelne Bilder markieren und im Einstellfenster deren Helligkeit korrigieren.</source>
        <translation>Sie können mit der Maus einzelne Bilder markieren und im Einstellfenster deren Helligkeit korrigieren.</translation>
    </message>
    <message>
        <source>Ziehen Sie mit der Maus an den Rändern der Überlappungen, um den Überblendbereich zu ändern.</source>
        <translation>Ziehen Sie mit der Maus an den Rändern der Überlappungen, um den Überblendbereich zu ändern.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern bzw. die Mitte verschieben.</source>
        <translation>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern bzw. die Mitte verschieben.</translation>
    </message>
    <message>
        <source>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern und ihn an den Ecken drehen.</source>
        <translation>Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern und ihn an den Ecken drehen.</translation>
    </message>
    <message>
        <source>Mit der Maus können Sie einzelne Kachelpaare anwählen und gegeneinander verschieben. Strg-Taste für Mehrfachselektion.</source>
        <translation>Mit der Maus können Sie einzelne Kachelpaare anwählen und gegeneinander verschieben. Strg-Taste für Mehrfachselektion.</translation>
    </message>
    <message>
        <source>Markieren Sie den Horizont. Schätzen Sie die Lage, falls Gebäude oder Berge den Horizont verdecken.</source>
        <translation>Markieren Sie den Horizont. Schätzen Sie die Lage, falls Gebäude oder Berge den Horizont verdecken.</translation>
    </message>
    <message>
        <source>Bearbeitung des Freiform-Hotspots kann mit einem Doppelklick beendet werden.</source>
        <translation>Bearbeitung des Freiform-Hotspots kann mit einem Doppelklick beendet werden.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Die Bilder können in beliebiger Reihenfolge und Lage vorliegen.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Die Bilder können in beliebiger Reihenfolge und Lage vorliegen.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</translation>
    </message>
    <message>
        <source>Das Panorama kann nun mit &apos;Speichern&apos; in verschiedenen Formaten ausgegeben oder ausgedruckt werden.

Sie können das Panoramabild noch mit &apos;Optimieren&apos; und &apos;Skalieren&apos; nachbearbeiten oder es mittels &apos;Hotspots&apos; zum Teil einer virtuellen Tour machen.

Ebenso können Sie mit &apos;Bearbeiten&apos; oder &apos;Berechnen/Zuschneiden&apos; nochmal zurückgehen und Korrekturen am Panorama vornehmen</source>
        <translation>Das Panorama kann nun mit &apos;Speichern&apos; in verschiedenen Formaten ausgegeben oder ausgedruckt werden.

Sie können das Panoramabild noch mit &apos;Optimieren&apos; und &apos;Skalieren&apos; nachbearbeiten oder es mittels &apos;Hotspots&apos; zum Teil einer virtuellen Tour machen.

Ebenso können Sie mit &apos;Bearbeiten&apos; oder &apos;Berechnen/Zuschneiden&apos; nochmal zurückgehen und Korrekturen am Panorama vornehmen</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Einzelbilder importieren</source>
        <translation>Mehrreihiges Panorama - Einzelbilder importieren</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Bildausrichtung bearbeiten</source>
        <translation>Mehrreihiges Panorama - Bildausrichtung bearbeiten</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Helligkeitskorrektur ändern</source>
        <translation>Mehrreihiges Panorama - Helligkeitskorrektur ändern</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Horizont begradigen</source>
        <translation>Mehrreihiges Panorama - Horizont begradigen</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Grafiken einfügen</source>
        <translation>Mehrreihiges Panorama - Grafiken einfügen</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Bearbeiten und fertigstellen</source>
        <translation>Mehrreihiges Panorama - Bearbeiten und fertigstellen</translation>
    </message>
    <message>
        <source>Mehrreihiges Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Mehrreihiges Panorama - Nachbearbeiten und ausgeben</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Einzelbilder importieren</source>
        <translation>Dokument zusammenfügen - Einzelbilder importieren</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Bearbeiten und fertigstellen</source>
        <translation>Dokument zusammenfügen - Bearbeiten und fertigstellen</translation>
    </message>
    <message>
        <source>Dokument zusammenfügen - Nachbearbeiten und ausgeben</source>
        <translation>Dokument zusammenfügen - Nachbearbeiten und ausgeben</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Einzelbilder importieren</source>
        <translation>Einreihiges Panorama - Einzelbilder importieren</translation>
    </message>
    <message>
        <source>Panorama bearbeiten und fertigstellen</source>
        <translation>Panorama bearbeiten und fertigstellen</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Bearbeiten und fertigstellen</source>
        <translation>Einreihiges Panorama - Bearbeiten und fertigstellen</translation>
    </message>
    <message>
        <source>Panorama nachbearbeiten und ausgeben</source>
        <translation>Panorama nachbearbeiten und ausgeben</translation>
    </message>
    <message>
        <source>Einreihiges Panorama - Nachbearbeiten und ausgeben</source>
        <translation>Einreihiges Panorama - Nachbearbeiten und ausgeben</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</source>
        <translation>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen</translation>
    </message>
    <message>
        <source>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Kamera bewegen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Steuerung der 3D-Ansicht:

-(A) Linke Maustaste: Kamera bewegen
-(B) Rechte Maustaste: Kamera bewegen
- Mausrad: einzoomen/auszoomen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Bild greifen und verschieben oder an der Ecke eines Bildes greifen und drehen
-(B) Rechte Maustaste: Ansicht scrollen</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Einzelbild auswählen
-(B) Rechte Maustaste: Ansicht scrollen</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Panorama greifen und verschieben oder drehen
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Panorama greifen und verschieben oder drehen
-(B) Rechte Maustaste: Ansicht scrollen</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Ansicht scrollen</source>
        <translation>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste:
Grafik greifen und verschieben, an einer Ecke greifen und drehen oder an einer Kante greifen und die Größe ändern
-(B) Rechte Maustaste: Ansicht scrollen</translation>
    </message>
    <message>
        <source>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Ansicht scrollen
-(B) Rechte Maustaste: Ansicht scrollen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Steuerung der 2D-Ansicht:

-(A) Linke Maustaste: Ansicht scrollen
-(B) Rechte Maustaste: Ansicht scrollen

Die Darstellung zeigt eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</translation>
    </message>
    <message>
        <source>Übersicht über die Einzelbilder.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Übersicht über die Einzelbilder.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Teilbilder des Dokuments geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem &apos;Ausrichten&apos; der Bilder fort.</source>
        <translation>Mit &apos;Importieren...&apos; können die Teilbilder des Dokuments geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem &apos;Ausrichten&apos; der Bilder fort.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Dokuments.

Sie können Korrekturen mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Zusammenfügen mittels &apos;Berechnen/Zuschneiden&apos; abschließen.</source>
        <translation>Die Darstellung zeigt nun eine Vorschau des Dokuments.

Sie können Korrekturen mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Zusammenfügen mittels &apos;Berechnen/Zuschneiden&apos; abschließen.</translation>
    </message>
    <message>
        <source>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</source>
        <translation>Mit &apos;Importieren...&apos; können die Einzelbilder für das Panorama geladen werden.

Ordnen Sie die Bilder dann zunächst in der korrekten Reihenfolge an und drehen Sie die Bilder ggf. in die passende Lage.

Fahren Sie dann mit dem Einstellen der &apos;Vorgaben&apos; oder &apos;Ausrichten&apos; zum Panorama fort.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt nun eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</source>
        <translation>Die Darstellung zeigt nun eine Vorschau des Panoramas.

Sie können Korrekturen am Panorama mit den Funktionen unter &apos;Bearbeiten&apos; vornehmen oder das Panorama mittels &apos;Berechnen/Zuschneiden&apos; fertigstellen.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>Die Darstellung zeigt die ausgerichteten Bilder in reduzierter Auflösung, noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</translation>
    </message>
    <message>
        <source>Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</source>
        <translation>Die Darstellung zeigt eine verkleinerte Vorschau und noch nicht die endgültige Qualität des Panoramas. Diese wird erst mit &apos;Berechnen/Zuschneiden&apos; erreicht.</translation>
    </message>
    <message>
        <source>Norden</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>Nordost</source>
        <translation>Nordost</translation>
    </message>
    <message>
        <source>Osten</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>Südost</source>
        <translation>Südost</translation>
    </message>
    <message>
        <source>Süden</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>Südwest</source>
        <translation>Südwest</translation>
    </message>
    <message>
        <source>Westen</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>Nordwest</source>
        <translation>Nordwest</translation>
    </message>
    <message>
        <source>Kurve laden...</source>
        <translation>Kurve laden...</translation>
    </message>
    <message>
        <source>Tonkurve (*.pcv)</source>
        <translation>Tonkurve (*.pcv)</translation>
    </message>
    <message>
        <source>Kurve speichern...</source>
        <translation>Kurve speichern...</translation>
    </message>
    <message>
        <source>Tonkurve</source>
        <translation>Tonkurve</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Schärfen (Stärke)</source>
        <translation>Schärfen (Stärke)</translation>
    </message>
    <message>
        <source>Farbausgleich</source>
        <translation>Farbausgleich</translation>
    </message>
    <message>
        <source>Ebenenausgleich</source>
        <translation>Ebenenausgleich</translation>
    </message>
    <message>
        <source>Helligkeit/Kontrast</source>
        <translation>Helligkeit/Kontrast</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Unscharfmaske</source>
        <translation>Unscharfmaske</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>            (%d KB)
</source>
        <translation>            (%d KB)
</translation>
    </message>
    <message>
        <source>Bilddaten: </source>
        <translation>Bilddaten: </translation>
    </message>
    <message>
        <source>Die Dateien für das interaktive Panorama/Zoom-Bild wurden erfolgreich gespeichert!
Im Ordner %ls wurden folgende Dateien erstellt:
%lsGesamtgröße der Dateien: %d KB

Jetzt im Browser anzeigen?</source>
        <translation>Die Dateien für das interaktive Panorama/Zoom-Bild wurden erfolgreich gespeichert!
Im Ordner %ls wurden folgende Dateien erstellt:
%lsGesamtgröße der Dateien: %d KB

Jetzt im Browser anzeigen?</translation>
    </message>
    <message>
        <source>Die Datei %ls kann nicht geschrieben werden!</source>
        <translation>Die Datei %ls kann nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>JPEG-Optionen</source>
        <translation>JPEG-Optionen</translation>
    </message>
    <message>
        <source>TIFF-Optionen</source>
        <translation>TIFF-Optionen</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Brennweiten-Äquivalent</source>
        <translation>Brennweiten-Äquivalent</translation>
    </message>
    <message>
        <source>Brennweiten-Verlängerungsfaktor</source>
        <translation>Brennweiten-Verlängerungsfaktor</translation>
    </message>
    <message>
        <source>35mm-Brennweite aus Exif-Daten</source>
        <translation>35mm-Brennweite aus Exif-Daten</translation>
    </message>
    <message>
        <source>Mit der EXIF-Kennung im Bild kann die verwendete Kamera erkannt werden. Mittels der Brennweiteninformation kann die Qualität und Geschwindigkeit bei der Berechnung eines Panoramas verbessert werden.
Information über die tatsächliche Brennweite und dem 35mm Kleinbild-Äquivalent bzw. dem Brennweitenverlängerungsfaktor können Sie meist dem Handbuch zur Kamera entnehmen.</source>
        <translation>Mit der EXIF-Kennung im Bild kann die verwendete Kamera erkannt werden. Mittels der Brennweiteninformation kann die Qualität und Geschwindigkeit bei der Berechnung eines Panoramas verbessert werden.
Information über die tatsächliche Brennweite und dem 35mm Kleinbild-Äquivalent bzw. dem Brennweitenverlängerungsfaktor können Sie meist dem Handbuch zur Kamera entnehmen.</translation>
    </message>
    <message>
        <source>Das Feld für die Herstellerbezeichnung darf nicht leer sein!</source>
        <translation>Das Feld für die Herstellerbezeichnung darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Das Feld für die Modellbezeichnung darf nicht leer sein!</source>
        <translation>Das Feld für die Modellbezeichnung darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!</source>
        <translation>Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!</translation>
    </message>
    <message>
        <source>Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!</source>
        <translation>Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!</translation>
    </message>
    <message>
        <source>Die Felder für die EXIF-Kennung dürfen nicht leer sein!</source>
        <translation>Die Felder für die EXIF-Kennung dürfen nicht leer sein!</translation>
    </message>
    <message>
        <source>%d x %d Pixel</source>
        <translation>%d x %d Pixel</translation>
    </message>
    <message>
        <source>- x - Pixel</source>
        <translation>- x - Pixel</translation>
    </message>
    <message>
        <source>Möchten Sie &quot;%ls&quot; wirklich löschen?</source>
        <translation>Möchten Sie &quot;%ls&quot; wirklich löschen?</translation>
    </message>
    <message>
        <source>Verknüpfungen Bild %d</source>
        <translation>Verknüpfungen Bild %d</translation>
    </message>
    <message>
        <source>Kein gültiger Wert für Längen-/Breitengrad.</source>
        <translation>Kein gültiger Wert für Längen-/Breitengrad.</translation>
    </message>
    <message>
        <source>Die Richtung muss eine Gradzahl zwischen 0 und 360 sein.</source>
        <translation>Die Richtung muss eine Gradzahl zwischen 0 und 360 sein.</translation>
    </message>
    <message>
        <source>Die Höhe muss eine Zahl in Metern sein.</source>
        <translation>Die Höhe muss eine Zahl in Metern sein.</translation>
    </message>
    <message>
        <source>Die Änderung der Maskierung kann die Verteilung von Kontrollpunkten ändern. Panorama neu ausrichten?</source>
        <translation>Die Änderung der Maskierung kann die Verteilung von Kontrollpunkten ändern. Panorama neu ausrichten?</translation>
    </message>
    <message>
        <source>Maske laden</source>
        <translation>Maske laden</translation>
    </message>
    <message>
        <source>Vexora Maske (*.png)</source>
        <translation>Vexora Maske (*.png)</translation>
    </message>
    <message>
        <source>Unbekanntes oder ungeeignetes Bildformat für Maske in Datei %s !</source>
        <translation>Unbekanntes oder ungeeignetes Bildformat für Maske in Datei %s !</translation>
    </message>
    <message>
        <source>Hinweis!</source>
        <translation>Hinweis!</translation>
    </message>
    <message>
        <source>Das Bild enthält keine Maske zum Speichern.</source>
        <translation>Das Bild enthält keine Maske zum Speichern.</translation>
    </message>
    <message>
        <source>Maske speichern...</source>
        <translation>Maske speichern...</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert.</source>
        <translation>Fehler beim Speichern! Bild wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%.2f Mio</source>
        <translation>%.2f Mio</translation>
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
        <translation>%d Bit/Kanal (%s)</translation>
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
        <translation>%.2f bis %.2f°</translation>
    </message>
    <message>
        <source>%.2f mm</source>
        <translation>%.2f mm</translation>
    </message>
    <message>
        <source>  Bild %d</source>
        <translation>  Bild %d</translation>
    </message>
    <message>
        <source>Ordner: %ls
%d MB auf zugehörigem Laufwerk verfügbar.</source>
        <translation>Ordner: %ls
%d MB auf zugehörigem Laufwerk verfügbar.</translation>
    </message>
    <message>
        <source>Fehler!
Im Ordner %ls
kann kein temporäres Verzeichnis erzeugt werden!</source>
        <translation>Fehler!
Im Ordner %ls
kann kein temporäres Verzeichnis erzeugt werden!</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Links-Mitte</source>
        <translation>Links-Mitte</translation>
    </message>
    <message>
        <source>Mitte-oben</source>
        <translation>Mitte-oben</translation>
    </message>
    <message>
        <source>Zentriert</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Mitte-unten</source>
        <translation>Mitte-unten</translation>
    </message>
    <message>
        <source>Rechts-Mitte</source>
        <translation>Rechts-Mitte</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Einrichten...</source>
        <translation>Einrichten...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Diese Seite drucken</source>
        <translation>Diese Seite drucken</translation>
    </message>
    <message>
        <source>Seitenzahl: %d x %d Seiten</source>
        <translation>Seitenzahl: %d x %d Seiten</translation>
    </message>
    <message>
        <source>%d Seite(n) ausgewählt</source>
        <translation>%d Seite(n) ausgewählt</translation>
    </message>
    <message>
        <source>Es ist keine Seite zum Drucken ausgewählt!</source>
        <translation>Es ist keine Seite zum Drucken ausgewählt!</translation>
    </message>
    <message>
        <source>Panorama-Bild</source>
        <translation>Panorama-Bild</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Fehler beim Drucken</translation>
    </message>
    <message>
        <source>%dx%d Pixel</source>
        <translation>%dx%d Pixel</translation>
    </message>
    <message>
        <source>Ergebnis: %d x %d Pixel</source>
        <translation>Ergebnis: %d x %d Pixel</translation>
    </message>
    <message>
        <source>Qualität der Bildauflösung für
diese Ausschnittsgröße: %ls</source>
        <translation>Qualität der Bildauflösung für
diese Ausschnittsgröße: %ls</translation>
    </message>
    <message>
        <source>Vert. Bildwinkel (VFOV): %.2f</source>
        <translation>Vert. Bildwinkel (VFOV): %.2f</translation>
    </message>
    <message>
        <source>Ausgangsgröße: %d x %d Pixel</source>
        <translation>Ausgangsgröße: %d x %d Pixel</translation>
    </message>
    <message>
        <source>Nicht ausreichend Speicher im System verfügbar!</source>
        <translation>Nicht ausreichend Speicher im System verfügbar!</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Ansicht: %d:1</source>
        <translation>Ansicht: %d:1</translation>
    </message>
    <message>
        <source>Ansicht: 1:%d</source>
        <translation>Ansicht: 1:%d</translation>
    </message>
    <message>
        <source>unbenannt</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Datei %ls nicht gefunden!</source>
        <translation>Datei %ls nicht gefunden!</translation>
    </message>
    <message>
        <source>Ein im Panorama enthaltenes Bild wurde nicht mehr an seinem ursprünglichen Speicherort gefunden: %ls
Sollen die Bilder in einem anderen Verzeichnis gesucht werden?</source>
        <translation>Ein im Panorama enthaltenes Bild wurde nicht mehr an seinem ursprünglichen Speicherort gefunden: %ls
Sollen die Bilder in einem anderen Verzeichnis gesucht werden?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Eingefügte Hotspots und Nachbearbeitungen gehen verloren.
Fortfahren?</source>
        <translation>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Eingefügte Hotspots und Nachbearbeitungen gehen verloren.
Fortfahren?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Eingefügte Hotspots gehen verloren.
Fortfahren?</source>
        <translation>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Eingefügte Hotspots gehen verloren.
Fortfahren?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Nachbearbeitungen gehen verloren.
Fortfahren?</source>
        <translation>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Nachbearbeitungen gehen verloren.
Fortfahren?</translation>
    </message>
    <message>
        <source>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Fortfahren?</source>
        <translation>Das bereits erstellte Panoramabild wird bei einer Änderung oder Neuberechung verworfen!
Fortfahren?</translation>
    </message>
    <message>
        <source>Die Bilder wurden offenbar mit unterschiedlicher Brennweite aufgenommen.
Vexora erwartet, dass alle Bilder mit gleicher Brennweite aufgenommen wurden,
ansonsten kann es zu Problemen beim Zusammenfügen kommen.
Fortfahren?</source>
        <translation>Die Bilder wurden offenbar mit unterschiedlicher Brennweite aufgenommen.
Vexora erwartet, dass alle Bilder mit gleicher Brennweite aufgenommen wurden,
ansonsten kann es zu Problemen beim Zusammenfügen kommen.
Fortfahren?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?</source>
        <translation>Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?</translation>
    </message>
    <message>
        <source>Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?</source>
        <translation>Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?</source>
        <translation>Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Einzelbilder im Panorama zugeordnet werden.
Für %d von %d Bildern wurde keine Zuordnung gefunden!

Sie können
</source>
        <translation>Es konnten nicht alle Einzelbilder im Panorama zugeordnet werden.
Für %d von %d Bildern wurde keine Zuordnung gefunden!

Sie können
</translation>
    </message>
    <message>
        <source>  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen
  b) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  c) Die fehlenden Bilder anhand ihrer Metadaten platzieren
  d) Fortfahren</source>
        <translation>  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen
  b) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  c) Die fehlenden Bilder anhand ihrer Metadaten platzieren
  d) Fortfahren</translation>
    </message>
    <message>
        <source>  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen
  b) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  c) Fortfahren</source>
        <translation>  a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen
  b) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  c) Fortfahren</translation>
    </message>
    <message>
        <source>  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  b) Die fehlenden Bilder anhand ihrer Metadaten platzieren
  c) Fortfahren</source>
        <translation>  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  b) Die fehlenden Bilder anhand ihrer Metadaten platzieren
  c) Fortfahren</translation>
    </message>
    <message>
        <source>  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  b) Fortfahren</source>
        <translation>  a) Die Zuordnung mit dem Kontrollpunkteditor bearbeiten
  b) Fortfahren</translation>
    </message>
    <message>
        <source>%ls - %d Einzelbilder</source>
        <translation>%ls - %d Einzelbilder</translation>
    </message>
    <message>
        <source>%ls - %d Einzelbilder &lt;%ls&gt;</source>
        <translation>%ls - %d Einzelbilder &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls &lt;%ls&gt;</source>
        <translation>%ls &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls [%dx%d Pixel] (Vorschau) &lt;%ls&gt;</source>
        <translation>%ls [%dx%d Pixel] (Vorschau) &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>%ls [%dx%d Pixel] &lt;%ls&gt;</source>
        <translation>%ls [%dx%d Pixel] &lt;%ls&gt;</translation>
    </message>
    <message>
        <source>Auf Laufwerk %ls: ist möglicherweise nicht ausreichend Speicherplatz zum Zwischenspeichern von Panoramadaten verfügbar.
Es werden ungefähr %d MB benötigt, %d MB stehen zur Verfügung.
Möchten Sie ein temporäres Verzeichnis auf einem anderen Laufwerk zum Zwischenspeichern von Daten einstellen ?</source>
        <translation>Auf Laufwerk %ls: ist möglicherweise nicht ausreichend Speicherplatz zum Zwischenspeichern von Panoramadaten verfügbar.
Es werden ungefähr %d MB benötigt, %d MB stehen zur Verfügung.
Möchten Sie ein temporäres Verzeichnis auf einem anderen Laufwerk zum Zwischenspeichern von Daten einstellen ?</translation>
    </message>
    <message>
        <source>Änderungen am Projekt %ls speichern ?</source>
        <translation>Änderungen am Projekt %ls speichern ?</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder kontrollieren, Infos abrufen...</source>
        <translation>2. Schritt: Einzelbilder kontrollieren, Infos abrufen...</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Einzelbilder bearbeiten</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera und die Brennweite vorgeben</source>
        <translation>3. Schritt: Angaben über die Kamera und die Brennweite vorgeben</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</translation>
    </message>
    <message>
        <source>Kamerabrennweite vorgeben</source>
        <translation>Kamerabrennweite vorgeben</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Kamerabrennweite und Horizont vorgeben</translation>
    </message>
    <message>
        <source>Offset X: %d  Y: %d Pixel</source>
        <translation>Offset X: %d  Y: %d Pixel</translation>
    </message>
    <message>
        <source>Offset X: -  Y: - Pixel</source>
        <translation>Offset X: -  Y: - Pixel</translation>
    </message>
    <message>
        <source>Bild %d und %d, Kachel %d</source>
        <translation>Bild %d und %d, Kachel %d</translation>
    </message>
    <message>
        <source>Bild %d und %d</source>
        <translation>Bild %d und %d</translation>
    </message>
    <message>
        <source>Digitalkamera</source>
        <translation>Digitalkamera</translation>
    </message>
    <message>
        <source>Analog 35mm-Film</source>
        <translation>Analog 35mm-Film</translation>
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
        <translation>Andere Filmgröße</translation>
    </message>
    <message>
        <source>Regulär  (keine Verzeichnung)</source>
        <translation>Regulär  (keine Verzeichnung)</translation>
    </message>
    <message>
        <source>Regulär  (geringe Verzeichnung)</source>
        <translation>Regulär  (geringe Verzeichnung)</translation>
    </message>
    <message>
        <source>Regulär  (starke Verzeichnung)</source>
        <translation>Regulär  (starke Verzeichnung)</translation>
    </message>
    <message>
        <source>Vollbild-Fischauge  (fullframe)</source>
        <translation>Vollbild-Fischauge  (fullframe)</translation>
    </message>
    <message>
        <source>Rundbild-Fischauge  (circular)</source>
        <translation>Rundbild-Fischauge  (circular)</translation>
    </message>
    <message>
        <source>Sehr Hoch (langsam)</source>
        <translation>Sehr Hoch (langsam)</translation>
    </message>
    <message>
        <source>( HFoV: %.2f° )</source>
        <translation>( HFoV: %.2f° )</translation>
    </message>
    <message>
        <source>Kamera: %s %s</source>
        <translation>Kamera: %s %s</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im KB-Format)</source>
        <translation>Brennweite: %.2fmm ( = %.2fmm im KB-Format)</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = ?? im 35mm-Format)</source>
        <translation>Brennweite: %.2fmm ( = ?? im 35mm-Format)</translation>
    </message>
    <message>
        <source>Brennweite: %.2fmm ( = %.2fmm im 35mm-Format)</source>
        <translation>Brennweite: %.2fmm ( = %.2fmm im 35mm-Format)</translation>
    </message>
    <message>
        <source>Unbekannte Kamera: %s; %s</source>
        <translation>Unbekannte Kamera: %s; %s</translation>
    </message>
    <message>
        <source>Bild beschneiden</source>
        <translation>Bild beschneiden</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich gedreht werden.</source>
        <translation>An den Markierungslinien kann die Fläche des Bildes eingestellt werden. An den Ecken kann der Bereich gedreht werden.</translation>
    </message>
    <message>
        <source>Panorama fertigstellen</source>
        <translation>Panorama fertigstellen</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden.</source>
        <translation>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden.</translation>
    </message>
    <message>
        <source>Das Panoramabild wird dann in hoher Qualität berechnet.</source>
        <translation>Das Panoramabild wird dann in hoher Qualität berechnet.</translation>
    </message>
    <message>
        <source>Fertigstellen</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Das Bild wird dann in hoher Qualität berechnet.</source>
        <translation>Das Bild wird dann in hoher Qualität berechnet.</translation>
    </message>
    <message>
        <source>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden. An den Ecken kann der Bereich gedreht werden.</source>
        <translation>An den Markierungslinien kann die Fläche des Panoramas eingestellt werden. An den Ecken kann der Bereich gedreht werden.</translation>
    </message>
    <message>
        <source>Brennweite und Horizont einstellen</source>
        <translation>Brennweite und Horizont einstellen</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, evtl. vorhandene Linsenverzeichnung und die Lage des Horizonts beachtet werden.</source>
        <translation>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite, evtl. vorhandene Linsenverzeichnung und die Lage des Horizonts beachtet werden.</translation>
    </message>
    <message>
        <source>An Gitter ausrichten</source>
        <translation>An Gitter ausrichten</translation>
    </message>
    <message>
        <source>Hier können Sie regelmäßige Anordnungen aus vielen Bildern vorsortieren, die z.B. mit einem (motorisierten) Panoramakopf erstellt wurden. Ermöglicht das Ausrichten auch dann, wenn einzelne Bilder keine Details für eine automatische Erkennung aufweisen. Hilfreich insbesondere bei Gigapixel-Panoramen.</source>
        <translation>Hier können Sie regelmäßige Anordnungen aus vielen Bildern vorsortieren, die z.B. mit einem (motorisierten) Panoramakopf erstellt wurden. Ermöglicht das Ausrichten auch dann, wenn einzelne Bilder keine Details für eine automatische Erkennung aufweisen. Hilfreich insbesondere bei Gigapixel-Panoramen.</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite und evtl. vorhandene Linsenverzeichnung beachtet werden.</source>
        <translation>Um Bilder korrekt zusammenzufügen, müssen die Kamera-Brennweite und evtl. vorhandene Linsenverzeichnung beachtet werden.</translation>
    </message>
    <message>
        <source>Bildausrichtung bearbeiten</source>
        <translation>Bildausrichtung bearbeiten</translation>
    </message>
    <message>
        <source>Sie können mit der Maus ein Bild greifen und verschieben oder an den Ecken drehen.</source>
        <translation>Sie können mit der Maus ein Bild greifen und verschieben oder an den Ecken drehen.</translation>
    </message>
    <message>
        <source>Sie können durch einen Mausklick den Überlappungsbereich zweier Bilder auswählen und diesen durch Ziehen mit der Maus verschieben.</source>
        <translation>Sie können durch einen Mausklick den Überlappungsbereich zweier Bilder auswählen und diesen durch Ziehen mit der Maus verschieben.</translation>
    </message>
    <message>
        <source>Belichtung und Weißabgleich</source>
        <translation>Belichtung und Weißabgleich</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Im oberen Teil des Fensters kann die automatische Korrektur sowie die Helligkeit des Gesamtbildes eingestellt werden. Das Gleiche ist im unteren Teil für die Einzelbilder möglich.</source>
        <translation>Im oberen Teil des Fensters kann die automatische Korrektur sowie die Helligkeit des Gesamtbildes eingestellt werden. Das Gleiche ist im unteren Teil für die Einzelbilder möglich.</translation>
    </message>
    <message>
        <source>Hotspots bearbeiten</source>
        <translation>Hotspots bearbeiten</translation>
    </message>
    <message>
        <source>Horizont begradigen</source>
        <translation>Horizont begradigen</translation>
    </message>
    <message>
        <source>Sie können mit der Maus das Panorama verschieben und drehen. Bringen Sie das Panorama in eine Position, bei der alle vertikalen Elemente im Bild senkrecht verlaufen und der Horizont auf der Markierung liegt.</source>
        <translation>Sie können mit der Maus das Panorama verschieben und drehen. Bringen Sie das Panorama in eine Position, bei der alle vertikalen Elemente im Bild senkrecht verlaufen und der Horizont auf der Markierung liegt.</translation>
    </message>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Grafiken einfügen</translation>
    </message>
    <message>
        <source>Sie können hier Bilddateien, wie z.B. Logos, in das Panoramabild einfügen. Die eingefügten Grafiken werden anschließend beim Berechnen/Zuschneiden in das Bild integriert.</source>
        <translation>Sie können hier Bilddateien, wie z.B. Logos, in das Panoramabild einfügen. Die eingefügten Grafiken werden anschließend beim Berechnen/Zuschneiden in das Bild integriert.</translation>
    </message>
    <message>
        <source>Detailanpassungen</source>
        <translation>Detailanpassungen</translation>
    </message>
    <message>
        <source>Korrigieren Sie Details, indem Sie eine Kachel im Überlappungsbereich markieren und die Bildteile mit der Maus zueinander verschieben. Alternativ kann mit dem Steuerkreuz im Dialog pixelgenau verschoben werden.</source>
        <translation>Korrigieren Sie Details, indem Sie eine Kachel im Überlappungsbereich markieren und die Bildteile mit der Maus zueinander verschieben. Alternativ kann mit dem Steuerkreuz im Dialog pixelgenau verschoben werden.</translation>
    </message>
    <message>
        <source>Überblendungen bearbeiten</source>
        <translation>Überblendungen bearbeiten</translation>
    </message>
    <message>
        <source>Sie können den Überblendbereich durch Ziehen der Markierungslinien verändern. Dadurch können z.B. Duplikate ausgeblendet werden, die etwa durch fahrende Autos oder laufende Personen entstehen.</source>
        <translation>Sie können den Überblendbereich durch Ziehen der Markierungslinien verändern. Dadurch können z.B. Duplikate ausgeblendet werden, die etwa durch fahrende Autos oder laufende Personen entstehen.</translation>
    </message>
    <message>
        <source>Interaktives 3D-Panorama</source>
        <translation>Interaktives 3D-Panorama</translation>
    </message>
    <message>
        <source>Flaches 2D-Zoom-Bild</source>
        <translation>Flaches 2D-Zoom-Bild</translation>
    </message>
    <message>
        <source>Interaktives Panorama/Zoom-Bild speichern...</source>
        <translation>Interaktives Panorama/Zoom-Bild speichern...</translation>
    </message>
    <message>
        <source>Webseite mit interaktivem Panorama/Zoom-Bild (*.html)</source>
        <translation>Webseite mit interaktivem Panorama/Zoom-Bild (*.html)</translation>
    </message>
    <message>
        <source>Die Vorgabe &apos;%ls&apos; ist beschädigt und wurde nicht geladen.</source>
        <translation>Die Vorgabe &apos;%ls&apos; ist beschädigt und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Die Einstellung &apos;%ls&apos; überschreiben?</source>
        <translation>Die Einstellung &apos;%ls&apos; überschreiben?</translation>
    </message>
    <message>
        <source>Diese Einstellung wirklich löschen?</source>
        <translation>Diese Einstellung wirklich löschen?</translation>
    </message>
    <message>
        <source>Nur für 360x180°-Kugelpanoramen verfügbar.</source>
        <translation>Nur für 360x180°-Kugelpanoramen verfügbar.</translation>
    </message>
    <message>
        <source>Fügt Vorschaubilder und Navigation für den Wechsel zwischen verschiedenen Panoramen hinzu.</source>
        <translation>Fügt Vorschaubilder und Navigation für den Wechsel zwischen verschiedenen Panoramen hinzu.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und erstellt daraus eine Galerie aller Panoramen in diesem Ordner.&lt;/p&gt;&lt;p&gt;Es werden Navigationsschaltflächen für den Wechsel in das vorherige/nächste Panorama sowie Vorschaubilder aller interaktiven Panoramen im Ausgabe-Ordner erstellt und zum Panorama hinzugefügt.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und erstellt daraus eine Galerie aller Panoramen in diesem Ordner.&lt;/p&gt;&lt;p&gt;Es werden Navigationsschaltflächen für den Wechsel in das vorherige/nächste Panorama sowie Vorschaubilder aller interaktiven Panoramen im Ausgabe-Ordner erstellt und zum Panorama hinzugefügt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Optionales Feld für Hinweise, Informationen mit Text und Bildern.</source>
        <translation>Optionales Feld für Hinweise, Informationen mit Text und Bildern.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Die Informations-Box wird optional beim Start oder beim Klick auf die Info-Schaltfläche eingeblendet.&lt;/p&gt;&lt;p&gt;Das Feld kann beliebigen HTML-formatierten Text und Bilder enthalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;Die Informations-Box wird optional beim Start oder beim Klick auf die Info-Schaltfläche eingeblendet.&lt;/p&gt;&lt;p&gt;Das Feld kann beliebigen HTML-formatierten Text und Bilder enthalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fügt einen &amp;quot;Virtual Reality&amp;quot;-Modus für 360x180°-Panoramen hinzu.</source>
        <translation>Fügt einen &amp;quot;Virtual Reality&amp;quot;-Modus für 360x180°-Panoramen hinzu.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Bietet einen VR-Modus an, so dass Panoramen mit Mobilgeräten und VR-Headsets wie etwa Google Cardboard, GearVR oder Stand-Alone VR-Headsets wie Oculus Go betrachtet werden können.&lt;/p&gt;&lt;p&gt;Nutzt WebXR, wenn vom Browser unterstützt, ansonsten erfolgt die VR-Darstellung durch eine Emulation mittels Split-Screen, etwa für Smartphones, die mit Google Cardboard genutzt werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;Bietet einen VR-Modus an, so dass Panoramen mit Mobilgeräten und VR-Headsets wie etwa Google Cardboard, GearVR oder Stand-Alone VR-Headsets wie Oculus Go betrachtet werden können.&lt;/p&gt;&lt;p&gt;Nutzt WebXR, wenn vom Browser unterstützt, ansonsten erfolgt die VR-Darstellung durch eine Emulation mittels Split-Screen, etwa für Smartphones, die mit Google Cardboard genutzt werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fügt eine Karte hinzu.</source>
        <translation>Fügt eine Karte hinzu.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und zeigt deren Position in einer Karte an, wenn diese Ortsinformation enthalten.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und zeigt deren Position in einer Karte an, wenn diese Ortsinformation enthalten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sichtfeld und Blickrichtung einstellen.</source>
        <translation>Sichtfeld und Blickrichtung einstellen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;hr&gt;Die Blickrichtung zu Beginn kann mittels &apos;Pan&apos; und &apos;Tilt&apos; eingestellt werden.&lt;/p&gt;&lt;p&gt;Das Sichtfeld zu Beginn sowie die minimalen und maximalen Werte für das Ein- und Auszoomen können über die Felder in der Zeile &apos;HFov&apos; eingestellt werden.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;hr&gt;Die Blickrichtung zu Beginn kann mittels &apos;Pan&apos; und &apos;Tilt&apos; eingestellt werden.&lt;/p&gt;&lt;p&gt;Das Sichtfeld zu Beginn sowie die minimalen und maximalen Werte für das Ein- und Auszoomen können über die Felder in der Zeile &apos;HFov&apos; eingestellt werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ein Kugelpanorama zu Beginn von einer LittlePlanet - Ansicht auf das eingestellte Sichtfeld schwenken.</source>
        <translation>Ein Kugelpanorama zu Beginn von einer LittlePlanet - Ansicht auf das eingestellte Sichtfeld schwenken.</translation>
    </message>
    <message>
        <source>Darstellung für VR-Headsets anbieten.</source>
        <translation>Darstellung für VR-Headsets anbieten.</translation>
    </message>
    <message>
        <source>Hotspot-Bitmap öffnen</source>
        <translation>Hotspot-Bitmap öffnen</translation>
    </message>
    <message>
        <source>Hotspot Bitmaps (*.png *.gif *.jpg *.webp)</source>
        <translation>Hotspot Bitmaps (*.png *.gif *.jpg *.webp)</translation>
    </message>
    <message>
        <source>Bilddatei öffnen</source>
        <translation>Bilddatei öffnen</translation>
    </message>
    <message>
        <source>Bitmaps (*.png *.gif *.jpg *.tif *.webp)</source>
        <translation>Bitmaps (*.png *.gif *.jpg *.tif *.webp)</translation>
    </message>
    <message>
        <source>Selektive Ausrichtung</source>
        <translation>Selektive Ausrichtung</translation>
    </message>
    <message>
        <source>Selektive Belichtungskorrektur</source>
        <translation>Selektive Belichtungskorrektur</translation>
    </message>
    <message>
        <source>kleine Miniaturbilder</source>
        <translation>kleine Miniaturbilder</translation>
    </message>
    <message>
        <source>mittlere Miniaturbilder</source>
        <translation>mittlere Miniaturbilder</translation>
    </message>
    <message>
        <source>große Miniaturbilder</source>
        <translation>große Miniaturbilder</translation>
    </message>
    <message>
        <source>Bei Abbruch werden die Einzelbilder wiederhergestellt.
Alle Berechnungen am Panorama gehen verloren !
Wirklich abbrechen?</source>
        <translation>Bei Abbruch werden die Einzelbilder wiederhergestellt.
Alle Berechnungen am Panorama gehen verloren !
Wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Berechnung wirklich abbrechen?</source>
        <translation>Berechnung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>Links-oben</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>Links-unten</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>Rechts-oben</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>Rechts-unten</translation>
    </message>
    <message>
        <source>Das Bild %ls wurde nicht gefunden.
Das Projekt %ls wurde nicht geöffnet.</source>
        <translation>Das Bild %ls wurde nicht gefunden.
Das Projekt %ls wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Niedrig (schnell)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls ist schreibgeschützt und bleibt unverändert.</source>
        <translation>Die Kameradatenbank %ls ist schreibgeschützt und bleibt unverändert.</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls enthält mehr Kameras als die Liste des Benutzers und bleibt unverändert.</source>
        <translation>Die Kameradatenbank %ls enthält mehr Kameras als die Liste des Benutzers und bleibt unverändert.</translation>
    </message>
    <message>
        <source>Die Kameradatenbank %ls konnte nicht gespeichert werden.</source>
        <translation>Die Kameradatenbank %ls konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geöffnet werden.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>pan: %.2f, tilt: %.2f</source>
        <translation>pan: %.2f, tilt: %.2f</translation>
    </message>
    <message>
        <source>Die Datei %ls kann nicht geschrieben werden: Der Ordner %ls existiert nicht!</source>
        <translation>Die Datei %ls kann nicht geschrieben werden: Der Ordner %ls existiert nicht!</translation>
    </message>
</context>
<context>
    <name>QTranslator</name>
    <message>
        <source>languageLocale</source>
        <translation>de_DE</translation>
    </message>
    <message>
        <source>languageVersion</source>
        <translation>version3.6</translation>
    </message>
    <message>
        <source>languageName</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>RawSettingsDialog</name>
    <message>
        <source>16 Bit/Kanal</source>
        <translation>16 Bit/Kanal</translation>
    </message>
    <message>
        <source>8 Bit/Kanal</source>
        <translation>8 Bit/Kanal</translation>
    </message>
    <message>
        <source> Ansicht: 100%</source>
        <translation> Ansicht: 100%</translation>
    </message>
    <message>
        <source> Ansicht: %.2f%%</source>
        <translation> Ansicht: %.2f%%</translation>
    </message>
    <message>
        <source>Einstellungen für das Importieren von RAW-Bildern</source>
        <translation>Einstellungen für das Importieren von RAW-Bildern</translation>
    </message>
    <message>
        <source>Einstellungen:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Farbtiefe:</translation>
    </message>
    <message>
        <source>Kamera-Weißabgleich, falls möglich</source>
        <translation>Kamera-Weißabgleich, falls möglich</translation>
    </message>
    <message>
        <source>Automatischer Weißabgleich</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Farbraum:</source>
        <translation>Farbraum:</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>kompatibel zu AdobeRGB (1998)</source>
        <translation>kompatibel zu AdobeRGB (1998)</translation>
    </message>
    <message>
        <source>ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Vorschau aktualisieren</source>
        <translation>Vorschau aktualisieren</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>RectilinearDialog</name>
    <message>
        <source>Projektion erstellen</source>
        <translation>Projektion erstellen</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Bild erstellen</source>
        <translation>Bild erstellen</translation>
    </message>
    <message>
        <source>Diese Ansicht in der eingestellten Zielgröße berechnen</source>
        <translation>Diese Ansicht in der eingestellten Zielgröße berechnen</translation>
    </message>
    <message>
        <source>Planar/Perspektivisch</source>
        <translation>Planar/Perspektivisch</translation>
    </message>
    <message>
        <source>Little Planet</source>
        <translation>Little Planet</translation>
    </message>
    <message>
        <source>Horizontale Ausrichtung:</source>
        <translation>Horizontale Ausrichtung:</translation>
    </message>
    <message>
        <source>Vertikale Ausrichtung:</source>
        <translation>Vertikale Ausrichtung:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Horz. Bildwinkel (HFoV):</source>
        <translation>Horz. Bildwinkel (HFoV):</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Nur innerhalb gültigem Bereich</source>
        <translation>Nur innerhalb gültigem Bereich</translation>
    </message>
    <message>
        <source>Stürzende Linien vermeiden</source>
        <translation>Stürzende Linien vermeiden</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Zielgröße</source>
        <translation>Zielgröße</translation>
    </message>
    <message>
        <source>Max. Breite:</source>
        <translation>Max. Breite:</translation>
    </message>
    <message>
        <source>Max. Höhe:</source>
        <translation>Max. Höhe:</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Vorgaben...</source>
        <translation>Vorgaben...</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</translation>
    </message>
    <message>
        <source>Zuletzt verwendet</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Hinweis: Wählen Sie bei gedrückter Maustaste den gewünschten Bildausschnitt. Mit dem Mausrad kann in das Bild gezoomt werden (HFOV).</source>
        <translation>Hinweis: Wählen Sie bei gedrückter Maustaste den gewünschten Bildausschnitt. Mit dem Mausrad kann in das Bild gezoomt werden (HFOV).</translation>
    </message>
    <message>
        <source>Ansicht: 1:1</source>
        <translation>Ansicht: 1:1</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>Speichern unter...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>, %1x%2 Pixel</source>
        <translation>, %1x%2 Pixel</translation>
    </message>
</context>
<context>
    <name>RotateDialog</name>
    <message>
        <source>Bild drehen</source>
        <translation>Bild drehen</translation>
    </message>
    <message>
        <source>Winkel:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Ränder automatisch beschneiden</source>
        <translation>Ränder automatisch beschneiden</translation>
    </message>
    <message>
        <source>Raster einblenden</source>
        <translation>Raster einblenden</translation>
    </message>
</context>
<context>
    <name>SaveBoxDialog</name>
    <message>
        <source>Als Bild speichern...</source>
        <translation>Als Bild speichern...</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>SingleCrop</name>
    <message>
        <source>Zuschneiden</source>
        <translation>Zuschneiden</translation>
    </message>
</context>
<context>
    <name>SizeDialog</name>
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
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Panorama skalieren</source>
        <translation>Panorama skalieren</translation>
    </message>
    <message>
        <source>Neue Größe</source>
        <translation>Neue Größe</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>x  Höhe</source>
        <translation>x  Höhe</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Seitenverhältnis beibehalten</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Reale Abmessungen</source>
        <translation>Reale Abmessungen</translation>
    </message>
    <message>
        <source>Bei Auflösung von</source>
        <translation>Bei Auflösung von</translation>
    </message>
    <message>
        <source>Dpi</source>
        <translation>Dpi</translation>
    </message>
</context>
<context>
    <name>SplashDialog</name>
    <message>
        <source>&lt;a href=&apos;%1&apos;&gt;&lt;font color=&apos;yellow&apos;&gt;%2&lt;/font&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&apos;%1&apos;&gt;&lt;font color=&apos;yellow&apos;&gt;%2&lt;/font&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>ThumbnailRenderer</name>
    <message>
        <source>Sehr gut</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Gut</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Relativ gut</source>
        <translation>Relativ gut</translation>
    </message>
    <message>
        <source>Nicht gut</source>
        <translation>Nicht gut</translation>
    </message>
    <message>
        <source>Schlecht</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder: %d</source>
        <translation>Nicht zugeordnete Bilder: %d</translation>
    </message>
    <message>
        <source>Im Panorama enthaltene Bilder: %d -  </source>
        <translation>Im Panorama enthaltene Bilder: %d -  </translation>
    </message>
    <message>
        <source>Mittlere Abweichung %.2f %% / Qualität der Übereinstimmung: %ls</source>
        <translation>Mittlere Abweichung %.2f %% / Qualität der Übereinstimmung: %ls</translation>
    </message>
    <message>
        <source>1 Bild in 1 Reihe und 1 Spalte</source>
        <translation>1 Bild in 1 Reihe und 1 Spalte</translation>
    </message>
    <message>
        <source>%d Bilder in 1 Reihe und %d Spalten</source>
        <translation>%d Bilder in 1 Reihe und %d Spalten</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und 1 Spalte</source>
        <translation>%d Bilder in %d Reihen und 1 Spalte</translation>
    </message>
    <message>
        <source>%d Bilder in %d Reihen und %d Spalten</source>
        <translation>%d Bilder in %d Reihen und %d Spalten</translation>
    </message>
    <message>
        <source>1 weiteres Einzelbild</source>
        <translation>1 weiteres Einzelbild</translation>
    </message>
    <message>
        <source>%d weitere Einzelbilder</source>
        <translation>%d weitere Einzelbilder</translation>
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
        <source>Hotspots werden in interaktive Panoramen eingebettet. Ein Hotspot ist eine Grafik mit einer Verknüpfung auf eine Webseite oder ein anderes Panorama. Geben Sie als URL die Ziel-Adresse und ggf. eine kurze Beschreibung an.</source>
        <translation>Hotspots werden in interaktive Panoramen eingebettet. Ein Hotspot ist eine Grafik mit einer Verknüpfung auf eine Webseite oder ein anderes Panorama. Geben Sie als URL die Ziel-Adresse und ggf. eine kurze Beschreibung an.</translation>
    </message>
    <message>
        <source>Projektion anwenden...</source>
        <translation>Projektion anwenden...</translation>
    </message>
    <message>
        <source>Werkzeuge</source>
        <translation>Werkzeuge</translation>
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
        <source>Vorheriges Bild/Vorherige Überlappung</source>
        <translation>Vorheriges Bild/Vorherige Überlappung</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Nächstes Bild/Nächste Überlappung</source>
        <translation>Nächstes Bild/Nächste Überlappung</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Einstellung laden</source>
        <translation>Einstellung laden</translation>
    </message>
    <message>
        <source>Diese Einstellung speichern</source>
        <translation>Diese Einstellung speichern</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Auf-/Zuklappen</source>
        <translation>Auf-/Zuklappen</translation>
    </message>
    <message>
        <source>Fenster auf-/zuklappen</source>
        <translation>Fenster auf-/zuklappen</translation>
    </message>
</context>
<context>
    <name>ToolboxExposure</name>
    <message>
        <source>Bild %d: +%.2f EV</source>
        <translation>Bild %d: +%.2f EV</translation>
    </message>
    <message>
        <source>Bild %d: %.2f EV</source>
        <translation>Bild %d: %.2f EV</translation>
    </message>
    <message>
        <source>Bild %d: R/B %s %s</source>
        <translation>Bild %d: R/B %s %s</translation>
    </message>
</context>
<context>
    <name>ToolboxHotspots</name>
    <message>
        <source>Keiner</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Einzoomen</source>
        <translation>Einzoomen</translation>
    </message>
    <message>
        <source>Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Einzoomen und Überblenden</source>
        <translation>Einzoomen und Überblenden</translation>
    </message>
    <message>
        <source>Variante %1</source>
        <translation>Variante %1</translation>
    </message>
    <message>
        <source>Statische Icons</source>
        <translation>Statische Icons</translation>
    </message>
    <message>
        <source>Animierte Icons</source>
        <translation>Animierte Icons</translation>
    </message>
    <message>
        <source>Zuletzt verwendete Dateien:</source>
        <translation>Zuletzt verwendete Dateien:</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Diesen Hinweis nicht mehr anzeigen</source>
        <translation>Diesen Hinweis nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Zum Einfügen des Lens Flares an die gewünschte Stelle im Bild klicken.
Hinweis: Lens Flares sind im interaktiven Panorama nur dann sichtbar, wenn der Browser WebGL unterstützt und nicht blockiert.</source>
        <translation>Zum Einfügen des Lens Flares an die gewünschte Stelle im Bild klicken.
Hinweis: Lens Flares sind im interaktiven Panorama nur dann sichtbar, wenn der Browser WebGL unterstützt und nicht blockiert.</translation>
    </message>
    <message>
        <source>Das Projekt enthält Polygon-Hotspots. Diese werden in der aktuellen HTML5-Ausgabe nicht unterstützt. Bitte verwenden Sie Bitmap-Hotspots (PNG-, JPG-, oder GIF-Dateien) als Hotspots.</source>
        <translation>Das Projekt enthält Polygon-Hotspots. Diese werden in der aktuellen HTML5-Ausgabe nicht unterstützt. Bitte verwenden Sie Bitmap-Hotspots (PNG-, JPG-, oder GIF-Dateien) als Hotspots.</translation>
    </message>
</context>
<context>
    <name>ToolboxRender</name>
    <message>
        <source>Sphärisch (Equirectangular)</source>
        <translation>Sphärisch (Equirectangular)</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Zylindrisch</translation>
    </message>
    <message>
        <source>Statisches Multiband (Standard)</source>
        <translation>Statisches Multiband (Standard)</translation>
    </message>
    <message>
        <source>Adaptives Multiband (Anti-Ghost)</source>
        <translation>Adaptives Multiband (Anti-Ghost)</translation>
    </message>
    <message>
        <source>Farbe ergänzen</source>
        <translation>Farbe ergänzen</translation>
    </message>
    <message>
        <source>Umgebung interpolieren</source>
        <translation>Umgebung interpolieren</translation>
    </message>
    <message>
        <source>aktuell</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>maximale Überdeckung</source>
        <translation>maximale Überdeckung</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Bikubisch (normal)</source>
        <translation>Bikubisch (normal)</translation>
    </message>
    <message>
        <source>Bikubisch (schärfer)</source>
        <translation>Bikubisch (schärfer)</translation>
    </message>
    <message>
        <source>Bikubisch (weicher)</source>
        <translation>Bikubisch (weicher)</translation>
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
        <translation>Keine (NN)</translation>
    </message>
    <message>
        <source>Größe: %.2f Megapixel</source>
        <translation>Größe: %.2f Megapixel</translation>
    </message>
    <message>
        <source>Größen über %d Megapixel können nur direkt auf Festplatte ausgegeben werden!</source>
        <translation>Größen über %d Megapixel können nur direkt auf Festplatte ausgegeben werden!</translation>
    </message>
    <message>
        <source>Sichtfeld: %.1f° x %.1f°</source>
        <translation>Sichtfeld: %.1f° x %.1f°</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDialog</name>
    <message>
        <source>Eine neue Version Vexora %1 Zel ist verfügbar</source>
        <translation>Eine neue Version Vexora %1 Zel ist verfügbar</translation>
    </message>
    <message>
        <source>Ein kostenfreies Update auf Vexora %1 Zel ist verfügbar</source>
        <translation>Ein kostenfreies Update auf Vexora %1 Zel ist verfügbar</translation>
    </message>
    <message>
        <source>Neue Version %1 Zel verfügbar (installiert ist %2 Zel)</source>
        <translation>Neue Version %1 Zel verfügbar (installiert ist %2 Zel)</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden.</source>
        <translation>Prüfung auf eine neue Version fehlgeschlagen! Webseite konnte nicht erreicht werden.</translation>
    </message>
    <message>
        <source>Prüfung auf eine neue Version fehlgeschlagen!</source>
        <translation>Prüfung auf eine neue Version fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Ihre Version von Vexora ist auf dem neuesten Stand!</source>
        <translation>Ihre Version von Vexora ist auf dem neuesten Stand!</translation>
    </message>
</context>
<context>
    <name>UpdateCheckDlg</name>
    <message>
        <source>Neue Version verfügbar</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Ein kostenfreies Update auf Vexora ... ist verfügbar</source>
        <translation>Ein kostenfreies Update auf Vexora ... ist verfügbar</translation>
    </message>
    <message>
        <source>Update-Information...</source>
        <translation>Update-Information...</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Zur Download-Seite...</source>
        <translation>Zur Download-Seite...</translation>
    </message>
</context>
<context>
    <name>VexoraQT</name>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Mindestens eine Datei konnte nicht als Bild geladen werden.</source>
        <translation>Mindestens eine Datei konnte nicht als Bild geladen werden.</translation>
    </message>
    <message>
        <source>Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe.</source>
        <translation>Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe.</translation>
    </message>
    <message>
        <source>%d Bild ersetzen...</source>
        <translation>%d Bild ersetzen...</translation>
    </message>
    <message>
        <source>%d Bilder ersetzen...</source>
        <translation>%d Bilder ersetzen...</translation>
    </message>
    <message>
        <source>Automatisch auf Fischaugen-Linse einstellen bei kurzen Brennweiten (&lt; 16mm)</source>
        <translation>Automatisch auf Fischaugen-Linse einstellen bei kurzen Brennweiten (&lt; 16mm)</translation>
    </message>
    <message>
        <source>Adaptives Multiband-Blending (Anti-Ghost)</source>
        <translation>Adaptives Multiband-Blending (Anti-Ghost)</translation>
    </message>
    <message>
        <source>Statisches Multiband-Blending (Standard)</source>
        <translation>Statisches Multiband-Blending (Standard)</translation>
    </message>
    <message>
        <source>unbeschränkt</source>
        <translation>unbeschränkt</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Neues Panorama </source>
        <translation>Neues Panorama </translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht in %1 gespeichert werden.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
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
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Größe Miniaturbilder:</source>
        <translation>Größe Miniaturbilder:</translation>
    </message>
    <message>
        <source>Ansicht:</source>
        <translation>Ansicht:</translation>
    </message>
    <message>
        <source>Höchste (langsam)</source>
        <translation>Höchste (langsam)</translation>
    </message>
    <message>
        <source>Niedrig (schnell)</source>
        <translation>Niedrig (schnell)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>%1 Megapixel</source>
        <translation>%1 Megapixel</translation>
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
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Neues Panorama-Projekt erstellen</source>
        <translation>Neues Panorama-Projekt erstellen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Vorhandenes Panorama-Projekt öffnen</source>
        <translation>Vorhandenes Panorama-Projekt öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Aktuelles Projekt speichern</source>
        <translation>Aktuelles Projekt speichern</translation>
    </message>
    <message>
        <source>Aktuelles Vexora-Projekt für spätere Bearbeitung speichern</source>
        <translation>Aktuelles Vexora-Projekt für spätere Bearbeitung speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Aktuelles Vexora-Projekt unter neuem Namen speichern</source>
        <translation>Aktuelles Vexora-Projekt unter neuem Namen speichern</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Aktuelles Projekt schließen</source>
        <translation>Aktuelles Projekt schließen</translation>
    </message>
    <message>
        <source>Bilder importieren...</source>
        <translation>Bilder importieren...</translation>
    </message>
    <message>
        <source>Importieren...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Einzelbilder für das Panorama laden</source>
        <translation>Einzelbilder für das Panorama laden</translation>
    </message>
    <message>
        <source>1. Schritt: Einzelbilder in das Panoramaprojekt laden</source>
        <translation>1. Schritt: Einzelbilder in das Panoramaprojekt laden</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Als Bild speichern unter...</source>
        <translation>Als Bild speichern unter...</translation>
    </message>
    <message>
        <source>Panorama als Bild speichern</source>
        <translation>Panorama als Bild speichern</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Als interaktives Panorama/Zoom Bild speichern unter...</source>
        <translation>Als interaktives Panorama/Zoom Bild speichern unter...</translation>
    </message>
    <message>
        <source>Bild zur interaktiven 2D- oder 3D-Darstellung mit dem &apos;Vexora Viewer&apos; speichern</source>
        <translation>Bild zur interaktiven 2D- oder 3D-Darstellung mit dem &apos;Vexora Viewer&apos; speichern</translation>
    </message>
    <message>
        <source>Panorama drucken...</source>
        <translation>Panorama drucken...</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Panorama drucken</source>
        <translation>Panorama drucken</translation>
    </message>
    <message>
        <source>Panoramabild auf einer oder mehreren Seiten drucken</source>
        <translation>Panoramabild auf einer oder mehreren Seiten drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Programmeinstellungen ändern</source>
        <translation>Programmeinstellungen ändern</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Panoramabild importieren...</source>
        <translation>Panoramabild importieren...</translation>
    </message>
    <message>
        <source>Bestehendes Panoramabild öffnen</source>
        <translation>Bestehendes Panoramabild öffnen</translation>
    </message>
    <message>
        <source>Im PSD-Format mit Ebenen...</source>
        <translation>Im PSD-Format mit Ebenen...</translation>
    </message>
    <message>
        <source>Als Folge von TIFF-Dateien...</source>
        <translation>Als Folge von TIFF-Dateien...</translation>
    </message>
    <message>
        <source>Als Multipage-TIFF...</source>
        <translation>Als Multipage-TIFF...</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Ansicht vergrößern</source>
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Ansicht in Originalgröße</source>
        <translation>Ansicht in Originalgröße</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Übersicht anzeigen</source>
        <translation>Übersicht anzeigen</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>Bildnummern anzeigen</source>
        <translation>Bildnummern anzeigen</translation>
    </message>
    <message>
        <source>Gitternetz anzeigen</source>
        <translation>Gitternetz anzeigen</translation>
    </message>
    <message>
        <source>Hotspots anzeigen</source>
        <translation>Hotspots anzeigen</translation>
    </message>
    <message>
        <source>Hotspots permanent anzeigen</source>
        <translation>Hotspots permanent anzeigen</translation>
    </message>
    <message>
        <source>Einzelbilder-Verwaltung</source>
        <translation>Einzelbilder-Verwaltung</translation>
    </message>
    <message>
        <source>Einzelbilder verwalten</source>
        <translation>Einzelbilder verwalten</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>dunkelgrau</source>
        <translation>dunkelgrau</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>Alle auswählen</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Alle Einzelbilder auswählen</source>
        <translation>Alle Einzelbilder auswählen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Auswahl aufheben</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Vorhandene Auswahl von Bildern aufheben</source>
        <translation>Vorhandene Auswahl von Bildern aufheben</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Reihenfolge umkehren</source>
        <translation>Reihenfolge umkehren</translation>
    </message>
    <message>
        <source>Reihenfolge der Bilder umkehren</source>
        <translation>Reihenfolge der Bilder umkehren</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Nach rechts drehen</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>180° drehen</source>
        <translation>180° drehen</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Nach links drehen</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Aktuelles Bild frei drehen...</source>
        <translation>Aktuelles Bild frei drehen...</translation>
    </message>
    <message>
        <source>Aktuell ausgewähltes Bild um beliebigen Winkel drehen</source>
        <translation>Aktuell ausgewähltes Bild um beliebigen Winkel drehen</translation>
    </message>
    <message>
        <source>Aktuelles Bild beschneiden...</source>
        <translation>Aktuelles Bild beschneiden...</translation>
    </message>
    <message>
        <source>Aktuell ausgewähltes Bild beschneiden</source>
        <translation>Aktuell ausgewähltes Bild beschneiden</translation>
    </message>
    <message>
        <source>Aktuelles Bild maskieren...</source>
        <translation>Aktuelles Bild maskieren...</translation>
    </message>
    <message>
        <source>Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden</source>
        <translation>Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden</translation>
    </message>
    <message>
        <source>Im Dateimanager zeigen</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Enthaltenden Ordner öffnen</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild</source>
        <translation>Eigenschaften aktuelles Bild</translation>
    </message>
    <message>
        <source>Informationen über aktuelles Bild anzeigen</source>
        <translation>Informationen über aktuelles Bild anzeigen</translation>
    </message>
    <message>
        <source>Originale wiederherstellen</source>
        <translation>Originale wiederherstellen</translation>
    </message>
    <message>
        <source>Originale aller Einzelbilder nochmal laden</source>
        <translation>Originale aller Einzelbilder nochmal laden</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder ersetzen...</source>
        <translation>Ausgewählte Bilder ersetzen...</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter</source>
        <translation>Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder entfernen</source>
        <translation>Ausgewählte Bilder entfernen</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Ausgewählte Bilder aus Projekt entfernen</source>
        <translation>Ausgewählte Bilder aus Projekt entfernen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Kamerabrennweite und Horizont vorgeben</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>(Teil-)Panorama ausrichten</source>
        <translation>(Teil-)Panorama ausrichten</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen (Teil-)Panoramas ausrichten</source>
        <translation>Bilder eines einreihigen (Teil-)Panoramas ausrichten</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>360°-Panorama ausrichten</source>
        <translation>360°-Panorama ausrichten</translation>
    </message>
    <message>
        <source>Bilder eines einreihigen 360°-Panoramas ausrichten</source>
        <translation>Bilder eines einreihigen 360°-Panoramas ausrichten</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Berechnen/Zuschneiden</source>
        <translation>Berechnen/Zuschneiden</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen</source>
        <translation>Panoramabild in hoher Qualität berechnen</translation>
    </message>
    <message>
        <source>Panoramabild in hoher Qualität berechnen und zuschneiden</source>
        <translation>Panoramabild in hoher Qualität berechnen und zuschneiden</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Skalieren</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Größe des Panoramas ändern</source>
        <translation>Größe des Panoramas ändern</translation>
    </message>
    <message>
        <source>Pixelgröße des Panoramabildes verändern</source>
        <translation>Pixelgröße des Panoramabildes verändern</translation>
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
        <translation>Verknüpfungen ins Panorama einfügen</translation>
    </message>
    <message>
        <source>Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen</source>
        <translation>Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Projektion erstellen</source>
        <translation>Projektion erstellen</translation>
    </message>
    <message>
        <source>Planare/perspektivische oder &quot;Little Planet&quot;-Projektionen erstellen</source>
        <translation>Planare/perspektivische oder &quot;Little Planet&quot;-Projektionen erstellen</translation>
    </message>
    <message>
        <source>Komplett zurücksetzen</source>
        <translation>Komplett zurücksetzen</translation>
    </message>
    <message>
        <source>Panorama verwerfen und Einzelbilder wiederherstellen</source>
        <translation>Panorama verwerfen und Einzelbilder wiederherstellen</translation>
    </message>
    <message>
        <source>Standort bearbeiten</source>
        <translation>Standort bearbeiten</translation>
    </message>
    <message>
        <source>Ortsinformation und Orientierung des Panoramas bearbeiten</source>
        <translation>Ortsinformation und Orientierung des Panoramas bearbeiten</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Eigenschaften Panorama</source>
        <translation>Eigenschaften Panorama</translation>
    </message>
    <message>
        <source>Informationen über das Panoramabild anzeigen</source>
        <translation>Informationen über das Panoramabild anzeigen</translation>
    </message>
    <message>
        <source>Vorgaben/Brennweite ändern...</source>
        <translation>Vorgaben/Brennweite ändern...</translation>
    </message>
    <message>
        <source>Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind</source>
        <translation>Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind</translation>
    </message>
    <message>
        <source>Maskierung bearbeiten...</source>
        <translation>Maskierung bearbeiten...</translation>
    </message>
    <message>
        <source>Kontrollpunkte bearbeiten...</source>
        <translation>Kontrollpunkte bearbeiten...</translation>
    </message>
    <message>
        <source>Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten</source>
        <translation>Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern...</source>
        <translation>Bildausrichtung ändern...</translation>
    </message>
    <message>
        <source>Bildausrichtung ändern</source>
        <translation>Bildausrichtung ändern</translation>
    </message>
    <message>
        <source>Falls die Lage von Bildern zueinander nicht korrekt ist</source>
        <translation>Falls die Lage von Bildern zueinander nicht korrekt ist</translation>
    </message>
    <message>
        <source>Detailanpassungen ändern...</source>
        <translation>Detailanpassungen ändern...</translation>
    </message>
    <message>
        <source>Falls Details im Überlappungsbereich nicht übereinstimmen</source>
        <translation>Falls Details im Überlappungsbereich nicht übereinstimmen</translation>
    </message>
    <message>
        <source>Überblendungen ändern...</source>
        <translation>Überblendungen ändern...</translation>
    </message>
    <message>
        <source>Überblendbereich zweier Bilder verändern</source>
        <translation>Überblendbereich zweier Bilder verändern</translation>
    </message>
    <message>
        <source>Belichtungskorrektur ändern...</source>
        <translation>Belichtungskorrektur ändern...</translation>
    </message>
    <message>
        <source>Belichtungskorrektur anpassen</source>
        <translation>Belichtungskorrektur anpassen</translation>
    </message>
    <message>
        <source>Horizont begradigen...</source>
        <translation>Horizont begradigen...</translation>
    </message>
    <message>
        <source>Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft</source>
        <translation>Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft</translation>
    </message>
    <message>
        <source>Grafik einfügen...</source>
        <translation>Grafik einfügen...</translation>
    </message>
    <message>
        <source>Grafiken in das Panoramabild einfügen</source>
        <translation>Grafiken in das Panoramabild einfügen</translation>
    </message>
    <message>
        <source>Überlappend</source>
        <translation>Überlappend</translation>
    </message>
    <message>
        <source>Zeigt Fenster überlappend an</source>
        <translation>Zeigt Fenster überlappend an</translation>
    </message>
    <message>
        <source>Nebeneinander</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Ordnet Fenster nebeneinander an</source>
        <translation>Ordnet Fenster nebeneinander an</translation>
    </message>
    <message>
        <source>Alle minimieren</source>
        <translation>Alle minimieren</translation>
    </message>
    <message>
        <source>Alle Fenster minimieren</source>
        <translation>Alle Fenster minimieren</translation>
    </message>
    <message>
        <source>Handbuch öffnen</source>
        <translation>Handbuch öffnen</translation>
    </message>
    <message>
        <source>PDF-Handbuch öffnen</source>
        <translation>PDF-Handbuch öffnen</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Dokumentation Vexora Viewer öffnen</source>
        <translation>Dokumentation Vexora Viewer öffnen</translation>
    </message>
    <message>
        <source>Dokumentation zum Vexora Viewer öffnen</source>
        <translation>Dokumentation zum Vexora Viewer öffnen</translation>
    </message>
    <message>
        <source>Technische Dokumentation zum Vexora Viewer öffnen</source>
        <translation>Technische Dokumentation zum Vexora Viewer öffnen</translation>
    </message>
    <message>
        <source>Auf Updates prüfen...</source>
        <translation>Auf Updates prüfen...</translation>
    </message>
    <message>
        <source>Über...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Eigenschaften aktuelles Bild / Panorama</source>
        <translation>Eigenschaften aktuelles Bild / Panorama</translation>
    </message>
    <message>
        <source>Hinzufügen</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Einzelbilder zum Panorama hinzufügen</source>
        <translation>Einzelbilder zum Panorama hinzufügen</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>Einzelbilder exportieren</source>
        <translation>Einzelbilder exportieren</translation>
    </message>
    <message>
        <source>Einzelbilder des Panoramas zur Nachbearbeitung speichern</source>
        <translation>Einzelbilder des Panoramas zur Nachbearbeitung speichern</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Einzelbilder bearbeiten</source>
        <translation>Einzelbilder bearbeiten</translation>
    </message>
    <message>
        <source>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</source>
        <translation>2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Korrekturen am Panorama vornehmen</source>
        <translation>Korrekturen am Panorama vornehmen</translation>
    </message>
    <message>
        <source>Manuelles Bearbeiten des Panoramas</source>
        <translation>Manuelles Bearbeiten des Panoramas</translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation>Optimieren</translation>
    </message>
    <message>
        <source>Bildqualität verbessern</source>
        <translation>Bildqualität verbessern</translation>
    </message>
    <message>
        <source>Filter zur Verbesserung von Bildfarben und -schärfe</source>
        <translation>Filter zur Verbesserung von Bildfarben und -schärfe</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
</context>
<context>
    <name>alignMrWidget</name>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpyaw&quot;&gt;VP-Yaw:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpyaw&quot;&gt;VP-Yaw:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vppitch&quot;&gt;VP-Pitch:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vppitch&quot;&gt;VP-Pitch:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpx&quot;&gt;VP-X:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpx&quot;&gt;VP-X:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpy&quot;&gt;VP-Y:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpy&quot;&gt;VP-Y:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpz&quot;&gt;VP-Z:&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #303030;&quot; href=&quot;#vpz&quot;&gt;VP-Z:&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Bild %d:</source>
        <translation>Bild %d:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Aktuelles Bild</source>
        <translation>Aktuelles Bild</translation>
    </message>
    <message>
        <source>Bild x:</source>
        <translation>Bild x:</translation>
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
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Viewpoint-Korrektur:</source>
        <translation>Viewpoint-Korrektur:</translation>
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
        <translation>Aktuelle Überlappung</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Bild x und y:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertikal:</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Bild %d und %d:</source>
        <translation>Bild %d und %d:</translation>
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
        <translation>Aktuelle Überlappung</translation>
    </message>
    <message>
        <source>Bild x und y:</source>
        <translation>Bild x und y:</translation>
    </message>
    <message>
        <source>Breite Überblendung (%):</source>
        <translation>Breite Überblendung (%):</translation>
    </message>
    <message>
        <source>Position Überblendung:</source>
        <translation>Position Überblendung:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Überblenden:</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</translation>
    </message>
</context>
<context>
    <name>cbl::BmpIO</name>
    <message>
        <source>Fehler!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern! Bild wurde nicht gespeichert!</source>
        <translation>Fehler beim Speichern! Bild wurde nicht gespeichert!</translation>
    </message>
    <message>
        <source>Fehler beim Speichern im Ordner %1! Datenträger möglicherweise voll oder schreibgeschützt.</source>
        <translation>Fehler beim Speichern im Ordner %1! Datenträger möglicherweise voll oder schreibgeschützt.</translation>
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
        <translation>Details bearbeiten</translation>
    </message>
    <message>
        <source>Kachel verschieben:</source>
        <translation>Kachel verschieben:</translation>
    </message>
    <message>
        <source>Bild 1 und 2, Kachel 1</source>
        <translation>Bild 1 und 2, Kachel 1</translation>
    </message>
    <message>
        <source>Vorherige Kachel</source>
        <translation>Vorherige Kachel</translation>
    </message>
    <message>
        <source>Vorherige</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Nächste Kachel</source>
        <translation>Nächste Kachel</translation>
    </message>
    <message>
        <source>Nächste</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Offset X: 0 Y: 0 Pixel</source>
        <translation>Offset X: 0 Y: 0 Pixel</translation>
    </message>
    <message>
        <source>Alle Kacheln auf Nullstellung setzen</source>
        <translation>Alle Kacheln auf Nullstellung setzen</translation>
    </message>
    <message>
        <source>Alle Kacheln auf 0/0</source>
        <translation>Alle Kacheln auf 0/0</translation>
    </message>
    <message>
        <source>Alle Kacheln in aktueller Überlappung auf Ausgangsposition zurücksetzen</source>
        <translation>Alle Kacheln in aktueller Überlappung auf Ausgangsposition zurücksetzen</translation>
    </message>
    <message>
        <source>Kacheln zurücksetzen</source>
        <translation>Kacheln zurücksetzen</translation>
    </message>
    <message>
        <source>Differenz-Ansicht zeigen</source>
        <translation>Differenz-Ansicht zeigen</translation>
    </message>
    <message>
        <source>Kachelpaar vertikal zueinander verschieben</source>
        <translation>Kachelpaar vertikal zueinander verschieben</translation>
    </message>
    <message>
        <source>Kachelpaar horizontal zueinander verschieben</source>
        <translation>Kachelpaar horizontal zueinander verschieben</translation>
    </message>
    <message>
        <source>Position des aktuellen Kachelpaares zurücksetzen</source>
        <translation>Position des aktuellen Kachelpaares zurücksetzen</translation>
    </message>
</context>
<context>
    <name>exposureWidget</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Belichtungskorrektur Panorama</source>
        <translation>Belichtungskorrektur Panorama</translation>
    </message>
    <message>
        <source>Automatische Korrektur</source>
        <translation>Automatische Korrektur</translation>
    </message>
    <message>
        <source>Korrekturstärke</source>
        <translation>Korrekturstärke</translation>
    </message>
    <message>
        <source>Gesamthelligkeit</source>
        <translation>Gesamthelligkeit</translation>
    </message>
    <message>
        <source>Belichtungsabgleich der Einzelbilder</source>
        <translation>Belichtungsabgleich der Einzelbilder</translation>
    </message>
    <message>
        <source>Automatisches Abgleichen</source>
        <translation>Automatisches Abgleichen</translation>
    </message>
    <message>
        <source>Bild 1</source>
        <translation>Bild 1</translation>
    </message>
    <message>
        <source>Helligkeit des Einzelbildes</source>
        <translation>Helligkeit des Einzelbildes</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Weißabgleich Panorama</source>
        <translation>Weißabgleich Panorama</translation>
    </message>
    <message>
        <source>Rot:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Blau:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Weißabgleich der Einzelbilder</source>
        <translation>Weißabgleich der Einzelbilder</translation>
    </message>
    <message>
        <source>Bildrahmen ausblenden</source>
        <translation>Bildrahmen ausblenden</translation>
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
        <translation>Brennweite (35mm-Kleinbild-Äquivalent)</translation>
    </message>
    <message>
        <source>Brennweite:</source>
        <translation>Brennweite:</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>Suchbereich um geschätzte Brennweite</source>
        <translation>Suchbereich um geschätzte Brennweite</translation>
    </message>
    <message>
        <source>Exif-Brennweite verwenden</source>
        <translation>Exif-Brennweite verwenden</translation>
    </message>
    <message>
        <source>Es wird die Brennweite aus den EXIF-Daten der Kamera verwendet.</source>
        <translation>Es wird die Brennweite aus den EXIF-Daten der Kamera verwendet.</translation>
    </message>
    <message>
        <source>Brennweite unbekannt (Automatik)</source>
        <translation>Brennweite unbekannt (Automatik)</translation>
    </message>
    <message>
        <source>Brennweite geschätzt</source>
        <translation>Brennweite geschätzt</translation>
    </message>
    <message>
        <source>Genaue Brennweite bekannt</source>
        <translation>Genaue Brennweite bekannt</translation>
    </message>
    <message>
        <source>( HFOV: - )</source>
        <translation>( HFOV: - )</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld (Field-of-View)</source>
        <translation>Horizontales Sichtfeld (Field-of-View)</translation>
    </message>
    <message>
        <source>Kamera und Objektiv</source>
        <translation>Kamera und Objektiv</translation>
    </message>
    <message>
        <source>Kamera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Kameratyp bzw. das Filmformat einstellen</source>
        <translation>Kameratyp bzw. das Filmformat einstellen</translation>
    </message>
    <message>
        <source>Filmgröße:</source>
        <translation>Filmgröße:</translation>
    </message>
    <message>
        <source>Breite des Films</source>
        <translation>Breite des Films</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Höhe des Films</source>
        <translation>Höhe des Films</translation>
    </message>
    <message>
        <source>Neue Kamera...</source>
        <translation>Neue Kamera...</translation>
    </message>
    <message>
        <source>Daten dieser Kamera in Datenbank eintragen. So kann zur Berechnung die EXIF-Brennweite verwendet werden.</source>
        <translation>Daten dieser Kamera in Datenbank eintragen. So kann zur Berechnung die EXIF-Brennweite verwendet werden.</translation>
    </message>
    <message>
        <source>Objektivvorsatz:</source>
        <translation>Objektivvorsatz:</translation>
    </message>
    <message>
        <source>Faktor einer Zusatzlinse manuell eingeben. Markieren falls dies nicht in EXIF-Brennweite berücksichtigt wird.</source>
        <translation>Faktor einer Zusatzlinse manuell eingeben. Markieren falls dies nicht in EXIF-Brennweite berücksichtigt wird.</translation>
    </message>
    <message>
        <source>Weitwinkel- oder Tele-Konverter</source>
        <translation>Weitwinkel- oder Tele-Konverter</translation>
    </message>
    <message>
        <source>Brennweitenfaktor der Zusatzlinse</source>
        <translation>Brennweitenfaktor der Zusatzlinse</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Kreisförmig zuschneiden...</source>
        <translation>Kreisförmig zuschneiden...</translation>
    </message>
    <message>
        <source>Kreisförmige Fischaugenbilder beschneiden</source>
        <translation>Kreisförmige Fischaugenbilder beschneiden</translation>
    </message>
    <message>
        <source>Objektiv:</source>
        <translation>Objektiv:</translation>
    </message>
    <message>
        <source>Vignettierungskorrektur</source>
        <translation>Vignettierungskorrektur</translation>
    </message>
    <message>
        <source>Korrigiert einen Helligkeitsabfall zum Rand der Bilder hin, den manche Objektive deutlich sichtbar aufweisen</source>
        <translation>Korrigiert einen Helligkeitsabfall zum Rand der Bilder hin, den manche Objektive deutlich sichtbar aufweisen</translation>
    </message>
    <message>
        <source>Projektion</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Schema der Projektion beim Erstellen und Betrachten</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Zylindrisch</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphärisch</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>Panorama wird auf eine Zylinderform projiziert.</translation>
    </message>
    <message>
        <source>Lage des Horizonts</source>
        <translation>Lage des Horizonts</translation>
    </message>
    <message>
        <source>Der Horizont ist die Linie an der sich bei flacher Ebene Himmel und Erde treffen. Die Lage abschätzen, falls er durch Erhebungen verdeckt ist.</source>
        <translation>Der Horizont ist die Linie an der sich bei flacher Ebene Himmel und Erde treffen. Die Lage abschätzen, falls er durch Erhebungen verdeckt ist.</translation>
    </message>
    <message>
        <source>% Bildhöhe</source>
        <translation>% Bildhöhe</translation>
    </message>
    <message>
        <source>Erweiterte Einstellungen</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Qualität der Bilderkennung:</source>
        <translation>Qualität der Bilderkennung:</translation>
    </message>
    <message>
        <source>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</source>
        <translation>Qualität und Aufwand bei der automatischen Bildausrichtung für mehrreihige Panoramen.</translation>
    </message>
    <message>
        <source>Kontrollpunkte automatisch optimieren</source>
        <translation>Kontrollpunkte automatisch optimieren</translation>
    </message>
    <message>
        <source>Schlechte Kontrollpunkte automatisch entfernen und Ausrichtung optimieren</source>
        <translation>Schlechte Kontrollpunkte automatisch entfernen und Ausrichtung optimieren</translation>
    </message>
    <message>
        <source>An Gitter ausrichten...</source>
        <translation>An Gitter ausrichten...</translation>
    </message>
    <message>
        <source>Einzelbilder in einer Gitter-Anordnung vorsortieren. Hilfreich insbesondere bei Gigapixel-Panoramen.</source>
        <translation>Einzelbilder in einer Gitter-Anordnung vorsortieren. Hilfreich insbesondere bei Gigapixel-Panoramen.</translation>
    </message>
    <message>
        <source>Einzelbilder vor dem Ausrichten in einer Gitter-Anordnung vorsortieren.</source>
        <translation>Einzelbilder vor dem Ausrichten in einer Gitter-Anordnung vorsortieren.</translation>
    </message>
    <message>
        <source>Nicht zugeordnete Bilder anhand Metadaten platzieren</source>
        <translation>Nicht zugeordnete Bilder anhand Metadaten platzieren</translation>
    </message>
</context>
<context>
    <name>gridAlignWidget</name>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Zentrieren:</source>
        <translation>Zentrieren:</translation>
    </message>
    <message>
        <source>Drehen:</source>
        <translation>Drehen:</translation>
    </message>
    <message>
        <source>&lt;a style=&quot;color: #000; &quot; href=&quot;#&quot;&gt;Horizontal&lt;/a&gt;</source>
        <translation>&lt;a style=&quot;color: #000; &quot; href=&quot;#&quot;&gt;Horizontal&lt;/a&gt;</translation>
    </message>
    <message>
        <source>1 Bild in</source>
        <translation>1 Bild in</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Gitter-Ausrichtung aktivieren</source>
        <translation>Gitter-Ausrichtung aktivieren</translation>
    </message>
    <message>
        <source>99999 Bilder in </source>
        <translation>99999 Bilder in </translation>
    </message>
    <message>
        <source>Reihen und</source>
        <translation>Reihen und</translation>
    </message>
    <message>
        <source>Spalten </source>
        <translation>Spalten </translation>
    </message>
    <message>
        <source>Start-Bild:</source>
        <translation>Start-Bild:</translation>
    </message>
    <message>
        <source>  Layout</source>
        <translation>  Layout</translation>
    </message>
    <message>
        <source>Anordnung:</source>
        <translation>Anordnung:</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Start:</translation>
    </message>
    <message>
        <source>Links-oben</source>
        <translation>Links-oben</translation>
    </message>
    <message>
        <source>Links-unten</source>
        <translation>Links-unten</translation>
    </message>
    <message>
        <source>Rechts-oben</source>
        <translation>Rechts-oben</translation>
    </message>
    <message>
        <source>Rechts-unten</source>
        <translation>Rechts-unten</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Konstant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Alternierend</source>
        <translation>Alternierend</translation>
    </message>
    <message>
        <source>  Überlappungen/Abstände</source>
        <translation>  Überlappungen/Abstände</translation>
    </message>
    <message>
        <source>Überlappung (%)</source>
        <translation>Überlappung (%)</translation>
    </message>
    <message>
        <source>Abstand (°)</source>
        <translation>Abstand (°)</translation>
    </message>
    <message>
        <source>Auf 360° strecken</source>
        <translation>Auf 360° strecken</translation>
    </message>
    <message>
        <source>Zurück zu den Vorgaben (Brennweite)...</source>
        <translation>Zurück zu den Vorgaben (Brennweite)...</translation>
    </message>
    <message>
        <source>Einstellungen für Brennweite und Kamera ändern.</source>
        <translation>Einstellungen für Brennweite und Kamera ändern.</translation>
    </message>
    <message>
        <source>%d von insgesamt %d Bildern in</source>
        <translation>%d von insgesamt %d Bildern in</translation>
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
        <translation>Horizont begradigen</translation>
    </message>
    <message>
        <source>90° nach Rechts Drehen</source>
        <translation>90° nach Rechts Drehen</translation>
    </message>
    <message>
        <source>180° Drehen</source>
        <translation>180° Drehen</translation>
    </message>
    <message>
        <source>90° nach Links Drehen</source>
        <translation>90° nach Links Drehen</translation>
    </message>
    <message>
        <source>Automatischer Horizont</source>
        <translation>Automatischer Horizont</translation>
    </message>
    <message>
        <source>An Metadaten ausrichten</source>
        <translation>An Metadaten ausrichten</translation>
    </message>
    <message>
        <source>Beschränke auf horizontales Verschieben</source>
        <translation>Beschränke auf horizontales Verschieben</translation>
    </message>
</context>
<context>
    <name>hotspotsWidget</name>
    <message>
        <source>Grafik aus Datei...</source>
        <translation>Grafik aus Datei...</translation>
    </message>
    <message>
        <source>Grafik aus Datei als Hotspot einfügen</source>
        <translation>Grafik aus Datei als Hotspot einfügen</translation>
    </message>
    <message>
        <source>Hotspots und Lens Flares bearbeiten</source>
        <translation>Hotspots und Lens Flares bearbeiten</translation>
    </message>
    <message>
        <source>Neuer Hotspot...</source>
        <translation>Neuer Hotspot...</translation>
    </message>
    <message>
        <source>Eine Verknüpfung auf ein anderes Panorama oder Webseite einfügen</source>
        <translation>Eine Verknüpfung auf ein anderes Panorama oder Webseite einfügen</translation>
    </message>
    <message>
        <source>Neues Lens Flare...</source>
        <translation>Neues Lens Flare...</translation>
    </message>
    <message>
        <source>Eine künstliche Linsenreflektion einfügen (im Vexora Viewer sichtbar)</source>
        <translation>Eine künstliche Linsenreflektion einfügen (im Vexora Viewer sichtbar)</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Lens-Flare-Typ ändern</source>
        <translation>Lens-Flare-Typ ändern</translation>
    </message>
    <message>
        <source>Hotspot konfigurieren...</source>
        <translation>Hotspot konfigurieren...</translation>
    </message>
    <message>
        <source>Hotspot-Form ändern</source>
        <translation>Hotspot-Form ändern</translation>
    </message>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Hotspot-Eigenschaften</translation>
    </message>
    <message>
        <source>Link-Hotspot</source>
        <translation>Link-Hotspot</translation>
    </message>
    <message>
        <source>Info-Hotspot</source>
        <translation>Info-Hotspot</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Ziel-URL: Adresse der zu öffnenden Webseite oder die JSON-Parameterdatei eines anderen Panoramas</source>
        <translation>Ziel-URL: Adresse der zu öffnenden Webseite oder die JSON-Parameterdatei eines anderen Panoramas</translation>
    </message>
    <message>
        <source>HTML-Target (Zielframe/neues Fenster):</source>
        <translation>HTML-Target (Zielframe/neues Fenster):</translation>
    </message>
    <message>
        <source>Beim Öffnen einer Webseite das HTML-Target wie z.B. &apos;_blank&apos; eintragen. Ist das Ziel ein anderes Panorama &apos;myself&apos; eintragen.</source>
        <translation>Beim Öffnen einer Webseite das HTML-Target wie z.B. &apos;_blank&apos; eintragen. Ist das Ziel ein anderes Panorama &apos;myself&apos; eintragen.</translation>
    </message>
    <message>
        <source>Effekt beim Öffnen eines Panoramas:</source>
        <translation>Effekt beim Öffnen eines Panoramas:</translation>
    </message>
    <message>
        <source>Inhalt (&lt;/&gt; HTML):</source>
        <translation>Inhalt (&lt;/&gt; HTML):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rahmenfarbe:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <source>Füllfarbe:</source>
        <translation>Füllfarbe:</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Darstellung:</translation>
    </message>
    <message>
        <source>Schwebend</source>
        <translation>Schwebend</translation>
    </message>
    <message>
        <source>Eingebettet</source>
        <translation>Eingebettet</translation>
    </message>
    <message>
        <source>Tooltip:</source>
        <translation>Tooltip:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tooltips zum Hotspot können neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tooltips zum Hotspot können neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>hsConfigPopup</name>
    <message>
        <source>Hotspot-Eigenschaften</source>
        <translation>Hotspot-Eigenschaften</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparenz (regulär):&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparenz (regulär):&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparenz bei Mouseover:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#frameheight&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Transparenz bei Mouseover:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Verzögerung:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Verzögerung:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> sek</source>
        <translation> sek</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Bildrate:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Bildrate:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> fps</source>
        <translation> fps</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Wiederholungen:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;#framerate&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#303030;&quot;&gt;Wiederholungen:&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Animation neu starten</source>
        <translation>Animation neu starten</translation>
    </message>
    <message>
        <source>Animation bei Mouseover</source>
        <translation>Animation bei Mouseover</translation>
    </message>
</context>
<context>
    <name>imageManageWidget</name>
    <message>
        <source>Einzelbilder verwalten</source>
        <translation>Einzelbilder verwalten</translation>
    </message>
    <message>
        <source>Bild-Parameter</source>
        <translation>Bild-Parameter</translation>
    </message>
    <message>
        <source>Schnelle Optimierung</source>
        <translation>Schnelle Optimierung</translation>
    </message>
    <message>
        <source>Standard-Optimierung</source>
        <translation>Standard-Optimierung</translation>
    </message>
    <message>
        <source>Erneut ausrichten</source>
        <translation>Erneut ausrichten</translation>
    </message>
    <message>
        <source>Zeige: </source>
        <translation>Zeige: </translation>
    </message>
    <message>
        <source>Größe Miniaturbilder</source>
        <translation>Größe Miniaturbilder</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren</source>
        <translation>Ausrichtung optimieren</translation>
    </message>
    <message>
        <source>Bildeigenschaften</source>
        <translation>Bildeigenschaften</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>Eigenschaften und Ausrichtung</source>
        <translation>Eigenschaften und Ausrichtung</translation>
    </message>
    <message>
        <source>Eigenschaften und Belichtung</source>
        <translation>Eigenschaften und Belichtung</translation>
    </message>
    <message>
        <source>Ausrichtung und Belichtung</source>
        <translation>Ausrichtung und Belichtung</translation>
    </message>
    <message>
        <source>Alles</source>
        <translation>Alles</translation>
    </message>
</context>
<context>
    <name>insertGraphicsWidget</name>
    <message>
        <source>Grafik %d:</source>
        <translation>Grafik %d:</translation>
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
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>zuletzt verwendet:</source>
        <translation>zuletzt verwendet:</translation>
    </message>
    <message>
        <source>Grafiken einfügen</source>
        <translation>Grafiken einfügen</translation>
    </message>
    <message>
        <source>Grafikdatei laden...</source>
        <translation>Grafikdatei laden...</translation>
    </message>
    <message>
        <source>Eine Grafikdatei (PNG, GIF, TIF, JPEG) laden und in das Panorama einfügen...</source>
        <translation>Eine Grafikdatei (PNG, GIF, TIF, JPEG) laden und in das Panorama einfügen...</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Grafik x:</source>
        <translation>Grafik x:</translation>
    </message>
    <message>
        <source>Art der Projektion:</source>
        <translation>Art der Projektion:</translation>
    </message>
    <message>
        <source>Planar (2D)</source>
        <translation>Planar (2D)</translation>
    </message>
    <message>
        <source>Räumlich (3D)</source>
        <translation>Räumlich (3D)</translation>
    </message>
    <message>
        <source>Panorama wird auf eine Zylinderform projiziert.</source>
        <translation>Panorama wird auf eine Zylinderform projiziert.</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Roll:</source>
        <translation>Roll:</translation>
    </message>
    <message>
        <source>Größe:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Grafik im Nadir platzieren, senkrecht nach unten</source>
        <translation>Grafik im Nadir platzieren, senkrecht nach unten</translation>
    </message>
    <message>
        <source>Grafik im Zenit platzieren, senkrecht nach oben</source>
        <translation>Grafik im Zenit platzieren, senkrecht nach oben</translation>
    </message>
    <message>
        <source>Ziel-Projektion des Panoramas</source>
        <translation>Ziel-Projektion des Panoramas</translation>
    </message>
    <message>
        <source>Schema der Projektion beim Erstellen und Betrachten</source>
        <translation>Schema der Projektion beim Erstellen und Betrachten</translation>
    </message>
    <message>
        <source>Sphärisch</source>
        <translation>Sphärisch</translation>
    </message>
    <message>
        <source>Zylindrisch</source>
        <translation>Zylindrisch</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Größe und Qualität</source>
        <translation>Größe und Qualität</translation>
    </message>
    <message>
        <source>Sichtfeld</source>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Info-Box</source>
        <translation>Info-Box</translation>
    </message>
    <message>
        <source>Auto-Play</source>
        <translation>Auto-Play</translation>
    </message>
    <message>
        <source>Steuerung</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Kontextmenü</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Tour-Galerie</source>
        <translation>Tour-Galerie</translation>
    </message>
    <message>
        <source>Kompass/Radar</source>
        <translation>Kompass/Radar</translation>
    </message>
    <message>
        <source>Karte</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Grundriss</translation>
    </message>
    <message>
        <source>VR-Modus (beta)</source>
        <translation>VR-Modus (beta)</translation>
    </message>
    <message>
        <source>Titel</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Textfarbe:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>Farbe des Textes</source>
        <translation>Farbe des Textes</translation>
    </message>
    <message>
        <source>Schattenfarbe:</source>
        <translation>Schattenfarbe:</translation>
    </message>
    <message>
        <source>Schattenfarbe unter Text</source>
        <translation>Schattenfarbe unter Text</translation>
    </message>
    <message>
        <source>Hintergrundfarbe:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Hintergrundfarbe außerhalb des sichtbaren Panoramas</source>
        <translation>Hintergrundfarbe außerhalb des sichtbaren Panoramas</translation>
    </message>
    <message>
        <source>Eigenes Logo</source>
        <translation>Eigenes Logo</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Kurzbeschreibung für Galerie</source>
        <translation>Kurzbeschreibung für Galerie</translation>
    </message>
    <message>
        <source>Erweitert</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Endung Parameterdateien:</source>
        <translation>Endung Parameterdateien:</translation>
    </message>
    <message>
        <source>Sollte der Webserver *.json-Dateien nicht akzeptieren, kann die Dateiendung der Parameterdateien auf *.js geändert werden.</source>
        <translation>Sollte der Webserver *.json-Dateien nicht akzeptieren, kann die Dateiendung der Parameterdateien auf *.js geändert werden.</translation>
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
        <translation>WebGL-Warnung zeigen</translation>
    </message>
    <message>
        <source>WebGL-Warnung zeigen, wenn der Browser WebGL für lokale Panoramen blockiert oder nicht unterstützt</source>
        <translation>WebGL-Warnung zeigen, wenn der Browser WebGL für lokale Panoramen blockiert oder nicht unterstützt</translation>
    </message>
    <message>
        <source>Hotspots sichtbar</source>
        <translation>Hotspots sichtbar</translation>
    </message>
    <message>
        <source>Darstellung im Browser</source>
        <translation>Darstellung im Browser</translation>
    </message>
    <message>
        <source>An Seitengröße angepasst</source>
        <translation>An Seitengröße angepasst</translation>
    </message>
    <message>
        <source>Dynamische Größe. Füllt das Browserfenster vollständig aus.</source>
        <translation>Dynamische Größe. Füllt das Browserfenster vollständig aus.</translation>
    </message>
    <message>
        <source>Breite:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Höhe:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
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
        <translation>Ausgabegröße:</translation>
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
        <translation>Aktuelle Größe</translation>
    </message>
    <message>
        <source>Bildqualität/Dateigröße (JPEG):</source>
        <translation>Bildqualität/Dateigröße (JPEG):</translation>
    </message>
    <message>
        <source>geringe Qualität / kleine Dateien</source>
        <translation>geringe Qualität / kleine Dateien</translation>
    </message>
    <message>
        <source>normale Qualität (empfohlen)</source>
        <translation>normale Qualität (empfohlen)</translation>
    </message>
    <message>
        <source>hohe Qualität / große Dateien</source>
        <translation>hohe Qualität / große Dateien</translation>
    </message>
    <message>
        <source>Sichtfeld und initiale Blickrichtung</source>
        <translation>Sichtfeld und initiale Blickrichtung</translation>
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
        <translation>Horizontaler Schwenk</translation>
    </message>
    <message>
        <source>Horizontale Blickrichtung</source>
        <translation>Horizontale Blickrichtung</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Tilt (°)</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Vertikale Blickrichtung</source>
        <translation>Vertikale Blickrichtung</translation>
    </message>
    <message>
        <source>HFov (°)</source>
        <translation>HFov (°)</translation>
    </message>
    <message>
        <source>Horizontales Sichtfeld</source>
        <translation>Horizontales Sichtfeld</translation>
    </message>
    <message>
        <source>Minimales Sichtfeld</source>
        <translation>Minimales Sichtfeld</translation>
    </message>
    <message>
        <source>Sichtfeld zu Beginn</source>
        <translation>Sichtfeld zu Beginn</translation>
    </message>
    <message>
        <source>Maximales Sichtfeld</source>
        <translation>Maximales Sichtfeld</translation>
    </message>
    <message>
        <source>In Vorschau einstellen</source>
        <translation>In Vorschau einstellen</translation>
    </message>
    <message>
        <source>Bedienelemente integrieren</source>
        <translation>Bedienelemente integrieren</translation>
    </message>
    <message>
        <source>Beim Start ausgeblendet</source>
        <translation>Beim Start ausgeblendet</translation>
    </message>
    <message>
        <source>Design:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>Typ 1</source>
        <translation>Typ 1</translation>
    </message>
    <message>
        <source>Typ 2</source>
        <translation>Typ 2</translation>
    </message>
    <message>
        <source>Typ 3</source>
        <translation>Typ 3</translation>
    </message>
    <message>
        <source>Typ 4</source>
        <translation>Typ 4</translation>
    </message>
    <message>
        <source>Typ 5</source>
        <translation>Typ 5</translation>
    </message>
    <message>
        <source>Typ 6</source>
        <translation>Typ 6</translation>
    </message>
    <message>
        <source>Typ 7</source>
        <translation>Typ 7</translation>
    </message>
    <message>
        <source>Typ 8</source>
        <translation>Typ 8</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>zentriert</source>
        <translation>zentriert</translation>
    </message>
    <message>
        <source>gesamte Breite</source>
        <translation>gesamte Breite</translation>
    </message>
    <message>
        <source>links</source>
        <translation>links</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Schaltflächen</source>
        <translation>Schaltflächen</translation>
    </message>
    <message>
        <source>&apos;Play&apos;-Schaltfläche anzeigen</source>
        <translation>&apos;Play&apos;-Schaltfläche anzeigen</translation>
    </message>
    <message>
        <source>Vollbild-Schaltfläche anzeigen</source>
        <translation>Vollbild-Schaltfläche anzeigen</translation>
    </message>
    <message>
        <source>&apos;Information&apos; beim Start einblenden</source>
        <translation>&apos;Information&apos; beim Start einblenden</translation>
    </message>
    <message>
        <source>Richtungspfeile anzeigen</source>
        <translation>Richtungspfeile anzeigen</translation>
    </message>
    <message>
        <source>Vergrößern/Verkleinern anzeigen</source>
        <translation>Vergrößern/Verkleinern anzeigen</translation>
    </message>
    <message>
        <source>&apos;Audio an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>&apos;Audio an/aus&apos;-Schaltfläche anzeigen</translation>
    </message>
    <message>
        <source>&apos;Gyroskop an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>&apos;Gyroskop an/aus&apos;-Schaltfläche anzeigen</translation>
    </message>
    <message>
        <source>&apos;Hotspots an/aus&apos;-Schaltfläche anzeigen</source>
        <translation>&apos;Hotspots an/aus&apos;-Schaltfläche anzeigen</translation>
    </message>
    <message>
        <source>Hintergrund-Musik/-Geräusche hinzufügen</source>
        <translation>Hintergrund-Musik/-Geräusche hinzufügen</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Automatisch abspielen</source>
        <translation>Automatisch abspielen</translation>
    </message>
    <message>
        <source>In Endlosschleife abspielen</source>
        <translation>In Endlosschleife abspielen</translation>
    </message>
    <message>
        <source>Für alle Panoramen einer virtuellen Tour verwenden</source>
        <translation>Für alle Panoramen einer virtuellen Tour verwenden</translation>
    </message>
    <message>
        <source>Ist das Panorama Teil einer virtuellen Tour, dann dieses Audio-Element in allen Panoramen der Tour abspielen.</source>
        <translation>Ist das Panorama Teil einer virtuellen Tour, dann dieses Audio-Element in allen Panoramen der Tour abspielen.</translation>
    </message>
    <message>
        <source>Informations-Box</source>
        <translation>Informations-Box</translation>
    </message>
    <message>
        <source>&lt;/&gt; HTML</source>
        <translation>&lt;/&gt; HTML</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eine Info-Box kann neben reinem Text auch beliebigen HTML-formatierten Inhalt inkl. Bildern enthalten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ist das Panorama Teil einer virtuellen Tour, dann diese Information in allen Panoramen der Tour einblenden.</source>
        <translation>Ist das Panorama Teil einer virtuellen Tour, dann diese Information in allen Panoramen der Tour einblenden.</translation>
    </message>
    <message>
        <source>Auto-Play aktivieren</source>
        <translation>Auto-Play aktivieren</translation>
    </message>
    <message>
        <source>Neustart nach Nutzeraktion:</source>
        <translation>Neustart nach Nutzeraktion:</translation>
    </message>
    <message>
        <source>sek</source>
        <translation>sek</translation>
    </message>
    <message>
        <source>Auto-Pan-Rate (°/sek):</source>
        <translation>Auto-Pan-Rate (°/sek):</translation>
    </message>
    <message>
        <source>Auto-Tilt-Rate (°/sek):</source>
        <translation>Auto-Tilt-Rate (°/sek):</translation>
    </message>
    <message>
        <source>Auto-Zoom-Rate (/sek):</source>
        <translation>Auto-Zoom-Rate (/sek):</translation>
    </message>
    <message>
        <source>LittlePlanet-Intro</source>
        <translation>LittlePlanet-Intro</translation>
    </message>
    <message>
        <source>Maus-Steuerung:</source>
        <translation>Maus-Steuerung:</translation>
    </message>
    <message>
        <source>Kamera bewegen</source>
        <translation>Kamera bewegen</translation>
    </message>
    <message>
        <source>Bild ziehen</source>
        <translation>Bild ziehen</translation>
    </message>
    <message>
        <source>Touch-Steuerung:</source>
        <translation>Touch-Steuerung:</translation>
    </message>
    <message>
        <source>Zoomen per Mausrad:</source>
        <translation>Zoomen per Mausrad:</translation>
    </message>
    <message>
        <source>Auf Cursor-Position zoomen</source>
        <translation>Auf Cursor-Position zoomen</translation>
    </message>
    <message>
        <source>Auf Bildmitte zoomen</source>
        <translation>Auf Bildmitte zoomen</translation>
    </message>
    <message>
        <source>Gyroskop-Steuerung hinzufügen</source>
        <translation>Gyroskop-Steuerung hinzufügen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Auf Geräten mit Bewegungssensor und kompatiblen Browsern die Steuerung der Ansicht durch Bewegen des Gerätes anbieten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Auf Geräten mit Bewegungssensor und kompatiblen Browsern die Steuerung der Ansicht durch Bewegen des Gerätes anbieten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auf Geräten mit Lagesensor und kompatiblen Browsern die Steuerung der Ansicht durch Bewegen des Gerätes anbieten.</source>
        <translation>Auf Geräten mit Lagesensor und kompatiblen Browsern die Steuerung der Ansicht durch Bewegen des Gerätes anbieten.</translation>
    </message>
    <message>
        <source>Gyroskop-Steuerung beim Start aktiv</source>
        <translation>Gyroskop-Steuerung beim Start aktiv</translation>
    </message>
    <message>
        <source>Kontextmenü hinzufügen</source>
        <translation>Kontextmenü hinzufügen</translation>
    </message>
    <message>
        <source>Einträge</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&apos;Vollbild&apos;</source>
        <translation>&apos;Vollbild&apos;</translation>
    </message>
    <message>
        <source>&apos;Normale Ansicht&apos; / &apos;LittlePlanet-Ansicht&apos;</source>
        <translation>&apos;Normale Ansicht&apos; / &apos;LittlePlanet-Ansicht&apos;</translation>
    </message>
    <message>
        <source>Für 360x180°-Panoramen. Ist WebGL verfügbar, dann kann ein Panorama in &apos;LittlePlanet&apos;-Ansicht dargestellt werden.</source>
        <translation>Für 360x180°-Panoramen. Ist WebGL verfügbar, dann kann ein Panorama in &apos;LittlePlanet&apos;-Ansicht dargestellt werden.</translation>
    </message>
    <message>
        <source>&apos;Gyroskop-Steuerung&apos; an/aus</source>
        <translation>&apos;Gyroskop-Steuerung&apos; an/aus</translation>
    </message>
    <message>
        <source>Benutzerdefinierter Eintrag</source>
        <translation>Benutzerdefinierter Eintrag</translation>
    </message>
    <message>
        <source>Beschriftung:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Aktion (JavaScript):</source>
        <translation>Aktion (JavaScript):</translation>
    </message>
    <message>
        <source>&apos;Über den Vexora Viewer&apos;</source>
        <translation>&apos;Über den Vexora Viewer&apos;</translation>
    </message>
    <message>
        <source>Galerie hinzufügen</source>
        <translation>Galerie hinzufügen</translation>
    </message>
    <message>
        <source>Schaltflächen für Navigation</source>
        <translation>Schaltflächen für Navigation</translation>
    </message>
    <message>
        <source>Darstellung:</source>
        <translation>Darstellung:</translation>
    </message>
    <message>
        <source>Am linken und rechten Bildrand</source>
        <translation>Am linken und rechten Bildrand</translation>
    </message>
    <message>
        <source>In Bedienelemente integriert</source>
        <translation>In Bedienelemente integriert</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Miniaturansichten</source>
        <translation>Miniaturansichten</translation>
    </message>
    <message>
        <source>Oberhalb der Bedienelemente</source>
        <translation>Oberhalb der Bedienelemente</translation>
    </message>
    <message>
        <source>Unterhalb der Bedienelemente</source>
        <translation>Unterhalb der Bedienelemente</translation>
    </message>
    <message>
        <source>Beim Start eingeblendet</source>
        <translation>Beim Start eingeblendet</translation>
    </message>
    <message>
        <source>Standort und Orientierung bearbeiten...</source>
        <translation>Standort und Orientierung bearbeiten...</translation>
    </message>
    <message>
        <source>Orientierung ausgeben (keine Daten vorhanden)</source>
        <translation>Orientierung ausgeben (keine Daten vorhanden)</translation>
    </message>
    <message>
        <source>Kompass, mittel</source>
        <translation>Kompass, mittel</translation>
    </message>
    <message>
        <source>Kompass, groß</source>
        <translation>Kompass, groß</translation>
    </message>
    <message>
        <source>Kompass, klein</source>
        <translation>Kompass, klein</translation>
    </message>
    <message>
        <source>Kompass, kompakt</source>
        <translation>Kompass, kompakt</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), mittel</source>
        <translation>Kompass (drehende Scheibe), mittel</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), groß</source>
        <translation>Kompass (drehende Scheibe), groß</translation>
    </message>
    <message>
        <source>Kompass (drehende Scheibe), klein</source>
        <translation>Kompass (drehende Scheibe), klein</translation>
    </message>
    <message>
        <source>Radar, mittel</source>
        <translation>Radar, mittel</translation>
    </message>
    <message>
        <source>Radar, groß</source>
        <translation>Radar, groß</translation>
    </message>
    <message>
        <source>Radar, klein</source>
        <translation>Radar, klein</translation>
    </message>
    <message>
        <source>Kompass in Bedienelemente integriert</source>
        <translation>Kompass in Bedienelemente integriert</translation>
    </message>
    <message>
        <source>Radar in Bedienelemente integriert</source>
        <translation>Radar in Bedienelemente integriert</translation>
    </message>
    <message>
        <source>In Ecke links-oben</source>
        <translation>In Ecke links-oben</translation>
    </message>
    <message>
        <source>Am linken Bildrand</source>
        <translation>Am linken Bildrand</translation>
    </message>
    <message>
        <source>Am rechten Bildrand</source>
        <translation>Am rechten Bildrand</translation>
    </message>
    <message>
        <source>Bei Klick nach Norden ausrichten</source>
        <translation>Bei Klick nach Norden ausrichten</translation>
    </message>
    <message>
        <source>Standort in Karte anzeigen (keine Daten vorhanden)</source>
        <translation>Standort in Karte anzeigen (keine Daten vorhanden)</translation>
    </message>
    <message>
        <source>Karten-Typ:</source>
        <translation>Karten-Typ:</translation>
    </message>
    <message>
        <source>Hybrid (Satellit+Straßenkarte) | Google Maps</source>
        <translation>Hybrid (Satellit+Straßenkarte) | Google Maps</translation>
    </message>
    <message>
        <source>Satellit | Google Maps</source>
        <translation>Satellit | Google Maps</translation>
    </message>
    <message>
        <source>Straßenkarte | Google Maps</source>
        <translation>Straßenkarte | Google Maps</translation>
    </message>
    <message>
        <source>Karte | OpenStreetMap</source>
        <translation>Karte | OpenStreetMap</translation>
    </message>
    <message>
        <source>Google Maps API-Key:</source>
        <translation>Google Maps API-Key:</translation>
    </message>
    <message>
        <source>Zoom beim Start (0-20):</source>
        <translation>Zoom beim Start (0-20):</translation>
    </message>
    <message>
        <source>Karte bei Klick auf ein Ziel ausblenden</source>
        <translation>Karte bei Klick auf ein Ziel ausblenden</translation>
    </message>
    <message>
        <source>Zeige Radar zum aktuellen Panorama, falls Orientierung vorhanden</source>
        <translation>Zeige Radar zum aktuellen Panorama, falls Orientierung vorhanden</translation>
    </message>
    <message>
        <source>Zeige &quot;Zoom&quot;-Bedienelemente</source>
        <translation>Zeige &quot;Zoom&quot;-Bedienelemente</translation>
    </message>
    <message>
        <source>Zeige &quot;Karten-Typ&quot;-Bedienelemente</source>
        <translation>Zeige &quot;Karten-Typ&quot;-Bedienelemente</translation>
    </message>
    <message>
        <source>VR-Modus hinzufügen</source>
        <translation>VR-Modus hinzufügen</translation>
    </message>
    <message>
        <source>Gamepad/Controller nutzen, falls vorhanden</source>
        <translation>Gamepad/Controller nutzen, falls vorhanden</translation>
    </message>
    <message>
        <source>VR-Darstellung:</source>
        <translation>VR-Darstellung:</translation>
    </message>
    <message>
        <source>Automatisch | WebXR oder Split-Screen</source>
        <translation>Automatisch | WebXR oder Split-Screen</translation>
    </message>
    <message>
        <source>Nur Split-Screen | WebXR nicht verwenden</source>
        <translation>Nur Split-Screen | WebXR nicht verwenden</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Einstellungen als Vorgabe speichern</source>
        <translation>Einstellungen als Vorgabe speichern</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Vorgabe löschen</source>
        <translation>Vorgabe löschen</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>nicht verfügbar bei einem 2D-Zoom-Bild</source>
        <translation>nicht verfügbar bei einem 2D-Zoom-Bild</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Farbauswahl</translation>
    </message>
    <message>
        <source>Bilddatei einfügen</source>
        <translation>Bilddatei einfügen</translation>
    </message>
    <message>
        <source>Bilddateien (*.jpg *.gif *.png *.webp);;Alle Dateien (*)</source>
        <translation>Bilddateien (*.jpg *.gif *.png *.webp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Audiodatei einfügen</source>
        <translation>Audiodatei einfügen</translation>
    </message>
    <message>
        <source>Audiodateien (*.mp3);;Alle Dateien (*)</source>
        <translation>Audiodateien (*.mp3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Orientierung ausgeben</source>
        <translation>Orientierung ausgeben</translation>
    </message>
    <message>
        <source>Standort in Karte anzeigen</source>
        <translation>Standort in Karte anzeigen</translation>
    </message>
    <message>
        <source>Um Google Maps im Viewer zu zeigen, ist eine Authentifizierung bei Google nötig. Dazu benötigen Sie einen API-Schlüssel, den Sie kostenfrei bei Google erhalten können.</source>
        <translation>Um Google Maps im Viewer zu zeigen, ist eine Authentifizierung bei Google nötig. Dazu benötigen Sie einen API-Schlüssel, den Sie kostenfrei bei Google erhalten können.</translation>
    </message>
    <message>
        <source>Informationen und Schlüssel können Sie hier erhalten:</source>
        <translation>Informationen und Schlüssel können Sie hier erhalten:</translation>
    </message>
    <message>
        <source>Google Maps API Key</source>
        <translation>Google Maps API Key</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Google Maps kann nur im Viewer dargestellt werden, wenn ein Google Maps API-Key eingetragen ist!</source>
        <translation>Google Maps kann nur im Viewer dargestellt werden, wenn ein Google Maps API-Key eingetragen ist!</translation>
    </message>
    <message>
        <source>Steuerung mittels Bewegungssensor ein/aus</source>
        <translation>Steuerung mittels Bewegungssensor ein/aus</translation>
    </message>
    <message>
        <source>Unter &quot;Steuerung&quot; zunächst die Gyroskop-Steuerung aktivieren</source>
        <translation>Unter &quot;Steuerung&quot; zunächst die Gyroskop-Steuerung aktivieren</translation>
    </message>
    <message>
        <source>%dx%d Pixel ≈ %.2f Megapixel</source>
        <translation>%dx%d Pixel ≈ %.2f Megapixel</translation>
    </message>
    <message>
        <source>Horizontal scrollen (%/sek):</source>
        <translation>Horizontal scrollen (%/sek):</translation>
    </message>
    <message>
        <source>Vertikal scrollen (%/sek):</source>
        <translation>Vertikal scrollen (%/sek):</translation>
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
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Ansicht verkleinern</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Nachher</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Vorher/Nachher</source>
        <translation>Vorher/Nachher</translation>
    </message>
    <message>
        <source>waitIconAction</source>
        <translation>waitIconAction</translation>
    </message>
    <message>
        <source>Vorher</source>
        <translation>Vorher</translation>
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
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>Größe: 100 Megapixel</source>
        <translation>Größe: 100 Megapixel</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>x    Höhe</source>
        <translation>x    Höhe</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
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
        <translation>Komplettes 360x180°-Panorama berechnen</translation>
    </message>
    <message>
        <source>Automatisches Sichtfeld</source>
        <translation>Automatisches Sichtfeld</translation>
    </message>
    <message>
        <source>Hinweis: Größen über 200 Megapixel können nur direkt als Bild auf Festplatte ausgegeben werden!</source>
        <translation>Hinweis: Größen über 200 Megapixel können nur direkt als Bild auf Festplatte ausgegeben werden!</translation>
    </message>
    <message>
        <source>Weitere Optionen</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Farbtiefe:</translation>
    </message>
    <message>
        <source>8 Bit</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 Bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>Interpolation:</source>
        <translation>Interpolation:</translation>
    </message>
    <message>
        <source>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</source>
        <translation>Bikubische Interpolation bietet eine höhere Detailschärfe im Bild</translation>
    </message>
    <message>
        <source>Projektion:</source>
        <translation>Projektion:</translation>
    </message>
    <message>
        <source>Überblenden:</source>
        <translation>Überblenden:</translation>
    </message>
    <message>
        <source>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>Das Standardvefahren bietet ein hochwertiges und sehr schnelles Überblenden, das adaptive Verfahren analysisiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</translation>
    </message>
    <message>
        <source>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</source>
        <translation>Das Standardverfahren bietet ein hochwertiges und schnelles Überblenden, das adaptive Verfahren analysiert den Bildinhalt und vermeidet Fehler bei bewegten Objekten (Geisterbilder)</translation>
    </message>
    <message>
        <source>Lücken füllen:</source>
        <translation>Lücken füllen:</translation>
    </message>
    <message>
        <source>Seitenverhältnis:</source>
        <translation>Seitenverhältnis:</translation>
    </message>
    <message>
        <source>Zurück zum Bearbeiten...</source>
        <translation>Zurück zum Bearbeiten...</translation>
    </message>
    <message>
        <source>Für manuelle Korrekturen am Panorama in einen Bearbeitungsmodus wechseln</source>
        <translation>Für manuelle Korrekturen am Panorama in einen Bearbeitungsmodus wechseln</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Bild:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Flash-Panorama:</source>
        <translation>Flash-Panorama:</translation>
    </message>
</context>
</TS>
