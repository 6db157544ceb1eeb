<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series image</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Preparing image</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht. Nicht geladen: %1</source>
        <translation>The maximum number of image files that can be loaded has been reached. Not loaded: %1</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The resolution of the loaded image file is too low.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculating HDR image</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing exposure series</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR calculation finished</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculating image alignment</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Temporarily re-exposing the master image</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calculating rotation alignment</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculating shift alignment</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calculating zoom alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculating detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculating micro-detail alignment</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>reached no improvement</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring the master image</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating the exposure series previews</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detecting ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculating exposure series optimisation</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Measuring the exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure series optimisation finished</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Deactivate blurred images</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Deactivate exposure problems</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Deactivate all</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Exposure series analysis</translation>
    </message>
    <message>
        <source>Gewichtsbasiert</source>
        <translation>Weight-based</translation>
    </message>
    <message>
        <source>Inhaltsbasiert</source>
        <translation>Content-based</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Automatic edge matching</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>Stencil copy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>No edge matching</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Which method should be used to match the edges automatically?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Stencil copy:&lt;/b&gt; copies matching patches of the picture over the seams.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>&lt;br&gt;&lt;b&gt;Radial:&lt;/b&gt; keeps the centre and fades outwards into the shifted picture.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>&lt;br&gt;&lt;b&gt;Symmetry:&lt;/b&gt; blends every row and column with its mirror image.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>&lt;br&gt;&lt;b&gt;No edge matching:&lt;/b&gt; uses the picture as it is.</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Structure size</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>very fine structures</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>fine structures</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>coarse structures</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Which kind of structures do you want to match?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Very fine:&lt;/b&gt; small patches, for fine grain such as sand or fabric.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>&lt;br&gt;&lt;b&gt;Fine:&lt;/b&gt; medium patches, for most surfaces.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>&lt;br&gt;&lt;b&gt;Coarse:&lt;/b&gt; large patches, for stones, bark or clouds.</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Brightness matching</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Match brightness</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Do not match</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Should the brightness be matched automatically?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>&lt;br&gt;&lt;br&gt;Evens out light falloff and bright or dark areas, so the texture repeats without visible patches.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Methode auswählen?</source>
        <translation>Choose a method?</translation>
    </message>
    <message>
        <source>Welche Methode wollen Sie für die Signifikanzprüfung anwenden?</source>
        <translation>Which method do you want to use for the significance check?</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Ungenutztes Bild entfernen?</source>
        <translation>Remove unused image?</translation>
    </message>
    <message>
        <source>Ungenutzte Bilder entfernen?</source>
        <translation>Remove unused images?</translation>
    </message>
    <message>
        <source>Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the unused image from memory?</translation>
    </message>
    <message>
        <source>Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?</source>
        <translation>Do you want to remove the %1 unused images (of %2) from memory?</translation>
    </message>
    <message>
        <source>Neu Laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Nicht neu laden</source>
        <translation>Do not reload</translation>
    </message>
    <message>
        <source>Reduzierte Bildasequenz laden?</source>
        <translation>Load the reduced image sequence?</translation>
    </message>
    <message>
        <source>Wollen Sie die reduzierte Bildsequenz erneut einladen?</source>
        <translation>Do you want to load the reduced image sequence again?</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Create exposure series</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>How many exposures should the series contain?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Seven</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Nine</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Eleven</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Which exposure range should the series cover?</translation>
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
        <translation>Which method should be used?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposure (EV)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Bias frames</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Dark frames</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Flat frames</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Light frames</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Stack image sequence</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Which kind of frames do you want to stack?</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Clear the field</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Das Programm läuft bereits (Prozess %1), antwortet aber nicht.</source>
        <translation>The program is already running (process %1) but does not respond.</translation>
    </message>
    <message>
        <source>Nicht geöffnet: %1</source>
        <translation>Not opened: %1</translation>
    </message>
    <message>
        <source>Beenden Sie das laufende Programm oder warten Sie, bis es wieder antwortet, und versuchen Sie es dann erneut.</source>
        <translation>Close the running program or wait until it responds again, then try again.</translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file has been saved - this project will be loaded automatically at the next regular program start.</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
</context>
<context>
    <name>ExifTexts</name>
    <message>
        <source>Bildbreite</source>
        <translation>Image width</translation>
    </message>
    <message>
        <source>Bildhöhe</source>
        <translation>Image height</translation>
    </message>
    <message>
        <source>Bits je Farbkomponente</source>
        <translation>Bits per component</translation>
    </message>
    <message>
        <source>Kompressionsverfahren</source>
        <translation>Compression scheme</translation>
    </message>
    <message>
        <source>Pixelaufbau</source>
        <translation>Pixel composition</translation>
    </message>
    <message>
        <source>Bildtitel</source>
        <translation>Image title</translation>
    </message>
    <message>
        <source>Hersteller des Aufnahmegeräts</source>
        <translation>Camera manufacturer</translation>
    </message>
    <message>
        <source>Modell des Aufnahmegeräts</source>
        <translation>Camera model</translation>
    </message>
    <message>
        <source>Lage der Bilddaten</source>
        <translation>Image data location</translation>
    </message>
    <message>
        <source>Ausrichtung des Bildes</source>
        <translation>Orientation of the image</translation>
    </message>
    <message>
        <source>Anzahl der Farbkomponenten</source>
        <translation>Number of components</translation>
    </message>
    <message>
        <source>Zeilen je Streifen</source>
        <translation>Rows per strip</translation>
    </message>
    <message>
        <source>Bytes je komprimiertem Streifen</source>
        <translation>Bytes per compressed strip</translation>
    </message>
    <message>
        <source>Auflösung in der Breite</source>
        <translation>Resolution in width</translation>
    </message>
    <message>
        <source>Auflösung in der Höhe</source>
        <translation>Resolution in height</translation>
    </message>
    <message>
        <source>Anordnung der Bilddaten</source>
        <translation>Image data arrangement</translation>
    </message>
    <message>
        <source>Seitenname</source>
        <translation>Page name</translation>
    </message>
    <message>
        <source>X-Position des Bildes</source>
        <translation>X position of the image</translation>
    </message>
    <message>
        <source>Y-Position des Bildes</source>
        <translation>Y position of the image</translation>
    </message>
    <message>
        <source>Einheit der Auflösung</source>
        <translation>Unit of the resolution</translation>
    </message>
    <message>
        <source>Seitennummer</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>Übertragungsfunktion</source>
        <translation>Transfer function</translation>
    </message>
    <message>
        <source>Verwendete Software</source>
        <translation>Software used</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit der Dateiänderung</source>
        <translation>File change date and time</translation>
    </message>
    <message>
        <source>Urheber des Bildes</source>
        <translation>Person who created the image</translation>
    </message>
    <message>
        <source>Rechner, auf dem das Bild entstand</source>
        <translation>Computer on which the image was made</translation>
    </message>
    <message>
        <source>Farbort des Weißpunkts</source>
        <translation>White point chromaticity</translation>
    </message>
    <message>
        <source>Farborte der Primärfarben</source>
        <translation>Chromaticities of the primaries</translation>
    </message>
    <message>
        <source>Koeffizienten der Farbraummatrix</source>
        <translation>Colour space matrix coefficients</translation>
    </message>
    <message>
        <source>Unterabtastung von Y zu C</source>
        <translation>Subsampling of Y to C</translation>
    </message>
    <message>
        <source>Lage von Y und C</source>
        <translation>Position of Y and C</translation>
    </message>
    <message>
        <source>Schwarz- und Weißreferenz</source>
        <translation>Black and white reference values</translation>
    </message>
    <message>
        <source>Bewertung (Windows)</source>
        <translation>Rating (Windows)</translation>
    </message>
    <message>
        <source>Bewertung in Prozent (Windows)</source>
        <translation>Rating in per cent (Windows)</translation>
    </message>
    <message>
        <source>Urheberrechtsinhaber</source>
        <translation>Copyright holder</translation>
    </message>
    <message>
        <source>Belichtungszeit</source>
        <translation>Exposure time</translation>
    </message>
    <message>
        <source>Blendenzahl</source>
        <translation>F-number</translation>
    </message>
    <message>
        <source>ICC-Profildaten</source>
        <translation>ICC profile data</translation>
    </message>
    <message>
        <source>Belichtungsprogramm</source>
        <translation>Exposure program</translation>
    </message>
    <message>
        <source>Spektrale Empfindlichkeit</source>
        <translation>Spectral sensitivity</translation>
    </message>
    <message>
        <source>ISO-Empfindlichkeit</source>
        <translation>ISO speed</translation>
    </message>
    <message>
        <source>Optoelektrischer Umrechnungsfaktor</source>
        <translation>Optoelectric conversion factor</translation>
    </message>
    <message>
        <source>Exif-Version</source>
        <translation>Exif version</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit der Aufnahme</source>
        <translation>Date and time of capture</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit der Digitalisierung</source>
        <translation>Date and time of digitisation</translation>
    </message>
    <message>
        <source>Bedeutung der Komponenten</source>
        <translation>Meaning of each component</translation>
    </message>
    <message>
        <source>Kompressionsgrad</source>
        <translation>Image compression mode</translation>
    </message>
    <message>
        <source>Verschlusszeit</source>
        <translation>Shutter speed</translation>
    </message>
    <message>
        <source>Blende</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Belichtungskorrektur</source>
        <translation>Exposure compensation</translation>
    </message>
    <message>
        <source>Größte Blendenöffnung</source>
        <translation>Maximum lens aperture</translation>
    </message>
    <message>
        <source>Entfernung zum Motiv</source>
        <translation>Subject distance</translation>
    </message>
    <message>
        <source>Belichtungsmessung</source>
        <translation>Metering mode</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Brennweite</source>
        <translation>Focal length</translation>
    </message>
    <message>
        <source>Motivbereich</source>
        <translation>Subject area</translation>
    </message>
    <message>
        <source>Kommentar des Benutzers</source>
        <translation>User comment</translation>
    </message>
    <message>
        <source>Sekundenbruchteile der Dateiänderung</source>
        <translation>Subseconds of the file change</translation>
    </message>
    <message>
        <source>Sekundenbruchteile der Aufnahme</source>
        <translation>Subseconds of the capture</translation>
    </message>
    <message>
        <source>Sekundenbruchteile der Digitalisierung</source>
        <translation>Subseconds of the digitisation</translation>
    </message>
    <message>
        <source>Titel (Windows)</source>
        <translation>Title (Windows)</translation>
    </message>
    <message>
        <source>Kommentar (Windows)</source>
        <translation>Comment (Windows)</translation>
    </message>
    <message>
        <source>Autor (Windows)</source>
        <translation>Author (Windows)</translation>
    </message>
    <message>
        <source>Stichwörter (Windows)</source>
        <translation>Keywords (Windows)</translation>
    </message>
    <message>
        <source>Thema (Windows)</source>
        <translation>Subject (Windows)</translation>
    </message>
    <message>
        <source>Unterstützte Flashpix-Version</source>
        <translation>Supported Flashpix version</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>Gültige Bildbreite</source>
        <translation>Valid image width</translation>
    </message>
    <message>
        <source>Gültige Bildhöhe</source>
        <translation>Valid image height</translation>
    </message>
    <message>
        <source>Zugehörige Tondatei</source>
        <translation>Related audio file</translation>
    </message>
    <message>
        <source>Blitzenergie</source>
        <translation>Flash energy</translation>
    </message>
    <message>
        <source>Ortsfrequenzgang</source>
        <translation>Spatial frequency response</translation>
    </message>
    <message>
        <source>Sensorauflösung in der Breite</source>
        <translation>Focal plane X resolution</translation>
    </message>
    <message>
        <source>Sensorauflösung in der Höhe</source>
        <translation>Focal plane Y resolution</translation>
    </message>
    <message>
        <source>Einheit der Sensorauflösung</source>
        <translation>Focal plane resolution unit</translation>
    </message>
    <message>
        <source>Lage des Motivs</source>
        <translation>Subject location</translation>
    </message>
    <message>
        <source>Belichtungsindex</source>
        <translation>Exposure index</translation>
    </message>
    <message>
        <source>Sensortyp</source>
        <translation>Sensing method</translation>
    </message>
    <message>
        <source>Quelle der Datei</source>
        <translation>File source</translation>
    </message>
    <message>
        <source>Art der Szene</source>
        <translation>Scene type</translation>
    </message>
    <message>
        <source>Farbfiltermuster</source>
        <translation>Colour filter array pattern</translation>
    </message>
    <message>
        <source>Besondere Bildverarbeitung</source>
        <translation>Custom image processing</translation>
    </message>
    <message>
        <source>Belichtungsmodus</source>
        <translation>Exposure mode</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Digitaler Zoomfaktor</source>
        <translation>Digital zoom ratio</translation>
    </message>
    <message>
        <source>Brennweite bei Kleinbild</source>
        <translation>Focal length in 35 mm film</translation>
    </message>
    <message>
        <source>Aufnahmeart</source>
        <translation>Scene capture type</translation>
    </message>
    <message>
        <source>Verstärkung</source>
        <translation>Gain control</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Beschreibung der Geräteeinstellungen</source>
        <translation>Device settings description</translation>
    </message>
    <message>
        <source>Entfernungsbereich des Motivs</source>
        <translation>Subject distance range</translation>
    </message>
    <message>
        <source>Eindeutige Bildkennung</source>
        <translation>Unique image ID</translation>
    </message>
    <message>
        <source>Besitzer der Kamera</source>
        <translation>Camera owner</translation>
    </message>
    <message>
        <source>Seriennummer der Kamera</source>
        <translation>Camera serial number</translation>
    </message>
    <message>
        <source>Brennweiten- und Blendenbereich des Objektivs</source>
        <translation>Focal length and aperture range of the lens</translation>
    </message>
    <message>
        <source>Hersteller des Objektivs</source>
        <translation>Lens manufacturer</translation>
    </message>
    <message>
        <source>Modell des Objektivs</source>
        <translation>Lens model</translation>
    </message>
    <message>
        <source>Seriennummer des Objektivs</source>
        <translation>Lens serial number</translation>
    </message>
    <message>
        <source>Version der GPS-Angaben</source>
        <translation>GPS tag version</translation>
    </message>
    <message>
        <source>Nördliche oder südliche Breite</source>
        <translation>North or south latitude</translation>
    </message>
    <message>
        <source>Breitengrad</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Östliche oder westliche Länge</source>
        <translation>East or west longitude</translation>
    </message>
    <message>
        <source>Längengrad</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Bezug der Höhe</source>
        <translation>Altitude reference</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>GPS-Zeit (Atomuhr)</source>
        <translation>GPS time (atomic clock)</translation>
    </message>
    <message>
        <source>Für die Messung genutzte Satelliten</source>
        <translation>Satellites used for the measurement</translation>
    </message>
    <message>
        <source>Zustand des GPS-Empfängers</source>
        <translation>GPS receiver status</translation>
    </message>
    <message>
        <source>GPS-Messverfahren</source>
        <translation>GPS measurement mode</translation>
    </message>
    <message>
        <source>Messgenauigkeit</source>
        <translation>Measurement precision</translation>
    </message>
    <message>
        <source>Einheit der Geschwindigkeit</source>
        <translation>Speed unit</translation>
    </message>
    <message>
        <source>Geschwindigkeit des GPS-Empfängers</source>
        <translation>Speed of the GPS receiver</translation>
    </message>
    <message>
        <source>Bezug der Bewegungsrichtung</source>
        <translation>Reference for the direction of movement</translation>
    </message>
    <message>
        <source>Bewegungsrichtung</source>
        <translation>Direction of movement</translation>
    </message>
    <message>
        <source>Bezug der Aufnahmerichtung</source>
        <translation>Reference for the image direction</translation>
    </message>
    <message>
        <source>Aufnahmerichtung</source>
        <translation>Image direction</translation>
    </message>
    <message>
        <source>Geodätisches Bezugssystem</source>
        <translation>Geodetic survey data used</translation>
    </message>
    <message>
        <source>Bezug der Zielbreite</source>
        <translation>Reference for the latitude of the destination</translation>
    </message>
    <message>
        <source>Breitengrad des Ziels</source>
        <translation>Latitude of the destination</translation>
    </message>
    <message>
        <source>Bezug der Ziellänge</source>
        <translation>Reference for the longitude of the destination</translation>
    </message>
    <message>
        <source>Längengrad des Ziels</source>
        <translation>Longitude of the destination</translation>
    </message>
    <message>
        <source>Bezug der Zielpeilung</source>
        <translation>Reference for the bearing of the destination</translation>
    </message>
    <message>
        <source>Peilung des Ziels</source>
        <translation>Bearing of the destination</translation>
    </message>
    <message>
        <source>Bezug der Zielentfernung</source>
        <translation>Reference for the distance to the destination</translation>
    </message>
    <message>
        <source>Entfernung zum Ziel</source>
        <translation>Distance to the destination</translation>
    </message>
    <message>
        <source>Name des GPS-Verfahrens</source>
        <translation>Name of the GPS processing method</translation>
    </message>
    <message>
        <source>Name des GPS-Gebiets</source>
        <translation>Name of the GPS area</translation>
    </message>
    <message>
        <source>GPS-Datum</source>
        <translation>GPS date</translation>
    </message>
    <message>
        <source>Differenzielle GPS-Korrektur</source>
        <translation>GPS differential correction</translation>
    </message>
    <message>
        <source>Kennung der Interoperabilität</source>
        <translation>Interoperability identification</translation>
    </message>
    <message>
        <source>Version der Interoperabilität</source>
        <translation>Interoperability version</translation>
    </message>
    <message>
        <source>Dateiformat des Bildes</source>
        <translation>File format of the image file</translation>
    </message>
    <message>
        <source>Version des Datensatzes</source>
        <translation>Application record version</translation>
    </message>
    <message>
        <source>Objekttyp</source>
        <translation>Object type reference</translation>
    </message>
    <message>
        <source>Objektattribut</source>
        <translation>Object attribute reference</translation>
    </message>
    <message>
        <source>Objektname</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>Bearbeitungsstand</source>
        <translation>Edit status</translation>
    </message>
    <message>
        <source>Dringlichkeit</source>
        <translation>Urgency</translation>
    </message>
    <message>
        <source>Themenbezug</source>
        <translation>Subject reference</translation>
    </message>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Weitere Kategorien</source>
        <translation>Supplemental categories</translation>
    </message>
    <message>
        <source>Stichwörter</source>
        <translation>Keywords</translation>
    </message>
    <message>
        <source>Ort des Inhalts</source>
        <translation>Content location name</translation>
    </message>
    <message>
        <source>Freigabedatum</source>
        <translation>Release date</translation>
    </message>
    <message>
        <source>Freigabezeit</source>
        <translation>Release time</translation>
    </message>
    <message>
        <source>Ablaufdatum</source>
        <translation>Expiration date</translation>
    </message>
    <message>
        <source>Ablaufzeit</source>
        <translation>Expiration time</translation>
    </message>
    <message>
        <source>Besondere Hinweise</source>
        <translation>Special instructions</translation>
    </message>
    <message>
        <source>Erstellungsdatum</source>
        <translation>Date created</translation>
    </message>
    <message>
        <source>Erstellungszeit</source>
        <translation>Time created</translation>
    </message>
    <message>
        <source>Datum der Digitalisierung</source>
        <translation>Digital creation date</translation>
    </message>
    <message>
        <source>Zeit der Digitalisierung</source>
        <translation>Digital creation time</translation>
    </message>
    <message>
        <source>Erstellendes Programm</source>
        <translation>Originating program</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Urheber</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Position des Urhebers</source>
        <translation>Author&apos;s position</translation>
    </message>
    <message>
        <source>Stadt</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Ortsteil</source>
        <translation>Sublocation</translation>
    </message>
    <message>
        <source>Bundesland/Provinz</source>
        <translation>State/province</translation>
    </message>
    <message>
        <source>Ländercode</source>
        <translation>Country code</translation>
    </message>
    <message>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Übertragungsreferenz</source>
        <translation>Transmission reference</translation>
    </message>
    <message>
        <source>Überschrift</source>
        <translation>Headline</translation>
    </message>
    <message>
        <source>Anbieter</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Urheberrechtsvermerk</source>
        <translation>Copyright notice</translation>
    </message>
    <message>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>Verfasser der Beschreibung</source>
        <translation>Caption writer</translation>
    </message>
    <message>
        <source>Bildtyp</source>
        <translation>Image type</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Image orientation</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Hart</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>(Sonstige)</source>
        <translation>(Other)</translation>
    </message>
    <message>
        <source>(keine Einheit)</source>
        <translation>(No unit)</translation>
    </message>
    <message>
        <source>(nicht festgelegt)</source>
        <translation>(Not defined)</translation>
    </message>
    <message>
        <source>oben, links</source>
        <translation>top, left side</translation>
    </message>
    <message>
        <source>oben, rechts</source>
        <translation>top, right side</translation>
    </message>
    <message>
        <source>unten, rechts</source>
        <translation>bottom, right side</translation>
    </message>
    <message>
        <source>unten, links</source>
        <translation>bottom, left side</translation>
    </message>
    <message>
        <source>links, oben</source>
        <translation>left side, top</translation>
    </message>
    <message>
        <source>rechts, oben</source>
        <translation>right side, top</translation>
    </message>
    <message>
        <source>rechts, unten</source>
        <translation>right side, bottom</translation>
    </message>
    <message>
        <source>links, unten</source>
        <translation>left side, bottom</translation>
    </message>
    <message>
        <source>Mitte des Pixelrasters</source>
        <translation>Centre of the pixel array</translation>
    </message>
    <message>
        <source>Bezugspunkt</source>
        <translation>Datum point</translation>
    </message>
    <message>
        <source>Zwei-Chip-Farbflächensensor</source>
        <translation>Two-chip colour area sensor</translation>
    </message>
    <message>
        <source>Ein-Chip-Farbflächensensor</source>
        <translation>One-chip colour area sensor</translation>
    </message>
    <message>
        <source>Drei-Chip-Farbflächensensor</source>
        <translation>Three-chip colour area sensor</translation>
    </message>
    <message>
        <source>Sequenzieller Farbflächensensor</source>
        <translation>Colour sequential area sensor</translation>
    </message>
    <message>
        <source>Sequenzieller linearer Farbsensor</source>
        <translation>Colour sequential linear sensor</translation>
    </message>
    <message>
        <source>Trilinearer Sensor</source>
        <translation>Trilinear sensor</translation>
    </message>
    <message>
        <source>Glühlampenlicht</source>
        <translation>Tungsten (incandescent light)</translation>
    </message>
    <message>
        <source>Weiße Leuchtstofflampe (WW 3200–3700 K)</source>
        <translation>White fluorescent (WW 3200–3700 K)</translation>
    </message>
    <message>
        <source>Tageslicht-Leuchtstofflampe (D 5700–7100 K)</source>
        <translation>Daylight fluorescent (D 5700–7100 K)</translation>
    </message>
    <message>
        <source>Neutralweiße Leuchtstofflampe (N 4600–5400 K)</source>
        <translation>Day white fluorescent (N 4600–5400 K)</translation>
    </message>
    <message>
        <source>Kaltweiße Leuchtstofflampe (W 3900–4500 K)</source>
        <translation>Cool white fluorescent (W 3900–4500 K)</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Sonnig</source>
        <translation>Fine weather</translation>
    </message>
    <message>
        <source>Bewölkt</source>
        <translation>Cloudy weather</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shade</translation>
    </message>
    <message>
        <source>Normlicht A</source>
        <translation>Standard light A</translation>
    </message>
    <message>
        <source>Normlicht B</source>
        <translation>Standard light B</translation>
    </message>
    <message>
        <source>Normlicht C</source>
        <translation>Standard light C</translation>
    </message>
    <message>
        <source>ISO-Studio-Kunstlicht</source>
        <translation>ISO studio tungsten</translation>
    </message>
    <message>
        <source>Blitzreflexion nicht erkannt</source>
        <translation>Strobe return light not detected</translation>
    </message>
    <message>
        <source>Blitzreflexion erkannt</source>
        <translation>Strobe return light detected</translation>
    </message>
    <message>
        <source>Blitz ausgelöst</source>
        <translation>Flash fired</translation>
    </message>
    <message>
        <source>Blitz nicht ausgelöst</source>
        <translation>Flash did not fire</translation>
    </message>
    <message>
        <source>Blitz nicht ausgelöst, Automatik</source>
        <translation>Flash did not fire, auto mode</translation>
    </message>
    <message>
        <source>Blitz nicht ausgelöst, Zwangsblitz</source>
        <translation>Flash did not fire, compulsory flash mode</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik</source>
        <translation>Flash fired, auto mode</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Reflexion erkannt</source>
        <translation>Flash fired, auto mode, return light detected</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Reflexion nicht erkannt</source>
        <translation>Flash fired, auto mode, return light not detected</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Rote-Augen-Reduzierung</source>
        <translation>Flash fired, auto mode, red-eye reduction mode</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Reflexion erkannt, Rote-Augen-Reduzierung</source>
        <translation>Flash fired, auto mode, return light detected, red-eye reduction mode</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Automatik, Reflexion nicht erkannt, Rote-Augen-Reduzierung</source>
        <translation>Flash fired, auto mode, return light not detected, red-eye reduction mode</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz</source>
        <translation>Flash fired, compulsory flash mode</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Reflexion erkannt</source>
        <translation>Flash fired, compulsory flash mode, return light detected</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Reflexion nicht erkannt</source>
        <translation>Flash fired, compulsory flash mode, return light not detected</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung</source>
        <translation>Flash fired, compulsory flash mode, red-eye reduction mode</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung, Reflexion erkannt</source>
        <translation>Flash fired, compulsory flash mode, red-eye reduction mode, return light detected</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung, Reflexion nicht erkannt</source>
        <translation>Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Rote-Augen-Reduzierung</source>
        <translation>Flash fired, red-eye reduction mode</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Rote-Augen-Reduzierung, Reflexion erkannt</source>
        <translation>Flash fired, red-eye reduction mode, return light detected</translation>
    </message>
    <message>
        <source>Blitz ausgelöst, Rote-Augen-Reduzierung, Reflexion nicht erkannt</source>
        <translation>Flash fired, red-eye reduction mode, return light not detected</translation>
    </message>
    <message>
        <source>Keine Blitzfunktion</source>
        <translation>No flash function</translation>
    </message>
    <message>
        <source>Normalprogramm</source>
        <translation>Normal program</translation>
    </message>
    <message>
        <source>Kreativprogramm (lange Zeiten)</source>
        <translation>Creative program (slow program)</translation>
    </message>
    <message>
        <source>Actionprogramm (kurze Zeiten)</source>
        <translation>Action program (high-speed program)</translation>
    </message>
    <message>
        <source>Porträtmodus</source>
        <translation>Portrait mode</translation>
    </message>
    <message>
        <source>Landschaftsmodus</source>
        <translation>Landscape mode</translation>
    </message>
    <message>
        <source>Porträt</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Nachtaufnahme</source>
        <translation>Night scene</translation>
    </message>
    <message>
        <source>Zeitvorwahl</source>
        <translation>Shutter priority</translation>
    </message>
    <message>
        <source>Blendenvorwahl</source>
        <translation>Aperture priority</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manual control</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Mittenbetont integral</source>
        <translation>Centre-weighted average</translation>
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
        <translation>Multi-segment</translation>
    </message>
    <message>
        <source>Selektiv</source>
        <translation>Partial</translation>
    </message>
    <message>
        <source>Normale Verarbeitung</source>
        <translation>Normal process</translation>
    </message>
    <message>
        <source>Besondere Verarbeitung</source>
        <translation>Custom process</translation>
    </message>
    <message>
        <source>Belichtungsautomatik</source>
        <translation>Auto exposure</translation>
    </message>
    <message>
        <source>Manuelle Belichtung</source>
        <translation>Manual exposure</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Auto bracket</translation>
    </message>
    <message>
        <source>Automatischer Weißabgleich</source>
        <translation>Auto white balance</translation>
    </message>
    <message>
        <source>Manueller Weißabgleich</source>
        <translation>Manual white balance</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Geringe Verstärkung</source>
        <translation>Low gain up</translation>
    </message>
    <message>
        <source>Hohe Verstärkung</source>
        <translation>High gain up</translation>
    </message>
    <message>
        <source>Geringe Abschwächung</source>
        <translation>Low gain down</translation>
    </message>
    <message>
        <source>Hohe Abschwächung</source>
        <translation>High gain down</translation>
    </message>
    <message>
        <source>Geringe Sättigung</source>
        <translation>Low saturation</translation>
    </message>
    <message>
        <source>Hohe Sättigung</source>
        <translation>High saturation</translation>
    </message>
    <message>
        <source>Makro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Nahaufnahme</source>
        <translation>Close view</translation>
    </message>
    <message>
        <source>Fernaufnahme</source>
        <translation>Distant view</translation>
    </message>
    <message>
        <source>Direkt fotografiertes Bild</source>
        <translation>Directly photographed image</translation>
    </message>
    <message>
        <source>Digitale Kamera (DSC)</source>
        <translation>Digital still camera (DSC)</translation>
    </message>
    <message>
        <source>Unendlich</source>
        <translation>Infinity</translation>
    </message>
    <message>
        <source>Entfernung unbekannt</source>
        <translation>Distance unknown</translation>
    </message>
    <message>
        <source>Kommentare</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Exif - Grunddaten</source>
        <translation>Exif - main information</translation>
    </message>
    <message>
        <source>Exif - Aufnahmedaten</source>
        <translation>Exif - advanced information</translation>
    </message>
    <message>
        <source>Exif - GPS</source>
        <translation>Exif - GPS</translation>
    </message>
    <message>
        <source>Exif - Interoperabilität</source>
        <translation>Exif - interoperability</translation>
    </message>
    <message>
        <source>%1 Herstellerdaten</source>
        <translation>%1 maker note</translation>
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
        <translation>Undefined</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>sec</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>History Viewer</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 month</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 months</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 year</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Clear history</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Exit history</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Clear history?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Do you want to delete all history entries for good?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>no entries found</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Camera data</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Shows only entries whose image paths contain the search text, in upper or lower case alike.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Shows the loaded images.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Shows the saved projects.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Shows only entries from the chosen period.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Deletes all history entries for good.</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Lets the entries pass by on their own.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Closes the history without opening an entry.</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor ELE11</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>File formats</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatics</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder in which projects are opened and saved.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder from which exposure series are loaded.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder from which single images are loaded.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Folder in which result images are saved.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Folder for your own presets.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma value for floating-point image formats.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>HDR gamma in the image view</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Also applies the HDR gamma value in the image view.</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma value</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used for floating-point image formats only.</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Requires a restart of the program.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Switch OpenCL on or off: calculates on the graphics card when it supports it.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Shows or hides the hints under the mouse pointer.</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>never</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>after 1/2 second</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>after 1 second</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>always</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>When the progress bar appears during longer calculations.</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Progress bar:</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Progress display</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Compression level of project files: higher levels save space and take more time.</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>use all processor cores</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Compresses project files with all processor cores.</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Save undo steps in projects</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Saves the undo points with the project.</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Maximum number of undo points of a project.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Undo points are only created while this much disk space stays free.</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> GB</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Undo saving</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>maximum undo steps</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>minimum free space</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>1:1 pixels</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Calculates the preview at full resolution.</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Calculates the preview especially fast at a small resolution.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview in megapixels.</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>The new language is used after a restart of the program.</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Export format:</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>File format in which the image is handed to an external program.</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Save export files in the original folder</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Writes the handed-over file beside the source image, with prefix and suffix.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>File prefix:</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>File suffix:</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text before the file name.</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text after the file name.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Example of the file name; when the file exists already, a number is added.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>file name</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>This entry belongs to an image editor that hands images over and cannot be renamed.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Rename the entry.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Program to which the result image is handed.</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimal</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Accuracy of the calculation: higher values are more exact and slower.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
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
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the filter kernel, from square to star-shaped.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Preview of the size and shape of the filter kernel.</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extreme</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultimate</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Sampling density of the calculation: higher levels are more exact and slower.</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>These settings change every calculation. If in doubt, use the default values.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Kind of smoothing in the HDR calculation.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Course of the exposure curve, from dark to bright.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Preview of the exposure curve.</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of passes of the tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Custom</translation>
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
        <translation>Weighting of red, green and blue with which colours are turned into brightness.</translation>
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
        <source>m_pLuminanceRSlider</source>
        <translation>Share of red in the brightness.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Share of green in the brightness.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Share of blue in the brightness.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>The colour wheel.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>The colour wheel as brightness with the chosen weighting.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>small file</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Quality of JPEG files: low values give smaller files.</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>Optimised JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimises the coding of JPEG files for smaller files.</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Save progressive JPEG</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Saves JPEG files that build up step by step while loading.</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>uncompressed</translation>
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
        <translation>Compression of TIFF files.</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression of PNG files.</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Interlaced</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Saves PNG files interlaced.</translation>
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
        <translation>HDR image</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Which view appears first after loading.</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>First image view:</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Primary view</translation>
    </message>
    <message>
        <source>Körnungs-Engine auf Standardwerte zurücksetzen</source>
        <translation>Reset the grain engine to its default values</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Sets the grain to its default values when the project is reset.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Always show safety questions</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Asks before steps that cannot be undone.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Switching off the safety questions is dangerous.</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Always show information dialogs</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Shows notes on tools before they are used.</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Safety questions</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>automatic undo point before RAW development</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Creates an undo point before RAW development.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>automatic undo point before the HDR painter</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Creates an undo point before the HDR painter.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>automatic undo point before the sensor defect correction</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Creates an undo point before the sensor defect correction.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>automatic undo point before selective painting</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Creates an undo point before selective painting.</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>automatic undo point before the colour module</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Creates an undo point before the colour module.</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>automatic undo points</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Show image preparation on import</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Opens the image preparation when an image is loaded.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Ask when saving in preview mode</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Asks when saving whether preview mode should be left.</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Show the crop window when saving</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Shows the crop window when saving.</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Image saving</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>start the image browser with the folder used last</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Opens the image browser in the folder used last.</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>switch on &apos;include subfolders&apos; in the image browser / batch processing</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Includes subfolders in the image browser and batch processing.</translation>
    </message>
    <message>
        <source>automatisch die Datenextension hinzufügen</source>
        <translation>add the file extension automatically</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Adds the file extension when saving in batch processing.</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Image browser / batch processing</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Resets the settings of this page to their default values.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Applies the settings and closes the window.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discards the changes since the last apply and closes the window.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Saves the settings; the window stays open.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>The program itself cannot be set as an external program; the entry was cleared.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm velorin</source>
        <translation>&lt;h3&gt;Settings&lt;/h3&gt;&lt;p&gt;Here you set the default folders, the language, graphics card acceleration and the handing over to external programs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Tooltips:&lt;/b&gt; shows or hides the hints under the mouse pointer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Compression:&lt;/b&gt; higher levels make project files smaller and saving slower.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo:&lt;/b&gt; how many undo points a project keeps and how much disk space must stay free.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Preview size:&lt;/b&gt; smaller previews calculate faster, 1:1 shows every pixel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung velorin</source>
        <translation>&lt;h3&gt;Calculation&lt;/h3&gt;&lt;p&gt;Quality and sample rate set the accuracy and duration of the calculation. The luminance conversion sets how colours are turned into brightness.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;File formats&lt;/h3&gt;&lt;p&gt;Settings for saving as JPEG, TIFF and PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatics&lt;/h3&gt;&lt;p&gt;What the program does or asks by itself: safety questions, undo points, image preparation and saving.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Rename export entry</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Caution: sampling density level 5 makes the calculation much longer.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Caution: sampling density level 6 makes the calculation very much longer.</translation>
    </message>
    <message>
        <source>%1: Ordner wählen</source>
        <translation>%1: choose the folder</translation>
    </message>
    <message>
        <source>Auf Standardwerte zurücksetzen</source>
        <translation>Reset to the defaults</translation>
    </message>
    <message>
        <source>Externes Programm %1 umbenennen</source>
        <translation>Rename external program %1</translation>
    </message>
    <message>
        <source>Pfad des externen Programms %1</source>
        <translation>Path of external program %1</translation>
    </message>
    <message>
        <source>Externes Programm %1 wählen</source>
        <translation>Choose external program %1</translation>
    </message>
    <message>
        <source>Externes Programm %1: %2</source>
        <translation>External program %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Seiten der Einstellungen</source>
        <translation>Pages of the settings</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: read the log or continue</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Fortschritt des Vorgangs</source>
        <translation>Progress of the operation</translation>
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
        <translation>%1: value</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Not enough memory is available.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>The file could not be loaded.</translation>
    </message>
    <message>
        <source>Das Pixelformat der Bilddatei wird nicht unterstützt.</source>
        <translation>The pixel format of the image file is not supported.</translation>
    </message>
    <message>
        <source>Bilddatei übersteigt die Maximalgröße der %1-Bit-Version.</source>
        <translation>The image file exceeds the maximum size of the %1-bit version.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculating white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculating noise reduction</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Bleichbad-Umgehung</source>
        <translation>Bleach Bypass</translation>
    </message>
    <message>
        <source>Rote Akzente</source>
        <translation>Red Accents</translation>
    </message>
    <message>
        <source>Lichtrelief</source>
        <translation>Light Relief</translation>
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
        <translation>About Velorin Dorvanes</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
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
        <translation>Close the window</translation>
    </message>
    <message>
        <source>VELORIN About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © Velorin. All rights reserved.&lt;/p&gt;&lt;p&gt;News, help and updates: &lt;a href=&quot;https://www.velorin.example/en/dorvanes/CODE_HOMEPAGEURL&quot;&gt;www.velorin.example&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Development and design: the Velorin team.&lt;/p&gt;&lt;p&gt;Icons: Silk icon set by Mark James (famfamfam.com), Creative Commons Attribution 2.5; further icons, textures and pictures were made for this program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt 6 – GNU LGPL version 3 (The Qt Company).&lt;/p&gt;&lt;p&gt;FreeImage – FreeImage Public License 1.0.&lt;/p&gt;&lt;p&gt;OpenCL is used through the system's installed driver.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Close the statistics</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show this window</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Show this window at every start of the program</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Save the list as an HTML file and show it in the web browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Up arrow</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Down arrow</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Left arrow</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Right arrow</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Shift</translation>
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
        <translation>Del</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Image view</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW module</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>History browser</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Variant browser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Local adjustments</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Scratch and sensor dust removal</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>New project</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Print result image</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copy result image to clipboard</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Send result image to a program</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Set restore point</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW module</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Reset window layout</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF information</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Switch frame colour</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lock magnifier</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>To the end</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>To the start</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>To the centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>View 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Paint mask</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Paint mask (limited)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Erase mask</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Erase mask (limited)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Smooth mask</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Pick colour</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Fill mask</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Brush: fill</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Brush: edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Smaller brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Larger brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Less opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>More opacity</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Less edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>More edge detection</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Harder brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Softer brush</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Toggle mask display</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Select previous stamp</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Select next stamp</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stamps on/off</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>New stamp</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Delete selected stamp</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Larger stamp</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Smaller stamp</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Move frame left</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Move frame right</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Move frame up</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Move frame down</translation>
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
        <translation>Keyboard shortcut</translation>
    </message>
    <message>
        <source>[Menu]compareWindowAct</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToDorvanesAct</source>
        <translation>Send to the chosen dorvanes application</translation>
    </message>
    <message>
        <source>[Menu]exposureSeriesBrowseAct</source>
        <translation>Image data browser</translation>
    </message>
    <message>
        <source>[Menu]historyShowAct</source>
        <translation>Show history</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Programmstarts</source>
        <translation>Program starts</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Loading &amp; saving</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Single images loaded</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Result images saved</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Existing projects loaded</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>New projects created</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Largest image loaded (megapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images sent to external programs</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Images imported from the plug-in</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Restore points saved</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Restore points loaded</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Single images loaded by drag and drop</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projects loaded by drag and drop</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Folders loaded by drag and drop</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Add-ons imported</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Add-ons removed</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-processing &amp; presets</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Longest calculation (seconds)</translation>
    </message>
    <message>
        <source>Echtzeit Animationsmodus</source>
        <translation>Real-time animation mode</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Presets created</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Presets deleted</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Presets renamed</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Module use</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Image data browser opened</translation>
    </message>
    <message>
        <source>Stapelverarbeitung geöffnet</source>
        <translation>Batch processing opened</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>EXIF information opened</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogram opened</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Compare window opened</translation>
    </message>
    <message>
        <source>RAW-Entwicklung geöffnet</source>
        <translation>RAW development opened</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Scratch and sensor dust removal opened</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Local adjustments opened</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>History browser opened</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Limit pixel display viewed</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Settings opened</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Benchmark opened</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Help opened</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Homepage visited</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>About window shown</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Window layout reset</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Additional functions</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Input images cropped</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Exposure series mirrored horizontally</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Exposure series mirrored vertically</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Exposure series rotated left</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Exposure series rotated right</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>megapixels/second</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Velorin Dorvanes Projektdatei</source>
        <translation>Velorin Dorvanes project file</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Das Lesen wurde beim Beenden des Programms abgebrochen</source>
        <translation>Reading was cut short when the program ended</translation>
    </message>
    <message>
        <source>Die EXIF-Daten sind fehlerhaft und wurden weggelassen.</source>
        <translation>The EXIF data are faulty and were left out.</translation>
    </message>
    <message>
        <source>Datei ist beschädigt</source>
        <translation>File is damaged</translation>
    </message>
    <message>
        <source>Datei konnte nicht in angemessener Zeit gelesen werden</source>
        <translation>File could not be read in reasonable time</translation>
    </message>
    <message>
        <source>Das Hilfsprogramm velorin-decode konnte nicht gestartet werden</source>
        <translation>The helper program velorin-decode could not be started</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
    <message>
        <source>Datei ist leer</source>
        <translation>File is empty</translation>
    </message>
    <message>
        <source>Keine Berechtigung, die Datei zu lesen</source>
        <translation>No permission to read the file</translation>
    </message>
    <message>
        <source>ein Ordner, keine Datei</source>
        <translation>a folder, not a file</translation>
    </message>
    <message>
        <source>keine Datei</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>Der Dateiname ist kein gültiges UTF-8</source>
        <translation>The file name is not valid UTF-8</translation>
    </message>
    <message>
        <source>Das Format %1 wird nicht gelesen</source>
        <translation>The %1 format is not supported</translation>
    </message>
    <message>
        <source>Das Pixelformat dieser JPEG-XR-Datei wird nicht gelesen</source>
        <translation>The pixel format of this JPEG XR file is not supported</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Web animation</translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation>Updating history</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Loading project</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Loading system textures...</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Image alignment</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>De-ghosting</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Preparing print</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Cleaning up undo data</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Belichtungsreihe analysieren</source>
        <translation>Analysing the exposure series</translation>
    </message>
    <message>
        <source>Signifikanz-Prüfung</source>
        <translation>Significance check</translation>
    </message>
    <message>
        <source>Nicht signifikante Bilder entfernen...</source>
        <translation>Removing insignificant images...</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Creating the exposure series</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Stacking the image sequence</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Saving the stacked image...</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Creating texture</translation>
    </message>
    <message>
        <source>Texturen erzeugen</source>
        <translation>Creating textures</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Saving texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Loading texture database</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalculation</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Logarithmisches Mittel</source>
        <translation>Logarithmic mean</translation>
    </message>
    <message>
        <source>Retinex Tiefen</source>
        <translation>Retinex depths</translation>
    </message>
    <message>
        <source>Iterativer Kontrast</source>
        <translation>Iterative contrast</translation>
    </message>
</context>
<context>
    <name>GUI</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Es konnte kein Webbrowser gestartet werden, um diese Seite zu zeigen:</source>
        <translation>No web browser could be started to show this page:</translation>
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
        <translation>The program ended before the photo&apos;s metadata were read.</translation>
    </message>
    <message>
        <source>Die Berechnung wurde abgebrochen, das Ergebnis ist unvollständig.</source>
        <translation>The calculation was stopped, the result is incomplete.</translation>
    </message>
    <message>
        <source>Eine abgebrochene Speicherung ließ sich in seinem Datenordner nicht zurücknehmen.</source>
        <translation>A save that was cut short could not be taken back in its data folder.</translation>
    </message>
    <message>
        <source>Undo-Punkt nicht geladen</source>
        <translation>Undo point not loaded</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1</source>
        <translation>Undo point %1</translation>
    </message>
    <message>
        <source>Der Undo-Punkt %1 („%2“)</source>
        <translation>Undo point %1 (“%2”)</translation>
    </message>
    <message>
        <source>%1 konnte nicht gelesen werden: %2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>%1 ist das geöffnete Foto. Das Ergebnis ersetzt es, das Original geht verloren.

Soll das Foto ersetzt werden?</source>
        <translation>%1 is the open photo. The result replaces it, and the original is lost.

Replace the photo?</translation>
    </message>
    <message>
        <source>%1 ist eine Verknüpfung auf das geöffnete Foto %2. Das Ergebnis ersetzt die Verknüpfung durch eine eigene Datei, das Foto selbst bleibt erhalten.

Soll die Verknüpfung ersetzt werden?</source>
        <translation>%1 is a link to the open photo %2. The result replaces the link with a file of its own; the photo itself is kept.

Replace the link?</translation>
    </message>
    <message>
        <source>%1 ist ein Name des geöffneten Fotos, das noch weitere Namen (harte Links) hat. Das Ergebnis tritt unter diesem Namen an seine Stelle, unter den anderen Namen bleibt das Foto erhalten.

Soll das Foto unter diesem Namen ersetzt werden?</source>
        <translation>%1 is one name of the open photo, which has further names (hard links). The result takes its place under this name; under the other names the photo is kept.

Replace the photo under this name?</translation>
    </message>
    <message>
        <source>%1 ist eine Verknüpfung auf %2. Das Ergebnis ersetzt die Verknüpfung durch eine eigene Datei, %2 selbst bleibt erhalten.

Soll die Verknüpfung ersetzt werden?</source>
        <translation>%1 is a link to %2. The result replaces the link with a file of its own; %2 itself is kept.

Replace the link?</translation>
    </message>
    <message>
        <source>%1 gibt es bereits, die Datei hat noch weitere Namen (harte Links). Das Ergebnis tritt unter diesem Namen an ihre Stelle, unter den anderen Namen bleibt sie erhalten.

Soll die Datei unter diesem Namen ersetzt werden?</source>
        <translation>%1 already exists, and the file has other names too (hard links). The result takes its place under this name; under the other names the file is kept.

Replace the file under this name?</translation>
    </message>
    <message>
        <source>%1 gibt es bereits. Das Ergebnis ersetzt die Datei, ihr Inhalt geht verloren.

Soll die Datei ersetzt werden?</source>
        <translation>%1 already exists. The result replaces the file, and its contents are lost.

Replace the file?</translation>
    </message>
    <message>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>RAW-Formate</source>
        <translation>RAW formats</translation>
    </message>
    <message>
        <source>Die Liste der unterstützten RAW-Kameras ist in dieser Version noch nicht enthalten.</source>
        <translation>The list of supported RAW cameras is not part of this version yet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Save video</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Created with</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>My video</translation>
    </message>
    <message>
        <source>Das Video konnte nicht gespeichert werden.</source>
        <translation>The video could not be saved.</translation>
    </message>
    <message>
        <source>HomepageURL VELORIN PRO</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Update information</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>News</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Please click the link to download it</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>You are using the current version</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Loading refused</translation>
    </message>
    <message>
        <source>Der Auftrag ist nicht in UTF-8 geschrieben; seine Dateinamen können nicht gelesen werden:</source>
        <translation>The job is not written in UTF-8; its file names cannot be read:</translation>
    </message>
    <message>
        <source>Der Auftrag nennt einen Bildordner außerhalb seines Austauschordners:</source>
        <translation>The job names an image folder outside its exchange folder:</translation>
    </message>
    <message>
        <source>Der Auftrag nennt eine Verknüpfung statt einer Datei:</source>
        <translation>The job names a link instead of a file:</translation>
    </message>
    <message>
        <source>Der Auftrag nennt einen Ordner statt einer Datei:</source>
        <translation>The job names a folder instead of a file:</translation>
    </message>
    <message>
        <source>Der Auftrag nennt eine Pipe oder ein Gerät statt einer Datei:</source>
        <translation>The job names a pipe or a device instead of a file:</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>No new image data can be loaded during a calculation.</translation>
    </message>
    <message>
        <source>Der Auftrag des Filter-Plugins nennt eine ungültige Ergebnisdatei:</source>
        <translation>The filter plug-in&apos;s job names an invalid result file:</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Please load only one file.</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recalculate for sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recalculate?</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Export not possible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Example projects cannot be exported.</translation>
    </message>
    <message>
        <source>Es ist kein Bild geöffnet, es gibt nichts zu speichern.</source>
        <translation>No picture is open, there is nothing to save.</translation>
    </message>
    <message>
        <source>%1 kann nicht gespeichert werden: die Endung nennt kein Bildformat.</source>
        <translation>%1 cannot be saved: its extension names no picture format.</translation>
    </message>
    <message>
        <source>%1 konnte nicht gespeichert werden.</source>
        <translation>%1 could not be saved.</translation>
    </message>
    <message>
        <source>Die Größe des Bildes, das das Filter-Plugin übergeben hat, ist nicht bekannt.</source>
        <translation>The size of the picture the filter plug-in handed over is not known.</translation>
    </message>
    <message>
        <source>Für das Ergebnis in der Größe %1 x %2 steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory for the result at the size %1 x %2.</translation>
    </message>
    <message>
        <source>Das Ergebnis kann nicht an das Filter-Plugin zurückgegeben werden.</source>
        <translation>The result cannot be returned to the filter plug-in.</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht sicher verwendet werden:</source>
        <translation>The export folder cannot be used safely:</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht gespeichert werden; die vorige Projektdatei bleibt erhalten.</source>
        <translation>The project could not be saved; the previous project file is kept.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Cannot overwrite project</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Example projects cannot be overwritten.</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projekt nicht geöffnet</source>
        <translation>Project not opened</translation>
    </message>
    <message>
        <source>Das Projekt „%1“ wurde nicht geöffnet: %2</source>
        <translation>The project “%1” was not opened: %2</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist ein Verweis.</source>
        <translation>The data folder “%1” is a link.</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist eine Datei, kein Ordner.</source>
        <translation>The data folder “%1” is a file, not a folder.</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ ist kein Ordner.</source>
        <translation>The data folder “%1” is not a folder.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert: Der Ordner „%1“ gehört zu keinem Projekt.</source>
        <translation>The project was not saved: the folder “%1” belongs to no project.</translation>
    </message>
    <message>
        <source>Der Ordner „%1“ gehört zu keinem Projekt. Damit nichts darin verloren geht, wird das Projekt nicht unter diesem Namen gespeichert. Bitte einen anderen Namen wählen.</source>
        <translation>The folder “%1” belongs to no project. So that nothing in it is lost, the project is not saved under this name. Please choose another name.</translation>
    </message>
    <message>
        <source>Der Datenordner „%1“ fehlt.</source>
        <translation>The data folder “%1” is missing.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Projekt.</source>
        <translation>The file is not a project.</translation>
    </message>
    <message>
        <source>Das Projekt stammt aus einer neueren Version.</source>
        <translation>The project comes from a newer version.</translation>
    </message>
    <message>
        <source>Das Projekt ist zu groß.</source>
        <translation>The project is too large.</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt.</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo recovery</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>EXIF information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Alle Bilder</source>
        <translation>All images</translation>
    </message>
    <message>
        <source>Velorin-Dorvanes Projektdatei</source>
        <translation>Velorin Dorvanes project file</translation>
    </message>
    <message>
        <source>Velorin Dorvanes Start</source>
        <translation>&lt;h2&gt;Welcome to VELORIN dorvanes professional&lt;/h2&gt;&lt;p&gt;&lt;img src=&quot;startup.png&quot;&gt;&lt;/p&gt;&lt;p&gt;Open a photo and choose a look from the presets.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.velorin.example/en/dorvanes/CODE_HOMEPAGEURL&quot;&gt;Visit the homepage&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Automatically saved project</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen? Nein verwirft es.</source>
        <translation>An automatically saved project was found. Do you want to load it? No discards it.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Load example</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>velorin dorvanes Einzelbild laden...</source>
        <translation>Load single image into velorin dorvanes...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Image data browser...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Show history...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Print result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copy result image to clipboard...</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;dorvanes&apos;-Produktfamilie.</source>
        <translation>Sends the current image to the selected application of the &apos;dorvanes&apos; product family.</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;dorvanes&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choose an application of the &apos;dorvanes&apos; product family to send to.</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Image sequence player</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama viewer</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Compare window</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW adjustment window</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>RAW-Entwicklung velorin...</source>
        <translation>RAW development velorin...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Calculation settings</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>VELORIN Dorvanes Homepage</source>
        <translation>VELORIN Dorvanes homepage</translation>
    </message>
    <message>
        <source>Bestellen</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Über Velorin Dorvanes...</source>
        <translation>About Velorin Dorvanes...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Keyboard shortcuts...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>RAW formats...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Show/hide interface</translation>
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
        <translation>Custom style</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Font size 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Font size 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Font size 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Font size 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Font size 5</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Import add-on</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Remove add-on</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Programmstart nicht möglich</source>
        <translation>Cannot start program</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht gestartet werden:</source>
        <translation>The program could not be started:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Font size...</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Default font</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR algorithms</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculating post-processing</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Reset calculation settings</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all calculation settings to their defaults?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>This add-on is not compatible with</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>This add-on requires at least program version</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Your program version is</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht importiert werden.</source>
        <translation>The add-on could not be imported.</translation>
    </message>
    <message>
        <source>Mitgelieferte Addons nicht lesbar</source>
        <translation>Supplied add-ons cannot be read</translation>
    </message>
    <message>
        <source>Keines der mitgelieferten Addons im Ordner %1 kann gelesen werden. Ohne sie stehen keine Looks zur Verfügung.</source>
        <translation>None of the add-ons supplied with the program in the folder %1 can be read. Without them no looks are available.</translation>
    </message>
    <message>
        <source>Bitte prüfen Sie die Installation und ob Ihr Benutzer die Dateien dieses Ordners lesen darf.</source>
        <translation>Please check the installation and whether your user may read the files of this folder.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Add-on imported</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>The add-on was imported successfully.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>RESTART required:</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>To use the add-on, please close the program and start it again.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>No imported add-ons were found.</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Do you really want to remove the add-on?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Add-on removed</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>The add-on was removed successfully.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>This extension takes effect the next time the main application starts.</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Add-on information</translation>
    </message>
    <message>
        <source>Addon</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>deactivated</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>requires</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>changed files were detected.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>RESTART required</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>deactivation</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is being saved as an 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>is being saved as an 8-bit .png.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is being saved as an 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is being saved as a 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is being saved as a 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>is being saved as a 16-bit .jp2.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>is being saved as a 16-bit .ppm.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is being saved as an HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is being saved as an OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is being saved as a 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is being saved as a 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Not enough memory available for cropping the image.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Keine Berechtigung, in diesen Ordner zu schreiben.</source>
        <translation>No permission to write to this folder.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß für den Datenträger.</source>
        <translation>The file is too large for the disk.</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Ein Teil des Ordnerpfads ist eine Datei, kein Ordner.</source>
        <translation>Part of the folder path is a file, not a folder.</translation>
    </message>
    <message>
        <source>Unter diesem Namen besteht bereits ein Ordner.</source>
        <translation>A folder of this name already exists.</translation>
    </message>
    <message>
        <source>Der Dateiname ist zu lang.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Export exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Reset interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all interface settings to their defaults?</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://www.velorin.example/en/dorvanes/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Orderpage URL</source>
        <translation>https://shop.velorin.example/en/dorvanes/CODE_ORDERPAGEURL</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save it?</translation>
    </message>
    <message>
        <source>Der Bilddaten-Browser schließt das geöffnete Foto.</source>
        <translation>The image data browser closes the open photo.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung schließt das geöffnete Foto.</source>
        <translation>Batch processing closes the open photo.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>Changes to the image size cannot be made in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>New image data cannot be loaded in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Batch processing cannot be started in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Image browsers cannot be used in filter plug-in mode.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Image data from the filter plug-in cannot be loaded in stand-alone mode. Please close the stand-alone mode.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>In filter plug-in mode, image data can only be sent to the filter plug-in.</translation>
    </message>
    <message>
        <source>velorin dorvanes Einzelbild laden</source>
        <translation>Load single image into velorin dorvanes</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Load image sequence</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Mirroring image data</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotating image data</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>The chosen crop is below the minimum size. The crop is being adjusted</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Cropping image data</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Not enough memory available.</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Timeline</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Undo storage</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>There is little space left for further undo points. Do you want the undo points to be cleaned up automatically?</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Saving depth map</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Save mask</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Saving mask</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Save texture as image file</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Load curve file</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Curve file</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Save curve file</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>My Curve</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>The analysis checked the active images of the series for exposure and sharpness.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Only one image is active.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>No problems were found in the active images of the series.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image no.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>very dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>very bright</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>slightly blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>blurred</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>At least one image stays active.</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>No unused images found</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>No unused images could be found.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Creating the exposure series.</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Belichtungsreihe.</source>
        <translation>Not enough memory for the exposure series.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Open automatically</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Open the created exposure series in your external editor?</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Choose bias frames</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Choose dark frames</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Choose flat frames</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Choose light frames</translation>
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
        <translation>Not enough memory for the stacking result</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Not enough memory to process the frame</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Save stacked image</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Stacking finished</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>The stacking is finished.</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Load image</translation>
    </message>
    <message>
        <source>Texturen</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Die Textur konnte nicht gespeichert werden: %1</source>
        <translation>The texture could not be saved: %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gespeichert werden: %1</source>
        <translation>The texture database could not be saved: %1</translation>
    </message>
    <message>
        <source>Die Texturdatenbank konnte nicht gelesen werden: %1</source>
        <translation>The texture database could not be read: %1</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Save texture database</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>My texture database</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texture Database (*.tdb)</translation>
    </message>
    <message>
        <source>Der Ladevorgang konnte nicht während des Batch ausgeführt werden.</source>
        <translation>Loading is not possible while the batch processing runs.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nicht gespeichert: Sein Datenordner ist kein absoluter Pfad:</source>
        <translation>The project was not saved: its data folder is not an absolute path:</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Neuigkeiten und Website des Herstellers</source>
        <translation>The maker&apos;s news and website</translation>
    </message>
    <message>
        <source>Zeigt die Neuigkeiten des Herstellers oder öffnet seine Website.</source>
        <translation>Shows the maker&apos;s news or opens the maker&apos;s website.</translation>
    </message>
    <message>
        <source>Öffnet ein Foto zum Bearbeiten.</source>
        <translation>Opens a photo for editing.</translation>
    </message>
    <message>
        <source>An die gewählte dorvanes-Anwendung übertragen</source>
        <translation>Send to the chosen dorvanes application</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Show all categories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Enhance</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Hide all categories</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Activate all filters</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Switch on all up to this filter</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>Switch on only this filter</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Deactivate all filters</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Web-Animationen</source>
        <translation>Web animations</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Turns the before-and-after comparison into a web animation or a video.</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>The title above the animation and in the video.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>The author above the animation and in the video.</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>JPEG quality</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>The JPEG quality of the frames.</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Save web animation</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Saves the before-and-after animation as a web page in a folder of your choice.</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Optimisation assistant</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Automatic corrections of the finished picture: noise reduction, tonal values, clarity, colour dynamics and sharpness.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Shows all optimisation types side by side to choose from.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>The style in which the optimisation assistant corrects.</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation type: natural</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich kühl</source>
        <translation>Optimisation type: natural cool</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich warm</source>
        <translation>Optimisation type: natural warm</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation type: soft</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation type: fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation type: brilliant</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation type: intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation type: muted colours</translation>
    </message>
    <message>
        <source>Optimierungstyp: Farbenfroh</source>
        <translation>Optimisation type: colourful</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation type: high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation type: low key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key Farbenfroh</source>
        <translation>Optimisation type: low key colourful</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Deletes all learnt trends and resets the opacity.</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Activate all</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Switch all off</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Switches all corrections on.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Switches all corrections off.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>How strongly the optimisation result enters the picture.</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>optimal noise reduction</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>optimal tonal values</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>optimal clarity</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>optimal dynamics</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>optimal sharpness</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Reduces the noise as far as the measurement recommends.</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Sets the black and white points and the brightness from the measurement.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Strengthens the local contrast from the measurement.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Raises the colour saturation from the measurement.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Sharpens the picture from the measurement.</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Shifts the automatic noise reduction; the correction is learnt.</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Shifts the automatic tonal value; the correction is learnt.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Shifts the automatic clarity; the correction is learnt.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Shifts the automatic colour dynamics; the correction is learnt.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Shifts the automatic sharpness; the correction is learnt.</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Delete all trends?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Should all trends be deleted?</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Adds natural or fractal film grain to the finished picture.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Resets the natural film grain to its defaults.</translation>
    </message>
    <message>
        <source>Natürliches Filmkorn</source>
        <translation>Natural film grain</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Switches the natural film grain on or off.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Chooses another random variant of the grain pattern.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>The shape of the grains.</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>The strength of the grain as an ISO value.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>The size of the grains.</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Tonal range</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Grain in the whole picture.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Grain only in the highlights.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Grain only in the shadows.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Grain in highlights and shadows.</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Resets the fractal film grain to its defaults.</translation>
    </message>
    <message>
        <source>Fraktales Filmkorn</source>
        <translation>Fractal film grain</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Switches the fractal film grain on or off.</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>The strength of the fractal grain as an ISO value.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>The fineness of the fractal pattern.</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Compares the original (left) with the result (right) under the mouse. A click switches the view, %1 holds the spot.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Open the compare view</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Opens the before-and-after comparison in a whole window.</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Compare view</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>active</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Layer effect: </translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Paste geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Paste all geometries from the clipboard?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Remove all geometries of this effect?</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Real-time playback</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Real-time playback works in preview mode only. Switch preview mode on?</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Lighten</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Limited add</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Difference add</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double strength</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubic</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidean</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Cross-fade</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Inverse add</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Soft light</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hard light</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Linear light</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Vivid light</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Pin light</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Colour dodge</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Colour burn</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear dodge</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear burn</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflect</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Expand colour</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compress colour</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Hard mix</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Square division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Shadows dominate</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Midtones dominate</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Highlights dominate</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Bright highlights</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Greys dominate</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Colours dominate</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Red channel</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Green channel</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blue channel</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>No red channel</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>No green channel</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>No blue channel</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV hue</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV geometric</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV maximum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL hue</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL geometric</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL minimum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL maximum luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL minimum colour</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL maximum colour</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>globale Intensität</source>
        <translation>Global intensity</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>Informations-Assistent</source>
        <translation>Information assistant</translation>
    </message>
    <message>
        <source>Farbfilter aktiv</source>
        <translation>Colour filter active</translation>
    </message>
    <message>
        <source>Fotofilm aktiv</source>
        <translation>Film type active</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent aktiv</source>
        <translation>Optimiser active</translation>
    </message>
    <message>
        <source>X Color aktiv</source>
        <translation>X Color active</translation>
    </message>
    <message>
        <source>Farbtonung aktiv</source>
        <translation>Colour toning active</translation>
    </message>
    <message>
        <source>Natürliches Korn aktiv</source>
        <translation>Natural grain active</translation>
    </message>
    <message>
        <source>Fraktales Korn aktiv</source>
        <translation>Fractal grain active</translation>
    </message>
    <message>
        <source>keine Sonderfunktionen aktiv</source>
        <translation>no special functions active</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>show all</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Mask filters</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>hide all</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>switch on all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>switch on all filters up to the selected one</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>switch on only the selected filter</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>switch off all chosen filters</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Use result as original</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Shows the assistants that finish the picture.</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Shows the effect lists, the chosen filters and their controls.</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone-mapping effects; a double click adds an effect.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>All effects; a double click adds an effect to the chosen filters.</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Shows only effects whose name contains the search text.</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The effects of the current look in their order; the tick switches an effect on or off.</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Strength of the whole look: 100 % unchanged, less weakens, more strengthens.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Treats the picture as a 360 degree panorama whose left and right edges meet.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Shows or hides a slider's radius in the picture.</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Makes the current result the new source picture.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Shows all layer modes side by side to choose from.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity of the effect.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Edits the geometries the effect works on.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copies the geometries.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Pastes the copied geometries.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Chooses a ready-made geometry.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Deletes all geometries.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Chooses the effect's texture.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Plays the slider over its range.</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Shows which special functions of the look are active.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Go to the colour filter.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Resets the colour filter.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Go to the film type.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Resets the film type.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Go to the optimiser.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Switches all optimisations off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Go to X Color.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Resets X Color.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Go to colour toning.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Resets colour toning.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Go to natural grain.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Switches natural grain off.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Go to fractal grain.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Switches fractal grain off.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget velorin VERSION_PRO</source>
        <translation>&lt;h3&gt;Expert mode&lt;/h3&gt;&lt;p&gt;In &lt;b&gt;Finish&lt;/b&gt; mode the assistants complete the picture: mood, optimiser, grain, selective painter and stencil. In &lt;b&gt;Expert&lt;/b&gt; mode you build the look from single effects and set each effect on its own page.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;The play button beside a slider runs it over its range; Escape stops it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Structure assistant</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organic</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>blue sky</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>clouds/fog</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>sky</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>wood/stone</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>concrete/clouds</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sand</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>water/sky</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>clouds/spray</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>blossoms</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>green leaves</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>autumn leaves</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>sky/clouds</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sand/stones</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>snow/clouds</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>high sharpness</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>medium sharpness</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>low sharpness</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>strong colour</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>normal colour</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>weak colour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Light effect</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Dusk</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Detail protection</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Resets the colour filter of the greyscale conversion.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Greyscale conversion without a colour filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Greyscale conversion with a red filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Greyscale conversion with an orange filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Greyscale conversion with a yellow filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Greyscale conversion with a green filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Greyscale conversion with a cyan filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Greyscale conversion with a blue filter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Greyscale conversion with a violet filter.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Hue of the greyscale conversion's filter.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Strength of the greyscale conversion's filter.</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Detects image areas by structure type and weights them.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>No structure detection.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Structure type landscape.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Structure type old town.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Structure type beach.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Structure type flowers.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Structure type forest.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Structure type desert.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Structure type snowy mountains.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Structure type sharpness.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Structure type brightness.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Structure type colour.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Shows the detected areas in the image.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Sets every area to 0 %.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Sets every area to 100 %.</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Weight of this image area.</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Smoothing of the detected areas.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Light effect of the tone mapping.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tone mapping with a daylight effect.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tone mapping with a dusk effect.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tone mapping with a night effect.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protects fine details during tone mapping.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>VL Preset: neutral</source>
        <translation>VL preset: neutral</translation>
    </message>
    <message>
        <source>VP: entspannt/verträumt</source>
        <translation>VP: relaxed/dreamy</translation>
    </message>
    <message>
        <source>VP: fröhlich/glamour</source>
        <translation>VP: happy/glamour</translation>
    </message>
    <message>
        <source>VP: sanft/warm</source>
        <translation>VP: soft/warm</translation>
    </message>
    <message>
        <source>VP: konzentriert/modern</source>
        <translation>VP: focused/modern</translation>
    </message>
    <message>
        <source>VP: aufgebracht/abschweifend</source>
        <translation>VP: agitated/wandering</translation>
    </message>
    <message>
        <source>VP: geheimnisvoll/kühl</source>
        <translation>VP: mysterious/cool</translation>
    </message>
    <message>
        <source>VP: trist/vintage</source>
        <translation>VP: dreary/vintage</translation>
    </message>
    <message>
        <source>VP: dramatisch/betrübt</source>
        <translation>VP: dramatic/gloomy</translation>
    </message>
    <message>
        <source>VP: sanft/abschweifend</source>
        <translation>VP: soft/wandering</translation>
    </message>
    <message>
        <source>VP: verträumt/kühl</source>
        <translation>VP: dreamy/cool</translation>
    </message>
    <message>
        <source>VP: aufgebracht/glamour</source>
        <translation>VP: agitated/glamour</translation>
    </message>
    <message>
        <source>VP: geheimnisvoll/fröhlich</source>
        <translation>VP: mysterious/happy</translation>
    </message>
    <message>
        <source>VP: dramatisch/konzentriert/vintage</source>
        <translation>VP: dramatic/focused/vintage</translation>
    </message>
    <message>
        <source>VP: sanft/warm/modern</source>
        <translation>VP: soft/warm/modern</translation>
    </message>
    <message>
        <source>VP: entspannt/geheimnisvoll/modern</source>
        <translation>VP: relaxed/mysterious/modern</translation>
    </message>
    <message>
        <source>VP: verträumt/sanft/fröhlich</source>
        <translation>VP: dreamy/soft/happy</translation>
    </message>
    <message>
        <source>VP: aufgebracht/sanft/abschweifend</source>
        <translation>VP: agitated/soft/wandering</translation>
    </message>
    <message>
        <source>VP: betrübt/trist/modern</source>
        <translation>VP: gloomy/dreary/modern</translation>
    </message>
    <message>
        <source>VP: Landschaft intensiver Himmel</source>
        <translation>VP: Landscape intense sky</translation>
    </message>
    <message>
        <source>VP: Landschaft sanfter Herbst</source>
        <translation>VP: Landscape gentle autumn</translation>
    </message>
    <message>
        <source>VP: Landschaft leuchtend</source>
        <translation>VP: Landscape luminous</translation>
    </message>
    <message>
        <source>VP: Landschaft Wärme</source>
        <translation>VP: Landscape warmth</translation>
    </message>
    <message>
        <source>VP: Landschaft Vintage</source>
        <translation>VP: Landscape vintage</translation>
    </message>
    <message>
        <source>VP: Portrait sanfter Look</source>
        <translation>VP: Portrait soft look</translation>
    </message>
    <message>
        <source>VP: Portrait goldener Schein</source>
        <translation>VP: Portrait golden glow</translation>
    </message>
    <message>
        <source>VP: Portrait cool Beauty</source>
        <translation>VP: Portrait cool beauty</translation>
    </message>
    <message>
        <source>VP: Portrait aufgebracht</source>
        <translation>VP: Portrait agitated</translation>
    </message>
    <message>
        <source>VP: Portrait entspannt trist</source>
        <translation>VP: Portrait relaxed dreary</translation>
    </message>
    <message>
        <source>VP: Artwork bright</source>
        <translation>VP: Artwork bright</translation>
    </message>
    <message>
        <source>VP: Artwork dark grain</source>
        <translation>VP: Artwork dark grain</translation>
    </message>
    <message>
        <source>VP: Artwork fairytale</source>
        <translation>VP: Artwork fairytale</translation>
    </message>
    <message>
        <source>VP: Artwork hot</source>
        <translation>VP: Artwork hot</translation>
    </message>
    <message>
        <source>VP: Artwork mono shiny</source>
        <translation>VP: Artwork mono shiny</translation>
    </message>
    <message>
        <source>winterlich</source>
        <translation>wintry</translation>
    </message>
    <message>
        <source>sommerlich</source>
        <translation>summery</translation>
    </message>
    <message>
        <source>dramatisch</source>
        <translation>dramatic</translation>
    </message>
    <message>
        <source>verträumt</source>
        <translation>dreamy</translation>
    </message>
    <message>
        <source>aufgebracht</source>
        <translation>agitated</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>cool</translation>
    </message>
    <message>
        <source>trist</source>
        <translation>dreary</translation>
    </message>
    <message>
        <source>glamour</source>
        <translation>glamour</translation>
    </message>
    <message>
        <source>geheimnisvoll</source>
        <translation>mysterious</translation>
    </message>
    <message>
        <source>sanft</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>abschweifend</source>
        <translation>wandering</translation>
    </message>
    <message>
        <source>konzentriert</source>
        <translation>focused</translation>
    </message>
    <message>
        <source>traurig</source>
        <translation>sad</translation>
    </message>
    <message>
        <source>glücklich</source>
        <translation>happy</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>modern</source>
        <translation>modern</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>intensiv</source>
        <translation>intense</translation>
    </message>
    <message>
        <source>herbst</source>
        <translation>autumn</translation>
    </message>
    <message>
        <source>komprimiert</source>
        <translation>compressed</translation>
    </message>
    <message>
        <source>brillant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Season Slider</source>
        <translation>From wintry, cool colours to summery, warm ones.</translation>
    </message>
    <message>
        <source>tooltip Dream Slider</source>
        <translation>From dramatic, hard light to dreamy, soft light.</translation>
    </message>
    <message>
        <source>tooltip Cool Slider</source>
        <translation>From an agitated, strong mood to a cool, subdued one.</translation>
    </message>
    <message>
        <source>tooltip Happyness Slider</source>
        <translation>From dreary, dull colours to glamorous, glowing ones.</translation>
    </message>
    <message>
        <source>tooltip Secret Slider</source>
        <translation>From mysterious and dark to soft and bright.</translation>
    </message>
    <message>
        <source>tooltip Focus Slider</source>
        <translation>From wandering and soft to focused and sharp.</translation>
    </message>
    <message>
        <source>tooltip Sadness Slider</source>
        <translation>From sad and cold to happy and warm.</translation>
    </message>
    <message>
        <source>tooltip Age Slider</source>
        <translation>From old and faded to modern and clear.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSky Slider</source>
        <translation>The sky: soft or intense.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartOrganics Slider</source>
        <translation>Plants and leaves: autumnal or intensely green.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSkin Slider</source>
        <translation>Skin tones: soft or intense.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartContrast Slider</source>
        <translation>Contrast: compressed or brilliant.</translation>
    </message>
    <message>
        <source>tooltip VelorinButton</source>
        <translation>Moves the slider one step in this direction.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSky Button</source>
        <translation>Moves the sky slider one step.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartOrganics Button</source>
        <translation>Moves the plants slider one step.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSkin Button</source>
        <translation>Moves the skin slider one step.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartContrast Button</source>
        <translation>Moves the contrast slider one step.</translation>
    </message>
    <message>
        <source>Bildstimmungs-Assistent</source>
        <translation>Mood assistant</translation>
    </message>
    <message>
        <source>tooltip Velorins-Assistent</source>
        <translation>Gives the picture a mood: presets, chance and twelve sliders.</translation>
    </message>
    <message>
        <source>Tooltip VelorinVarianten Browser Button</source>
        <translation>Shows the mood presets as variants of the picture.</translation>
    </message>
    <message>
        <source>Tooltip Velorin Combobox</source>
        <translation>Choose a mood preset.</translation>
    </message>
    <message>
        <source>tooltip Velorin ResetButton</source>
        <translation>Sets every slider back to neutral.</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Velorin Title Stimmung</source>
        <translation>Mood</translation>
    </message>
    <message>
        <source>Velorin Title Stil</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>tooltip VelorinUndoButton</source>
        <translation>Previous mood.</translation>
    </message>
    <message>
        <source>tooltip VelorinRedoButton</source>
        <translation>Next mood.</translation>
    </message>
    <message>
        <source>tooltip Velorin Random</source>
        <translation>Rolls a new random mood.</translation>
    </message>
    <message>
        <source>Zufällig</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>Velorin Title Random Index</source>
        <translation>Random number</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumberButton Minus</source>
        <translation>Mood of the previous random number.</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumberButton Plus</source>
        <translation>Mood of the next random number.</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumber SpinBox</source>
        <translation>Each random number always gives the same mood.</translation>
    </message>
    <message>
        <source>Velorin Title Smart Sky</source>
        <translation>Smart sky</translation>
    </message>
    <message>
        <source>Velorin Title Smart Organics</source>
        <translation>Smart organics</translation>
    </message>
    <message>
        <source>Velorin Title Smart Skin</source>
        <translation>Smart skin</translation>
    </message>
    <message>
        <source>Velorin Title Smart Contrast</source>
        <translation>Smart contrast</translation>
    </message>
    <message>
        <source>tooltip Velorin Decrease</source>
        <translation>Weakens the mood.</translation>
    </message>
    <message>
        <source>tooltip Velorin Export</source>
        <translation>Saves the mood to a file.</translation>
    </message>
    <message>
        <source>tooltip Velorin Import</source>
        <translation>Loads a mood from a file.</translation>
    </message>
    <message>
        <source>tooltip Velorin Increase</source>
        <translation>Strengthens the mood.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>My Velorin File</source>
        <translation>My Velorin File</translation>
    </message>
    <message>
        <source>Bildstimmung unverändert</source>
        <translation>Mood unchanged</translation>
    </message>
    <message>
        <source>Die aktuelle Bildstimmung ist unverändert, somit ergibt ein Export keinen Sinn.</source>
        <translation>The current mood is unchanged, so there is nothing to export.</translation>
    </message>
    <message>
        <source>Velorin speichern</source>
        <translation>Save Velorin</translation>
    </message>
    <message>
        <source>Export fehlgeschlagen</source>
        <translation>Export failed</translation>
    </message>
    <message>
        <source>Die Bildstimmungsdatei konnte nicht geschrieben werden:</source>
        <translation>The mood file could not be written:</translation>
    </message>
    <message>
        <source>Export erfolgreich</source>
        <translation>Export successful</translation>
    </message>
    <message>
        <source>Die Bildstimmung wurde erfolgreich exportiert.</source>
        <translation>The mood was exported successfully.</translation>
    </message>
    <message>
        <source>Velorin importieren</source>
        <translation>Import Velorin</translation>
    </message>
    <message>
        <source>Bildstimmung inkompatibel</source>
        <translation>Mood incompatible</translation>
    </message>
    <message>
        <source>Die Bildstimmungsdatei konnte aufgrund von Inkompatibilität nicht importiert werden.</source>
        <translation>The mood file could not be imported because it is incompatible.</translation>
    </message>
    <message>
        <source>Import erfolgreich</source>
        <translation>Import successful</translation>
    </message>
    <message>
        <source>Die Bildstimmung wurde erfolgreich importiert.</source>
        <translation>The mood was imported successfully.</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finish editing and return the result to Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finish editing and return the result to Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finish editing and return the result to Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Closes the program without returning a result.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Shows all film types side by side to choose from.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Resets the film type.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Chooses the film type whose character the picture takes.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>On: the film type acts before the chosen filters; off: after the optimiser.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>The film type acts after the optimiser.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Graining</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Strength of the film type.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Strength of the film grain.</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Switch optimisations on?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>For a good comparison of the optimiser&apos;s presets, the tonal and the clarity optimisation should be on. Do you want to switch these optimisations on?</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Scratches/sensor dust</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Removes scratches and sensor spots with the stamp.</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Open correction window</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Opens the correction window on the current result.</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Switches the stamp&apos;s corrections on or off.</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Paints effects into chosen areas of the picture.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>On: the local adjustments act before the optimiser; off: after the grain.</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Open local adjustments</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Opens the local adjustments on the full-size result.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Switches the local adjustments on or off.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>The RAW module develops RAW files before they are loaded.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>With the local adjustments you paint effects into chosen areas of the picture.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>With the correction window you remove scratches and sensor spots.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Colour tones</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tints the picture in one colour.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Removes the colour tone.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Hue of the tone.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation of the tone.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacity of the tone.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Colour tone: Sepia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Colour tone: Cool blue</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Colour tone: Green cast</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Colour tone: Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Colour tone: Jade</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Colour tone: Violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Colour tone: Gold</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Colour tone: Reddish brown</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: Richtung %2</source>
        <translation>%1: towards %2</translation>
    </message>
    <message>
        <source>Varianten der Bildstimmung</source>
        <translation>Mood variants</translation>
    </message>
    <message>
        <source>Vorlage der Bildstimmung</source>
        <translation>Mood preset</translation>
    </message>
    <message>
        <source>Vorherige Bildstimmung</source>
        <translation>Previous mood</translation>
    </message>
    <message>
        <source>Nächste Bildstimmung</source>
        <translation>Next mood</translation>
    </message>
    <message>
        <source>Vorherige Zufallsnummer</source>
        <translation>Previous random number</translation>
    </message>
    <message>
        <source>Nächste Zufallsnummer</source>
        <translation>Next random number</translation>
    </message>
    <message>
        <source>Bildstimmung abschwächen</source>
        <translation>Weaken the mood</translation>
    </message>
    <message>
        <source>Bildstimmung speichern</source>
        <translation>Save the mood</translation>
    </message>
    <message>
        <source>Bildstimmung laden</source>
        <translation>Load a mood</translation>
    </message>
    <message>
        <source>Bildstimmung verstärken</source>
        <translation>Strengthen the mood</translation>
    </message>
    <message>
        <source>Effekte suchen</source>
        <translation>Search the effects</translation>
    </message>
    <message>
        <source>%1 zurücksetzen</source>
        <translation>Reset %1</translation>
    </message>
    <message>
        <source>%1: andere Variante</source>
        <translation>%1: another variant</translation>
    </message>
    <message>
        <source>Kornform %1</source>
        <translation>Grain shape %1</translation>
    </message>
    <message>
        <source>Varianten der Optimierung</source>
        <translation>Optimisation variants</translation>
    </message>
    <message>
        <source>Optimierungstyp</source>
        <translation>Optimisation type</translation>
    </message>
    <message>
        <source>Gelernte Trends löschen</source>
        <translation>Clear the learnt trends</translation>
    </message>
    <message>
        <source>Korrekturen ein/aus</source>
        <translation>Corrections on/off</translation>
    </message>
    <message>
        <source>Lokale Anpassungen vor dem Optimierer</source>
        <translation>Local adjustments before the optimiser</translation>
    </message>
    <message>
        <source>Lokale Anpassungen ein/aus</source>
        <translation>Local adjustments on/off</translation>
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
        <translation>White correction</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft details</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Edge light distribution</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>weighted black/white point</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Histogram equalisation</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manual black/white point</translation>
    </message>
    <message>
        <source>Local Contrast</source>
        <translation>Local contrast</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mix colour channels</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour intensity</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polarising filter</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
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
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Highlight compression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>slight</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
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
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>50% grey</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Red-green</translation>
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
        <source>Rot-Blau</source>
        <translation>Red-blue</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Green-blue</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>Abdunkeln</source>
        <translation>Darken</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Size of the surroundings from which each pixel's dynamic range is compressed.</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Strength of the dynamic range compression.</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>How strongly bright areas are held back.</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Emphasises the large structures of the image.</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Emphasises the fine structures of the image.</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Weiß</source>
        <translation>Brightness of the brightest areas.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation>Colour cast of the highlights between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation>Colour cast of the highlights between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation>Colour cast of the highlights between yellow and blue.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Schwarz</source>
        <translation>Brightness of the darkest areas.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation>Colour cast of the shadows between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation>Colour cast of the shadows between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation>Colour cast of the shadows between yellow and blue.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>How softly the details blend into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Strength of the emphasised details.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>How softly the edge light fades towards the centre.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Overall strength of the edge light.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Brightness at the left edge.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Brightness at the right edge.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Brightness at the top edge.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Brightness at the bottom edge.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Intensität</source>
        <translation>Brightens dark areas or darkens bright ones, depending on the direction.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Kompression</source>
        <translation>How strongly the brightness range is compressed.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Spreads the brightness levels between black and white point.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>How strongly the brightness levels are evened out.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Brightness that becomes black.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Brightness that becomes white.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Size of the surroundings in which contrast is raised.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Strength of the local contrast.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>How softly the contrast runs.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Strength of the soft contrast.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Boosts weak colours more than strong ones.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation>Mixes the red and green channels.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation>Mixes the red and blue channels.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation>Mixes the green and blue channels.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Boosts all colours evenly.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Colour temperature of the light in kelvin.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Emphasises structures like a polarising filter.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Brightness of the highlights.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Saturation of the colours.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation>Extent of the soft glow.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation>Strength of the soft glow.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation>How much the aura darkens the image.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>How the effect's result is blended with the image below, and at which opacity.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Limits the effect to drawn areas of the image.</translation>
    </message>
    <message>
        <source>Median-Entrauschen</source>
        <translation>Median noise reduction</translation>
    </message>
    <message>
        <source>Min/Max-Entrauschen</source>
        <translation>Min/max noise reduction</translation>
    </message>
    <message>
        <source>Basiswerkzeuge</source>
        <translation>Basic tools</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>steil</source>
        <translation>steep</translation>
    </message>
    <message>
        <source>tooltip NR Median Stärke</source>
        <translation>How strongly each pixel is replaced by the median of its neighbours.</translation>
    </message>
    <message>
        <source>tooltip NR Median Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR MinMax Stärke</source>
        <translation>How strongly the brightness in smooth areas is evened out with its surroundings.</translation>
    </message>
    <message>
        <source>tooltip NR MinMax Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Helligkeit</source>
        <translation>Brightens or darkens the picture.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Kontrast</source>
        <translation>Lowers or raises the contrast around middle grey.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Gamma</source>
        <translation>Brightens or darkens the midtones without moving black and white.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Maskierung</source>
        <translation>Sets which brightness levels the correction acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Removes isolated outliers and grain with the median of every 3 × 3 area.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Smooths brightness noise in smooth areas and leaves edges and colours untouched.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Brightness, contrast and gamma in one step, adjustable by brightness range.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Gradient-compression tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Differenz</source>
        <translation>Mean difference tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Mean difference tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Logarithmisch</source>
        <translation>Logarithmic tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Logarithmic tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Linear</source>
        <translation>Linear tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Linear tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Exponentiell</source>
        <translation>Exponential tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Exponential tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Gradient</source>
        <translation>Gradient tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Gradient tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping konstanter Gradient</source>
        <translation>Constant gradient tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Constant gradient tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Sigmoid tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Sigmoid tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Helligkeitsgradient</source>
        <translation>Luminance gradient tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Luminance gradient tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping Intensiv</source>
        <translation>Intense tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Intense tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping iterativer Kontrast</source>
        <translation>Iterative contrast tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Iterative contrast tone mapping.</translation>
    </message>
    <message>
        <source>Tonemapping iterative Brillanz</source>
        <translation>Iterative brilliance tone mapping</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Iterative brilliance tone mapping.</translation>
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
        <translation>Luminance Retinex</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Luminance Retinex.</translation>
    </message>
    <message>
        <source>Maßstäbe</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>HD-Luminanz-Entrauschen</source>
        <translation>HD luminance noise reduction</translation>
    </message>
    <message>
        <source>UHD-Luminanz-Entrauschen</source>
        <translation>UHD luminance noise reduction</translation>
    </message>
    <message>
        <source>U2HD-Luminanz-Entrauschen</source>
        <translation>U2HD luminance noise reduction</translation>
    </message>
    <message>
        <source>Iteratives Luminanz-Entrauschen</source>
        <translation>Iterative luminance noise reduction</translation>
    </message>
    <message>
        <source>HD-Entrauschen</source>
        <translation>HD noise reduction</translation>
    </message>
    <message>
        <source>UHD-Entrauschen</source>
        <translation>UHD noise reduction</translation>
    </message>
    <message>
        <source>U2HD-Entrauschen</source>
        <translation>U2HD noise reduction</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>fast</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>Durchgänge</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>einer</source>
        <translation>one</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>many</translation>
    </message>
    <message>
        <source>Normierung</source>
        <translation>Normalisation</translation>
    </message>
    <message>
        <source>eng</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>weit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Maßstäbe</source>
        <translation>Number of scales over which the lighting is evened out.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Intensität</source>
        <translation>Strength of the lighting correction.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Normierung</source>
        <translation>Width of the tonal range the result is spread over.</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>Sin City invertiert</source>
        <translation>Inverted Sin City</translation>
    </message>
    <message>
        <source>Licht-Tuner</source>
        <translation>Light tuner</translation>
    </message>
    <message>
        <source>prozentualer Schwarz/Weißpunkt</source>
        <translation>Black/white point by percentage</translation>
    </message>
    <message>
        <source>Entsättigung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>Graukurve</source>
        <translation>Grey curve</translation>
    </message>
    <message>
        <source>Schlüsselfarbe</source>
        <translation>Key colour</translation>
    </message>
    <message>
        <source>Lichthärte</source>
        <translation>Light hardness</translation>
    </message>
    <message>
        <source>Lichtrichtung</source>
        <translation>Light direction</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Kontrast</source>
        <translation>Strength of the bleach bypass contrast curve.</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Entsättigung</source>
        <translation>How much colour is removed.</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Maskierung</source>
        <translation>Sets the brightness levels the look acts on.</translation>
    </message>
    <message>
        <source>tooltip CO SinCity Graukurve</source>
        <translation>Tone curve of the grey part of the picture.</translation>
    </message>
    <message>
        <source>tooltip CO SinCity Schlüsselfarbe</source>
        <translation>This colour is kept, everything else turns grey.</translation>
    </message>
    <message>
        <source>tooltip CO InvSinCity Schlüsselfarbe</source>
        <translation>This colour turns grey, all other colours are kept.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Radius</source>
        <translation>Size of the surroundings the picture's surface is formed from.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Lichthärte</source>
        <translation>How strongly the light brightens surfaces depending on their slope.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Lichtrichtung</source>
        <translation>Direction the light comes from.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schwarz</source>
        <translation>How strongly the darkest parts are pulled to black.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitte</source>
        <translation>How strongly the midtones are balanced.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Weiß</source>
        <translation>How strongly the brightest parts are pulled to white.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>High-contrast, desaturated film look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Black and white with one key colour kept.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Removes only the key colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Relights the picture as if it were a relief.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Black, middle and white point from the histogram.</translation>
    </message>
    <message>
        <source>Graustufen</source>
        <translation>Greyscale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Converts to black and white; each colour can be lightened or darkened.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Rot</source>
        <translation>Lightens or darkens the red parts.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Gelb</source>
        <translation>Lightens or darkens the yellow parts.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Grün</source>
        <translation>Lightens or darkens the green parts.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Cyan</source>
        <translation>Lightens or darkens the cyan parts.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Blau</source>
        <translation>Lightens or darkens the blue parts.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Magenta</source>
        <translation>Lightens or darkens the magenta parts.</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Works like a colour filter in front of the lens.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Filterfarbe</source>
        <translation>Colour of the filter on the colour wheel.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Stärke</source>
        <translation>How strongly the filter tints.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Grauanteil</source>
        <translation>Keeps the colours or gives a grey picture.</translation>
    </message>
    <message>
        <source>Gamma Farbkanäle</source>
        <translation>Channel gamma</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Gamma of each colour channel on its own.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Rot</source>
        <translation>Gamma of the red channel.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Grün</source>
        <translation>Gamma of the green channel.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Blau</source>
        <translation>Gamma of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Rot Gamma</source>
        <translation>Brightness of the red channel.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Rot Steilheit</source>
        <translation>Contrast of the red channel.</translation>
    </message>
    <message>
        <source>Rot Gamma</source>
        <translation>Red gamma</translation>
    </message>
    <message>
        <source>Rot Steilheit</source>
        <translation>Red steepness</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Grün Gamma</source>
        <translation>Brightness of the green channel.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Grün Steilheit</source>
        <translation>Contrast of the green channel.</translation>
    </message>
    <message>
        <source>Grün Gamma</source>
        <translation>Green gamma</translation>
    </message>
    <message>
        <source>Grün Steilheit</source>
        <translation>Green steepness</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Blau Gamma</source>
        <translation>Brightness of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Blau Steilheit</source>
        <translation>Contrast of the blue channel.</translation>
    </message>
    <message>
        <source>Blau Gamma</source>
        <translation>Blue gamma</translation>
    </message>
    <message>
        <source>Blau Steilheit</source>
        <translation>Blue steepness</translation>
    </message>
    <message>
        <source>Sigmoid Farbkanäle</source>
        <translation>Channel S-curves</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>An S-curve for each colour channel.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverts the colours.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tones the picture in one colour.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Sets the brightness levels the toning acts on.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tonfarbe</source>
        <translation>Colour of the toning.</translation>
    </message>
    <message>
        <source>Farbe mischen</source>
        <translation>Colour mix</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mixes a colour into the picture.</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Stärke</source>
        <translation>Share of the mixed-in colour.</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Farbe</source>
        <translation>The colour mixed in.</translation>
    </message>
    <message>
        <source>Farbton anheben</source>
        <translation>Colour lift</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Lifts the colours depending on brightness.</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Stärke</source>
        <translation>How strongly the colours are lifted.</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Maskierung</source>
        <translation>Share of the lift per brightness.</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Removes red eyes.</translation>
    </message>
    <message>
        <source>tooltip CO RedEyes Stärke</source>
        <translation>From which redness a pixel is cleaned.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Saturation of single hues.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Rot</source>
        <translation>Saturation of rot.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Orange</source>
        <translation>Saturation of orange.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Gelb</source>
        <translation>Saturation of gelb.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Grün</source>
        <translation>Saturation of grün.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Cyan</source>
        <translation>Saturation of cyan.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Blau</source>
        <translation>Saturation of blau.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Magenta</source>
        <translation>Saturation of magenta.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Pink</source>
        <translation>Saturation of pink.</translation>
    </message>
    <message>
        <source>Farbspektrum</source>
        <translation>Colour spectrum</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Saturation and brightness of single hues.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Rot</source>
        <translation>Saturation of rot.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Orange</source>
        <translation>Saturation of orange.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Gelb</source>
        <translation>Saturation of gelb.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Grün</source>
        <translation>Saturation of grün.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Cyan</source>
        <translation>Saturation of cyan.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Blau</source>
        <translation>Saturation of blau.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Magenta</source>
        <translation>Saturation of magenta.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Pink</source>
        <translation>Saturation of pink.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>lighter</translation>
    </message>
    <message>
        <source>Filterfarbe</source>
        <translation>Filter colour</translation>
    </message>
    <message>
        <source>Grauanteil</source>
        <translation>Grey share</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloured</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>Tonfarbe</source>
        <translation>Tone colour</translation>
    </message>
    <message>
        <source>Farbsaum entfernen</source>
        <translation>Remove colour fringes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Removes colour fringes at edges.</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Radius</source>
        <translation>Size of the surroundings searched for fringes.</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Stärke</source>
        <translation>How strongly fringes are neutralised.</translation>
    </message>
    <message>
        <source>lokaler Weißabgleich</source>
        <translation>Local white balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Removes local colour casts.</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Radius</source>
        <translation>Size of the surroundings the cast is estimated from.</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Stärke</source>
        <translation>How strongly the cast is removed.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Makes the reference colour neutral grey.</translation>
    </message>
    <message>
        <source>tooltip CO Whitebalance Referenzfarbe</source>
        <translation>This colour becomes neutral grey.</translation>
    </message>
    <message>
        <source>Referenzfarbe</source>
        <translation>Reference colour</translation>
    </message>
    <message>
        <source>Mit Original mischen</source>
        <translation>Blend with original</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Blends the unedited picture back in.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Stärke</source>
        <translation>Share of the unedited picture.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Sets the brightness levels where the original returns.</translation>
    </message>
    <message>
        <source>Fraktal</source>
        <translation>Fractal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Draws the Mandelbrot set over the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Highest number of steps per point.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Magnification of the set.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbphase</source>
        <translation>Shifts the colour cycle.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Mittelpunkt</source>
        <translation>Centre of the view.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbe</source>
        <translation>Colour outside the set.</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Farbphase</source>
        <translation>Colour phase</translation>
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
        <translation>Exposure</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Changes the exposure like an f-stop.</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Belichtung</source>
        <translation>Coarse exposure correction.</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Feinbelichtung</source>
        <translation>Fine exposure correction.</translation>
    </message>
    <message>
        <source>Licht und Schatten</source>
        <translation>Light and shadow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Lightens or darkens lights and shadows separately.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichterbegrenzung</source>
        <translation>Highest brightness of the lights.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schwarzbeschnitt</source>
        <translation>How much of the darkest tones turns black.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichter</source>
        <translation>Brightness of the light parts.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schatten</source>
        <translation>Brightness of the dark parts.</translation>
    </message>
    <message>
        <source>Farbiges Licht und Schatten</source>
        <translation>Colour light and shadow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Shapes lights and shadows through colour saturation.</translation>
    </message>
    <message>
        <source>tooltip EX ColorLightShadow Lichter</source>
        <translation>Curve of the light parts.</translation>
    </message>
    <message>
        <source>tooltip EX ColorLightShadow Schatten</source>
        <translation>Curve of the dark parts.</translation>
    </message>
    <message>
        <source>Schatten/Licht-Ausgleich</source>
        <translation>Shadow/light balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Pulls shadows and lights towards balanced values.</translation>
    </message>
    <message>
        <source>tooltip EX Balance Schatten</source>
        <translation>How strongly the shadows are balanced.</translation>
    </message>
    <message>
        <source>tooltip EX Balance Lichter</source>
        <translation>How strongly the lights are balanced.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Rot Schatten</source>
        <translation>Balance of the shadows in the red channel.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Rot Lichter</source>
        <translation>Balance of the lights in the red channel.</translation>
    </message>
    <message>
        <source>Rot Schatten</source>
        <translation>Red shadows</translation>
    </message>
    <message>
        <source>Rot Lichter</source>
        <translation>Red lights</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Grün Schatten</source>
        <translation>Balance of the shadows in the green channel.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Grün Lichter</source>
        <translation>Balance of the lights in the green channel.</translation>
    </message>
    <message>
        <source>Grün Schatten</source>
        <translation>Green shadows</translation>
    </message>
    <message>
        <source>Grün Lichter</source>
        <translation>Green lights</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Blau Schatten</source>
        <translation>Balance of the shadows in the blue channel.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Blau Lichter</source>
        <translation>Balance of the lights in the blue channel.</translation>
    </message>
    <message>
        <source>Blau Schatten</source>
        <translation>Blue shadows</translation>
    </message>
    <message>
        <source>Blau Lichter</source>
        <translation>Blue lights</translation>
    </message>
    <message>
        <source>RGB Schatten/Licht-Ausgleich</source>
        <translation>RGB shadow/light balance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Balances shadows and lights of each channel.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Rot Schwarzpunkt</source>
        <translation>Black point of the red channel.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Rot Weißpunkt</source>
        <translation>White point of the red channel.</translation>
    </message>
    <message>
        <source>Rot Schwarzpunkt</source>
        <translation>Red black point</translation>
    </message>
    <message>
        <source>Rot Weißpunkt</source>
        <translation>Red white point</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Grün Schwarzpunkt</source>
        <translation>Black point of the green channel.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Grün Weißpunkt</source>
        <translation>White point of the green channel.</translation>
    </message>
    <message>
        <source>Grün Schwarzpunkt</source>
        <translation>Green black point</translation>
    </message>
    <message>
        <source>Grün Weißpunkt</source>
        <translation>Green white point</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Blau Schwarzpunkt</source>
        <translation>Black point of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Blau Weißpunkt</source>
        <translation>White point of the blue channel.</translation>
    </message>
    <message>
        <source>Blau Schwarzpunkt</source>
        <translation>Blue black point</translation>
    </message>
    <message>
        <source>Blau Weißpunkt</source>
        <translation>Blue white point</translation>
    </message>
    <message>
        <source>manueller RGB Schwarz/Weißpunkt</source>
        <translation>Manual RGB black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Black and white point of each channel by hand.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Spreads the brightness between the darkest and brightest value.</translation>
    </message>
    <message>
        <source>halber gewogener Schwarz/Weißpunkt</source>
        <translation>Half weighted black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW</source>
        <translation>Like the weighted black/white point, only half-way.</translation>
    </message>
    <message>
        <source>tooltip LI HalfWeighedBW Spreizung</source>
        <translation>Share of the darkest and brightest values that is clipped.</translation>
    </message>
    <message>
        <source>gewogener RGB Schwarz/Weißpunkt</source>
        <translation>Weighted RGB black/white point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Stretches each channel by its histogram.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Rot</source>
        <translation>Clipped share in the red channel.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Grün</source>
        <translation>Clipped share in the green channel.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Blau</source>
        <translation>Clipped share in the blue channel.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Schwarz</source>
        <translation>Black point of the red channel.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Gamma</source>
        <translation>Midtones of the red channel.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Weiß</source>
        <translation>White point of the red channel.</translation>
    </message>
    <message>
        <source>Rot Schwarz</source>
        <translation>Red black</translation>
    </message>
    <message>
        <source>Rot Weiß</source>
        <translation>Red white</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Schwarz</source>
        <translation>Black point of the green channel.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Gamma</source>
        <translation>Midtones of the green channel.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Weiß</source>
        <translation>White point of the green channel.</translation>
    </message>
    <message>
        <source>Grün Schwarz</source>
        <translation>Green black</translation>
    </message>
    <message>
        <source>Grün Weiß</source>
        <translation>Green white</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Schwarz</source>
        <translation>Black point of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Gamma</source>
        <translation>Midtones of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Weiß</source>
        <translation>White point of the blue channel.</translation>
    </message>
    <message>
        <source>Blau Schwarz</source>
        <translation>Blue black</translation>
    </message>
    <message>
        <source>Blau Weiß</source>
        <translation>Blue white</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>RGB Tonwertkorrektur</source>
        <translation>RGB levels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Black point, gamma and white point per channel.</translation>
    </message>
    <message>
        <source>automatische RGB Tonwertkorrektur</source>
        <translation>Automatic RGB levels</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Finds levels that bring the median to the target brightness.</translation>
    </message>
    <message>
        <source>tooltip LI AutoRGBTransform Zielhelligkeit</source>
        <translation>Brightness the median should reach.</translation>
    </message>
    <message>
        <source>tooltip LI AutoRGBTransform Suchtiefe</source>
        <translation>How thoroughly it searches.</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Bends the tonal range with a curve.</translation>
    </message>
    <message>
        <source>logarithmische Gradation</source>
        <translation>Logarithmic gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Bends the tonal range logarithmically with a curve.</translation>
    </message>
    <message>
        <source>tooltip EX Gradation Kurve</source>
        <translation>Tone curve through six points.</translation>
    </message>
    <message>
        <source>Farbgradation</source>
        <translation>Colour gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>One tone curve per colour channel.</translation>
    </message>
    <message>
        <source>logarithmische Farbgradation</source>
        <translation>Logarithmic colour gradation</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>One logarithmic tone curve per channel.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation>Tone curve of the red channel.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation>Tone curve of the green channel.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation>Tone curve of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 1</source>
        <translation>Output brightness at 1/9 of the input brightness.</translation>
    </message>
    <message>
        <source>1/9</source>
        <translation>1/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 2</source>
        <translation>Output brightness at 2/9 of the input brightness.</translation>
    </message>
    <message>
        <source>2/9</source>
        <translation>2/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 3</source>
        <translation>Output brightness at 3/9 of the input brightness.</translation>
    </message>
    <message>
        <source>3/9</source>
        <translation>3/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 4</source>
        <translation>Output brightness at 4/9 of the input brightness.</translation>
    </message>
    <message>
        <source>4/9</source>
        <translation>4/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 5</source>
        <translation>Output brightness at 5/9 of the input brightness.</translation>
    </message>
    <message>
        <source>5/9</source>
        <translation>5/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 6</source>
        <translation>Output brightness at 6/9 of the input brightness.</translation>
    </message>
    <message>
        <source>6/9</source>
        <translation>6/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 7</source>
        <translation>Output brightness at 7/9 of the input brightness.</translation>
    </message>
    <message>
        <source>7/9</source>
        <translation>7/9</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 8</source>
        <translation>Output brightness at 8/9 of the input brightness.</translation>
    </message>
    <message>
        <source>8/9</source>
        <translation>8/9</translation>
    </message>
    <message>
        <source>Helligkeitsbänder</source>
        <translation>Luminance bands</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Sets the brightness in eight bands.</translation>
    </message>
    <message>
        <source>Helligkeit glätten</source>
        <translation>Flatten luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Evens out large brightness differences.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Stärke</source>
        <translation>How strongly the brightness is flattened.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Glättung</source>
        <translation>Size of the area flattened over.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Gamma</source>
        <translation>Brightness of the result.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Referenzfarbe</source>
        <translation>Colour whose brightness is the target.</translation>
    </message>
    <message>
        <source>Dunst entfernen</source>
        <translation>Reduce haze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Removes haze and fog veils.</translation>
    </message>
    <message>
        <source>tooltip EX ReduceFog Stärke</source>
        <translation>How strongly the haze is removed.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Soft pastel colours.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Pastell</source>
        <translation>Strength of the pastel effect.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Kontrast</source>
        <translation>Contrast of the result.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Glättung</source>
        <translation>How soft the colours become.</translation>
    </message>
    <message>
        <source>Doppelte dynamische Helligkeit</source>
        <translation>Double dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance</source>
        <translation>Dynamic brightness in two steps.</translation>
    </message>
    <message>
        <source>tooltip EX DoubleDynamic Intensität</source>
        <translation>Below the middle darker, above brighter.</translation>
    </message>
    <message>
        <source>tooltip EX DoubleDynamic Kompression</source>
        <translation>Compression of the tones.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Rot</source>
        <translation>Curve of the red channel.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Grün</source>
        <translation>Curve of the green channel.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Blau</source>
        <translation>Curve of the blue channel.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Helligkeit</source>
        <translation>Curve of the brightness.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Randgewicht</source>
        <translation>Weight of the curve ends.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Kurvenanzeige</source>
        <translation>Shows the curves in the picture.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Referenzfarbe</source>
        <translation>Colour calibrated to.</translation>
    </message>
    <message>
        <source>Tonkalibrierung</source>
        <translation>Tone calibration</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Calibrates the tones to a reference colour.</translation>
    </message>
    <message>
        <source>Feinbelichtung</source>
        <translation>Fine exposure</translation>
    </message>
    <message>
        <source>Lichterbegrenzung</source>
        <translation>Highlight limit</translation>
    </message>
    <message>
        <source>Schwarzbeschnitt</source>
        <translation>Black clip</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kein</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>Zielhelligkeit</source>
        <translation>Target brightness</translation>
    </message>
    <message>
        <source>Suchtiefe</source>
        <translation>Search depth</translation>
    </message>
    <message>
        <source>Randgewicht</source>
        <translation>End weight</translation>
    </message>
    <message>
        <source>Kurvenanzeige</source>
        <translation>Curve display</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Stärke</source>
        <translation>How strongly pixels with similar surroundings are averaged.</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Stärke</source>
        <translation>How strongly pixels with similar surroundings are averaged.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Stärke</source>
        <translation>How strongly pixels with similar surroundings are averaged.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Stärke</source>
        <translation>How strongly pixels with similar surroundings are averaged.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Durchgänge</source>
        <translation>How many times the noise reduction is applied in a row.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR HD Stärke</source>
        <translation>How strongly pixels with similar surroundings are averaged.</translation>
    </message>
    <message>
        <source>tooltip NR HD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip NR HD Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Stärke</source>
        <translation>How strongly pixels with similar surroundings are averaged.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Stärke</source>
        <translation>How strongly pixels with similar surroundings are averaged.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Reduces noise by comparing the brightness of similar image areas; colours follow.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Reduces noise by comparing the brightness of similar image areas; colours follow.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Reduces noise by comparing the brightness of similar image areas; colours follow.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Reduces luminance noise in several gentle passes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Reduces noise by comparing each colour channel of similar image areas on its own.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Reduces noise by comparing each colour channel of similar image areas on its own.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Reduces noise by comparing each colour channel of similar image areas on its own.</translation>
    </message>
    <message>
        <source>Maskierter lokaler Kontrast</source>
        <translation>Masked local contrast</translation>
    </message>
    <message>
        <source>Detailstärke</source>
        <translation>Detail strength</translation>
    </message>
    <message>
        <source>Maskenweichheit</source>
        <translation>Mask softness</translation>
    </message>
    <message>
        <source>Maskenhelligkeit</source>
        <translation>Mask brightness</translation>
    </message>
    <message>
        <source>Maske umkehren</source>
        <translation>Invert mask</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Show mask</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Soft relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Shapes the picture as a lit relief.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Reliefgröße</source>
        <translation>Size of the relief structures.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichthärte</source>
        <translation>How hard the light falls.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Smooths the relief.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbstärke</source>
        <translation>Strength of the tint.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtposition</source>
        <translation>Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Tönung</source>
        <translation>Colour of the tint.</translation>
    </message>
    <message>
        <source>Reflektor</source>
        <translation>Reflector</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Brightens the picture like a reflector.</translation>
    </message>
    <message>
        <source>tooltip EX Reflector Lichtposition</source>
        <translation>Where the reflector's light comes from.</translation>
    </message>
    <message>
        <source>tooltip EX Reflector Reflektorfarbe</source>
        <translation>Colour of the reflected light.</translation>
    </message>
    <message>
        <source>Reliefgröße</source>
        <translation>Relief size</translation>
    </message>
    <message>
        <source>Farbstärke</source>
        <translation>Colour strength</translation>
    </message>
    <message>
        <source>Lichtposition</source>
        <translation>Light position</translation>
    </message>
    <message>
        <source>Tönung</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Reflektorfarbe</source>
        <translation>Reflector colour</translation>
    </message>
    <message>
        <source>Farbmaske</source>
        <translation>Colour mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Mask of the parts close to a colour.</translation>
    </message>
    <message>
        <source>Gradationsmaske</source>
        <translation>Gradation mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Mask from a curve over brightness.</translation>
    </message>
    <message>
        <source>Hautmaske</source>
        <translation>Skin mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Mask of the skin tones.</translation>
    </message>
    <message>
        <source>Grasmaske</source>
        <translation>Grass mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Mask of the greens of grass and leaves.</translation>
    </message>
    <message>
        <source>tooltip MA Color Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Color Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Color Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Color Überlagern</source>
        <translation>Mixes the mask with the previous one.</translation>
    </message>
    <message>
        <source>tooltip MA Color Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Color Zielfarbe</source>
        <translation>Colour the mask picks.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Überlagern</source>
        <translation>Mixes the mask with the previous one.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Kurve</source>
        <translation>Mask value per brightness.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Überlagern</source>
        <translation>Mixes the mask with the previous one.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Toleranz</source>
        <translation>How far the tones may differ.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Überlagern</source>
        <translation>Mixes the mask with the previous one.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Toleranz</source>
        <translation>How far the tones may differ.</translation>
    </message>
    <message>
        <source>Weichzeichnen</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Umkehren</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>Überlagern</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Zielfarbe</source>
        <translation>Target colour</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>voll</source>
        <translation>full</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Radius</source>
        <translation>Size of the surroundings in which contrast is raised.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Stärke</source>
        <translation>Strength of the local contrast; below 0 % it is lowered.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Detailstärke</source>
        <translation>How far the mask also takes in fine structure.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskenweichheit</source>
        <translation>How softly the mask fades into its surroundings.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskenhelligkeit</source>
        <translation>Adds dark (left) or bright areas (right) to the mask.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maske umkehren</source>
        <translation>From 60 % the effect acts on the smooth areas instead of the textured ones.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maske anzeigen</source>
        <translation>Lays the mask over the picture as grey to show where the effect acts.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip SM Schärfen Stärke</source>
        <translation>How strongly each pixel's brightness is stretched within the range of its neighbours.</translation>
    </message>
    <message>
        <source>tooltip SM Schärfen Maskierung</source>
        <translation>Sets which brightness levels the sharpening acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Sharpens fine edges by stretching each pixel's brightness within its 3 × 3 neighbourhood; flat areas stay as they are.</translation>
    </message>
    <message>
        <source>Farbwolken entfernen</source>
        <translation>Remove colour clouds</translation>
    </message>
    <message>
        <source>Streifen entrauschen</source>
        <translation>De-noise banding</translation>
    </message>
    <message>
        <source>Farbrauschen entfernen</source>
        <translation>Remove colour noise</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Image bloom</translation>
    </message>
    <message>
        <source>tooltip SM Farbwolken Radius</source>
        <translation>Size of the neighbourhood over which colour blotches are smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM Farbwolken Stärke</source>
        <translation>How fine structure may be and still be kept: higher values smooth textured areas too.</translation>
    </message>
    <message>
        <source>tooltip SM Entrauschen Maskierung</source>
        <translation>Sets which brightness levels the de-noising acts on.</translation>
    </message>
    <message>
        <source>tooltip SM Streifen Radius</source>
        <translation>Size of the neighbourhood over which banding and colour steps are evened out.</translation>
    </message>
    <message>
        <source>tooltip SM Streifen Stärke</source>
        <translation>How strongly textured areas are evened out as well.</translation>
    </message>
    <message>
        <source>tooltip SM Farbrauschen Radius</source>
        <translation>Size of the neighbourhood each pixel takes its colour from.</translation>
    </message>
    <message>
        <source>tooltip SM Farbrauschen Stärke</source>
        <translation>How strongly the neighbourhood&apos;s colour replaces the pixel&apos;s; the brightness stays.</translation>
    </message>
    <message>
        <source>tooltip SM Glätten Radius</source>
        <translation>Size of the neighbourhood whose mean brightness the pixel is drawn to.</translation>
    </message>
    <message>
        <source>tooltip SM Glätten Stärke</source>
        <translation>How strongly calm areas are flattened to their mean brightness; edges stay.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Size of the glow around bright parts of the picture.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>How strongly the glow is mixed into the picture.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Farbtemperatur</source>
        <translation>Tint of the glow: cool on the left, warm on the right, neutral in the middle.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Sets which brightness levels the glow acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Removes colour clouds and blotches on calm areas; brightness and structure are kept.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Evens out banding and colour steps on calm areas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Gives each pixel the colour of its neighbourhood at its own brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Flattens the brightness of calm areas to their mean; edges stay.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Adds a soft, tinted glow around bright parts of the picture.</translation>
    </message>
    <message>
        <source>HD-Luminanz-Schärfen</source>
        <translation>HD luminance sharpening</translation>
    </message>
    <message>
        <source>UHD-Luminanz-Schärfen</source>
        <translation>UHD luminance sharpening</translation>
    </message>
    <message>
        <source>U2HD-Luminanz-Schärfen</source>
        <translation>U2HD luminance sharpening</translation>
    </message>
    <message>
        <source>HD-Schärfen</source>
        <translation>HD sharpening</translation>
    </message>
    <message>
        <source>Maskiertes HD-Luminanz-Entrauschen</source>
        <translation>Masked HD luminance noise reduction</translation>
    </message>
    <message>
        <source>Maskiertes HD-Luminanz-Schärfen</source>
        <translation>Masked HD luminance sharpening</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Stärke</source>
        <translation>How far the sharpening also draws on less similar surroundings; higher acts more strongly.</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Maskierung</source>
        <translation>Sets which brightness levels the sharpening acts on.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Stärke</source>
        <translation>How far the sharpening also draws on less similar surroundings; higher acts more strongly.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Maskierung</source>
        <translation>Sets which brightness levels the sharpening acts on.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Stärke</source>
        <translation>How far the sharpening also draws on less similar surroundings; higher acts more strongly.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Maskierung</source>
        <translation>Sets which brightness levels the sharpening acts on.</translation>
    </message>
    <message>
        <source>tooltip SH HD Stärke</source>
        <translation>How far the sharpening also draws on less similar surroundings; higher acts more strongly.</translation>
    </message>
    <message>
        <source>tooltip SH HD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip SH HD Maskierung</source>
        <translation>Sets which brightness levels the sharpening acts on.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Stärke</source>
        <translation>Strength of the noise reduction; high values also boost it inside the mask.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Detailstärke</source>
        <translation>How far the mask also takes in fine structure.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskenweichheit</source>
        <translation>How softly the mask fades into its surroundings.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskenhelligkeit</source>
        <translation>Adds dark (left) or bright areas (right) to the mask.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maske umkehren</source>
        <translation>From 60 % the noise reduction acts on the smooth areas instead of the textured ones.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maske anzeigen</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on; also the brightness of the shown mask.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Stärke</source>
        <translation>Strength of the sharpening; high values also boost it inside the mask.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Qualität</source>
        <translation>Size of the compared surroundings and of the search area; finer takes longer.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Detailstärke</source>
        <translation>How far the mask also takes in fine structure.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskenweichheit</source>
        <translation>How softly the mask fades into its surroundings.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskenhelligkeit</source>
        <translation>Adds dark (left) or bright areas (right) to the mask.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maske umkehren</source>
        <translation>From 60 % the sharpening acts on the smooth areas instead of the textured ones.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maske anzeigen</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskierung</source>
        <translation>Sets which brightness levels the sharpening acts on; also the brightness of the shown mask.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Härte</source>
        <translation>Hardness</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>Bildformat</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zentrumslicht</source>
        <translation>Centre light</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Farbtonverschiebung</source>
        <translation>Hue shift</translation>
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
        <translation>Hue exposure</translation>
    </message>
    <message>
        <source>Tilt-Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>Übergang</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>Schärfelinie</source>
        <translation>Line of focus</translation>
    </message>
    <message>
        <source>Linie</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Tilt-Farbe</source>
        <translation>Tilt colour</translation>
    </message>
    <message>
        <source>Helligkeit halten</source>
        <translation>Keep brightness</translation>
    </message>
    <message>
        <source>Tilt-Gamma</source>
        <translation>Tilt gamma</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Stärke</source>
        <translation>Below the middle the vignette darkens the edges, above it lightens them.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Härte</source>
        <translation>How steeply the light falls off toward the edges.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Form</source>
        <translation>A circle or an ellipse in the picture's proportions.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Zentrum</source>
        <translation>The centre the effect is arranged around.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Tönung</source>
        <translation>Tints the darkened edges; three equal values leave the colours as they are.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Darkens or lightens the edges of the picture like a lens does, with a tint if you wish.</translation>
    </message>
    <message>
        <source>Chromatischer Zoom</source>
        <translation>Chromatic zoom</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>tooltip SM Chromatischer Zoom Kanal</source>
        <translation>Scales this colour channel about the centre, more and more towards the edge: to the right it gets smaller, to the left larger.</translation>
    </message>
    <message>
        <source>tooltip SM Chromatischer Zoom Zentrum</source>
        <translation>The point the colour channels are scaled about, usually the optical axis in the middle of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Shifts the colour channels against each other towards the edge: adds colour fringes as a lens does, or cancels them.</translation>
    </message>
    <message>
        <source>tooltip SM Zentrumslicht Mitte</source>
        <translation>Lightens or darkens the middle of the picture.</translation>
    </message>
    <message>
        <source>tooltip SM Zentrumslicht Rand</source>
        <translation>Lightens or darkens the areas far from the centre.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>A gamma curve that changes with the distance from the centre: middle and edges brighter or darker separately.</translation>
    </message>
    <message>
        <source>tooltip SM Farbtonverschiebung</source>
        <translation>Turns the hue of this range by up to half a turn.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Shifts the hue of six colour ranges separately.</translation>
    </message>
    <message>
        <source>tooltip SM Farbtonbelichtung</source>
        <translation>Lightens or darkens the colours of this range, saturated ones more than pale ones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Exposes six colour ranges separately.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Radius</source>
        <translation>How strong the blur becomes far from the line.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Übergang</source>
        <translation>How quickly the blur grows with the distance from the line.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Farbe</source>
        <translation>Below the middle the colours grow paler, above it stronger.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt Linie</source>
        <translation>The line along which the picture stays as it is.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Miniature look: a blur that grows with the distance from a line.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Übergang</source>
        <translation>How quickly the tint grows with the distance from the line.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Helligkeit</source>
        <translation>How far the tinted areas keep their original brightness.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Tönung</source>
        <translation>The colour that replaces the picture's colours far from the line.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tints the picture more and more with the distance from a line.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Gamma Gamma</source>
        <translation>Lightens or darkens the areas far from the line.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Gamma Übergang</source>
        <translation>How quickly the effect grows with the distance from the line.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>A gamma curve that grows with the distance from a line.</translation>
    </message>
    <message>
        <source>tooltip GR Filmkorn Stärke</source>
        <translation>How strongly the film grain lies over the image.</translation>
    </message>
    <message>
        <source>tooltip GR Filmkorn Korngröße</source>
        <translation>How large the single grains are.</translation>
    </message>
    <message>
        <source>tooltip GR Korn Maskierung</source>
        <translation>Sets which brightness levels the grain acts on.</translation>
    </message>
    <message>
        <source>tooltip GR Korn Variation</source>
        <translation>Picks another, repeatable grain pattern.</translation>
    </message>
    <message>
        <source>tooltip GR Fraktal Stärke</source>
        <translation>How strongly the fractal grain lies over the image.</translation>
    </message>
    <message>
        <source>tooltip GR Fraktal Oktaven</source>
        <translation>How many levels from coarse to fine make up the grain; more levels make it clumpier.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Kornform</source>
        <translation>Picks the grain texture the grain is scattered from.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Stärke</source>
        <translation>How strongly the analogue grain lies over the image.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Korngröße</source>
        <translation>How large the scattered grains are.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Kornfarbe</source>
        <translation>How strongly the grain acts on red, green and blue; white acts alike on all channels.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>Fraktales Korn</source>
        <translation>Fractal grain</translation>
    </message>
    <message>
        <source>Fraktales Korn HSV</source>
        <translation>Fractal grain HSV</translation>
    </message>
    <message>
        <source>Fraktales Korn HSL</source>
        <translation>Fractal grain HSL</translation>
    </message>
    <message>
        <source>Analoges Korn</source>
        <translation>Analogue grain</translation>
    </message>
    <message>
        <source>Analoges Korn HSV</source>
        <translation>Analogue grain HSV</translation>
    </message>
    <message>
        <source>Analoges Korn HSL</source>
        <translation>Analogue grain HSL</translation>
    </message>
    <message>
        <source>Korngröße</source>
        <translation>Grain size</translation>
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
        <translation>Grain shape</translation>
    </message>
    <message>
        <source>Kornfarbe</source>
        <translation>Grain colour</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>körnig</source>
        <translation>gritty</translation>
    </message>
    <message>
        <source>Muster A</source>
        <translation>pattern A</translation>
    </message>
    <message>
        <source>Muster B</source>
        <translation>pattern B</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Soft contour</translation>
    </message>
    <message>
        <source>Weicher RGB-Kontrast</source>
        <translation>Soft RGB contrast</translation>
    </message>
    <message>
        <source>Luminanzkontrast</source>
        <translation>Luminance contrast</translation>
    </message>
    <message>
        <source>Neonlicht</source>
        <translation>Neon light</translation>
    </message>
    <message>
        <source>Tonwert</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Neonfarbe</source>
        <translation>Neon colour</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>How widely the contour density around each pixel is averaged.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>How strongly pixels in surroundings rich in contours are lightened or darkened.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Sets which brightness levels the soft contour acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Softly brings out areas with many contours: each pixel is compared with its 7 × 7 surroundings.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Glättung</source>
        <translation>How widely each colour channel is blurred for the comparison.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Stärke</source>
        <translation>How strongly each colour channel is stretched against its blurred surroundings.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Maskierung</source>
        <translation>Sets which brightness levels the RGB contrast acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Soft local contrast for red, green and blue separately, each channel against its own surroundings.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>How strongly the contrast and the screen lightening act.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Glättung</source>
        <translation>How widely the brightness of the surroundings is averaged.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Tonwert</source>
        <translation>A tone curve that darkens to the left and lightens to the right.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Sets which brightness levels the luminance contrast acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Soft contrast against the inverted brightness of the surroundings, then a tone curve and a screen blend with the picture.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Leuchten</source>
        <translation>How brightly the neon colour glows over the matching areas.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Radius</source>
        <translation>How far the glow spreads around the matching areas.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Abdunkeln</source>
        <translation>How strongly the rest of the picture is darkened.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Neonfarbe</source>
        <translation>The colour of the glow; areas of a similar colour direction light up.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Makes the areas whose colour points the way of the chosen neon colour glow in it and darkens the rest.</translation>
    </message>
    <message>
        <source>Varianz-Entrauschen</source>
        <translation>Variance noise reduction</translation>
    </message>
    <message>
        <source>Iteratives Entrauschen</source>
        <translation>Iterative noise reduction</translation>
    </message>
    <message>
        <source>Bild glätten</source>
        <translation>Smooth image</translation>
    </message>
    <message>
        <source>Kanäle glätten</source>
        <translation>Smooth channels</translation>
    </message>
    <message>
        <source>Schleierblendung</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>Lokale Konturen</source>
        <translation>Local contours</translation>
    </message>
    <message>
        <source>Farbkontrast</source>
        <translation>Colour contrast</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Radius</source>
        <translation>Size of the neighbourhood whose brightness differences steer the noise reduction.</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Glättung</source>
        <translation>The higher, the more textured areas are smoothed as well.</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Radius</source>
        <translation>Size of the neighbourhood of the first, edge-preserving pass.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Durchgänge</source>
        <translation>How often the brightness is then smoothed with a falling strength.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Stärke</source>
        <translation>How strongly smooth areas are evened out.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Radius</source>
        <translation>Size of the neighbourhood over which the picture is smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Glättung</source>
        <translation>The higher, the more texture is smoothed; edges are kept.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Maskierung</source>
        <translation>Sets which brightness levels the smoothing acts on.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Radius</source>
        <translation>Size of the neighbourhood over which the channels are smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Rot</source>
        <translation>How strongly the red channel is smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Grün</source>
        <translation>How strongly the green channel is smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Blau</source>
        <translation>How strongly the blue channel is smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Radius</source>
        <translation>Size of the neighbourhood against which the contrast is raised.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Stärke</source>
        <translation>How strongly fine differences are raised against the veil.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Radius</source>
        <translation>Size of the neighbourhood from which contours stand out.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Stärke</source>
        <translation>Left darkens contours, right brightens them; the middle leaves the picture as it is.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Radius</source>
        <translation>Size of the neighbourhood against which every colour is set off.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Stärke</source>
        <translation>Left softer, right stronger colour contrast to the surroundings.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Maskierung</source>
        <translation>Sets which brightness levels the effect acts on.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Smooths noise in calm areas and leaves edges and texture standing.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Edge-preserving noise reduction followed by several ever weaker brightness smoothing passes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Smooths the picture into a soft look without blurring edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Smooths red, green and blue separately, each channel with its own strength.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Removes the veil of stray light by raising small brightness differences.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Brings out contours by brightening or darkening pixels that differ from the brightness around them.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Sets every colour off more strongly or more softly against its surroundings.</translation>
    </message>
    <message>
        <source>Farben glätten</source>
        <translation>Smooth colours</translation>
    </message>
    <message>
        <source>Himmel glätten</source>
        <translation>Smooth sky</translation>
    </message>
    <message>
        <source>Details zurückholen</source>
        <translation>Recover detail</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Doppler-Look</source>
        <translation>Doppler look</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Schärfebereich</source>
        <translation>Sharp zone</translation>
    </message>
    <message>
        <source>nur Flächen</source>
        <translation>flat areas only</translation>
    </message>
    <message>
        <source>alles</source>
        <translation>everything</translation>
    </message>
    <message>
        <source>Kasten</source>
        <translation>box</translation>
    </message>
    <message>
        <source>Gauß</source>
        <translation>Gaussian</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Radius</source>
        <translation>Size of the neighbourhood over which colours are smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Details</source>
        <translation>To the left only perfectly flat areas are smoothed, to the right everything but strong edges.</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Zielfarbe</source>
        <translation>Only areas whose colour resembles this colour are smoothed.</translation>
    </message>
    <message>
        <source>tooltip SM Details zurückholen Radius</source>
        <translation>Size of the neighbourhood searched for structure.</translation>
    </message>
    <message>
        <source>tooltip SM Details zurückholen Stärke</source>
        <translation>How strongly the brightness of the picture before de-noising is brought back.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Unschärfe</source>
        <translation>How strongly the area outside the sharp zone is blurred.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Schärfebereich</source>
        <translation>Size of the sharp zone around the centre.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Centre of the sharp zone.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Radius</source>
        <translation>How far colours flow across edges.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Form</source>
        <translation>To the left the whole neighbourhood counts alike, to the right nearer neighbours count more.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Stärke</source>
        <translation>Strength of the effect depending on the brightness.</translation>
    </message>
    <message>
        <source>Kirlian</source>
        <translation>Kirlian glow</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>Sanftes Kirlian</source>
        <translation>Soft Kirlian</translation>
    </message>
    <message>
        <source>Fließendes Kirlian</source>
        <translation>Fluid Kirlian</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Grundbild</source>
        <translation>Base picture</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Swirl</translation>
    </message>
    <message>
        <source>Rauschen</source>
        <translation>Noise</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Softness</translation>
    </message>
    <message>
        <source>Glühen</source>
        <translation>Glowing</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>Bewegung</source>
        <translation>Motion</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Auftrieb</source>
        <translation>Lift</translation>
    </message>
    <message>
        <source>Turbulenz</source>
        <translation>Turbulence</translation>
    </message>
    <message>
        <source>Rauchfarbe</source>
        <translation>Smoke colour</translation>
    </message>
    <message>
        <source>Fluss</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>short</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>ruhig</source>
        <translation>calm</translation>
    </message>
    <message>
        <source>bewegt</source>
        <translation>lively</translation>
    </message>
    <message>
        <source>nach außen</source>
        <translation>outwards</translation>
    </message>
    <message>
        <source>nach innen</source>
        <translation>inwards</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>little</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>much</translation>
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
        <source>tooltip GL Kirlian Glättung</source>
        <translation>How strongly the picture the glow grows from is smoothed; also smooths the direction of the flow.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Länge</source>
        <translation>How far the streaks of light reach.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Leuchten</source>
        <translation>How brightly the streaks of light shine.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Grundbild</source>
        <translation>How much of the smoothed picture shows beneath the glow.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Richtung</source>
        <translation>Whether the light flows outwards or inwards from the edges; in the middle it stays in place.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Wirbel</source>
        <translation>How strongly and which way the streaks of light curl.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Rauschen</source>
        <translation>How unsteadily the streaks of light run.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Zielfarbe</source>
        <translation>The colour the glow turns into towards its end.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Weichheit</source>
        <translation>How softly the flames follow the brightness.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Länge</source>
        <translation>How high the flames rise.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Leuchten</source>
        <translation>How brightly the flames shine.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Glühen</source>
        <translation>How strongly a soft halo glows around the flames.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Wind</source>
        <translation>Drives the flames to the left or right.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Bewegung</source>
        <translation>How strongly the edges of the picture bend the flames.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Variation</source>
        <translation>No effect.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Zielfarbe</source>
        <translation>The colour the flames turn into as they rise.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Weichheit</source>
        <translation>How softly the smoke spreads.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Länge</source>
        <translation>No effect.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Menge</source>
        <translation>How dense the smoke is.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Wind</source>
        <translation>Drives the smoke to the left or right.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Auftrieb</source>
        <translation>How strongly the edges of the picture push the rising smoke.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Turbulenz</source>
        <translation>How strongly the smoke swirls.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Variation</source>
        <translation>Picks another pattern of swirls.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Rauchfarbe</source>
        <translation>The colour of the smoke.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Weichheit</source>
        <translation>How softly the flow follows the edges.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Länge</source>
        <translation>How far the colours run.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Fluss</source>
        <translation>How strongly and which way the colours flow away from the edges.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Weichheit</source>
        <translation>How softly the flow follows the edges.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Länge</source>
        <translation>How far the colours rise.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Fluss</source>
        <translation>How strongly and which way the colours flow away from the edges.</translation>
    </message>
    <message>
        <source>Wachsrelief</source>
        <translation>Wax relief</translation>
    </message>
    <message>
        <source>Plastikfolie</source>
        <translation>Plastic foil</translation>
    </message>
    <message>
        <source>Glanzhärte</source>
        <translation>Gloss hardness</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Colour pencil drawing</translation>
    </message>
    <message>
        <source>Comiczeichnung</source>
        <translation>Comic drawing</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line strength</translation>
    </message>
    <message>
        <source>Solarisation</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Farbstufen</source>
        <translation>Colour levels</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Shapes the picture as a wax relief lit from one side.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Reliefgröße</source>
        <translation>Size of the relief structures.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Lichthärte</source>
        <translation>How hard the light falls on the relief.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Lichtposition</source>
        <translation>Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Makes the picture look wrapped in shiny plastic foil.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Reliefgröße</source>
        <translation>Size of the relief structures.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Glanzhärte</source>
        <translation>The harder, the fewer highlights remain: only the strongest.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Lichtposition</source>
        <translation>Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Draws grey pencil lines on white paper.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienhärte</source>
        <translation>How hard the lines are drawn.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienstärke</source>
        <translation>How strong the lines become.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Maskierung</source>
        <translation>How much the drawing replaces the photo, by brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Draws the lines in the picture's own colours.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienhärte</source>
        <translation>How hard the lines are drawn.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienstärke</source>
        <translation>How strong the lines become.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Maskierung</source>
        <translation>How much the drawing replaces the photo, by brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Fills areas with bold colours and draws outlines as in a comic.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Radius</source>
        <translation>Size of the neighbourhood that forms areas and lines.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Linienhärte</source>
        <translation>How hard the lines are drawn.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Solarisation</source>
        <translation>How strongly the area colours are solarised.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Farbstufen</source>
        <translation>How many brightness levels the picture keeps.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Linienfarbe</source>
        <translation>Colour of the outlines.</translation>
    </message>
    <message>
        <source>Regionenmalerei</source>
        <translation>Region painting</translation>
    </message>
    <message>
        <source>Ölbild</source>
        <translation>Oil painting</translation>
    </message>
    <message>
        <source>Polygonmalerei</source>
        <translation>Polygon painting</translation>
    </message>
    <message>
        <source>Regionsgröße</source>
        <translation>Region size</translation>
    </message>
    <message>
        <source>Farbtoleranz</source>
        <translation>Colour tolerance</translation>
    </message>
    <message>
        <source>Grautoleranz</source>
        <translation>Grey tolerance</translation>
    </message>
    <message>
        <source>Kantensuche</source>
        <translation>Edge search</translation>
    </message>
    <message>
        <source>Polygonanzahl</source>
        <translation>Polygon count</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Polygonform</source>
        <translation>Polygon shape</translation>
    </message>
    <message>
        <source>Dreiecke</source>
        <translation>Triangles</translation>
    </message>
    <message>
        <source>Vierecke</source>
        <translation>Quadrilaterals</translation>
    </message>
    <message>
        <source>Linien</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Originalhelligkeit</source>
        <translation>Original brightness</translation>
    </message>
    <message>
        <source>Farbverschmelzung</source>
        <translation>Colour merging</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Paints the picture in flat patches of colour grown from seed points over similar colours.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Regionsgröße</source>
        <translation>How large the colour patches may grow.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Farbtoleranz</source>
        <translation>How much the colours within one patch may differ.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Paints the picture in patches of similar brightness and gives it a relief like oil paint.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Reliefgröße</source>
        <translation>Size of the relief structures.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Regionsgröße</source>
        <translation>How large the colour patches may grow.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Grautoleranz</source>
        <translation>How much neighbouring brightness values within one patch may differ.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Lichtposition</source>
        <translation>Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Rebuilds the picture as a mosaic of flat-coloured polygons whose borders follow its contours.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Kantensuche</source>
        <translation>How far each corner point searches for the strongest edge.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Polygonanzahl</source>
        <translation>How many polygons make up the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Strength of the waxy relief.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Polygonform</source>
        <translation>Triangles or quadrilaterals.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Linien</source>
        <translation>Opacity of the polygon borders.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Originalhelligkeit</source>
        <translation>How much of the original brightness returns into the patches.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Farbverschmelzung</source>
        <translation>How alike polygons must be to merge into one patch.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Linienfarbe</source>
        <translation>Colour of the polygon borders.</translation>
    </message>
    <message>
        <source>Mittelwert-Entrauschen</source>
        <translation>Mean noise reduction</translation>
    </message>
    <message>
        <source>Lücken füllen</source>
        <translation>Gap fill</translation>
    </message>
    <message>
        <source>Lichter zurückholen</source>
        <translation>Highlight recovery</translation>
    </message>
    <message>
        <source>Lichter schützen</source>
        <translation>Highlight protection</translation>
    </message>
    <message>
        <source>Farbton/Sättigung/Helligkeit</source>
        <translation>Hue/Saturation/Brightness</translation>
    </message>
    <message>
        <source>Farbbereich anpassen</source>
        <translation>Adjust colour range</translation>
    </message>
    <message>
        <source>Schwelle</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Umgebung</source>
        <translation>Surroundings</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Selektivität</source>
        <translation>Selectivity</translation>
    </message>
    <message>
        <source>Bezugsfarbe</source>
        <translation>Reference colour</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip NR Mittelwert Stärke</source>
        <translation>How strongly similar neighbours are averaged; edges are kept.</translation>
    </message>
    <message>
        <source>tooltip NR Mittelwert Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Schwelle</source>
        <translation>The largest brightness difference to the neighbours that is still filled; larger ones count as edges.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Durchgänge</source>
        <translation>How many passes run, each with a narrower threshold.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Mittelwert</source>
        <translation>Fills with the median of the neighbours (left) or their mean (right).</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Maskierung</source>
        <translation>Sets which brightness levels the noise reduction acts on.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Stärke</source>
        <translation>How strongly bright areas are compressed to bring back their detail.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Umgebung</source>
        <translation>The size of the surroundings whose brightness is measured.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Exponent</source>
        <translation>How much brighter the surroundings must be before they are compressed.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Durchgänge</source>
        <translation>How many times the protection is applied.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Stärke</source>
        <translation>How strongly the colours of bright pixels are kept.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Kurve</source>
        <translation>The shape of the curve that bends bright tones.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Farbton</source>
        <translation>Turns the hues around the colour wheel.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Sättigung</source>
        <translation>Lowers or raises the colour saturation.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Helligkeit</source>
        <translation>Darkens or brightens the colours.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Maskierung</source>
        <translation>Sets which brightness levels the change acts on.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbereich Selektivität</source>
        <translation>How closely a colour must match the reference colour to change.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbereich Bezugsfarbe</source>
        <translation>The colour whose range is changed.</translation>
    </message>
    <message>
        <source>Posterisierung</source>
        <translation>Posterisation</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Psychedelisch</source>
        <translation>Psychedelic</translation>
    </message>
    <message>
        <source>Farbsolarisation</source>
        <translation>Colour solarisation</translation>
    </message>
    <message>
        <source>Unterwasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Tonstufen</source>
        <translation>Tone levels</translation>
    </message>
    <message>
        <source>Kacheln</source>
        <translation>Tiles</translation>
    </message>
    <message>
        <source>Farbstreuung</source>
        <translation>Colour spread</translation>
    </message>
    <message>
        <source>Farbzyklen</source>
        <translation>Colour cycles</translation>
    </message>
    <message>
        <source>Mischung</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Frequenz</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Rahmenbreite</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>Rahmenfarbe</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>deep</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduces the brightness to a few levels and keeps the hues.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Tonstufen</source>
        <translation>Number of brightness levels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Builds the picture from shrunken copies in different colours.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Kacheln</source>
        <translation>Number of copies along each side.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Turn of the hues.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>More or less colour saturation.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbstreuung</source>
        <translation>How much the colours of the copies differ.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Tonstufen</source>
        <translation>Number of brightness levels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Colours the picture psychedelically: brightness steps become colour bands.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Turn of the hues.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>More or less colour saturation.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbzyklen</source>
        <translation>How often the colours cycle between black and white.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Mischung</source>
        <translation>Which brightness levels are recoloured and which keep their colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarises the picture in colour: the brightness rises, folds back and rises again.</translation>
    </message>
    <message>
        <source>tooltip AR ColorSolarize Frequenz</source>
        <translation>How often the brightness folds back.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Tints the picture as if seen under water.</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>How deep the top of the picture lies under water.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Lays a solid-coloured border around the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Border Weichheit</source>
        <translation>Soft transition and rounded corners at the inner edge.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rahmenbreite</source>
        <translation>Width of the border relative to the longer side of the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rahmenfarbe</source>
        <translation>Colour of the border.</translation>
    </message>
    <message>
        <source>Schwarzweiß adaptiv</source>
        <translation>Adaptive black and white</translation>
    </message>
    <message>
        <source>Ölfarben</source>
        <translation>Oil colours</translation>
    </message>
    <message>
        <source>Erodieren</source>
        <translation>Erode</translation>
    </message>
    <message>
        <source>Dilatieren</source>
        <translation>Dilate</translation>
    </message>
    <message>
        <source>Pointillismus</source>
        <translation>Pointillism</translation>
    </message>
    <message>
        <source>Pinselgröße</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>Artefakte entfernen</source>
        <translation>Remove artefacts</translation>
    </message>
    <message>
        <source>Fehlerstreuung</source>
        <translation>Error diffusion</translation>
    </message>
    <message>
        <source>Heimcomputer</source>
        <translation>Home computer</translation>
    </message>
    <message>
        <source>Rasterpunkte</source>
        <translation>Halftone dots</translation>
    </message>
    <message>
        <source>Reichweite</source>
        <translation>Reach</translation>
    </message>
    <message>
        <source>Blockgröße</source>
        <translation>Block size</translation>
    </message>
    <message>
        <source>Punktgröße</source>
        <translation>Dot size</translation>
    </message>
    <message>
        <source>Eigenfarbe</source>
        <translation>Own colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Turns the picture into pure black and white; the threshold follows the brightness around each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Radius</source>
        <translation>Size of the surroundings whose brightness sets the threshold.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Schwelle</source>
        <translation>How much of the surroundings must be darker for a pixel to turn white.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Stärke</source>
        <translation>How strongly each tonal range turns black or white.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Smooths the picture into patches as if painted in oils and keeps the edges sharp.</translation>
    </message>
    <message>
        <source>tooltip AR Oilpaint Pinselgröße</source>
        <translation>Size of the area over which the colours are averaged.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Lets dark structures grow softly into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Durchgänge</source>
        <translation>How many times the dark structures grow.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Gewichtung</source>
        <translation>How much the direct neighbours count against the diagonal ones.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Stärke</source>
        <translation>How strongly each tonal range gives way.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Lets bright structures grow softly into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Durchgänge</source>
        <translation>How many times the bright structures grow.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Gewichtung</source>
        <translation>How much the direct neighbours count against the diagonal ones.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Stärke</source>
        <translation>How strongly each tonal range gives way.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Breaks the picture into dots of colour that spread from its brightest and most colourful spots.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Punktgröße</source>
        <translation>How far the colour of each dot spreads.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Eigenfarbe</source>
        <translation>How much of its own colour each pixel keeps.</translation>
    </message>
    <message>
        <source>Punktwachstum</source>
        <translation>Dot growth</translation>
    </message>
    <message>
        <source>früh</source>
        <translation>early</translation>
    </message>
    <message>
        <source>spät</source>
        <translation>late</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Smooths flat areas, leaves edges and texture alone and renders gradients as a fine dither instead of visible steps.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Glättung</source>
        <translation>How much the more distant neighbours count in the smoothing.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Reichweite</source>
        <translation>How far around each pixel the smoothing looks.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Farbstufen</source>
        <translation>How few levels per colour channel remain; the rounding errors are spread on in flat areas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Reduces the levels per colour channel and spreads the rounding errors over the neighbours after Floyd and Steinberg.</translation>
    </message>
    <message>
        <source>tooltip SM DitherFS Farbstufen</source>
        <translation>How few levels per colour channel remain.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Paints the picture in blocks of double-wide pixels in the 16 colours of an early home computer.</translation>
    </message>
    <message>
        <source>tooltip AR C64 Blockgröße</source>
        <translation>Height of the colour blocks; they are twice as wide as high.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Lays a staggered raster of round dots over the picture as in newspaper print: the darker a cell, the larger its dot.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Punktgröße</source>
        <translation>Spacing of the raster dots and their largest size.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Weichheit</source>
        <translation>How strongly the dots darken towards their centre.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Punktwachstum</source>
        <translation>Whether the dots grow large already in light cells or only in dark ones.</translation>
    </message>
    <message>
        <source>Flagge</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Zeichnungsmotiv</source>
        <translation>Drawn motif</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Warp</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>Fotomosaik</source>
        <translation>Photo mosaic</translation>
    </message>
    <message>
        <source>Themenmosaik</source>
        <translation>Theme mosaic</translation>
    </message>
    <message>
        <source>Streifenlänge</source>
        <translation>Streak length</translation>
    </message>
    <message>
        <source>Würfelgröße</source>
        <translation>Cube size</translation>
    </message>
    <message>
        <source>Bildfarbe</source>
        <translation>Picture colour</translation>
    </message>
    <message>
        <source>Blockfarbe</source>
        <translation>Block colour</translation>
    </message>
    <message>
        <source>Abstand</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Kachelgröße</source>
        <translation>Tile size</translation>
    </message>
    <message>
        <source>Teilungen</source>
        <translation>Divisions</translation>
    </message>
    <message>
        <source>Farbanpassung</source>
        <translation>Colour adaptation</translation>
    </message>
    <message>
        <source>Thema</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>erste</source>
        <translation>first</translation>
    </message>
    <message>
        <source>letzte</source>
        <translation>last</translation>
    </message>
    <message>
        <source>erstes</source>
        <translation>first</translation>
    </message>
    <message>
        <source>letztes</source>
        <translation>last</translation>
    </message>
    <message>
        <source>dicht</source>
        <translation>close</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Blends a flag over the whole picture.</translation>
    </message>
    <message>
        <source>tooltip AR Flags Flagge</source>
        <translation>Which flag is blended in.</translation>
    </message>
    <message>
        <source>tooltip AR Flags Stärke</source>
        <translation>How strongly the flag covers the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Prints a motif into the picture, tinting and darkening it.</translation>
    </message>
    <message>
        <source>tooltip AR Motiv Motiv</source>
        <translation>Which motif is printed in.</translation>
    </message>
    <message>
        <source>tooltip AR Motiv Stärke</source>
        <translation>How strongly the motif shows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Prints a drawn motif into the picture, tinting and darkening it.</translation>
    </message>
    <message>
        <source>tooltip AR HWMotiv Motiv</source>
        <translation>Which motif is printed in.</translation>
    </message>
    <message>
        <source>tooltip AR HWMotiv Stärke</source>
        <translation>How strongly the motif shows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Smears the picture in streaks towards the centre, like a jump to warp speed.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Streifenlänge</source>
        <translation>Length of the streaks at the picture's edge.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Leuchten</source>
        <translation>How brightly the streaks glow.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Zentrum</source>
        <translation>The point the streaks run towards.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Mischung</source>
        <translation>How much each brightness takes part in the streaks.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Rebuilds the picture from cubes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Würfelgröße</source>
        <translation>Size of the cubes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Bildfarbe</source>
        <translation>Colours the cubes by the block's colour or by the picture beneath.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Abstand</source>
        <translation>Spacing between the cubes.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Mischung</source>
        <translation>How strongly the cubes show at each brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Rebuilds the picture from small tiles of itself.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Kachelgröße</source>
        <translation>Size of the tiles.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Teilungen</source>
        <translation>Into how many parts the picture is cut for the tiles.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Farbanpassung</source>
        <translation>How much the tiles take on the colour of their part of the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Rebuilds the picture from the tiles of a theme picture.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Thema</source>
        <translation>The theme picture the tiles come from.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Kachelgröße</source>
        <translation>Size of the tiles.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Farbanpassung</source>
        <translation>How much the tiles take on the colour of their part of the picture.</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Air bubbles</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Soap bubbles</translation>
    </message>
    <message>
        <source>Kugelraster</source>
        <translation>Sphere grid</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaleidoscope</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornament</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Blasengröße</source>
        <translation>Bubble size</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Spread</translation>
    </message>
    <message>
        <source>Kugelgröße</source>
        <translation>Sphere size</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Spiegelungen</source>
        <translation>Reflections</translation>
    </message>
    <message>
        <source>Verdrehung</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Wiederholungen</source>
        <translation>Repetitions</translation>
    </message>
    <message>
        <source>Abklingen</source>
        <translation>Decay</translation>
    </message>
    <message>
        <source>Ornamentfarbe</source>
        <translation>Ornament colour</translation>
    </message>
    <message>
        <source>Zellfarbe</source>
        <translation>cell colour</translation>
    </message>
    <message>
        <source>dünn</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lets air bubbles rise through the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Scatters shimmering soap bubbles over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Turns the picture into a grid of shaded spheres.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Folds the picture around a centre into a rosette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Draws a symmetric line ornament over the picture.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Anzahl</source>
        <translation>How many bubbles are drawn.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Blasengröße</source>
        <translation>How large the bubbles can grow.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Helligkeit</source>
        <translation>How much the bubbles brighten the picture.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Streuung</source>
        <translation>How far the bubbles spread around the centre.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Zentrum</source>
        <translation>The place the bubbles gather around.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Anzahl</source>
        <translation>How many bubbles are drawn.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Blasengröße</source>
        <translation>How large the bubbles can grow.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Helligkeit</source>
        <translation>How much the bubbles brighten the picture.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Streuung</source>
        <translation>How far the bubbles spread around the centre.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Zentrum</source>
        <translation>The place the bubbles gather around.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Kugelgröße</source>
        <translation>How large the spheres and their cells are.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Bildfarbe</source>
        <translation>Whether the spheres show the picture or the colour of their cell.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Licht</source>
        <translation>Where the light on the spheres comes from.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Spiegelungen</source>
        <translation>How often the picture is folded.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Verdrehung</source>
        <translation>How strongly, and which way, the rosette twists outwards.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>How much each fold enlarges the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>How strongly the black and white points are spread at the end.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>The centre of the rosette.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>How long the ornament's line is.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Linienbreite</source>
        <translation>How wide the line is in its middle.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Größe</source>
        <translation>How far the ornament swings out.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Wiederholungen</source>
        <translation>How often the line is repeated, offset.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Frequenz</source>
        <translation>How tightly the line swings.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Abklingen</source>
        <translation>How much the vertical swing dies away towards the end of the line.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Variation</source>
        <translation>Picks another ornament of the same kind.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ornamentfarbe</source>
        <translation>The colour of the ornament.</translation>
    </message>
    <message>
        <source>Kernel-Schärfen</source>
        <translation>Kernel sharpening</translation>
    </message>
    <message>
        <source>Kernelform</source>
        <translation>Kernel shape</translation>
    </message>
    <message>
        <source>Skalenabstand</source>
        <translation>Scale spacing</translation>
    </message>
    <message>
        <source>Abdeckung</source>
        <translation>Coverage</translation>
    </message>
    <message>
        <source>Schutz</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Detailbindung</source>
        <translation>Detail binding</translation>
    </message>
    <message>
        <source>RGB-Kernel-Schärfen</source>
        <translation>RGB kernel sharpening</translation>
    </message>
    <message>
        <source>Gradienten-Schärfen</source>
        <translation>Gradient sharpening</translation>
    </message>
    <message>
        <source>Detailgewichtung</source>
        <translation>Detail weighting</translation>
    </message>
    <message>
        <source>Farberhalt</source>
        <translation>Colour preservation</translation>
    </message>
    <message>
        <source>Lokales Kernel-Schärfen</source>
        <translation>Local kernel sharpening</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>überall</source>
        <translation>everywhere</translation>
    </message>
    <message>
        <source>nur Details</source>
        <translation>details only</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Radius</source>
        <translation>Largest radius of the sharpening; it works down from it in steps to one pixel.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Kernelform</source>
        <translation>Whether the sharpening pattern is measured from the brightness or from the details of the picture.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Stärke</source>
        <translation>How strongly edges and fine structures are brought out.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Skalenabstand</source>
        <translation>Spacing of the steps down from the largest radius; finer takes more steps.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Abdeckung</source>
        <translation>Which share of the surroundings enters the sharpening pattern.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Schutz</source>
        <translation>Holds back large changes of brightness so that no halos appear.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Detailbindung</source>
        <translation>Limits the sharpening to detailed places; calm areas stay as they are.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Radius</source>
        <translation>Largest radius of the sharpening; it works down from it in steps to one pixel.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Kernelform</source>
        <translation>Whether the sharpening pattern is measured from the brightness or from the details of the picture.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Stärke</source>
        <translation>How strongly edges and fine structures are brought out.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Skalenabstand</source>
        <translation>Spacing of the steps down from the largest radius; finer takes more steps.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Abdeckung</source>
        <translation>Which share of the surroundings enters the sharpening pattern.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Schutz</source>
        <translation>Holds back large changes of brightness so that no halos appear.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Detailbindung</source>
        <translation>Limits the sharpening to detailed places; calm areas stay as they are.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Radius</source>
        <translation>Size of the area in which the direction of the edges is measured.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Stärke</source>
        <translation>How strongly edges and fine structures are brought out.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Glättung</source>
        <translation>How much the brightness is smoothed before the direction of the edges is measured.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Schutz</source>
        <translation>Holds back large changes of brightness so that no halos appear.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Detailgewichtung</source>
        <translation>Reduces the sharpening in calm areas.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Farberhalt</source>
        <translation>Keeps each pixel&apos;s hue and saturation and takes only the new brightness.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Radius</source>
        <translation>Size of the surroundings whose similar places shape each pixel&apos;s sharpening; larger takes much longer.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Stärke</source>
        <translation>How strongly edges and fine structures are brought out.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Schutz</source>
        <translation>Holds back large changes of brightness so that no halos appear.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Detailbindung</source>
        <translation>Limits the sharpening to detailed places; calm areas stay as they are.</translation>
    </message>
    <message>
        <source>Chroma-Ausgleich</source>
        <translation>Chroma balance</translation>
    </message>
    <message>
        <source>Empfindlichkeit</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Gaußsche Weichzeichnung</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>Gradientenglättung</source>
        <translation>Gradient softening</translation>
    </message>
    <message>
        <source>Gradientenschärfen</source>
        <translation>Gradient sharpening</translation>
    </message>
    <message>
        <source>Reserviert</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Radius</source>
        <translation>Radius over which the change of brightness around each pixel is measured.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Empfindlichkeit</source>
        <translation>How readily even faint edges are sharpened.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Stärke</source>
        <translation>Share of the sharpened picture at the edges.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Maskierung</source>
        <translation>Effect of the sharpening per brightness.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Radius</source>
        <translation>Radius over which the change of brightness around each pixel is measured.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Empfindlichkeit</source>
        <translation>How strongly even faint edges are kept from the softening.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Stärke</source>
        <translation>Share of the softened picture in flat areas.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Maskierung</source>
        <translation>Effect of the softening per brightness.</translation>
    </message>
    <message>
        <source>tooltip GS Reserviert</source>
        <translation>No effect.</translation>
    </message>
    <message>
        <source>tooltip SM GaussSmooth Radius</source>
        <translation>Strength of the blur.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>How strongly saturated colours are evened out.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Durchgänge</source>
        <translation>Number of passes of the balancing.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation>Effect of the balancing per brightness.</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe</source>
        <translation>Motion blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Smears the picture along a direction, as if it moved during the exposure.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Glühen</source>
        <translation>Lets the streaks glow: dark tones darken, bright ones shine.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Richtung</source>
        <translation>Direction and length of the streaks: a quarter of the distance between the two points.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Maskierung</source>
        <translation>How strongly each brightness takes part in the effect.</translation>
    </message>
    <message>
        <source>Horizontale Unschärfe</source>
        <translation>Horizontal blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Blurs the picture along its rows.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip SM Achsenunschärfe Breite</source>
        <translation>The blur reaches an eighth of the distance between the two points.</translation>
    </message>
    <message>
        <source>Vertikale Unschärfe</source>
        <translation>Vertical blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Blurs the picture along its columns.</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>tooltip SM Achsenunschärfe Höhe</source>
        <translation>The blur reaches an eighth of the distance between the two points.</translation>
    </message>
    <message>
        <source>Bewegungsschärfe</source>
        <translation>Motion sharpening</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Reduces motion blur along a direction.</translation>
    </message>
    <message>
        <source>tooltip SM Bewegungsschärfe Stärke</source>
        <translation>How strongly the pixels are pushed away from their streak.</translation>
    </message>
    <message>
        <source>Drehunschärfe</source>
        <translation>Rotation blur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Blurs along circles around the picture’s centre, as if the camera turned.</translation>
    </message>
    <message>
        <source>tooltip SM Drehunschärfe Länge</source>
        <translation>Length of the arcs.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip SM Drehunschärfe Drehung</source>
        <translation>Direction and angle of the turn; the middle does not turn.</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Out-of-focus blur of a lens: highlights turn into the shape of the aperture.</translation>
    </message>
    <message>
        <source>Blende</source>
        <translation>Aperture</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Blende</source>
        <translation>The shape of the aperture.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Größe</source>
        <translation>Size of the aperture shapes.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Drehung</source>
        <translation>Turns the aperture shape.</translation>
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
        <translation>How much bright pixels outweigh dark ones in the blur.</translation>
    </message>
    <message>
        <source>gleich</source>
        <translation>even</translation>
    </message>
    <message>
        <source>betont</source>
        <translation>emphasised</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Farbe</source>
        <translation>Colours of the blur: below the middle paler, above it stronger.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Qualität</source>
        <translation>Size of the working copy: finer takes longer.</translation>
    </message>
    <message>
        <source>Bokeh-Lichter</source>
        <translation>Bokeh lights</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Lets highlights bloom into aperture shapes while the picture stays sharp.</translation>
    </message>
    <message>
        <source>Lichtmenge</source>
        <translation>Amount of light</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh-Lichter Lichtmenge</source>
        <translation>How much light the aperture shapes add.</translation>
    </message>
    <message>
        <source>Pinselmalerei</source>
        <translation>Brush painting</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Watercolour</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hatching</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Strichgröße</source>
        <translation>Stroke size</translation>
    </message>
    <message>
        <source>Farbübernahme</source>
        <translation>Colour take-over</translation>
    </message>
    <message>
        <source>Zufallsmuster</source>
        <translation>Random pattern</translation>
    </message>
    <message>
        <source>Größenabfall</source>
        <translation>Size fall-off</translation>
    </message>
    <message>
        <source>Detailbandbreite</source>
        <translation>Detail band width</translation>
    </message>
    <message>
        <source>Strichdichte</source>
        <translation>Stroke density</translation>
    </message>
    <message>
        <source>Strichlänge</source>
        <translation>Stroke length</translation>
    </message>
    <message>
        <source>Neigung</source>
        <translation>Slant</translation>
    </message>
    <message>
        <source>Strichstärke</source>
        <translation>Stroke strength</translation>
    </message>
    <message>
        <source>erster</source>
        <translation>first</translation>
    </message>
    <message>
        <source>letzter</source>
        <translation>last</translation>
    </message>
    <message>
        <source>sanft</source>
        <translation>gentle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Repaints the picture with brush strokes in several passes, from large to small.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Pinsel</source>
        <translation>The brush shape of the strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Durchgänge</source>
        <translation>How many passes of ever smaller strokes are painted.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Strichgröße</source>
        <translation>Size of the first, largest brush strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbübernahme</source>
        <translation>How strongly a stroke lays its colour on the picture.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufallsmuster</source>
        <translation>Chooses another random arrangement of the strokes.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>How strongly the paint stands out as a relief.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Lichtposition</source>
        <translation>Where the light on the relief comes from.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Paints the picture as a watercolour on white paper: large strokes in calm areas, small ones in detailed areas.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Pinsel</source>
        <translation>The brush shape of the strokes.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Durchgänge</source>
        <translation>How many passes of ever smaller strokes are painted.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Farbübernahme</source>
        <translation>How opaquely a stroke lays on its colour.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Detailstärke</source>
        <translation>How strongly fine details decide the stroke size.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Größenabfall</source>
        <translation>How quickly the strokes get smaller from pass to pass.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Detailbandbreite</source>
        <translation>How narrowly a pass keeps to its level of detail.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Zufallsmuster</source>
        <translation>Chooses another random arrangement of the strokes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Covers the picture with short, slanted pen strokes in its own colours.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichdichte</source>
        <translation>How many strokes are drawn.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichlänge</source>
        <translation>How long the strokes are.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Neigung</source>
        <translation>Which way the strokes lean; vertical in the middle.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichstärke</source>
        <translation>How clearly the strokes show.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Soft, creamy light with a warm colour.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Stärke</source>
        <translation>How strongly the look shows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Dynamik</source>
        <translation>How much the brightness dynamics are raised.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Körnung</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Farbe</source>
        <translation>The colour of the look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>The look of a simple plastic camera: blur, colour fringes and dark corners.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Stärke</source>
        <translation>How strongly the look shows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Dynamik</source>
        <translation>How much the brightness dynamics are raised.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Körnung</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Zentrum</source>
        <translation>The centre of the image circle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>A soft, glowing veil over a contrasty picture.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Stärke</source>
        <translation>How strongly the look shows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Dynamik</source>
        <translation>How much the brightness dynamics are raised.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Körnung</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Strong colours, a bright centre and dark borders.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Stärke</source>
        <translation>How strongly the look shows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Dynamik</source>
        <translation>How much the brightness dynamics are raised.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Körnung</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Zentrum</source>
        <translation>The centre of the image circle.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleVarnik</source>
        <translation>A hard, desaturated look with pronounced detail.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Stärke</source>
        <translation>How strongly the look shows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Dynamik</source>
        <translation>How much the brightness dynamics are raised.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Details</source>
        <translation>How strongly detail is brought out.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Entsättigung</source>
        <translation>How much the colours are reduced.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>The look of a lith print: deep shadows, toned highlights.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Stärke</source>
        <translation>How strongly the look shows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Dynamik</source>
        <translation>How much the brightness dynamics are raised.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Körnung</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Farbe</source>
        <translation>The colour of the look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>The look of infrared film: bright foliage, dark sky.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Stärke</source>
        <translation>How strongly the look shows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Dynamik</source>
        <translation>How much the brightness dynamics are raised.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Körnung</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>A bright, airy picture with few shadows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Gradation</source>
        <translation>Strength of the brightness curve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Kontrast</source>
        <translation>Strength of the contrast.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Farbintensität</source>
        <translation>How strong the colours stay.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Weichheit</source>
        <translation>How soft fine contrast becomes.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Tönung</source>
        <translation>Strength of the colour tint.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>A dark, dramatic picture with deep shadows.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Gradation</source>
        <translation>Strength of the brightness curve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Kontrast</source>
        <translation>Strength of the contrast.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Farbintensität</source>
        <translation>How strong the colours stay.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Weichheit</source>
        <translation>How soft fine contrast becomes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Shifted colour curves as in cross-processed film.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Rot</source>
        <translation>Bends the red curve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Grün</source>
        <translation>Bends the green curve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Blau</source>
        <translation>Bends the blue curve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Dynamik</source>
        <translation>How much the brightness dynamics are raised.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Körnung</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Randlicht</source>
        <translation>Light from the picture borders.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Turns green foliage into autumn colours.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Herbstfärbung</source>
        <translation>How far green turns into autumn colours.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Helligkeit</source>
        <translation>Brighter or darker.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Sättigung</source>
        <translation>More or less saturation.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Körnung</source>
        <translation>Amount of film grain.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Leuchten</source>
        <translation>Strength of the soft glow.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Gives the picture the colour mood of one of thirty references.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Vorlage</source>
        <translation>Which of the thirty references gives the colour mood.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Stärke</source>
        <translation>How strongly the look shows.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Brighter or darker.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Strength of the contrast.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Sättigung</source>
        <translation>More or less saturation.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Blautöne schützen</source>
        <translation>How far blue tones such as the sky are spared.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne schützen</source>
        <translation>How far skin tones are spared.</translation>
    </message>
    <message>
        <source>Blautöne schützen</source>
        <translation>Protect blue tones</translation>
    </message>
    <message>
        <source>Buttercream</source>
        <translation>Buttercream</translation>
    </message>
    <message>
        <source>Crossentwicklung</source>
        <translation>Cross processing</translation>
    </message>
    <message>
        <source>Farbharmonie</source>
        <translation>Colour harmony</translation>
    </message>
    <message>
        <source>Farbintensität</source>
        <translation>Colour intensity</translation>
    </message>
    <message>
        <source>Hauttöne schützen</source>
        <translation>Protect skin tones</translation>
    </message>
    <message>
        <source>Herbstfärbung</source>
        <translation>Autumn colours</translation>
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
        <translation>Indian summer</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Lith-Print</source>
        <translation>Lith print</translation>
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
        <translation>Border light</translation>
    </message>
    <message>
        <source>Varnik</source>
        <translation>Varnik</translation>
    </message>
    <message>
        <source>Vorlage</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>more</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>less</translation>
    </message>
    <message>
        <source>Lichtmalerei</source>
        <translation>Light painting</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Kantenschwelle</source>
        <translation>Edge threshold</translation>
    </message>
    <message>
        <source>Lichtfarbe</source>
        <translation>Light colour</translation>
    </message>
    <message>
        <source>Leuchtweite</source>
        <translation>Glow reach</translation>
    </message>
    <message>
        <source>Bildanteil</source>
        <translation>Picture share</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Chalk drawing</translation>
    </message>
    <message>
        <source>Kreide</source>
        <translation>Chalk</translation>
    </message>
    <message>
        <source>Kantenempfindlichkeit</source>
        <translation>Edge sensitivity</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Fineness</translation>
    </message>
    <message>
        <source>Weißanteil</source>
        <translation>Whiteness</translation>
    </message>
    <message>
        <source>Tafelfarbe</source>
        <translation>Board colour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Turns the edges of the picture into glowing light.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Leuchtkraft</source>
        <translation>How brightly the light glows.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kantenschwelle</source>
        <translation>How strong an edge must be to light up.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Lichtfarbe</source>
        <translation>Whether the light glows grey or in stronger colours.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Leuchtweite</source>
        <translation>How far the light spreads around the edges.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Bildanteil</source>
        <translation>How much of the picture remains visible beneath the light.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Draws the picture in chalk on a coloured board.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Kreide</source>
        <translation>Chooses the texture of the chalk.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Kantenempfindlichkeit</source>
        <translation>How many weak edges receive chalk.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>How fine the chalk strokes and their texture become.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Weißanteil</source>
        <translation>How white the chalk draws instead of in the picture&apos;s colour.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bildanteil</source>
        <translation>How much of the picture shows through on the board.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Tafelfarbe</source>
        <translation>The colour of the board.</translation>
    </message>
    <message>
        <source>Blaukanalmaske</source>
        <translation>Blue channel mask</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Detailmaske</source>
        <translation>Detail mask</translation>
    </message>
    <message>
        <source>Flächenmaske</source>
        <translation>Flat area mask</translation>
    </message>
    <message>
        <source>Grünkanalmaske</source>
        <translation>Green channel mask</translation>
    </message>
    <message>
        <source>Haut schützen</source>
        <translation>Protect skin</translation>
    </message>
    <message>
        <source>Himmelmaske</source>
        <translation>Sky mask</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Lays a fabric texture over the picture that shades and displaces it.</translation>
    </message>
    <message>
        <source>Stoffstruktur</source>
        <translation>Fabric</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Stoff</source>
        <translation>The fabric laid over the picture.</translation>
    </message>
    <message>
        <source>Stoff</source>
        <translation>Fabric</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Kacheln</source>
        <translation>How often the fabric repeats along the shorter side.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Relief</source>
        <translation>How strongly the fabric shades the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Verschiebung</source>
        <translation>How far the fabric displaces the picture.</translation>
    </message>
    <message>
        <source>Verschiebung</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Lays cracks over the picture that shade and displace it.</translation>
    </message>
    <message>
        <source>Risse</source>
        <translation>Cracks</translation>
    </message>
    <message>
        <source>tooltip ST Crack Risse</source>
        <translation>The cracks laid over the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Kacheln</source>
        <translation>How often the cracks repeat along the shorter side.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Relief</source>
        <translation>How strongly the cracks shade the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Verschiebung</source>
        <translation>How far the cracks displace the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Prints the picture on tinted paper.</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>tooltip ST Paper Papier</source>
        <translation>The paper used.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Kacheln</source>
        <translation>How often the paper repeats along the shorter side.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Stärke</source>
        <translation>How strongly the paper tints and displaces the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Tönung</source>
        <translation>The colour of the paper.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Embosses the picture into lit metal.</translation>
    </message>
    <message>
        <source>Metall</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>tooltip ST Metal Metall</source>
        <translation>The metal used.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Kacheln</source>
        <translation>How often the metal repeats along the shorter side.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Stärke</source>
        <translation>How strongly the metal embosses the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Verschiebung</source>
        <translation>How far the relief displaces the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Licht</source>
        <translation>Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Embosses waves into the picture and lights them.</translation>
    </message>
    <message>
        <source>Achse</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Amplitude horizontal</source>
        <translation>Horizontal amplitude</translation>
    </message>
    <message>
        <source>Amplitude vertikal</source>
        <translation>Vertical amplitude</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissolve</translation>
    </message>
    <message>
        <source>Drehen</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>aufrecht</source>
        <translation>upright</translation>
    </message>
    <message>
        <source>gedreht</source>
        <translation>turned</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tones the picture with the colours of a tone texture.</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Toning</translation>
    </message>
    <message>
        <source>tooltip ST Tone Tonung</source>
        <translation>The toning used.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Stärke</source>
        <translation>How strongly the toning colours replace the picture&apos;s.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Drehung</source>
        <translation>How far the tone texture is turned.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Farbton</source>
        <translation>Shifts the hue of the toning.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Sättigung</source>
        <translation>Shifts the saturation of the toning.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Schatten</source>
        <translation>How strongly the shadows are pulled toward middle grey.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Lichter</source>
        <translation>How strongly the highlights are pulled toward middle grey.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Mischung</source>
        <translation>How much toning each brightness receives.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Scatters dust particles over the picture.</translation>
    </message>
    <message>
        <source>Staub</source>
        <translation>Dust</translation>
    </message>
    <message>
        <source>tooltip ST Dust Staub</source>
        <translation>The dust shapes used.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Anzahl</source>
        <translation>How many dust particles are scattered.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Größe</source>
        <translation>How large the dust particles are.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Stärke</source>
        <translation>Dark dust right of the middle, light dust left of it.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Variation</source>
        <translation>Another arrangement of the dust particles.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Versatz</source>
        <translation>Moves all dust particles.</translation>
    </message>
    <message>
        <source>Farbsäume</source>
        <translation>Colour fringes</translation>
    </message>
    <message>
        <source>Frequenz horizontal</source>
        <translation>Horizontal frequency</translation>
    </message>
    <message>
        <source>Frequenz vertikal</source>
        <translation>Vertical frequency</translation>
    </message>
    <message>
        <source>Glanz</source>
        <translation>Shine</translation>
    </message>
    <message>
        <source>Glasstruktur</source>
        <translation>Glass structure</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Lichtermaske</source>
        <translation>Highlights mask</translation>
    </message>
    <message>
        <source>Luminanzmaske</source>
        <translation>Luminance mask</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Remove mask</translation>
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
        <translation>Midtones mask</translation>
    </message>
    <message>
        <source>Rotkanalmaske</source>
        <translation>Red channel mask</translation>
    </message>
    <message>
        <source>Schattenmaske</source>
        <translation>Shadows mask</translation>
    </message>
    <message>
        <source>Sättigungsmaske</source>
        <translation>Saturation mask</translation>
    </message>
    <message>
        <source>Tonwertbereichsmaske</source>
        <translation>Tonal range mask</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>pincushion</translation>
    </message>
    <message>
        <source>Links/Rechts</source>
        <translation>Left/right</translation>
    </message>
    <message>
        <source>Linse</source>
        <translation>Lens</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Linsenmitte</source>
        <translation>Lens centre</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Magnet</translation>
    </message>
    <message>
        <source>Muster</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Oben/Unten</source>
        <translation>Top/bottom</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Shear</translation>
    </message>
    <message>
        <source>Spiegeln horizontal</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>Spiegeln vertikal</source>
        <translation>Mirror vertically</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Strudel</source>
        <translation>Twirl</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barrel</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapezoid</translation>
    </message>
    <message>
        <source>Verschieben</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>Wellen</source>
        <translation>Waves</translation>
    </message>
    <message>
        <source>tooltip ST Wave Wellen</source>
        <translation>The waves used.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Stärke</source>
        <translation>How strongly the waves emboss the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Verschiebung</source>
        <translation>How far the waves displace the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Licht</source>
        <translation>Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Cuts the picture into lit puzzle pieces.</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Puzzle</source>
        <translation>The puzzle used.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Kacheln</source>
        <translation>How often the puzzle repeats over the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Schattierung</source>
        <translation>How hard the edges of the pieces are shaded.</translation>
    </message>
    <message>
        <source>Schattierung</source>
        <translation>Shading</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Licht</source>
        <translation>Where the light comes from.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Presses a stone texture into the picture.</translation>
    </message>
    <message>
        <source>Stein</source>
        <translation>Stone</translation>
    </message>
    <message>
        <source>tooltip ST Stone Stein</source>
        <translation>The stone used.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Kacheln</source>
        <translation>How often the stone repeats along the shorter side.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Relief</source>
        <translation>How strongly the stone shades the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Verschiebung</source>
        <translation>How far the stone displaces the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Drehung</source>
        <translation>How far the stone is turned.</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip ST Stone Versatz</source>
        <translation>Where the texture is moved to.</translation>
    </message>
    <message>
        <source>Versatz</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Darkens or brightens the picture&apos;s surroundings with a vignette texture.</translation>
    </message>
    <message>
        <source>Texturvignette</source>
        <translation>Texture vignette</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Vignette</source>
        <translation>The vignette used.</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Stärke</source>
        <translation>How strongly the surroundings are darkened (right) or brightened (left).</translation>
    </message>
    <message>
        <source>aufhellen</source>
        <translation>brighten</translation>
    </message>
    <message>
        <source>abdunkeln</source>
        <translation>darken</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Verlauf</source>
        <translation>How far the vignette is drawn toward the centre.</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>Falloff</translation>
    </message>
    <message>
        <source>Verlaufsmaske</source>
        <translation>Gradient mask</translation>
    </message>
    <message>
        <source>Vignettenmaske</source>
        <translation>Vignette mask</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Detail</source>
        <translation>How fine the structures that count are.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Breite</source>
        <translation>Width of the gradient.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Verlauf</source>
        <translation>Line along which the mask is full.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Maximum</source>
        <translation>Upper limit of the brightness range.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Minimum</source>
        <translation>Lower limit of the brightness range.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Detail</source>
        <translation>How fine the structures that count are.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Toleranz</source>
        <translation>How far the tones may differ.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Helligkeit</source>
        <translation>Lifts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Kontrast</source>
        <translation>Contrast of the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Horizont</source>
        <translation>Sky is looked for down to this height.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Toleranz</source>
        <translation>How far the tones may differ.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Weichzeichnen</source>
        <translation>How soft the mask becomes.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Mitte</source>
        <translation>Centre of the vignette.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Size of the vignette.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Umkehren</source>
        <translation>Inverts the mask.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Überlagern</source>
        <translation>Shows the mask as grey over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Mask from the share of blue.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Mask from the share of green.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Mask from the share of red.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Mask of the detailed parts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Mask along a line.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Mask of the bright parts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Mask from the brightness.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Mask of the midtones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Mask of a brightness range.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Mask of the smooth areas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Mask that spares skin tones.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Ends the masking: the effects after it act everywhere.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Mask from the saturation.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Mask of the dark parts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Mask of the sky.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Round mask around a centre.</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>zur Mitte</source>
        <translation>toward centre</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Zentrum</source>
        <translation>The part of the vignette that is used.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Lays a film frame over the picture.</translation>
    </message>
    <message>
        <source>Filmrahmen</source>
        <translation>Film frame</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Rahmen</source>
        <translation>The frame laid over the picture.</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Stärke</source>
        <translation>How strongly the frame is multiplied in.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Casts the picture into a camera obscura.</translation>
    </message>
    <message>
        <source>Camera obscura</source>
        <translation>Camera obscura</translation>
    </message>
    <message>
        <source>tooltip ST Projection Raum</source>
        <translation>The room used.</translation>
    </message>
    <message>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>tooltip ST Projection Bildanteil</source>
        <translation>How bright the projected picture is against the room&apos;s light.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Tiefe</source>
        <translation>How deep the projection screen is.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Drehen</source>
        <translation>Shows the picture upside down, as in a camera obscura.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Wölbung</source>
        <translation>Bulge</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>push</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>pull</translation>
    </message>
    <message>
        <source>außen</source>
        <translation>outwards</translation>
    </message>
    <message>
        <source>innen</source>
        <translation>inwards</translation>
    </message>
    <message>
        <source>links nach rechts</source>
        <translation>left to right</translation>
    </message>
    <message>
        <source>links schmal</source>
        <translation>narrow left</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>up</translation>
    </message>
    <message>
        <source>oben nach unten</source>
        <translation>top to bottom</translation>
    </message>
    <message>
        <source>oben schmal</source>
        <translation>narrow top</translation>
    </message>
    <message>
        <source>rechts nach links</source>
        <translation>right to left</translation>
    </message>
    <message>
        <source>rechts schmal</source>
        <translation>narrow right</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Wölbung</source>
        <translation>How strongly the middle of the picture bulges out.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zentrum</source>
        <translation>The centre of the bulge.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Magnifies the bulged picture.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchgänge</source>
        <translation>How many times the pixels are scattered.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Mischung</source>
        <translation>How much of its own colour each pixel keeps.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Muster</source>
        <translation>Picks another random pattern.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Verdrehung</source>
        <translation>Twists the picture more with the distance from the centre.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Winkel</source>
        <translation>The angle by which the picture turns.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Zentrum</source>
        <translation>The point the picture turns about.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Zoom</source>
        <translation>Magnifies the turned picture.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Blau</source>
        <translation>Moves the blue channel towards the edges.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Grün</source>
        <translation>Moves the green channel towards the edges.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Linse</source>
        <translation>The power of the lens that bends the colour channels.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Linsenmitte</source>
        <translation>The centre of the lens.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Rot</source>
        <translation>Moves the red channel towards the edges.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Größe</source>
        <translation>How often the glass structure repeats across the picture.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Licht</source>
        <translation>Where the light on the glass comes from.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Stärke</source>
        <translation>How strongly the glass bends and shades the picture.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Winkel</source>
        <translation>Straightens a tilted horizon, up to 10 degrees either way.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zentrum</source>
        <translation>The point the picture is turned about.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zoom</source>
        <translation>Magnifies the picture so that no corners are missing.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Linsenmitte</source>
        <translation>The centre of the lens.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Verzeichnung</source>
        <translation>Corrects barrel or pincushion distortion.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Radius</source>
        <translation>The size of the area the magnet warps.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Pulls the picture towards the centre or pushes it away.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>The centre of the magnet.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Magnifies the warped picture.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Tilts the picture about the vertical axis.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Tilts the picture about the horizontal axis.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>The point the tilt axes run through.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Magnifies the tilted picture.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Größe</source>
        <translation>How large the picture stays inside the black frame.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Zentrum</source>
        <translation>Where the reduced picture moves to.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Horizontal</source>
        <translation>Shears the rows against each other.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Vertikal</source>
        <translation>Shears the columns against each other.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zentrum</source>
        <translation>The point that stays in place when shearing.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zoom</source>
        <translation>Magnifies the sheared picture.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln horizontal Achse</source>
        <translation>The vertical mirror axis.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln horizontal Stärke</source>
        <translation>Which side is mirrored and how opaquely.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln vertikal Achse</source>
        <translation>The horizontal mirror axis.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln vertikal Stärke</source>
        <translation>Which half is mirrored and how opaquely.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Breite</source>
        <translation>Stretches or squeezes the picture horizontally.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Höhe</source>
        <translation>Stretches or squeezes the picture vertically.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Zentrum</source>
        <translation>The point that stays in place when stretching.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Zoom</source>
        <translation>Magnifies the stretched picture.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Drehung</source>
        <translation>How strongly, and which way, the twirl turns.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Radius</source>
        <translation>The size of the twirl.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Zentrum</source>
        <translation>The centre of the twirl.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Zoom</source>
        <translation>Magnifies the twirled picture.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Breite</source>
        <translation>Squeezes the picture towards the left or right side.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Höhe</source>
        <translation>Squeezes the picture towards the top or bottom.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Links/Rechts</source>
        <translation>Narrows the picture towards the left or right side.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Oben/Unten</source>
        <translation>Narrows the picture towards the top or bottom.</translation>
    </message>
    <message>
        <source>tooltip GE Verschieben Horizontal</source>
        <translation>Moves the picture sideways; what leaves one edge comes back at the other.</translation>
    </message>
    <message>
        <source>tooltip GE Verschieben Vertikal</source>
        <translation>Moves the picture up or down; what leaves one edge comes back at the other.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude horizontal</source>
        <translation>How far the waves move the picture sideways.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude vertikal</source>
        <translation>How far the waves move the picture up and down.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz horizontal</source>
        <translation>How closely the waves follow each other across the picture.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz vertikal</source>
        <translation>How closely the waves follow each other down the picture.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Glanz</source>
        <translation>How strongly the water&apos;s light ripples shine at each brightness.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Zoom</source>
        <translation>Magnifies the waved picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Shrinks the picture into a black frame.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Bulges the middle of the picture like an air cushion.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Adds or removes colour fringes towards the edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Scatters the pixels at random within their neighbourhood.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Shows the picture as if through structured glass.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Mirrors one side of the picture onto the other.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Straightens a tilted horizon.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrects the distortion of the lens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Warps the picture about a point like a magnet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Moves the picture, wrapping round its edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrects converging lines by tilting the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Turns and twists the picture about a point.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Shears the picture at a slant.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Stretches or squeezes the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Warps the picture into a trapezoid.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Twirls the picture about a point.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Mirrors one half of the picture onto the other.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Shows the picture as if through moving water.</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>down</translation>
    </message>
    <message>
        <source>unten nach oben</source>
        <translation>bottom to top</translation>
    </message>
    <message>
        <source>unten schmal</source>
        <translation>narrow bottom</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Light glow</translation>
    </message>
    <message>
        <source>Lichtrand</source>
        <translation>Light border</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>Laser</translation>
    </message>
    <message>
        <source>Fehlbelichtung</source>
        <translation>Faulty exposure</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Window light</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Spotlicht</source>
        <translation>Spotlight</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Bündelung</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Feuerwerk</source>
        <translation>Firework</translation>
    </message>
    <message>
        <source>Schein</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Blendenflecke</source>
        <translation>Lens flare</translation>
    </message>
    <message>
        <source>Linsenschein</source>
        <translation>Lens glow</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rays</translation>
    </message>
    <message>
        <source>Strahlenstärke</source>
        <translation>Ray strength</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Lays a glowing light over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Makes the borders of the picture glow.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Draws laser beams across the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Imitates the light leaks of a faulty exposure.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Lets light fall on the picture as through a window.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Lights the picture with a coloured spotlight.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Sets off a firework over the picture.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Adds the reflections a light source throws through the lens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Lays a soft glow around a light source.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Licht</source>
        <translation>The light pattern used.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Drehung</source>
        <translation>Turns the light.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Stärke</source>
        <translation>How bright the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Farbton</source>
        <translation>Shifts the hue of the light.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Sättigung</source>
        <translation>How colourful the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Zentrum</source>
        <translation>Where the centre of the light lies.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Verlauf</source>
        <translation>At which brightness of the picture the light acts.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Rand</source>
        <translation>The light border used.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Drehung</source>
        <translation>Turns the light.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Stärke</source>
        <translation>How bright the light is.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Schein</source>
        <translation>How strong and wide the light glows.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Farbton</source>
        <translation>Shifts the hue of the light.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Sättigung</source>
        <translation>How colourful the light is.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Verlauf</source>
        <translation>At which brightness of the picture the light acts.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Laser</source>
        <translation>The laser beams used.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Drehung</source>
        <translation>Turns the light.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Stärke</source>
        <translation>How bright the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Schein</source>
        <translation>How strong and wide the light glows.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Farbton</source>
        <translation>Shifts the hue of the light.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Sättigung</source>
        <translation>How colourful the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Verlauf</source>
        <translation>At which brightness of the picture the light acts.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Fehler</source>
        <translation>The exposure fault used.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Drehung</source>
        <translation>Turns the light.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Stärke</source>
        <translation>How bright the light is.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Schein</source>
        <translation>How strong and wide the light glows.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Farbton</source>
        <translation>Shifts the hue of the light.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Sättigung</source>
        <translation>How colourful the light is.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Verlauf</source>
        <translation>At which brightness of the picture the light acts.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Fenster</source>
        <translation>The window that casts the light.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Drehung</source>
        <translation>Turns the light.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Stärke</source>
        <translation>How bright the light is.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Schein</source>
        <translation>How strong and wide the light glows.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Verlauf</source>
        <translation>At which brightness of the picture the light acts.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Spot</source>
        <translation>The shape of the spot.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Drehung</source>
        <translation>Turns the light.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Stärke</source>
        <translation>How bright the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Bündelung</source>
        <translation>How tightly the light gathers to its centre.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Zentrum</source>
        <translation>Where the centre of the light lies.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Lichtfarbe</source>
        <translation>The colour of the light.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Feuerwerk</source>
        <translation>The firework used.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Drehung</source>
        <translation>Turns the light.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Stärke</source>
        <translation>How bright the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Farbton</source>
        <translation>Shifts the hue of the light.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Sättigung</source>
        <translation>How colourful the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Streuung</source>
        <translation>How far the sparks are scattered.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Zentrum</source>
        <translation>Where the centre of the light lies.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Helligkeit</source>
        <translation>How bright the reflections are.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Form</source>
        <translation>Whether the reflections are diamond-shaped, round or square.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Strahlen</source>
        <translation>How many rays the reflections show.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Strahlenstärke</source>
        <translation>How distinct the rays are.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Lichtquelle</source>
        <translation>Where the light source lies.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Lichtfarbe</source>
        <translation>The colour of the light.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Helligkeit</source>
        <translation>How bright the reflections are.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Größe</source>
        <translation>How large the light appears.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Form</source>
        <translation>Whether the reflections are diamond-shaped, round or square.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Strahlen</source>
        <translation>How many rays the reflections show.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Strahlenstärke</source>
        <translation>How distinct the rays are.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Lichtquelle</source>
        <translation>Where the light source lies.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Lichtfarbe</source>
        <translation>The colour of the light.</translation>
    </message>
    <message>
        <source>Lichteinfall</source>
        <translation>Light leak</translation>
    </message>
    <message>
        <source>Ausschnitt</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Doppelbelichtung</source>
        <translation>Double exposure</translation>
    </message>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>eigenes</source>
        <translation>own</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Time of day</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>midnight</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>midnight</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>winter</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Lets coloured light fall into the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Light Licht</source>
        <translation>The light pattern used.</translation>
    </message>
    <message>
        <source>tooltip LI Light Stärke</source>
        <translation>How bright the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Light Farbton</source>
        <translation>Shifts the hue of the light.</translation>
    </message>
    <message>
        <source>tooltip LI Light Sättigung</source>
        <translation>How colourful the light is.</translation>
    </message>
    <message>
        <source>tooltip LI Light Ausschnitt</source>
        <translation>Which part of the light pattern lies over the picture.</translation>
    </message>
    <message>
        <source>tooltip LI Light Verlauf</source>
        <translation>At which brightness of the picture the light acts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Exposes a second picture over the photograph.</translation>
    </message>
    <message>
        <source>tooltip LI Double Bild</source>
        <translation>The picture exposed over it; the first is the photograph itself.</translation>
    </message>
    <message>
        <source>tooltip LI Double Stärke</source>
        <translation>How strongly the second picture shows.</translation>
    </message>
    <message>
        <source>tooltip LI Double Kontrast</source>
        <translation>The contrast of the second picture.</translation>
    </message>
    <message>
        <source>tooltip LI Double Sättigung</source>
        <translation>How colourful the second picture is.</translation>
    </message>
    <message>
        <source>tooltip LI Double Ausschnitt</source>
        <translation>Which part of the second picture lies over the photograph.</translation>
    </message>
    <message>
        <source>tooltip LI Double Verlauf</source>
        <translation>At which brightness of the photograph the second picture shows.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Lights the picture as at another time of day.</translation>
    </message>
    <message>
        <source>tooltip LI Daytime Uhrzeit</source>
        <translation>The time of day the picture shall show.</translation>
    </message>
    <message>
        <source>tooltip LI Daytime Verlauf</source>
        <translation>At which brightness the new light acts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Colours the picture as in another season.</translation>
    </message>
    <message>
        <source>tooltip LI Yeartime Jahreszeit</source>
        <translation>The season, from winter through spring, summer and autumn back to winter.</translation>
    </message>
    <message>
        <source>Details verstärken</source>
        <translation>Enhance details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro details</translation>
    </message>
    <message>
        <source>Helligkeiten</source>
        <translation>Brightnesses</translation>
    </message>
    <message>
        <source>Farbe verstärken</source>
        <translation>Enhance a colour</translation>
    </message>
    <message>
        <source>Mikrokontrast</source>
        <translation>Micro contrast</translation>
    </message>
    <message>
        <source>Malerisch verstärken</source>
        <translation>Painterly enhance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Strengthens fine and coarse detail without overdrawing edges.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Strengthens the detail in the areas of a chosen colour.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Sets areas off against their surroundings, as if painted.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Radius</source>
        <translation>How far a pixel's surroundings reach.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Radius</source>
        <translation>How far a pixel's surroundings reach.</translation>
    </message>
    <message>
        <source>tooltip EN ArtworkEnhance Radius</source>
        <translation>How far a pixel's surroundings reach.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Details</source>
        <translation>How strongly the detail is strengthened.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Mikrodetails</source>
        <translation>How much of it goes to the finest detail.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Helligkeiten</source>
        <translation>At which brightness the enhancement acts.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Stärke</source>
        <translation>How strongly the colour's detail is strengthened.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Mikrokontrast</source>
        <translation>How much of it goes to the finest detail.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Farbe</source>
        <translation>The colour whose areas are enhanced.</translation>
    </message>
    <message>
        <source>tooltip EN ArtworkEnhance Stärke</source>
        <translation>How clearly the areas stand out.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Draws a branching lightning flash between two points.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Dicke</source>
        <translation>How thick the flash is.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Energie</source>
        <translation>How far and bright the flash reaches.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Verzweigung</source>
        <translation>How often the flash branches.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Aura</source>
        <translation>How strongly the soft glow around the flash shines.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Zickzack</source>
        <translation>How restless the flash's path is.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Variante</source>
        <translation>Picks another shape of the same flash.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Bahn</source>
        <translation>Start and end of the flash.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Farbe</source>
        <translation>The colour of the flash.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Turns the sky into a night with twinkling stars.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Anzahl</source>
        <translation>How many stars appear.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Größe</source>
        <translation>How large the stars are.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Farbauswahl</source>
        <translation>How closely a colour must match the sky colour to turn into night.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Horizont</source>
        <translation>How far down the sky reaches.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Himmelsfarbe</source>
        <translation>The colour of the sky that turns into night.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Lets a curtain of polar light glow over the sky.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Helligkeit</source>
        <translation>How brightly the polar light shines.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Höhe</source>
        <translation>How tall the curtain of light is.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Wellen</source>
        <translation>How strongly the curtain waves.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Variante</source>
        <translation>Picks another shape of the curtain.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Band</source>
        <translation>The path of the curtain across the picture.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Farbe</source>
        <translation>The colour of the polar light.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Lets rain fall across the picture.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Dichte</source>
        <translation>How many drops fall.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Länge</source>
        <translation>How long the rain streaks are.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Neigung</source>
        <translation>Which way the rain slants.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Zartheit</source>
        <translation>How faint the drops look.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Lets snowflakes fall across the picture.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Dichte</source>
        <translation>How many flakes fall.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Flockengröße</source>
        <translation>How many large flakes there are.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Helligkeit</source>
        <translation>How bright the flakes are.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Puts a moon of any phase into the sky.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Größe</source>
        <translation>How large the moon is.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Phase</source>
        <translation>The phase, from new moon over full moon back to new moon.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Helligkeit</source>
        <translation>How brightly the moon shines.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Tönung</source>
        <translation>From white over yellow to red moonlight.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Hof</source>
        <translation>How strong the halo around the moon is.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Zentrum</source>
        <translation>Where the moon stands.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Lays a band of fog along a line across the picture.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Nebel</source>
        <translation>Which fog pattern is used.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Breite</source>
        <translation>How wide the band of fog is.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Stärke</source>
        <translation>How dense the fog is.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Lichterschutz</source>
        <translation>How much bright areas are spared by the fog.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Verlauf</source>
        <translation>The line the fog lies along.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Nebelfarbe</source>
        <translation>The colour of the fog.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Spans a rainbow across the picture.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Helligkeit</source>
        <translation>How vivid the rainbow is.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Größe</source>
        <translation>How large the arc is.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Bandbreite</source>
        <translation>How wide the band of colours is.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Anfang</source>
        <translation>Where the arc begins on the left.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Ende</source>
        <translation>Where the arc ends on the right.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Zentrum</source>
        <translation>The top of the arc.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Turns the lower part of the picture into water that mirrors the upper part.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Stärke</source>
        <translation>How clear the mirror image is.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Höhe</source>
        <translation>How tall the mirror image is; the middle mirrors exactly.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Wellen</source>
        <translation>How rough the water is.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Horizont</source>
        <translation>Where the water begins.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Anfang</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bahn</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Bandbreite</source>
        <translation>Band width</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Dicke</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>Farbauswahl</source>
        <translation>Colour selection</translation>
    </message>
    <message>
        <source>Flockengröße</source>
        <translation>Flake size</translation>
    </message>
    <message>
        <source>Himmelsfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>Hof</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Lichterschutz</source>
        <translation>Highlight protection</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Nebelband</source>
        <translation>Fog band</translation>
    </message>
    <message>
        <source>Nebelfarbe</source>
        <translation>Fog colour</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>new moon</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Polar light</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflection</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Starry sky</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Verzweigung</source>
        <translation>Branching</translation>
    </message>
    <message>
        <source>Zartheit</source>
        <translation>Faintness</translation>
    </message>
    <message>
        <source>Zickzack</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>deutlich</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>dick</source>
        <translation>thick</translation>
    </message>
    <message>
        <source>gerade</source>
        <translation>straight</translation>
    </message>
    <message>
        <source>gestaucht</source>
        <translation>squeezed</translation>
    </message>
    <message>
        <source>gestreckt</source>
        <translation>stretched</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>kräftig</source>
        <translation>vivid</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>wild</source>
        <translation>wild</translation>
    </message>
    <message>
        <source>zart</source>
        <translation>faint</translation>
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
        <translation>The EXIF data of this file are faulty and were left out.</translation>
    </message>
    <message>
        <source>Diese Datei enthält keine EXIF-Daten, die angezeigt werden können.</source>
        <translation>This file holds no EXIF data that can be shown.</translation>
    </message>
    <message>
        <source>GPS auf OpenStreetMap öffnen</source>
        <translation>Open GPS position in OpenStreetMap</translation>
    </message>
    <message>
        <source>tooltip GPS auf OpenStreetMap öffnen</source>
        <translation>Shows where the photo was taken on an OpenStreetMap map in the web browser.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Bedeutung</source>
        <translation>Meaning</translation>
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
        <translation>Shows the distribution of brightness.</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Shows the distribution of the red channel.</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Shows the distribution of the green channel.</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Shows the distribution of the blue channel.</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Shows the distribution summed up from dark to bright.</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Smooth display of the zoomed picture</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show/hide additional functions</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Crop the image</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Rotate 90 degrees left</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Rotate 90 degrees right</translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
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
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>remaining time</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Leertaste zum stoppen</source>
        <translation>Space to stop</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Creating previews</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Please wait a moment</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Creating gallery</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Esc to cancel</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Customise interface style</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Customise style</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Bright design</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Round design</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Click or drag in the field to pick the base colour of the interface.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>The picked base colour.</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Shows the field with bright colours for a light interface.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Rounds the corners of buttons, boxes and frames.</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Uses the picked colour and design for the interface.</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Closes the window and keeps the current style.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Weighting: congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Weighting: luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Weighting: luminance and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Weighting: custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Weighting: equal</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR weighting</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget velorin</source>
        <translation>&lt;b&gt;Exposure series&lt;/b&gt;&lt;br&gt;The images of the series, whether they take part in the merge and their weights.</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Switches this image of the series on or off for the merge.</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>How the images of the series are weighted in the merge.</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihe</source>
        <translation>The images of the exposure series and their weights in the merge.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>HDR preset Detail, sharp</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>HDR preset Detail, very soft</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>HDR preset Detail, soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>HDR preset Remove detail (median), normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>HDR preset Remove detail (median), sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>HDR preset Remove detail (median), soft</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>HDR preset Reveal detail (luminance), normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>HDR preset Reveal detail (luminance), sharp</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>HDR preset Reveal detail (luminance), soft</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>HDR preset Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>HDR preset Entropy, normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>HDR preset Entropy, sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>HDR preset Entropy, very soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>HDR preset Entropy, soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>HDR preset Colour mix, sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>HDR preset Colour mix, very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>HDR preset Colour mix, soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>HDR preset Focus stack linear, sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>HDR preset Focus stack linear, very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>HDR preset Focus stack linear, soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>HDR preset Focus stack luminance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>HDR preset Focus stack luminance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>HDR preset Focus stack luminance, soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>HDR preset Focus stack MCE, sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>HDR preset Focus stack MCE, very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>HDR preset Focus stack MCE, soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>HDR preset Focus stack MSE, sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>HDR preset Focus stack MSE, very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>HDR preset Focus stack MSE, soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>HDR preset Focus stack PMCE, sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>HDR preset Focus stack PMCE, very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>HDR preset Focus stack PMCE, soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>HDR preset Focus stack PMSE, sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>HDR preset Focus stack PMSE, very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>HDR preset Focus stack PMSE, soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>HDR preset Focus stack RGB, sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>HDR preset Focus stack RGB, very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>HDR preset Focus stack RGB, soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>HDR preset Focus stack variance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>HDR preset Focus stack variance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>HDR preset Focus stack variance, soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>HDR preset Luminance distance, normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>HDR preset Luminance distance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>HDR preset Luminance distance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>HDR preset Luminance distance, soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>HDR preset Luminance entropy, sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>HDR preset Luminance entropy, very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>HDR preset Luminance entropy, soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>HDR preset Luminance RGB, sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>HDR preset Luminance RGB, very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>HDR preset Luminance RGB, soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>HDR preset Maximum entropy, normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>HDR preset Maximum entropy, sharp</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>HDR preset Maximum entropy, very soft</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>HDR preset Maximum entropy, soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>HDR preset RGB absolute distance, normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>HDR preset RGB absolute distance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>HDR preset RGB absolute distance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>HDR preset RGB absolute distance, soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>HDR preset Saturation, sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>HDR preset Saturation, very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>HDR preset Saturation, soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>HDR preset Absolute distance, normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>HDR preset Absolute distance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>HDR preset Absolute distance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>HDR preset Absolute distance, soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>HDR preset Linear luminance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>HDR preset Linear luminance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>HDR preset Linear luminance, soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>HDR preset Logarithmic luminance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>HDR preset Logarithmic luminance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>HDR preset Logarithmic luminance, soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>HDR preset Quadratic luminance, sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>HDR preset Quadratic luminance, very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>HDR preset Quadratic luminance, soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>HDR preset RGB detail, sharp</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>HDR preset RGB detail, very soft</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>HDR preset RGB detail, soft</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Erode depth map</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Depth map smoothing</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Discrete fusion (standard)</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamics:</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamics: full-size mode only</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>It is recommended to optimise the HDR dynamics in preview mode. Switch preview mode on meanwhile?</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Export -&gt; Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Export -&gt; Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Export -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusion sums</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>smoothing</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Compresses or expands the dynamic range of the HDR result.</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>HDR method</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>HDR dynamics</translation>
    </message>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>HDR dynamics optimisation</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget velorin</source>
        <translation>&lt;b&gt;HDR methods&lt;/b&gt;&lt;br&gt;How the exposure series is merged into the HDR result, and the settings of the method.</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Integral fusion (ultra HDR)</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressed</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>The kind of scene the local ghost detection is tuned for.</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Metric: architecture</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Metric: indoor &amp; outdoor</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Metric: interior</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Metric: landscape</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Metric: night shot</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Metric: daylight</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Metric: blue hour</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of things that moved between the exposures.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>How strongly ghosts are removed.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>How sharply ghost areas are bounded.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Really delete the current weights and switch ghost removal off?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Really delete the current weights and switch automatic ghost removal on?</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Invert depth map</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Save depth map</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Shrinks the near areas of the depth map.</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Smooths the depth map.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Sets the HDR dynamics for a high-contrast result.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Sets the HDR dynamics for a compressed result.</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Sets the HDR dynamics for a balanced result.</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Switch automatic ghost removal on?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Switch automatic ghost removal off?</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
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
        <translation>sharp</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Local detection</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Discrete fusion with 32-bit precision.</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Integral fusion with 64-bit precision.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Finishes and hands the result back to Lightroom.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Finishes and hands the result back to Photoshop.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Finishes and hands the result back to Photoshop Elements.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Closes the program without handing a result back.</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Keeps the sharpest image at every pixel.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Weights sharpness cubed.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Takes only the sharpest image.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Weights sharpness squared.</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>How the sharpness of the images is summed.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>The curve of the HDR dynamics.</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>The dynamic range of the series.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>The fusion method.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>How the exposures are merged.</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>The kind of scene the integral fusion is tuned for.</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Ready-made HDR methods and settings.</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>How smoothly the exposures blend.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Swaps near and far in the depth map.</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Saves the depth map as an image.</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>For series shot for a panorama.</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Detects ghosts locally.</translation>
    </message>
    <message>
        <source>tooltip HDR Algorithmen</source>
        <translation>The HDR operator that builds the result from the exposure series, and its settings.</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Compare Window</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Vertical split line between the original and the edited image.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Horizontal split line between the original and the edited image.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonal split line from the top right to the bottom left.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonal split line from the top left to the bottom right.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Swaps the sides of the original and the edited image.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marks brightness ranges in the image with hatching.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Kind of marking: around the two thresholds, between them or outside them.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Lower and upper brightness threshold; a double click resets a handle.</translation>
    </message>
    <message>
        <source>Senkrechte Trennlinie</source>
        <translation>Vertical split line</translation>
    </message>
    <message>
        <source>Waagrechte Trennlinie</source>
        <translation>Horizontal split line</translation>
    </message>
    <message>
        <source>Diagonale Trennlinie von oben rechts</source>
        <translation>Diagonal split line from the top right</translation>
    </message>
    <message>
        <source>Diagonale Trennlinie von oben links</source>
        <translation>Diagonal split line from the top left</translation>
    </message>
    <message>
        <source>Seiten tauschen</source>
        <translation>Swap the sides</translation>
    </message>
    <message>
        <source>Helligkeitsbereiche schraffieren</source>
        <translation>Hatch brightness ranges</translation>
    </message>
    <message>
        <source>Art der Markierung</source>
        <translation>Kind of marking</translation>
    </message>
    <message>
        <source>Helligkeitsschwellen</source>
        <translation>Brightness thresholds</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Split view: the original on the left, the processed image on the right.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Split view: the processed image on the left, the original on the right.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>The same area side by side, the original first.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>The same area side by side, the processed image first.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Overview of the whole image; a click jumps to that place.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Magnifier: shows the place under the mouse enlarged three times.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Magnifier centred on the mouse.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Magnifier beside the mouse.</translation>
    </message>
    <message>
        <source>Geteilte Ansicht, Original links</source>
        <translation>Split view, original on the left</translation>
    </message>
    <message>
        <source>Geteilte Ansicht, bearbeitetes Bild links</source>
        <translation>Split view, processed image on the left</translation>
    </message>
    <message>
        <source>Nebeneinander, Original zuerst</source>
        <translation>Side by side, original first</translation>
    </message>
    <message>
        <source>Nebeneinander, bearbeitetes Bild zuerst</source>
        <translation>Side by side, processed image first</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Lupe mittig über der Maus</source>
        <translation>Magnifier centred on the mouse</translation>
    </message>
    <message>
        <source>Lupe neben der Maus</source>
        <translation>Magnifier beside the mouse</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_VELORIN</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_VELORIN</source>
        <translation>Processed image</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Closes the comparison and discards it.</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Closes the comparison.</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Favourit</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Suchfilter setzen</source>
        <translation>Set search tag</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Reset preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Suchfilter für diese Voreinstellung.</source>
        <translation>Enter a search tag for this preset.</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Vorschau wird berechnet …</source>
        <translation>Making the preview …</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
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
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Favouriten</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Critical error</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>No post-processing presets found! Please reinstall...</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Shows the presets of the chosen category side by side on the current image</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Open browser</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Shows only the presets whose name or search tag contains this text</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Choose a search tag of the presets</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click the picture to apply this preset to the image</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Own search text</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>No search tag</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget velorin</source>
        <translation>&lt;b&gt;Presets&lt;/b&gt;&lt;br&gt;Every tile shows its look on your image. Click a tile to apply the look; type into the search field or choose a search tag to find presets.</translation>
    </message>
    <message>
        <source>HTML-Galerie der gezeigten Voreinstellungen erstellen</source>
        <translation>Create an HTML gallery of the presets shown</translation>
    </message>
    <message>
        <source>Voreinstellungen importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Ausgewählte Voreinstellung exportieren</source>
        <translation>Export the selected preset</translation>
    </message>
    <message>
        <source>Zwei Voreinstellungen kombinieren</source>
        <translation>Combine two presets</translation>
    </message>
    <message>
        <source>Kein Bild geöffnet</source>
        <translation>No image open</translation>
    </message>
    <message>
        <source>Bitte öffnen Sie zuerst ein Bild.</source>
        <translation>Please open an image first.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Empty selection</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>No presets are selected at the moment</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Many pictures to calculate</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>Very many presets are active for the browser. Do you really want to calculate them all?</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Preview mode?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>Should the gallery be created at preview size?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Galerie</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Der Ordner %1 konnte nicht angelegt werden.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Original image</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Stop the calculation?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Do you really want to stop creating the gallery?</translation>
    </message>
    <message>
        <source>Die Galerieseite %1 konnte nicht geschrieben werden.</source>
        <translation>The gallery page %1 could not be written.</translation>
    </message>
    <message>
        <source>%1 Bilder der Galerie konnten nicht geschrieben werden; die Seite zeigt die übrigen.</source>
        <translation>%1 pictures of the gallery could not be written; the page shows the others.</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Gallery</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>created with</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>My preset</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht nach %1 geschrieben werden.</source>
        <translation>The preset could not be written to %1.</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Presets belonging to add-ons:</translation>
    </message>
    <message>
        <source>Nicht kopierbare Presets:</source>
        <translation>Presets that could not be copied:</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Voreinstellungen suchen</source>
        <translation>Search the presets</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Search filter</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Klare Ferne</source>
        <translation>Clear Distance</translation>
    </message>
    <message>
        <source>Sanfter Morgen</source>
        <translation>Gentle Morning</translation>
    </message>
    <message>
        <source>Traumfarben</source>
        <translation>Dream Colours</translation>
    </message>
    <message>
        <source>Mondnacht</source>
        <translation>Moonlit Night</translation>
    </message>
    <message>
        <source>Weiter Horizont</source>
        <translation>Wide Horizon</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Lush Green</translation>
    </message>
    <message>
        <source>Beton und Glas</source>
        <translation>Concrete and Glass</translation>
    </message>
    <message>
        <source>Strenge Linien</source>
        <translation>Strict Lines</translation>
    </message>
    <message>
        <source>Weiche Haut</source>
        <translation>Soft Skin</translation>
    </message>
    <message>
        <source>Klassisches Porträt</source>
        <translation>Classic Portrait</translation>
    </message>
    <message>
        <source>Kupferstich</source>
        <translation>Copper Engraving</translation>
    </message>
    <message>
        <source>Pop-Kontrast</source>
        <translation>Pop Contrast</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>Natur, Klarheit</source>
        <translation>Nature, Clarity</translation>
    </message>
    <message>
        <source>Licht, Morgen</source>
        <translation>Light, Morning</translation>
    </message>
    <message>
        <source>Farbe, Traum</source>
        <translation>Colour, Dream</translation>
    </message>
    <message>
        <source>Nacht, Blau</source>
        <translation>Night, Blue</translation>
    </message>
    <message>
        <source>Himmel, Berge</source>
        <translation>Sky, Mountains</translation>
    </message>
    <message>
        <source>Wald, Wiese</source>
        <translation>Forest, Meadow</translation>
    </message>
    <message>
        <source>Stadt, Gebäude</source>
        <translation>City, Buildings</translation>
    </message>
    <message>
        <source>Schwarzweiß, Stadt</source>
        <translation>Black and white, City</translation>
    </message>
    <message>
        <source>Haut, Porträt</source>
        <translation>Skin, Portrait</translation>
    </message>
    <message>
        <source>Porträt, Schwarzweiß</source>
        <translation>Portrait, Black and white</translation>
    </message>
    <message>
        <source>Alt, Braun</source>
        <translation>Old, Brown</translation>
    </message>
    <message>
        <source>Farbe, Kontrast</source>
        <translation>Colour, Contrast</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>This image cannot be deleted because it is currently the only active image.</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Shows this image of the series in the preview.</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Brightness of this image relative to its exposure.</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Shows the weight map of this image in the preview.</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How strongly this image counts in the merge.</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Radius of the weighting.</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduces halos at edges.</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Reduces noise in the merge.</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Shifts the weighting towards dark or bright images.</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>How smoothly the exposures blend.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Averages the exposures.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Weights the exposures by their information content.</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>Undo-Eintrag</source>
        <translation>undo entry</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>undo entries</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>available</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Load this undo point again.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Enter a note for this undo point.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Delete this undo point.</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Enter note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Enter a note:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Delete undo point</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Do you really want to delete this undo point?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panorama Viewer</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Sets the viewing direction, tilt and zoom back to the start.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverts the vertical mouse direction.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverts the horizontal mouse direction.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Lets the camera wander through the panorama by itself.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Closes the panorama viewer.</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Variant Browser</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Press [Del] to remove a variant</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Close browser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Removes the struck-out variants and closes the gaps.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Shows all variants again in the overview.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Closes the browser without taking a variant.</translation>
    </message>
    <message>
        <source>Varianten</source>
        <translation>Variants</translation>
    </message>
    <message>
        <source>Variante %1 von %2</source>
        <translation>Variant %1 of %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>zum Entfernen vorgemerkt</source>
        <translation>marked for removal</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>Pipette</source>
        <translation>Pick a colour in the image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Pick the position in the image</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Overexposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Underexposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Overexpand</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Bright light</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Deep shadows</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artwork</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inverted</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extremes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constant low</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Cut extremes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protect highlights</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protect shadows</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protect highlights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copy the curve to the clipboard</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Paste the curve from the clipboard</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Mirror the curve horizontally</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Mirror the curve vertically</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Save the curve to a file</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Load a curve from a file</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Use this gradient for the geometry</translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Select a gradient preset</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Without grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>With film grain</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Edit pictures without film grain at first</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Edit pictures with film grain at first</translation>
    </message>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Select a grain default</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Which grain style do you prefer?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>First preset (A)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preset A on the current image</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second preset (B)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preset B on the current image</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>The sum: every step of A, then every step of B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Save the combined preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Close without combining</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden.</source>
        <translation>The preset could not be saved.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combine presets&lt;/b&gt;&lt;br&gt;Choose two presets A and B. The new preset runs every step of A and then every step of B. &quot;Combine&quot; asks for its name; it then appears among the user presets.</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Punchy</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatic</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Light and soft</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Dark and rich</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choose this HDR style as your starting point</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Select an HDR style</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Which HDR style do you prefer?</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequence Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Plays the sequence back and forth.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Plays the sequence forward.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Plays the sequence backward.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Starts or pauses playback.</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Images per second of the playback.</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Cross-fades neighbouring images.</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Weighting</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Shows the images with their HDR weighting.</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Resets the playback to its defaults.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Closes the sequence player.</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texture Selector</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Stencil Painter</source>
        <translation>Stencil Painter</translation>
    </message>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>General</translation>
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
        <translation>Magnification of the image view; a double click returns to the initial magnification.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Shows the variation view, in which dust and scratches stand out.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Strength of the variation view.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Shows the preview with or without the corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Shows the sources of all corrections, not only the selected one.</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Stencil parameters</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>How thoroughly the search for the best source compares; applies from the next search on.</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Wide range</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Ultra wide range</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>The next click on the image places a new correction.</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Size of new corrections.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Searches the best source again for every automatic correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Deletes all corrections.</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Selected area</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Size of the selected correction.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Lets the source of the selected correction be searched automatically again.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Deletes the selected correction.</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Closes the window; the corrections are kept.</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Delete all corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Really delete all corrections?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Delete correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Really delete the selected correction?</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Supported RAW cameras</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>all manufacturers</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Show only this manufacturer&apos;s cameras</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Save the list as a web page and open it in the browser</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Supported camera models</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Search filter</translation>
    </message>
    <message>
        <source>Die Kameraliste konnte nicht als %1 gespeichert werden.</source>
        <translation>The camera list could not be saved as %1.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Source hue</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Target hue</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Centre of the source colour's hue range</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Hue the selected colours are moved to</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Source saturation</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Target saturation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Centre of the source colour's saturation range</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation the selected colours are moved to</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Source value</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Target value</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Value below which the selection fades out</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Value the selected colours are moved to</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Open or close the layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Let the layer take part in the calculation</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Pick the source colour from the picture</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Pick the target colour</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Remove the layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Move the layer up</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Move the layer down</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Invert the selection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copy the layer's settings</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Paste the copied settings</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Show the mask of the changed areas</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Save the mask of the changed areas</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Colour wheel and sliders of the layer</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Source parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Show or hide the source colour's sliders</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Source softness</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>How softly the selection fades at its edges</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Target parameters</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copy the source colour to the target</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Target saturation contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Saturation contrast within the selected colours</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Target value contrast</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Value contrast within the selected colours</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Reset the colour settings</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Copy layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Really replace this layer with the copied settings?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Reset colour settings</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Really reset the colour settings?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copy source colour</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Really copy the source colour to the target?</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Source colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Target colour&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Layer hinzufügen</source>
        <translation>Add layer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Add a colour layer (six at most)</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Remove layer</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Really remove this layer?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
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
        <translation>Magnification of the picture view</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom 1 to 1</source>
        <translation>One picture pixel per screen pixel</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar</source>
        <translation>The whole picture; the frame shows the visible part. Click or drag to move it, the mouse wheel zooms.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>tooltip Color Adjust Window Colour Under The Mouse</source>
        <translation>Colour under the mouse pointer</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>Echtzeit</source>
        <translation>Real time</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Recalculate the picture while dragging</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mask Color</source>
        <translation>Colour of the mask display</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Cover the areas that cannot be picked in white instead of black</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Colour module</translation>
    </message>
    <message>
        <source>Farbauswahl beenden</source>
        <translation>End colour pick</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window End Color Pick</source>
        <translation>End the running colour pick</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>RAW-Entwicklung velorin</source>
        <translation>velorin RAW development</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Scene type</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>The kind of scene the image preparation is tuned for.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Night shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Old vaults and dim interiors</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Interior shot</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Plants and flowers</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macro shot</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Scaling</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Size to which every loaded image is rescaled.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Share of the original pixel count in percent; 100 % keeps the size.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter used to rescale the image.</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts the loaded images into the chosen colour space.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Target colour space of the image preparation.</translation>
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
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Sets the colour temperature of the loaded images.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source under which the picture was taken.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Colour temperature in kelvin.</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>RAW options</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Settings for converting RAW files.</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>automatic colour normalisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Balances the shadows and lights of the RAW picture.</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Match camera display</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Matches the brightness to the camera&apos;s preview.</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatic optimisation</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Sets the black and white point after matching the preview.</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>automatic rotation</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Turns loaded images by their EXIF orientation.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Removes image noise while loading.</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Normal quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Fast noise reduction.</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>High quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Thorough noise reduction.</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Ultra quality</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Most thorough and slowest noise reduction.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>How much detail the noise reduction keeps.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>reduce noise more in dark images</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dark shots are noisier and get more noise reduction.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Replaces single overbright sensor pixels.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Improves the exposure of the loaded images.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Determines the exposure steps of the series again.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimise colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Removes the colour cast from dark areas.</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>extract details in highlights</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Recovers detail in bright areas.</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>use original sensor data (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Works on the unchanged sensor data of the RAW file.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the images of a series with each other.</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Fast quality</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Fast alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignment in normal quality.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Precise alignment.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Very precise alignment.</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Ultra PLUS quality</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Most precise alignment with a very long calculation time.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Size of the comparison bitmaps of the alignment.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB size 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB size 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB size 6</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>automatic crop of aligned images</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Cuts off the borders the alignment leaves empty.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation used to move the images.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>no interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>linear interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratic interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>cubic interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>quadratic S-curve interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>cubic S-curve interpolation</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects sideways shifts of the camera.</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>correct camera rotation</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrects rotations of the camera.</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>correct camera zoom</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrects size differences between the shots.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>correct movement/ shear/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects local movements in the picture.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>correct micro details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrects the finest deviations.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Accuracy of the alignment.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches for matches.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>use genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Refines the alignment in repeated passes.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of moving objects.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local MTB</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Searches for moving areas locally.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Kind of moving objects.</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Landscape/sky</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Streets/buildings</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>People/animals</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Sports cars/fire</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Strength of the ghost removal.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Sharpness of the ghost removal&apos;s transitions.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>For series taken while panning.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Resets all settings to their defaults.</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Always show window</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Shows this window before every load of a RAW file.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Takes the settings and continues loading.</translation>
    </message>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention: long calculation time</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>The ultra alignment mode leads to very long calculation times.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow velorin Topic</source>
        <translation>&lt;h3&gt;Image preparation&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow velorin</source>
        <translation>&lt;p&gt;These settings apply to every image that is loaded, above all to RAW files.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;Scaling makes large images smaller and so speeds up editing.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;With automatic rotation, portrait shots load upright.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>60 watt bulb</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>100 watt bulb</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>200 watt bulb</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Late morning/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>North skylight</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Ausgelassen, beschädigt oder nicht lesbar (%1): %2</source>
        <translation>Left out, damaged or unreadable (%1): %2</translation>
    </message>
    <message>
        <source>Nicht geschrieben (%1): %2</source>
        <translation>Not written (%1): %2</translation>
    </message>
    <message>
        <source>Datei ist beschädigt oder nicht lesbar, es wird keine Datei geschrieben.</source>
        <translation>The file is damaged or unreadable; no file is written for it.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
    </message>
    <message>
        <source>JPEG 2000 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16-bit (*.jp2)</translation>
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
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>all images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>Camera RAW</translation>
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
        <translation>HDR formats</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source data</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Chooses the folder with the images.</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also searches the subfolders of the source folder.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output data</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Chooses the folder the results are written to.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Target format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>File format of the results.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>File filter</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Lists only images of this type.</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Text filter:</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Lists only files whose name contains this text.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Vorbereitung velorin:</source>
        <translation>velorin preparation:</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten velorin</source>
        <translation>Opens the image preparation settings.</translation>
    </message>
    <message>
        <source>Bildstimmung:</source>
        <translation>Mood:</translation>
    </message>
    <message>
        <source>PP Voreinstellung Velorin:</source>
        <translation>Velorin look preset:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>The look every image is calculated with.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>automatic image optimisation</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimises every image of the batch on its own.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>The images found; only checked images are calculated.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Resets the batch processing to its defaults.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Closes the batch processing.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Calculates all checked images.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Closes the image browser.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Image browser</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose valid source and target folders...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creating previews of the images found...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Image search finished</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Adjust the images or start the processing</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext velorin</source>
        <translation>&lt;h3&gt;Image browser&lt;/h3&gt;&lt;p&gt;Choose a folder and open an image with a right click.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext velorin</source>
        <translation>&lt;h3&gt;Batch processing&lt;/h3&gt;&lt;p&gt;Choose the source and target folders, a look and a format; every checked image is calculated.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder holds no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Searching the folder for images...</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Batch processing is starting</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Stopping</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Quellordner wählen</source>
        <translation>Choose the source folder</translation>
    </message>
    <message>
        <source>Zielordner wählen</source>
        <translation>Choose the target folder</translation>
    </message>
    <message>
        <source>Auf Standardwerte zurücksetzen</source>
        <translation>Reset to the defaults</translation>
    </message>
    <message>
        <source>Fortschritt beim Einlesen der Bilder</source>
        <translation>Progress of reading in the photos</translation>
    </message>
    <message>
        <source>Meldungen der Stapelverarbeitung</source>
        <translation>Messages of the batch processing</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>Das Programm wurde vor diesem Bild beendet, es wurde keine Datei geschrieben.</source>
        <translation>The program ended before this picture, no file was written.</translation>
    </message>
    <message>
        <source>Die Berechnung wurde beim Beenden des Programms abgebrochen, es wurde keine Datei geschrieben.</source>
        <translation>The calculation was stopped when the program ended, no file was written.</translation>
    </message>
    <message>
        <source>%1 von %2 Bildern geschrieben</source>
        <translation>%1 of %2 pictures written</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>done</translation>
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
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>geschätzte Restzeit</source>
        <translation>estimated time left</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht geladen werden, es wurde keine Datei geschrieben.</source>
        <translation>The image file could not be loaded; no file was written.</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Image aspect ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Custom A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Medium format 4.5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Medium format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Medium format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Medium format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocket film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>35 mm square</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox film</translation>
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
        <translation>Golden ratio</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Large postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Large US postcard</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(upright)</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Resets the crop to the largest rectangle of the chosen aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Aspect ratio of the crop.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Width part of a custom aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Height part of a custom aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Resizes the crop symmetrically about its centre.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>No guide lines.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Guide lines at the golden section.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Guide lines at the thirds.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Golden spiral as a guide.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marks the centre of the crop.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Mirrors the spiral left to right.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Mirrors the spiral top to bottom.</translation>
    </message>
    <message>
        <source>Seitenverhältnis zurücksetzen</source>
        <translation>Reset the aspect ratio</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Breite des Seitenverhältnisses</source>
        <translation>Width part of the aspect ratio</translation>
    </message>
    <message>
        <source>Höhe des Seitenverhältnisses</source>
        <translation>Height part of the aspect ratio</translation>
    </message>
    <message>
        <source>Symmetrisch um die Mitte</source>
        <translation>Symmetric about the centre</translation>
    </message>
    <message>
        <source>Keine Hilfslinien</source>
        <translation>No guide lines</translation>
    </message>
    <message>
        <source>Goldener Schnitt</source>
        <translation>Golden section</translation>
    </message>
    <message>
        <source>Drittel</source>
        <translation>Thirds</translation>
    </message>
    <message>
        <source>Goldene Spirale</source>
        <translation>Golden spiral</translation>
    </message>
    <message>
        <source>Mitte markieren</source>
        <translation>Mark the centre</translation>
    </message>
    <message>
        <source>Spirale waagerecht spiegeln</source>
        <translation>Mirror the spiral left to right</translation>
    </message>
    <message>
        <source>Spirale senkrecht spiegeln</source>
        <translation>Mirror the spiral top to bottom</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>ScalePresetNone</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Custom size</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>1/2 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>1/4 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>1/9 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>1/16 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>1/25 of the area</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>1/100 of the area</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook (width 1200)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook (width 820)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr (width 2048)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr (width 1600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram (width 1080)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram (width 600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn (width 1536)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn (width 974)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn (width 646)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn (width 550)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest (width 1000)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest (width 600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter (width 1500)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter (width 1024)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter (width 400)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing (width 1280)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing (width 984)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube (width 2560)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube (width 800)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Screen (width 3840)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Screen (width 2560)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Screen (width 1920)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Screen (width 1600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Screen (width 1280)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Screen (width 1024)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Screen (width 800)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Screen (width 640)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Screen (height 2160)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Screen (height 1440)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Screen (height 1200)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Screen (height 1080)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Screen (height 1024)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Screen (height 768)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Screen (height 600)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Screen (height 480)</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 megapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 megapixel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Saves the cropped image at the chosen size.</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Back to cropping; the chosen size is kept.</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Scale and save</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Size presets</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Chooses a target size; only sizes that make the image smaller are offered.</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Custom size</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Reduces both sides to this percentage.</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Target width in pixels; the height follows the aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Target height in pixels; the width follows the aspect ratio.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Caption</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text written into the saved image.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Puts a darkened box behind the text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Small text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Medium text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Large text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text at the bottom.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text at the top.</translation>
    </message>
    <message>
        <source>Kasten hinter dem Text</source>
        <translation>Box behind the text</translation>
    </message>
    <message>
        <source>Kleine Schrift</source>
        <translation>Small text</translation>
    </message>
    <message>
        <source>Mittlere Schrift</source>
        <translation>Medium text</translation>
    </message>
    <message>
        <source>Große Schrift</source>
        <translation>Large text</translation>
    </message>
    <message>
        <source>Text unten</source>
        <translation>Text at the bottom</translation>
    </message>
    <message>
        <source>Text oben</source>
        <translation>Text at the top</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Resets every crop setting.</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Scale and save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Chooses the size at which the crop is saved.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Saves the image with its crop and caption.</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Crops the exposure series.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Closes the window without saving.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Closes the window without cropping the series.</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Crop and save the image</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Crop the exposure series</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Size of the crop in the full-size image.</translation>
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
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Colour temperature of the shot: lower values make the picture cooler, higher values warmer.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>high </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Precision of noise reduction and sharpening; higher quality takes longer.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Reduces luminance noise.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Colour noise</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Reduces colour noise.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Colour clouds</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Smooths large colour blotches in calm areas.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Banding</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Reduces striped noise.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Smooths fine structures.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Hot pixels</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Removes single pixels that are too bright or too dark.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpening</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Sharpens the edges of the picture.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Shifts the colours between cyan and red.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Shifts the colours between magenta and green.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Yellow/blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Shifts the colours between yellow and blue.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Brightens or darkens the light tones.</translation>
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
        <translation>Tints the light tones between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Tints the light tones between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Tints the light tones between yellow and blue.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Brightens or darkens the dark tones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Tints the dark tones between cyan and red.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Tints the dark tones between magenta and green.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Tints the dark tones between yellow and blue.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>EV</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 EV</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Changes the exposure in whole stops.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>EV fine</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 EV</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 EV</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Changes the exposure finely, by up to one stop.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brilliance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brilliant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Gives the picture more brilliance without blowing out the highlights.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Brightens or darkens the midtones.</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Dynamic brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Adapts the brightness to the content of the picture.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Lowers or raises the contrast.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Shadows</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Brightens or darkens the shadows.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normalise shadows</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Evens the shadows out towards the mean brightness.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normalise highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Evens the highlights out towards the mean brightness.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Brightens or darkens the highlights.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Soft contrast</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Changes the contrast softly over larger areas.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Sets which tone becomes black.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Sets which tone becomes white.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarity</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Strengthens or softens the contrast of medium-sized structures.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Effect of the clarity in the shadows.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Midtones</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Effect of the clarity in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Effect of the clarity in the highlights.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Strengthens or softens the finest structures.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Effect of the micro detail in the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Effect of the micro detail in the midtones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Effect of the micro detail in the highlights.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft detail</translation>
    </message>
    <message>
        <source>details</source>
        <translation>detailed</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Softens or stresses the details.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Green fringe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Corrects the green colour fringe towards the edges.</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Blue fringe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Corrects the blue colour fringe towards the edges.</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Red fringe</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Corrects the red colour fringe towards the edges.</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Aberration corr.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Removes colour fringes at high-contrast edges.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Strengthens weak colours more than strong ones.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Changes the saturation of all colours.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation of the colours in the shadows.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation of the colours in the highlights.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Makes the colours lighter and gentler.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Bleach</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Bleaches the colours and raises the contrast.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Lifts the red channel in the midtones.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Lifts the green channel in the midtones.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Lifts the blue channel in the midtones.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Hue angle</translation>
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
        <translation>Turns all hues by the chosen angle.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Saturation of the red tones.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Saturation of the orange tones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Saturation of the yellow tones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Saturation of the green tones.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Saturation of the sky-blue tones.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Saturation of the royal-blue tones.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Saturation of the violet tones.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Saturation of the magenta tones.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Darkens or brightens the edges of the picture.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barrel</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Pincushion</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrects barrel or pincushion distortion.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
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
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Turns the picture, for example to level the horizon.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>front</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>back</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Tilts the perspective forwards or backwards.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Swings the perspective to the left or right.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Enlarges or reduces the picture.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Keystone L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Corrects converging lines between left and right.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Keystone T-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Corrects converging lines between top and bottom.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Stretch L-R</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Stretches the picture towards the left or right side.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Stretch T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Stretches the picture towards the top or bottom.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Makes the picture narrower or wider.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Shift L-R</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>right </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Shifts the picture to the left or right.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Shift T-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Shifts the picture up or down.</translation>
    </message>
    <message>
        <source>Dunst &amp; Nebel</source>
        <translation>Haze &amp; fog</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Removes haze and fog from the picture.</translation>
    </message>
    <message>
        <source>Spitzlichter retten</source>
        <translation>Recover highlights</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Brings detail back into nearly blown-out highlights.</translation>
    </message>
    <message>
        <source>Streulicht reduzieren</source>
        <translation>Reduce stray light</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Reduces the grey veil of stray light in the lens.</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Polariser</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Works like a polarising filter: deeper sky, fewer reflections.</translation>
    </message>
    <message>
        <source>Gauss-Blur</source>
        <translation>Gaussian blur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Blurs the picture softly.</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Lays a soft glow around bright areas.</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tones the picture in sepia.</translation>
    </message>
    <message>
        <source>Filmkorn</source>
        <translation>Film grain</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Adds film grain.</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Ageing</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>old</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Makes the picture look like an old print.</translation>
    </message>
    <message>
        <source>Verlauf oben</source>
        <translation>Gradient top</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Darkens or brightens the top of the picture with a gradient.</translation>
    </message>
    <message>
        <source>Verlauf unten</source>
        <translation>Gradient bottom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Darkens or brightens the bottom of the picture with a gradient.</translation>
    </message>
    <message>
        <source>Verlauf links</source>
        <translation>Gradient left</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Darkens or brightens the left of the picture with a gradient.</translation>
    </message>
    <message>
        <source>Verlauf rechts</source>
        <translation>Gradient right</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Darkens or brightens the right of the picture with a gradient.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Share of red, green and blue in the white balance (0 to 255); the pipette takes it from the picture.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Fits the corrected picture so that no empty borders remain.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>For 360-degree panoramas: the left and right edges run into each other.</translation>
    </message>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Fit automatically</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>360-degree panorama mode</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Shows all groups.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Shows only the group “%1”.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Denoise / sharpen</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>FX</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Chromatic adaptation</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Image noise</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>White correction</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Black correction</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>EV value</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Brightness &amp; contrast</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Shadows &amp; highlights</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Soft detail</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Colour fringe correction</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Colour FX</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Colour channels</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Lens distortion</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon &amp; perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Keystone correction</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Image rescue</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Special effects</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Gradients</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Eigene Einstellungen</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Resets every setting of this section to its default.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Shows whether this section holds its defaults or settings of your own; there are no presets for it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Chooses a preset for this section.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Reset section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset the settings of this section to their defaults?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Bereich Eigene Einstellungen überschreiben</source>
        <translation>Overwrite own settings of the section</translation>
    </message>
    <message>
        <source>Sollen die eigenen Einstellungen von diesem Bereich wirklich überschrieben werden?</source>
        <translation>Really overwrite your own settings of this section?</translation>
    </message>
    <message>
        <source>%1 zurücksetzen</source>
        <translation>Reset %1</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Takes the white balance from a neutral spot of the preview.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Resets the white-balance colour.</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Draw a line along the horizon in the preview; the picture is levelled by it.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Shows a circle with the angle while turning.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibility</translation>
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
        <translation>Shows a grid over the preview.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Spacing of the grid lines.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Opacity of the grid lines.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Master image</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Red, green and blue of the preview pixel under the mouse.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Hue, saturation and lightness of the preview pixel under the mouse.</translation>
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
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Develops the smaller preview image for a quicker preview.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Scales the preview smoothly instead of showing sharp pixels.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Magnification of the preview; a double click shows the whole image.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Brightness of the preview on screen only; the development is not changed.</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Paint: adds coverage to the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Paint up to a limit: adds coverage, at most up to the brush opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Erase: removes coverage from the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Erase down to a limit: removes coverage, at most down to the brush opacity</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Smooth: softens the mask under the brush</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Mask from a colour: a click into the picture selects similar colours or brightnesses</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Fill: a click fills the connected area of the mask</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Edge detection</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Softness</translation>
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
        <translation>Brush shape area: the brush grows from its centre and stops at edges</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Brush shape rays: rays from the centre, weakened by every edge they cross</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Pick by colour: similar colours are taken into the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Pick by luminance: similar brightness is taken into the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Pick tolerance: how far colour or brightness may differ</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Brush opacity; when filling, the level of the fill</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Edge detection: how strongly the brush stops at edges of the image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Softness of the brush edge</translation>
    </message>
    <message>
        <source>Malen</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Malen bis zur Grenze</source>
        <translation>Paint up to a limit</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Radieren bis zur Grenze</source>
        <translation>Erase down to a limit</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Smooth</translation>
    </message>
    <message>
        <source>Maske aus einer Farbe</source>
        <translation>Mask from a colour</translation>
    </message>
    <message>
        <source>Füllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Pinselform Fläche</source>
        <translation>Brush shape area</translation>
    </message>
    <message>
        <source>Auswahl nach Farbe</source>
        <translation>Pick by colour</translation>
    </message>
    <message>
        <source>Pinselform Strahlen</source>
        <translation>Brush shape rays</translation>
    </message>
    <message>
        <source>Auswahl nach Helligkeit</source>
        <translation>Pick by luminance</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>The whole picture with the visible part framed; click or drag to move the view</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Shows the picture pixel for pixel (1:1)</translation>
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
        <translation>Magnification of the picture view</translation>
    </message>
    <message>
        <source>Bild in Originalgröße (1:1)</source>
        <translation>Picture at actual size (1:1)</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Closes the selective painter; masks and settings are kept</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Mask opacity</translation>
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
        <translation>How clearly the selected mask shows over the picture (M: off, Shift+M: full)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Colour in which the mask shows over the picture</translation>
    </message>
    <message>
        <source>Maskenfarbe Weiß</source>
        <translation>Mask colour white</translation>
    </message>
    <message>
        <source>Maskenfarbe Rot</source>
        <translation>Mask colour red</translation>
    </message>
    <message>
        <source>Maskenfarbe Orange</source>
        <translation>Mask colour orange</translation>
    </message>
    <message>
        <source>Maskenfarbe Gelb</source>
        <translation>Mask colour yellow</translation>
    </message>
    <message>
        <source>Maskenfarbe Grün</source>
        <translation>Mask colour green</translation>
    </message>
    <message>
        <source>Maskenfarbe Cyan</source>
        <translation>Mask colour cyan</translation>
    </message>
    <message>
        <source>Maskenfarbe Blau</source>
        <translation>Mask colour blue</translation>
    </message>
    <message>
        <source>Maskenfarbe Violett</source>
        <translation>Mask colour violet</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Mask control</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensity</translation>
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
        <translation>Switches the selected mask on or off</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Chooses the mask of this kind</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Deletes the mask with all its settings</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Strength with which the mask acts</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Blend mode with which the mask is blended into the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Undoes the last change of the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Restores the undone change</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverts the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Empties the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Shrinks the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Shrinks the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Grows the mask slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Grows the mask strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Smooths the mask&apos;s edges slightly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Smooths the mask&apos;s edges strongly</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copies the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Replaces the mask with the copied one</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Pastes the copied mask: the larger value stays</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Pastes the copied mask: the smaller value stays</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Pastes the copied mask: larger minus smaller value</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Saves the mask as an image file</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Loads an image file as the mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Resets the settings of this section</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Scroll horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Scroll vertical</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Scale H</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Scale V</translation>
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
        <translation>Left</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Offset H</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Offset V</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma red</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma green</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma blue</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Colour source</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularity</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Image structure</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distortion horizontal</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distortion vertical</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Delete mask</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Delete the mask together with all its settings?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Really delete the subordinate mask?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Really reset the settings of this section?</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masks for standard effects</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masks for composite pictures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masks for textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Depth map for 3D effects</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masks for colour filters</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masks for colouring</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Click to load a picture for this mask</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Tile the picture where it does not fill the area</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Keep the picture's own aspect ratio</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Mirror the picture horizontally</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Flip the picture vertically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Aspect ratio of the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Size of the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Move the picture horizontally</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Move the picture vertically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Brightness of the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Contrast of the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Colour saturation of the picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Click to choose a texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Size of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Horizontal stretch of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Vertical stretch of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Horizontal perspective of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Vertical perspective of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Move the texture horizontally</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Move the texture vertically</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Brightness of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contrast of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma of the red channel</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma of the green channel</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma of the blue channel</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Colours from the texture or from the photo</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Highlights of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>How much of the photo's structure shows through</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Horizontal distortion of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Vertical distortion of the texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Pick the horizontal perspective in the image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Pick the vertical perspective in the image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Show the guides of the horizontal perspective</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Show the guides of the vertical perspective</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original blend</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Exposure +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Exposure −</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Colourise +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Colourise −</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Hue shift</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Details +</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Details −</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Contrast +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Contrast −</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Red eyes</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Effect blend</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Composite %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Texture %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Depth map</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Colour filter red</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Colour filter orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Colour filter yellow</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Colour filter yellow-green</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Colour filter green</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Colour filter cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Colour filter blue</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Colour filter purple</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Colourise %1</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Geometry Painter</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Delete all geometries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Do you really want to delete all geometries?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>High</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Shape of the selected geometry: from a diamond through an ellipse to a rectangle.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Edge of the selected geometry: a soft falloff or a hard edge.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>How strongly the effect acts inside the selected geometry.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Strong display</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Normal display</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Weak display</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Returns the geometries to what the effect held when its page was built.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>New positive geometry: the effect acts inside it.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>New negative geometry: it takes the effect away.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverts the selected geometry (positive or negative).</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Places a copy of the selected geometry in the middle of the image.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Deletes the selected geometry.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverts all geometries.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Shows the image without the mask display.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Shows the mask of the selected geometry; a right click chooses the strength of the display.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Shows the mask of all geometries; a right click chooses the strength of the display.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Selects the next geometry.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Selects the previous geometry.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Closes the window; the geometries stay with the effect.</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Shows the buttons to load, save and delete this texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Hides this texture&apos;s buttons again</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Makes this place&apos;s texture from a picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Saves this place&apos;s texture as a picture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Deletes this place&apos;s texture</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Shows the buttons for the whole texture database</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Loads a texture database file</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Saves all textures to a texture database file</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Deletes all your own textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Fills the empty places from the existing textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Closes the texture selection</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Load texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Do you really want to replace the current texture database?</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Reset texture database</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Do you really want to reset the current texture database?</translation>
    </message>
    <message>
        <source>Texturdatenbank erzeugen</source>
        <translation>Create texture database</translation>
    </message>
    <message>
        <source>Soll die Texturdatenbank wirklich erzeugt werden?</source>
        <translation>Do you really want to create the texture database?</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Switches between a smooth and a stepped colour wheel</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Closes the colour wheel without choosing a colour</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Selective Painter</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Speed benchmark</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Chooses the text size of the result page.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Text size: small</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Text size: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Text size: large</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Text size: very large</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Ends the speed benchmark and closes the window.</translation>
    </message>
    <message>
        <source>Textgröße</source>
        <translation>Text size</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Benchmark</translation>
    </message>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Structure lighting</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extract details</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Hues</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Your result</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source> - %1 logical cores</source>
        <translation> - %1 logical cores</translation>
    </message>
    <message>
        <source>dd.MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Ergebnis des Benchmarks</source>
        <translation>Benchmark result</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW Module</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Reset all settings to their default values?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Develops every image of the series with these settings and closes the window.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Closes the window without developing the images.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Adds a new user profile with the default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Resets all settings to their default values.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Resets the settings to the values stored in the profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Camera and user profiles; a right click on an entry offers select, rename and delete.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Stores the settings in the selected profile.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Selects the profile of this series’ camera.</translation>
    </message>
    <message>
        <source>Profile (%1):</source>
        <translation>Profiles (%1):</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Reset the settings to the stored values?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Save the settings?</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Save the profile?</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>No more user profiles can be added.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Add user profile</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>My profile</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Delete profile</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Really delete the profile?</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Deactivate image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe velorin Browser</source>
        <translation>An image found in the folder. Double-click its preview, or use the context menu, to open it in the main window.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe velorin</source>
        <translation>An image found in the folder. Only checked images are processed; the context menu opens, deactivates or removes it.</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Image preparation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post processing</translation>
    </message>
</context>
<context>
    <name>GUI::CSlider</name>
    <message>
        <source>%1: Wert</source>
        <translation>%1: value</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>Waagrecht blättern</source>
        <translation>Scroll horizontally</translation>
    </message>
    <message>
        <source>Senkrecht blättern</source>
        <translation>Scroll vertically</translation>
    </message>
    <message>
        <source>%1 waagrecht blättern</source>
        <translation>Scroll %1 horizontally</translation>
    </message>
    <message>
        <source>%1 senkrecht blättern</source>
        <translation>Scroll %1 vertically</translation>
    </message>
</context>
<context>
    <name>CCropLabel</name>
    <message>
        <source>Zuschnitt</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Die Pfeiltasten verschieben den Zuschnitt, mit Alt ändern sie seine Größe; mit Umschalt gehen beide in größeren Schritten.</source>
        <translation>The arrow keys move the crop, with Alt they change its size; with Shift both go in larger steps.</translation>
    </message>
</context>
</TS>
