<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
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
        <translation>Aligner les images d'un panorama (partiel) à une rangée</translation>
    </message>
    <message>
        <source>RAW-Parameter</source>
        <translation>Paramètres RAW</translation>
    </message>
    <message>
        <source>Möchten Sie die Parameter für den RAW-Import verändern?</source>
        <translation>Voulez-vous modifier les paramètres de l'importation RAW ?</translation>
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
        <translation>Assembler une série d'images partielles d'un document</translation>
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
        <translation>Étape 3 : indiquer l'appareil et la focale</translation>
    </message>
    <message>
        <source>3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben</source>
        <translation>Étape 3 : indiquer l'appareil, la focale et l'horizon dans les images</translation>
    </message>
    <message>
        <source>Kamerabrennweite vorgeben</source>
        <translation>Indiquer la focale de l'appareil</translation>
    </message>
    <message>
        <source>Kamerabrennweite und Horizont vorgeben</source>
        <translation>Indiquer la focale de l'appareil et l'horizon</translation>
    </message>
    <message>
        <source>Panorama ausrichten</source>
        <translation>Aligner le panorama</translation>
    </message>
    <message>
        <source>Bilder eines mehrreihigen Panoramas ausrichten</source>
        <translation>Aligner les images d'un panorama multi-rangées</translation>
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
        <source>Niedrig (schnell)</source>
        <translation>Faible (rapide)</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Höchste (langsam)</source>
        <translation>Maximale (lente)</translation>
    </message>
    <message>
        <source>1 Megapixel</source>
        <translation>1 mégapixel</translation>
    </message>
    <message>
        <source>2 Megapixel</source>
        <translation>2 mégapixels</translation>
    </message>
    <message>
        <source>3 Megapixel</source>
        <translation>3 mégapixels</translation>
    </message>
    <message>
        <source>4 Megapixel</source>
        <translation>4 mégapixels</translation>
    </message>
    <message>
        <source>5 Megapixel</source>
        <translation>5 mégapixels</translation>
    </message>
    <message>
        <source>6 Megapixel</source>
        <translation>6 mégapixels</translation>
    </message>
    <message>
        <source>7 Megapixel</source>
        <translation>7 mégapixels</translation>
    </message>
    <message>
        <source>8 Megapixel</source>
        <translation>8 mégapixels</translation>
    </message>
    <message>
        <source>9 Megapixel</source>
        <translation>9 mégapixels</translation>
    </message>
    <message>
        <source>10 Megapixel</source>
        <translation>10 mégapixels</translation>
    </message>
    <message>
        <source>unbeschränkt</source>
        <translation>illimitée</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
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
    <name>imageManageWidget</name>
    <message>
        <source>Bildmanager</source>
        <translation>Gestionnaire d'images</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Ausrichtung optimieren</source>
        <translation>Optimiser l'alignement</translation>
    </message>
    <message>
        <source>Ausrichtung in zwei Schritten optimieren</source>
        <translation>Optimiser l'alignement en deux étapes</translation>
    </message>
    <message>
        <source>Vollständig neu ausrichten</source>
        <translation>Réaligner entièrement</translation>
    </message>
    <message>
        <source>Miniaturbilder</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>Optimieren</source>
        <translation>Optimiser</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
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
        <source>Temporärer Ordner</source>
        <translation>Dossier temporaire</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Hinweise wieder anzeigen</source>
        <translation>Afficher à nouveau les remarques</translation>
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
        <source>Fügt Bilder zu einem klassischen, einreihigen Teil- oder 360°-Rundum-Panorama zusammen.</source>
        <translation>Assemble des images en un panorama classique à une rangée, partiel ou à 360°.</translation>
    </message>
    <message>
        <source>Fügt Bilder zusammen, die in beliebiger Anordnung oder mehreren Reihen vorliegen können. Ermöglicht komplette 360°x180°-Panoramen.</source>
        <translation>Assemble des images prises dans n&apos;importe quelle disposition ou en plusieurs rangées. Permet des panoramas complets 360°x180°.</translation>
    </message>
    <message>
        <source>Eine Reihe von Teilbildern eines Dokuments zusammenfügen. Dient z.B. dem Zusammenfügen von gescannten Kartenteilen.</source>
        <translation>Assemble une série d&apos;images partielles d&apos;un document, par exemple les parties numérisées d&apos;une carte.</translation>
    </message>
    <message>
        <source>Ein bestehendes Panoramabild importieren - zur weiteren Bearbeitung oder zur Ausgabe z.B. als interaktives Panorama.</source>
        <translation>Importe une image panoramique existante - pour la retoucher ou la publier, par exemple en panorama interactif.</translation>
    </message>
    <message>
        <source>Ein bestehendes Vexora-Projekt öffnen und bearbeiten oder ausgeben.</source>
        <translation>Ouvre un projet Vexora existant pour le modifier ou le publier.</translation>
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
    <name>LicensesDialog</name>
    <message>
        <source>Drittanbieter-Lizenzinformation</source>
        <translation>Informations sur les licences tierces</translation>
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
        <source>Viewpoint-Korrektur</source>
        <translation>Correction du point de vue</translation>
    </message>
    <message>
        <source>Selektive Ausrichtung</source>
        <translation>Alignement sélectif</translation>
    </message>
    <message>
        <source>Selektive Belichtungskorrektur</source>
        <translation>Correction d'exposition sélective</translation>
    </message>
    <message>
        <source>Ausrichtung (x-Offset|y-Offset)</source>
        <translation>Alignement (décalage x|décalage y)</translation>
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
        <source>Bild(er) drehen</source>
        <translation>Rotation des images</translation>
    </message>
</context>
<context>
    <name>RawSettingsDialog</name>
    <message>
        <source>Einstellungen für das Importieren von RAW-Bildern</source>
        <translation>Paramètres d'importation des images RAW</translation>
    </message>
    <message>
        <source>Einstellungen:</source>
        <translation>Paramètres :</translation>
    </message>
    <message>
        <source>Farbtiefe:</source>
        <translation>Profondeur de couleur :</translation>
    </message>
    <message>
        <source>Kamera-Weißabgleich, falls möglich</source>
        <translation>Balance des blancs de l'appareil, si possible</translation>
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
        <translation>sRGB</translation>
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
        <translation>Actualiser l'aperçu</translation>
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
    <name>QObject</name>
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
        <source>Grau</source>
        <translation>Gris</translation>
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
        <source>Fehler beim Öffnen von &apos;%ls&apos;</source>
        <translation>Erreur à l&apos;ouverture de « %ls »</translation>
    </message>
    <message>
        <source>Fehler beim Speichern von &apos;%ls&apos;</source>
        <translation>Erreur à l&apos;enregistrement de « %ls »</translation>
    </message>
</context>
</TS>
