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
        <translation>Erreur de fichier :</translation>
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
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht. Nicht geladen: %1</source>
        <translation>Le nombre maximal de fichiers image pouvant être chargés est atteint. Non chargés : %1</translation>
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
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Mesure des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d&apos;expositions terminée</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Désactiver les images floues</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Désactiver les problèmes d&apos;exposition</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Selon les poids</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Selon le contenu</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Raccord automatique des bords</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>Copie au tampon</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Aucun raccord des bords</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode faut-il utiliser pour raccorder automatiquement les bords ?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Copie au tampon :&lt;/b&gt; recouvre les raccords avec des zones semblables de l'image.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>&lt;br&gt;&lt;b&gt;Radial :&lt;/b&gt; garde le centre et passe progressivement vers l'image décalée.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>&lt;br&gt;&lt;b&gt;Symétrie :&lt;/b&gt; mélange chaque ligne et chaque colonne avec son image miroir.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>&lt;br&gt;&lt;b&gt;Aucun raccord :&lt;/b&gt; utilise l'image telle quelle.</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>structures très fines</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>structures fines</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>structures grossières</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Très fines :&lt;/b&gt; petites zones, pour un grain fin comme le sable ou le tissu.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>&lt;br&gt;&lt;b&gt;Fines :&lt;/b&gt; zones moyennes, pour la plupart des surfaces.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>&lt;br&gt;&lt;b&gt;Grossières :&lt;/b&gt; grandes zones, pour pierres, écorces ou nuages.</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Ne pas égaliser</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser automatiquement la luminosité ?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>&lt;br&gt;&lt;br&gt;Compense les dégradés de lumière et les zones claires ou sombres, pour que la texture se répète sans taches visibles.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choisir une méthode ?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Quelle méthode voulez-vous utiliser pour le contrôle de pertinence ?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Supprimer l&apos;image inutilisée ?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Supprimer les images inutilisées ?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire l&apos;image inutilisée ?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Voulez-vous retirer de la mémoire les %1 images inutilisées (sur %2) ?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Ne pas recharger</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Charger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Voulez-vous recharger la séquence d&apos;images réduite ?</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d&apos;exposition la série doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 EV .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 EV .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 EV .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 EV .. +6)</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quel procédé faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images de biais</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images de noir</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images de plage uniforme</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images de lumière</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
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
        <source>Das Programm läuft bereits (Prozess %1), antwortet aber nicht.</source>
        <translation>Le programme est déjà en cours d&apos;exécution (processus %1) mais ne répond pas.</translation>
    </message>
    <message>
        <source>Nicht geöffnet: %1</source>
        <translation>Non ouvert : %1</translation>
    </message>
    <message>
        <source>Beenden Sie das laufende Programm oder warten Sie, bis es wieder antwortet, und versuchen Sie es dann erneut.</source>
        <translation>Fermez le programme en cours ou attendez qu&apos;il réponde de nouveau, puis réessayez.</translation>
    </message>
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
    <name>ExifTexts</name>
    <message>
        <source>Bildbreite</source>
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Bildhöhe</source>
        <translation>Hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Bits je Farbkomponente</source>
        <translation>Bits par composante</translation>
    </message>
    <message>
        <source>Kompressionsverfahren</source>
        <translation>Méthode de compression</translation>
    </message>
    <message>
        <source>Pixelaufbau</source>
        <translation>Composition des pixels</translation>
    </message>
    <message>
        <source>Bildtitel</source>
        <translation>Titre de l&apos;image</translation>
    </message>
    <message>
        <source>Hersteller des Aufnahmegeräts</source>
        <translation>Fabricant de l&apos;appareil</translation>
    </message>
    <message>
        <source>Modell des Aufnahmegeräts</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>Lage der Bilddaten</source>
        <translation>Emplacement des données d&apos;image</translation>
    </message>
    <message>
        <source>Ausrichtung des Bildes</source>
        <translation>Orientation de l&apos;image</translation>
    </message>
    <message>
        <source>Anzahl der Farbkomponenten</source>
        <translation>Nombre de composantes</translation>
    </message>
    <message>
        <source>Zeilen je Streifen</source>
        <translation>Lignes par bande</translation>
    </message>
    <message>
        <source>Bytes je komprimiertem Streifen</source>
        <translation>Octets par bande compressée</translation>
    </message>
    <message>
        <source>Auflösung in der Breite</source>
        <translation>Résolution en largeur</translation>
    </message>
    <message>
        <source>Auflösung in der Höhe</source>
        <translation>Résolution en hauteur</translation>
    </message>
    <message>
        <source>Anordnung der Bilddaten</source>
        <translation>Disposition des données d&apos;image</translation>
    </message>
    <message>
        <source>Seitenname</source>
        <translation>Nom de la page</translation>
    </message>
    <message>
        <source>X-Position des Bildes</source>
        <translation>Position X de l&apos;image</translation>
    </message>
    <message>
        <source>Y-Position des Bildes</source>
        <translation>Position Y de l&apos;image</translation>
    </message>
    <message>
        <source>Einheit der Auflösung</source>
        <translation>Unité de la résolution</translation>
    </message>
    <message>
        <source>Seitennummer</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>Übertragungsfunktion</source>
        <translation>Fonction de transfert</translation>
    </message>
    <message>
        <source>Verwendete Software</source>
        <translation>Logiciel utilisé</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit der Dateiänderung</source>
        <translation>Date et heure de modification du fichier</translation>
    </message>
    <message>
        <source>Urheber des Bildes</source>
        <translation>Auteur de l&apos;image</translation>
    </message>
    <message>
        <source>Rechner, auf dem das Bild entstand</source>
        <translation>Ordinateur ayant créé l&apos;image</translation>
    </message>
    <message>
        <source>Farbort des Weißpunkts</source>
        <translation>Chromaticité du point blanc</translation>
    </message>
    <message>
        <source>Farborte der Primärfarben</source>
        <translation>Chromaticités des primaires</translation>
    </message>
    <message>
        <source>Koeffizienten der Farbraummatrix</source>
        <translation>Coefficients de la matrice d&apos;espace colorimétrique</translation>
    </message>
    <message>
        <source>Unterabtastung von Y zu C</source>
        <translation>Sous-échantillonnage de Y par rapport à C</translation>
    </message>
    <message>
        <source>Lage von Y und C</source>
        <translation>Position de Y et C</translation>
    </message>
    <message>
        <source>Schwarz- und Weißreferenz</source>
        <translation>Valeurs de référence du noir et du blanc</translation>
    </message>
    <message>
        <source>Bewertung (Windows)</source>
        <translation>Note (Windows)</translation>
    </message>
    <message>
        <source>Bewertung in Prozent (Windows)</source>
        <translation>Note en pourcentage (Windows)</translation>
    </message>
    <message>
        <source>Urheberrechtsinhaber</source>
        <translation>Titulaire des droits d&apos;auteur</translation>
    </message>
    <message>
        <source>Belichtungszeit</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>Blendenzahl</source>
        <translation>Nombre d&apos;ouverture</translation>
    </message>
    <message>
        <source>ICC-Profildaten</source>
        <translation>Données du profil ICC</translation>
    </message>
    <message>
        <source>Belichtungsprogramm</source>
        <translation>Programme d&apos;exposition</translation>
    </message>
    <message>
        <source>Spektrale Empfindlichkeit</source>
        <translation>Sensibilité spectrale</translation>
    </message>
    <message>
        <source>ISO-Empfindlichkeit</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Optoelektrischer Umrechnungsfaktor</source>
        <translation>Facteur de conversion optoélectrique</translation>
    </message>
    <message>
        <source>Exif-Version</source>
        <translation>Version Exif</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit der Aufnahme</source>
        <translation>Date et heure de la prise de vue</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit der Digitalisierung</source>
        <translation>Date et heure de la numérisation</translation>
    </message>
    <message>
        <source>Bedeutung der Komponenten</source>
        <translation>Signification des composantes</translation>
    </message>
    <message>
        <source>Kompressionsgrad</source>
        <translation>Taux de compression</translation>
    </message>
    <message>
        <source>Verschlusszeit</source>
        <translation>Vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>Blende</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Belichtungskorrektur</source>
        <translation>Correction d&apos;exposition</translation>
    </message>
    <message>
        <source>Größte Blendenöffnung</source>
        <translation>Ouverture maximale de l&apos;objectif</translation>
    </message>
    <message>
        <source>Entfernung zum Motiv</source>
        <translation>Distance du sujet</translation>
    </message>
    <message>
        <source>Belichtungsmessung</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source lumineuse</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Motivbereich</source>
        <translation>Zone du sujet</translation>
    </message>
    <message>
        <source>Kommentar des Benutzers</source>
        <translation>Commentaire de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Sekundenbruchteile der Dateiänderung</source>
        <translation>Fractions de seconde de la modification</translation>
    </message>
    <message>
        <source>Sekundenbruchteile der Aufnahme</source>
        <translation>Fractions de seconde de la prise de vue</translation>
    </message>
    <message>
        <source>Sekundenbruchteile der Digitalisierung</source>
        <translation>Fractions de seconde de la numérisation</translation>
    </message>
    <message>
        <source>Titel (Windows)</source>
        <translation>Titre (Windows)</translation>
    </message>
    <message>
        <source>Kommentar (Windows)</source>
        <translation>Commentaire (Windows)</translation>
    </message>
    <message>
        <source>Autor (Windows)</source>
        <translation>Auteur (Windows)</translation>
    </message>
    <message>
        <source>Stichwörter (Windows)</source>
        <translation>Mots-clés (Windows)</translation>
    </message>
    <message>
        <source>Thema (Windows)</source>
        <translation>Sujet (Windows)</translation>
    </message>
    <message>
        <source>Unterstützte Flashpix-Version</source>
        <translation>Version Flashpix prise en charge</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>Gültige Bildbreite</source>
        <translation>Largeur d&apos;image valide</translation>
    </message>
    <message>
        <source>Gültige Bildhöhe</source>
        <translation>Hauteur d&apos;image valide</translation>
    </message>
    <message>
        <source>Zugehörige Tondatei</source>
        <translation>Fichier audio associé</translation>
    </message>
    <message>
        <source>Blitzenergie</source>
        <translation>Énergie du flash</translation>
    </message>
    <message>
        <source>Ortsfrequenzgang</source>
        <translation>Réponse en fréquence spatiale</translation>
    </message>
    <message>
        <source>Sensorauflösung in der Breite</source>
        <translation>Résolution du plan focal en X</translation>
    </message>
    <message>
        <source>Sensorauflösung in der Höhe</source>
        <translation>Résolution du plan focal en Y</translation>
    </message>
    <message>
        <source>Einheit der Sensorauflösung</source>
        <translation>Unité de la résolution du plan focal</translation>
    </message>
    <message>
        <source>Lage des Motivs</source>
        <translation>Position du sujet</translation>
    </message>
    <message>
        <source>Belichtungsindex</source>
        <translation>Indice d&apos;exposition</translation>
    </message>
    <message>
        <source>Sensortyp</source>
        <translation>Type de capteur</translation>
    </message>
    <message>
        <source>Quelle der Datei</source>
        <translation>Source du fichier</translation>
    </message>
    <message>
        <source>Art der Szene</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <source>Farbfiltermuster</source>
        <translation>Motif du filtre de couleur</translation>
    </message>
    <message>
        <source>Besondere Bildverarbeitung</source>
        <translation>Traitement d&apos;image personnalisé</translation>
    </message>
    <message>
        <source>Belichtungsmodus</source>
        <translation>Mode d&apos;exposition</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Digitaler Zoomfaktor</source>
        <translation>Facteur de zoom numérique</translation>
    </message>
    <message>
        <source>Brennweite bei Kleinbild</source>
        <translation>Focale en équivalent 24 × 36</translation>
    </message>
    <message>
        <source>Aufnahmeart</source>
        <translation>Type de prise de vue</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Contrôle du gain</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Beschreibung der Geräteeinstellungen</source>
        <translation>Description des réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>Entfernungsbereich des Motivs</source>
        <translation>Plage de distance du sujet</translation>
    </message>
    <message>
        <source>Eindeutige Bildkennung</source>
        <translation>Identifiant unique de l&apos;image</translation>
    </message>
    <message>
        <source>Besitzer der Kamera</source>
        <translation>Propriétaire de l&apos;appareil</translation>
    </message>
    <message>
        <source>Seriennummer der Kamera</source>
        <translation>Numéro de série du boîtier</translation>
    </message>
    <message>
        <source>Brennweiten- und Blendenbereich des Objektivs</source>
        <translation>Plage de focales et d&apos;ouvertures de l&apos;objectif</translation>
    </message>
    <message>
        <source>Hersteller des Objektivs</source>
        <translation>Fabricant de l&apos;objectif</translation>
    </message>
    <message>
        <source>Modell des Objektivs</source>
        <translation>Modèle de l&apos;objectif</translation>
    </message>
    <message>
        <source>Seriennummer des Objektivs</source>
        <translation>Numéro de série de l&apos;objectif</translation>
    </message>
    <message>
        <source>Version der GPS-Angaben</source>
        <translation>Version des balises GPS</translation>
    </message>
    <message>
        <source>Nördliche oder südliche Breite</source>
        <translation>Latitude nord ou sud</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Östliche oder westliche Länge</source>
        <translation>Longitude est ou ouest</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Bezug der Höhe</source>
        <translation>Référence d&apos;altitude</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>GPS-Zeit (Atomuhr)</source>
        <translation>Heure GPS (horloge atomique)</translation>
    </message>
    <message>
        <source>Für die Messung genutzte Satelliten</source>
        <translation>Satellites utilisés pour la mesure</translation>
    </message>
    <message>
        <source>Zustand des GPS-Empfängers</source>
        <translation>État du récepteur GPS</translation>
    </message>
    <message>
        <source>GPS-Messverfahren</source>
        <translation>Mode de mesure GPS</translation>
    </message>
    <message>
        <source>Messgenauigkeit</source>
        <translation>Précision de la mesure</translation>
    </message>
    <message>
        <source>Einheit der Geschwindigkeit</source>
        <translation>Unité de vitesse</translation>
    </message>
    <message>
        <source>Geschwindigkeit des GPS-Empfängers</source>
        <translation>Vitesse du récepteur GPS</translation>
    </message>
    <message>
        <source>Bezug der Bewegungsrichtung</source>
        <translation>Référence de la direction du mouvement</translation>
    </message>
    <message>
        <source>Bewegungsrichtung</source>
        <translation>Direction du mouvement</translation>
    </message>
    <message>
        <source>Bezug der Aufnahmerichtung</source>
        <translation>Référence de la direction de l&apos;image</translation>
    </message>
    <message>
        <source>Aufnahmerichtung</source>
        <translation>Direction de l&apos;image</translation>
    </message>
    <message>
        <source>Geodätisches Bezugssystem</source>
        <translation>Système géodésique utilisé</translation>
    </message>
    <message>
        <source>Bezug der Zielbreite</source>
        <translation>Référence de la latitude de destination</translation>
    </message>
    <message>
        <source>Breitengrad des Ziels</source>
        <translation>Latitude de destination</translation>
    </message>
    <message>
        <source>Bezug der Ziellänge</source>
        <translation>Référence de la longitude de destination</translation>
    </message>
    <message>
        <source>Längengrad des Ziels</source>
        <translation>Longitude de destination</translation>
    </message>
    <message>
        <source>Bezug der Zielpeilung</source>
        <translation>Référence du cap vers la destination</translation>
    </message>
    <message>
        <source>Peilung des Ziels</source>
        <translation>Cap vers la destination</translation>
    </message>
    <message>
        <source>Bezug der Zielentfernung</source>
        <translation>Référence de la distance à la destination</translation>
    </message>
    <message>
        <source>Entfernung zum Ziel</source>
        <translation>Distance à la destination</translation>
    </message>
    <message>
        <source>Name des GPS-Verfahrens</source>
        <translation>Nom de la méthode de traitement GPS</translation>
    </message>
    <message>
        <source>Name des GPS-Gebiets</source>
        <translation>Nom de la zone GPS</translation>
    </message>
    <message>
        <source>GPS-Datum</source>
        <translation>Date GPS</translation>
    </message>
    <message>
        <source>Differenzielle GPS-Korrektur</source>
        <translation>Correction GPS différentielle</translation>
    </message>
    <message>
        <source>Kennung der Interoperabilität</source>
        <translation>Identification de l&apos;interopérabilité</translation>
    </message>
    <message>
        <source>Version der Interoperabilität</source>
        <translation>Version de l&apos;interopérabilité</translation>
    </message>
    <message>
        <source>Dateiformat des Bildes</source>
        <translation>Format du fichier image</translation>
    </message>
    <message>
        <source>Version des Datensatzes</source>
        <translation>Version de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Objekttyp</source>
        <translation>Type d&apos;objet</translation>
    </message>
    <message>
        <source>Objektattribut</source>
        <translation>Attribut de l&apos;objet</translation>
    </message>
    <message>
        <source>Objektname</source>
        <translation>Nom de l&apos;objet</translation>
    </message>
    <message>
        <source>Bearbeitungsstand</source>
        <translation>État de la rédaction</translation>
    </message>
    <message>
        <source>Dringlichkeit</source>
        <translation>Urgence</translation>
    </message>
    <message>
        <source>Themenbezug</source>
        <translation>Référence du sujet</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Weitere Kategorien</source>
        <translation>Catégories supplémentaires</translation>
    </message>
    <message>
        <source>Stichwörter</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Ort des Inhalts</source>
        <translation>Lieu du contenu</translation>
    </message>
    <message>
        <source>Freigabedatum</source>
        <translation>Date de publication</translation>
    </message>
    <message>
        <source>Freigabezeit</source>
        <translation>Heure de publication</translation>
    </message>
    <message>
        <source>Ablaufdatum</source>
        <translation>Date d&apos;expiration</translation>
    </message>
    <message>
        <source>Ablaufzeit</source>
        <translation>Heure d&apos;expiration</translation>
    </message>
    <message>
        <source>Besondere Hinweise</source>
        <translation>Instructions particulières</translation>
    </message>
    <message>
        <source>Erstellungsdatum</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Erstellungszeit</source>
        <translation>Heure de création</translation>
    </message>
    <message>
        <source>Datum der Digitalisierung</source>
        <translation>Date de numérisation</translation>
    </message>
    <message>
        <source>Zeit der Digitalisierung</source>
        <translation>Heure de numérisation</translation>
    </message>
    <message>
        <source>Erstellendes Programm</source>
        <translation>Programme d&apos;origine</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Urheber</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Position des Urhebers</source>
        <translation>Fonction de l&apos;auteur</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Ortsteil</source>
        <translation>Quartier</translation>
    </message>
    <message>
        <source>Bundesland/Provinz</source>
        <translation>État/province</translation>
    </message>
    <message>
        <source>Ländercode</source>
        <translation>Code du pays</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Übertragungsreferenz</source>
        <translation>Référence de transmission</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Anbieter</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Urheberrechtsvermerk</source>
        <translation>Mention de droits d&apos;auteur</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Verfasser der Beschreibung</source>
        <translation>Rédacteur de la légende</translation>
    </message>
    <message>
        <source>Bildtyp</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Orientation de l&apos;image</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Hart</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>(Sonstige)</source>
        <translation>(Autre)</translation>
    </message>
    <message>
        <source>(keine Einheit)</source>
        <translation>(Sans unité)</translation>
    </message>
    <message>
        <source>(nicht festgelegt)</source>
        <translation>(Non défini)</translation>
    </message>
    <message>
        <source>oben, links</source>
        <translation>haut, gauche</translation>
    </message>
    <message>
        <source>oben, rechts</source>
        <translation>haut, droite</translation>
    </message>
    <message>
        <source>unten, rechts</source>
        <translation>bas, droite</translation>
    </message>
    <message>
        <source>unten, links</source>
        <translation>bas, gauche</translation>
    </message>
    <message>
        <source>links, oben</source>
        <translation>gauche, haut</translation>
    </message>
    <message>
        <source>rechts, oben</source>
        <translation>droite, haut</translation>
    </message>
    <message>
        <source>rechts, unten</source>
        <translation>droite, bas</translation>
    </message>
    <message>
        <source>links, unten</source>
        <translation>gauche, bas</translation>
    </message>
    <message>
        <source>Mitte des Pixelrasters</source>
        <translation>Centre de la matrice de pixels</translation>
    </message>
    <message>
        <source>Bezugspunkt</source>
        <translation>Point de référence</translation>
    </message>
    <message>
        <source>Zwei-Chip-Farbflächensensor</source>
        <translation>Capteur couleur à deux puces</translation>
    </message>
    <message>
        <source>Ein-Chip-Farbflächensensor</source>
        <translation>Capteur couleur à une puce</translation>
    </message>
    <message>
        <source>Drei-Chip-Farbflächensensor</source>
        <translation>Capteur couleur à trois puces</translation>
    </message>
    <message>
        <source>Sequenzieller Farbflächensensor</source>
        <translation>Capteur couleur séquentiel</translation>
    </message>
    <message>
        <source>Sequenzieller linearer Farbsensor</source>
        <translation>Capteur linéaire couleur séquentiel</translation>
    </message>
    <message>
        <source>Trilinearer Sensor</source>
        <translation>Capteur trilinéaire</translation>
    </message>
    <message>
        <source>Glühlampenlicht</source>
        <translation>Tungstène (lumière incandescente)</translation>
    </message>
    <message>
        <source>Weiße Leuchtstofflampe (WW 3200–3700 K)</source>
        <translation>Fluorescent blanc (WW 3200–3700 K)</translation>
    </message>
    <message>
        <source>Tageslicht-Leuchtstofflampe (D 5700–7100 K)</source>
        <translation>Fluorescent lumière du jour (D 5700–7100 K)</translation>
    </message>
    <message>
        <source>Neutralweiße Leuchtstofflampe (N 4600–5400 K)</source>
        <translation>Fluorescent blanc neutre (N 4600–5400 K)</translation>
    </message>
    <message>
        <source>Kaltweiße Leuchtstofflampe (W 3900–4500 K)</source>
        <translation>Fluorescent blanc froid (W 3900–4500 K)</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Sonnig</source>
        <translation>Beau temps</translation>
    </message>
    <message>
        <source>Bewölkt</source>
        <translation>Temps nuageux</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Normlicht A</source>
        <translation>Illuminant normalisé A</translation>
    </message>
    <message>
        <source>Normlicht B</source>
        <translation>Illuminant normalisé B</translation>
    </message>
    <message>
        <source>Normlicht C</source>
        <translation>Illuminant normalisé C</translation>
    </message>
    <message>
        <source>ISO-Studio-Kunstlicht</source>
        <translation>Tungstène de studio ISO</translation>
    </message>
    <message>
        <source>Blitzreflexion nicht erkannt</source>
        <translation>Retour du flash non détecté</translation>
    </message>
    <message>
        <source>Blitzreflexion erkannt</source>
        <translation>Retour du flash détecté</translation>
    </message>
    <message>
        <source>Blitz ausgelöst</source>
        <translation>Flash déclenché</translation>
    </message>
    <message>
        <source>Blitz nicht ausgelöst</source>
        <translation>Flash non déclenché</translation>
    </message>
    <message>
        <source>Blitz nicht ausgelöst, Automatik</source>
        <translation>Flash non déclenché, mode automatique</translation>
    </message>
    <message>
        <source>Blitz nicht ausgelöst, Zwangsblitz</source>
        <translation>Flash non déclenché, flash forcé</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik</source>
        <translation>Flash déclenché, mode automatique</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Reflexion erkannt</source>
        <translation>Flash déclenché, mode automatique, retour détecté</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Reflexion nicht erkannt</source>
        <translation>Flash déclenché, mode automatique, retour non détecté</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Rote-Augen-Reduzierung</source>
        <translation>Flash déclenché, mode automatique, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Reflexion erkannt, Rote-Augen-Reduzierung</source>
        <translation>Flash déclenché, mode automatique, retour détecté, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Reflexion nicht erkannt, Rote-Augen-Reduzierung</source>
        <translation>Flash déclenché, mode automatique, retour non détecté, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz</source>
        <translation>Flash déclenché, flash forcé</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Reflexion erkannt</source>
        <translation>Flash déclenché, flash forcé, retour détecté</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Reflexion nicht erkannt</source>
        <translation>Flash déclenché, flash forcé, retour non détecté</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung</source>
        <translation>Flash déclenché, flash forcé, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung, Reflexion erkannt</source>
        <translation>Flash déclenché, flash forcé, réduction des yeux rouges, retour détecté</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung, Reflexion nicht erkannt</source>
        <translation>Flash déclenché, flash forcé, réduction des yeux rouges, retour non détecté</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Rote-Augen-Reduzierung</source>
        <translation>Flash déclenché, réduction des yeux rouges</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Rote-Augen-Reduzierung, Reflexion erkannt</source>
        <translation>Flash déclenché, réduction des yeux rouges, retour détecté</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Rote-Augen-Reduzierung, Reflexion nicht erkannt</source>
        <translation>Flash déclenché, réduction des yeux rouges, retour non détecté</translation>
    </message>
    <message>
        <source>Keine Blitzfunktion</source>
        <translation>Pas de fonction flash</translation>
    </message>
    <message>
        <source>Normalprogramm</source>
        <translation>Programme normal</translation>
    </message>
    <message>
        <source>Kreativprogramm (lange Zeiten)</source>
        <translation>Programme créatif (vitesses lentes)</translation>
    </message>
    <message>
        <source>Actionprogramm (kurze Zeiten)</source>
        <translation>Programme action (vitesses rapides)</translation>
    </message>
    <message>
        <source>Porträtmodus</source>
        <translation>Mode portrait</translation>
    </message>
    <message>
        <source>Landschaftsmodus</source>
        <translation>Mode paysage</translation>
    </message>
    <message>
        <source>Porträt</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Nachtaufnahme</source>
        <translation>Scène de nuit</translation>
    </message>
    <message>
        <source>Zeitvorwahl</source>
        <translation>Priorité vitesse</translation>
    </message>
    <message>
        <source>Blendenvorwahl</source>
        <translation>Priorité ouverture</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Mittenbetont integral</source>
        <translation>Moyenne pondérée au centre</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Mehrfeld-Spot</source>
        <translation>Multi-spot</translation>
    </message>
    <message>
        <source>Mehrfeld</source>
        <translation>Multizone</translation>
    </message>
    <message>
        <source>Selektiv</source>
        <translation>Partielle</translation>
    </message>
    <message>
        <source>Normale Verarbeitung</source>
        <translation>Traitement normal</translation>
    </message>
    <message>
        <source>Besondere Verarbeitung</source>
        <translation>Traitement personnalisé</translation>
    </message>
    <message>
        <source>Belichtungsautomatik</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Manuelle Belichtung</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Bracketing automatique</translation>
    </message>
    <message>
        <source>Automatischer Weißabgleich</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>Manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Geringe Verstärkung</source>
        <translation>Faible gain positif</translation>
    </message>
    <message>
        <source>Hohe Verstärkung</source>
        <translation>Fort gain positif</translation>
    </message>
    <message>
        <source>Geringe Abschwächung</source>
        <translation>Faible gain négatif</translation>
    </message>
    <message>
        <source>Hohe Abschwächung</source>
        <translation>Fort gain négatif</translation>
    </message>
    <message>
        <source>Geringe Sättigung</source>
        <translation>Saturation faible</translation>
    </message>
    <message>
        <source>Hohe Sättigung</source>
        <translation>Saturation élevée</translation>
    </message>
    <message>
        <source>Makro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Nahaufnahme</source>
        <translation>Vue rapprochée</translation>
    </message>
    <message>
        <source>Fernaufnahme</source>
        <translation>Vue éloignée</translation>
    </message>
    <message>
        <source>Direkt fotografiertes Bild</source>
        <translation>Image photographiée directement</translation>
    </message>
    <message>
        <source>Digitale Kamera (DSC)</source>
        <translation>Appareil photo numérique (DSC)</translation>
    </message>
    <message>
        <source>Unendlich</source>
        <translation>Infini</translation>
    </message>
    <message>
        <source>Entfernung unbekannt</source>
        <translation>Distance inconnue</translation>
    </message>
    <message>
        <source>Kommentare</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Exif - Grunddaten</source>
        <translation>Exif - informations principales</translation>
    </message>
    <message>
        <source>Exif - Aufnahmedaten</source>
        <translation>Exif - informations avancées</translation>
    </message>
    <message>
        <source>Exif - GPS</source>
        <translation>Exif - GPS</translation>
    </message>
    <message>
        <source>Exif - Interoperabilität</source>
        <translation>Exif - interopérabilité</translation>
    </message>
    <message>
        <source>%1 Herstellerdaten</source>
        <translation>Données constructeur %1</translation>
    </message>
    <message>
        <source>IPTC/NAA</source>
        <translation>IPTC/NAA</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>Nicht festgelegt</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Visionneuse d&apos;historique</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Quitter l&apos;historique</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l&apos;historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l&apos;historique ?</translation>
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
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>N&apos;affiche que les entrées dont les chemins d&apos;images contiennent le texte recherché, sans distinction de casse.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Affiche les images chargées.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Affiche les projets enregistrés.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>N&apos;affiche que les entrées de la période choisie.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprime définitivement toutes les entrées de l&apos;historique.</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Fait défiler les entrées d&apos;elles-mêmes.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Ferme l&apos;historique sans ouvrir d&apos;entrée.</translation>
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
        <translation>Éditeur ELE11</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats de fichier</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images finales</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier dans lequel les projets sont ouverts et enregistrés.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier à partir duquel les séries d&apos;expositions sont chargées.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier à partir duquel les images individuelles sont chargées.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier dans lequel les images finales sont enregistrées.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier pour vos propres préréglages.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Valeur gamma pour les formats d&apos;image à virgule flottante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l&apos;affichage de l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Applique aussi la valeur gamma HDR dans l&apos;affichage de l&apos;image.</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d&apos;image à virgule flottante.</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver OpenCL : calcule sur la carte graphique si elle le permet.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Affiche ou masque les indications sous le pointeur de la souris.</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>après 1/2 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>toujours</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Quand la barre de progression apparaît lors des calculs longs.</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des fichiers de projet : les niveaux élevés économisent de la place et prennent plus de temps.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>utiliser tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresse les fichiers de projet avec tous les cœurs du processeur.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les étapes d&apos;annulation dans les projets</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Enregistre les points d&apos;annulation avec le projet.</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre maximal de points d&apos;annulation d&apos;un projet.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Les points d&apos;annulation ne sont créés que tant que cet espace disque reste libre.</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Enregistrement des annulations</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>étapes d&apos;annulation max.</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>espace libre minimal</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Calcule l&apos;aperçu en pleine résolution.</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Calcule l&apos;aperçu très rapidement en petite résolution.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l&apos;aperçu en mégapixels.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue sera utilisée après un redémarrage du programme.</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d&apos;export :</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format de fichier dans lequel l&apos;image est transmise à un programme externe.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Écrit le fichier transmis à côté de l&apos;image source, avec préfixe et suffixe.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Texte placé avant le nom du fichier.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Texte placé après le nom du fichier.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Exemple de nom de fichier ; si le fichier existe déjà, un numéro est ajouté.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>nom_du_fichier</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Cette entrée appartient à un éditeur d&apos;images qui transmet des images et ne peut pas être renommée.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer l&apos;entrée.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programme auquel l&apos;image finale est transmise.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimale</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Précision du calcul : les valeurs élevées sont plus exactes et plus lentes.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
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
        <source>m_pSuperquadricSlider</source>
        <translation>Forme du noyau de filtre, de carrée à étoilée.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Aperçu de la taille et de la forme du noyau de filtre.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basse</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Taux d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité d&apos;échantillonnage du calcul : les niveaux élevés sont plus exacts et plus lents.</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Ces réglages modifient tous les calculs. En cas de doute, utilisez les valeurs par défaut.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Type de lissage du calcul HDR.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Allure de la courbe d&apos;exposition, de sombre à claire.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Aperçu de la courbe d&apos;exposition.</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre de passes du mappage des tons.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de mappage des tons</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pondération du rouge, du vert et du bleu pour convertir les couleurs en luminosité.</translation>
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
        <source>m_pLuminanceRSlider</source>
        <translation>Part du rouge dans la luminosité.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Part du vert dans la luminosité.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Part du bleu dans la luminosité.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Le cercle chromatique.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Le cercle chromatique en luminosité avec la pondération choisie.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de luminance</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>léger</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité des fichiers JPEG : les valeurs basses donnent des fichiers plus petits.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimise le codage des fichiers JPEG pour des fichiers plus petits.</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Enregistre des fichiers JPEG qui s&apos;affichent progressivement au chargement.</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression des fichiers TIFF.</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression des fichiers PNG.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Enregistre les fichiers PNG en mode entrelacé.</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage des tons/post-traitement</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Quelle vue apparaît d&apos;abord après le chargement.</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Première vue :</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Vue principale</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le moteur de grain aux valeurs par défaut</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Remet le grain aux valeurs par défaut lors de la réinitialisation du projet.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours afficher les questions de sécurité</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demande confirmation avant les étapes irréversibles.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les questions de sécurité est dangereux.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les boîtes d&apos;information</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Affiche des indications sur les outils avant leur utilisation.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Questions de sécurité</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>point d&apos;annulation automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée un point d&apos;annulation avant le développement RAW.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>point d&apos;annulation automatique avant le peintre HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant le peintre HDR.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>point d&apos;annulation automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée un point d&apos;annulation avant la correction des défauts du capteur.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>point d&apos;annulation automatique avant la peinture sélective</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée un point d&apos;annulation avant la peinture sélective.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>point d&apos;annulation automatique avant le module couleur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Crée un point d&apos;annulation avant le module couleur.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>points d&apos;annulation automatiques</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation de l&apos;image à l&apos;import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Ouvre la préparation de l&apos;image au chargement d&apos;une image.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Demander lors de l&apos;enregistrement en mode aperçu</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Demande lors de l&apos;enregistrement s&apos;il faut quitter le mode aperçu.</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher la fenêtre de recadrage lors de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Affiche la fenêtre de recadrage lors de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>ouvrir le navigateur d&apos;images dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Ouvre le navigateur d&apos;images dans le dernier dossier utilisé.</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>activer « inclure les sous-dossiers » dans le navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Inclut les sous-dossiers dans le navigateur d&apos;images et le traitement par lots.</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>ajouter automatiquement l&apos;extension du fichier</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Ajoute l&apos;extension du fichier lors de l&apos;enregistrement en traitement par lots.</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Remet les réglages de cette page aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Applique les réglages et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Annule les modifications depuis la dernière application et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Enregistre les réglages ; la fenêtre reste ouverte.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Le programme lui-même ne peut pas être indiqué comme programme externe ; l&apos;entrée a été effacée.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm velorin</source>
        <translation>&lt;h3&gt;Réglages&lt;/h3&gt;&lt;p&gt;Vous définissez ici les dossiers par défaut, la langue, l&apos;accélération par la carte graphique et la transmission aux programmes externes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Infobulles :&lt;/b&gt; affiche ou masque les indications sous le pointeur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Compression :&lt;/b&gt; les niveaux élevés réduisent les fichiers de projet et ralentissent l&apos;enregistrement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Annulation :&lt;/b&gt; combien de points d&apos;annulation un projet conserve et combien d&apos;espace disque doit rester libre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Taille de l&apos;aperçu :&lt;/b&gt; les petits aperçus se calculent plus vite, 1:1 montre chaque pixel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung velorin</source>
        <translation>&lt;h3&gt;Calcul&lt;/h3&gt;&lt;p&gt;La qualité et le taux d&apos;échantillonnage déterminent la précision et la durée du calcul. La conversion de luminance définit comment les couleurs sont converties en luminosité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;Formats de fichier&lt;/h3&gt;&lt;p&gt;Réglages pour l&apos;enregistrement en JPEG, TIFF et PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatismes&lt;/h3&gt;&lt;p&gt;Ce que le programme fait ou demande de lui-même : questions de sécurité, points d&apos;annulation, préparation et enregistrement des images.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l&apos;entrée d&apos;export</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : la densité d&apos;échantillonnage 5 allonge fortement le calcul.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : la densité d&apos;échantillonnage 6 allonge très fortement le calcul.</translation>
    </message>
    <message>
        <source>%1: Ordner wählen</source>
        <translation>%1 : choisir le dossier</translation>
    </message>
    <message>
        <source>Auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Externes Programm %1 umbenennen</source>
        <translation>Renommer le programme externe %1</translation>
    </message>
    <message>
        <source>Pfad des externen Programms %1</source>
        <translation>Chemin du programme externe %1</translation>
    </message>
    <message>
        <source>Externes Programm %1 wählen</source>
        <translation>Choisir le programme externe %1</translation>
    </message>
    <message>
        <source>Externes Programm %1: %2</source>
        <translation>Programme externe %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Seiten der Einstellungen</source>
        <translation>Pages des réglages</translation>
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
        <translation>Une erreur est survenue : consultez le journal ou continuez</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Fortschritt des Vorgangs</source>
        <translation>Progression de l&apos;opération</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>%1: Wert</source>
        <translation>%1 : valeur</translation>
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
        <source>Bilddatei übersteigt die Maximalgröße der %1-Bit-Version.</source>
        <translation>Le fichier image dépasse la taille maximale de la version %1 bits.</translation>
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
    <message>
        <source>V1.22.03534</source>
        <translation>V1.22.03534</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Velorin Dorvanes</source>
        <translation>À propos de Velorin Dorvanes</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>VELORIN About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © Velorin. Tous droits réservés.&lt;/p&gt;&lt;p&gt;Actualités, aide et mises à jour : &lt;a href=&quot;https://www.velorin.example/fr/dorvanes/CODE_HOMEPAGEURL&quot;&gt;www.velorin.example&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Développement et conception : l'équipe Velorin.&lt;/p&gt;&lt;p&gt;Icônes : jeu d'icônes Silk de Mark James (famfamfam.com), Creative Commons Paternité 2.5 ; les autres icônes, textures et images ont été créées pour ce programme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt 6 – GNU LGPL version 3 (The Qt Company).&lt;/p&gt;&lt;p&gt;FreeImage – FreeImage Public License 1.0.&lt;/p&gt;&lt;p&gt;OpenCL est utilisé via le pilote installé du système.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer les statistiques</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque démarrage du programme</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Enregistrer la liste en fichier HTML et l'afficher dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Vue de l'image</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Navigateur d'historique</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Retouches locales</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Correction des rayures et poussières</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l'image finale</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l'image finale</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copier l'image finale dans le presse-papiers</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Envoyer l'image finale à un programme</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Créer un point de restauration</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser la disposition des fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Informations EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Changer la couleur du cadre</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller la loupe</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Vue 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Peindre le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Peindre le masque (limité)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Effacer le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Effacer le masque (limité)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Prélever la couleur</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir le masque</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau : remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau : détection des bords</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Moins d'opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Plus d'opacité</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Moins de détection des bords</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Plus de détection des bords</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinceau plus dur</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinceau plus doux</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Basculer l'affichage du masque</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Sélectionner le tampon précédent</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Sélectionner le tampon suivant</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Tampons activés/désactivés</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouveau tampon</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer le tampon sélectionné</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Tampon plus grand</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Tampon plus petit</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Déplacer le cadre vers la gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Déplacer le cadre vers la droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Déplacer le cadre vers le haut</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Déplacer le cadre vers le bas</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Raccourci clavier</translation>
    </message>
    <message>
        <source>[Menu]compareWindowAct</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToDorvanesAct</source>
        <translation>Envoyer à l’application dorvanes choisie</translation>
    </message>
    <message>
        <source>[Menu]exposureSeriesBrowseAct</source>
        <translation>Navigateur d’images</translation>
    </message>
    <message>
        <source>[Menu]historyShowAct</source>
        <translation>Afficher l’historique</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement et enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images individuelles chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images finales enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grande image chargée (mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images envoyées à des programmes externes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Images importées depuis le module externe</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Extensions importées</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Extensions supprimées</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement et préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (secondes)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Mode d'animation en temps réel</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur de données d'image ouvert</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Traitement par lots ouvert</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Fenêtre de comparaison ouverte</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>Développement RAW ouvert</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et poussières ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Retouches locales ouvertes</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d'historique ouvert</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels limites consulté</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Paramètres ouverts</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Banc d'essai ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Site web visité</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre « À propos » affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Disposition des fenêtres réinitialisée</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Images d'entrée recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d'expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d'expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d'expositions pivotée à gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d'expositions pivotée à droite</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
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
        <source>Das Lesen wurde beim Beenden des Programms abgebrochen</source>
        <translation>La lecture a été interrompue à la fermeture du programme</translation>
    </message>
    <message>
        <source>Die EXIF-Daten sind fehlerhaft und wurden weggelassen.</source>
        <translation>Les données EXIF sont défectueuses et ont été omises.</translation>
    </message>
    <message>
        <source>Datei ist beschädigt</source>
        <translation>Le fichier est endommagé</translation>
    </message>
    <message>
        <source>Datei konnte nicht in angemessener Zeit gelesen werden</source>
        <translation>Le fichier n’a pas pu être lu dans un délai raisonnable</translation>
    </message>
    <message>
        <source>Das Hilfsprogramm velorin-decode konnte nicht gestartet werden</source>
        <translation>Le programme auxiliaire velorin-decode n’a pas pu être démarré</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n'est pas une image</translation>
    </message>
    <message>
        <source>Datei ist leer</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>Keine Berechtigung, die Datei zu lesen</source>
        <translation>Pas d’autorisation de lire le fichier</translation>
    </message>
    <message>
        <source>ein Ordner, keine Datei</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>keine Datei</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Der Dateiname ist kein gültiges UTF-8</source>
        <translation>Le nom du fichier n&apos;est pas en UTF-8 valide</translation>
    </message>
    <message>
        <source>Das Format %1 wird nicht gelesen</source>
        <translation>Le format %1 n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>Das Pixelformat dieser JPEG-XR-Datei wird nicht gelesen</source>
        <translation>Le format de pixel de ce fichier JPEG XR n&apos;est pas pris en charge</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Chargement du projet</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Chargement de l&apos;image</translation>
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
    <message>
        <source>Tonemapping</source>
        <translation>Mappage des tons</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d&apos;annulation</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Contrôle de pertinence</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Suppression des images non significatives...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Création de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Création des textures</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Nouveau calcul</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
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
    <name>GUI</name>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Es konnte kein Webbrowser gestartet werden, um diese Seite zu zeigen:</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher cette page :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Das Programm wurde beendet, bevor die Metadaten des Fotos gelesen waren.</source>
        <translation>Le programme s&apos;est terminé avant la lecture des métadonnées de la photo.</translation>
    </message>
    <message>
        <source>Die Berechnung wurde abgebrochen, das Ergebnis ist unvollständig.</source>
        <translation>Le calcul a été interrompu, le résultat est incomplet.</translation>
    </message>
    <message>
        <source>Eine abgebrochene Speicherung ließ sich in seinem Datenordner nicht zurücknehmen.</source>
        <translation>Un enregistrement interrompu n&apos;a pas pu être annulé dans son dossier de données.</translation>
    </message>
    <message>
        <source>Undo-Punkt nicht geladen</source>
        <translation>Point d&apos;annulation non chargé</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1</source>
        <translation>Le point d&apos;annulation %1</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 („%2“)</source>
        <translation>Le point d&apos;annulation %1 (« %2 »)</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>%1 ist das geöffnete Foto. Das Ergebnis ersetzt es, das Original geht verloren.

Soll das Foto ersetzt werden?</source>
        <translation>%1 est la photo ouverte. Le résultat la remplace, l'original est perdu.

Remplacer la photo ?</translation>
    </message>
    <message>
        <source>%1 ist eine Verknüpfung auf das geöffnete Foto %2. Das Ergebnis ersetzt die Verknüpfung durch eine eigene Datei, das Foto selbst bleibt erhalten.

Soll die Verknüpfung ersetzt werden?</source>
        <translation>%1 est un lien vers la photo ouverte %2. Le résultat remplace le lien par un fichier à part entière, la photo elle-même est conservée.

Remplacer le lien ?</translation>
    </message>
    <message>
        <source>%1 ist ein Name des geöffneten Fotos, das noch weitere Namen (harte Links) hat. Das Ergebnis tritt unter diesem Namen an seine Stelle, unter den anderen Namen bleibt das Foto erhalten.

Soll das Foto unter diesem Namen ersetzt werden?</source>
        <translation>%1 est l’un des noms de la photo ouverte, qui porte encore d’autres noms (liens physiques). Le résultat prend sa place sous ce nom, la photo est conservée sous les autres noms.

Remplacer la photo sous ce nom ?</translation>
    </message>
    <message>
        <source>%1 ist eine Verknüpfung auf %2. Das Ergebnis ersetzt die Verknüpfung durch eine eigene Datei, %2 selbst bleibt erhalten.

Soll die Verknüpfung ersetzt werden?</source>
        <translation>%1 est un lien vers %2. Le résultat remplace le lien par un fichier à lui, %2 est conservé.

Remplacer le lien ?</translation>
    </message>
    <message>
        <source>%1 gibt es bereits, die Datei hat noch weitere Namen (harte Links). Das Ergebnis tritt unter diesem Namen an ihre Stelle, unter den anderen Namen bleibt sie erhalten.

Soll die Datei unter diesem Namen ersetzt werden?</source>
        <translation>%1 existe déjà, et le fichier porte encore d’autres noms (liens physiques). Le résultat prend sa place sous ce nom, le fichier est conservé sous les autres noms.

Remplacer le fichier sous ce nom ?</translation>
    </message>
    <message>
        <source>%1 gibt es bereits. Das Ergebnis ersetzt die Datei, ihr Inhalt geht verloren.

Soll die Datei ersetzt werden?</source>
        <translation>%1 existe déjà. Le résultat remplace le fichier, son contenu est perdu.

Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>RAW-Formate</source>
        <translation>Formats RAW</translation>
    </message>
    <message>
        <source>Die Liste der unterstützten RAW-Kameras ist in dieser Version noch nicht enthalten.</source>
        <translation>La liste des appareils RAW pris en charge ne fait pas encore partie de cette version.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>Ma vidéo</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden.</source>
        <translation>La vidéo n'a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>HomepageURL VELORIN PRO</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Cliquez sur le lien pour la télécharger</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Der Auftrag ist nicht in UTF-8 geschrieben; seine Dateinamen können nicht gelesen werden:</source>
        <translation>La tâche n’est pas écrite en UTF-8 ; ses noms de fichiers ne peuvent pas être lus :</translation>
    </message>
    <message>
        <source>Der Auftrag nennt einen Bildordner außerhalb seines Austauschordners:</source>
        <translation>La tâche indique un dossier d’images hors de son dossier d’échange :</translation>
    </message>
    <message>
        <source>Der Auftrag nennt eine Verknüpfung statt einer Datei:</source>
        <translation>La tâche indique un lien au lieu d’un fichier :</translation>
    </message>
    <message>
        <source>Der Auftrag nennt einen Ordner statt einer Datei:</source>
        <translation>La tâche indique un dossier au lieu d’un fichier :</translation>
    </message>
    <message>
        <source>Der Auftrag nennt eine Pipe oder ein Gerät statt einer Datei:</source>
        <translation>La tâche indique un tube ou un périphérique au lieu d’un fichier :</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Der Auftrag des Filter-Plugins nennt eine ungültige Ergebnisdatei:</source>
        <translation>La tâche du plug-in de filtre indique un fichier de résultat non valide :</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Veuillez ne charger qu&apos;un seul fichier.</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image résultat</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer pour l&apos;envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Es ist kein Bild geöffnet, es gibt nichts zu speichern.</source>
        <translation>Aucune image n'est ouverte, il n'y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>%1 kann nicht gespeichert werden: die Endung nennt kein Bildformat.</source>
        <translation>Impossible d'enregistrer %1 : son extension ne désigne aucun format d'image.</translation>
    </message>
    <message>
        <source>%1 konnte nicht gespeichert werden.</source>
        <translation>%1 n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Die Größe des Bildes, das das Filter-Plugin übergeben hat, ist nicht bekannt.</source>
        <translation>La taille de l'image transmise par le plug-in de filtre n'est pas connue.</translation>
    </message>
    <message>
        <source>Für das Ergebnis in der Größe %1 x %2 steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire ne suffit pas pour le résultat à la taille %1 x %2.</translation>
    </message>
    <message>
        <source>Das Ergebnis kann nicht an das Filter-Plugin zurückgegeben werden.</source>
        <translation>Le résultat ne peut pas être renvoyé au plug-in de filtre.</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht sicher verwendet werden:</source>
        <translation>Le dossier d&apos;exportation ne peut pas être utilisé en toute sécurité :</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden; die vorige Projektdatei bleibt erhalten.</source>
        <translation>Le projet n'a pas pu être enregistré ; le fichier de projet précédent est conservé.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d'écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d'exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Projekt nicht geöffnet</source>
        <translation>Projet non ouvert</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde nicht geöffnet: %2</source>
        <translation>Le projet « %1 » n&apos;a pas été ouvert : %2</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist ein Verweis.</source>
        <translation>Le dossier de données « %1 » est un lien.</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist eine Datei, kein Ordner.</source>
        <translation>Le dossier de données « %1 » est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist kein Ordner.</source>
        <translation>Le dossier de données « %1 » n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert: Der Ordner „%1“ gehört zu keinem Projekt.</source>
        <translation>Le projet n&apos;a pas été enregistré : le dossier « %1 » n&apos;appartient à aucun projet.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ gehört zu keinem Projekt. Damit nichts darin verloren geht, wird das Projekt nicht unter diesem Namen gespeichert. Bitte einen anderen Namen wählen.</source>
        <translation>Le dossier « %1 » n&apos;appartient à aucun projet. Pour que rien de son contenu ne soit perdu, le projet n&apos;est pas enregistré sous ce nom. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ fehlt.</source>
        <translation>Le dossier de données « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Projekt.</source>
        <translation>Le fichier n&apos;est pas un projet.</translation>
    </message>
    <message>
        <source>Das Projekt stammt aus einer neueren Version.</source>
        <translation>Le projet provient d&apos;une version plus récente.</translation>
    </message>
    <message>
        <source>Das Projekt ist zu groß.</source>
        <translation>Le projet est trop volumineux.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>Le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des points d'annulation</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations EXIF</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Alle Bilder</source>
        <translation>Toutes les images</translation>
    </message>
    <message>
        <source>Velorin-Dorvanes Projektdatei</source>
        <translation>Fichier de projet Velorin Dorvanes</translation>
    </message>
    <message>
        <source>Velorin Dorvanes Start</source>
        <translation>&lt;h2&gt;Bienvenue dans VELORIN dorvanes professional&lt;/h2&gt;&lt;p&gt;&lt;img src=&quot;startup.png&quot;&gt;&lt;/p&gt;&lt;p&gt;Ouvrez une photo et choisissez un look parmi les préréglages.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.velorin.example/fr/dorvanes/CODE_HOMEPAGEURL&quot;&gt;Visiter le site&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen? Nein verwirft es.</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ? Non le supprime.</translation>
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
        <translation>Le programme n&apos;a pas pu être démarré :</translation>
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
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les paramètres de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les paramètres de calcul à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module n&apos;est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module nécessite au moins la version du programme</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden.</source>
        <translation>Le module n&apos;a pas pu être importé.</translation>
    </message>
    <message>
        <source>Mitgelieferte Addons nicht lesbar</source>
        <translation>Modules fournis illisibles</translation>
    </message>
    <message>
        <source>Keines der mitgelieferten Addons im Ordner %1 kann gelesen werden. Ohne sie stehen keine Looks zur Verfügung.</source>
        <translation>Aucun des modules fournis avec le programme dans le dossier %1 ne peut être lu. Sans eux, aucun look n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Installation und ob Ihr Benutzer die Dateien dieses Ordners lesen darf.</source>
        <translation>Veuillez vérifier l&apos;installation et que votre utilisateur peut lire les fichiers de ce dossier.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module importé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module a été importé avec succès.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module, veuillez fermer le programme et le redémarrer.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module importé n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer le module ?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module supprimé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module a été supprimé avec succès.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette extension prendra effet au prochain démarrage de l&apos;application principale.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur les modules</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>désactivation</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré au format .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est enregistré au format .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré au format .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré au format .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré au format .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est enregistré au format .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est enregistré au format .ppm 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré au format HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré au format OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré au format .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré au format .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Mémoire insuffisante pour recadrer l&apos;image.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Keine Berechtigung, in diesen Ordner zu schreiben.</source>
        <translation>Pas d&apos;autorisation d&apos;écrire dans ce dossier.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Le support est protégé en écriture.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>Le support est plein.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für den Datenträger.</source>
        <translation>Le fichier est trop volumineux pour le support.</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Ein Teil des Ordnerpfads ist eine Datei, kein Ordner.</source>
        <translation>Une partie du chemin du dossier est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Unter diesem Namen besteht bereits ein Ordner.</source>
        <translation>Un dossier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>Le nom de fichier est trop long.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l&apos;interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages de l&apos;interface à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://www.velorin.example/fr/dorvanes/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Orderpage URL</source>
        <translation>https://shop.velorin.example/fr/dorvanes/CODE_ORDERPAGEURL</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Der Bilddaten-Browser schließt das geöffnete Foto.</source>
        <translation>Le navigateur d&apos;images ferme la photo ouverte.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung schließt das geöffnete Foto.</source>
        <translation>Le traitement par lots ferme la photo ouverte.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Les modifications de la taille de l&apos;image ne sont pas possibles en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>Impossible de charger de nouvelles images en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d&apos;images ne sont pas disponibles en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les images du plug-in de filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le mode autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode plug-in de filtre, les images ne peuvent être envoyées qu&apos;au plug-in de filtre.</translation>
    </message>
    <message>
        <source>velorin dorvanes Einzelbild laden</source>
        <translation>Charger une image dans velorin dorvanes</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Charger une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mise en miroir de l&apos;image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation de l&apos;image</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>Le cadrage choisi est inférieur à la taille minimale. Le cadrage est ajusté</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage de l&apos;image</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Fenêtre de la chronologie</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace pour l&apos;annulation</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il ne reste que peu d&apos;espace pour d&apos;autres points d&apos;annulation. Voulez-vous que les points d&apos;annulation soient nettoyés automatiquement ?</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l'enregistrement.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>L&apos;analyse a vérifié l&apos;exposition et la netteté des images actives de la série.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image est active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Aucun problème n&apos;a été trouvé dans les images actives de la série.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>claire</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>très claire</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>légèrement floue</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>floue</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Au moins une image reste active.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n&apos;a pu être trouvée.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Belichtungsreihe.</source>
        <translation>Mémoire insuffisante pour la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d&apos;expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choisir les images de biais</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choisir les images de noir</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choisir les images de plage uniforme</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choisir les images de lumière</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image résultat de l&apos;empilement</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour traiter l&apos;image</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Empilement terminé</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>L&apos;empilement est terminé.</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden: %1</source>
        <translation>Impossible d'enregistrer la texture : %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden: %1</source>
        <translation>Impossible d'enregistrer la base de textures : %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gelesen werden: %1</source>
        <translation>Impossible de lire la base de textures : %1</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Le chargement est impossible pendant le traitement par lots.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert: Sein Datenordner ist kein absoluter Pfad:</source>
        <translation>Le projet n&apos;a pas été enregistré : son dossier de données n&apos;est pas un chemin absolu :</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Neuigkeiten und Website des Herstellers</source>
        <translation>Actualités et site web du fabricant</translation>
    </message>
    <message>
        <source>Zeigt die Neuigkeiten des Herstellers oder öffnet seine Website.</source>
        <translation>Affiche les actualités du fabricant ou ouvre son site web.</translation>
    </message>
    <message>
        <source>Öffnet ein Foto zum Bearbeiten.</source>
        <translation>Ouvre une photo pour la retoucher.</translation>
    </message>
    <message>
        <source>An die gewählte dorvanes-Anwendung übertragen</source>
        <translation>Envoyer à l’application dorvanes choisie</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher toutes les catégories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Amélioration</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Adoucissement</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer toutes les catégories</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activer tous les filtres</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer tous les filtres jusqu'à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Activer uniquement ce filtre</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Désactiver tous les filtres</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Transforme la comparaison avant-après en animation web ou en vidéo.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Le titre au-dessus de l'animation et dans la vidéo.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>L'auteur au-dessus de l'animation et dans la vidéo.</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>La qualité JPEG des images.</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l'animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Enregistre l'animation avant-après sous forme de page web dans le dossier de votre choix.</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Corrections automatiques de l&apos;image finie : débruitage, tonalité, clarté, dynamique des couleurs et netteté.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Affiche tous les types d&apos;optimisation côte à côte pour choisir.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Le style dans lequel l&apos;assistant d&apos;optimisation corrige.</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation : naturel</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimisation : naturel froid</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimisation : naturel chaud</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation : doux</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation : fin</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation : brillant</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimisation : coloré</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation : low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimisation : low key coloré</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Efface toutes les tendances apprises et réinitialise l&apos;opacité.</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Active toutes les corrections.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactive toutes les corrections.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Dans quelle mesure le résultat de l&apos;optimisation entre dans l&apos;image.</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>débruitage optimal</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>tonalité optimale</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>clarté optimale</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>dynamique optimale</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Débruite l&apos;image autant que la mesure le recommande.</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Règle les points noir et blanc et la luminosité d&apos;après la mesure.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Renforce le contraste local d&apos;après la mesure.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Augmente la saturation des couleurs d&apos;après la mesure.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Accentue la netteté de l&apos;image d&apos;après la mesure.</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Décale le débruitage automatique ; la correction est apprise.</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Décale la tonalité automatique ; la correction est apprise.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Décale la clarté automatique ; la correction est apprise.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Décale la dynamique des couleurs automatique ; la correction est apprise.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Décale la netteté automatique ; la correction est apprise.</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Effacer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il effacer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain de film</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Ajoute un grain de film naturel ou fractal à l&apos;image finie.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Rétablit les valeurs par défaut du grain naturel.</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Grain de film naturel</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Active ou désactive le grain de film naturel.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Choisit une autre variante aléatoire du motif de grain.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>La forme des grains.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>L&apos;intensité du grain en valeur ISO.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>La taille des grains.</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Zone d&apos;effet</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain dans toute l&apos;image.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain seulement dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain seulement dans les ombres.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain dans les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Rétablit les valeurs par défaut du grain fractal.</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Grain de film fractal</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Active ou désactive le grain de film fractal.</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>L&apos;intensité du grain fractal en valeur ISO.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>La finesse du motif fractal.</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Compare l&apos;original (à gauche) au résultat (à droite) sous la souris. Un clic change la vue, %1 fixe l&apos;endroit.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Ouvrir la vue de comparaison</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Ouvre la comparaison avant-après dans une fenêtre entière.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vue comparative</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Supprimer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Supprimer tous les opérateurs de la liste ?</translation>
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
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Coller toutes les géométries du presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Supprimer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Lecture en temps réel</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>La lecture en temps réel ne fonctionne qu'en mode aperçu. Activer le mode aperçu ?</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de différence</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expansion des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compression des couleurs</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières claires</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Niveaux de gris dominants</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Couche rouge</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Couche verte</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Couche bleue</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans couche rouge</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans couche verte</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans couche bleue</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>Teinte TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>Saturation TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>Couleur TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>Luminance TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>Géométrique TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>Luminance minimale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>Luminance maximale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>Couleur minimale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>Couleur maximale TSV</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>Teinte TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>Saturation TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>Couleur TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>Luminance TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>Géométrique TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>Luminance minimale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>Luminance maximale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>Couleur minimale TSL</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>Couleur maximale TSL</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de post-traitement</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>Intensité globale</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Assistant d'information</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Filtre de couleur actif</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Type de film actif</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Assistant d'optimisation actif</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color actif</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Virage actif</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Grain naturel actif</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Grain fractal actif</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>aucune fonction spéciale active</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>tout afficher</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d'exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>tout masquer</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>activer tous les filtres jusqu'au filtre sélectionné</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>activer seulement le filtre sélectionné</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Utiliser le résultat comme original</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Affiche les assistants qui finalisent l'image.</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Affiche les listes d'effets, les filtres choisis et leurs réglages.</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Effets de mappage tonal ; un double-clic ajoute un effet.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Tous les effets ; un double-clic ajoute un effet aux filtres choisis.</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>N'affiche que les effets dont le nom contient le texte recherché.</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les effets du look actuel dans leur ordre ; la coche active ou désactive un effet.</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Intensité du look entier : 100 % inchangé, moins l'atténue, plus le renforce.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traite l'image comme un panorama à 360 degrés dont les bords gauche et droit se rejoignent.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Affiche ou masque le rayon d'un réglage dans l'image.</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Fait du résultat actuel la nouvelle image source.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Affiche tous les modes de calque côte à côte pour choisir.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité de l'effet.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Modifie les géométries sur lesquelles agit l'effet.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copie les géométries.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Colle les géométries copiées.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Choisit une géométrie prédéfinie.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprime toutes les géométries.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisit la texture de l'effet.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Fait parcourir au réglage toute sa plage.</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Indique quelles fonctions spéciales du look sont actives.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Aller au filtre de couleur.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Réinitialise le filtre de couleur.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Aller au type de film.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Réinitialise le type de film.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Aller à l'assistant d'optimisation.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Désactive toutes les optimisations.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Aller à X Color.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Réinitialise X Color.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Aller au virage.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Réinitialise le virage.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Aller au grain naturel.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Désactive le grain naturel.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Aller au grain fractal.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Désactive le grain fractal.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget velorin VERSION_PRO</source>
        <translation>&lt;h3&gt;Mode expert&lt;/h3&gt;&lt;p&gt;En mode &lt;b&gt;Finaliser&lt;/b&gt;, les assistants achèvent l'image : ambiance, optimisation, grain, pinceau sélectif et tampon. En mode &lt;b&gt;Expert&lt;/b&gt;, vous composez le look à partir d'effets isolés et réglez chaque effet sur sa page.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;Le bouton de lecture à côté d'un réglage le fait parcourir sa plage ; Échap l'arrête.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brouillard</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autres</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/embruns</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d'automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/pierres</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur vive</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Effet de lumière</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Réinitialise le filtre de couleur de la conversion en niveaux de gris.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Conversion en niveaux de gris sans filtre de couleur.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Conversion en niveaux de gris avec un filtre rouge.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Conversion en niveaux de gris avec un filtre orange.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Conversion en niveaux de gris avec un filtre jaune.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Conversion en niveaux de gris avec un filtre vert.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Conversion en niveaux de gris avec un filtre cyan.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Conversion en niveaux de gris avec un filtre bleu.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Conversion en niveaux de gris avec un filtre violet.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Teinte du filtre de la conversion en niveaux de gris.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensité du filtre de la conversion en niveaux de gris.</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Détecte les zones de l'image par type de structure et les pondère.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Pas de détection de structure.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Type de structure paysage.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Type de structure vieille ville.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Type de structure plage.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Type de structure fleurs.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Type de structure forêt.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Type de structure désert.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Type de structure montagnes enneigées.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Type de structure netteté.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Type de structure luminosité.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Type de structure couleur.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Affiche les zones détectées dans l'image.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Met toutes les zones à 0 %.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Met toutes les zones à 100 %.</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Poids de cette zone de l'image.</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage des zones détectées.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Effet de lumière du mappage des tons.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Mappage des tons avec un effet de jour.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Mappage des tons avec un effet de crépuscule.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Mappage des tons avec un effet de nuit.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les détails fins lors du mappage des tons.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>VL Preset: neutral</source>
        <translation>Préréglage VL : neutre</translation>
    </message>
    <message>
        <source>VP: entspannt/verträumt</source>
        <translation>VP : détendu/rêveur</translation>
    </message>
    <message>
        <source>VP: fröhlich/glamour</source>
        <translation>VP : joyeux/glamour</translation>
    </message>
    <message>
        <source>VP: sanft/warm</source>
        <translation>VP : doux/chaud</translation>
    </message>
    <message>
        <source>VP: konzentriert/modern</source>
        <translation>VP : concentré/moderne</translation>
    </message>
    <message>
        <source>VP: aufgebracht/abschweifend</source>
        <translation>VP : agité/vagabond</translation>
    </message>
    <message>
        <source>VP: geheimnisvoll/kühl</source>
        <translation>VP : mystérieux/froid</translation>
    </message>
    <message>
        <source>VP: trist/vintage</source>
        <translation>VP : morne/vintage</translation>
    </message>
    <message>
        <source>VP: dramatisch/betrübt</source>
        <translation>VP : dramatique/affligé</translation>
    </message>
    <message>
        <source>VP: sanft/abschweifend</source>
        <translation>VP : doux/vagabond</translation>
    </message>
    <message>
        <source>VP: verträumt/kühl</source>
        <translation>VP : rêveur/froid</translation>
    </message>
    <message>
        <source>VP: aufgebracht/glamour</source>
        <translation>VP : agité/glamour</translation>
    </message>
    <message>
        <source>VP: geheimnisvoll/fröhlich</source>
        <translation>VP : mystérieux/joyeux</translation>
    </message>
    <message>
        <source>VP: dramatisch/konzentriert/vintage</source>
        <translation>VP : dramatique/concentré/vintage</translation>
    </message>
    <message>
        <source>VP: sanft/warm/modern</source>
        <translation>VP : doux/chaud/moderne</translation>
    </message>
    <message>
        <source>VP: entspannt/geheimnisvoll/modern</source>
        <translation>VP : détendu/mystérieux/moderne</translation>
    </message>
    <message>
        <source>VP: verträumt/sanft/fröhlich</source>
        <translation>VP : rêveur/doux/joyeux</translation>
    </message>
    <message>
        <source>VP: aufgebracht/sanft/abschweifend</source>
        <translation>VP : agité/doux/vagabond</translation>
    </message>
    <message>
        <source>VP: betrübt/trist/modern</source>
        <translation>VP : affligé/morne/moderne</translation>
    </message>
    <message>
        <source>VP: Landschaft intensiver Himmel</source>
        <translation>VP : Paysage ciel intense</translation>
    </message>
    <message>
        <source>VP: Landschaft sanfter Herbst</source>
        <translation>VP : Paysage automne doux</translation>
    </message>
    <message>
        <source>VP: Landschaft leuchtend</source>
        <translation>VP : Paysage lumineux</translation>
    </message>
    <message>
        <source>VP: Landschaft Wärme</source>
        <translation>VP : Paysage chaleur</translation>
    </message>
    <message>
        <source>VP: Landschaft Vintage</source>
        <translation>VP : Paysage vintage</translation>
    </message>
    <message>
        <source>VP: Portrait sanfter Look</source>
        <translation>VP : Portrait look doux</translation>
    </message>
    <message>
        <source>VP: Portrait goldener Schein</source>
        <translation>VP : Portrait lueur dorée</translation>
    </message>
    <message>
        <source>VP: Portrait cool Beauty</source>
        <translation>VP : Portrait beauté froide</translation>
    </message>
    <message>
        <source>VP: Portrait aufgebracht</source>
        <translation>VP : Portrait agité</translation>
    </message>
    <message>
        <source>VP: Portrait entspannt trist</source>
        <translation>VP : Portrait détendu morne</translation>
    </message>
    <message>
        <source>VP: Artwork bright</source>
        <translation>VP : Œuvre lumineuse</translation>
    </message>
    <message>
        <source>VP: Artwork dark grain</source>
        <translation>VP : Œuvre grain sombre</translation>
    </message>
    <message>
        <source>VP: Artwork fairytale</source>
        <translation>VP : Œuvre conte de fées</translation>
    </message>
    <message>
        <source>VP: Artwork hot</source>
        <translation>VP : Œuvre chaude</translation>
    </message>
    <message>
        <source>VP: Artwork mono shiny</source>
        <translation>VP : Œuvre mono brillante</translation>
    </message>
    <message>
        <source>winterlich</source>
        <translation>hivernal</translation>
    </message>
    <message>
        <source>sommerlich</source>
        <translation>estival</translation>
    </message>
    <message>
        <source>dramatisch</source>
        <translation>dramatique</translation>
    </message>
    <message>
        <source>verträumt</source>
        <translation>rêveur</translation>
    </message>
    <message>
        <source>aufgebracht</source>
        <translation>agité</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>trist</source>
        <translation>morne</translation>
    </message>
    <message>
        <source>glamour</source>
        <translation>glamour</translation>
    </message>
    <message>
        <source>geheimnisvoll</source>
        <translation>mystérieux</translation>
    </message>
    <message>
        <source>sanft</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>abschweifend</source>
        <translation>vagabond</translation>
    </message>
    <message>
        <source>konzentriert</source>
        <translation>concentré</translation>
    </message>
    <message>
        <source>traurig</source>
        <translation>triste</translation>
    </message>
    <message>
        <source>glücklich</source>
        <translation>heureux</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>modern</source>
        <translation>moderne</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>intensiv</source>
        <translation>intense</translation>
    </message>
    <message>
        <source>herbst</source>
        <translation>automne</translation>
    </message>
    <message>
        <source>komprimiert</source>
        <translation>compressé</translation>
    </message>
    <message>
        <source>brillant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Season Slider</source>
        <translation>Des couleurs hivernales et froides aux couleurs estivales et chaudes.</translation>
    </message>
    <message>
        <source>tooltip Dream Slider</source>
        <translation>D'une lumière dramatique et dure à une lumière rêveuse et douce.</translation>
    </message>
    <message>
        <source>tooltip Cool Slider</source>
        <translation>D'une ambiance agitée et forte à une ambiance cool et feutrée.</translation>
    </message>
    <message>
        <source>tooltip Happyness Slider</source>
        <translation>Des couleurs mornes et ternes aux couleurs glamour et éclatantes.</translation>
    </message>
    <message>
        <source>tooltip Secret Slider</source>
        <translation>Du mystérieux et sombre au doux et clair.</translation>
    </message>
    <message>
        <source>tooltip Focus Slider</source>
        <translation>Du vagabond et doux au concentré et net.</translation>
    </message>
    <message>
        <source>tooltip Sadness Slider</source>
        <translation>Du triste et froid à l'heureux et chaud.</translation>
    </message>
    <message>
        <source>tooltip Age Slider</source>
        <translation>De l'ancien et délavé au moderne et clair.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSky Slider</source>
        <translation>Le ciel : doux ou intense.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartOrganics Slider</source>
        <translation>Plantes et feuillage : automnal ou d'un vert intense.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSkin Slider</source>
        <translation>Tons chair : doux ou intenses.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartContrast Slider</source>
        <translation>Contraste : compressé ou brillant.</translation>
    </message>
    <message>
        <source>tooltip VelorinButton</source>
        <translation>Déplace le curseur d'un pas dans cette direction.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSky Button</source>
        <translation>Déplace le curseur du ciel d'un pas.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartOrganics Button</source>
        <translation>Déplace le curseur des plantes d'un pas.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSkin Button</source>
        <translation>Déplace le curseur de la peau d'un pas.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartContrast Button</source>
        <translation>Déplace le curseur du contraste d'un pas.</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Assistant d'ambiance</translation>
    </message>
    <message>
        <source>tooltip Velorins-Assistent</source>
        <translation>Donne une ambiance à l'image : préréglages, hasard et douze curseurs.</translation>
    </message>
    <message>
        <source>Tooltip VelorinVarianten Browser Button</source>
        <translation>Affiche les préréglages d'ambiance comme variantes de l'image.</translation>
    </message>
    <message>
        <source>Tooltip Velorin Combobox</source>
        <translation>Choisir un préréglage d'ambiance.</translation>
    </message>
    <message>
        <source>tooltip Velorin ResetButton</source>
        <translation>Remet tous les curseurs au neutre.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Velorin Title Stimmung</source>
        <translation>Ambiance</translation>
    </message>
    <message>
        <source>Velorin Title Stil</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>tooltip VelorinUndoButton</source>
        <translation>Ambiance précédente.</translation>
    </message>
    <message>
        <source>tooltip VelorinRedoButton</source>
        <translation>Ambiance suivante.</translation>
    </message>
    <message>
        <source>tooltip Velorin Random</source>
        <translation>Tire une nouvelle ambiance au hasard.</translation>
    </message>
    <message>
        <source>Zufällig</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Velorin Title Random Index</source>
        <translation>Numéro aléatoire</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumberButton Minus</source>
        <translation>Ambiance du numéro aléatoire précédent.</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumberButton Plus</source>
        <translation>Ambiance du numéro aléatoire suivant.</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumber SpinBox</source>
        <translation>Chaque numéro aléatoire donne toujours la même ambiance.</translation>
    </message>
    <message>
        <source>Velorin Title Smart Sky</source>
        <translation>Ciel intelligent</translation>
    </message>
    <message>
        <source>Velorin Title Smart Organics</source>
        <translation>Végétation intelligente</translation>
    </message>
    <message>
        <source>Velorin Title Smart Skin</source>
        <translation>Peau intelligente</translation>
    </message>
    <message>
        <source>Velorin Title Smart Contrast</source>
        <translation>Contraste intelligent</translation>
    </message>
    <message>
        <source>tooltip Velorin Decrease</source>
        <translation>Atténue l'ambiance.</translation>
    </message>
    <message>
        <source>tooltip Velorin Export</source>
        <translation>Enregistre l'ambiance dans un fichier.</translation>
    </message>
    <message>
        <source>tooltip Velorin Import</source>
        <translation>Charge une ambiance depuis un fichier.</translation>
    </message>
    <message>
        <source>tooltip Velorin Increase</source>
        <translation>Renforce l'ambiance.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>My Velorin File</source>
        <translation>Mon fichier Velorin</translation>
    </message>
    <message>
        <source>Bildstimmung unverändert</source>
        <translation>Ambiance inchangée</translation>
    </message>
    <message>
        <source>Die aktuelle Bildstimmung ist unverändert, somit ergibt ein Export keinen Sinn.</source>
        <translation>L'ambiance actuelle est inchangée, un export n'aurait donc aucun sens.</translation>
    </message>
    <message>
        <source>Velorin speichern</source>
        <translation>Enregistrer Velorin</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Échec de l'export</translation>
    </message>
    <message>
        <source>Die Bildstimmungsdatei konnte nicht geschrieben werden:</source>
        <translation>Le fichier d'ambiance n'a pas pu être écrit :</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>Export réussi</translation>
    </message>
    <message>
        <source>Die Bildstimmung wurde erfolgreich exportiert.</source>
        <translation>L'ambiance a été exportée avec succès.</translation>
    </message>
    <message>
        <source>Velorin importieren</source>
        <translation>Importer Velorin</translation>
    </message>
    <message>
        <source>Bildstimmung inkompatibel</source>
        <translation>Ambiance incompatible</translation>
    </message>
    <message>
        <source>Die Bildstimmungsdatei konnte aufgrund von Inkompatibilität nicht importiert werden.</source>
        <translation>Le fichier d'ambiance n'a pas pu être importé car il est incompatible.</translation>
    </message>
    <message>
        <source>Import erfolgreich</source>
        <translation>Import réussi</translation>
    </message>
    <message>
        <source>Die Bildstimmung wurde erfolgreich importiert.</source>
        <translation>L'ambiance a été importée avec succès.</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer le traitement et renvoyer le résultat à Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer le traitement et renvoyer le résultat à Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer le traitement et renvoyer le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Ferme le programme sans renvoyer de résultat.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Affiche tous les types de film côte à côte pour choisir.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Réinitialise le type de film.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Choisit le type de film dont l&apos;image prend le caractère.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Activé : le type de film agit avant les filtres choisis ; désactivé : après l&apos;optimiseur.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Le type de film agit après l&apos;optimiseur.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Intensité du type de film.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Intensité du grain du film.</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les préréglages de l&apos;optimiseur, les optimisations des tons et de la clarté doivent être actives. Voulez-vous activer ces optimisations ?</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprime les rayures et les taches du capteur avec le tampon.</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvre la fenêtre de correction sur le résultat actuel.</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Active ou désactive les corrections du tampon.</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>ajustements locaux</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Peint des effets dans des zones choisies de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Activé : les ajustements locaux agissent avant l&apos;optimiseur ; désactivé : après le grain.</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Ajustements locaux</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Ouvre les ajustements locaux sur le résultat en taille réelle.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Active ou désactive les ajustements locaux.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Le module RAW développe les fichiers RAW avant leur chargement.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Avec les ajustements locaux, vous peignez des effets dans des zones choisies de l&apos;image.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Avec la fenêtre de correction, vous supprimez les rayures et les taches du capteur.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages de couleur</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Teinte l&apos;image d&apos;une couleur.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Supprime le virage de couleur.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte du virage.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation du virage.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité du virage.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage : Sépia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage : Bleu froid</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage : Dominante verte</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage : Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage : Jade</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage : Violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage : Or</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage : Brun rouge</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: Richtung %2</source>
        <translation>%1 : vers %2</translation>
    </message>
    <message>
        <source>Varianten der Bildstimmung</source>
        <translation>Variantes d&apos;ambiance</translation>
    </message>
    <message>
        <source>Vorlage der Bildstimmung</source>
        <translation>Préréglage d&apos;ambiance</translation>
    </message>
    <message>
        <source>Vorherige Bildstimmung</source>
        <translation>Ambiance précédente</translation>
    </message>
    <message>
        <source>Nächste Bildstimmung</source>
        <translation>Ambiance suivante</translation>
    </message>
    <message>
        <source>Vorherige Zufallsnummer</source>
        <translation>Numéro aléatoire précédent</translation>
    </message>
    <message>
        <source>Nächste Zufallsnummer</source>
        <translation>Numéro aléatoire suivant</translation>
    </message>
    <message>
        <source>Bildstimmung abschwächen</source>
        <translation>Atténuer l&apos;ambiance</translation>
    </message>
    <message>
        <source>Bildstimmung speichern</source>
        <translation>Enregistrer l&apos;ambiance</translation>
    </message>
    <message>
        <source>Bildstimmung laden</source>
        <translation>Charger une ambiance</translation>
    </message>
    <message>
        <source>Bildstimmung verstärken</source>
        <translation>Renforcer l&apos;ambiance</translation>
    </message>
    <message>
        <source>Effekte suchen</source>
        <translation>Rechercher des effets</translation>
    </message>
    <message>
        <source>%1 zurücksetzen</source>
        <translation>Réinitialiser %1</translation>
    </message>
    <message>
        <source>%1: andere Variante</source>
        <translation>%1 : autre variante</translation>
    </message>
    <message>
        <source>Kornform %1</source>
        <translation>Forme du grain %1</translation>
    </message>
    <message>
        <source>Varianten der Optimierung</source>
        <translation>Variantes d&apos;optimisation</translation>
    </message>
    <message>
        <source>Optimierungstyp</source>
        <translation>Type d&apos;optimisation</translation>
    </message>
    <message>
        <source>Gelernte Trends löschen</source>
        <translation>Effacer les tendances apprises</translation>
    </message>
    <message>
        <source>Korrekturen ein/aus</source>
        <translation>Corrections activées/désactivées</translation>
    </message>
    <message>
        <source>Lokale Anpassungen vor dem Optimierer</source>
        <translation>Ajustements locaux avant l&apos;optimiseur</translation>
    </message>
    <message>
        <source>Lokale Anpassungen ein/aus</source>
        <translation>Ajustements locaux activés/désactivés</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Look</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Répartition de la lumière des bords</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation de l'histogramme</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>point noir/blanc manuel</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mélanger les couches</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Intensité des couleurs</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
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
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression des hautes lumières</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>léger</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détails</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>gris 50%</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rouge-vert</translation>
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
        <source>Rot-Blau</source>
        <translation>Rouge-bleu</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Taille du voisinage à partir duquel la dynamique de chaque pixel est compressée.</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensité de la compression de la dynamique.</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Dans quelle mesure les zones claires sont atténuées.</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Accentue les grandes structures de l'image.</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Accentue les fines structures de l'image.</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Weiß</source>
        <translation>Luminosité des zones les plus claires.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation>Dominante des hautes lumières entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation>Dominante des hautes lumières entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation>Dominante des hautes lumières entre jaune et bleu.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Schwarz</source>
        <translation>Luminosité des zones les plus sombres.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation>Dominante des ombres entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation>Dominante des ombres entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation>Dominante des ombres entre jaune et bleu.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Douceur avec laquelle les détails se fondent dans leur voisinage.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Intensité des détails accentués.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Douceur avec laquelle la lumière des bords s'estompe vers le centre.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Intensité globale de la lumière des bords.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Luminosité du bord gauche.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Luminosité du bord droit.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Luminosité du bord supérieur.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Luminosité du bord inférieur.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Intensität</source>
        <translation>Éclaircit les zones sombres ou assombrit les zones claires, selon le sens.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Kompression</source>
        <translation>Dans quelle mesure la plage de luminosité est compressée.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Étale les luminosités entre point noir et point blanc.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Dans quelle mesure les luminosités sont réparties uniformément.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Luminosité qui devient noire.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Luminosité qui devient blanche.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Taille du voisinage dans lequel le contraste est renforcé.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Intensité du contraste local.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Douceur de la transition du contraste.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Intensité du contraste doux.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Renforce davantage les couleurs faibles que les couleurs vives.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation>Mélange les couches rouge et verte.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation>Mélange les couches rouge et bleue.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation>Mélange les couches verte et bleue.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Renforce toutes les couleurs de manière égale.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Température de couleur de la lumière en kelvins.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Accentue les structures comme un filtre polarisant.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Luminosité des hautes lumières.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Saturation des couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation>Étendue de la lueur douce.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation>Intensité de la lueur douce.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation>Dans quelle mesure l'aura assombrit l'image.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Comment le résultat de l'effet est fusionné avec l'image en dessous, et avec quelle opacité.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limite l'effet aux zones dessinées de l'image.</translation>
    </message>
    <message>
        <source>Median-Entrauschen</source>
        <translation>Réduction du bruit médiane</translation>
    </message>
    <message>
        <source>Min/Max-Entrauschen</source>
        <translation>Réduction du bruit min/max</translation>
    </message>
    <message>
        <source>Basiswerkzeuge</source>
        <translation>Outils de base</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>marqué</translation>
    </message>
    <message>
        <source>tooltip NR Median Stärke</source>
        <translation>Dans quelle mesure chaque pixel est remplacé par la médiane de ses voisins.</translation>
    </message>
    <message>
        <source>tooltip NR Median Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR MinMax Stärke</source>
        <translation>Dans quelle mesure la luminosité des zones unies est alignée sur son entourage.</translation>
    </message>
    <message>
        <source>tooltip NR MinMax Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Helligkeit</source>
        <translation>Éclaircit ou assombrit l'image.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Kontrast</source>
        <translation>Diminue ou augmente le contraste autour du gris moyen.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Gamma</source>
        <translation>Éclaircit ou assombrit les tons moyens sans déplacer le noir et le blanc.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la correction.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Supprime les points isolés et le grain avec la médiane de chaque zone 3 × 3.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Lisse le bruit de luminosité dans les zones unies sans toucher aux bords ni aux couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Luminosité, contraste et gamma en une étape, réglables par plage de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Mappage des tons par compression des gradients.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Differenz</source>
        <translation>Mappage des tons par différence moyenne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Mappage des tons par différence moyenne.</translation>
    </message>
    <message>
        <source>Tonemapping Logarithmisch</source>
        <translation>Mappage des tons logarithmique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Mappage des tons logarithmique.</translation>
    </message>
    <message>
        <source>Tonemapping Linear</source>
        <translation>Mappage des tons linéaire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Mappage des tons linéaire.</translation>
    </message>
    <message>
        <source>Tonemapping Exponentiell</source>
        <translation>Mappage des tons exponentiel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Mappage des tons exponentiel.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient</source>
        <translation>Mappage des tons par gradient</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Mappage des tons par gradient.</translation>
    </message>
    <message>
        <source>Tonemapping konstanter Gradient</source>
        <translation>Mappage des tons à gradient constant</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Mappage des tons à gradient constant.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mappage des tons sigmoïde</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Mappage des tons sigmoïde.</translation>
    </message>
    <message>
        <source>Tonemapping Helligkeitsgradient</source>
        <translation>Mappage des tons par gradient de luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Mappage des tons par gradient de luminance.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Mappage des tons intense</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Mappage des tons intense.</translation>
    </message>
    <message>
        <source>Tonemapping iterativer Kontrast</source>
        <translation>Mappage des tons à contraste itératif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Mappage des tons à contraste itératif.</translation>
    </message>
    <message>
        <source>Tonemapping iterative Brillanz</source>
        <translation>Mappage des tons à brillance itérative</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Mappage des tons à brillance itérative.</translation>
    </message>
    <message>
        <source>Retinex</source>
        <translation>Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Retinex.</translation>
    </message>
    <message>
        <source>Retinex Helligkeit</source>
        <translation>Retinex de luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Retinex de luminance.</translation>
    </message>
    <message>
        <source>Maßstäbe</source>
        <translation>Échelles</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>nombreuses</translation>
    </message>
    <message>
        <source>Normierung</source>
        <translation>Normalisation</translation>
    </message>
    <message>
        <source>eng</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>weit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Maßstäbe</source>
        <translation>Nombre d'échelles sur lesquelles l'éclairage est égalisé.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Intensität</source>
        <translation>Force de la correction de l'éclairage.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Normierung</source>
        <translation>Largeur de la plage tonale sur laquelle le résultat est réparti.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>Sin City invertiert</source>
        <translation>Sin City inversé</translation>
    </message>
    <message>
        <source>Licht-Tuner</source>
        <translation>Réglage de lumière</translation>
    </message>
    <message>
        <source>prozentualer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc en pourcentage</translation>
    </message>
    <message>
        <source>Entsättigung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>Graukurve</source>
        <translation>Courbe de gris</translation>
    </message>
    <message>
        <source>Schlüsselfarbe</source>
        <translation>Couleur clé</translation>
    </message>
    <message>
        <source>Lichthärte</source>
        <translation>Dureté de la lumière</translation>
    </message>
    <message>
        <source>Lichtrichtung</source>
        <translation>Direction de la lumière</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Kontrast</source>
        <translation>Force de la courbe de contraste du look sans blanchiment.</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Entsättigung</source>
        <translation>Quantité de couleur retirée.</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Maskierung</source>
        <translation>Définit les luminosités sur lesquelles agit le look.</translation>
    </message>
    <message>
        <source>tooltip CO SinCity Graukurve</source>
        <translation>Courbe tonale de la partie grise de l'image.</translation>
    </message>
    <message>
        <source>tooltip CO SinCity Schlüsselfarbe</source>
        <translation>Cette couleur est conservée, tout le reste devient gris.</translation>
    </message>
    <message>
        <source>tooltip CO InvSinCity Schlüsselfarbe</source>
        <translation>Cette couleur devient grise, toutes les autres sont conservées.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Radius</source>
        <translation>Taille du voisinage à partir duquel la surface de l'image est formée.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Lichthärte</source>
        <translation>Intensité avec laquelle la lumière éclaire les surfaces selon leur pente.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Lichtrichtung</source>
        <translation>Direction d'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schwarz</source>
        <translation>Intensité avec laquelle les parties les plus sombres sont ramenées au noir.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitte</source>
        <translation>Intensité de l'équilibrage des tons moyens.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Weiß</source>
        <translation>Intensité avec laquelle les parties les plus claires sont ramenées au blanc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Look film contrasté et désaturé.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Noir et blanc avec une couleur clé conservée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Retire seulement la couleur clé.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Réclaire l'image comme si c'était un relief.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Points noir, moyen et blanc tirés de l'histogramme.</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit en noir et blanc ; chaque couleur peut être éclaircie ou assombrie.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Rot</source>
        <translation>Éclaircit ou assombrit les parties rouges.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Gelb</source>
        <translation>Éclaircit ou assombrit les parties jaunes.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Grün</source>
        <translation>Éclaircit ou assombrit les parties vertes.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Cyan</source>
        <translation>Éclaircit ou assombrit les parties cyan.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Blau</source>
        <translation>Éclaircit ou assombrit les parties bleues.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Magenta</source>
        <translation>Éclaircit ou assombrit les parties magenta.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre coloré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Agit comme un filtre coloré devant l'objectif.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Filterfarbe</source>
        <translation>Couleur du filtre sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Stärke</source>
        <translation>Intensité de la teinte du filtre.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Grauanteil</source>
        <translation>Conserve les couleurs ou donne une image grise.</translation>
    </message>
    <message>
        <source>Gamma Farbkanäle</source>
        <translation>Gamma des canaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Gamma de chaque canal de couleur séparément.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Rot</source>
        <translation>Gamma du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Grün</source>
        <translation>Gamma du canal vert.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Blau</source>
        <translation>Gamma du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Rot Gamma</source>
        <translation>Luminosité du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Rot Steilheit</source>
        <translation>Contraste du canal rouge.</translation>
    </message>
    <message>
        <source>Rot Gamma</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>Rot Steilheit</source>
        <translation>Pente rouge</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Grün Gamma</source>
        <translation>Luminosité du canal vert.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Grün Steilheit</source>
        <translation>Contraste du canal vert.</translation>
    </message>
    <message>
        <source>Grün Gamma</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>Grün Steilheit</source>
        <translation>Pente vert</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Blau Gamma</source>
        <translation>Luminosité du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Blau Steilheit</source>
        <translation>Contraste du canal bleu.</translation>
    </message>
    <message>
        <source>Blau Gamma</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Blau Steilheit</source>
        <translation>Pente bleu</translation>
    </message>
    <message>
        <source>Sigmoid Farbkanäle</source>
        <translation>Courbes en S des canaux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Une courbe en S pour chaque canal.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverse les couleurs.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Teinte l'image d'une couleur.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Définit les luminosités sur lesquelles agit la teinte.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tonfarbe</source>
        <translation>Couleur de la teinte.</translation>
    </message>
    <message>
        <source>Farbe mischen</source>
        <translation>Mélange de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mélange une couleur dans l'image.</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Stärke</source>
        <translation>Part de la couleur mélangée.</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Farbe</source>
        <translation>La couleur mélangée.</translation>
    </message>
    <message>
        <source>Farbton anheben</source>
        <translation>Rehaussement des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Rehausse les couleurs selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Stärke</source>
        <translation>Intensité du rehaussement des couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Maskierung</source>
        <translation>Part du rehaussement par luminosité.</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Supprime les yeux rouges.</translation>
    </message>
    <message>
        <source>tooltip CO RedEyes Stärke</source>
        <translation>À partir de quelle rougeur un pixel est corrigé.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Saturation de teintes isolées.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Rot</source>
        <translation>Saturation de la couleur rot.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Orange</source>
        <translation>Saturation de la couleur orange.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Gelb</source>
        <translation>Saturation de la couleur gelb.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Grün</source>
        <translation>Saturation de la couleur grün.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Cyan</source>
        <translation>Saturation de la couleur cyan.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Blau</source>
        <translation>Saturation de la couleur blau.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Magenta</source>
        <translation>Saturation de la couleur magenta.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Pink</source>
        <translation>Saturation de la couleur pink.</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Spectre de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Saturation et luminosité de teintes isolées.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Rot</source>
        <translation>Saturation de la couleur rot.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Orange</source>
        <translation>Saturation de la couleur orange.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Gelb</source>
        <translation>Saturation de la couleur gelb.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Grün</source>
        <translation>Saturation de la couleur grün.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Cyan</source>
        <translation>Saturation de la couleur cyan.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Blau</source>
        <translation>Saturation de la couleur blau.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Magenta</source>
        <translation>Saturation de la couleur magenta.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Pink</source>
        <translation>Saturation de la couleur pink.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>Filterfarbe</source>
        <translation>Couleur du filtre</translation>
    </message>
    <message>
        <source>Grauanteil</source>
        <translation>Part de gris</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>Tonfarbe</source>
        <translation>Couleur de teinte</translation>
    </message>
    <message>
        <source>Farbsaum entfernen</source>
        <translation>Supprimer les franges colorées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées sur les bords.</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Radius</source>
        <translation>Taille du voisinage où les franges sont cherchées.</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Stärke</source>
        <translation>Intensité de la neutralisation des franges.</translation>
    </message>
    <message>
        <source>lokaler Weißabgleich</source>
        <translation>Balance des blancs locale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Supprime les dominantes locales.</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Radius</source>
        <translation>Taille du voisinage d'où la dominante est estimée.</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Stärke</source>
        <translation>Intensité de la suppression de la dominante.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Rend la couleur de référence gris neutre.</translation>
    </message>
    <message>
        <source>tooltip CO Whitebalance Referenzfarbe</source>
        <translation>Cette couleur devient gris neutre.</translation>
    </message>
    <message>
        <source>Referenzfarbe</source>
        <translation>Couleur de référence</translation>
    </message>
    <message>
        <source>Mit Original mischen</source>
        <translation>Mélanger avec l'original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Remélange l'image non retouchée.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Stärke</source>
        <translation>Part de l'image non retouchée.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Définit les luminosités où l'original revient.</translation>
    </message>
    <message>
        <source>Fraktal</source>
        <translation>Fractale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Dessine l'ensemble de Mandelbrot sur l'image.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Nombre maximal d'étapes par point.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Agrandissement de l'ensemble.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbphase</source>
        <translation>Décale le cycle des couleurs.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Mittelpunkt</source>
        <translation>Centre de la vue.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbe</source>
        <translation>Couleur hors de l'ensemble.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Farbphase</source>
        <translation>Phase des couleurs</translation>
    </message>
    <message>
        <source>Mittelpunkt</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>100x</source>
        <translation>100x</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Modifie l'exposition comme un diaphragme.</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Belichtung</source>
        <translation>Correction grossière de l'exposition.</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Feinbelichtung</source>
        <translation>Correction fine de l'exposition.</translation>
    </message>
    <message>
        <source>Licht und Schatten</source>
        <translation>Lumière et ombre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Éclaircit ou assombrit séparément lumières et ombres.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichterbegrenzung</source>
        <translation>Luminosité maximale des lumières.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schwarzbeschnitt</source>
        <translation>Quelle part des tons les plus sombres devient noire.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichter</source>
        <translation>Luminosité des parties claires.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schatten</source>
        <translation>Luminosité des parties sombres.</translation>
    </message>
    <message>
        <source>Farbiges Licht und Schatten</source>
        <translation>Lumière et ombre colorées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Modèle lumières et ombres par la saturation.</translation>
    </message>
    <message>
        <source>tooltip EX ColorLightShadow Lichter</source>
        <translation>Courbe des parties claires.</translation>
    </message>
    <message>
        <source>tooltip EX ColorLightShadow Schatten</source>
        <translation>Courbe des parties sombres.</translation>
    </message>
    <message>
        <source>Schatten/Licht-Ausgleich</source>
        <translation>Équilibre ombres/lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Ramène ombres et lumières vers des valeurs équilibrées.</translation>
    </message>
    <message>
        <source>tooltip EX Balance Schatten</source>
        <translation>Intensité de l'équilibrage des ombres.</translation>
    </message>
    <message>
        <source>tooltip EX Balance Lichter</source>
        <translation>Intensité de l'équilibrage des lumières.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Rot Schatten</source>
        <translation>Équilibrage des ombres du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Rot Lichter</source>
        <translation>Équilibrage des lumières du canal rouge.</translation>
    </message>
    <message>
        <source>Rot Schatten</source>
        <translation>Ombres rouges</translation>
    </message>
    <message>
        <source>Rot Lichter</source>
        <translation>Lumières rouges</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Grün Schatten</source>
        <translation>Équilibrage des ombres du canal vert.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Grün Lichter</source>
        <translation>Équilibrage des lumières du canal vert.</translation>
    </message>
    <message>
        <source>Grün Schatten</source>
        <translation>Ombres verts</translation>
    </message>
    <message>
        <source>Grün Lichter</source>
        <translation>Lumières verts</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Blau Schatten</source>
        <translation>Équilibrage des ombres du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Blau Lichter</source>
        <translation>Équilibrage des lumières du canal bleu.</translation>
    </message>
    <message>
        <source>Blau Schatten</source>
        <translation>Ombres bleues</translation>
    </message>
    <message>
        <source>Blau Lichter</source>
        <translation>Lumières bleues</translation>
    </message>
    <message>
        <source>RGB Schatten/Licht-Ausgleich</source>
        <translation>Équilibre ombres/lumières RVB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Équilibre ombres et lumières de chaque canal.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Rot Schwarzpunkt</source>
        <translation>Point noir du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Rot Weißpunkt</source>
        <translation>Point blanc du canal rouge.</translation>
    </message>
    <message>
        <source>Rot Schwarzpunkt</source>
        <translation>Point noir rouge</translation>
    </message>
    <message>
        <source>Rot Weißpunkt</source>
        <translation>Point blanc rouge</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Grün Schwarzpunkt</source>
        <translation>Point noir du canal vert.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Grün Weißpunkt</source>
        <translation>Point blanc du canal vert.</translation>
    </message>
    <message>
        <source>Grün Schwarzpunkt</source>
        <translation>Point noir vert</translation>
    </message>
    <message>
        <source>Grün Weißpunkt</source>
        <translation>Point blanc vert</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Blau Schwarzpunkt</source>
        <translation>Point noir du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Blau Weißpunkt</source>
        <translation>Point blanc du canal bleu.</translation>
    </message>
    <message>
        <source>Blau Schwarzpunkt</source>
        <translation>Point noir bleu</translation>
    </message>
    <message>
        <source>Blau Weißpunkt</source>
        <translation>Point blanc bleu</translation>
    </message>
    <message>
        <source>manueller RGB Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc RVB manuel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Points noir et blanc de chaque canal à la main.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Étale la luminosité entre la valeur la plus sombre et la plus claire.</translation>
    </message>
    <message>
        <source>halber gewogener Schwarz/Weißpunkt</source>
        <translation>Demi-point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW</source>
        <translation>Comme le point noir/blanc pondéré, mais à moitié.</translation>
    </message>
    <message>
        <source>tooltip LI HalfWeighedBW Spreizung</source>
        <translation>Part des valeurs les plus sombres et claires qui est écrêtée.</translation>
    </message>
    <message>
        <source>gewogener RGB Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc RVB pondéré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Étire chaque canal selon son histogramme.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Rot</source>
        <translation>Part écrêtée du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Grün</source>
        <translation>Part écrêtée du canal vert.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Blau</source>
        <translation>Part écrêtée du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Schwarz</source>
        <translation>Point noir du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Gamma</source>
        <translation>Tons moyens du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Weiß</source>
        <translation>Point blanc du canal rouge.</translation>
    </message>
    <message>
        <source>Rot Schwarz</source>
        <translation>Noir rouge</translation>
    </message>
    <message>
        <source>Rot Weiß</source>
        <translation>Blanc rouge</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Schwarz</source>
        <translation>Point noir du canal vert.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Gamma</source>
        <translation>Tons moyens du canal vert.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Weiß</source>
        <translation>Point blanc du canal vert.</translation>
    </message>
    <message>
        <source>Grün Schwarz</source>
        <translation>Noir vert</translation>
    </message>
    <message>
        <source>Grün Weiß</source>
        <translation>Blanc vert</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Schwarz</source>
        <translation>Point noir du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Gamma</source>
        <translation>Tons moyens du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Weiß</source>
        <translation>Point blanc du canal bleu.</translation>
    </message>
    <message>
        <source>Blau Schwarz</source>
        <translation>Noir bleu</translation>
    </message>
    <message>
        <source>Blau Weiß</source>
        <translation>Blanc bleu</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>RGB Tonwertkorrektur</source>
        <translation>Niveaux RVB</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Point noir, gamma et point blanc par canal.</translation>
    </message>
    <message>
        <source>automatische RGB Tonwertkorrektur</source>
        <translation>Niveaux RVB automatiques</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Cherche des niveaux qui amènent la médiane à la luminosité cible.</translation>
    </message>
    <message>
        <source>tooltip LI AutoRGBTransform Zielhelligkeit</source>
        <translation>Luminosité que la médiane doit atteindre.</translation>
    </message>
    <message>
        <source>tooltip LI AutoRGBTransform Suchtiefe</source>
        <translation>Précision de la recherche.</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Courbe la gamme tonale.</translation>
    </message>
    <message>
        <source>logarithmische Gradation</source>
        <translation>Gradation logarithmique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Courbe la gamme tonale de façon logarithmique.</translation>
    </message>
    <message>
        <source>tooltip EX Gradation Kurve</source>
        <translation>Courbe tonale passant par six points.</translation>
    </message>
    <message>
        <source>Farbgradation</source>
        <translation>Gradation des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Une courbe tonale par canal.</translation>
    </message>
    <message>
        <source>logarithmische Farbgradation</source>
        <translation>Gradation logarithmique des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Une courbe tonale logarithmique par canal.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation>Courbe tonale du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation>Courbe tonale du canal vert.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation>Courbe tonale du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 1</source>
        <translation>Luminosité de sortie à 1/9 de la luminosité d'entrée.</translation>
    </message>
    <message>
        <source>1/9</source>
        <translation>1/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 2</source>
        <translation>Luminosité de sortie à 2/9 de la luminosité d'entrée.</translation>
    </message>
    <message>
        <source>2/9</source>
        <translation>2/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 3</source>
        <translation>Luminosité de sortie à 3/9 de la luminosité d'entrée.</translation>
    </message>
    <message>
        <source>3/9</source>
        <translation>3/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 4</source>
        <translation>Luminosité de sortie à 4/9 de la luminosité d'entrée.</translation>
    </message>
    <message>
        <source>4/9</source>
        <translation>4/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 5</source>
        <translation>Luminosité de sortie à 5/9 de la luminosité d'entrée.</translation>
    </message>
    <message>
        <source>5/9</source>
        <translation>5/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 6</source>
        <translation>Luminosité de sortie à 6/9 de la luminosité d'entrée.</translation>
    </message>
    <message>
        <source>6/9</source>
        <translation>6/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 7</source>
        <translation>Luminosité de sortie à 7/9 de la luminosité d'entrée.</translation>
    </message>
    <message>
        <source>7/9</source>
        <translation>7/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 8</source>
        <translation>Luminosité de sortie à 8/9 de la luminosité d'entrée.</translation>
    </message>
    <message>
        <source>8/9</source>
        <translation>8/9</translation>
    </message>
    <message>
        <source>Helligkeitsbänder</source>
        <translation>Bandes de luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Règle la luminosité en huit bandes.</translation>
    </message>
    <message>
        <source>Helligkeit glätten</source>
        <translation>Aplatir la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Égalise les grands écarts de luminosité.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Stärke</source>
        <translation>Intensité de l'aplanissement.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Glättung</source>
        <translation>Taille de la zone aplanie.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Gamma</source>
        <translation>Luminosité du résultat.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Referenzfarbe</source>
        <translation>Couleur dont la luminosité est la cible.</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Réduire la brume</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Supprime brume et voiles.</translation>
    </message>
    <message>
        <source>tooltip EX ReduceFog Stärke</source>
        <translation>Intensité de la suppression de la brume.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Couleurs pastel douces.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Pastell</source>
        <translation>Force de l'effet pastel.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Kontrast</source>
        <translation>Contraste du résultat.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Glättung</source>
        <translation>Douceur des couleurs.</translation>
    </message>
    <message>
        <source>Doppelte dynamische Helligkeit</source>
        <translation>Double luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance</source>
        <translation>Luminosité dynamique en deux étapes.</translation>
    </message>
    <message>
        <source>tooltip EX DoubleDynamic Intensität</source>
        <translation>En dessous du milieu plus sombre, au-dessus plus clair.</translation>
    </message>
    <message>
        <source>tooltip EX DoubleDynamic Kompression</source>
        <translation>Compression des tons.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Rot</source>
        <translation>Courbe du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Grün</source>
        <translation>Courbe du canal vert.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Blau</source>
        <translation>Courbe du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Helligkeit</source>
        <translation>Courbe de la luminosité.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Randgewicht</source>
        <translation>Poids des extrémités de la courbe.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Kurvenanzeige</source>
        <translation>Affiche les courbes dans l'image.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Referenzfarbe</source>
        <translation>Couleur de calibrage.</translation>
    </message>
    <message>
        <source>Tonkalibrierung</source>
        <translation>Calibrage des tons</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Calibre les tons sur une couleur de référence.</translation>
    </message>
    <message>
        <source>Feinbelichtung</source>
        <translation>Exposition fine</translation>
    </message>
    <message>
        <source>Lichterbegrenzung</source>
        <translation>Limite des hautes lumières</translation>
    </message>
    <message>
        <source>Schwarzbeschnitt</source>
        <translation>Écrêtage du noir</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>kein</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Zielhelligkeit</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>Suchtiefe</source>
        <translation>Profondeur de recherche</translation>
    </message>
    <message>
        <source>Randgewicht</source>
        <translation>Poids des extrémités</translation>
    </message>
    <message>
        <source>Kurvenanzeige</source>
        <translation>Affichage des courbes</translation>
    </message>
    <message>
        <source>HD-Luminanz-Entrauschen</source>
        <translation>Réduction du bruit HD de la luminance</translation>
    </message>
    <message>
        <source>UHD-Luminanz-Entrauschen</source>
        <translation>Réduction du bruit UHD de la luminance</translation>
    </message>
    <message>
        <source>U2HD-Luminanz-Entrauschen</source>
        <translation>Réduction du bruit U2HD de la luminance</translation>
    </message>
    <message>
        <source>Iteratives Luminanz-Entrauschen</source>
        <translation>Réduction itérative du bruit de la luminance</translation>
    </message>
    <message>
        <source>HD-Entrauschen</source>
        <translation>Réduction du bruit HD</translation>
    </message>
    <message>
        <source>UHD-Entrauschen</source>
        <translation>Réduction du bruit UHD</translation>
    </message>
    <message>
        <source>U2HD-Entrauschen</source>
        <translation>Réduction du bruit U2HD</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>einer</source>
        <translation>une</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Stärke</source>
        <translation>Dans quelle mesure les pixels d'entourage semblable sont moyennés.</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Qualität</source>
        <translation>Taille de l'entourage comparé et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Stärke</source>
        <translation>Dans quelle mesure les pixels d'entourage semblable sont moyennés.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Qualität</source>
        <translation>Taille de l'entourage comparé et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Stärke</source>
        <translation>Dans quelle mesure les pixels d'entourage semblable sont moyennés.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Qualität</source>
        <translation>Taille de l'entourage comparé et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Stärke</source>
        <translation>Dans quelle mesure les pixels d'entourage semblable sont moyennés.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Qualität</source>
        <translation>Taille de l'entourage comparé et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Durchgänge</source>
        <translation>Combien de fois la réduction du bruit est appliquée à la suite.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR HD Stärke</source>
        <translation>Dans quelle mesure les pixels d'entourage semblable sont moyennés.</translation>
    </message>
    <message>
        <source>tooltip NR HD Qualität</source>
        <translation>Taille de l'entourage comparé et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip NR HD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Stärke</source>
        <translation>Dans quelle mesure les pixels d'entourage semblable sont moyennés.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Qualität</source>
        <translation>Taille de l'entourage comparé et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Stärke</source>
        <translation>Dans quelle mesure les pixels d'entourage semblable sont moyennés.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Qualität</source>
        <translation>Taille de l'entourage comparé et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Réduit le bruit en comparant la luminosité de zones semblables ; les couleurs suivent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Réduit le bruit en comparant la luminosité de zones semblables ; les couleurs suivent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Réduit le bruit en comparant la luminosité de zones semblables ; les couleurs suivent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Réduit le bruit de luminance en plusieurs passes douces.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Réduit le bruit en comparant chaque canal de couleur de zones semblables séparément.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Réduit le bruit en comparant chaque canal de couleur de zones semblables séparément.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Réduit le bruit en comparant chaque canal de couleur de zones semblables séparément.</translation>
    </message>
    <message>
        <source>Maskierter lokaler Kontrast</source>
        <translation>Contraste local masqué</translation>
    </message>
    <message>
        <source>Detailstärke</source>
        <translation>Force des détails</translation>
    </message>
    <message>
        <source>Maskenweichheit</source>
        <translation>Douceur du masque</translation>
    </message>
    <message>
        <source>Maskenhelligkeit</source>
        <translation>Luminosité du masque</translation>
    </message>
    <message>
        <source>Maske umkehren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>an</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relief doux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Façonne l'image en relief éclairé.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Reliefgröße</source>
        <translation>Taille des structures du relief.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichthärte</source>
        <translation>Dureté de la lumière.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Lisse le relief.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbstärke</source>
        <translation>Force de la teinte.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtposition</source>
        <translation>D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Tönung</source>
        <translation>Couleur de la teinte.</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Réflecteur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Éclaircit l'image comme un réflecteur.</translation>
    </message>
    <message>
        <source>tooltip EX Reflector Lichtposition</source>
        <translation>D'où vient la lumière du réflecteur.</translation>
    </message>
    <message>
        <source>tooltip EX Reflector Reflektorfarbe</source>
        <translation>Couleur de la lumière réfléchie.</translation>
    </message>
    <message>
        <source>Reliefgröße</source>
        <translation>Taille du relief</translation>
    </message>
    <message>
        <source>Farbstärke</source>
        <translation>Force de la couleur</translation>
    </message>
    <message>
        <source>Lichtposition</source>
        <translation>Position de la lumière</translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Reflektorfarbe</source>
        <translation>Couleur du réflecteur</translation>
    </message>
    <message>
        <source>Farbmaske</source>
        <translation>Masque de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Masque des parties proches d'une couleur.</translation>
    </message>
    <message>
        <source>Gradationsmaske</source>
        <translation>Masque de gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Masque issu d'une courbe sur la luminosité.</translation>
    </message>
    <message>
        <source>Hautmaske</source>
        <translation>Masque de peau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Masque des tons chair.</translation>
    </message>
    <message>
        <source>Grasmaske</source>
        <translation>Masque d'herbe</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Masque des verts de l'herbe et du feuillage.</translation>
    </message>
    <message>
        <source>tooltip MA Color Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Color Helligkeit</source>
        <translation>Rehausse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Color Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Color Überlagern</source>
        <translation>Mélange le masque avec le précédent.</translation>
    </message>
    <message>
        <source>tooltip MA Color Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Color Zielfarbe</source>
        <translation>Couleur saisie par le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Helligkeit</source>
        <translation>Rehausse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Überlagern</source>
        <translation>Mélange le masque avec le précédent.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Kurve</source>
        <translation>Valeur du masque par luminosité.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Überlagern</source>
        <translation>Mélange le masque avec le précédent.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Toleranz</source>
        <translation>Écart toléré des tons.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Überlagern</source>
        <translation>Mélange le masque avec le précédent.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Toleranz</source>
        <translation>Écart toléré des tons.</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Umkehren</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Überlagern</source>
        <translation>Superposer</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Zielfarbe</source>
        <translation>Couleur cible</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>complet</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Radius</source>
        <translation>Taille du voisinage dans lequel le contraste est renforcé.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Stärke</source>
        <translation>Intensité du contraste local ; en dessous de 0 % il est atténué.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Detailstärke</source>
        <translation>Dans quelle mesure le masque inclut aussi les structures fines.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskenweichheit</source>
        <translation>Douceur avec laquelle le masque se fond dans son voisinage.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskenhelligkeit</source>
        <translation>Ajoute au masque les zones sombres (à gauche) ou claires (à droite).</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maske umkehren</source>
        <translation>À partir de 60 %, l'effet agit sur les zones lisses au lieu des zones texturées.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maske anzeigen</source>
        <translation>Superpose le masque en gris à l'image pour montrer où l'effet agit.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels l'effet agit.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip SM Schärfen Stärke</source>
        <translation>Force avec laquelle la luminosité de chaque pixel est étirée dans la plage de ses voisins.</translation>
    </message>
    <message>
        <source>tooltip SM Schärfen Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la netteté.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Accentue les contours fins en étirant la luminosité de chaque pixel dans son voisinage 3 × 3 ; les zones unies restent inchangées.</translation>
    </message>
    <message>
        <source>Farbwolken entfernen</source>
        <translation>Supprimer les nuages de couleur</translation>
    </message>
    <message>
        <source>Streifen entrauschen</source>
        <translation>Débruiter les bandes</translation>
    </message>
    <message>
        <source>Farbrauschen entfernen</source>
        <translation>Supprimer le bruit de couleur</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>tooltip SM Farbwolken Radius</source>
        <translation>Taille du voisinage sur lequel les taches de couleur sont lissées.</translation>
    </message>
    <message>
        <source>tooltip SM Farbwolken Stärke</source>
        <translation>Finesse des structures encore protégées : des valeurs élevées lissent aussi les zones texturées.</translation>
    </message>
    <message>
        <source>tooltip SM Entrauschen Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit le débruitage.</translation>
    </message>
    <message>
        <source>tooltip SM Streifen Radius</source>
        <translation>Taille du voisinage sur lequel les bandes et les paliers de couleur sont égalisés.</translation>
    </message>
    <message>
        <source>tooltip SM Streifen Stärke</source>
        <translation>Force avec laquelle les zones texturées sont aussi égalisées.</translation>
    </message>
    <message>
        <source>tooltip SM Farbrauschen Radius</source>
        <translation>Taille du voisinage dont chaque pixel reprend la couleur.</translation>
    </message>
    <message>
        <source>tooltip SM Farbrauschen Stärke</source>
        <translation>Force avec laquelle la couleur du voisinage remplace celle du pixel ; la luminosité reste.</translation>
    </message>
    <message>
        <source>tooltip SM Glätten Radius</source>
        <translation>Taille du voisinage dont la luminosité moyenne attire le pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Glätten Stärke</source>
        <translation>Force avec laquelle les zones calmes sont lissées vers leur luminosité moyenne ; les contours restent.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Taille du halo autour des parties claires de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Force avec laquelle le halo est mélangé à l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Farbtemperatur</source>
        <translation>Teinte du halo : froide à gauche, chaude à droite, neutre au milieu.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit le halo.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Supprime les nuages et taches de couleur des zones calmes ; la luminosité et les structures sont conservées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Égalise les bandes et les paliers de couleur des zones calmes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Donne à chaque pixel la couleur de son voisinage à sa propre luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Lisse la luminosité des zones calmes vers leur moyenne ; les contours restent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Ajoute un halo doux et teinté autour des parties claires de l&apos;image.</translation>
    </message>
    <message>
        <source>HD-Luminanz-Schärfen</source>
        <translation>Netteté de luminance HD</translation>
    </message>
    <message>
        <source>UHD-Luminanz-Schärfen</source>
        <translation>Netteté de luminance UHD</translation>
    </message>
    <message>
        <source>U2HD-Luminanz-Schärfen</source>
        <translation>Netteté de luminance U2HD</translation>
    </message>
    <message>
        <source>HD-Schärfen</source>
        <translation>Netteté HD</translation>
    </message>
    <message>
        <source>Maskiertes HD-Luminanz-Entrauschen</source>
        <translation>Réduction du bruit de luminance HD masquée</translation>
    </message>
    <message>
        <source>Maskiertes HD-Luminanz-Schärfen</source>
        <translation>Netteté de luminance HD masquée</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Stärke</source>
        <translation>Dans quelle mesure la netteté s&apos;appuie aussi sur des environnements moins semblables ; plus haut agit plus fort.</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Qualität</source>
        <translation>Taille des environnements comparés et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la netteté.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Stärke</source>
        <translation>Dans quelle mesure la netteté s&apos;appuie aussi sur des environnements moins semblables ; plus haut agit plus fort.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Qualität</source>
        <translation>Taille des environnements comparés et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la netteté.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Stärke</source>
        <translation>Dans quelle mesure la netteté s&apos;appuie aussi sur des environnements moins semblables ; plus haut agit plus fort.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Qualität</source>
        <translation>Taille des environnements comparés et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la netteté.</translation>
    </message>
    <message>
        <source>tooltip SH HD Stärke</source>
        <translation>Dans quelle mesure la netteté s&apos;appuie aussi sur des environnements moins semblables ; plus haut agit plus fort.</translation>
    </message>
    <message>
        <source>tooltip SH HD Qualität</source>
        <translation>Taille des environnements comparés et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip SH HD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la netteté.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Stärke</source>
        <translation>Intensité de la réduction du bruit ; les valeurs hautes la renforcent aussi dans le masque.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Qualität</source>
        <translation>Taille des environnements comparés et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Detailstärke</source>
        <translation>Dans quelle mesure le masque englobe aussi les structures fines.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskenweichheit</source>
        <translation>Douceur avec laquelle le masque se fond dans son entourage.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskenhelligkeit</source>
        <translation>Ajoute au masque les zones sombres (à gauche) ou claires (à droite).</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maske umkehren</source>
        <translation>À partir de 60 % la réduction du bruit agit sur les zones lisses au lieu des zones texturées.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maske anzeigen</source>
        <translation>Affiche le masque en gris sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit ; aussi la luminosité du masque affiché.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Stärke</source>
        <translation>Intensité de la netteté ; les valeurs hautes la renforcent aussi dans le masque.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Qualität</source>
        <translation>Taille des environnements comparés et de la zone de recherche ; plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Detailstärke</source>
        <translation>Dans quelle mesure le masque englobe aussi les structures fines.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskenweichheit</source>
        <translation>Douceur avec laquelle le masque se fond dans son entourage.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskenhelligkeit</source>
        <translation>Ajoute au masque les zones sombres (à gauche) ou claires (à droite).</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maske umkehren</source>
        <translation>À partir de 60 % la netteté agit sur les zones lisses au lieu des zones texturées.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maske anzeigen</source>
        <translation>Affiche le masque en gris sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la netteté ; aussi la luminosité du masque affiché.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Härte</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>format de l'image</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zentrumslicht</source>
        <translation>Lumière centrale</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Farbtonverschiebung</source>
        <translation>Décalage de teinte</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>+180°</source>
        <translation>+180°</translation>
    </message>
    <message>
        <source>Farbtonbelichtung</source>
        <translation>Exposition par teinte</translation>
    </message>
    <message>
        <source>Tilt-Shift</source>
        <translation>Bascule et décentrement</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>Schärfelinie</source>
        <translation>Ligne de netteté</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Tilt-Farbe</source>
        <translation>Couleur basculée</translation>
    </message>
    <message>
        <source>Helligkeit halten</source>
        <translation>Conserver la luminosité</translation>
    </message>
    <message>
        <source>Tilt-Gamma</source>
        <translation>Gamma basculé</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Stärke</source>
        <translation>En dessous du milieu, le vignettage assombrit les bords ; au-dessus, il les éclaircit.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Härte</source>
        <translation>La rapidité avec laquelle la lumière décroît vers les bords.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Form</source>
        <translation>Un cercle ou une ellipse aux proportions de l'image.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Zentrum</source>
        <translation>Le centre autour duquel l'effet est disposé.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Tönung</source>
        <translation>Teinte les bords assombris ; trois valeurs égales laissent les couleurs inchangées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les bords de l'image comme un objectif, avec une teinte si on le souhaite.</translation>
    </message>
    <message>
        <source>Chromatischer Zoom</source>
        <translation>Zoom chromatique</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>tooltip SM Chromatischer Zoom Kanal</source>
        <translation>Met ce canal de couleur à l'échelle autour du centre, de plus en plus vers le bord : vers la droite il rapetisse, vers la gauche il grandit.</translation>
    </message>
    <message>
        <source>tooltip SM Chromatischer Zoom Zentrum</source>
        <translation>Le point autour duquel les canaux de couleur sont mis à l'échelle, en général l'axe optique au milieu de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Décale les canaux de couleur les uns par rapport aux autres vers le bord : crée des franges colorées comme un objectif, ou les corrige.</translation>
    </message>
    <message>
        <source>tooltip SM Zentrumslicht Mitte</source>
        <translation>Éclaircit ou assombrit le milieu de l'image.</translation>
    </message>
    <message>
        <source>tooltip SM Zentrumslicht Rand</source>
        <translation>Éclaircit ou assombrit les zones éloignées du centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Une courbe gamma qui varie avec la distance au centre : le milieu et les bords plus clairs ou plus sombres séparément.</translation>
    </message>
    <message>
        <source>tooltip SM Farbtonverschiebung</source>
        <translation>Fait tourner la teinte de cette plage jusqu'à un demi-tour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Décale séparément la teinte de six plages de couleurs.</translation>
    </message>
    <message>
        <source>tooltip SM Farbtonbelichtung</source>
        <translation>Éclaircit ou assombrit les couleurs de cette plage, les saturées davantage que les pâles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Expose séparément six plages de couleurs.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Radius</source>
        <translation>L'intensité du flou loin de la ligne.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Übergang</source>
        <translation>La rapidité avec laquelle le flou augmente avec la distance à la ligne.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Farbe</source>
        <translation>En dessous du milieu, les couleurs pâlissent ; au-dessus, elles s'intensifient.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt Linie</source>
        <translation>La ligne le long de laquelle l'image reste inchangée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Effet miniature : un flou qui augmente avec la distance à une ligne.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Übergang</source>
        <translation>La rapidité avec laquelle la teinte augmente avec la distance à la ligne.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Helligkeit</source>
        <translation>Dans quelle mesure les zones teintées conservent leur luminosité d'origine.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Tönung</source>
        <translation>La couleur qui remplace celles de l'image loin de la ligne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Teinte l'image de plus en plus avec la distance à une ligne.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Gamma Gamma</source>
        <translation>Éclaircit ou assombrit les zones éloignées de la ligne.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Gamma Übergang</source>
        <translation>La rapidité avec laquelle l'effet augmente avec la distance à la ligne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Une courbe gamma qui augmente avec la distance à une ligne.</translation>
    </message>
    <message>
        <source>tooltip GR Filmkorn Stärke</source>
        <translation>Intensité du grain argentique posé sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GR Filmkorn Korngröße</source>
        <translation>Taille des grains.</translation>
    </message>
    <message>
        <source>tooltip GR Korn Maskierung</source>
        <translation>Définit les luminosités sur lesquelles le grain agit.</translation>
    </message>
    <message>
        <source>tooltip GR Korn Variation</source>
        <translation>Choisit un autre motif de grain, reproductible.</translation>
    </message>
    <message>
        <source>tooltip GR Fraktal Stärke</source>
        <translation>Intensité du grain fractal posé sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GR Fraktal Oktaven</source>
        <translation>Nombre de niveaux, du grossier au fin, qui forment le grain ; plus de niveaux le rendent plus grumeleux.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Kornform</source>
        <translation>Choisit la texture de grain à partir de laquelle le grain est dispersé.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Stärke</source>
        <translation>Intensité du grain analogique posé sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Korngröße</source>
        <translation>Taille des grains dispersés.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Kornfarbe</source>
        <translation>Intensité du grain sur le rouge, le vert et le bleu ; le blanc agit de même sur tous les canaux.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Fraktales Korn HSV</source>
        <translation>Grain fractal TSV</translation>
    </message>
    <message>
        <source>Fraktales Korn HSL</source>
        <translation>Grain fractal TSL</translation>
    </message>
    <message>
        <source>Analoges Korn</source>
        <translation>Grain analogique</translation>
    </message>
    <message>
        <source>Analoges Korn HSV</source>
        <translation>Grain analogique TSV</translation>
    </message>
    <message>
        <source>Analoges Korn HSL</source>
        <translation>Grain analogique TSL</translation>
    </message>
    <message>
        <source>Korngröße</source>
        <translation>Taille du grain</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Oktaven</source>
        <translation>Octaves</translation>
    </message>
    <message>
        <source>Kornform</source>
        <translation>Forme du grain</translation>
    </message>
    <message>
        <source>Kornfarbe</source>
        <translation>Couleur du grain</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>granuleux</translation>
    </message>
    <message>
        <source>Muster A</source>
        <translation>motif A</translation>
    </message>
    <message>
        <source>Muster B</source>
        <translation>motif B</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>n°</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>Weicher RGB-Kontrast</source>
        <translation>Contraste RVB doux</translation>
    </message>
    <message>
        <source>Luminanzkontrast</source>
        <translation>Contraste de luminance</translation>
    </message>
    <message>
        <source>Neonlicht</source>
        <translation>Lumière néon</translation>
    </message>
    <message>
        <source>Tonwert</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Neonfarbe</source>
        <translation>Couleur néon</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Étendue sur laquelle la densité de contours autour de chaque pixel est moyennée.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Force avec laquelle les pixels entourés de nombreux contours sont éclaircis ou assombris.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit le contour doux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Fait ressortir en douceur les zones riches en contours : chaque pixel est comparé à son voisinage 7 × 7.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Glättung</source>
        <translation>Étendue du flou appliqué à chaque canal de couleur pour la comparaison.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Stärke</source>
        <translation>Force avec laquelle chaque canal de couleur est étiré par rapport à son entourage flou.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit le contraste RVB.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Contraste local doux pour le rouge, le vert et le bleu séparément, chaque canal par rapport à son propre entourage.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Force du contraste et de l&apos;éclaircissement par superposition en mode écran.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Glättung</source>
        <translation>Étendue sur laquelle la luminosité de l&apos;entourage est moyennée.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Tonwert</source>
        <translation>Une courbe tonale qui assombrit vers la gauche et éclaircit vers la droite.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit le contraste de luminance.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Contraste doux par rapport à la luminosité inversée de l&apos;entourage, puis une courbe tonale et un mélange en mode écran avec l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Leuchten</source>
        <translation>Intensité de la lueur de la couleur néon sur les zones correspondantes.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Radius</source>
        <translation>Distance sur laquelle la lueur se répand autour des zones correspondantes.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Abdunkeln</source>
        <translation>Force avec laquelle le reste de l&apos;image est assombri.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Neonfarbe</source>
        <translation>La couleur de la lueur ; les zones de teinte semblable s&apos;illuminent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Fait briller dans la couleur néon choisie les zones dont la teinte va dans le même sens, et assombrit le reste.</translation>
    </message>
    <message>
        <source>Varianz-Entrauschen</source>
        <translation>Réduction du bruit par variance</translation>
    </message>
    <message>
        <source>Iteratives Entrauschen</source>
        <translation>Réduction du bruit itérative</translation>
    </message>
    <message>
        <source>Bild glätten</source>
        <translation>Lisser l’image</translation>
    </message>
    <message>
        <source>Kanäle glätten</source>
        <translation>Lisser les canaux</translation>
    </message>
    <message>
        <source>Schleierblendung</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <source>Lokale Konturen</source>
        <translation>Contours locaux</translation>
    </message>
    <message>
        <source>Farbkontrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Radius</source>
        <translation>Taille du voisinage dont les écarts de luminosité guident la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Glättung</source>
        <translation>Plus la valeur est haute, plus les zones texturées sont lissées aussi.</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Radius</source>
        <translation>Taille du voisinage de la première passe, qui préserve les contours.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Durchgänge</source>
        <translation>Combien de fois la luminosité est ensuite lissée avec une force décroissante.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Stärke</source>
        <translation>Intensité du lissage des zones calmes.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Radius</source>
        <translation>Taille du voisinage sur lequel l’image est lissée.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Glättung</source>
        <translation>Plus la valeur est haute, plus la texture est lissée ; les contours sont conservés.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit le lissage.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Radius</source>
        <translation>Taille du voisinage sur lequel les canaux sont lissés.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Rot</source>
        <translation>Intensité du lissage du canal rouge.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Grün</source>
        <translation>Intensité du lissage du canal vert.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Blau</source>
        <translation>Intensité du lissage du canal bleu.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Radius</source>
        <translation>Taille du voisinage par rapport auquel le contraste est relevé.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Stärke</source>
        <translation>Intensité avec laquelle les faibles écarts sont renforcés contre le voile.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit l’effet.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Radius</source>
        <translation>Taille du voisinage dont les contours se détachent.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Stärke</source>
        <translation>À gauche les contours s’assombrissent, à droite ils s’éclaircissent ; le milieu laisse l’image telle quelle.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit l’effet.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Radius</source>
        <translation>Taille du voisinage par rapport auquel chaque couleur se détache.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Stärke</source>
        <translation>À gauche plus doux, à droite plus fort contraste des couleurs avec l’entourage.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit l’effet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Lisse le bruit des zones calmes et laisse les contours et la texture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Réduction du bruit qui préserve les contours, suivie de plusieurs lissages de luminosité de plus en plus faibles.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Lisse l’image pour un rendu doux sans estomper les contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Lisse le rouge, le vert et le bleu séparément, chaque canal avec sa propre force.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Supprime le voile de lumière parasite en renforçant les faibles écarts de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Fait ressortir les contours en éclaircissant ou assombrissant les points qui s’écartent de la luminosité environnante.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Détache chaque couleur plus fortement ou plus doucement de son entourage.</translation>
    </message>
    <message>
        <source>Farben glätten</source>
        <translation>Lisser les couleurs</translation>
    </message>
    <message>
        <source>Himmel glätten</source>
        <translation>Lisser le ciel</translation>
    </message>
    <message>
        <source>Details zurückholen</source>
        <translation>Récupérer les détails</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Doppler-Look</source>
        <translation>Effet Doppler</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Schärfebereich</source>
        <translation>Zone nette</translation>
    </message>
    <message>
        <source>nur Flächen</source>
        <translation>zones planes seules</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>Kasten</source>
        <translation>boîte</translation>
    </message>
    <message>
        <source>Gauß</source>
        <translation>gaussienne</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Radius</source>
        <translation>Taille du voisinage sur lequel les couleurs sont lissées.</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Details</source>
        <translation>À gauche seules les zones parfaitement planes sont lissées, à droite tout sauf les bords marqués.</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Zielfarbe</source>
        <translation>Seules les zones dont la couleur ressemble à celle-ci sont lissées.</translation>
    </message>
    <message>
        <source>tooltip SM Details zurückholen Radius</source>
        <translation>Taille du voisinage dans lequel la structure est recherchée.</translation>
    </message>
    <message>
        <source>tooltip SM Details zurückholen Stärke</source>
        <translation>Dans quelle mesure la luminosité de l&apos;image avant le débruitage est rétablie.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Unschärfe</source>
        <translation>Intensité du flou en dehors de la zone nette.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Schärfebereich</source>
        <translation>Taille de la zone nette autour du centre.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Centre de la zone nette.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Radius</source>
        <translation>Jusqu&apos;où les couleurs débordent au-delà des bords.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Form</source>
        <translation>À gauche tout le voisinage compte autant, à droite les voisins proches comptent davantage.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Stärke</source>
        <translation>Intensité de l&apos;effet selon la luminosité.</translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>Sanftes Kirlian</source>
        <translation>Kirlian doux</translation>
    </message>
    <message>
        <source>Fließendes Kirlian</source>
        <translation>Kirlian fluide</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Grundbild</source>
        <translation>Image de base</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Rauschen</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Glühen</source>
        <translation>Rayonnement</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <translation>Poussée</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>Rauchfarbe</source>
        <translation>Couleur de la fumée</translation>
    </message>
    <message>
        <source>Fluss</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>ruhig</source>
        <translation>calme</translation>
    </message>
    <message>
        <source>bewegt</source>
        <translation>agité</translation>
    </message>
    <message>
        <source>nach außen</source>
        <translation>vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>nach innen</source>
        <translation>vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Glättung</source>
        <translation>Intensité du lissage de l&apos;image dont naît la lueur ; lisse aussi la direction du flux.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Länge</source>
        <translation>Portée des traînées de lumière.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Leuchten</source>
        <translation>Luminosité des traînées de lumière.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Grundbild</source>
        <translation>Part de l&apos;image lissée visible sous la lueur.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Richtung</source>
        <translation>La lumière s&apos;écoule des contours vers l&apos;extérieur ou vers l&apos;intérieur ; au milieu elle reste sur place.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Wirbel</source>
        <translation>Intensité et sens de l&apos;enroulement des traînées de lumière.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Rauschen</source>
        <translation>Irrégularité du tracé des traînées de lumière.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Zielfarbe</source>
        <translation>La couleur que prend la lueur vers sa fin.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Weichheit</source>
        <translation>Douceur avec laquelle les flammes suivent la luminosité.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Länge</source>
        <translation>Hauteur des flammes.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Leuchten</source>
        <translation>Luminosité des flammes.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Glühen</source>
        <translation>Intensité du halo doux autour des flammes.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Wind</source>
        <translation>Pousse les flammes vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Bewegung</source>
        <translation>Intensité avec laquelle les contours de l&apos;image dévient les flammes.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Variation</source>
        <translation>Sans effet.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Zielfarbe</source>
        <translation>La couleur que prennent les flammes en montant.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Weichheit</source>
        <translation>Douceur de la diffusion de la fumée.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Länge</source>
        <translation>Sans effet.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Menge</source>
        <translation>Densité de la fumée.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Wind</source>
        <translation>Pousse la fumée vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Auftrieb</source>
        <translation>Intensité avec laquelle les contours de l&apos;image poussent la fumée qui monte.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Turbulenz</source>
        <translation>Intensité des tourbillons de la fumée.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Variation</source>
        <translation>Choisit un autre motif de tourbillons.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Rauchfarbe</source>
        <translation>La couleur de la fumée.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Weichheit</source>
        <translation>Douceur avec laquelle le flux suit les contours.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Länge</source>
        <translation>Distance sur laquelle les couleurs s&apos;étalent.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Fluss</source>
        <translation>Intensité et sens de l&apos;écoulement des couleurs depuis les contours.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Weichheit</source>
        <translation>Douceur avec laquelle le flux suit les contours.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Länge</source>
        <translation>Hauteur à laquelle les couleurs montent.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Fluss</source>
        <translation>Intensité et sens de l&apos;écoulement des couleurs depuis les contours.</translation>
    </message>
    <message>
        <source>Wachsrelief</source>
        <translation>Relief de cire</translation>
    </message>
    <message>
        <source>Plastikfolie</source>
        <translation>Film plastique</translation>
    </message>
    <message>
        <source>Glanzhärte</source>
        <translation>Dureté de la brillance</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Dessin aux crayons de couleur</translation>
    </message>
    <message>
        <source>Comiczeichnung</source>
        <translation>Dessin de bande dessinée</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureté des traits</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Force des traits</translation>
    </message>
    <message>
        <source>Solarisation</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Farbstufen</source>
        <translation>Niveaux de couleur</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Couleur des traits</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Façonne l'image en relief de cire éclairé de côté.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Reliefgröße</source>
        <translation>Taille des structures du relief.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Lichthärte</source>
        <translation>Dureté de la lumière sur le relief.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Lichtposition</source>
        <translation>D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Donne à l'image l'aspect d'un emballage en film plastique brillant.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Reliefgröße</source>
        <translation>Taille des structures du relief.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Glanzhärte</source>
        <translation>Plus elle est dure, moins il reste de reflets : seulement les plus forts.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Lichtposition</source>
        <translation>D'où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Dessine des traits de crayon gris sur papier blanc.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienhärte</source>
        <translation>Dureté du tracé des traits.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienstärke</source>
        <translation>Force des traits.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Maskierung</source>
        <translation>Part du dessin qui remplace la photo, selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Dessine les traits dans les couleurs de l'image.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienhärte</source>
        <translation>Dureté du tracé des traits.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienstärke</source>
        <translation>Force des traits.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Maskierung</source>
        <translation>Part du dessin qui remplace la photo, selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Remplit les surfaces de couleurs vives et dessine des contours comme en bande dessinée.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Radius</source>
        <translation>Taille du voisinage qui forme surfaces et traits.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Linienhärte</source>
        <translation>Dureté du tracé des traits.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Solarisation</source>
        <translation>Force de la solarisation des couleurs des surfaces.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Farbstufen</source>
        <translation>Nombre de niveaux de luminosité conservés.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Linienfarbe</source>
        <translation>Couleur des contours.</translation>
    </message>
    <message>
        <source>Regionenmalerei</source>
        <translation>Peinture par régions</translation>
    </message>
    <message>
        <source>Ölbild</source>
        <translation>Peinture à l&apos;huile</translation>
    </message>
    <message>
        <source>Polygonmalerei</source>
        <translation>Peinture polygonale</translation>
    </message>
    <message>
        <source>Regionsgröße</source>
        <translation>Taille des régions</translation>
    </message>
    <message>
        <source>Farbtoleranz</source>
        <translation>Tolérance de couleur</translation>
    </message>
    <message>
        <source>Grautoleranz</source>
        <translation>Tolérance de gris</translation>
    </message>
    <message>
        <source>Kantensuche</source>
        <translation>Recherche des contours</translation>
    </message>
    <message>
        <source>Polygonanzahl</source>
        <translation>Nombre de polygones</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Polygonform</source>
        <translation>Forme des polygones</translation>
    </message>
    <message>
        <source>Dreiecke</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Vierecke</source>
        <translation>Quadrilatères</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Originalhelligkeit</source>
        <translation>Luminosité d&apos;origine</translation>
    </message>
    <message>
        <source>Farbverschmelzung</source>
        <translation>Fusion des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Peint l&apos;image en aplats de couleur qui croissent à partir de points de départ sur des couleurs voisines.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Regionsgröße</source>
        <translation>Jusqu&apos;à quelle taille les aplats peuvent croître.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Farbtoleranz</source>
        <translation>Dans quelle mesure les couleurs d&apos;un aplat peuvent différer.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Peint l&apos;image en zones de luminosité voisine et lui donne un relief de peinture à l&apos;huile.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Reliefgröße</source>
        <translation>Taille des structures du relief.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Regionsgröße</source>
        <translation>Jusqu&apos;à quelle taille les aplats peuvent croître.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Grautoleranz</source>
        <translation>Dans quelle mesure les luminosités voisines d&apos;un aplat peuvent différer.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Lichtposition</source>
        <translation>D&apos;où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Recompose l&apos;image en mosaïque de polygones unis dont les bords suivent les contours.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Kantensuche</source>
        <translation>Jusqu&apos;où chaque sommet cherche le contour le plus marqué.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Polygonanzahl</source>
        <translation>Nombre de polygones qui composent l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Intensité du relief cireux.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Polygonform</source>
        <translation>Triangles ou quadrilatères.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Linien</source>
        <translation>Opacité des bords des polygones.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Originalhelligkeit</source>
        <translation>Part de la luminosité d&apos;origine qui revient dans les aplats.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Farbverschmelzung</source>
        <translation>Degré de ressemblance nécessaire pour que des polygones fusionnent.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Linienfarbe</source>
        <translation>Couleur des bords des polygones.</translation>
    </message>
    <message>
        <source>Mittelwert-Entrauschen</source>
        <translation>Réduction du bruit par moyenne</translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation>Comblement des lacunes</translation>
    </message>
    <message>
        <source>Lichter zurückholen</source>
        <translation>Récupération des hautes lumières</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>Protection des hautes lumières</translation>
    </message>
    <message>
        <source>Farbton/Sättigung/Helligkeit</source>
        <translation>Teinte/Saturation/Luminosité</translation>
    </message>
    <message>
        <source>Farbbereich anpassen</source>
        <translation>Ajuster une plage de couleurs</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation>Voisinage</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Selektivität</source>
        <translation>Sélectivité</translation>
    </message>
    <message>
        <source>Bezugsfarbe</source>
        <translation>Couleur de référence</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip NR Mittelwert Stärke</source>
        <translation>Force avec laquelle les voisins semblables sont moyennés ; les contours sont préservés.</translation>
    </message>
    <message>
        <source>tooltip NR Mittelwert Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Schwelle</source>
        <translation>Plus grand écart de luminosité avec les voisins encore comblé ; au-delà, il s&apos;agit d&apos;un contour.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Durchgänge</source>
        <translation>Nombre de passes, chacune avec un seuil plus étroit.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Mittelwert</source>
        <translation>Comble avec la médiane des voisins (à gauche) ou leur moyenne (à droite).</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la réduction du bruit.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Stärke</source>
        <translation>Force avec laquelle les zones claires sont comprimées pour retrouver leurs détails.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Umgebung</source>
        <translation>Taille du voisinage dont la luminosité est mesurée.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Exponent</source>
        <translation>De combien le voisinage doit être plus clair avant d&apos;être comprimé.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Durchgänge</source>
        <translation>Nombre de fois que la protection est appliquée.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Stärke</source>
        <translation>Force avec laquelle les couleurs des pixels clairs sont conservées.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Kurve</source>
        <translation>Forme de la courbe qui infléchit les tons clairs.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Farbton</source>
        <translation>Fait tourner les teintes sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Sättigung</source>
        <translation>Diminue ou augmente la saturation des couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Helligkeit</source>
        <translation>Assombrit ou éclaircit les couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Maskierung</source>
        <translation>Définit les niveaux de luminosité sur lesquels agit la modification.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbereich Selektivität</source>
        <translation>Degré de ressemblance qu&apos;une couleur doit avoir avec la couleur de référence pour changer.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbereich Bezugsfarbe</source>
        <translation>Couleur dont la plage est modifiée.</translation>
    </message>
    <message>
        <source>Posterisierung</source>
        <translation>Postérisation</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Solarisation des couleurs</translation>
    </message>
    <message>
        <source>Unterwasser</source>
        <translation>Sous l&apos;eau</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Tonstufen</source>
        <translation>Niveaux de tons</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>Farbstreuung</source>
        <translation>Dispersion des couleurs</translation>
    </message>
    <message>
        <source>Farbzyklen</source>
        <translation>Cycles de couleurs</translation>
    </message>
    <message>
        <source>Mischung</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>profond</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Réduit la luminosité à quelques niveaux en gardant les teintes.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Tonstufen</source>
        <translation>Nombre de niveaux de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Compose l&apos;image de copies réduites aux couleurs différentes.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Kacheln</source>
        <translation>Nombre de copies sur chaque côté.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Rotation des teintes.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Plus ou moins de saturation des couleurs.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbstreuung</source>
        <translation>À quel point les couleurs des copies diffèrent.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Tonstufen</source>
        <translation>Nombre de niveaux de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Colore l&apos;image de façon psychédélique : les niveaux de luminosité deviennent des bandes de couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Rotation des teintes.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Plus ou moins de saturation des couleurs.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbzyklen</source>
        <translation>Combien de fois les couleurs changent entre le noir et le blanc.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Mischung</source>
        <translation>Quelles luminosités sont recolorées et lesquelles gardent leur couleur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarise l&apos;image en couleur : la luminosité monte, se replie et remonte.</translation>
    </message>
    <message>
        <source>tooltip AR ColorSolarize Frequenz</source>
        <translation>Combien de fois la luminosité se replie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Teinte l&apos;image comme vue sous l&apos;eau.</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>À quelle profondeur se trouve le haut de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Pose un cadre uni autour de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Border Weichheit</source>
        <translation>Transition douce et coins arrondis au bord intérieur.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rahmenbreite</source>
        <translation>Largeur du cadre par rapport au plus long côté de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rahmenfarbe</source>
        <translation>Couleur du cadre.</translation>
    </message>
    <message>
        <source>Schwarzweiß adaptiv</source>
        <translation>Noir et blanc adaptatif</translation>
    </message>
    <message>
        <source>Ölfarben</source>
        <translation>Couleurs à l&apos;huile</translation>
    </message>
    <message>
        <source>Erodieren</source>
        <translation>Éroder</translation>
    </message>
    <message>
        <source>Dilatieren</source>
        <translation>Dilater</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillisme</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>Artefakte entfernen</source>
        <translation>Supprimer les artefacts</translation>
    </message>
    <message>
        <source>Fehlerstreuung</source>
        <translation>Diffusion d&apos;erreur</translation>
    </message>
    <message>
        <source>Heimcomputer</source>
        <translation>Ordinateur familial</translation>
    </message>
    <message>
        <source>Rasterpunkte</source>
        <translation>Trame de points</translation>
    </message>
    <message>
        <source>Reichweite</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Blockgröße</source>
        <translation>Taille des blocs</translation>
    </message>
    <message>
        <source>Punktgröße</source>
        <translation>Taille des points</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Couleur propre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Convertit l&apos;image en noir et blanc purs ; le seuil suit la luminosité autour de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Radius</source>
        <translation>Taille du voisinage dont la luminosité fixe le seuil.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Schwelle</source>
        <translation>Quelle part du voisinage doit être plus sombre pour qu&apos;un pixel devienne blanc.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Stärke</source>
        <translation>Dans quelle mesure chaque plage de tons devient noire ou blanche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Lisse l&apos;image en aplats comme peints à l&apos;huile et garde les contours nets.</translation>
    </message>
    <message>
        <source>tooltip AR Oilpaint Pinselgröße</source>
        <translation>Taille de la zone sur laquelle les couleurs sont moyennées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Fait croître doucement les structures sombres dans leur voisinage.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Durchgänge</source>
        <translation>Combien de fois les structures sombres croissent.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Gewichtung</source>
        <translation>Poids des voisins directs par rapport aux voisins diagonaux.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Stärke</source>
        <translation>Dans quelle mesure chaque plage de tons cède.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Fait croître doucement les structures claires dans leur voisinage.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Durchgänge</source>
        <translation>Combien de fois les structures claires croissent.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Gewichtung</source>
        <translation>Poids des voisins directs par rapport aux voisins diagonaux.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Stärke</source>
        <translation>Dans quelle mesure chaque plage de tons cède.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Décompose l&apos;image en touches de couleur issues de ses points les plus clairs et les plus colorés.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Punktgröße</source>
        <translation>Jusqu&apos;où la couleur de chaque touche s&apos;étend.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Eigenfarbe</source>
        <translation>Quelle part de sa propre couleur chaque pixel garde.</translation>
    </message>
    <message>
        <source>Punktwachstum</source>
        <translation>Croissance des points</translation>
    </message>
    <message>
        <source>früh</source>
        <translation>tôt</translation>
    </message>
    <message>
        <source>spät</source>
        <translation>tard</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Lisse les zones planes, préserve les contours et les textures et rend les dégradés par une trame fine au lieu de paliers visibles.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Glättung</source>
        <translation>Poids des voisins éloignés dans le lissage.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Reichweite</source>
        <translation>Distance jusqu&apos;à laquelle le lissage regarde autour de chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Farbstufen</source>
        <translation>Réduit le nombre de niveaux restant par canal ; les erreurs d&apos;arrondi sont réparties dans les zones planes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Réduit les niveaux par canal et répartit les erreurs d&apos;arrondi sur les voisins selon Floyd et Steinberg.</translation>
    </message>
    <message>
        <source>tooltip SM DitherFS Farbstufen</source>
        <translation>Réduit le nombre de niveaux restant par canal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Peint l&apos;image en blocs de pixels doublement larges avec les 16 couleurs d&apos;un des premiers ordinateurs familiaux.</translation>
    </message>
    <message>
        <source>tooltip AR C64 Blockgröße</source>
        <translation>Hauteur des blocs de couleur ; ils sont deux fois plus larges que hauts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Pose sur l&apos;image une trame décalée de points ronds comme dans l&apos;impression de journaux : plus une cellule est sombre, plus son point est grand.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Punktgröße</source>
        <translation>Espacement des points de la trame et leur taille maximale.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Weichheit</source>
        <translation>Intensité de l&apos;assombrissement des points vers leur centre.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Punktwachstum</source>
        <translation>Les points grandissent déjà dans les cellules claires ou seulement dans les sombres.</translation>
    </message>
    <message>
        <source>Flagge</source>
        <translation>Drapeau</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Zeichnungsmotiv</source>
        <translation>Motif dessiné</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Mosaïque de photos</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Mosaïque à thème</translation>
    </message>
    <message>
        <source>Streifenlänge</source>
        <translation>Longueur des traînées</translation>
    </message>
    <message>
        <source>Würfelgröße</source>
        <translation>Taille des cubes</translation>
    </message>
    <message>
        <source>Bildfarbe</source>
        <translation>Couleur de l'image</translation>
    </message>
    <message>
        <source>Blockfarbe</source>
        <translation>Couleur du bloc</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Kachelgröße</source>
        <translation>Taille des carreaux</translation>
    </message>
    <message>
        <source>Teilungen</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Farbanpassung</source>
        <translation>Adaptation des couleurs</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>erste</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>letzte</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>erstes</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>letztes</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>serré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Superpose un drapeau à toute l'image.</translation>
    </message>
    <message>
        <source>tooltip AR Flags Flagge</source>
        <translation>Le drapeau superposé.</translation>
    </message>
    <message>
        <source>tooltip AR Flags Stärke</source>
        <translation>Dans quelle mesure le drapeau recouvre l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Imprime un motif dans l'image, qu'il teinte et assombrit.</translation>
    </message>
    <message>
        <source>tooltip AR Motiv Motiv</source>
        <translation>Le motif imprimé.</translation>
    </message>
    <message>
        <source>tooltip AR Motiv Stärke</source>
        <translation>Intensité du motif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Imprime un motif dessiné dans l'image, qu'il teinte et assombrit.</translation>
    </message>
    <message>
        <source>tooltip AR HWMotiv Motiv</source>
        <translation>Le motif imprimé.</translation>
    </message>
    <message>
        <source>tooltip AR HWMotiv Stärke</source>
        <translation>Intensité du motif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Étire l'image en traînées vers le centre, comme un saut en hyperespace.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Streifenlänge</source>
        <translation>Longueur des traînées au bord de l'image.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Leuchten</source>
        <translation>Luminosité des traînées.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Zentrum</source>
        <translation>Le point vers lequel courent les traînées.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Mischung</source>
        <translation>Dans quelle mesure chaque luminosité prend part aux traînées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Reconstruit l'image à partir de cubes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Würfelgröße</source>
        <translation>Taille des cubes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Bildfarbe</source>
        <translation>Colore les cubes selon la couleur du bloc ou l'image en dessous.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Abstand</source>
        <translation>Espacement entre les cubes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Mischung</source>
        <translation>Intensité des cubes selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Reconstruit l'image à partir de petits carreaux d'elle-même.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Kachelgröße</source>
        <translation>Taille des carreaux.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Teilungen</source>
        <translation>En combien de parties l'image est découpée pour les carreaux.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Farbanpassung</source>
        <translation>Dans quelle mesure les carreaux prennent la couleur de leur zone.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Reconstruit l'image à partir des carreaux d'une image à thème.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Thema</source>
        <translation>L'image à thème dont viennent les carreaux.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Kachelgröße</source>
        <translation>Taille des carreaux.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Farbanpassung</source>
        <translation>Dans quelle mesure les carreaux prennent la couleur de leur zone.</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bulles d'air</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bulles de savon</translation>
    </message>
    <message>
        <source>Kugelraster</source>
        <translation>Grille de sphères</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornement</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Blasengröße</source>
        <translation>Taille des bulles</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Kugelgröße</source>
        <translation>Taille des sphères</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Spiegelungen</source>
        <translation>Reflets</translation>
    </message>
    <message>
        <source>Verdrehung</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Largeur du trait</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Abklingen</source>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Ornamentfarbe</source>
        <translation>Couleur de l'ornement</translation>
    </message>
    <message>
        <source>Zellfarbe</source>
        <translation>couleur de cellule</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Fait monter des bulles d'air dans l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Disperse des bulles de savon irisées sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Transforme l'image en une grille de sphères ombrées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Replie l'image autour d'un centre en une rosace.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Dessine un ornement linéaire symétrique sur l'image.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Anzahl</source>
        <translation>Combien de bulles sont dessinées.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Blasengröße</source>
        <translation>La taille maximale des bulles.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Helligkeit</source>
        <translation>À quel point les bulles éclaircissent l'image.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Streuung</source>
        <translation>Jusqu'où les bulles se dispersent autour du centre.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Zentrum</source>
        <translation>L'endroit autour duquel les bulles se rassemblent.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Anzahl</source>
        <translation>Combien de bulles sont dessinées.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Blasengröße</source>
        <translation>La taille maximale des bulles.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Helligkeit</source>
        <translation>À quel point les bulles éclaircissent l'image.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Streuung</source>
        <translation>Jusqu'où les bulles se dispersent autour du centre.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Zentrum</source>
        <translation>L'endroit autour duquel les bulles se rassemblent.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Kugelgröße</source>
        <translation>La taille des sphères et de leurs cellules.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Bildfarbe</source>
        <translation>Si les sphères montrent l'image ou la couleur de leur cellule.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Licht</source>
        <translation>D'où vient la lumière sur les sphères.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Spiegelungen</source>
        <translation>Combien de fois l'image est repliée.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Verdrehung</source>
        <translation>L'intensité et le sens de la torsion de la rosace vers l'extérieur.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>À quel point chaque repli agrandit l'image.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>À quel point les points noir et blanc sont écartés à la fin.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Le centre de la rosace.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>La longueur du trait de l'ornement.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Linienbreite</source>
        <translation>La largeur du trait en son milieu.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Größe</source>
        <translation>L'ampleur des courbes de l'ornement.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Wiederholungen</source>
        <translation>Combien de fois le trait est répété, décalé.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Frequenz</source>
        <translation>La densité des oscillations du trait.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Abklingen</source>
        <translation>À quel point l'oscillation verticale s'atténue vers la fin du trait.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Variation</source>
        <translation>Choisit un autre ornement du même genre.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ornamentfarbe</source>
        <translation>La couleur de l'ornement.</translation>
    </message>
    <message>
        <source>Kernel-Schärfen</source>
        <translation>Netteté par noyau</translation>
    </message>
    <message>
        <source>Kernelform</source>
        <translation>Forme du noyau</translation>
    </message>
    <message>
        <source>Skalenabstand</source>
        <translation>Écart des échelles</translation>
    </message>
    <message>
        <source>Abdeckung</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Schutz</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Detailbindung</source>
        <translation>Liaison aux détails</translation>
    </message>
    <message>
        <source>RGB-Kernel-Schärfen</source>
        <translation>Netteté par noyau RVB</translation>
    </message>
    <message>
        <source>Gradienten-Schärfen</source>
        <translation>Netteté par gradient</translation>
    </message>
    <message>
        <source>Detailgewichtung</source>
        <translation>Pondération des détails</translation>
    </message>
    <message>
        <source>Farberhalt</source>
        <translation>Conservation des couleurs</translation>
    </message>
    <message>
        <source>Lokales Kernel-Schärfen</source>
        <translation>Netteté par noyau local</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>überall</source>
        <translation>partout</translation>
    </message>
    <message>
        <source>nur Details</source>
        <translation>détails seulement</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Radius</source>
        <translation>Plus grand rayon de la netteté ; elle descend par étapes jusqu&apos;à un pixel.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Kernelform</source>
        <translation>Indique si le motif de netteté est mesuré sur la luminosité ou sur les détails de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Stärke</source>
        <translation>Force avec laquelle les contours et les structures fines sont accentués.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Skalenabstand</source>
        <translation>Écart entre les étapes depuis le plus grand rayon ; plus fin en prend davantage.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Abdeckung</source>
        <translation>Part de l&apos;entourage qui entre dans le motif de netteté.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Schutz</source>
        <translation>Retient les fortes variations de luminosité pour éviter les halos.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Detailbindung</source>
        <translation>Limite la netteté aux zones détaillées ; les zones calmes restent inchangées.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Radius</source>
        <translation>Plus grand rayon de la netteté ; elle descend par étapes jusqu&apos;à un pixel.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Kernelform</source>
        <translation>Indique si le motif de netteté est mesuré sur la luminosité ou sur les détails de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Stärke</source>
        <translation>Force avec laquelle les contours et les structures fines sont accentués.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Skalenabstand</source>
        <translation>Écart entre les étapes depuis le plus grand rayon ; plus fin en prend davantage.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Abdeckung</source>
        <translation>Part de l&apos;entourage qui entre dans le motif de netteté.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Schutz</source>
        <translation>Retient les fortes variations de luminosité pour éviter les halos.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Detailbindung</source>
        <translation>Limite la netteté aux zones détaillées ; les zones calmes restent inchangées.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Radius</source>
        <translation>Taille de la zone où la direction des contours est mesurée.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Stärke</source>
        <translation>Force avec laquelle les contours et les structures fines sont accentués.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Glättung</source>
        <translation>Degré de lissage de la luminosité avant la mesure de la direction des contours.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Schutz</source>
        <translation>Retient les fortes variations de luminosité pour éviter les halos.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Detailgewichtung</source>
        <translation>Réduit la netteté dans les zones calmes.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Farberhalt</source>
        <translation>Conserve la teinte et la saturation de chaque pixel et ne reprend que la nouvelle luminosité.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Radius</source>
        <translation>Taille de l&apos;entourage dont les zones semblables guident la netteté de chaque pixel ; plus grand prend bien plus de temps.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Stärke</source>
        <translation>Force avec laquelle les contours et les structures fines sont accentués.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Schutz</source>
        <translation>Retient les fortes variations de luminosité pour éviter les halos.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Detailbindung</source>
        <translation>Limite la netteté aux zones détaillées ; les zones calmes restent inchangées.</translation>
    </message>
    <message>
        <source>Chroma-Ausgleich</source>
        <translation>Équilibre de chroma</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Gaußsche Weichzeichnung</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>Gradientenglättung</source>
        <translation>Adoucissement par gradient</translation>
    </message>
    <message>
        <source>Gradientenschärfen</source>
        <translation>Netteté par gradient</translation>
    </message>
    <message>
        <source>Reserviert</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Radius</source>
        <translation>Rayon sur lequel la variation de luminosité autour de chaque pixel est mesurée.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Empfindlichkeit</source>
        <translation>Facilité avec laquelle même les contours faibles sont accentués.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Stärke</source>
        <translation>Part de l’image accentuée sur les contours.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Maskierung</source>
        <translation>Effet de l’accentuation selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Radius</source>
        <translation>Rayon sur lequel la variation de luminosité autour de chaque pixel est mesurée.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Empfindlichkeit</source>
        <translation>Dans quelle mesure même les contours faibles sont épargnés par l’adoucissement.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Stärke</source>
        <translation>Part de l’image adoucie dans les zones uniformes.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Maskierung</source>
        <translation>Effet de l’adoucissement selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip GS Reserviert</source>
        <translation>Sans effet.</translation>
    </message>
    <message>
        <source>tooltip SM GaussSmooth Radius</source>
        <translation>Intensité du flou.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>Intensité de l’égalisation des couleurs saturées.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Durchgänge</source>
        <translation>Nombre de passes de l’équilibrage.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation>Effet de l’équilibrage selon la luminosité.</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe</source>
        <translation>Flou de mouvement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Étale l’image le long d’une direction, comme si elle avait bougé pendant la pose.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Glühen</source>
        <translation>Fait briller les traînées : les tons sombres s’assombrissent, les clairs rayonnent.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Richtung</source>
        <translation>Direction et longueur des traînées : un quart de la distance entre les deux points.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Maskierung</source>
        <translation>Dans quelle mesure chaque luminosité prend part à l’effet.</translation>
    </message>
    <message>
        <source>Horizontale Unschärfe</source>
        <translation>Flou horizontal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Floute l’image le long de ses lignes.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>tooltip SM Achsenunschärfe Breite</source>
        <translation>Le flou s’étend sur un huitième de la distance entre les deux points.</translation>
    </message>
    <message>
        <source>Vertikale Unschärfe</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Floute l’image le long de ses colonnes.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>tooltip SM Achsenunschärfe Höhe</source>
        <translation>Le flou s’étend sur un huitième de la distance entre les deux points.</translation>
    </message>
    <message>
        <source>Bewegungsschärfe</source>
        <translation>Netteté de mouvement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Réduit le flou de mouvement le long d’une direction.</translation>
    </message>
    <message>
        <source>tooltip SM Bewegungsschärfe Stärke</source>
        <translation>Dans quelle mesure les pixels s’écartent de leur traînée.</translation>
    </message>
    <message>
        <source>Drehunschärfe</source>
        <translation>Flou de rotation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Floute le long de cercles autour du centre de l’image, comme si l’appareil tournait.</translation>
    </message>
    <message>
        <source>tooltip SM Drehunschärfe Länge</source>
        <translation>Longueur des arcs.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip SM Drehunschärfe Drehung</source>
        <translation>Sens et angle de la rotation ; le milieu ne tourne pas.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Flou d’un objectif : les hautes lumières prennent la forme du diaphragme.</translation>
    </message>
    <message>
        <source>Blende</source>
        <translation>Diaphragme</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Blende</source>
        <translation>La forme du diaphragme.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Größe</source>
        <translation>Taille des formes du diaphragme.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Drehung</source>
        <translation>Fait tourner la forme du diaphragme.</translation>
    </message>
    <message>
        <source>0°</source>
        <translation>0°</translation>
    </message>
    <message>
        <source>360°</source>
        <translation>360°</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Lichter</source>
        <translation>Dans quelle mesure les pixels clairs l’emportent sur les sombres dans le flou.</translation>
    </message>
    <message>
        <source>gleich</source>
        <translation>égal</translation>
    </message>
    <message>
        <source>betont</source>
        <translation>accentué</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Farbe</source>
        <translation>Couleurs du flou : en dessous du milieu plus pâles, au-dessus plus vives.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Qualität</source>
        <translation>Taille de la copie de travail : plus fin prend plus de temps.</translation>
    </message>
    <message>
        <source>Bokeh-Lichter</source>
        <translation>Lumières bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Fait éclore les hautes lumières en formes de diaphragme tandis que l’image reste nette.</translation>
    </message>
    <message>
        <source>Lichtmenge</source>
        <translation>Quantité de lumière</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh-Lichter Lichtmenge</source>
        <translation>Quantité de lumière qu’ajoutent les formes du diaphragme.</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Peinture au pinceau</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Aquarelle</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Strichgröße</source>
        <translation>Taille des traits</translation>
    </message>
    <message>
        <source>Farbübernahme</source>
        <translation>Reprise des couleurs</translation>
    </message>
    <message>
        <source>Zufallsmuster</source>
        <translation>Motif aléatoire</translation>
    </message>
    <message>
        <source>Größenabfall</source>
        <translation>Décroissance de la taille</translation>
    </message>
    <message>
        <source>Detailbandbreite</source>
        <translation>Largeur de la bande de détails</translation>
    </message>
    <message>
        <source>Strichdichte</source>
        <translation>Densité des traits</translation>
    </message>
    <message>
        <source>Strichlänge</source>
        <translation>Longueur des traits</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Intensité des traits</translation>
    </message>
    <message>
        <source>erster</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>letzter</source>
        <translation>dernier</translation>
    </message>
    <message>
        <source>sanft</source>
        <translation>douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Repeint l&apos;image par coups de pinceau en plusieurs passes, des grands aux petits.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Pinsel</source>
        <translation>La forme du pinceau des traits.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Durchgänge</source>
        <translation>Combien de passes de traits de plus en plus petits sont peintes.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Strichgröße</source>
        <translation>Taille des premiers coups de pinceau, les plus grands.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbübernahme</source>
        <translation>Avec quelle force un trait dépose sa couleur sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufallsmuster</source>
        <translation>Choisit une autre disposition aléatoire des traits.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Avec quelle force la peinture ressort en relief.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Lichtposition</source>
        <translation>D&apos;où vient la lumière sur le relief.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Peint l&apos;image en aquarelle sur papier blanc : grands traits dans les zones calmes, petits dans les zones détaillées.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Pinsel</source>
        <translation>La forme du pinceau des traits.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Durchgänge</source>
        <translation>Combien de passes de traits de plus en plus petits sont peintes.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Farbübernahme</source>
        <translation>Avec quelle opacité un trait pose sa couleur.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Detailstärke</source>
        <translation>Avec quelle force les détails fins décident de la taille des traits.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Größenabfall</source>
        <translation>À quelle vitesse les traits rapetissent d&apos;une passe à l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Detailbandbreite</source>
        <translation>À quel point une passe se limite à son niveau de détail.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Zufallsmuster</source>
        <translation>Choisit une autre disposition aléatoire des traits.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Couvre l&apos;image de courts traits de plume obliques dans ses propres couleurs.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichdichte</source>
        <translation>Combien de traits sont dessinés.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichlänge</source>
        <translation>La longueur des traits.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Neigung</source>
        <translation>De quel côté les traits penchent ; verticaux au milieu.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichstärke</source>
        <translation>Avec quelle netteté les traits apparaissent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Lumière douce et crémeuse à la couleur chaude.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Stärke</source>
        <translation>Intensité du rendu.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Dynamik</source>
        <translation>Renforcement de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Körnung</source>
        <translation>Quantité de grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Farbe</source>
        <translation>La couleur du rendu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Le rendu d'un appareil en plastique : flou, franges colorées et coins sombres.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Stärke</source>
        <translation>Intensité du rendu.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Dynamik</source>
        <translation>Renforcement de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Körnung</source>
        <translation>Quantité de grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Zentrum</source>
        <translation>Le centre du cercle de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Un voile doux et lumineux sur une image contrastée.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Stärke</source>
        <translation>Intensité du rendu.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Dynamik</source>
        <translation>Renforcement de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Körnung</source>
        <translation>Quantité de grain.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Couleurs vives, centre clair et bords sombres.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Stärke</source>
        <translation>Intensité du rendu.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Dynamik</source>
        <translation>Renforcement de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Körnung</source>
        <translation>Quantité de grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Zentrum</source>
        <translation>Le centre du cercle de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleVarnik</source>
        <translation>Un rendu dur et désaturé aux détails accentués.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Stärke</source>
        <translation>Intensité du rendu.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Dynamik</source>
        <translation>Renforcement de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Details</source>
        <translation>Accentuation des détails.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Entsättigung</source>
        <translation>Réduction des couleurs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Le rendu d'un tirage lith : ombres profondes, hautes lumières teintées.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Stärke</source>
        <translation>Intensité du rendu.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Dynamik</source>
        <translation>Renforcement de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Körnung</source>
        <translation>Quantité de grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Farbe</source>
        <translation>La couleur du rendu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Le rendu d'un film infrarouge : feuillage clair, ciel sombre.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Stärke</source>
        <translation>Intensité du rendu.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Dynamik</source>
        <translation>Renforcement de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Körnung</source>
        <translation>Quantité de grain.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Une image claire et aérée avec peu d'ombres.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Gradation</source>
        <translation>Force de la courbe de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Kontrast</source>
        <translation>Force du contraste.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Farbintensität</source>
        <translation>Vivacité des couleurs.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Weichheit</source>
        <translation>Adoucissement des contrastes fins.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Tönung</source>
        <translation>Force de la teinte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Une image sombre et dramatique aux ombres profondes.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Gradation</source>
        <translation>Force de la courbe de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Kontrast</source>
        <translation>Force du contraste.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Farbintensität</source>
        <translation>Vivacité des couleurs.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Weichheit</source>
        <translation>Adoucissement des contrastes fins.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Courbes de couleurs décalées comme un film en traitement croisé.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Rot</source>
        <translation>Courbe du rouge.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Grün</source>
        <translation>Courbe du vert.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Blau</source>
        <translation>Courbe du bleu.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Dynamik</source>
        <translation>Renforcement de la dynamique de luminosité.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Körnung</source>
        <translation>Quantité de grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Randlicht</source>
        <translation>Lumière venant des bords.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Donne au feuillage vert des couleurs d'automne.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Herbstfärbung</source>
        <translation>Passage du vert aux couleurs d'automne.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Helligkeit</source>
        <translation>Plus clair ou plus sombre.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Sättigung</source>
        <translation>Plus ou moins de saturation.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Körnung</source>
        <translation>Quantité de grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Leuchten</source>
        <translation>Force de l'éclat doux.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Donne à l'image l'ambiance colorée de l'un de trente modèles.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Vorlage</source>
        <translation>Le modèle qui donne l'ambiance colorée.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Stärke</source>
        <translation>Intensité du rendu.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Plus clair ou plus sombre.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Force du contraste.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Sättigung</source>
        <translation>Plus ou moins de saturation.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Blautöne schützen</source>
        <translation>Protection des tons bleus comme le ciel.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne schützen</source>
        <translation>Protection des tons chair.</translation>
    </message>
    <message>
        <source>Blautöne schützen</source>
        <translation>Protéger les tons bleus</translation>
    </message>
    <message>
        <source>Buttercream</source>
        <translation>Buttercream</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Traitement croisé</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Harmonie des couleurs</translation>
    </message>
    <message>
        <source>Farbintensität</source>
        <translation>Intensité des couleurs</translation>
    </message>
    <message>
        <source>Hauttöne schützen</source>
        <translation>Protéger les tons chair</translation>
    </message>
    <message>
        <source>Herbstfärbung</source>
        <translation>Couleurs d'automne</translation>
    </message>
    <message>
        <source>High Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Holga</source>
        <translation>Holga</translation>
    </message>
    <message>
        <source>Indian Summer</source>
        <translation>Été indien</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Lith-Print</source>
        <translation>Tirage lith</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Low Key</source>
        <translation>Low key</translation>
    </message>
    <message>
        <source>Orton</source>
        <translation>Orton</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Lumière des bords</translation>
    </message>
    <message>
        <source>Varnik</source>
        <translation>Varnik</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Peinture de lumière</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>Kantenschwelle</source>
        <translation>Seuil des contours</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Couleur de la lumière</translation>
    </message>
    <message>
        <source>Leuchtweite</source>
        <translation>Portée de la lueur</translation>
    </message>
    <message>
        <source>Bildanteil</source>
        <translation>Part de l&apos;image</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Dessin à la craie</translation>
    </message>
    <message>
        <source>Kreide</source>
        <translation>Craie</translation>
    </message>
    <message>
        <source>Kantenempfindlichkeit</source>
        <translation>Sensibilité aux contours</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Weißanteil</source>
        <translation>Part de blanc</translation>
    </message>
    <message>
        <source>Tafelfarbe</source>
        <translation>Couleur du tableau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Transforme les contours de l&apos;image en lumière rayonnante.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Leuchtkraft</source>
        <translation>Intensité de la lueur.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kantenschwelle</source>
        <translation>Force minimale d&apos;un contour pour qu&apos;il s&apos;illumine.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Lichtfarbe</source>
        <translation>Lumière grise ou aux couleurs plus vives.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Leuchtweite</source>
        <translation>Distance à laquelle la lumière rayonne autour des contours.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Bildanteil</source>
        <translation>Part de l&apos;image qui reste visible sous la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Dessine l&apos;image à la craie sur un tableau coloré.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Kreide</source>
        <translation>Choisit la texture de la craie.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Kantenempfindlichkeit</source>
        <translation>Combien de contours faibles reçoivent de la craie.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Finesse des traits de craie et de leur texture.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Weißanteil</source>
        <translation>Blancheur de la craie plutôt que la couleur de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bildanteil</source>
        <translation>Part de l&apos;image visible sur le tableau.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Tafelfarbe</source>
        <translation>Couleur du tableau.</translation>
    </message>
    <message>
        <source>Blaukanalmaske</source>
        <translation>Masque du canal bleu</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Detailmaske</source>
        <translation>Masque des détails</translation>
    </message>
    <message>
        <source>Flächenmaske</source>
        <translation>Masque des aplats</translation>
    </message>
    <message>
        <source>Grünkanalmaske</source>
        <translation>Masque du canal vert</translation>
    </message>
    <message>
        <source>Haut schützen</source>
        <translation>Protéger la peau</translation>
    </message>
    <message>
        <source>Himmelmaske</source>
        <translation>Masque du ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Superpose une texture de tissu qui ombre et décale l&apos;image.</translation>
    </message>
    <message>
        <source>Stoffstruktur</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Stoff</source>
        <translation>Le tissu superposé.</translation>
    </message>
    <message>
        <source>Stoff</source>
        <translation>Tissu</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Kacheln</source>
        <translation>Nombre de répétitions du tissu sur le petit côté.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Relief</source>
        <translation>Intensité de l&apos;ombrage par le tissu.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Verschiebung</source>
        <translation>Amplitude du décalage par le tissu.</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Superpose des craquelures qui ombrent et décalent l&apos;image.</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Craquelures</translation>
    </message>
    <message>
        <source>tooltip ST Crack Risse</source>
        <translation>Les craquelures superposées.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Kacheln</source>
        <translation>Nombre de répétitions des craquelures sur le petit côté.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Relief</source>
        <translation>Intensité de l&apos;ombrage par les craquelures.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Verschiebung</source>
        <translation>Amplitude du décalage par les craquelures.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Imprime l&apos;image sur un papier teinté.</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>tooltip ST Paper Papier</source>
        <translation>Le papier utilisé.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Kacheln</source>
        <translation>Nombre de répétitions du papier sur le petit côté.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Stärke</source>
        <translation>Intensité de la teinte et du décalage par le papier.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Tönung</source>
        <translation>La couleur du papier.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Estampe l&apos;image dans un métal éclairé.</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>tooltip ST Metal Metall</source>
        <translation>Le métal utilisé.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Kacheln</source>
        <translation>Nombre de répétitions du métal sur le petit côté.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Stärke</source>
        <translation>Intensité de l&apos;estampage.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Verschiebung</source>
        <translation>Amplitude du décalage par le relief.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Licht</source>
        <translation>D&apos;où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Estampe des vagues dans l&apos;image et les éclaire.</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Amplitude horizontal</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>Amplitude vertikal</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolution</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>aufrecht</source>
        <translation>droit</translation>
    </message>
    <message>
        <source>gedreht</source>
        <translation>retourné</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Vire l&apos;image aux couleurs d&apos;une texture de virage.</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Virage</translation>
    </message>
    <message>
        <source>tooltip ST Tone Tonung</source>
        <translation>Le virage utilisé.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Stärke</source>
        <translation>Intensité du remplacement des couleurs par le virage.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Drehung</source>
        <translation>Angle de rotation de la texture de virage.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Farbton</source>
        <translation>Décale la teinte du virage.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Sättigung</source>
        <translation>Décale la saturation du virage.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Schatten</source>
        <translation>Attraction des ombres vers le gris moyen.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Lichter</source>
        <translation>Attraction des hautes lumières vers le gris moyen.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Mischung</source>
        <translation>Part du virage selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Parsème l&apos;image de grains de poussière.</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Poussière</translation>
    </message>
    <message>
        <source>tooltip ST Dust Staub</source>
        <translation>Les formes de poussière utilisées.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Anzahl</source>
        <translation>Nombre de grains de poussière.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Größe</source>
        <translation>Taille des grains de poussière.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Stärke</source>
        <translation>Poussière sombre à droite du milieu, claire à gauche.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Variation</source>
        <translation>Une autre répartition des grains.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Versatz</source>
        <translation>Décale tous les grains.</translation>
    </message>
    <message>
        <source>Farbsäume</source>
        <translation>Franges colorées</translation>
    </message>
    <message>
        <source>Frequenz horizontal</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>Frequenz vertikal</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Verre structuré</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Lichtermaske</source>
        <translation>Masque des hautes lumières</translation>
    </message>
    <message>
        <source>Luminanzmaske</source>
        <translation>Masque de luminance</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Mitteltonmaske</source>
        <translation>Masque des tons moyens</translation>
    </message>
    <message>
        <source>Rotkanalmaske</source>
        <translation>Masque du canal rouge</translation>
    </message>
    <message>
        <source>Schattenmaske</source>
        <translation>Masque des ombres</translation>
    </message>
    <message>
        <source>Sättigungsmaske</source>
        <translation>Masque de saturation</translation>
    </message>
    <message>
        <source>Tonwertbereichsmaske</source>
        <translation>Masque de plage tonale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>Links/Rechts</source>
        <translation>Gauche/droite</translation>
    </message>
    <message>
        <source>Linse</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Linsenmitte</source>
        <translation>Centre de l&apos;objectif</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>Muster</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Oben/Unten</source>
        <translation>Haut/bas</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>Spiegeln horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Spiegeln vertikal</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation>Vagues</translation>
    </message>
    <message>
        <source>tooltip ST Wave Wellen</source>
        <translation>Les vagues utilisées.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Stärke</source>
        <translation>Intensité de l&apos;estampage des vagues.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Verschiebung</source>
        <translation>Amplitude du décalage par les vagues.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Licht</source>
        <translation>D&apos;où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Découpe l&apos;image en pièces de puzzle éclairées.</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Puzzle</source>
        <translation>Le puzzle utilisé.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Kacheln</source>
        <translation>Nombre de répétitions du puzzle sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Schattierung</source>
        <translation>Dureté de l&apos;ombrage des bords des pièces.</translation>
    </message>
    <message>
        <source>Schattierung</source>
        <translation>Ombrage</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Licht</source>
        <translation>D&apos;où vient la lumière.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Imprime une texture de pierre dans l&apos;image.</translation>
    </message>
    <message>
        <source>Stein</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>tooltip ST Stone Stein</source>
        <translation>La pierre utilisée.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Kacheln</source>
        <translation>Nombre de répétitions de la pierre sur le petit côté.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Relief</source>
        <translation>Intensité de l&apos;ombrage par la pierre.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Verschiebung</source>
        <translation>Amplitude du décalage par la pierre.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Drehung</source>
        <translation>Angle de rotation de la pierre.</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip ST Stone Versatz</source>
        <translation>Décalage de la texture.</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image avec une texture de vignette.</translation>
    </message>
    <message>
        <source>Texturvignette</source>
        <translation>Vignette texturée</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Vignette</source>
        <translation>La vignette utilisée.</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Stärke</source>
        <translation>Assombrissement (à droite) ou éclaircissement (à gauche) des bords.</translation>
    </message>
    <message>
        <source>aufhellen</source>
        <translation>éclaircir</translation>
    </message>
    <message>
        <source>abdunkeln</source>
        <translation>assombrir</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Verlauf</source>
        <translation>Attraction de la vignette vers le centre.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Verlaufsmaske</source>
        <translation>Masque en dégradé</translation>
    </message>
    <message>
        <source>Vignettenmaske</source>
        <translation>Masque de vignette</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Detail</source>
        <translation>Finesse des structures prises en compte.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Breite</source>
        <translation>Largeur du dégradé.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Verlauf</source>
        <translation>Ligne le long de laquelle le masque est plein.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Maximum</source>
        <translation>Limite supérieure de la plage de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Minimum</source>
        <translation>Limite inférieure de la plage de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Detail</source>
        <translation>Finesse des structures prises en compte.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Toleranz</source>
        <translation>Écart toléré des tons.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Helligkeit</source>
        <translation>Éclaircit le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Kontrast</source>
        <translation>Contraste du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Horizont</source>
        <translation>Le ciel est cherché jusqu'à cette hauteur.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Toleranz</source>
        <translation>Écart toléré des tons.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Weichzeichnen</source>
        <translation>Douceur du masque.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Mitte</source>
        <translation>Centre de la vignette.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Taille de la vignette.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Umkehren</source>
        <translation>Inverse le masque.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Überlagern</source>
        <translation>Affiche le masque en gris sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Masque selon la part de bleu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Masque selon la part de vert.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Masque selon la part de rouge.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Masque des parties détaillées.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Masque le long d'une ligne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Masque des parties claires.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Masque selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Masque des tons moyens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Masque d'une plage de luminosité.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Masque des aplats lisses.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Masque qui épargne les tons chair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Termine le masquage : les effets suivants agissent partout.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Masque selon la saturation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Masque des parties sombres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Masque du ciel.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Masque rond autour d'un centre.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>zur Mitte</source>
        <translation>vers le centre</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Zentrum</source>
        <translation>La partie de la vignette utilisée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Superpose un cadre de film à l&apos;image.</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Cadre de film</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Rahmen</source>
        <translation>Le cadre superposé.</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Stärke</source>
        <translation>Intensité du cadre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Projette l&apos;image dans une camera obscura.</translation>
    </message>
    <message>
        <source>Camera obscura</source>
        <translation>Camera obscura</translation>
    </message>
    <message>
        <source>tooltip ST Projection Raum</source>
        <translation>La pièce utilisée.</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>tooltip ST Projection Bildanteil</source>
        <translation>Luminosité de l&apos;image projetée face à la lumière de la pièce.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Tiefe</source>
        <translation>Profondeur de l&apos;écran de projection.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Drehen</source>
        <translation>Affiche l&apos;image renversée, comme dans une camera obscura.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Wölbung</source>
        <translation>Bombement</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repousser</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>vers l&apos;extérieur</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>vers l&apos;intérieur</translation>
    </message>
    <message>
        <source>links nach rechts</source>
        <translation>gauche vers droite</translation>
    </message>
    <message>
        <source>links schmal</source>
        <translation>étroit à gauche</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>oben nach unten</source>
        <translation>haut vers bas</translation>
    </message>
    <message>
        <source>oben schmal</source>
        <translation>étroit en haut</translation>
    </message>
    <message>
        <source>rechts nach links</source>
        <translation>droite vers gauche</translation>
    </message>
    <message>
        <source>rechts schmal</source>
        <translation>étroit à droite</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Wölbung</source>
        <translation>Intensité du bombement du centre de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zentrum</source>
        <translation>Le centre du bombement.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Agrandit l&apos;image bombée.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchgänge</source>
        <translation>Nombre de fois que les pixels sont dispersés.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Mischung</source>
        <translation>Part de sa propre couleur que garde chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Muster</source>
        <translation>Choisit un autre motif aléatoire.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Verdrehung</source>
        <translation>Tord l&apos;image davantage avec la distance au centre.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Winkel</source>
        <translation>L&apos;angle de rotation de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Zentrum</source>
        <translation>Le point autour duquel l&apos;image tourne.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Zoom</source>
        <translation>Agrandit l&apos;image tournée.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Blau</source>
        <translation>Déplace le canal bleu vers les bords.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Grün</source>
        <translation>Déplace le canal vert vers les bords.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Linse</source>
        <translation>La puissance de l&apos;objectif qui courbe les canaux de couleur.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Linsenmitte</source>
        <translation>Le centre de l&apos;objectif.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Rot</source>
        <translation>Déplace le canal rouge vers les bords.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Größe</source>
        <translation>Nombre de répétitions de la structure du verre sur l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Licht</source>
        <translation>D&apos;où vient la lumière sur le verre.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Stärke</source>
        <translation>Intensité de la réfraction et de l&apos;ombrage du verre.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Winkel</source>
        <translation>Redresse un horizon penché, jusqu&apos;à 10 degrés dans chaque sens.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zentrum</source>
        <translation>Le point autour duquel l&apos;image est tournée.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zoom</source>
        <translation>Agrandit l&apos;image pour qu&apos;aucun coin ne manque.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Linsenmitte</source>
        <translation>Le centre de l&apos;objectif.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Verzeichnung</source>
        <translation>Corrige la distorsion en barillet ou en coussinet.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Radius</source>
        <translation>La taille de la zone que l&apos;aimant déforme.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Attire l&apos;image vers le centre ou la repousse.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Le centre de l&apos;aimant.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Agrandit l&apos;image déformée.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Incline l&apos;image autour de l&apos;axe vertical.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Incline l&apos;image autour de l&apos;axe horizontal.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Le point par lequel passent les axes d&apos;inclinaison.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Agrandit l&apos;image inclinée.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Größe</source>
        <translation>Taille de l&apos;image à l&apos;intérieur du cadre noir.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Zentrum</source>
        <translation>Où se place l&apos;image réduite.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Horizontal</source>
        <translation>Cisaille les lignes les unes par rapport aux autres.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Vertikal</source>
        <translation>Cisaille les colonnes les unes par rapport aux autres.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zentrum</source>
        <translation>Le point qui reste fixe lors du cisaillement.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zoom</source>
        <translation>Agrandit l&apos;image cisaillée.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln horizontal Achse</source>
        <translation>L&apos;axe de symétrie vertical.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln horizontal Stärke</source>
        <translation>Quel côté est reflété et avec quelle opacité.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln vertikal Achse</source>
        <translation>L&apos;axe de symétrie horizontal.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln vertikal Stärke</source>
        <translation>Quelle moitié est reflétée et avec quelle opacité.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Breite</source>
        <translation>Étire ou comprime l&apos;image en largeur.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Höhe</source>
        <translation>Étire ou comprime l&apos;image en hauteur.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Zentrum</source>
        <translation>Le point qui reste fixe lors de l&apos;étirement.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Zoom</source>
        <translation>Agrandit l&apos;image étirée.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Drehung</source>
        <translation>Intensité et sens de rotation du tourbillon.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Radius</source>
        <translation>La taille du tourbillon.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Zentrum</source>
        <translation>Le centre du tourbillon.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Zoom</source>
        <translation>Agrandit l&apos;image tourbillonnée.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Breite</source>
        <translation>Comprime l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Höhe</source>
        <translation>Comprime l&apos;image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Links/Rechts</source>
        <translation>Rétrécit l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Oben/Unten</source>
        <translation>Rétrécit l&apos;image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>tooltip GE Verschieben Horizontal</source>
        <translation>Déplace l&apos;image latéralement ; ce qui sort d&apos;un bord revient par l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip GE Verschieben Vertikal</source>
        <translation>Déplace l&apos;image vers le haut ou le bas ; ce qui sort d&apos;un bord revient par l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude horizontal</source>
        <translation>Amplitude du déplacement latéral par les vagues.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude vertikal</source>
        <translation>Amplitude du déplacement vertical par les vagues.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz horizontal</source>
        <translation>Densité des vagues dans la largeur.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz vertikal</source>
        <translation>Densité des vagues dans la hauteur.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Glanz</source>
        <translation>Intensité des reflets de l&apos;eau selon la luminosité.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Zoom</source>
        <translation>Agrandit l&apos;image ondulée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Réduit l&apos;image dans un cadre noir.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bombe le centre de l&apos;image comme un coussin d&apos;air.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Ajoute ou supprime des franges colorées vers les bords.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Disperse les pixels au hasard dans leur voisinage.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Montre l&apos;image comme à travers un verre structuré.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Reflète un côté de l&apos;image sur l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Redresse un horizon penché.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion de l&apos;objectif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Déforme l&apos;image autour d&apos;un point comme un aimant.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Déplace l&apos;image en la faisant boucler sur ses bords.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrige les lignes fuyantes en inclinant l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Tourne et tord l&apos;image autour d&apos;un point.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Cisaille l&apos;image en biais.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Étire ou comprime l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Déforme l&apos;image en trapèze.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Fait tourbillonner l&apos;image autour d&apos;un point.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Reflète une moitié de l&apos;image sur l&apos;autre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Montre l&apos;image comme à travers de l&apos;eau en mouvement.</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>unten nach oben</source>
        <translation>bas vers haut</translation>
    </message>
    <message>
        <source>unten schmal</source>
        <translation>étroit en bas</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Bord lumineux</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Fehlbelichtung</source>
        <translation>Exposition ratée</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Lumière de fenêtre</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Bündelung</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Feu d'artifice</translation>
    </message>
    <message>
        <source>Schein</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Blendenflecke</source>
        <translation>Reflets d'objectif</translation>
    </message>
    <message>
        <source>Linsenschein</source>
        <translation>Halo d'objectif</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Strahlenstärke</source>
        <translation>Force des rayons</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source lumineuse</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Pose un halo lumineux sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Fait briller les bords de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Trace des rayons laser sur l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Imite les fuites de lumière d'une exposition ratée.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Fait entrer la lumière comme par une fenêtre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Éclaire l'image avec un projecteur coloré.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Tire un feu d'artifice au-dessus de l'image.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Ajoute les reflets d'une source lumineuse dans l'objectif.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Pose un halo doux autour d'une source lumineuse.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Licht</source>
        <translation>Le motif lumineux utilisé.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Drehung</source>
        <translation>Fait tourner la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Stärke</source>
        <translation>La luminosité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Farbton</source>
        <translation>Décale la teinte de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Sättigung</source>
        <translation>La saturation de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Zentrum</source>
        <translation>Le centre de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Verlauf</source>
        <translation>À quelle luminosité de l'image la lumière agit.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Rand</source>
        <translation>Le bord lumineux utilisé.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Drehung</source>
        <translation>Fait tourner la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Stärke</source>
        <translation>La luminosité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Schein</source>
        <translation>L'intensité et l'étendue du halo.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Farbton</source>
        <translation>Décale la teinte de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Sättigung</source>
        <translation>La saturation de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Verlauf</source>
        <translation>À quelle luminosité de l'image la lumière agit.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Laser</source>
        <translation>Les rayons laser utilisés.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Drehung</source>
        <translation>Fait tourner la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Stärke</source>
        <translation>La luminosité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Schein</source>
        <translation>L'intensité et l'étendue du halo.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Farbton</source>
        <translation>Décale la teinte de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Sättigung</source>
        <translation>La saturation de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Verlauf</source>
        <translation>À quelle luminosité de l'image la lumière agit.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Fehler</source>
        <translation>Le défaut d'exposition utilisé.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Drehung</source>
        <translation>Fait tourner la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Stärke</source>
        <translation>La luminosité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Schein</source>
        <translation>L'intensité et l'étendue du halo.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Farbton</source>
        <translation>Décale la teinte de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Sättigung</source>
        <translation>La saturation de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Verlauf</source>
        <translation>À quelle luminosité de l'image la lumière agit.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Fenster</source>
        <translation>La fenêtre qui projette la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Drehung</source>
        <translation>Fait tourner la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Stärke</source>
        <translation>La luminosité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Schein</source>
        <translation>L'intensité et l'étendue du halo.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Verlauf</source>
        <translation>À quelle luminosité de l'image la lumière agit.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Spot</source>
        <translation>La forme du spot.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Drehung</source>
        <translation>Fait tourner la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Stärke</source>
        <translation>La luminosité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Bündelung</source>
        <translation>À quel point la lumière se resserre vers son centre.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Zentrum</source>
        <translation>Le centre de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Lichtfarbe</source>
        <translation>La couleur de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Feuerwerk</source>
        <translation>Le feu d'artifice utilisé.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Drehung</source>
        <translation>Fait tourner la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Stärke</source>
        <translation>La luminosité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Farbton</source>
        <translation>Décale la teinte de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Sättigung</source>
        <translation>La saturation de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Streuung</source>
        <translation>La dispersion des étincelles.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Zentrum</source>
        <translation>Le centre de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Helligkeit</source>
        <translation>La luminosité des reflets.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Form</source>
        <translation>Reflets en losange, ronds ou carrés.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Strahlen</source>
        <translation>Le nombre de rayons des reflets.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Strahlenstärke</source>
        <translation>La netteté des rayons.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Lichtquelle</source>
        <translation>La position de la source lumineuse.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Lichtfarbe</source>
        <translation>La couleur de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Helligkeit</source>
        <translation>La luminosité des reflets.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Größe</source>
        <translation>La taille de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Form</source>
        <translation>Reflets en losange, ronds ou carrés.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Strahlen</source>
        <translation>Le nombre de rayons des reflets.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Strahlenstärke</source>
        <translation>La netteté des rayons.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Lichtquelle</source>
        <translation>La position de la source lumineuse.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Lichtfarbe</source>
        <translation>La couleur de la lumière.</translation>
    </message>
    <message>
        <source>Lichteinfall</source>
        <translation>Entrée de lumière</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Cadrage</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Double exposition</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>eigenes</source>
        <translation>la sienne</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Heure du jour</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>minuit</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>minuit</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>hiver</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Fait entrer une lumière colorée dans l'image.</translation>
    </message>
    <message>
        <source>tooltip LI Light Licht</source>
        <translation>Le motif lumineux utilisé.</translation>
    </message>
    <message>
        <source>tooltip LI Light Stärke</source>
        <translation>La luminosité de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Light Farbton</source>
        <translation>Décale la teinte de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Light Sättigung</source>
        <translation>La saturation de la lumière.</translation>
    </message>
    <message>
        <source>tooltip LI Light Ausschnitt</source>
        <translation>La partie du motif lumineux posée sur l'image.</translation>
    </message>
    <message>
        <source>tooltip LI Light Verlauf</source>
        <translation>À quelle luminosité de l'image la lumière agit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Expose une seconde image sur la photo.</translation>
    </message>
    <message>
        <source>tooltip LI Double Bild</source>
        <translation>L'image exposée par-dessus ; la première est la photo elle-même.</translation>
    </message>
    <message>
        <source>tooltip LI Double Stärke</source>
        <translation>L'intensité de la seconde image.</translation>
    </message>
    <message>
        <source>tooltip LI Double Kontrast</source>
        <translation>Le contraste de la seconde image.</translation>
    </message>
    <message>
        <source>tooltip LI Double Sättigung</source>
        <translation>La saturation de la seconde image.</translation>
    </message>
    <message>
        <source>tooltip LI Double Ausschnitt</source>
        <translation>La partie de la seconde image posée sur la photo.</translation>
    </message>
    <message>
        <source>tooltip LI Double Verlauf</source>
        <translation>À quelle luminosité de la photo la seconde image apparaît.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Éclaire l'image comme à une autre heure du jour.</translation>
    </message>
    <message>
        <source>tooltip LI Daytime Uhrzeit</source>
        <translation>L'heure du jour que l'image doit montrer.</translation>
    </message>
    <message>
        <source>tooltip LI Daytime Verlauf</source>
        <translation>À quelle luminosité la nouvelle lumière agit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Colore l'image comme en une autre saison.</translation>
    </message>
    <message>
        <source>tooltip LI Yeartime Jahreszeit</source>
        <translation>La saison, de l'hiver au printemps, à l'été et à l'automne, puis de nouveau l'hiver.</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Renforcer les détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Helligkeiten</source>
        <translation>Luminosités</translation>
    </message>
    <message>
        <source>Farbe verstärken</source>
        <translation>Renforcer une couleur</translation>
    </message>
    <message>
        <source>Mikrokontrast</source>
        <translation>Micro-contraste</translation>
    </message>
    <message>
        <source>Malerisch verstärken</source>
        <translation>Renforcement pictural</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Renforce les détails fins et grossiers sans exagérer les contours.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Renforce les détails dans les zones d'une couleur choisie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Détache les zones de leur entourage, comme peintes.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Radius</source>
        <translation>L'étendue du voisinage d'un pixel.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Radius</source>
        <translation>L'étendue du voisinage d'un pixel.</translation>
    </message>
    <message>
        <source>tooltip EN ArtworkEnhance Radius</source>
        <translation>L'étendue du voisinage d'un pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Details</source>
        <translation>La force du renforcement des détails.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Mikrodetails</source>
        <translation>La part qui revient aux détails les plus fins.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Helligkeiten</source>
        <translation>À quelle luminosité le renforcement agit.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Stärke</source>
        <translation>La force du renforcement des détails de la couleur.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Mikrokontrast</source>
        <translation>La part qui revient aux détails les plus fins.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Farbe</source>
        <translation>La couleur dont les zones sont renforcées.</translation>
    </message>
    <message>
        <source>tooltip EN ArtworkEnhance Stärke</source>
        <translation>La netteté avec laquelle les zones se détachent.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Dessine un éclair ramifié entre deux points.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Dicke</source>
        <translation>Épaisseur de l'éclair.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Energie</source>
        <translation>Portée et luminosité de l'éclair.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Verzweigung</source>
        <translation>Fréquence des ramifications.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Aura</source>
        <translation>Intensité du halo doux autour de l'éclair.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Zickzack</source>
        <translation>Irrégularité du tracé de l'éclair.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Variante</source>
        <translation>Choisit une autre forme du même éclair.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Bahn</source>
        <translation>Début et fin de l'éclair.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Farbe</source>
        <translation>Couleur de l'éclair.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Transforme le ciel en nuit étoilée scintillante.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Anzahl</source>
        <translation>Nombre d'étoiles.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Größe</source>
        <translation>Taille des étoiles.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Farbauswahl</source>
        <translation>Précision avec laquelle une couleur doit correspondre à celle du ciel pour devenir nuit.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Horizont</source>
        <translation>Jusqu'où descend le ciel.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Himmelsfarbe</source>
        <translation>Couleur du ciel qui devient nuit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Fait briller un rideau d'aurore polaire dans le ciel.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Helligkeit</source>
        <translation>Luminosité de l'aurore.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Höhe</source>
        <translation>Hauteur du rideau de lumière.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Wellen</source>
        <translation>Ondulation du rideau.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Variante</source>
        <translation>Choisit une autre forme du rideau.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Band</source>
        <translation>Trajet du rideau à travers l'image.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Farbe</source>
        <translation>Couleur de l'aurore.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Fait tomber la pluie sur l'image.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Dichte</source>
        <translation>Nombre de gouttes.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Länge</source>
        <translation>Longueur des traînées de pluie.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Neigung</source>
        <translation>Inclinaison de la pluie.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Zartheit</source>
        <translation>Pâleur des gouttes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Fait tomber des flocons de neige sur l'image.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Dichte</source>
        <translation>Nombre de flocons.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Flockengröße</source>
        <translation>Proportion de gros flocons.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Helligkeit</source>
        <translation>Luminosité des flocons.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Place une lune de la phase choisie dans le ciel.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Größe</source>
        <translation>Taille de la lune.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Phase</source>
        <translation>La phase, de la nouvelle lune à la pleine lune et retour.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Helligkeit</source>
        <translation>Luminosité de la lune.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Tönung</source>
        <translation>Du blanc au rouge en passant par le jaune.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Hof</source>
        <translation>Intensité du halo autour de la lune.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Zentrum</source>
        <translation>Position de la lune.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Pose une bande de brouillard le long d'une ligne.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Nebel</source>
        <translation>Motif de brouillard utilisé.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Breite</source>
        <translation>Largeur de la bande de brouillard.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Stärke</source>
        <translation>Densité du brouillard.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Lichterschutz</source>
        <translation>Protection des zones claires contre le brouillard.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Verlauf</source>
        <translation>Ligne le long de laquelle s'étend le brouillard.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Nebelfarbe</source>
        <translation>Couleur du brouillard.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Déploie un arc-en-ciel sur l'image.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Helligkeit</source>
        <translation>Éclat de l'arc-en-ciel.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Größe</source>
        <translation>Taille de l'arc.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Bandbreite</source>
        <translation>Largeur de la bande de couleurs.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Anfang</source>
        <translation>Début de l'arc à gauche.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Ende</source>
        <translation>Fin de l'arc à droite.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Zentrum</source>
        <translation>Sommet de l'arc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Transforme le bas de l'image en eau qui reflète le haut.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Stärke</source>
        <translation>Netteté du reflet.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Höhe</source>
        <translation>Hauteur du reflet ; le milieu reflète exactement.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Wellen</source>
        <translation>Agitation de l'eau.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Horizont</source>
        <translation>Où commence l'eau.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Bahn</source>
        <translation>Trajet</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Bandbreite</source>
        <translation>Largeur de bande</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Sélection de couleur</translation>
    </message>
    <message>
        <source>Flockengröße</source>
        <translation>Taille des flocons</translation>
    </message>
    <message>
        <source>Himmelsfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>Hof</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Lichterschutz</source>
        <translation>Protection des hautes lumières</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Nebelband</source>
        <translation>Bande de brouillard</translation>
    </message>
    <message>
        <source>Nebelfarbe</source>
        <translation>Couleur du brouillard</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>nouvelle lune</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurore polaire</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Ramification</translation>
    </message>
    <message>
        <source>Zartheit</source>
        <translation>Pâleur</translation>
    </message>
    <message>
        <source>Zickzack</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>deutlich</source>
        <translation>net</translation>
    </message>
    <message>
        <source>dick</source>
        <translation>épais</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>droit</translation>
    </message>
    <message>
        <source>gestaucht</source>
        <translation>tassé</translation>
    </message>
    <message>
        <source>gestreckt</source>
        <translation>étiré</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>vif</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>wild</source>
        <translation>sauvage</translation>
    </message>
    <message>
        <source>zart</source>
        <translation>pâle</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>Die EXIF-Daten dieser Datei sind fehlerhaft und wurden weggelassen.</source>
        <translation>Les données EXIF de ce fichier sont défectueuses et ont été omises.</translation>
    </message>
    <message>
        <source>Diese Datei enthält keine EXIF-Daten, die angezeigt werden können.</source>
        <translation>Ce fichier ne contient aucune donnée EXIF pouvant être affichée.</translation>
    </message>
    <message>
        <source>GPS auf OpenStreetMap öffnen</source>
        <translation>Ouvrir la position GPS dans OpenStreetMap</translation>
    </message>
    <message>
        <source>tooltip GPS auf OpenStreetMap öffnen</source>
        <translation>Affiche le lieu de prise de vue sur une carte OpenStreetMap dans le navigateur.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Balise</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Bedeutung</source>
        <translation>Signification</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Affiche la répartition de la luminosité.</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Affiche la répartition du canal rouge.</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Affiche la répartition du canal vert.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Affiche la répartition du canal bleu.</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Affiche la répartition cumulée du sombre au clair.</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Affichage lissé de l'image agrandie ou réduite</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la vue</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer l'image</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Pivoter de 90 degrés à gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Pivoter de 90 degrés à droite</translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Espace pour arrêter</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des aperçus</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personnaliser le style de l'interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personnaliser le style</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Design clair</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Design arrondi</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez ou faites glisser dans le champ pour choisir la couleur de base de l'interface.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur de base choisie.</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Affiche le champ en couleurs claires pour une interface lumineuse.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Arrondit les coins des boutons, cases et cadres.</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Utilise la couleur et le design choisis pour l'interface.</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Ferme la fenêtre et conserve le style actuel.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Pondération : congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Pondération : luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Pondération : luminance et congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Pondération : personnalisée</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Pondération : égale</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Pondération HDR</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget velorin</source>
        <translation>&lt;b&gt;Série d&apos;expositions&lt;/b&gt;&lt;br&gt;Les images de la série, leur participation à la fusion et leurs poids.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Active ou désactive cette image de la série pour la fusion.</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Comment les images de la série sont pondérées dans la fusion.</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d&apos;expositions avec %n image</numerusform>
            <numerusform>Série d&apos;expositions avec %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihe</source>
        <translation>Les images de la série d&apos;expositions et leur poids dans la fusion.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Préréglage HDR Détail, net</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Préréglage HDR Détail, très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Préréglage HDR Détail, doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Préréglage HDR Retirer les détails (médiane), normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Préréglage HDR Retirer les détails (médiane), net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Préréglage HDR Retirer les détails (médiane), doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Préréglage HDR Révéler les détails (luminance), normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Préréglage HDR Révéler les détails (luminance), net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Préréglage HDR Révéler les détails (luminance), doux</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Préréglage HDR Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Préréglage HDR Entropie, normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Préréglage HDR Entropie, net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Préréglage HDR Entropie, très doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Préréglage HDR Entropie, doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Préréglage HDR Mélange de couleurs, net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Préréglage HDR Mélange de couleurs, très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Préréglage HDR Mélange de couleurs, doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Préréglage HDR Empilement de mise au point linéaire, net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Préréglage HDR Empilement de mise au point linéaire, très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Préréglage HDR Empilement de mise au point linéaire, doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Préréglage HDR Empilement de mise au point luminance, net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Préréglage HDR Empilement de mise au point luminance, très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Préréglage HDR Empilement de mise au point luminance, doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Préréglage HDR Empilement de mise au point MCE, net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Préréglage HDR Empilement de mise au point MCE, très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Préréglage HDR Empilement de mise au point MCE, doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Préréglage HDR Empilement de mise au point MSE, net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Préréglage HDR Empilement de mise au point MSE, très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Préréglage HDR Empilement de mise au point MSE, doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Préréglage HDR Empilement de mise au point PMCE, net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Préréglage HDR Empilement de mise au point PMCE, très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Préréglage HDR Empilement de mise au point PMCE, doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Préréglage HDR Empilement de mise au point PMSE, net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Préréglage HDR Empilement de mise au point PMSE, très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Préréglage HDR Empilement de mise au point PMSE, doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Préréglage HDR Empilement de mise au point RVB, net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Préréglage HDR Empilement de mise au point RVB, très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Préréglage HDR Empilement de mise au point RVB, doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Préréglage HDR Empilement de mise au point variance, net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Préréglage HDR Empilement de mise au point variance, très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Préréglage HDR Empilement de mise au point variance, doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Préréglage HDR Distance de luminance, normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Préréglage HDR Distance de luminance, net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Préréglage HDR Distance de luminance, très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Préréglage HDR Distance de luminance, doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Préréglage HDR Entropie de luminance, net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Préréglage HDR Entropie de luminance, très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Préréglage HDR Entropie de luminance, doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Préréglage HDR Luminance RVB, net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Préréglage HDR Luminance RVB, très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Préréglage HDR Luminance RVB, doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Préréglage HDR Entropie maximale, normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Préréglage HDR Entropie maximale, net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Préréglage HDR Entropie maximale, très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Préréglage HDR Entropie maximale, doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Préréglage HDR Distance absolue RVB, normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Préréglage HDR Distance absolue RVB, net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Préréglage HDR Distance absolue RVB, très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Préréglage HDR Distance absolue RVB, doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Préréglage HDR Saturation, net</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Préréglage HDR Saturation, très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Préréglage HDR Saturation, doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Préréglage HDR Distance absolue, normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Préréglage HDR Distance absolue, net</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Préréglage HDR Distance absolue, très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Préréglage HDR Distance absolue, doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Préréglage HDR Luminance linéaire, net</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Préréglage HDR Luminance linéaire, très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Préréglage HDR Luminance linéaire, doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Préréglage HDR Luminance logarithmique, net</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Préréglage HDR Luminance logarithmique, très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Préréglage HDR Luminance logarithmique, doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Préréglage HDR Luminance quadratique, net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Préréglage HDR Luminance quadratique, très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Préréglage HDR Luminance quadratique, doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Préréglage HDR Détail RVB, net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Préréglage HDR Détail RVB, très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Préréglage HDR Détail RVB, doux</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Éroder la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : en mode pleine taille uniquement</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est recommandé d&apos;optimiser la dynamique HDR en mode aperçu. Activer ce mode pendant l&apos;optimisation ?</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Sommes de fusion</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>lissage</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compresse ou étend la plage dynamique du résultat HDR.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget velorin</source>
        <translation>&lt;b&gt;Méthodes HDR&lt;/b&gt;&lt;br&gt;Comment la série d&apos;expositions est fusionnée en résultat HDR, et les réglages de la méthode.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (ultra HDR)</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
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
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Le type de scène pour lequel la détection locale des fantômes est réglée.</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : prise de nuit</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes des objets qui ont bougé entre les expositions.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force de la suppression des fantômes.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des limites des zones de fantômes.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Supprimer vraiment les poids actuels et désactiver la suppression des fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Supprimer vraiment les poids actuels et activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Réduit les zones proches de la carte de profondeur.</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Lisse la carte de profondeur.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Règle la dynamique HDR pour un résultat très contrasté.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Règle la dynamique HDR pour un résultat compressé.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Règle la dynamique HDR pour un résultat équilibré.</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la suppression automatique des fantômes ?</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Détection locale</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusion discrète en précision 32 bits.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusion intégrale en précision 64 bits.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Termine et renvoie le résultat à Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Termine et renvoie le résultat à Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Termine et renvoie le résultat à Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Ferme le programme sans renvoyer de résultat.</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Garde l&apos;image la plus nette pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Pondère la netteté au cube.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Ne prend que l&apos;image la plus nette.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Pondère la netteté au carré.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Comment la netteté des images est additionnée.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>La courbe de la dynamique HDR.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>La plage dynamique de la série.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>La méthode de fusion.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Comment les expositions sont fusionnées.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Le type de scène pour lequel la fusion intégrale est réglée.</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Méthodes et réglages HDR prêts à l&apos;emploi.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Douceur du mélange des expositions.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverse le proche et le lointain dans la carte de profondeur.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistre la carte de profondeur comme image.</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Pour les séries prises pour un panorama.</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecte les fantômes localement.</translation>
    </message>
    <message>
        <source>tooltip HDR Algorithmen</source>
        <translation>L&apos;opérateur HDR qui construit le résultat à partir de la série d&apos;expositions, et ses réglages.</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Ligne de séparation verticale entre l&apos;original et l&apos;image retouchée.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Ligne de séparation horizontale entre l&apos;original et l&apos;image retouchée.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Ligne de séparation diagonale du coin supérieur droit au coin inférieur gauche.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Ligne de séparation diagonale du coin supérieur gauche au coin inférieur droit.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échange les côtés de l&apos;original et de l&apos;image retouchée.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marque des plages de luminosité de l&apos;image par des hachures.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Type de marquage : autour des deux seuils, entre eux ou en dehors.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Seuils de luminosité inférieur et supérieur ; un double-clic réinitialise une poignée.</translation>
    </message>
    <message>
        <source>Senkrechte Trennlinie</source>
        <translation>Ligne de séparation verticale</translation>
    </message>
    <message>
        <source>Waagrechte Trennlinie</source>
        <translation>Ligne de séparation horizontale</translation>
    </message>
    <message>
        <source>Diagonale Trennlinie von oben rechts</source>
        <translation>Ligne de séparation diagonale depuis le haut à droite</translation>
    </message>
    <message>
        <source>Diagonale Trennlinie von oben links</source>
        <translation>Ligne de séparation diagonale depuis le haut à gauche</translation>
    </message>
    <message>
        <source>Seiten tauschen</source>
        <translation>Intervertir les côtés</translation>
    </message>
    <message>
        <source>Helligkeitsbereiche schraffieren</source>
        <translation>Hachurer les plages de luminosité</translation>
    </message>
    <message>
        <source>Art der Markierung</source>
        <translation>Type de marquage</translation>
    </message>
    <message>
        <source>Helligkeitsschwellen</source>
        <translation>Seuils de luminosité</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Vue partagée : l&apos;original à gauche, l&apos;image traitée à droite.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Vue partagée : l&apos;image traitée à gauche, l&apos;original à droite.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>La même zone côte à côte, l&apos;original en premier.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>La même zone côte à côte, l&apos;image traitée en premier.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Vue d&apos;ensemble de l&apos;image entière ; un clic y saute.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe : montre l&apos;endroit sous la souris agrandi trois fois.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur la souris.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté de la souris.</translation>
    </message>
    <message>
        <source>Geteilte Ansicht, Original links</source>
        <translation>Vue partagée, original à gauche</translation>
    </message>
    <message>
        <source>Geteilte Ansicht, bearbeitetes Bild links</source>
        <translation>Vue partagée, image traitée à gauche</translation>
    </message>
    <message>
        <source>Nebeneinander, Original zuerst</source>
        <translation>Côte à côte, original en premier</translation>
    </message>
    <message>
        <source>Nebeneinander, bearbeitetes Bild zuerst</source>
        <translation>Côte à côte, image traitée en premier</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Lupe mittig über der Maus</source>
        <translation>Loupe centrée sur la souris</translation>
    </message>
    <message>
        <source>Lupe neben der Maus</source>
        <translation>Loupe à côté de la souris</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_VELORIN</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_VELORIN</source>
        <translation>Image traitée</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Ferme la comparaison et l&apos;abandonne.</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Ferme la comparaison.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Définir le filtre de recherche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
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
        <source>Kopie</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Saisissez un filtre de recherche pour ce préréglage.</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Vorschau wird berechnet …</source>
        <translation>Calcul de l’aperçu …</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller...</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Affiche côte à côte les préréglages de la catégorie choisie sur l&apos;image actuelle</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>N&apos;affiche que les préréglages dont le nom ou le filtre de recherche contient ce texte</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choisissez un filtre de recherche des préréglages</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez sur l&apos;image pour appliquer ce préréglage</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Recherche libre</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget velorin</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br&gt;Chaque vignette montre son rendu sur votre image. Cliquez sur une vignette pour appliquer le rendu ; saisissez un texte ou choisissez un filtre de recherche pour trouver des préréglages.</translation>
    </message>
    <message>
        <source>HTML-Galerie der gezeigten Voreinstellungen erstellen</source>
        <translation>Créer une galerie HTML des préréglages affichés</translation>
    </message>
    <message>
        <source>Voreinstellungen importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Ausgewählte Voreinstellung exportieren</source>
        <translation>Exporter le préréglage sélectionné</translation>
    </message>
    <message>
        <source>Zwei Voreinstellungen kombinieren</source>
        <translation>Combiner deux préréglages</translation>
    </message>
    <message>
        <source>Kein Bild geöffnet</source>
        <translation>Aucune image ouverte</translation>
    </message>
    <message>
        <source>Bitte öffnen Sie zuerst ein Bild.</source>
        <translation>Veuillez d&apos;abord ouvrir une image.</translation>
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
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n&apos;est sélectionné pour le moment</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d&apos;images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Un très grand nombre de préréglages est actif pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>La galerie doit-elle être créée à la taille de l&apos;aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Arrêter le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment arrêter la création de la galerie ?</translation>
    </message>
    <message>
        <source>Die Galerieseite %1 konnte nicht geschrieben werden.</source>
        <translation>La page de la galerie %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>%1 Bilder der Galerie konnten nicht geschrieben werden; die Seite zeigt die übrigen.</source>
        <translation>%1 images de la galerie n&apos;ont pas pu être écrites ; la page montre les autres.</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>Mon préréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht nach %1 geschrieben werden.</source>
        <translation>Le préréglage n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules :</translation>
    </message>
    <message>
        <source>Nicht kopierbare Presets:</source>
        <translation>Préréglages impossibles à copier :</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>Voreinstellungen suchen</source>
        <translation>Rechercher des préréglages</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre de recherche</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Ferne</source>
        <translation>Lointain clair</translation>
    </message>
    <message>
        <source>Sanfter Morgen</source>
        <translation>Matin doux</translation>
    </message>
    <message>
        <source>Traumfarben</source>
        <translation>Couleurs de rêve</translation>
    </message>
    <message>
        <source>Mondnacht</source>
        <translation>Nuit de lune</translation>
    </message>
    <message>
        <source>Weiter Horizont</source>
        <translation>Vaste horizon</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Vert intense</translation>
    </message>
    <message>
        <source>Beton und Glas</source>
        <translation>Béton et verre</translation>
    </message>
    <message>
        <source>Strenge Linien</source>
        <translation>Lignes strictes</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>Peau douce</translation>
    </message>
    <message>
        <source>Klassisches Porträt</source>
        <translation>Portrait classique</translation>
    </message>
    <message>
        <source>Kupferstich</source>
        <translation>Taille-douce</translation>
    </message>
    <message>
        <source>Pop-Kontrast</source>
        <translation>Contraste pop</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>Natur, Klarheit</source>
        <translation>Nature, Clarté</translation>
    </message>
    <message>
        <source>Licht, Morgen</source>
        <translation>Lumière, Matin</translation>
    </message>
    <message>
        <source>Farbe, Traum</source>
        <translation>Couleur, Rêve</translation>
    </message>
    <message>
        <source>Nacht, Blau</source>
        <translation>Nuit, Bleu</translation>
    </message>
    <message>
        <source>Himmel, Berge</source>
        <translation>Ciel, Montagnes</translation>
    </message>
    <message>
        <source>Wald, Wiese</source>
        <translation>Forêt, Prairie</translation>
    </message>
    <message>
        <source>Stadt, Gebäude</source>
        <translation>Ville, Bâtiments</translation>
    </message>
    <message>
        <source>Schwarzweiß, Stadt</source>
        <translation>Noir et blanc, Ville</translation>
    </message>
    <message>
        <source>Haut, Porträt</source>
        <translation>Peau, Portrait</translation>
    </message>
    <message>
        <source>Porträt, Schwarzweiß</source>
        <translation>Portrait, Noir et blanc</translation>
    </message>
    <message>
        <source>Alt, Braun</source>
        <translation>Ancien, Brun</translation>
    </message>
    <message>
        <source>Farbe, Kontrast</source>
        <translation>Couleur, Contraste</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Cette image ne peut pas être supprimée car c&apos;est actuellement la seule image active.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Affiche cette image de la série dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Luminosité de cette image par rapport à son exposition.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Affiche la carte de pondération de cette image dans l&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Importance de cette image dans la fusion.</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajustement des halos</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de la pondération.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduit les halos aux bords.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduit le bruit dans la fusion.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Déplace la pondération vers les images sombres ou claires.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Douceur du mélange des expositions.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fait la moyenne des expositions.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Pondère les expositions selon leur contenu d&apos;information.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Undo-Eintrag</source>
        <translation>entrée d&apos;annulation</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>entrées d&apos;annulation</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Recharger ce point d&apos;annulation.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Saisir une note pour ce point d&apos;annulation.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point d&apos;annulation.</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Supprimer un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point d&apos;annulation ?</translation>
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
        <source>GB</source>
        <translation>Go</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Remet la direction de vue, l&apos;inclinaison et le zoom à leur état initial.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverse le sens vertical de la souris.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverse le sens horizontal de la souris.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Laisse la caméra parcourir le panorama d&apos;elle-même.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Ferme la visionneuse panoramique.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Touche [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Retire les variantes barrées et resserre les autres.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Affiche de nouveau toutes les variantes dans la vue d&apos;ensemble.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans appliquer de variante.</translation>
    </message>
    <message>
        <source>Varianten</source>
        <translation>Variantes</translation>
    </message>
    <message>
        <source>Variante %1 von %2</source>
        <translation>Variante %1 sur %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>zum Entfernen vorgemerkt</source>
        <translation>marquée pour la suppression</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l'image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choisir la position dans l'image</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposée</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposée</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Surétendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Œuvre d'art</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constant bas</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Couper les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger hautes lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centrée</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe dans le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller la courbe depuis le presse-papiers</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Retourner la courbe horizontalement</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Retourner la courbe verticalement</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger une courbe depuis un fichier</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Utiliser ce dégradé pour la géométrie</translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un modèle de dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Sans grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Avec grain argentique</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Traiter d&apos;abord les images sans grain argentique</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Traiter d&apos;abord les images avec grain argentique</translation>
    </message>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choisir le grain par défaut</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Quel style de grain préférez-vous ?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage (A)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Préréglage A sur l&apos;image actuelle</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage (B)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Préréglage B sur l&apos;image actuelle</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>La somme : toutes les étapes de A, puis toutes celles de B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Enregistrer le préréglage combiné</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans combiner</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden.</source>
        <translation>Le préréglage n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combiner des préréglages&lt;/b&gt;&lt;br&gt;Choisissez deux préréglages A et B. Le nouveau préréglage exécute toutes les étapes de A puis toutes celles de B. « Combiner » demande son nom ; il apparaît ensuite parmi les préréglages utilisateur.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Contrasté</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Clair et doux</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Sombre et intense</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style HDR comme point de départ</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style HDR</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lit la séquence en aller-retour.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lit la séquence vers l'avant.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lit la séquence vers l'arrière.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lance ou met en pause la lecture.</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Images par seconde de la lecture.</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fond enchaîné entre images voisines.</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Affiche les images avec leur pondération HDR.</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablit les valeurs par défaut de la lecture.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Ferme le lecteur de séquence.</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Sélecteur de texture</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Tampon de correction</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Éléments généraux</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Agrandissement de la vue de l&apos;image ; un double-clic revient à l&apos;agrandissement initial.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Affiche la vue des variations, où poussières et rayures ressortent.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue des variations.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Affiche l’aperçu avec ou sans les corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Affiche les sources de toutes les corrections, pas seulement celle sélectionnée.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Paramètres du tampon</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Minutie de la recherche de la meilleure source ; vaut à partir de la prochaine recherche.</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellente</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Large zone</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Très large zone</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Le prochain clic dans l’image place une nouvelle correction.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Recherche à nouveau la meilleure source de chaque correction automatique.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprime toutes les corrections.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Zone sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Fait à nouveau rechercher automatiquement la source de la correction sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprime la correction sélectionnée.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Ferme la fenêtre ; les corrections sont conservées.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment toutes les corrections ?</translation>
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
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment la correction sélectionnée ?</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>tous les fabricants</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Afficher uniquement les appareils de ce fabricant</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Enregistrer la liste comme page web et l&apos;ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Modèles d&apos;appareils pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre de recherche</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht als %1 gespeichert werden.</source>
        <translation>La liste des appareils n&apos;a pas pu être enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Modèle</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Centre de la plage de teintes de la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Teinte vers laquelle les couleurs choisies sont déplacées</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Centre de la plage de saturation de la couleur source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation vers laquelle les couleurs choisies sont déplacées</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Luminosité en dessous de laquelle la sélection s'estompe</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Luminosité vers laquelle les couleurs choisies sont déplacées</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvrir ou fermer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Faire participer le calque au calcul</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélever la couleur source dans l'image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Prélever la couleur cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monter le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descendre le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copier les réglages du calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Coller les réglages copiés</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Afficher le masque des zones modifiées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistrer le masque des zones modifiées</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Roue chromatique et curseurs du calque</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Paramètres source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Afficher ou masquer les curseurs de la couleur source</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur source</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Douceur de la transition aux bords de la sélection</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Paramètres cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copier la couleur source dans la cible</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Contraste de saturation dans les couleurs choisies</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Contraste de luminosité dans les couleurs choisies</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copier le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Remplacer vraiment ce calque par les réglages copiés ?</translation>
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
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les couleurs</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment les réglages de couleur ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Copier vraiment la couleur source dans la cible ?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Layer hinzufügen</source>
        <translation>Ajouter un calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Ajouter un calque de couleur (six au plus)</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment ce calque ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Agrandissement de la vue de l'image</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom 1 to 1</source>
        <translation>Un pixel de l'image par pixel d'écran</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar</source>
        <translation>L'image entière ; le cadre montre la partie visible. Cliquer ou glisser la déplace, la molette zoome.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>tooltip Color Adjust Window Colour Under The Mouse</source>
        <translation>Couleur sous le pointeur</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Echtzeit</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recalculer l'image pendant le glissement</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mask Color</source>
        <translation>Couleur de l'affichage du masque</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Couvrir en blanc plutôt qu'en noir les zones non prélevables</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Module couleur</translation>
    </message>
    <message>
        <source>Farbauswahl beenden</source>
        <translation>Terminer le prélèvement</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window End Color Pick</source>
        <translation>Terminer le prélèvement de couleur en cours</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung velorin</source>
        <translation>Développement RAW velorin</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Le type de scène pour lequel la préparation de l&apos;image est réglée.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Prise de vue nocturne</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes et intérieurs sombres</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Prise de vue en intérieur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plantes et fleurs</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Plans d&apos;eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macrophotographie</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Taille à laquelle chaque image chargée est redimensionnée.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Part du nombre de pixels de l&apos;original en pour cent ; 100 % conserve la taille.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filtre utilisé pour redimensionner l&apos;image.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit les images chargées dans l&apos;espace colorimétrique choisi.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique cible de la préparation.</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>ColorMatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB (D65)</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB (C)</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB (E)</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Règle la température de couleur des images chargées.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source lumineuse sous laquelle la photo a été prise.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Réglages de conversion des fichiers RAW.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Équilibre les ombres et les hautes lumières de l&apos;image RAW.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Adapter à l&apos;écran de l&apos;appareil</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapte la luminosité à l&apos;aperçu de l&apos;appareil.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Fixe les points noir et blanc après l&apos;adaptation à l&apos;aperçu.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Fait pivoter les images chargées selon leur orientation EXIF.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Supprime le bruit de l&apos;image au chargement.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit rapide.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Haute qualité</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit approfondie.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Réduction du bruit la plus poussée et la plus lente.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Quantité de détails conservée par la réduction du bruit.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>réduire davantage le bruit des images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les prises sombres sont plus bruitées et sont davantage débruitées.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Remplace les pixels isolés trop clairs du capteur.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Améliore l&apos;exposition des images chargées.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Détermine à nouveau les écarts d&apos;exposition de la série.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Supprime la dominante de couleur des zones sombres.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails des zones claires.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>utiliser les données brutes du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Travaille sur les données brutes du capteur du fichier RAW.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les images d&apos;une série entre elles.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement de qualité normale.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement précis.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très précis.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualité ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus précis, avec un temps de calcul très long.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille des bitmaps de comparaison de l&apos;alignement.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Taille MTB 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Taille MTB 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Taille MTB 6</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>recadrage automatique des images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Coupe les bords que l&apos;alignement laisse vides.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation utilisée pour déplacer les images.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>aucune interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>interpolation linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>interpolation quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>interpolation cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>interpolation en S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>interpolation en S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>interpolation en S cubique</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige les décalages latéraux de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige les rotations de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige les différences de taille entre les prises.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige les mouvements locaux dans l&apos;image.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrige les écarts les plus fins.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance jusqu&apos;à laquelle l&apos;alignement cherche des correspondances.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Affine l&apos;alignement en passes répétées.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les images fantômes des objets en mouvement.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser la MTB locale</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Recherche localement les zones en mouvement.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Type d&apos;objets en mouvement.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Intensité de la correction des images fantômes.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des transitions de la correction des images fantômes.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Pour les séries prises en panoramique.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablit tous les réglages à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher la fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Affiche cette fenêtre avant chaque chargement d&apos;un fichier RAW.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Applique les réglages et poursuit le chargement.</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : long temps de calcul</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Le mode d&apos;alignement ultra entraîne des temps de calcul très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow velorin Topic</source>
        <translation>&lt;h3&gt;Préparation des images&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow velorin</source>
        <translation>&lt;p&gt;Ces réglages s&apos;appliquent à chaque image chargée, surtout aux fichiers RAW.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;La mise à l&apos;échelle réduit les grandes images et accélère ainsi le traitement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Avec la rotation automatique, les photos en format portrait sont chargées à l&apos;endroit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Lampe fluorescente</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de fin de matinée/d&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel au nord</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Ausgelassen, beschädigt oder nicht lesbar (%1): %2</source>
        <translation>Ignorés, endommagés ou illisibles (%1) : %2</translation>
    </message>
    <message>
        <source>Nicht geschrieben (%1): %2</source>
        <translation>Images non écrites (%1) : %2</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder nicht lesbar, es wird keine Datei geschrieben.</source>
        <translation>Le fichier est endommagé ou illisible ; aucun fichier n&apos;est écrit pour lui.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>JPEG 2000 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Données source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisit le dossier contenant les images.</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Parcourt aussi les sous-dossiers du dossier source.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Données de sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisit le dossier où les résultats sont écrits.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format cible :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Format de fichier des résultats.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Ne liste que les images de ce type.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Ne liste que les fichiers dont le nom contient ce texte.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>HDR Vorbereitung velorin:</source>
        <translation>Préparation velorin :</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten velorin</source>
        <translation>Ouvre les réglages de préparation des images.</translation>
    </message>
    <message>
        <source>Bildstimmung:</source>
        <translation>Ambiance :</translation>
    </message>
    <message>
        <source>PP Voreinstellung Velorin:</source>
        <translation>Préréglage Velorin :</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Le look avec lequel chaque image est calculée.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>optimisation automatique des images</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise chaque image du lot séparément.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Les images trouvées ; seules les images cochées sont calculées.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablit les valeurs par défaut du traitement par lots.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Ferme le traitement par lots.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Calcule toutes les images cochées.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Ferme le navigateur d&apos;images.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d&apos;images</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir des dossiers source et cible valides...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le traitement</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext velorin</source>
        <translation>&lt;h3&gt;Navigateur d&apos;images&lt;/h3&gt;&lt;p&gt;Choisissez un dossier et ouvrez une image d&apos;un clic droit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext velorin</source>
        <translation>&lt;h3&gt;Traitement par lots&lt;/h3&gt;&lt;p&gt;Choisissez les dossiers source et cible, un look et un format ; toutes les images cochées sont calculées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Recherche d&apos;images dans le dossier...</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Arrêt en cours</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Quellordner wählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielordner wählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Fortschritt beim Einlesen der Bilder</source>
        <translation>Progression de la lecture des photos</translation>
    </message>
    <message>
        <source>Meldungen der Stapelverarbeitung</source>
        <translation>Messages du traitement par lots</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Das Programm wurde vor diesem Bild beendet, es wurde keine Datei geschrieben.</source>
        <translation>Le programme s&apos;est terminé avant cette image, aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Die Berechnung wurde beim Beenden des Programms abgebrochen, es wurde keine Datei geschrieben.</source>
        <translation>Le calcul a été interrompu à la fermeture du programme, aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 von %2 Bildern geschrieben</source>
        <translation>%1 images écrites sur %2</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé(s)</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>geschätzte Restzeit</source>
        <translation>temps restant estimé</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht geladen werden, es wurde keine Datei geschrieben.</source>
        <translation>Le fichier image n'a pas pu être chargé ; aucun fichier n'a été écrit.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Proportions de l&apos;image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Personnalisé A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film de poche</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Petit format carré</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Nombre d&apos;or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale (États-Unis)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale (États-Unis)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(vertical)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Remet le recadrage au plus grand rectangle des proportions choisies.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Proportions du recadrage.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Part de largeur de proportions personnalisées.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Part de hauteur de proportions personnalisées.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Redimensionne le recadrage symétriquement autour de son centre.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Aucune ligne d&apos;aide.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Lignes d&apos;aide au nombre d&apos;or.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Lignes d&apos;aide aux tiers.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d&apos;or comme guide.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marque le centre du recadrage.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Retourne la spirale horizontalement.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Retourne la spirale verticalement.</translation>
    </message>
    <message>
        <source>Seitenverhältnis zurücksetzen</source>
        <translation>Réinitialiser les proportions</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Breite des Seitenverhältnisses</source>
        <translation>Largeur des proportions</translation>
    </message>
    <message>
        <source>Höhe des Seitenverhältnisses</source>
        <translation>Hauteur des proportions</translation>
    </message>
    <message>
        <source>Symmetrisch um die Mitte</source>
        <translation>Symétrique autour du centre</translation>
    </message>
    <message>
        <source>Keine Hilfslinien</source>
        <translation>Aucune ligne d&apos;aide</translation>
    </message>
    <message>
        <source>Goldener Schnitt</source>
        <translation>Nombre d&apos;or</translation>
    </message>
    <message>
        <source>Drittel</source>
        <translation>Tiers</translation>
    </message>
    <message>
        <source>Goldene Spirale</source>
        <translation>Spirale dorée</translation>
    </message>
    <message>
        <source>Mitte markieren</source>
        <translation>Marquer le centre</translation>
    </message>
    <message>
        <source>Spirale waagerecht spiegeln</source>
        <translation>Retourner la spirale horizontalement</translation>
    </message>
    <message>
        <source>Spirale senkrecht spiegeln</source>
        <translation>Retourner la spirale verticalement</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>ScalePresetNone</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>1/2 de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>1/4 de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>1/9 de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>1/16 de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>1/25 de la surface</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>1/100 de la surface</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook (largeur 1200)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook (largeur 820)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr (largeur 2048)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr (largeur 1600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram (largeur 1080)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram (largeur 600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn (largeur 1536)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn (largeur 974)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn (largeur 646)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn (largeur 550)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest (largeur 1000)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest (largeur 600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter (largeur 1500)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter (largeur 1024)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter (largeur 400)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing (largeur 1280)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing (largeur 984)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube (largeur 2560)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube (largeur 800)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Écran (largeur 3840)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Écran (largeur 2560)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Écran (largeur 1920)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Écran (largeur 1600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Écran (largeur 1280)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Écran (largeur 1024)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Écran (largeur 800)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Écran (largeur 640)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Écran (hauteur 2160)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Écran (hauteur 1440)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Écran (hauteur 1200)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Écran (hauteur 1080)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Écran (hauteur 1024)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Écran (hauteur 768)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Écran (hauteur 600)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Écran (hauteur 480)</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 mégapixel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Enregistre l&apos;image recadrée à la taille choisie.</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Retour au recadrage ; la taille choisie est conservée.</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Redimensionner et enregistrer</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Tailles prédéfinies</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Choisit une taille cible ; seules les tailles qui réduisent l&apos;image sont proposées.</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Réduit les deux côtés à ce pourcentage.</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Largeur cible en pixels ; la hauteur suit les proportions.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Hauteur cible en pixels ; la largeur suit les proportions.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte écrit dans l&apos;image enregistrée.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Place un cadre assombri derrière le texte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Petit texte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texte moyen.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Grand texte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Texte en bas.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Texte en haut.</translation>
    </message>
    <message>
        <source>Kasten hinter dem Text</source>
        <translation>Cadre derrière le texte</translation>
    </message>
    <message>
        <source>Kleine Schrift</source>
        <translation>Petit texte</translation>
    </message>
    <message>
        <source>Mittlere Schrift</source>
        <translation>Texte moyen</translation>
    </message>
    <message>
        <source>Große Schrift</source>
        <translation>Grand texte</translation>
    </message>
    <message>
        <source>Text unten</source>
        <translation>Texte en bas</translation>
    </message>
    <message>
        <source>Text oben</source>
        <translation>Texte en haut</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Réinitialise tous les réglages du recadrage.</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Réduire et enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Choisit la taille à laquelle le recadrage est enregistré.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistre l&apos;image avec son recadrage et sa légende.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadre la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Ferme la fenêtre sans enregistrer.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Ferme la fenêtre sans recadrer la série.</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer et enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage dans l&apos;image en pleine taille.</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel</source>
        <translation>%1 x %2  pixels</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Température de couleur de la prise de vue : des valeurs basses refroidissent l’image, des valeurs hautes la réchauffent.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevée </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Précision du débruitage et de la netteté ; une qualité plus élevée prend plus de temps.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Réduit le bruit de luminance.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit chromatique</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Réduit le bruit chromatique.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Lisse les grandes taches de couleur des zones calmes.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Effet de bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Réduit le bruit en bandes.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Lisse les structures fines.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Supprime les pixels isolés trop clairs ou trop sombres.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Accentue les contours de l’image.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Déplace les couleurs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Déplace les couleurs entre magenta et vert.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Déplace les couleurs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Éclaircit ou assombrit les tons clairs.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Teinte les tons clairs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Teinte les tons clairs entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Teinte les tons clairs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Éclaircit ou assombrit les tons sombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Teinte les tons sombres entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Teinte les tons sombres entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Teinte les tons sombres entre jaune et bleu.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Modifie l’exposition par diaphragmes entiers.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL fin</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Modifie finement l’exposition, jusqu’à un diaphragme.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Donne plus d’éclat à l’image sans brûler les hautes lumières.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Éclaircit ou assombrit les tons moyens.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Adapte la luminosité au contenu de l’image.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Diminue ou augmente le contraste.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Éclaircit ou assombrit les ombres.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Rapproche les ombres de la luminosité moyenne.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Rapproche les hautes lumières de la luminosité moyenne.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Éclaircit ou assombrit les hautes lumières.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Modifie doucement le contraste sur de grandes zones.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Définit quel ton devient noir.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Définit quel ton devient blanc.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Renforce ou adoucit le contraste des structures moyennes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Effet de la clarté dans les ombres.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Effet de la clarté dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Effet de la clarté dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Renforce ou adoucit les structures les plus fines.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Effet des microdétails dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Effet des microdétails dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Effet des microdétails dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Adoucit ou accentue les détails.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrige la frange verte vers les bords.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrige la frange bleue vers les bords.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrige la frange rouge vers les bords.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Supprime les franges colorées des contours contrastés.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Renforce davantage les couleurs faibles que les couleurs vives.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Modifie la saturation de toutes les couleurs.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation des couleurs dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation des couleurs dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Rend les couleurs plus claires et plus tendres.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Délave les couleurs et renforce le contraste.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Relève le canal rouge dans les tons moyens.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Relève le canal vert dans les tons moyens.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Relève le canal bleu dans les tons moyens.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Fait tourner toutes les teintes de l’angle choisi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturation des tons rouges.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturation des tons orange.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturation des tons jaunes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturation des tons verts.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturation des tons bleu ciel.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturation des tons bleu roi.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturation des tons violets.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturation des tons magenta.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Assombrit ou éclaircit les bords de l’image.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d’objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsion en barillet ou en coussinet.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Fait pivoter l’image, par exemple pour redresser l’horizon.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Incline la perspective vers l’avant ou l’arrière.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Pivote la perspective vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Agrandit ou réduit l’image.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Corrige les lignes fuyantes entre gauche et droite.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Corrige les lignes fuyantes entre haut et bas.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Étire l’image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Étire l’image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Rend l’image plus étroite ou plus large.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Décale l’image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Décale l’image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Brume &amp; brouillard</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Supprime la brume et le brouillard de l’image.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Récupérer les reflets</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Rend du détail aux hautes lumières presque brûlées.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Réduire la lumière parasite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Réduit le voile gris de la lumière parasite dans l’objectif.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polariseur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Agit comme un filtre polarisant : ciel plus profond, moins de reflets.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Adoucit l’image par un flou.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Pose une lueur douce autour des zones claires.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Vire l’image au sépia.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Ajoute du grain argentique.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Donne à l’image l’aspect d’un vieux tirage.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Dégradé haut</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Assombrit ou éclaircit le haut de l’image par un dégradé.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Dégradé bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Assombrit ou éclaircit le bas de l’image par un dégradé.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Dégradé gauche</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Assombrit ou éclaircit la gauche de l’image par un dégradé.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Dégradé droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Assombrit ou éclaircit la droite de l’image par un dégradé.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Part du rouge, du vert et du bleu dans la balance des blancs (0 à 255) ; la pipette la prend dans l’image.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Ajuste l’image corrigée pour qu’il ne reste aucun bord vide.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Pour les panoramas à 360 degrés : les bords gauche et droit se rejoignent.</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Affiche tous les groupes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Affiche seulement le groupe « %1 ».</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Débruitage / netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit de l’image</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté de l’image</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction des blancs</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction des noirs</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur IL</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité &amp; contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres &amp; lumières</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Microdétails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des franges</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>FX couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l’objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction du trapèze</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport d’aspect</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage de l’image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Eigene Einstellungen</source>
        <translation>Réglages personnels</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Remet tous les réglages de cette section à leur valeur par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Indique si cette section a ses valeurs par défaut ou vos propres réglages ; elle n’a pas de préréglages.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Choisit un préréglage pour cette section.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Remettre les réglages de cette section à leurs valeurs par défaut ?</translation>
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
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Écraser vos réglages de la section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment écraser vos propres réglages de cette section ?</translation>
    </message>
    <message>
        <source>%1 zurücksetzen</source>
        <translation>Réinitialiser %1</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prend la balance des blancs sur une zone neutre de l’aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Réinitialise la couleur de la balance des blancs.</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracez une ligne le long de l’horizon dans l’aperçu ; l’image est redressée d’après elle.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Affiche un cercle avec l’angle pendant la rotation.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Affiche une grille sur l’aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Espacement des lignes de la grille.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacité des lignes de la grille.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maître</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Rouge, vert et bleu du pixel de l’aperçu sous la souris.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Teinte, saturation et luminosité du pixel de l’aperçu sous la souris.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Développe l’image d’aperçu réduite pour un aperçu plus rapide.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Met l’aperçu à l’échelle en douceur au lieu d’afficher des pixels nets.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Agrandissement de l’aperçu ; un double-clic affiche l’image entière.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l’aperçu à l’écran seulement ; le développement reste inchangé.</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre : ajoute de la couverture au masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre jusqu&apos;à une limite : ajoute de la couverture, au plus jusqu&apos;à l&apos;opacité du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Gommer : retire de la couverture au masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Gommer jusqu&apos;à une limite : retire de la couverture, au plus jusqu&apos;à l&apos;opacité du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Lisser : adoucit le masque sous le pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Masque à partir d&apos;une couleur : un clic dans l&apos;image sélectionne les couleurs ou luminosités semblables</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir : un clic remplit la zone contiguë du masque</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Détection des bords</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Forme de pinceau surface : le pinceau s'étend depuis son centre et s'arrête aux bords</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Forme de pinceau rayons : des rayons partant du centre, affaiblis par chaque bord traversé</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Sélection par couleur : les couleurs semblables entrent dans le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Sélection par luminance : les luminosités semblables entrent dans le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Tolérance de la sélection : l'écart permis de couleur ou de luminosité</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Opacité du pinceau ; pour le remplissage, le niveau de remplissage</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Détection des bords : à quel point le pinceau s'arrête aux bords de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Douceur du bord du pinceau</translation>
    </message>
    <message>
        <source>Malen</source>
        <translation>Peindre</translation>
    </message>
    <message>
        <source>Malen bis zur Grenze</source>
        <translation>Peindre jusqu&apos;à une limite</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Gommer</translation>
    </message>
    <message>
        <source>Radieren bis zur Grenze</source>
        <translation>Gommer jusqu&apos;à une limite</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Maske aus einer Farbe</source>
        <translation>Masque à partir d&apos;une couleur</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Pinselform Fläche</source>
        <translation>Forme de pinceau surface</translation>
    </message>
    <message>
        <source>Auswahl nach Farbe</source>
        <translation>Sélection par couleur</translation>
    </message>
    <message>
        <source>Pinselform Strahlen</source>
        <translation>Forme de pinceau rayons</translation>
    </message>
    <message>
        <source>Auswahl nach Helligkeit</source>
        <translation>Sélection par luminance</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>L&apos;image entière avec la partie visible encadrée ; cliquez ou faites glisser pour déplacer la vue</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Affiche l&apos;image pixel pour pixel (1:1)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Agrandissement de la vue de l&apos;image</translation>
    </message>
    <message>
        <source>Bild in Originalgröße (1:1)</source>
        <translation>Image en taille réelle (1:1)</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Ferme le peintre sélectif ; les masques et les réglages sont conservés</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Visibilité du masque choisi sur l&apos;image (M : masqué, Maj+M : plein)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Couleur dans laquelle le masque apparaît sur l&apos;image</translation>
    </message>
    <message>
        <source>Maskenfarbe Weiß</source>
        <translation>Couleur du masque blanc</translation>
    </message>
    <message>
        <source>Maskenfarbe Rot</source>
        <translation>Couleur du masque rouge</translation>
    </message>
    <message>
        <source>Maskenfarbe Orange</source>
        <translation>Couleur du masque orange</translation>
    </message>
    <message>
        <source>Maskenfarbe Gelb</source>
        <translation>Couleur du masque jaune</translation>
    </message>
    <message>
        <source>Maskenfarbe Grün</source>
        <translation>Couleur du masque vert</translation>
    </message>
    <message>
        <source>Maskenfarbe Cyan</source>
        <translation>Couleur du masque cyan</translation>
    </message>
    <message>
        <source>Maskenfarbe Blau</source>
        <translation>Couleur du masque bleu</translation>
    </message>
    <message>
        <source>Maskenfarbe Violett</source>
        <translation>Couleur du masque violet</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Contrôle du masque</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Active ou désactive le masque choisi</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choisit le masque de ce type</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprime le masque avec tous ses réglages</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Force avec laquelle le masque agit</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Mode de fusion avec lequel le masque est fondu dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annule la dernière modification du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Rétablit la modification annulée</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverse le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Vide le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Réduit légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Réduit fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Agrandit légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Agrandit fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Lisse légèrement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Lisse fortement les bords du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copie le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Remplace le masque par celui copié</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Colle le masque copié : la valeur la plus grande reste</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Colle le masque copié : la valeur la plus petite reste</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Colle le masque copié : valeur la plus grande moins la plus petite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistre le masque comme fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charge un fichier image comme masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Réinitialise les réglages de cette section</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Échelle H</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Échelle V</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Perspective H</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Perspective V</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Décalage H</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Décalage V</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure de l'image</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment le masque subordonné ?</translation>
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
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Réinitialiser vraiment les réglages de cette section ?</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques pour les effets standard</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques pour les images incrustées</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques pour les textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Carte de profondeur pour les effets 3D</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masques pour les filtres de couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masques de coloration</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Cliquer pour charger une image pour ce masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répéter l'image là où elle ne remplit pas la surface</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Garder les proportions de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Retourner l'image horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Retourner l'image verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Proportions de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Taille de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Déplacer l'image horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Déplacer l'image verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Luminosité de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Contraste de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Saturation des couleurs de l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Cliquer pour choisir une texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Étirement horizontal de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Étirement vertical de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Perspective horizontale de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Perspective verticale de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Déplacer la texture horizontalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Déplacer la texture verticalement</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Luminosité de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma du canal rouge</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma du canal vert</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma du canal bleu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Couleurs de la texture ou de la photo</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Reflets de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Part de la structure de la photo qui transparaît</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Distorsion horizontale de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Distorsion verticale de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Choisir la perspective horizontale dans l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Choisir la perspective verticale dans l'image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Afficher les repères de la perspective horizontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Afficher les repères de la perspective verticale</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fondu de l'original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Exposition +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Exposition −</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Coloration +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Coloration −</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Décalage de teinte</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Détails +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Détails −</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Contraste +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Contraste −</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauté</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Fondu de l'effet</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Montage %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Filtre jaune-vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Coloration %1</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de géométries</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Supprimer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les géométries ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la géométrie sélectionnée : du losange au rectangle en passant par l&apos;ellipse.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Bord de la géométrie sélectionnée : fondu doux ou limite nette.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Intensité de l&apos;effet à l&apos;intérieur de la géométrie sélectionnée.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Affichage fort</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Affichage faible</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Rétablit les géométries telles que l&apos;effet les avait à la création de sa page.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Nouvelle géométrie positive : l&apos;effet agit à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Nouvelle géométrie négative : elle retire l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverse la géométrie sélectionnée (positive ou négative).</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Place une copie de la géométrie sélectionnée au centre de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprime la géométrie sélectionnée.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverse toutes les géométries.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Affiche l&apos;image sans affichage du masque.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Affiche le masque de la géométrie sélectionnée ; un clic droit choisit l&apos;intensité de l&apos;affichage.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Affiche le masque de toutes les géométries ; un clic droit choisit l&apos;intensité de l&apos;affichage.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Sélectionne la géométrie suivante.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Sélectionne la géométrie précédente.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Ferme la fenêtre ; les géométries restent attachées à l&apos;effet.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Affiche les boutons pour charger, enregistrer et supprimer cette texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masque à nouveau les boutons de cette texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Crée la texture de cet emplacement à partir d&apos;une image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistre la texture de cet emplacement comme image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprime la texture de cet emplacement</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Affiche les boutons pour toute la base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Charge un fichier de base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistre toutes les textures dans un fichier de base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Supprime toutes vos propres textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Remplit les emplacements vides à partir des textures existantes</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Ferme la sélection de textures</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Créer la base de textures</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Voulez-vous vraiment créer la base de textures ?</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Bascule entre une roue chromatique continue et une roue par paliers</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Ferme la roue chromatique sans choisir de couleur</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Peintre sélectif</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Test de vitesse</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Choisit la taille du texte de la page de résultats.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Termine le test de vitesse et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Textgröße</source>
        <translation>Taille du texte</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Test de vitesse</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Éclairage de structure</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Points</translation>
    </message>
    <message>
        <source> - %1 logical cores</source>
        <translation> - %1 cœurs logiques</translation>
    </message>
    <message>
        <source>dd.MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Ergebnis des Benchmarks</source>
        <translation>Résultat du benchmark</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Module RAW</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Développe toutes les images de la série avec ces réglages et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans développer les images.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajoute un nouveau profil utilisateur avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Rétablit tous les réglages à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Rétablit les réglages aux valeurs enregistrées dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d’appareil et profils utilisateur ; un clic droit sur une entrée propose sélectionner, renommer et supprimer.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistre les réglages dans le profil choisi.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Choisit le profil de l’appareil de cette série.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Rétablir les réglages aux valeurs enregistrées ?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Impossible d’ajouter d’autres profils utilisateur.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Supprimer vraiment ce profil ?</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver l'image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l'image</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe velorin Browser</source>
        <translation>Une image trouvée dans le dossier. Un double-clic sur son aperçu, ou le menu contextuel, l'ouvre dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe velorin</source>
        <translation>Une image trouvée dans le dossier. Seules les images cochées sont traitées ; le menu contextuel l'ouvre, la désactive ou la retire.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l'image</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d'expositions n'a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
</context>
<context>
    <name>GUI::CSlider</name>
    <message>
        <source>%1: Wert</source>
        <translation>%1 : valeur</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Waagrecht blättern</source>
        <translation>Faire défiler horizontalement</translation>
    </message>
    <message>
        <source>Senkrecht blättern</source>
        <translation>Faire défiler verticalement</translation>
    </message>
    <message>
        <source>%1 waagrecht blättern</source>
        <translation>Faire défiler %1 horizontalement</translation>
    </message>
    <message>
        <source>%1 senkrecht blättern</source>
        <translation>Faire défiler %1 verticalement</translation>
    </message>
</context>
<context>
    <name>CCropLabel</name>
    <message>
        <source>Zuschnitt</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Die Pfeiltasten verschieben den Zuschnitt, mit Alt ändern sie seine Größe; mit Umschalt gehen beide in größeren Schritten.</source>
        <translation>Les touches fléchées déplacent le recadrage, avec Alt elles en changent la taille ; avec Maj, les deux avancent par pas plus grands.</translation>
    </message>
</context>
</TS>
