<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l'image de la série d'expositions</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n'a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n'a pas pu être chargé</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l'image de la série d'expositions</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d'aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image pouvant être chargés est atteint.</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n&apos;a pas la résolution correspondante.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>La résolution du fichier image chargé est trop faible.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l'alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Réexposition temporaire de l'image maître</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est réexposée temporairement</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l'alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l'alignement par décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l'alignement du zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l'alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l'alignement des micro-détails</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été alignée avec succès</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n'a obtenu aucune amélioration</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite aucun alignement</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d'informations</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>pas assez de mémoire libre disponible</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l'image maître</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création des aperçus de la série d'expositions</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer le champ</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d’exploitation</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s’est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une erreur grave s’est produite</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d&apos;images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d&apos;images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d&apos;images ELE11</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur est survenue : consultez le journal ou continuez</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n'y a pas assez de mémoire disponible.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n'a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Das Pixelformat der Bilddatei wird nicht unterstützt.</source>
        <translation>Le format de pixels du fichier image n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt die Maximalgröße der 32-Bit Version.</source>
        <translation>Le fichier image dépasse la taille maximale de la version 32 bits.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n'a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n'a pas la bonne résolution</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Bleichbad-Umgehung</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Rote Akzente</source>
        <translation>Accents rouges</translation>
    </message>
    <message>
        <source>Lichtrelief</source>
        <translation>Relief lumineux</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VELORIN VERSION_PRO</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>VERSION_NAME VELORIN</source>
        <translation>VELORIN dorvanes professional 1.0</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Velorin Dorvanes Projektdatei</source>
        <translation>Fichier de projet Velorin Dorvanes</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l'image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n'est pas une image</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Logarithmisches Mittel</source>
        <translation>Moyenne logarithmique</translation>
    </message>
    <message>
        <source>Retinex Tiefen</source>
        <translation>Profondeurs Retinex</translation>
    </message>
    <message>
        <source>Iterativer Kontrast</source>
        <translation>Contraste itératif</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Velorin-Dorvanes Projektdatei</source>
        <translation>Fichier de projet Velorin Dorvanes</translation>
    </message>
    <message>
        <source>Velorin Dorvanes Start</source>
        <translation>&lt;h2&gt;Bienvenue dans VELORIN dorvanes professional&lt;/h2&gt;&lt;p&gt;&lt;img src=&quot;startup.png&quot;&gt;&lt;/p&gt;&lt;p&gt;Ouvrez une photo et choisissez un look parmi les préréglages.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;Visiter le site&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>velorin dorvanes Einzelbild laden...</source>
        <translation>Charger une image dans velorin dorvanes...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur d&apos;images...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l&apos;historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image résultat...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l&apos;image résultat...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l&apos;image résultat dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;dorvanes&apos;-Produktfamilie.</source>
        <translation>Envoie l&apos;image actuelle à l&apos;application sélectionnée de la famille de produits &apos;dorvanes&apos;.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;dorvanes&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits &apos;dorvanes&apos; pour l&apos;envoi.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image résultat dans un programme externe</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Définir un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restaurer le point d&apos;annulation</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquence d&apos;images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Fenêtre de réglage RAW</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage tonal/post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung velorin...</source>
        <translation>Développement RAW velorin...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>VELORIN Dorvanes Homepage</source>
        <translation>Site web de VELORIN Dorvanes</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über Velorin Dorvanes...</source>
        <translation>À propos de Velorin Dorvanes...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Formats RAW...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Style personnalisé</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Taille de police 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Taille de police 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Taille de police 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Taille de police 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Taille de police 5</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un module</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur les modules</translation>
    </message>
    <message>
        <source>Programmstart nicht möglich</source>
        <translation>Impossible de démarrer le programme</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht gestartet werden:</source>
        <translation>Le programme n&apos;a pas pu être démarré :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
</context>
</TS>
