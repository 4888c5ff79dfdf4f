<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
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
        <translation>Merge document</translation>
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
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen</source>
        <translation>Join a series of partial images of a document</translation>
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
        <translation>Set the camera's focal length</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Set the camera's focal length and the horizon</translation>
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
        <source>Fügt Bilder zu einem klassischen, einreihigen Teil- oder 360°-Rundum-Panorama zusammen.</source>
        <translation>Stitches images into a classic single-row partial or 360° panorama.</translation>
    </message>
    <message>
        <source>Fügt Bilder zusammen, die in beliebiger Anordnung oder mehreren Reihen vorliegen können. Ermöglicht komplette 360°x180°-Panoramen.</source>
        <translation>Stitches images taken in any arrangement or in several rows. Makes complete 360°x180° panoramas possible.</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Dient z.B. dem Zusammenfügen von gescannten Kartenteilen.</source>
        <translation>Joins a series of partial images of a document, for example scanned parts of a map.</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe z.B. als interaktives Panorama.</source>
        <translation>Imports an existing panorama image - to edit it further or to output it, for example as an interactive panorama.</translation>
    </message>
    <message>
        <source>Ein bestehendes Vexora-Projekt öffnen und bearbeiten oder ausgeben.</source>
        <translation>Opens an existing Vexora project to edit or output it.</translation>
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
    <name>LicensesDialog</name>
    <message>
        <source>Drittanbieter-Lizenzinformation</source>
        <translation>Third-party license information</translation>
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
</context>
</TS>
