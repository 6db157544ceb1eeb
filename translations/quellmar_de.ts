<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>HDRApplication</name>
    <message>
        <source>Das Programm läuft bereits (Prozess %1), antwortet aber nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht geöffnet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden Sie das laufende Programm oder warten Sie, bis es wieder antwortet, und versuchen Sie es dann erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betriebssystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Nachbearbeitung &amp; Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>Zeigt nur Einträge, deren Bildpfade den Suchtext enthalten, gleich ob groß oder klein geschrieben.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Zeigt die geladenen Bilder.</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Zeigt die gespeicherten Projekte.</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>Zeigt nur Einträge aus dem gewählten Zeitraum.</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Löscht alle Einträge des Verlaufs endgültig.</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Lässt die Einträge von selbst vorbeiziehen.</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Schließt den Verlauf, ohne einen Eintrag zu öffnen.</translation>
    </message>
    <message>
        <source>History Viewer</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Verlauf löschen?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Wollen Sie alle Einträge des Verlaufs endgültig löschen?</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem Projekte geöffnet und gespeichert werden.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner, aus dem Belichtungsreihen geladen werden.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, aus dem einzelne Bilder geladen werden.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Ordner, in dem Ergebnisbilder gespeichert werden.</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Ordner für eigene Voreinstellungen.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma-Wert für Fließkomma-Bildformate.</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Wendet den HDR-Gamma-Wert auch in der Bildanzeige an.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>OpenCL aktivieren/deaktivieren: rechnet auf der Grafikkarte, wenn sie es unterstützt.</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Zeigt oder verbirgt die Hinweise unter dem Mauszeiger.</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>nach 1/2 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>nach 1 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Wann der Fortschrittsbalken bei längeren Berechnungen erscheint.</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Kompressionsstufe der Projektdateien: höhere Stufen sparen Platz und brauchen mehr Zeit.</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Komprimiert Projektdateien mit allen Prozessorkernen.</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>Speichert die Undo-Punkte mit dem Projekt.</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Höchstzahl der Undo-Punkte eines Projekts.</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Undo-Punkte werden nur angelegt, solange so viel Speicherplatz frei bleibt.</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Berechnet die Vorschau in voller Auflösung.</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Berechnet die Vorschau besonders schnell in kleiner Auflösung.</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschau in Megapixeln.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>Die neue Sprache wird nach einem Neustart des Programms verwendet.</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Dateiformat, in dem das Bild an ein externes Programm übergeben wird.</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Schreibt die übergebene Datei neben das Ausgangsbild, mit Präfix und Suffix.</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Text vor dem Dateinamen.</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Datei-Präfix:</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Text nach dem Dateinamen.</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Beispiel des Dateinamens; gibt es die Datei schon, wird eine Nummer angehängt.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Dieser Eintrag gehört zu einem Bildbearbeiter, der Bilder übergibt, und kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Eintrag umbenennen.</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programm, an das das Ergebnisbild übergeben wird.</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Genauigkeit der Berechnung: höhere Werte rechnen genauer und langsamer.</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form des Filterkerns, von eckig bis sternförmig.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Vorschau von Größe und Form des Filterkerns.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Abtastdichte der Berechnung: höhere Stufen rechnen genauer und langsamer.</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Diese Einstellungen verändern alle Berechnungen. Im Zweifel die Standardwerte verwenden.</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Art der Glättung bei der HDR-Berechnung.</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Verlauf der Belichtungskurve, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Vorschau der Belichtungskurve.</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Zahl der Durchgänge der Tonwertabbildung.</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Gewichtung von Rot, Grün und Blau, mit der Farben in Helligkeit umgerechnet werden.</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Anteil von Rot an der Helligkeit.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Anteil von Grün an der Helligkeit.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Anteil von Blau an der Helligkeit.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Der Farbkreis.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Der Farbkreis als Helligkeit mit der gewählten Gewichtung.</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualität der JPEG-Dateien: niedrige Werte ergeben kleinere Dateien.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Optimiert die Kodierung der JPEG-Dateien für kleinere Dateien.</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>Speichert JPEG-Dateien, die sich beim Laden schrittweise aufbauen.</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Kompression der TIFF-Dateien.</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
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
        <translation>Kompression der PNG-Dateien.</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>Speichert PNG-Dateien mit Zeilensprung.</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Welche Ansicht nach dem Laden zuerst erscheint.</translation>
    </message>
    <message>
        <source>tooltip Körnungs-Engine zurücksetzen</source>
        <translation>Setzt die Körnung beim Zurücksetzen des Projekts auf die Standardwerte.</translation>
    </message>
    <message>
        <source>Post-Processing Automatik Groupbox</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Fragt vor Schritten nach, die sich nicht rückgängig machen lassen.</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Zeigt Hinweise zu Werkzeugen, bevor sie benutzt werden.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Legt vor der RAW-Entwicklung einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Legt vor dem HDR-Painter einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Legt vor der Sensorfehlerkorrektur einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Legt vor dem selektiven Zeichnen einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Legt vor dem Farbmodul einen Undo-Punkt an.</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Öffnet die Bildvorbereitung, wenn ein Bild geladen wird.</translation>
    </message>
    <message>
        <source>Beim Speichern PreviewMode Frage stellen</source>
        <translation>Beim Speichern im Vorschaumodus nachfragen</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImagePreviewModeCheckBox CheckBox</source>
        <translation>Fragt beim Speichern, ob der Vorschaumodus verlassen werden soll.</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Beim Speichern das Zuschneidefenster anzeigen</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Zeigt beim Speichern das Zuschneidefenster.</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Öffnet den Bilddatenbrowser im zuletzt genutzten Ordner.</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Bezieht die Unterordner im Bilddatenbrowser und in der Stapelverarbeitung ein.</translation>
    </message>
    <message>
        <source>Tooltip AutoAddExtension CheckBox</source>
        <translation>Hängt beim Speichern in der Stapelverarbeitung die Dateiendung an.</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Setzt die Einstellungen dieser Seite auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Übernimmt die Einstellungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Verwirft die Änderungen seit dem letzten Übernehmen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Speichert die Einstellungen; das Fenster bleibt offen.</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Das Programm selbst kann nicht als externes Programm eingetragen werden; der Eintrag wurde gelöscht.</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm velorin</source>
        <translation>&lt;h3&gt;Einstellungen&lt;/h3&gt;&lt;p&gt;Hier legen Sie die Standardordner, die Sprache, die Grafikkarten-Beschleunigung und die Übergabe an externe Programme fest.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Hinweise:&lt;/b&gt; zeigt oder verbirgt die Hinweise unter dem Mauszeiger.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Compression</source>
        <translation>&lt;p&gt;&lt;b&gt;Kompression:&lt;/b&gt; höhere Stufen machen Projektdateien kleiner und das Speichern langsamer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Undo-Punkte:&lt;/b&gt; wie viele Undo-Punkte ein Projekt behält und wie viel Speicherplatz frei bleiben muss.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Previewsize</source>
        <translation>&lt;p&gt;&lt;b&gt;Vorschaugröße:&lt;/b&gt; kleinere Vorschauen rechnen schneller, 1:1 zeigt jedes Pixel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung velorin</source>
        <translation>&lt;h3&gt;Berechnung&lt;/h3&gt;&lt;p&gt;Qualität und Abtastrate bestimmen Genauigkeit und Dauer der Berechnung. Die Luminanzkonvertierung legt fest, wie Farben in Helligkeit umgerechnet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;h3&gt;Speicherformate&lt;/h3&gt;&lt;p&gt;Einstellungen für das Speichern als JPEG, TIFF und PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;h3&gt;Automatiken&lt;/h3&gt;&lt;p&gt;Was das Programm von selbst erledigt oder nachfragt: Sicherheitsabfragen, Undo-Punkte, Bildvorbereitung und Speichern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Achtung: Die Abtastdichte Stufe 5 verlängert die Berechnung erheblich.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Achtung: Die Abtastdichte Stufe 6 verlängert die Berechnung sehr stark.</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Nachbearbeitung</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Tooltips aktivieren</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Vorschaugröße</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo-Punkte</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Undo-Stufen in Projekten speichern</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>im Bilddatenbrowser / Stapelverarbeitung „Unterverzeichnisse einbeziehen“ aktivieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Es ist ein Fehler aufgetreten: Protokoll lesen oder fortfahren</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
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
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>VELORIN About copyright text &amp; links</source>
        <translation>&lt;/H4&gt;&lt;p&gt;Copyright © Velorin. Alle Rechte vorbehalten.&lt;/p&gt;&lt;p&gt;Neuigkeiten, Hilfe und Updates: &lt;a href=&quot;https://www.velorin.example/de/dorvanes/CODE_HOMEPAGEURL&quot;&gt;www.velorin.example&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Entwicklung und Gestaltung: das Velorin-Team.&lt;/p&gt;&lt;p&gt;Symbole: Silk-Symbolsatz von Mark James (famfamfam.com), Creative Commons Namensnennung 2.5; weitere Symbole, Texturen und Bilder wurden für dieses Programm erstellt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt 6 – GNU LGPL Version 3 (The Qt Company).&lt;/p&gt;&lt;p&gt;FreeImage – FreeImage Public License 1.0.&lt;/p&gt;&lt;p&gt;OpenCL wird über den installierten Treiber des Systems genutzt.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Statistik schließen</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Dieses Fenster bei jedem Programmstart zeigen</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Die Liste als HTML-Datei speichern und im Webbrowser zeigen</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Category [Menu]</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Category [RawModule]</source>
        <translation>RAW-Modul</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Verlaufs-Browser</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Varianten-Browser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Lokale Anpassungen</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Kratzer &amp; Sensorfehlerkorrektur</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Ergebnisbild in die Zwischenablage</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ergebnisbild an Programm senden</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Wiederherstellungspunkt setzen</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>[Menu]rawModuleAct</source>
        <translation>RAW-Modul</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>RAW-Entwicklung</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Fensteranordnung zurücksetzen</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>[Menu]batchProcessingAct</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>EXIF-Informationen</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>[Menu]frameColorAct</source>
        <translation>Rahmenfarbe wechseln</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Lupe festhalten</translation>
    </message>
    <message>
        <source>[RawModule]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[RawModule]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Zur Mitte</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Verdichten</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Ansicht 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Maske malen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Maske malen (begrenzt)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Maske radieren</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Maske radieren (begrenzt)</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Maske glätten</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Maske füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinsel: Füllen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinsel: Kantenerkennung</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinsel kleiner</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinsel größer</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Deckkraft verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Deckkraft erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Kantenerkennung verringern</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Kantenerkennung erhöhen</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinsel härter</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinsel weicher</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Maskenanzeige umschalten</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Vorherigen Stempel wählen</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Nächsten Stempel wählen</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Stempel ein/aus</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Neuer Stempel</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Gewählten Stempel löschen</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Stempel größer</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Stempel kleiner</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Rahmen nach links</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Rahmen nach rechts</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Rahmen nach oben</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Rahmen nach unten</translation>
    </message>
    <message>
        <source>[Menu]compareWindowAct</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToDorvanesAct</source>
        <translation>An die gewählte dorvanes-Anwendung übertragen</translation>
    </message>
    <message>
        <source>[Menu]exposureSeriesBrowseAct</source>
        <translation>Bilddaten-Browser</translation>
    </message>
    <message>
        <source>[Menu]historyShowAct</source>
        <translation>Verlauf anzeigen</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Velorin Dorvanes Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Berechne Nachbearbeitung</translation>
    </message>
    <message>
        <source>HomepageURL VELORIN PRO</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Sie benutzen die aktuelle Version</translation>
    </message>
    <message>
        <source>Velorin Dorvanes Start</source>
        <translation>&lt;h2&gt;Willkommen bei VELORIN dorvanes professional&lt;/h2&gt;&lt;p&gt;&lt;img src=&quot;startup.png&quot;&gt;&lt;/p&gt;&lt;p&gt;Öffnen Sie ein Foto und wählen Sie einen Look aus den Voreinstellungen.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;https://www.velorin.example/de/dorvanes/CODE_HOMEPAGEURL&quot;&gt;Zur Homepage&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://www.velorin.example/de/dorvanes/CODE_HOMEPAGEURL</translation>
    </message>
    <message>
        <source>Orderpage URL</source>
        <translation>https://shop.velorin.example/de/dorvanes/CODE_ORDERPAGEURL</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Meine Kurve</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Die Analyse hat die aktiven Bilder der Belichtungsreihe auf Belichtung und Schärfe geprüft.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Nur ein Bild ist aktiv.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>sehr dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>sehr hell</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>leicht unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>unscharf</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Mindestens ein Bild bleibt aktiv.</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Meine Texturdatenbank</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Texturdatenbank (*.tdb)</translation>
    </message>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Modul</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Eigener Stil</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stile...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Schriftart...</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Schriftgröße...</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Schriftgröße 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Schriftgröße 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Schriftgröße 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Schriftgröße 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Schriftgröße 5</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stil 7</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>RAW-Formate...</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/Nachbearbeitung</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Vorschaumodus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Vorschaumodus! Vor dem Senden neu berechnen?</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Verlauf anzeigen...</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Undo-Punkte wiederherstellen</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Undo-Punkt setzen</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Undo-Punkt holen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panoramaansicht</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>alle Kategorien einblenden</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Verbessern</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtung</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Künstlerisch</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>alle Kategorien ausblenden</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle Filter aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>alle bis zu diesem Filter einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen Filter einschalten</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle Filter deaktivieren</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Erstellt aus dem Vorher-Nachher-Vergleich eine Web-Animation oder ein Video.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Der Titel über der Animation und im Video.</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Der Autor über der Animation und im Video.</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Die JPEG-Qualität der Einzelbilder.</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Speichert die Vorher-Nachher-Animation als Webseite in einem Ordner Ihrer Wahl.</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Automatische Korrekturen des fertigen Bildes: Entrauschung, Tonwert, Klarheit, Farbdynamik und Schärfe.</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Zeigt alle Optimierungstypen nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Der Stil, in dem der Optimierungs-Assistent korrigiert.</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Löscht alle gelernten Trends und setzt die Deckkraft zurück.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Schaltet alle Korrekturen ein.</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Schaltet alle Korrekturen ab.</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Wie stark das Ergebnis der Optimierung in das Bild eingeht.</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Entrauscht das Bild so stark, wie es die Messung empfiehlt.</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Setzt Schwarz- und Weißpunkt und die Helligkeit nach der Messung.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Verstärkt den lokalen Kontrast nach der Messung.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Hebt die Farbsättigung nach der Messung an.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Schärft das Bild nach der Messung.</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Verschiebt die automatische Entrauschung; die Korrektur wird gelernt.</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Verschiebt den automatischen Tonwert; die Korrektur wird gelernt.</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Verschiebt die automatische Klarheit; die Korrektur wird gelernt.</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Verschiebt die automatische Farbdynamik; die Korrektur wird gelernt.</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Verschiebt die automatische Schärfe; die Korrektur wird gelernt.</translation>
    </message>
    <message>
        <source>tooltip Natural Grain Engine</source>
        <translation>Fügt dem fertigen Bild natürliches oder fraktales Filmkorn hinzu.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Reset</source>
        <translation>Setzt das natürliche Filmkorn auf seine Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain</source>
        <translation>Schaltet das natürliche Filmkorn ein oder aus.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Random</source>
        <translation>Wählt eine andere zufällige Variante des Kornmusters.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain Formbutton</source>
        <translation>Die Form der Körner.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Iso Slider</source>
        <translation>Die Stärke des Korns als ISO-Wert.</translation>
    </message>
    <message>
        <source>tooltip AnalogGrain Size Slider</source>
        <translation>Die Größe der Körner.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton vollständig</source>
        <translation>Korn im ganzen Bild.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter</source>
        <translation>Korn nur in den Lichtern.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton schatten</source>
        <translation>Korn nur in den Schatten.</translation>
    </message>
    <message>
        <source>Tooltip AnalogGrain maskbutton lichter+schatten</source>
        <translation>Korn in Lichtern und Schatten.</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain Reset</source>
        <translation>Setzt das fraktale Filmkorn auf seine Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip FraktalGrain</source>
        <translation>Schaltet das fraktale Filmkorn ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iso Slider</source>
        <translation>Die Stärke des fraktalen Korns als ISO-Wert.</translation>
    </message>
    <message>
        <source>tooltip FraktalGrain Iteration Slider</source>
        <translation>Die Feinheit des fraktalen Musters.</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Vergleicht das Original (links) mit dem Ergebnis (rechts) unter der Maus. Ein Klick wechselt die Ansicht, %1 hält die Stelle fest.</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vergleichsansicht öffnen</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Öffnet den Vorher-Nachher-Vergleich im ganzen Fenster.</translation>
    </message>
    <message>
        <source>Titel Echtzeit-Wiedergabe</source>
        <translation>Echtzeit-Wiedergabe</translation>
    </message>
    <message>
        <source>Message Echtzeit-Wiedergabe nur im Preview Mode</source>
        <translation>Die Echtzeit-Wiedergabe arbeitet nur im Vorschaumodus. Vorschaumodus einschalten?</translation>
    </message>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>begrenzt Addieren</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Differenz Addieren</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Doppelte Stärke</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Kubisch</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euklidisch</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Negation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Invers Addieren</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Negativ Multiplizieren</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Reflektieren</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Farbe expandieren</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Farbe komprimieren</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Harte Mischung</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Quadratische Division</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>tiefe Schatten</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Schatten dominieren</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Mitteltöne dominieren</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Lichter dominieren</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>helle Lichter</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Graustufen dominieren</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Farben dominieren</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>kein Rotkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>kein Grünkanal</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>kein Blaukanal</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>HSV Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>HSV Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>HSV Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>HSV Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>HSV Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>HSV Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>HSV Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>HSV Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>HSV Maximum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>HSL Farbton</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>HSL Sättigung</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>HSL Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>HSL Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>HSL Geometrisch</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>HSL Minimum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>HSL Maximum Luminanz</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>HSL Minimum Farbe</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>HSL Maximum Farbe</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Ergebnis als Original übernehmen</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Zeigt die Assistenten zum Fertigstellen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Zeigt die Effektlisten, die gewählten Filter und ihre Regler.</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Effekte; ein Doppelklick fügt einen Effekt hinzu.</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Alle Effekte; ein Doppelklick fügt einen Effekt zu den gewählten Filtern hinzu.</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Zeigt nur Effekte, deren Name den Suchtext enthält.</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die Effekte des aktuellen Looks in ihrer Reihenfolge; das Häkchen schaltet einen Effekt ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip PP Intensität Slider</source>
        <translation>Stärke des ganzen Looks: 100 % unverändert, weniger schwächt ab, mehr verstärkt.</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Behandelt das Bild als 360-Grad-Panorama, dessen linker und rechter Rand aneinander stoßen.</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Zeigt den Radius eines Reglers im Bild an oder blendet ihn aus.</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Übernimmt das aktuelle Ergebnis als neues Ausgangsbild.</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Zeigt alle Ebenenmodi nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft des Effekts.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Bearbeitet die Geometrien, auf die der Effekt wirkt.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Kopiert die Geometrien.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Fügt die kopierten Geometrien ein.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPreset Select</source>
        <translation>Wählt eine vorgefertigte Geometrie.</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Löscht alle Geometrien.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Wählt die Textur des Effekts.</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Realtime Preview</source>
        <translation>Spielt den Regler über seinen Bereich ab.</translation>
    </message>
    <message>
        <source>tooltip Informations-Assistent</source>
        <translation>Zeigt, welche Sonderfunktionen im Look aktiv sind.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Button</source>
        <translation>Zum Farbfilter.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorFilter Clear Button</source>
        <translation>Setzt den Farbfilter zurück.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Button</source>
        <translation>Zum Fotofilm.</translation>
    </message>
    <message>
        <source>tooltip InfoArea FilmType Clear Button</source>
        <translation>Setzt den Fotofilm zurück.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Button</source>
        <translation>Zum Optimierungs-Assistenten.</translation>
    </message>
    <message>
        <source>tooltip InfoArea Optimizer Clear Button</source>
        <translation>Schaltet alle Optimierungen aus.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Button</source>
        <translation>Zu X Color.</translation>
    </message>
    <message>
        <source>tooltip InfoArea HSLBlend Clear Button</source>
        <translation>Setzt X Color zurück.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Button</source>
        <translation>Zur Farbtonung.</translation>
    </message>
    <message>
        <source>tooltip InfoArea ColorTone Clear Button</source>
        <translation>Setzt die Farbtonung zurück.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Button</source>
        <translation>Zum natürlichen Korn.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainAnalog Clear Button</source>
        <translation>Schaltet das natürliche Korn aus.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Button</source>
        <translation>Zum fraktalen Korn.</translation>
    </message>
    <message>
        <source>tooltip InfoArea GrainFraktal Clear Button</source>
        <translation>Schaltet das fraktale Korn aus.</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget velorin VERSION_PRO</source>
        <translation>&lt;h3&gt;Expertenmodus&lt;/h3&gt;&lt;p&gt;Im Modus &lt;b&gt;Finalisieren&lt;/b&gt; vollenden die Assistenten das Bild: Stimmung, Optimierung, Korn, selektiver Pinsel und Stempel. Im Modus &lt;b&gt;Experte&lt;/b&gt; stellen Sie den Look aus einzelnen Effekten zusammen und regeln jeden Effekt auf seiner Seite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget RealtimeAnimMode</source>
        <translation>&lt;p&gt;Die Abspieltaste neben einem Regler lässt ihn über seinen Bereich laufen; Escape hält ihn an.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Setzt den Farbfilter der Grauwandlung zurück.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Grauwandlung ohne Farbfilter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Grauwandlung mit Rotfilter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Grauwandlung mit Orangefilter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Grauwandlung mit Gelbfilter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Grauwandlung mit Grünfilter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Grauwandlung mit Cyanfilter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Grauwandlung mit Blaufilter.</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Grauwandlung mit Violettfilter.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbton des Filters der Grauwandlung.</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Stärke des Filters der Grauwandlung.</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Erkennt Bildbereiche nach Strukturtyp und gewichtet sie.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Keine Strukturerkennung.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Strukturtyp Landschaft.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Strukturtyp Altstadt.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Strukturtyp Strand.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Strukturtyp Blumen.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Strukturtyp Wald.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Strukturtyp Wüste.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Strukturtyp Schneeberge.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Strukturtyp Schärfe.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Strukturtyp Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Strukturtyp Farbe.</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Zeigt die erkannten Bereiche im Bild.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Setzt alle Bereiche auf 0 %.</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Setzt alle Bereiche auf 100 %.</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Gewicht dieses Bildbereichs.</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Glättung der erkannten Bereiche.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Lichtwirkung des Tonemappings.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Tonemapping mit Tageslicht-Wirkung.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Tonemapping mit Dämmerungs-Wirkung.</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Tonemapping mit Nacht-Wirkung.</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Schützt feine Details beim Tonemapping.</translation>
    </message>
    <message>
        <source>tooltip Season Slider</source>
        <translation>Von winterlich-kühlen zu sommerlich-warmen Farben.</translation>
    </message>
    <message>
        <source>tooltip Dream Slider</source>
        <translation>Von dramatisch-hartem zu verträumt-weichem Licht.</translation>
    </message>
    <message>
        <source>tooltip Cool Slider</source>
        <translation>Von aufgebrachter, kräftiger zu cooler, gedämpfter Stimmung.</translation>
    </message>
    <message>
        <source>tooltip Happyness Slider</source>
        <translation>Von tristen, matten zu glamourösen, leuchtenden Farben.</translation>
    </message>
    <message>
        <source>tooltip Secret Slider</source>
        <translation>Von geheimnisvoll-dunkel zu sanft-hell.</translation>
    </message>
    <message>
        <source>tooltip Focus Slider</source>
        <translation>Von abschweifend-weich zu konzentriert-scharf.</translation>
    </message>
    <message>
        <source>tooltip Sadness Slider</source>
        <translation>Von traurig-kalt zu glücklich-warm.</translation>
    </message>
    <message>
        <source>tooltip Age Slider</source>
        <translation>Von alt und verblasst zu modern und klar.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSky Slider</source>
        <translation>Der Himmel: weich oder intensiv.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartOrganics Slider</source>
        <translation>Pflanzen und Laub: herbstlich oder intensiv grün.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSkin Slider</source>
        <translation>Hauttöne: weich oder intensiv.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartContrast Slider</source>
        <translation>Kontrast: komprimiert oder brillant.</translation>
    </message>
    <message>
        <source>tooltip VelorinButton</source>
        <translation>Verschiebt den Regler um einen Schritt in diese Richtung.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSky Button</source>
        <translation>Verschiebt den Himmel-Regler um einen Schritt.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartOrganics Button</source>
        <translation>Verschiebt den Pflanzen-Regler um einen Schritt.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartSkin Button</source>
        <translation>Verschiebt den Haut-Regler um einen Schritt.</translation>
    </message>
    <message>
        <source>tooltip Velorin SmartContrast Button</source>
        <translation>Verschiebt den Kontrast-Regler um einen Schritt.</translation>
    </message>
    <message>
        <source>tooltip Velorins-Assistent</source>
        <translation>Gibt dem Bild eine Stimmung: Vorlagen, Zufall und zwölf Regler.</translation>
    </message>
    <message>
        <source>Tooltip VelorinVarianten Browser Button</source>
        <translation>Zeigt die Stimmungsvorlagen als Varianten des Bildes.</translation>
    </message>
    <message>
        <source>Tooltip Velorin Combobox</source>
        <translation>Stimmungsvorlage wählen.</translation>
    </message>
    <message>
        <source>tooltip Velorin ResetButton</source>
        <translation>Setzt alle Regler auf neutral zurück.</translation>
    </message>
    <message>
        <source>Velorin Title Stimmung</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Velorin Title Stil</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>tooltip VelorinUndoButton</source>
        <translation>Vorherige Bildstimmung.</translation>
    </message>
    <message>
        <source>tooltip VelorinRedoButton</source>
        <translation>Nächste Bildstimmung.</translation>
    </message>
    <message>
        <source>tooltip Velorin Random</source>
        <translation>Würfelt eine neue Bildstimmung.</translation>
    </message>
    <message>
        <source>Velorin Title Random Index</source>
        <translation>Zufallsnummer</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumberButton Minus</source>
        <translation>Stimmung der vorigen Zufallsnummer.</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumberButton Plus</source>
        <translation>Stimmung der nächsten Zufallsnummer.</translation>
    </message>
    <message>
        <source>tooltip RandomVelorinNumber SpinBox</source>
        <translation>Jede Zufallsnummer ergibt immer dieselbe Stimmung.</translation>
    </message>
    <message>
        <source>Velorin Title Smart Sky</source>
        <translation>Smart Himmel</translation>
    </message>
    <message>
        <source>Velorin Title Smart Organics</source>
        <translation>Smart Pflanzen</translation>
    </message>
    <message>
        <source>Velorin Title Smart Skin</source>
        <translation>Smart Haut</translation>
    </message>
    <message>
        <source>Velorin Title Smart Contrast</source>
        <translation>Smart Kontrast</translation>
    </message>
    <message>
        <source>tooltip Velorin Decrease</source>
        <translation>Schwächt die Bildstimmung ab.</translation>
    </message>
    <message>
        <source>tooltip Velorin Export</source>
        <translation>Speichert die Bildstimmung in einer Datei.</translation>
    </message>
    <message>
        <source>tooltip Velorin Import</source>
        <translation>Lädt eine Bildstimmung aus einer Datei.</translation>
    </message>
    <message>
        <source>tooltip Velorin Increase</source>
        <translation>Verstärkt die Bildstimmung.</translation>
    </message>
    <message>
        <source>My Velorin File</source>
        <translation>Meine Velorin-Datei</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Lightroom zurückgeben.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Photoshop zurückgeben.</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Bearbeitung abschließen und das Ergebnis an Photoshop Elements zurückgeben.</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Beendet das Programm, ohne ein Ergebnis zurückzugeben.</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Zeigt alle Filmtypen nebeneinander zur Auswahl.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Setzt den Filmtyp zurück.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Wählt den Filmtyp, dessen Charakter das Bild erhält.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Ein: der Filmtyp wirkt vor den gewählten Filtern; aus: nach dem Optimierer.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Der Filmtyp wirkt nach dem Optimierer.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Stärke des Filmtyps.</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Stärke des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Entfernt Kratzer und Sensorflecken mit dem Stempel.</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Öffnet das Korrekturfenster auf dem aktuellen Ergebnis.</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Schaltet die Korrekturen des Stempels ein oder aus.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Malt Effekte gezielt in Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Optimizer an/aus</source>
        <translation>Ein: die lokalen Anpassungen wirken vor dem Optimierer; aus: nach dem Korn.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Öffnet die lokalen Anpassungen auf dem Ergebnis in voller Größe.</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Schaltet die lokalen Anpassungen ein oder aus.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info RAW Message Text</source>
        <translation>Das RAW-Modul entwickelt RAW-Dateien vor dem Einladen.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info SelectivePainter Message Text</source>
        <translation>Mit den lokalen Anpassungen malen Sie Effekte gezielt in Bildbereiche.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info StencilPainter Message Text</source>
        <translation>Mit dem Korrekturfenster entfernen Sie Kratzer und Sensorflecken.</translation>
    </message>
    <message>
        <source>combinedRAWSelectiveStencil Info Message Box Title</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Tönt das Bild in einer Farbe.</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Entfernt die Farbtonung.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Farbton der Tonung.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Sättigung der Tonung.</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Deckkraft der Tonung.</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Farbtonung: Sepia</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Farbtonung: Kühles Blau</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Farbtonung: Grünstich</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Farbtonung: Cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Farbtonung: Jade</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Farbtonung: Violett</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Farbtonung: Gold</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Farbtonung: Rotbraun</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Korrekturfenster öffnen</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Nachbearbeitungsfilter</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exportieren nach Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exportieren nach Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exportieren nach Photoshop Elements</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Größe der Umgebung, aus der die Dynamik jedes Bildpunkts komprimiert wird.</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Stärke der Dynamikkompression.</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Wie stark helle Bildbereiche zurückgenommen werden.</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Betont große Strukturen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Betont feine Strukturen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Weiß</source>
        <translation>Helligkeit der hellsten Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißCyan</source>
        <translation>Farbstich der Lichter zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißMagenta</source>
        <translation>Farbstich der Lichter zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection WeißGelb</source>
        <translation>Farbstich der Lichter zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection Schwarz</source>
        <translation>Helligkeit der dunkelsten Bildbereiche.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzCyan</source>
        <translation>Farbstich der Schatten zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzMagenta</source>
        <translation>Farbstich der Schatten zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip LI BWcorrection SchwarzGelb</source>
        <translation>Farbstich der Schatten zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Glättung</source>
        <translation>Wie weich die Details in ihre Umgebung übergehen.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Detail</source>
        <translation>Stärke der hervorgehobenen Details.</translation>
    </message>
    <message>
        <source>tooltip LI SoftDetail Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Wie weich das Randlicht zur Bildmitte ausläuft.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Gesamtstärke des Randlichts.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Helligkeit am linken Bildrand.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Helligkeit am rechten Bildrand.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Helligkeit am oberen Bildrand.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Helligkeit am unteren Bildrand.</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Intensität</source>
        <translation>Hellt dunkle Bereiche auf oder dunkelt helle ab, je nach Richtung.</translation>
    </message>
    <message>
        <source>tooltip LI DynLum Kompression</source>
        <translation>Wie stark der Helligkeitsumfang zusammengefasst wird.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedBW Spreizung</source>
        <translation>Spreizt die Helligkeiten zwischen Schwarz- und Weißpunkt.</translation>
    </message>
    <message>
        <source>tooltip LI HistogrammAbgleich Stärke</source>
        <translation>Wie stark die Helligkeiten gleichmäßig verteilt werden.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Schwarzpunkt</source>
        <translation>Helligkeit, die zu Schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip LI manualbw Weißpunkt</source>
        <translation>Helligkeit, die zu Weiß wird.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Radius</source>
        <translation>Größe der Umgebung, in der der Kontrast verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Stärke</source>
        <translation>Stärke des lokalen Kontrasts.</translation>
    </message>
    <message>
        <source>tooltip LI LocalContrast Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Glättung</source>
        <translation>Wie weich der Kontrast verläuft.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Stärke</source>
        <translation>Stärke des weichen Kontrasts.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContrast Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Dynamik</source>
        <translation>Verstärkt schwache Farben mehr als kräftige.</translation>
    </message>
    <message>
        <source>tooltip CO Farbdynamik Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RG</source>
        <translation>Mischt den Rot- und den Grünkanal.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange RB</source>
        <translation>Mischt den Rot- und den Blaukanal.</translation>
    </message>
    <message>
        <source>tooltip CO ColorExchange GB</source>
        <translation>Mischt den Grün- und den Blaukanal.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Verstärkt alle Farben gleichmäßig.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Farbtemperatur des Lichts in Kelvin.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Details</source>
        <translation>Betont Strukturen wie ein Polarisationsfilter.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Licht</source>
        <translation>Helligkeit der Lichter.</translation>
    </message>
    <message>
        <source>tooltip CO Polfilter Farbe</source>
        <translation>Sättigung der Farben.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Radius</source>
        <translation>Ausdehnung des weichen Leuchtens.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Intensität</source>
        <translation>Stärke des weichen Leuchtens.</translation>
    </message>
    <message>
        <source>tooltip CO GaussAura Abdunkeln</source>
        <translation>Wie stark die Aura das Bild abdunkelt.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Wie das Ergebnis des Effekts mit dem Bild darunter verrechnet wird, und mit welcher Deckkraft.</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Beschränkt den Effekt auf gezeichnete Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>tooltip NR Median Stärke</source>
        <translation>Wie stark jeder Bildpunkt durch den Median seiner Nachbarn ersetzt wird.</translation>
    </message>
    <message>
        <source>tooltip NR Median Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten das Entrauschen wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR MinMax Stärke</source>
        <translation>Wie stark die Helligkeit in ruhigen Flächen an ihre Umgebung angeglichen wird.</translation>
    </message>
    <message>
        <source>tooltip NR MinMax Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten das Entrauschen wirkt.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Helligkeit</source>
        <translation>Hellt das Bild auf oder dunkelt es ab.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Kontrast</source>
        <translation>Verringert oder verstärkt den Kontrast um das mittlere Grau.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Gamma</source>
        <translation>Hellt die Mitteltöne auf oder dunkelt sie ab, ohne Schwarz und Weiß zu verschieben.</translation>
    </message>
    <message>
        <source>tooltip EX Basis Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten die Korrektur wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Entfernt vereinzelte Ausreißer und Körnung mit dem Median jedes 3 × 3-Felds.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Glättet Helligkeitsrauschen in ruhigen Flächen und lässt Kanten und Farben unberührt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Helligkeit, Kontrast und Gamma in einem Schritt, nach Helligkeitsbereichen steuerbar.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMfattal</source>
        <translation>Komprimiert starke Helligkeitssprünge und erhält feine Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeandiff</source>
        <translation>Setzt jeden Ton aus der Farbe seiner Umgebung und dem Helligkeitsverhältnis zusammen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlog</source>
        <translation>Gleicht Helligkeiten über das logarithmische Verhältnis zur Umgebung aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanlin</source>
        <translation>Gleicht Helligkeiten linear zur Umgebung aus und betont Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMmeanexp</source>
        <translation>Gleicht Helligkeiten über ein Potenzgesetz zur Umgebung aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMgradlum</source>
        <translation>Passt die Helligkeit entlang der Helligkeitsverläufe an.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMconstgradlum</source>
        <translation>Passt die Helligkeit mit gleichmäßiger Verlaufsstärke an.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMsigmoid</source>
        <translation>Verteilt die Töne über eine weiche S-Kurve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMlummeangrad</source>
        <translation>Verbindet den Helligkeitsmittelwert mit dem Verlauf der Umgebung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMintense</source>
        <translation>Kräftiges Tonemapping mit starkem lokalem Kontrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Tonemapping in mehreren sanften Durchgängen mit weichen Details.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Tonemapping in mehreren sanften Durchgängen mit weichem Kontrast.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRetinex</source>
        <translation>Gleicht Beleuchtung über mehrere Maßstäbe aus (Retinex).</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLumRetinex</source>
        <translation>Gleicht die Beleuchtung nur in der Helligkeit aus (Retinex).</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Maßstäbe</source>
        <translation>Anzahl der Maßstäbe, über die die Beleuchtung ausgeglichen wird.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Intensität</source>
        <translation>Stärke des Beleuchtungsausgleichs.</translation>
    </message>
    <message>
        <source>tooltip TM Retinex Normierung</source>
        <translation>Breite des Tonbereichs, auf den das Ergebnis verteilt wird.</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Kontrast</source>
        <translation>Stärke der Kontrastkurve des Bleach-Bypass-Looks.</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Entsättigung</source>
        <translation>Wie viel Farbe entfernt wird.</translation>
    </message>
    <message>
        <source>tooltip CO BleachBypass Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO SinCity Graukurve</source>
        <translation>Tonkurve des grauen Bildanteils.</translation>
    </message>
    <message>
        <source>tooltip CO SinCity Schlüsselfarbe</source>
        <translation>Diese Farbe bleibt erhalten, alles andere wird grau.</translation>
    </message>
    <message>
        <source>tooltip CO InvSinCity Schlüsselfarbe</source>
        <translation>Diese Farbe wird grau, alle anderen Farben bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Radius</source>
        <translation>Größe der Umgebung, aus der die Oberfläche des Bildes gebildet wird.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Lichthärte</source>
        <translation>Wie stark das Licht Flächen abhängig von ihrer Neigung aufhellt.</translation>
    </message>
    <message>
        <source>tooltip EX LightTuner Lichtrichtung</source>
        <translation>Richtung, aus der das Licht einfällt.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Schwarz</source>
        <translation>Wie stark die dunkelsten Bildanteile auf Schwarz gezogen werden.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Mitte</source>
        <translation>Wie stark die Mitteltöne ausgeglichen werden.</translation>
    </message>
    <message>
        <source>tooltip LI percentbw Weiß</source>
        <translation>Wie stark die hellsten Bildanteile auf Weiß gezogen werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Kontrastreicher, entsättigter Filmlook.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Schwarzweiß mit einer erhaltenen Schlüsselfarbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Entfernt nur die Schlüsselfarbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Beleuchtet das Bild neu, als wäre es ein Relief.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Schwarz-, Mittel- und Weißpunkt aus dem Histogramm.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Wandelt in Schwarzweiß um; jede Farbe lässt sich aufhellen oder abdunkeln.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Rot</source>
        <translation>Hellt Bildteile in Rot auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Gelb</source>
        <translation>Hellt Bildteile in Gelb auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Grün</source>
        <translation>Hellt Bildteile in Grün auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Cyan</source>
        <translation>Hellt Bildteile in Cyan auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Blau</source>
        <translation>Hellt Bildteile in Blau auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip CO Greyscale Magenta</source>
        <translation>Hellt Bildteile in Magenta auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Wirkt wie ein Farbfilter vor dem Objektiv.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Filterfarbe</source>
        <translation>Farbe des Filters auf dem Farbkreis.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Stärke</source>
        <translation>Wie stark der Filter färbt.</translation>
    </message>
    <message>
        <source>tooltip CO ColorFilter Grauanteil</source>
        <translation>Behält die Farben oder ergibt ein graues Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Gamma jedes Farbkanals einzeln.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Rot</source>
        <translation>Gamma des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Grün</source>
        <translation>Gamma des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip CO GammaColor Blau</source>
        <translation>Gamma des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Rot Gamma</source>
        <translation>Helligkeit des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Rot Steilheit</source>
        <translation>Kontrast des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Grün Gamma</source>
        <translation>Helligkeit des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Grün Steilheit</source>
        <translation>Kontrast des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Blau Gamma</source>
        <translation>Helligkeit des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip CO SigmoidColor Blau Steilheit</source>
        <translation>Kontrast des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>S-Kurve für jeden Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Kehrt die Farben um.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Tönt das Bild in einer Farbe.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten die Tönung wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tonfarbe</source>
        <translation>Farbe der Tönung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mischt eine Farbe in das Bild.</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Stärke</source>
        <translation>Anteil der beigemischten Farbe.</translation>
    </message>
    <message>
        <source>tooltip CO ColorMix Farbe</source>
        <translation>Die beigemischte Farbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Hebt die Farben abhängig von der Helligkeit an.</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Stärke</source>
        <translation>Wie stark die Farben angehoben werden.</translation>
    </message>
    <message>
        <source>tooltip CO ColorTint Maskierung</source>
        <translation>Anteil der Anhebung je Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Entfernt rote Augen.</translation>
    </message>
    <message>
        <source>tooltip CO RedEyes Stärke</source>
        <translation>Ab welcher Rötung ein Bildpunkt entfärbt wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Sättigung einzelner Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Rot</source>
        <translation>Sättigung der Farbe Rot.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Orange</source>
        <translation>Sättigung der Farbe Orange.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Gelb</source>
        <translation>Sättigung der Farbe Gelb.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Grün</source>
        <translation>Sättigung der Farbe Grün.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Cyan</source>
        <translation>Sättigung der Farbe Cyan.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Blau</source>
        <translation>Sättigung der Farbe Blau.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Magenta</source>
        <translation>Sättigung der Farbe Magenta.</translation>
    </message>
    <message>
        <source>tooltip CO ColorPalette Pink</source>
        <translation>Sättigung der Farbe Pink.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSpectrum</source>
        <translation>Sättigung und Helligkeit einzelner Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Rot</source>
        <translation>Sättigung der Farbe Rot.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Orange</source>
        <translation>Sättigung der Farbe Orange.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Gelb</source>
        <translation>Sättigung der Farbe Gelb.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Grün</source>
        <translation>Sättigung der Farbe Grün.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Cyan</source>
        <translation>Sättigung der Farbe Cyan.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Blau</source>
        <translation>Sättigung der Farbe Blau.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Magenta</source>
        <translation>Sättigung der Farbe Magenta.</translation>
    </message>
    <message>
        <source>tooltip CO ColorSpectrum Pink</source>
        <translation>Sättigung der Farbe Pink.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Entfernt Farbsäume an Kanten.</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Radius</source>
        <translation>Größe der Umgebung, in der Farbsäume gesucht werden.</translation>
    </message>
    <message>
        <source>tooltip CO ChromaticAberration Stärke</source>
        <translation>Wie stark Farbsäume entfärbt werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Entfernt örtliche Farbstiche.</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Radius</source>
        <translation>Größe der Umgebung, aus der der Farbstich geschätzt wird.</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Stärke</source>
        <translation>Wie stark der Farbstich entfernt wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Macht die Referenzfarbe neutral grau.</translation>
    </message>
    <message>
        <source>tooltip CO Whitebalance Referenzfarbe</source>
        <translation>Diese Farbe wird neutral grau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Mischt das unbearbeitete Bild zurück.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Stärke</source>
        <translation>Anteil des unbearbeiteten Bildes.</translation>
    </message>
    <message>
        <source>tooltip CO OriginalBlend Maskierung</source>
        <translation>Legt fest, bei welchen Helligkeiten das Original zurückkehrt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Zeichnet die Mandelbrot-Menge über das Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iterationen</source>
        <translation>Höchstzahl der Rechenschritte je Punkt.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Vergrößerung der Menge.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbphase</source>
        <translation>Verschiebt den Farbverlauf.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Mittelpunkt</source>
        <translation>Mittelpunkt des Ausschnitts.</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbe</source>
        <translation>Farbe außerhalb der Menge.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Ändert die Belichtung wie eine Blendenstufe.</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Belichtung</source>
        <translation>Grobe Belichtungskorrektur.</translation>
    </message>
    <message>
        <source>tooltip EX ExposureValue Feinbelichtung</source>
        <translation>Feine Belichtungskorrektur.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Hellt Lichter und Schatten getrennt auf oder ab.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichterbegrenzung</source>
        <translation>Höchste Helligkeit der Lichter.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schwarzbeschnitt</source>
        <translation>Wie viel der dunkelsten Töne schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Lichter</source>
        <translation>Helligkeit der hellen Bildteile.</translation>
    </message>
    <message>
        <source>tooltip EX LightShadow Schatten</source>
        <translation>Helligkeit der dunklen Bildteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Formt Lichter und Schatten über die Farbsättigung.</translation>
    </message>
    <message>
        <source>tooltip EX ColorLightShadow Lichter</source>
        <translation>Kurve der hellen Bildteile.</translation>
    </message>
    <message>
        <source>tooltip EX ColorLightShadow Schatten</source>
        <translation>Kurve der dunklen Bildteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Zieht Schatten und Lichter zu ausgewogenen Werten.</translation>
    </message>
    <message>
        <source>tooltip EX Balance Schatten</source>
        <translation>Wie stark die Schatten ausgeglichen werden.</translation>
    </message>
    <message>
        <source>tooltip EX Balance Lichter</source>
        <translation>Wie stark die Lichter ausgeglichen werden.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Rot Schatten</source>
        <translation>Ausgleich der Schatten im Kanal Rot.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Rot Lichter</source>
        <translation>Ausgleich der Lichter im Kanal Rot.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Grün Schatten</source>
        <translation>Ausgleich der Schatten im Kanal Grün.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Grün Lichter</source>
        <translation>Ausgleich der Lichter im Kanal Grün.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Blau Schatten</source>
        <translation>Ausgleich der Schatten im Kanal Blau.</translation>
    </message>
    <message>
        <source>tooltip EX BalanceRGB Blau Lichter</source>
        <translation>Ausgleich der Lichter im Kanal Blau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Gleicht Schatten und Lichter jedes Kanals aus.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Rot Schwarzpunkt</source>
        <translation>Schwarzpunkt des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Rot Weißpunkt</source>
        <translation>Weißpunkt des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Grün Schwarzpunkt</source>
        <translation>Schwarzpunkt des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Grün Weißpunkt</source>
        <translation>Weißpunkt des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Blau Schwarzpunkt</source>
        <translation>Schwarzpunkt des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip LI manualRGB Blau Weißpunkt</source>
        <translation>Weißpunkt des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Schwarz- und Weißpunkt jedes Kanals von Hand.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Spreizt die Helligkeit zwischen dunkelstem und hellstem Wert.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalfWeighedBW</source>
        <translation>Wie der gewogene Schwarz/Weißpunkt, nur zur Hälfte.</translation>
    </message>
    <message>
        <source>tooltip LI HalfWeighedBW Spreizung</source>
        <translation>Anteil der dunkelsten und hellsten Werte, der beschnitten wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Spreizt jeden Kanal nach seinem Histogramm.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Rot</source>
        <translation>Beschnittener Anteil im Kanal Rot.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Grün</source>
        <translation>Beschnittener Anteil im Kanal Grün.</translation>
    </message>
    <message>
        <source>tooltip LI WeighedRGB Blau</source>
        <translation>Beschnittener Anteil im Kanal Blau.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Schwarz</source>
        <translation>Schwarzpunkt des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Gamma</source>
        <translation>Mitteltöne des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Rot Weiß</source>
        <translation>Weißpunkt des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Schwarz</source>
        <translation>Schwarzpunkt des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Gamma</source>
        <translation>Mitteltöne des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Grün Weiß</source>
        <translation>Weißpunkt des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Schwarz</source>
        <translation>Schwarzpunkt des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Gamma</source>
        <translation>Mitteltöne des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip LI RGBTransform Blau Weiß</source>
        <translation>Weißpunkt des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Schwarzpunkt, Gamma und Weißpunkt je Kanal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Sucht Tonwerte, die den Median auf die Zielhelligkeit bringen.</translation>
    </message>
    <message>
        <source>tooltip LI AutoRGBTransform Zielhelligkeit</source>
        <translation>Helligkeit, die der Median erreichen soll.</translation>
    </message>
    <message>
        <source>tooltip LI AutoRGBTransform Suchtiefe</source>
        <translation>Wie genau gesucht wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Biegt den Tonwertumfang mit einer Kurve.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Biegt den Tonwertumfang logarithmisch mit einer Kurve.</translation>
    </message>
    <message>
        <source>tooltip EX Gradation Kurve</source>
        <translation>Tonkurve durch sechs Punkte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Eine Tonkurve je Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Eine logarithmische Tonkurve je Farbkanal.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Rot</source>
        <translation>Tonkurve des Kanals Rot.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Grün</source>
        <translation>Tonkurve des Kanals Grün.</translation>
    </message>
    <message>
        <source>tooltip CO ColorGradation Blau</source>
        <translation>Tonkurve des Kanals Blau.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 1</source>
        <translation>Ausgabehelligkeit bei 1/9 der Eingangshelligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 2</source>
        <translation>Ausgabehelligkeit bei 2/9 der Eingangshelligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 3</source>
        <translation>Ausgabehelligkeit bei 3/9 der Eingangshelligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 4</source>
        <translation>Ausgabehelligkeit bei 4/9 der Eingangshelligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 5</source>
        <translation>Ausgabehelligkeit bei 5/9 der Eingangshelligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 6</source>
        <translation>Ausgabehelligkeit bei 6/9 der Eingangshelligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 7</source>
        <translation>Ausgabehelligkeit bei 7/9 der Eingangshelligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX AdjustLuminance 8</source>
        <translation>Ausgabehelligkeit bei 8/9 der Eingangshelligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Stellt die Helligkeit in acht Bändern ein.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Gleicht große Helligkeitsunterschiede aus.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Stärke</source>
        <translation>Wie stark die Helligkeit geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Glättung</source>
        <translation>Größe der Fläche, über die geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Gamma</source>
        <translation>Helligkeit des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip EX Flatten Referenzfarbe</source>
        <translation>Farbe, deren Helligkeit das Ziel ist.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Entfernt Dunst und Nebelschleier.</translation>
    </message>
    <message>
        <source>tooltip EX ReduceFog Stärke</source>
        <translation>Wie stark der Dunst entfernt wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Weiche Pastellfarben.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Pastell</source>
        <translation>Stärke des Pastelleffekts.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Kontrast</source>
        <translation>Kontrast des Ergebnisses.</translation>
    </message>
    <message>
        <source>tooltip CO Pastell Glättung</source>
        <translation>Wie weich die Farben werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoubleDynamicLuminance</source>
        <translation>Dynamische Helligkeit in zwei Stufen.</translation>
    </message>
    <message>
        <source>tooltip EX DoubleDynamic Intensität</source>
        <translation>Unter der Mitte dunkler, darüber heller.</translation>
    </message>
    <message>
        <source>tooltip EX DoubleDynamic Kompression</source>
        <translation>Verdichtung der Töne.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Rot</source>
        <translation>Kurve des roten Kanals.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Grün</source>
        <translation>Kurve des grünen Kanals.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Blau</source>
        <translation>Kurve des blauen Kanals.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Helligkeit</source>
        <translation>Kurve der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Randgewicht</source>
        <translation>Gewicht der Kurvenenden.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Kurvenanzeige</source>
        <translation>Zeigt die Kurven im Bild.</translation>
    </message>
    <message>
        <source>tooltip EX ToneCalibrate Referenzfarbe</source>
        <translation>Farbe, nach der kalibriert wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Kalibriert die Töne nach einer Referenzfarbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Formt das Bild als beleuchtetes Relief.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Reliefgröße</source>
        <translation>Größe der Reliefstrukturen.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichthärte</source>
        <translation>Wie hart das Licht fällt.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Glättung</source>
        <translation>Glättet das Relief.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Farbstärke</source>
        <translation>Stärke der Tönung.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Lichtposition</source>
        <translation>Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip AR SoftRelief Tönung</source>
        <translation>Farbe der Tönung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Hellt das Bild wie ein Reflektor auf.</translation>
    </message>
    <message>
        <source>tooltip EX Reflector Lichtposition</source>
        <translation>Woher das Licht des Reflektors kommt.</translation>
    </message>
    <message>
        <source>tooltip EX Reflector Reflektorfarbe</source>
        <translation>Farbe des reflektierten Lichts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Maske der Bildteile nahe einer Farbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Maske aus einer Kurve über die Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Maske der Hauttöne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Maske der Grüntöne von Gras und Laub.</translation>
    </message>
    <message>
        <source>tooltip MA Color Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Color Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA Color Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Color Überlagern</source>
        <translation>Mischt die Maske mit der vorigen.</translation>
    </message>
    <message>
        <source>tooltip MA Color Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA Color Zielfarbe</source>
        <translation>Farbe, die die Maske erfasst.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Überlagern</source>
        <translation>Mischt die Maske mit der vorigen.</translation>
    </message>
    <message>
        <source>tooltip MA Gradation Kurve</source>
        <translation>Maskenwert je Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Überlagern</source>
        <translation>Mischt die Maske mit der vorigen.</translation>
    </message>
    <message>
        <source>tooltip MA Skin Toleranz</source>
        <translation>Wie weit die Töne abweichen dürfen.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Überlagern</source>
        <translation>Mischt die Maske mit der vorigen.</translation>
    </message>
    <message>
        <source>tooltip MA Grass Toleranz</source>
        <translation>Wie weit die Töne abweichen dürfen.</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Stärke</source>
        <translation>Wie stark Bildpunkte mit ähnlicher Umgebung gemittelt werden.</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner rechnet länger.</translation>
    </message>
    <message>
        <source>tooltip NR LumHD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Rauschminderung wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Stärke</source>
        <translation>Wie stark Bildpunkte mit ähnlicher Umgebung gemittelt werden.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner rechnet länger.</translation>
    </message>
    <message>
        <source>tooltip NR LumUHD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Rauschminderung wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Stärke</source>
        <translation>Wie stark Bildpunkte mit ähnlicher Umgebung gemittelt werden.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner rechnet länger.</translation>
    </message>
    <message>
        <source>tooltip NR LumU2HD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Rauschminderung wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Stärke</source>
        <translation>Wie stark Bildpunkte mit ähnlicher Umgebung gemittelt werden.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner rechnet länger.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Durchgänge</source>
        <translation>Wie oft die Rauschminderung hintereinander angewandt wird.</translation>
    </message>
    <message>
        <source>tooltip NR LumIterHD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Rauschminderung wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR HD Stärke</source>
        <translation>Wie stark Bildpunkte mit ähnlicher Umgebung gemittelt werden.</translation>
    </message>
    <message>
        <source>tooltip NR HD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner rechnet länger.</translation>
    </message>
    <message>
        <source>tooltip NR HD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Rauschminderung wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Stärke</source>
        <translation>Wie stark Bildpunkte mit ähnlicher Umgebung gemittelt werden.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner rechnet länger.</translation>
    </message>
    <message>
        <source>tooltip NR UHD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Rauschminderung wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Stärke</source>
        <translation>Wie stark Bildpunkte mit ähnlicher Umgebung gemittelt werden.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner rechnet länger.</translation>
    </message>
    <message>
        <source>tooltip NR U2HD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Rauschminderung wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Mindert Rauschen, indem die Helligkeit ähnlicher Bildbereiche verglichen wird; Farben werden mitgeführt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Mindert Rauschen, indem die Helligkeit ähnlicher Bildbereiche verglichen wird; Farben werden mitgeführt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Mindert Rauschen, indem die Helligkeit ähnlicher Bildbereiche verglichen wird; Farben werden mitgeführt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Mindert Luminanzrauschen in mehreren sanften Durchgängen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Mindert Rauschen, indem jeder Farbkanal ähnlicher Bildbereiche für sich verglichen wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Mindert Rauschen, indem jeder Farbkanal ähnlicher Bildbereiche für sich verglichen wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Mindert Rauschen, indem jeder Farbkanal ähnlicher Bildbereiche für sich verglichen wird.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Radius</source>
        <translation>Größe der Umgebung, in der der Kontrast verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Stärke</source>
        <translation>Stärke des lokalen Kontrasts; unter 0 % wird er abgeschwächt.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Detailstärke</source>
        <translation>Wie weit die Maske auch feine Strukturen erfasst.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskenweichheit</source>
        <translation>Wie weich die Maske in ihre Umgebung übergeht.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskenhelligkeit</source>
        <translation>Nimmt dunkle (links) oder helle Bereiche (rechts) in die Maske auf.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maske umkehren</source>
        <translation>Ab 60 % wirkt der Effekt auf die ruhigen statt auf die strukturierten Bereiche.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maske anzeigen</source>
        <translation>Legt die Maske als Grau über das Bild, um zu sehen, wo der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI MaskLocalContrast Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip SM Schärfen Stärke</source>
        <translation>Wie stark die Helligkeit jedes Bildpunkts im Bereich seiner Nachbarn gespreizt wird.</translation>
    </message>
    <message>
        <source>tooltip SM Schärfen Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten das Schärfen wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Schärft feine Kanten, indem es die Helligkeit jedes Bildpunkts in seinem 3 × 3-Feld spreizt; ruhige Flächen bleiben unverändert.</translation>
    </message>
    <message>
        <source>tooltip SM Farbwolken Radius</source>
        <translation>Größe der Umgebung, über die Farbflecken geglättet werden.</translation>
    </message>
    <message>
        <source>tooltip SM Farbwolken Stärke</source>
        <translation>Wie fein Strukturen sein dürfen, damit sie geschützt bleiben: höhere Werte glätten auch strukturierte Flächen.</translation>
    </message>
    <message>
        <source>tooltip SM Entrauschen Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten das Entrauschen wirkt.</translation>
    </message>
    <message>
        <source>tooltip SM Streifen Radius</source>
        <translation>Größe der Umgebung, über die Streifen und Farbstufen ausgeglichen werden.</translation>
    </message>
    <message>
        <source>tooltip SM Streifen Stärke</source>
        <translation>Wie stark auch strukturierte Flächen ausgeglichen werden.</translation>
    </message>
    <message>
        <source>tooltip SM Farbrauschen Radius</source>
        <translation>Größe der Umgebung, aus der die Farbe jedes Bildpunkts genommen wird.</translation>
    </message>
    <message>
        <source>tooltip SM Farbrauschen Stärke</source>
        <translation>Wie stark die Farbe der Umgebung die Farbe des Bildpunkts ersetzt; die Helligkeit bleibt.</translation>
    </message>
    <message>
        <source>tooltip SM Glätten Radius</source>
        <translation>Größe der Umgebung, deren mittlere Helligkeit angeglichen wird.</translation>
    </message>
    <message>
        <source>tooltip SM Glätten Stärke</source>
        <translation>Wie stark ruhige Flächen auf ihre mittlere Helligkeit geglättet werden; Kanten bleiben.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Größe des Leuchtens um helle Bildteile.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Wie stark das Leuchten ins Bild gemischt wird.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Farbtemperatur</source>
        <translation>Tönung des Leuchtens: links kühl, rechts warm, in der Mitte neutral.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten das Leuchten wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Entfernt Farbwolken und Farbflecken auf ruhigen Flächen; Helligkeit und Strukturen bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Gleicht Streifen und Farbstufen auf ruhigen Flächen aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Ersetzt die Farbe jedes Bildpunkts durch die Farbe seiner Umgebung bei gleicher Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Glättet die Helligkeit ruhiger Flächen zu ihrem Mittelwert; Kanten bleiben stehen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Fügt ein weiches, getöntes Leuchten um helle Bildteile hinzu.</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Stärke</source>
        <translation>Wie weit sich die Schärfung auch auf weniger ähnliche Umgebungen stützt; höher wirkt kräftiger.</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner dauert länger.</translation>
    </message>
    <message>
        <source>tooltip SH LumHD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Schärfung wirkt.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Stärke</source>
        <translation>Wie weit sich die Schärfung auch auf weniger ähnliche Umgebungen stützt; höher wirkt kräftiger.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner dauert länger.</translation>
    </message>
    <message>
        <source>tooltip SH LumUHD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Schärfung wirkt.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Stärke</source>
        <translation>Wie weit sich die Schärfung auch auf weniger ähnliche Umgebungen stützt; höher wirkt kräftiger.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner dauert länger.</translation>
    </message>
    <message>
        <source>tooltip SH LumU2HD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Schärfung wirkt.</translation>
    </message>
    <message>
        <source>tooltip SH HD Stärke</source>
        <translation>Wie weit sich die Schärfung auch auf weniger ähnliche Umgebungen stützt; höher wirkt kräftiger.</translation>
    </message>
    <message>
        <source>tooltip SH HD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner dauert länger.</translation>
    </message>
    <message>
        <source>tooltip SH HD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Schärfung wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Stärke</source>
        <translation>Stärke der Rauschminderung; hoch verstärkt sie in der Maske zusätzlich.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner dauert länger.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Detailstärke</source>
        <translation>Wie weit die Maske auch feine Strukturen erfasst.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskenweichheit</source>
        <translation>Wie weich die Maske in ihre Umgebung übergeht.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskenhelligkeit</source>
        <translation>Nimmt dunkle (links) oder helle Bereiche (rechts) in die Maske auf.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maske umkehren</source>
        <translation>Ab 60 % wirkt die Rauschminderung auf den glatten statt auf den strukturierten Flächen.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maske anzeigen</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip NR MaskLumHD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Rauschminderung wirkt; zugleich die Helligkeit der angezeigten Maske.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Stärke</source>
        <translation>Stärke der Schärfung; hoch verstärkt sie in der Maske zusätzlich.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Qualität</source>
        <translation>Größe der verglichenen Umgebung und des Suchbereichs; feiner dauert länger.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Detailstärke</source>
        <translation>Wie weit die Maske auch feine Strukturen erfasst.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskenweichheit</source>
        <translation>Wie weich die Maske in ihre Umgebung übergeht.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskenhelligkeit</source>
        <translation>Nimmt dunkle (links) oder helle Bereiche (rechts) in die Maske auf.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maske umkehren</source>
        <translation>Ab 60 % wirkt die Schärfung auf den glatten statt auf den strukturierten Flächen.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maske anzeigen</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip SH MaskLumHD Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Schärfung wirkt; zugleich die Helligkeit der angezeigten Maske.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Stärke</source>
        <translation>Unter der Mitte dunkelt die Vignettierung die Ränder ab, darüber hellt sie sie auf.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Härte</source>
        <translation>Wie steil das Licht zum Rand hin abfällt.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Form</source>
        <translation>Kreis oder eine Ellipse im Seitenverhältnis des Bildes.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Zentrum</source>
        <translation>Der Mittelpunkt, um den die Wirkung angeordnet ist.</translation>
    </message>
    <message>
        <source>tooltip SM Vignettierung Tönung</source>
        <translation>Färbt die abgedunkelten Ränder; drei gleiche Werte lassen die Farben unverändert.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Dunkelt die Bildränder wie ein Objektiv ab oder hellt sie auf, auf Wunsch mit einer Tönung.</translation>
    </message>
    <message>
        <source>tooltip SM Chromatischer Zoom Kanal</source>
        <translation>Skaliert diesen Farbkanal um das Zentrum, zum Rand hin zunehmend: nach rechts wird er kleiner, nach links größer.</translation>
    </message>
    <message>
        <source>tooltip SM Chromatischer Zoom Zentrum</source>
        <translation>Der Punkt, um den die Farbkanäle skaliert werden, meist die optische Achse in der Bildmitte.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Verschiebt die Farbkanäle zum Rand hin gegeneinander: erzeugt Farbsäume wie ein Objektiv oder gleicht sie aus.</translation>
    </message>
    <message>
        <source>tooltip SM Zentrumslicht Mitte</source>
        <translation>Hellt die Bildmitte auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip SM Zentrumslicht Rand</source>
        <translation>Hellt die Bereiche fern der Mitte auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Eine Gammakurve, die sich mit dem Abstand vom Zentrum ändert: Mitte und Rand getrennt heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip SM Farbtonverschiebung</source>
        <translation>Dreht den Farbton dieses Bereichs um bis zu einer halben Umdrehung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Verschiebt den Farbton von sechs Farbbereichen getrennt.</translation>
    </message>
    <message>
        <source>tooltip SM Farbtonbelichtung</source>
        <translation>Hellt die Farben dieses Bereichs auf oder dunkelt sie ab, gesättigte stärker als blasse.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Belichtet sechs Farbbereiche getrennt.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Radius</source>
        <translation>Wie stark die Unschärfe fern der Linie wird.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Übergang</source>
        <translation>Wie schnell die Unschärfe mit dem Abstand von der Linie zunimmt.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Shift Farbe</source>
        <translation>Unter der Mitte werden die Farben blasser, darüber kräftiger.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt Linie</source>
        <translation>Die Linie, an der das Bild unverändert bleibt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Miniaturwirkung: zunehmende Unschärfe mit dem Abstand von einer Linie.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Übergang</source>
        <translation>Wie schnell die Tönung mit dem Abstand von der Linie zunimmt.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Helligkeit</source>
        <translation>Wie weit die getönten Bereiche ihre ursprüngliche Helligkeit behalten.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Farbe Tönung</source>
        <translation>Die Farbe, die fern der Linie die Bildfarben ersetzt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Tönt das Bild mit zunehmendem Abstand von einer Linie.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Gamma Gamma</source>
        <translation>Hellt die Bereiche fern der Linie auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip SM Tilt-Gamma Übergang</source>
        <translation>Wie schnell die Wirkung mit dem Abstand von der Linie zunimmt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Eine Gammakurve, die mit dem Abstand von einer Linie zunimmt.</translation>
    </message>
    <message>
        <source>tooltip GR Filmkorn Stärke</source>
        <translation>Wie stark das Filmkorn über dem Bild liegt.</translation>
    </message>
    <message>
        <source>tooltip GR Filmkorn Korngröße</source>
        <translation>Wie groß die einzelnen Körner sind.</translation>
    </message>
    <message>
        <source>tooltip GR Korn Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten das Korn wirkt.</translation>
    </message>
    <message>
        <source>tooltip GR Korn Variation</source>
        <translation>Wählt ein anderes, wiederholbares Kornmuster.</translation>
    </message>
    <message>
        <source>tooltip GR Fraktal Stärke</source>
        <translation>Wie stark das fraktale Korn über dem Bild liegt.</translation>
    </message>
    <message>
        <source>tooltip GR Fraktal Oktaven</source>
        <translation>Wie viele Stufen von grob bis fein das Korn bilden; mehr Stufen machen es klumpiger.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Kornform</source>
        <translation>Wählt die Kornvorlage, aus der das Korn gestreut wird.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Stärke</source>
        <translation>Wie stark das analoge Korn über dem Bild liegt.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Korngröße</source>
        <translation>Wie groß die gestreuten Körner sind.</translation>
    </message>
    <message>
        <source>tooltip GR Analog Kornfarbe</source>
        <translation>Wie stark das Korn in Rot, Grün und Blau wirkt; Weiß wirkt gleich in allen Kanälen.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Wie weit die Konturdichte um jeden Bildpunkt gemittelt wird.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Wie stark Bildpunkte in konturreicher Umgebung aufgehellt oder abgedunkelt werden.</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten die weiche Kontur wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Hebt Bereiche mit vielen Konturen weich hervor: Jeder Bildpunkt wird mit seiner 7 × 7-Umgebung verglichen.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Glättung</source>
        <translation>Wie weit jeder Farbkanal für den Vergleich weichgezeichnet wird.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Stärke</source>
        <translation>Wie stark jeder Farbkanal gegen seine weichgezeichnete Umgebung gespreizt wird.</translation>
    </message>
    <message>
        <source>tooltip LI SoftRGBContrast Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der RGB-Kontrast wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Weicher lokaler Kontrast für Rot, Grün und Blau getrennt, jeder Kanal gegen seine eigene Umgebung.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Stärke</source>
        <translation>Wie stark der Kontrast und die Aufhellung durch Negativ-Multiplizieren wirken.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Glättung</source>
        <translation>Wie weit die Helligkeit der Umgebung gemittelt wird.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Tonwert</source>
        <translation>Eine Tonwertkurve, die nach links abdunkelt und nach rechts aufhellt.</translation>
    </message>
    <message>
        <source>tooltip LI LuminanceContrast Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten der Luminanzkontrast wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Weicher Kontrast gegen die umgekehrte Helligkeit der Umgebung, dann eine Tonwertkurve und Negativ-Multiplizieren mit dem Bild.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Leuchten</source>
        <translation>Wie hell die Neonfarbe über den passenden Bereichen leuchtet.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Radius</source>
        <translation>Wie weit das Leuchten um die passenden Bereiche streut.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Abdunkeln</source>
        <translation>Wie stark das übrige Bild abgedunkelt wird.</translation>
    </message>
    <message>
        <source>tooltip SM Neonlicht Neonfarbe</source>
        <translation>Die Farbe des Leuchtens; Bereiche ähnlicher Farbrichtung leuchten auf.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Lässt die Bereiche in der gewählten Neonfarbe leuchten, deren Farbe in dieselbe Richtung weist, und dunkelt den Rest ab.</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Radius</source>
        <translation>Größe der Umgebung, deren Helligkeitsunterschiede das Entrauschen steuern.</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Glättung</source>
        <translation>Je höher, desto mehr strukturierte Flächen werden ebenfalls geglättet.</translation>
    </message>
    <message>
        <source>tooltip NR Varianz Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche das Entrauschen wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Radius</source>
        <translation>Größe der Umgebung des ersten, kantenerhaltenden Durchgangs.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Durchgänge</source>
        <translation>Wie oft die Helligkeit danach mit schwächer werdender Stärke geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Stärke</source>
        <translation>Wie stark ruhige Flächen geglättet werden.</translation>
    </message>
    <message>
        <source>tooltip NR Iterativ Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche das Entrauschen wirkt.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Radius</source>
        <translation>Größe der Umgebung, über die geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Glättung</source>
        <translation>Je höher, desto mehr Struktur wird geglättet; Kanten bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip SM Bildglätten Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche die Glättung wirkt.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Radius</source>
        <translation>Größe der Umgebung, über die die Kanäle geglättet werden.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Rot</source>
        <translation>Wie stark der Rotkanal geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Grün</source>
        <translation>Wie stark der Grünkanal geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SM Kanalglätten Blau</source>
        <translation>Wie stark der Blaukanal geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Radius</source>
        <translation>Größe der Umgebung, gegen die der Kontrast angehoben wird.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Stärke</source>
        <translation>Wie stark feine Helligkeitsunterschiede gegen den Schleier verstärkt werden.</translation>
    </message>
    <message>
        <source>tooltip SM Schleier Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Radius</source>
        <translation>Größe der Umgebung, von der sich Konturen abheben.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Stärke</source>
        <translation>Links werden Konturen dunkler, rechts heller; die Mitte lässt das Bild unverändert.</translation>
    </message>
    <message>
        <source>tooltip SM Konturen Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Radius</source>
        <translation>Größe der Umgebung, gegen die jede Farbe abgesetzt wird.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Stärke</source>
        <translation>Links weicher, rechts kräftiger Farbkontrast zur Umgebung.</translation>
    </message>
    <message>
        <source>tooltip SM Farbkontrast Maskierung</source>
        <translation>Legt fest, auf welche Helligkeitsbereiche der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Glättet Rauschen in ruhigen Flächen und lässt Kanten und Struktur stehen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Kantenerhaltendes Entrauschen, gefolgt von mehreren immer schwächeren Helligkeitsglättungen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Glättet das Bild zu einem weichen Look, ohne Kanten zu verwischen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Glättet Rot, Grün und Blau getrennt, jeden Kanal mit eigener Stärke.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Nimmt Streulicht-Schleier weg, indem es kleine Helligkeitsunterschiede verstärkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Hebt Konturen hervor, indem Bildpunkte abseits ihrer Umgebungshelligkeit aufgehellt oder abgedunkelt werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Setzt jede Farbe kräftiger oder weicher gegen ihre Umgebung ab.</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Radius</source>
        <translation>Größe der Umgebung, über die Farben geglättet werden.</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Details</source>
        <translation>Links werden nur ganz ebene Flächen geglättet, rechts alles außer kräftigen Kanten.</translation>
    </message>
    <message>
        <source>tooltip SM Farbglättung Zielfarbe</source>
        <translation>Geglättet wird nur, wo die Farbe der Umgebung dieser Farbe gleicht.</translation>
    </message>
    <message>
        <source>tooltip SM Details zurückholen Radius</source>
        <translation>Größe der Umgebung, in der nach Struktur gesucht wird.</translation>
    </message>
    <message>
        <source>tooltip SM Details zurückholen Stärke</source>
        <translation>Wie stark die Helligkeit des Bildes vor dem Entrauschen zurückgeholt wird.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Unschärfe</source>
        <translation>Wie stark der Bereich außerhalb der Schärfe verschwimmt.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Schärfebereich</source>
        <translation>Größe des scharfen Bereichs um das Zentrum.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Mitte des scharfen Bereichs.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Radius</source>
        <translation>Wie weit Farben über Kanten hinweg fließen.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Form</source>
        <translation>Links zählt die ganze Umgebung gleich, rechts nähere Nachbarn mehr.</translation>
    </message>
    <message>
        <source>tooltip SM Doppler Stärke</source>
        <translation>Stärke des Effekts abhängig von der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Glättung</source>
        <translation>Wie stark das Bild geglättet wird, aus dem das Leuchten entsteht; glättet auch die Strömungsrichtung.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Länge</source>
        <translation>Wie weit die Lichtstreifen reichen.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Leuchten</source>
        <translation>Wie hell die Lichtstreifen leuchten.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Grundbild</source>
        <translation>Wie stark das geglättete Bild unter dem Leuchten zu sehen ist.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Richtung</source>
        <translation>Ob das Licht von den Kanten nach außen oder nach innen strömt; in der Mitte bleibt es am Ort.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Wirbel</source>
        <translation>Wie stark und in welche Richtung sich die Lichtstreifen einrollen.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Rauschen</source>
        <translation>Wie unruhig die Lichtstreifen verlaufen.</translation>
    </message>
    <message>
        <source>tooltip GL Kirlian Zielfarbe</source>
        <translation>Die Farbe, in die das Leuchten zu seinem Ende hin übergeht.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Weichheit</source>
        <translation>Wie weich die Flammen der Helligkeit folgen.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Länge</source>
        <translation>Wie hoch die Flammen steigen.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Leuchten</source>
        <translation>Wie hell die Flammen leuchten.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Glühen</source>
        <translation>Wie stark ein weicher Schein um die Flammen glüht.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Wind</source>
        <translation>Treibt die Flammen nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Bewegung</source>
        <translation>Wie stark die Kanten des Bildes die Flammen ablenken.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Variation</source>
        <translation>Ohne Wirkung.</translation>
    </message>
    <message>
        <source>tooltip GL Feuer Zielfarbe</source>
        <translation>Die Farbe, in die die Flammen nach oben hin übergehen.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Weichheit</source>
        <translation>Wie weich der Rauch verläuft.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Länge</source>
        <translation>Ohne Wirkung.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Menge</source>
        <translation>Wie dicht der Rauch ist.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Wind</source>
        <translation>Treibt den Rauch nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Auftrieb</source>
        <translation>Wie stark die Kanten des Bildes den aufsteigenden Rauch schieben.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Turbulenz</source>
        <translation>Wie stark der Rauch wirbelt.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Variation</source>
        <translation>Wählt ein anderes Wirbelmuster.</translation>
    </message>
    <message>
        <source>tooltip GL Rauch Rauchfarbe</source>
        <translation>Die Farbe des Rauchs.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Weichheit</source>
        <translation>Wie weich die Strömung den Kanten folgt.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Länge</source>
        <translation>Wie weit die Farben verlaufen.</translation>
    </message>
    <message>
        <source>tooltip GL SanftKirlian Fluss</source>
        <translation>Wie stark und in welche Richtung die Farben von den Kanten wegfließen.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Weichheit</source>
        <translation>Wie weich die Strömung den Kanten folgt.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Länge</source>
        <translation>Wie weit die Farben aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip GL FluidKirlian Fluss</source>
        <translation>Wie stark und in welche Richtung die Farben von den Kanten wegfließen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Formt das Bild als seitlich beleuchtetes Wachsrelief.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Reliefgröße</source>
        <translation>Größe der Reliefstrukturen.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Lichthärte</source>
        <translation>Wie hart das Licht auf das Relief fällt.</translation>
    </message>
    <message>
        <source>tooltip AR WaxPaint Lichtposition</source>
        <translation>Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Lässt das Bild wie in glänzende Plastikfolie gehüllt wirken.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Reliefgröße</source>
        <translation>Größe der Reliefstrukturen.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Glanzhärte</source>
        <translation>Je härter, desto weniger Glanzlichter bleiben: nur die stärksten.</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Lichtposition</source>
        <translation>Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Zeichnet graue Bleistiftlinien auf weißes Papier.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienhärte</source>
        <translation>Wie hart die Linien gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Linienstärke</source>
        <translation>Wie kräftig die Linien werden.</translation>
    </message>
    <message>
        <source>tooltip AR PencilPaint Maskierung</source>
        <translation>Wie stark die Zeichnung das Foto je nach Helligkeit ersetzt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Zeichnet die Linien in den Farben des Bildes.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienhärte</source>
        <translation>Wie hart die Linien gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Linienstärke</source>
        <translation>Wie kräftig die Linien werden.</translation>
    </message>
    <message>
        <source>tooltip AR ColorPencilPaint Maskierung</source>
        <translation>Wie stark die Zeichnung das Foto je nach Helligkeit ersetzt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Füllt Flächen mit kräftigen Farben und zeichnet Konturlinien wie im Comic.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Radius</source>
        <translation>Größe der Umgebung, aus der Flächen und Linien entstehen.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Linienhärte</source>
        <translation>Wie hart die Linien gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Solarisation</source>
        <translation>Wie stark die Flächenfarben solarisiert werden.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Farbstufen</source>
        <translation>Wie viele Helligkeitsstufen das Bild behält.</translation>
    </message>
    <message>
        <source>tooltip AR ComicPaint Linienfarbe</source>
        <translation>Farbe der Konturlinien.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Malt das Bild in flachen Farbflächen, die von Saatpunkten aus über ähnliche Farben wachsen.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Regionsgröße</source>
        <translation>Wie groß die Farbflächen höchstens werden.</translation>
    </message>
    <message>
        <source>tooltip AR Painting Farbtoleranz</source>
        <translation>Wie stark sich die Farben einer Fläche unterscheiden dürfen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Malt das Bild in Flächen ähnlicher Helligkeit und gibt ihm ein Relief wie Ölfarbe.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Reliefgröße</source>
        <translation>Größe der Reliefstrukturen.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Regionsgröße</source>
        <translation>Wie groß die Farbflächen höchstens werden.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Grautoleranz</source>
        <translation>Wie stark sich benachbarte Helligkeiten einer Fläche unterscheiden dürfen.</translation>
    </message>
    <message>
        <source>tooltip AR Oelbild Lichtposition</source>
        <translation>Woher das Licht kommt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Setzt das Bild als Mosaik einfarbiger Polygone zusammen, deren Kanten den Konturen folgen.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Kantensuche</source>
        <translation>Wie weit jeder Eckpunkt nach der stärksten Kante sucht.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Polygonanzahl</source>
        <translation>Wie viele Polygone das Bild bilden.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Stärke des wachsartigen Reliefs.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Polygonform</source>
        <translation>Dreiecke oder Vierecke.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Linien</source>
        <translation>Deckkraft der Polygonkanten.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Originalhelligkeit</source>
        <translation>Wie weit die Helligkeit des Originals in die Flächen zurückkehrt.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Farbverschmelzung</source>
        <translation>Wie ähnlich Polygone sein müssen, um zu einer Fläche zu verschmelzen.</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Linienfarbe</source>
        <translation>Farbe der Polygonkanten.</translation>
    </message>
    <message>
        <source>tooltip NR Mittelwert Stärke</source>
        <translation>Wie stark ähnliche Nachbarn gemittelt werden; Kanten bleiben erhalten.</translation>
    </message>
    <message>
        <source>tooltip NR Mittelwert Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten das Entrauschen wirkt.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Schwelle</source>
        <translation>Der größte Helligkeitsunterschied zu den Nachbarn, der noch gefüllt wird; größere gelten als Kanten.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Durchgänge</source>
        <translation>Wie viele Durchgänge laufen, jeder mit engerer Schwelle.</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Mittelwert</source>
        <translation>Füllt mit dem Median der Nachbarn (links) oder ihrem Mittelwert (rechts).</translation>
    </message>
    <message>
        <source>tooltip NR Lücken Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten das Entrauschen wirkt.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Stärke</source>
        <translation>Wie stark helle Bereiche verdichtet werden, um ihre Zeichnung zurückzuholen.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Umgebung</source>
        <translation>Die Größe der Umgebung, deren Helligkeit gemessen wird.</translation>
    </message>
    <message>
        <source>tooltip EX Lichter Exponent</source>
        <translation>Wie viel heller die Umgebung sein muss, bevor sie verdichtet wird.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Durchgänge</source>
        <translation>Wie oft der Schutz angewendet wird.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Stärke</source>
        <translation>Wie stark die Farben heller Bildpunkte erhalten bleiben.</translation>
    </message>
    <message>
        <source>tooltip EX Lichtschutz Kurve</source>
        <translation>Die Form der Kurve, die helle Töne biegt.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Farbton</source>
        <translation>Dreht die Farbtöne um den Farbkreis.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Sättigung</source>
        <translation>Senkt oder hebt die Farbsättigung.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Helligkeit</source>
        <translation>Dunkelt die Farben ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>tooltip CO HSL Maskierung</source>
        <translation>Legt fest, auf welche Helligkeiten die Änderung wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbereich Selektivität</source>
        <translation>Wie genau eine Farbe der Bezugsfarbe gleichen muss, damit sie sich ändert.</translation>
    </message>
    <message>
        <source>tooltip CO Farbbereich Bezugsfarbe</source>
        <translation>Die Farbe, deren Bereich geändert wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Reduziert die Helligkeit auf wenige Stufen und behält die Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Tonstufen</source>
        <translation>Anzahl der Helligkeitsstufen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Setzt das Bild aus verkleinerten, verschieden gefärbten Kopien zusammen.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Kacheln</source>
        <translation>Anzahl der Kopien je Bildseite.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Drehung der Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Mehr oder weniger Farbsättigung.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbstreuung</source>
        <translation>Wie stark sich die Farben der Kopien unterscheiden.</translation>
    </message>
    <message>
        <source>tooltip AR Popart Tonstufen</source>
        <translation>Anzahl der Helligkeitsstufen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Färbt das Bild psychedelisch: Helligkeitsstufen werden zu Farbbändern.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbton</source>
        <translation>Drehung der Farbtöne.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Sättigung</source>
        <translation>Mehr oder weniger Farbsättigung.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Farbzyklen</source>
        <translation>Wie oft die Farben zwischen Schwarz und Weiß wechseln.</translation>
    </message>
    <message>
        <source>tooltip AR Psycho Mischung</source>
        <translation>Welche Helligkeiten eingefärbt werden und welche ihre Farbe behalten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Solarisiert das Bild farbig: Die Helligkeit steigt, kehrt um und steigt wieder.</translation>
    </message>
    <message>
        <source>tooltip AR ColorSolarize Frequenz</source>
        <translation>Wie oft die Helligkeit umkehrt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Tönt das Bild, als läge es unter Wasser.</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>Wie tief der obere Bildrand unter Wasser liegt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Legt einen einfarbigen Rahmen um das Bild.</translation>
    </message>
    <message>
        <source>tooltip AR Border Weichheit</source>
        <translation>Weicher Übergang und runde Ecken an der Innenkante.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rahmenbreite</source>
        <translation>Breite des Rahmens im Verhältnis zur längeren Bildseite.</translation>
    </message>
    <message>
        <source>tooltip AR Border Rahmenfarbe</source>
        <translation>Farbe des Rahmens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Wandelt das Bild in reines Schwarz und Weiß; die Schwelle passt sich der Helligkeit der Umgebung jedes Bildpunkts an.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Radius</source>
        <translation>Größe der Umgebung, an deren Helligkeit sich die Schwelle richtet.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Schwelle</source>
        <translation>Welcher Anteil der Umgebung dunkler sein muss, damit ein Bildpunkt weiß wird.</translation>
    </message>
    <message>
        <source>tooltip AR BlackWhite Stärke</source>
        <translation>Wie stark jeder Helligkeitsbereich zu Schwarz oder Weiß wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Glättet das Bild zu Farbflächen wie mit Ölfarbe und lässt die Kanten scharf.</translation>
    </message>
    <message>
        <source>tooltip AR Oilpaint Pinselgröße</source>
        <translation>Größe der Fläche, über die die Farben gemittelt werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Lässt dunkle Strukturen weich in ihre Umgebung wachsen.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Durchgänge</source>
        <translation>Wie oft die dunklen Strukturen wachsen.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Gewichtung</source>
        <translation>Wie stark die direkten Nachbarn gegenüber den diagonalen zählen.</translation>
    </message>
    <message>
        <source>tooltip SM Erode Stärke</source>
        <translation>Wie stark jeder Helligkeitsbereich nachgibt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Lässt helle Strukturen weich in ihre Umgebung wachsen.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Durchgänge</source>
        <translation>Wie oft die hellen Strukturen wachsen.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Gewichtung</source>
        <translation>Wie stark die direkten Nachbarn gegenüber den diagonalen zählen.</translation>
    </message>
    <message>
        <source>tooltip SM Dilate Stärke</source>
        <translation>Wie stark jeder Helligkeitsbereich nachgibt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Löst das Bild in Farbtupfer auf, die von den hellsten und buntesten Stellen ausgehen.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Punktgröße</source>
        <translation>Wie weit sich die Farbe jedes Tupfers ausbreitet.</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Eigenfarbe</source>
        <translation>Wie viel jeder Bildpunkt von seiner eigenen Farbe behält.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Glättet flache Flächen, lässt Kanten und Strukturen stehen und bildet Verläufe mit einem feinen Raster statt sichtbarer Stufen ab.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Glättung</source>
        <translation>Wie stark die weiter entfernten Nachbarn in die Glättung eingehen.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Reichweite</source>
        <translation>Wie weit die Glättung um jeden Bildpunkt schaut.</translation>
    </message>
    <message>
        <source>tooltip SM RemoveArtifacts Farbstufen</source>
        <translation>Wie wenige Stufen je Farbkanal bleiben; die Rundungsfehler werden in flachen Flächen weiterverteilt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Verringert die Stufen je Farbkanal und verteilt die Rundungsfehler nach Floyd-Steinberg auf die Nachbarn.</translation>
    </message>
    <message>
        <source>tooltip SM DitherFS Farbstufen</source>
        <translation>Wie wenige Stufen je Farbkanal bleiben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Malt das Bild in Blöcken doppelt breiter Bildpunkte mit den 16 Farben eines frühen Heimcomputers.</translation>
    </message>
    <message>
        <source>tooltip AR C64 Blockgröße</source>
        <translation>Höhe der Farbblöcke; sie sind doppelt so breit wie hoch.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Legt ein versetztes Raster runder Punkte über das Bild wie beim Zeitungsdruck: je dunkler eine Zelle, desto größer ihr Punkt.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Punktgröße</source>
        <translation>Abstand der Rasterpunkte und ihre größte Ausdehnung.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Weichheit</source>
        <translation>Wie stark die Punkte zur Mitte hin abdunkeln.</translation>
    </message>
    <message>
        <source>tooltip AR Halftone Punktwachstum</source>
        <translation>Ob die Punkte schon in hellen oder erst in dunklen Zellen groß werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Blendet eine Flagge über das ganze Bild ein.</translation>
    </message>
    <message>
        <source>tooltip AR Flags Flagge</source>
        <translation>Welche Flagge eingeblendet wird.</translation>
    </message>
    <message>
        <source>tooltip AR Flags Stärke</source>
        <translation>Wie stark die Flagge das Bild überdeckt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Druckt ein Motiv in das Bild, das Motiv färbt und dunkelt es ab.</translation>
    </message>
    <message>
        <source>tooltip AR Motiv Motiv</source>
        <translation>Welches Motiv eingedruckt wird.</translation>
    </message>
    <message>
        <source>tooltip AR Motiv Stärke</source>
        <translation>Wie stark das Motiv wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Druckt ein gezeichnetes Motiv in das Bild, das Motiv färbt und dunkelt es ab.</translation>
    </message>
    <message>
        <source>tooltip AR HWMotiv Motiv</source>
        <translation>Welches Motiv eingedruckt wird.</translation>
    </message>
    <message>
        <source>tooltip AR HWMotiv Stärke</source>
        <translation>Wie stark das Motiv wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Zieht das Bild in Streifen zum Zentrum, wie bei einem Sprung in den Hyperraum.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Streifenlänge</source>
        <translation>Länge der Streifen am Bildrand.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Leuchten</source>
        <translation>Wie stark die Streifen leuchten.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Zentrum</source>
        <translation>Der Punkt, zu dem die Streifen laufen.</translation>
    </message>
    <message>
        <source>tooltip AR Warp Mischung</source>
        <translation>Wie stark jede Helligkeit von den Streifen erfasst wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Setzt das Bild aus Würfeln zusammen.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Würfelgröße</source>
        <translation>Größe der Würfel.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Bildfarbe</source>
        <translation>Färbt die Würfel nach der Blockfarbe oder nach dem Bild darunter.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Abstand</source>
        <translation>Abstand zwischen den Würfeln.</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Mischung</source>
        <translation>Wie stark die Würfel bei jeder Helligkeit erscheinen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Setzt das Bild aus kleinen Kacheln seiner selbst zusammen.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Kachelgröße</source>
        <translation>Größe der Kacheln.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Teilungen</source>
        <translation>In wie viele Teile das Bild für die Kacheln zerlegt wird.</translation>
    </message>
    <message>
        <source>tooltip AR FotoMosaik Farbanpassung</source>
        <translation>Wie stark die Kacheln die Farbe ihres Bildbereichs annehmen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Setzt das Bild aus den Kacheln eines Themenbildes zusammen.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Thema</source>
        <translation>Das Themenbild, aus dem die Kacheln stammen.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Kachelgröße</source>
        <translation>Größe der Kacheln.</translation>
    </message>
    <message>
        <source>tooltip AR ThemeMosaik Farbanpassung</source>
        <translation>Wie stark die Kacheln die Farbe ihres Bildbereichs annehmen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Lässt Luftblasen im Bild aufsteigen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Verstreut schillernde Seifenblasen über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Zerlegt das Bild in ein Raster schattierter Kugeln.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Faltet das Bild um einen Mittelpunkt zu einer Rosette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Zeichnet ein symmetrisches Linienornament über das Bild.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Anzahl</source>
        <translation>Wie viele Blasen gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Blasengröße</source>
        <translation>Wie groß die Blasen höchstens werden.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Helligkeit</source>
        <translation>Wie hell die Blasen das Bild aufhellen.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Streuung</source>
        <translation>Wie weit sich die Blasen um das Zentrum verteilen.</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Zentrum</source>
        <translation>Die Stelle, um die sich die Blasen sammeln.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Anzahl</source>
        <translation>Wie viele Blasen gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Blasengröße</source>
        <translation>Wie groß die Blasen höchstens werden.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Helligkeit</source>
        <translation>Wie hell die Blasen das Bild aufhellen.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Streuung</source>
        <translation>Wie weit sich die Blasen um das Zentrum verteilen.</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Zentrum</source>
        <translation>Die Stelle, um die sich die Blasen sammeln.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Kugelgröße</source>
        <translation>Wie groß die Kugeln und ihre Zellen sind.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Bildfarbe</source>
        <translation>Ob die Kugeln das Bild oder die Farbe ihrer Zelle zeigen.</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Licht</source>
        <translation>Woher das Licht auf die Kugeln fällt.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Spiegelungen</source>
        <translation>Wie oft das Bild gefaltet wird.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Verdrehung</source>
        <translation>Wie stark und in welche Richtung die Rosette nach außen verdreht wird.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Wie stark jede Faltung das Bild vergrößert.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Wie stark Schwarz- und Weißpunkt zum Schluss gespreizt werden.</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Der Mittelpunkt der Rosette.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Wie lang die Linie des Ornaments ist.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Linienbreite</source>
        <translation>Wie breit die Linie in ihrer Mitte ist.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Größe</source>
        <translation>Wie weit das Ornament ausschwingt.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Wiederholungen</source>
        <translation>Wie oft die Linie versetzt wiederholt wird.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Frequenz</source>
        <translation>Wie eng die Linie schwingt.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Abklingen</source>
        <translation>Wie stark der senkrechte Ausschlag zum Ende der Linie abnimmt.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Variation</source>
        <translation>Wählt ein anderes Ornament derselben Art.</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ornamentfarbe</source>
        <translation>Die Farbe des Ornaments.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Radius</source>
        <translation>Größter Radius der Schärfung; sie läuft von ihm in Stufen bis zu einem Bildpunkt herab.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Kernelform</source>
        <translation>Ob das Schärfungsmuster aus der Helligkeit oder aus den Details des Bildes gemessen wird.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Stärke</source>
        <translation>Wie kräftig Kanten und feine Strukturen hervorgehoben werden.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Skalenabstand</source>
        <translation>Abstand zwischen den Stufen vom größten Radius herab; feiner nimmt mehr Stufen.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Abdeckung</source>
        <translation>Welcher Anteil der Umgebung in das Schärfungsmuster eingeht.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Schutz</source>
        <translation>Hält große Helligkeitsänderungen zurück, damit keine Säume entstehen.</translation>
    </message>
    <message>
        <source>tooltip SH Kernel Detailbindung</source>
        <translation>Beschränkt die Schärfung auf detailreiche Stellen; ruhige Flächen bleiben unverändert.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Radius</source>
        <translation>Größter Radius der Schärfung; sie läuft von ihm in Stufen bis zu einem Bildpunkt herab.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Kernelform</source>
        <translation>Ob das Schärfungsmuster aus der Helligkeit oder aus den Details des Bildes gemessen wird.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Stärke</source>
        <translation>Wie kräftig Kanten und feine Strukturen hervorgehoben werden.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Skalenabstand</source>
        <translation>Abstand zwischen den Stufen vom größten Radius herab; feiner nimmt mehr Stufen.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Abdeckung</source>
        <translation>Welcher Anteil der Umgebung in das Schärfungsmuster eingeht.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Schutz</source>
        <translation>Hält große Helligkeitsänderungen zurück, damit keine Säume entstehen.</translation>
    </message>
    <message>
        <source>tooltip SH KernelRGB Detailbindung</source>
        <translation>Beschränkt die Schärfung auf detailreiche Stellen; ruhige Flächen bleiben unverändert.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Radius</source>
        <translation>Größe des Feldes, in dem die Richtung der Kanten gemessen wird.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Stärke</source>
        <translation>Wie kräftig Kanten und feine Strukturen hervorgehoben werden.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Glättung</source>
        <translation>Wie stark die Helligkeit vor dem Messen der Kantenrichtung geglättet wird.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Schutz</source>
        <translation>Hält große Helligkeitsänderungen zurück, damit keine Säume entstehen.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Detailgewichtung</source>
        <translation>Nimmt die Schärfung in ruhigen Flächen zurück.</translation>
    </message>
    <message>
        <source>tooltip SH Gradient Farberhalt</source>
        <translation>Behält Farbton und Sättigung jedes Bildpunkts und übernimmt nur die neue Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Radius</source>
        <translation>Größe der Umgebung, deren ähnliche Stellen die Schärfung jedes Bildpunkts bestimmen; größer dauert deutlich länger.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Stärke</source>
        <translation>Wie kräftig Kanten und feine Strukturen hervorgehoben werden.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Schutz</source>
        <translation>Hält große Helligkeitsänderungen zurück, damit keine Säume entstehen.</translation>
    </message>
    <message>
        <source>tooltip SH LocalKernel Detailbindung</source>
        <translation>Beschränkt die Schärfung auf detailreiche Stellen; ruhige Flächen bleiben unverändert.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Radius</source>
        <translation>Radius, über den die Helligkeitsänderung um jeden Bildpunkt gemessen wird.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Empfindlichkeit</source>
        <translation>Wie leicht schon schwache Kanten geschärft werden.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Stärke</source>
        <translation>Anteil des geschärften Bildes an den Kanten.</translation>
    </message>
    <message>
        <source>tooltip GS GradientHDSharpen Maskierung</source>
        <translation>Wirkung der Schärfung je Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Radius</source>
        <translation>Radius, über den die Helligkeitsänderung um jeden Bildpunkt gemessen wird.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Empfindlichkeit</source>
        <translation>Wie stark schon schwache Kanten von der Glättung ausgenommen werden.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Stärke</source>
        <translation>Anteil des geglätteten Bildes in den flachen Bereichen.</translation>
    </message>
    <message>
        <source>tooltip GS GradientSoften Maskierung</source>
        <translation>Wirkung der Glättung je Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip GS Reserviert</source>
        <translation>Ohne Wirkung.</translation>
    </message>
    <message>
        <source>tooltip SM GaussSmooth Radius</source>
        <translation>Stärke der Weichzeichnung.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Stärke</source>
        <translation>Wie stark gesättigte Farben angeglichen werden.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Durchgänge</source>
        <translation>Anzahl der Durchgänge des Ausgleichs.</translation>
    </message>
    <message>
        <source>tooltip CO BalanceChroma Maskierung</source>
        <translation>Wirkung des Ausgleichs je Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Verwischt das Bild entlang einer Richtung, als hätte es sich während der Belichtung bewegt.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Glühen</source>
        <translation>Lässt die Streifen glühen: dunkle Töne werden dunkler, helle leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Richtung</source>
        <translation>Richtung und Länge der Streifen: ein Viertel des Abstands der beiden Punkte.</translation>
    </message>
    <message>
        <source>tooltip SM Unschärfe Maskierung</source>
        <translation>Wie stark jede Helligkeit am Effekt teilnimmt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Macht das Bild entlang seiner Zeilen unscharf.</translation>
    </message>
    <message>
        <source>tooltip SM Achsenunschärfe Breite</source>
        <translation>Die Unschärfe reicht ein Achtel des Abstands der beiden Punkte weit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Macht das Bild entlang seiner Spalten unscharf.</translation>
    </message>
    <message>
        <source>tooltip SM Achsenunschärfe Höhe</source>
        <translation>Die Unschärfe reicht ein Achtel des Abstands der beiden Punkte weit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Verringert Bewegungsunschärfe entlang einer Richtung.</translation>
    </message>
    <message>
        <source>tooltip SM Bewegungsschärfe Stärke</source>
        <translation>Wie stark die Pixel von ihrem Streifen abgehoben werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Macht entlang von Kreisen um die Bildmitte unscharf, als hätte sich die Kamera gedreht.</translation>
    </message>
    <message>
        <source>tooltip SM Drehunschärfe Länge</source>
        <translation>Länge der Bögen.</translation>
    </message>
    <message>
        <source>tooltip SM Drehunschärfe Drehung</source>
        <translation>Richtung und Winkel der Drehung; die Mitte dreht nicht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Unschärfe eines Objektivs: Lichter nehmen die Form der Blende an.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Blende</source>
        <translation>Die Form der Blende.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Größe</source>
        <translation>Größe der Blendenformen.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Drehung</source>
        <translation>Dreht die Blendenform.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Lichter</source>
        <translation>Wie stark helle Pixel in der Unschärfe die dunklen überwiegen.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Farbe</source>
        <translation>Farben der Unschärfe: unterhalb der Mitte blasser, oberhalb kräftiger.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh Qualität</source>
        <translation>Größe der Arbeitskopie: feiner dauert länger.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Lässt Lichter zu Blendenformen aufblühen, während das Bild scharf bleibt.</translation>
    </message>
    <message>
        <source>tooltip SM Bokeh-Lichter Lichtmenge</source>
        <translation>Wie viel Licht die Blendenformen hinzufügen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Malt das Bild in mehreren Durchgängen mit Pinselstrichen nach, von großen zu kleinen.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Pinsel</source>
        <translation>Die Pinselform der Striche.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Durchgänge</source>
        <translation>Wie viele Durchgänge mit immer kleineren Strichen gemalt werden.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Strichgröße</source>
        <translation>Größe der ersten, größten Pinselstriche.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Farbübernahme</source>
        <translation>Wie stark ein Strich seine Farbe auf das Bild überträgt.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Zufallsmuster</source>
        <translation>Wählt eine andere zufällige Anordnung der Striche.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Relief</source>
        <translation>Wie stark die Farbe als Relief hervortritt.</translation>
    </message>
    <message>
        <source>tooltip AR Paintbrush Lichtposition</source>
        <translation>Woher das Licht auf das Relief fällt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Malt das Bild als Aquarell auf weißes Papier: große Striche in ruhigen, kleine in detailreichen Bereichen.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Pinsel</source>
        <translation>Die Pinselform der Striche.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Durchgänge</source>
        <translation>Wie viele Durchgänge mit immer kleineren Strichen gemalt werden.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Farbübernahme</source>
        <translation>Wie deckend ein Strich seine Farbe aufträgt.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Detailstärke</source>
        <translation>Wie stark feine Details über die Strichgröße entscheiden.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Größenabfall</source>
        <translation>Wie schnell die Striche von Durchgang zu Durchgang kleiner werden.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Detailbandbreite</source>
        <translation>Wie eng ein Durchgang auf seine Detailstufe beschränkt ist.</translation>
    </message>
    <message>
        <source>tooltip AR AquaPaintbrush Zufallsmuster</source>
        <translation>Wählt eine andere zufällige Anordnung der Striche.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Überzieht das Bild mit kurzen, schrägen Federstrichen in seinen eigenen Farben.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichdichte</source>
        <translation>Wie viele Striche gezeichnet werden.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichlänge</source>
        <translation>Wie lang die Striche sind.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Neigung</source>
        <translation>Nach welcher Seite die Striche geneigt sind; in der Mitte senkrecht.</translation>
    </message>
    <message>
        <source>tooltip AR Hatching Strichstärke</source>
        <translation>Wie deutlich die Striche sichtbar sind.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Weiches, cremiges Licht mit warmer Farbe.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Stärke</source>
        <translation>Wie stark der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Dynamik</source>
        <translation>Wie stark die Helligkeitsdynamik verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Körnung</source>
        <translation>Menge des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip LO StyleButtercream Farbe</source>
        <translation>Die Farbe des Looks.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Der Look einer einfachen Kunststoffkamera: Unschärfe, Farbsäume und dunkle Ecken.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Stärke</source>
        <translation>Wie stark der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Dynamik</source>
        <translation>Wie stark die Helligkeitsdynamik verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Körnung</source>
        <translation>Menge des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHolga Zentrum</source>
        <translation>Die Mitte des Bildkreises.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Ein weicher, leuchtender Schleier über einem kontrastreichen Bild.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Stärke</source>
        <translation>Wie stark der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Dynamik</source>
        <translation>Wie stark die Helligkeitsdynamik verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleOrton Körnung</source>
        <translation>Menge des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Kräftige Farben, helle Mitte und dunkle Ränder.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Stärke</source>
        <translation>Wie stark der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Dynamik</source>
        <translation>Wie stark die Helligkeitsdynamik verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Körnung</source>
        <translation>Menge des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLomo Zentrum</source>
        <translation>Die Mitte des Bildkreises.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleVarnik</source>
        <translation>Harter, entsättigter Look mit betonten Details.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Stärke</source>
        <translation>Wie stark der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Dynamik</source>
        <translation>Wie stark die Helligkeitsdynamik verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Details</source>
        <translation>Wie stark Details betont werden.</translation>
    </message>
    <message>
        <source>tooltip LO StyleVarnik Entsättigung</source>
        <translation>Wie stark die Farben zurückgenommen werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Der Look eines Lith-Abzugs: tiefe Schatten, getönte Lichter.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Stärke</source>
        <translation>Wie stark der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Dynamik</source>
        <translation>Wie stark die Helligkeitsdynamik verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Körnung</source>
        <translation>Menge des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLithPrint Farbe</source>
        <translation>Die Farbe des Looks.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Der Look eines Infrarotfilms: helles Laub, dunkler Himmel.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Stärke</source>
        <translation>Wie stark der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Dynamik</source>
        <translation>Wie stark die Helligkeitsdynamik verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleInfrared Körnung</source>
        <translation>Menge des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Ein helles, luftiges Bild mit wenig Schatten.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Gradation</source>
        <translation>Stärke der Helligkeitskurve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Kontrast</source>
        <translation>Stärke des Kontrasts.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Farbintensität</source>
        <translation>Wie kräftig die Farben bleiben.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Weichheit</source>
        <translation>Wie weich feine Kontraste werden.</translation>
    </message>
    <message>
        <source>tooltip LO StyleHighKey Tönung</source>
        <translation>Stärke der Farbtönung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Ein dunkles, dramatisches Bild mit tiefen Schatten.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Gradation</source>
        <translation>Stärke der Helligkeitskurve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Kontrast</source>
        <translation>Stärke des Kontrasts.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Farbintensität</source>
        <translation>Wie kräftig die Farben bleiben.</translation>
    </message>
    <message>
        <source>tooltip LO StyleLowKey Weichheit</source>
        <translation>Wie weich feine Kontraste werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Verschobene Farbkurven wie bei einem crossentwickelten Film.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Rot</source>
        <translation>Biegt die Rotkurve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Grün</source>
        <translation>Biegt die Grünkurve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Blau</source>
        <translation>Biegt die Blaukurve.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Dynamik</source>
        <translation>Wie stark die Helligkeitsdynamik verstärkt wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Körnung</source>
        <translation>Menge des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip LO StyleCross Randlicht</source>
        <translation>Licht von den Bildrändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Färbt grünes Laub herbstlich.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Herbstfärbung</source>
        <translation>Wie weit Grün zu Herbstfarben wird.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Helligkeit</source>
        <translation>Heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Sättigung</source>
        <translation>Mehr oder weniger Sättigung.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Körnung</source>
        <translation>Menge des Filmkorns.</translation>
    </message>
    <message>
        <source>tooltip LO StyleIndianSummer Leuchten</source>
        <translation>Stärke des weichen Leuchtens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Gibt dem Bild die Farbstimmung einer von dreißig Vorlagen.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Vorlage</source>
        <translation>Welche der dreißig Vorlagen die Farbstimmung gibt.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Stärke</source>
        <translation>Wie stark der Look wirkt.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Heller oder dunkler.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Stärke des Kontrasts.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Sättigung</source>
        <translation>Mehr oder weniger Sättigung.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Blautöne schützen</source>
        <translation>Wie weit Blautöne wie der Himmel geschont werden.</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne schützen</source>
        <translation>Wie weit Hauttöne geschont werden.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Lässt die Kanten des Bildes als Licht leuchten.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Leuchtkraft</source>
        <translation>Wie hell das Licht leuchtet.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Kantenschwelle</source>
        <translation>Wie stark eine Kante sein muss, damit sie leuchtet.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Lichtfarbe</source>
        <translation>Ob das Licht grau oder in kräftigeren Farben leuchtet.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Leuchtweite</source>
        <translation>Wie weit das Licht um die Kanten strahlt.</translation>
    </message>
    <message>
        <source>tooltip AR LightPaint Bildanteil</source>
        <translation>Wie viel vom Bild unter dem Licht sichtbar bleibt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Zeichnet das Bild mit Kreide auf eine farbige Tafel.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Kreide</source>
        <translation>Wählt die Struktur der Kreide.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Kantenempfindlichkeit</source>
        <translation>Wie viele schwache Kanten Kreide erhalten.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Feinheit</source>
        <translation>Wie fein die Kreidestriche und ihre Struktur werden.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Weißanteil</source>
        <translation>Wie weiß die Kreide statt in der Farbe des Bildes zeichnet.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Bildanteil</source>
        <translation>Wie viel vom Bild auf der Tafel durchscheint.</translation>
    </message>
    <message>
        <source>tooltip AR ChalkPaint Tafelfarbe</source>
        <translation>Die Farbe der Tafel.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelB Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelG Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA ChannelR Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Detail</source>
        <translation>Wie fein die Strukturen sind, die zählen.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Detail Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Breite</source>
        <translation>Breite des Verlaufs.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Verlauf</source>
        <translation>Linie, entlang der die Maske voll ist.</translation>
    </message>
    <message>
        <source>tooltip MA Gradient Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Highlights Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Luminance Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Midtones Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Maximum</source>
        <translation>Obere Grenze des Helligkeitsbereichs.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Minimum</source>
        <translation>Untere Grenze des Helligkeitsbereichs.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA MinMax Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Detail</source>
        <translation>Wie fein die Strukturen sind, die zählen.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA NonDetail Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Toleranz</source>
        <translation>Wie weit die Töne abweichen dürfen.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA ProtectSkin Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Saturation Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Helligkeit</source>
        <translation>Hebt die Maske an.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Kontrast</source>
        <translation>Kontrast der Maske.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Shadows Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Horizont</source>
        <translation>Bis zu dieser Höhe wird Himmel gesucht.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Toleranz</source>
        <translation>Wie weit die Töne abweichen dürfen.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Weichzeichnen</source>
        <translation>Wie weich die Maske wird.</translation>
    </message>
    <message>
        <source>tooltip MA Sky Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Mitte</source>
        <translation>Mitte der Vignette.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Größe der Vignette.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Umkehren</source>
        <translation>Kehrt die Maske um.</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Überlagern</source>
        <translation>Zeigt die Maske grau über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Maske aus dem Blauanteil.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Maske aus dem Grünanteil.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Maske aus dem Rotanteil.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Maske der detailreichen Bildteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Maske entlang einer Linie.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Maske der hellen Bildteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Maske aus der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Maske der mittleren Töne.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Maske eines Helligkeitsbereichs.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Maske der glatten Flächen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Maske, die Hauttöne ausspart.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Beendet die Maskierung: die folgenden Effekte wirken überall.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Maske aus der Sättigung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Maske der dunklen Bildteile.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Maske des Himmels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Runde Maske um einen Mittelpunkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Legt eine Stoffstruktur über das Bild, die es schattiert und verschiebt.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Stoff</source>
        <translation>Welcher Stoff aufgelegt wird.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Kacheln</source>
        <translation>Wie oft sich der Stoff über die kürzere Bildseite wiederholt.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Relief</source>
        <translation>Wie stark der Stoff das Bild schattiert.</translation>
    </message>
    <message>
        <source>tooltip ST Cloth Verschiebung</source>
        <translation>Wie weit der Stoff das Bild verschiebt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Legt Risse über das Bild, die es schattieren und verschieben.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Risse</source>
        <translation>Welche Risse aufgelegt werden.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Kacheln</source>
        <translation>Wie oft sich die Risse über die kürzere Bildseite wiederholen.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Relief</source>
        <translation>Wie stark die Risse das Bild schattieren.</translation>
    </message>
    <message>
        <source>tooltip ST Crack Verschiebung</source>
        <translation>Wie weit die Risse das Bild verschieben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Druckt das Bild auf getöntes Papier.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Papier</source>
        <translation>Welches Papier verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Kacheln</source>
        <translation>Wie oft sich das Papier über die kürzere Bildseite wiederholt.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Stärke</source>
        <translation>Wie stark das Papier das Bild tönt und verschiebt.</translation>
    </message>
    <message>
        <source>tooltip ST Paper Tönung</source>
        <translation>Die Farbe des Papiers.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Prägt das Bild in ein beleuchtetes Metall.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Metall</source>
        <translation>Welches Metall verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Kacheln</source>
        <translation>Wie oft sich das Metall über die kürzere Bildseite wiederholt.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Stärke</source>
        <translation>Wie stark das Metall das Bild prägt.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Verschiebung</source>
        <translation>Wie weit das Relief das Bild verschiebt.</translation>
    </message>
    <message>
        <source>tooltip ST Metal Licht</source>
        <translation>Woher das Licht fällt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Prägt Wellen in das Bild und beleuchtet sie.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Wellen</source>
        <translation>Welche Wellen verwendet werden.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Stärke</source>
        <translation>Wie stark die Wellen das Bild prägen.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Verschiebung</source>
        <translation>Wie weit die Wellen das Bild verschieben.</translation>
    </message>
    <message>
        <source>tooltip ST Wave Licht</source>
        <translation>Woher das Licht fällt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Zerlegt das Bild in beleuchtete Puzzleteile.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Puzzle</source>
        <translation>Welches Puzzle verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Kacheln</source>
        <translation>Wie oft sich das Puzzle über das Bild wiederholt.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Schattierung</source>
        <translation>Wie hart die Kanten der Teile schattiert werden.</translation>
    </message>
    <message>
        <source>tooltip ST Puzzle Licht</source>
        <translation>Woher das Licht fällt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Drückt eine Steinstruktur in das Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Stein</source>
        <translation>Welcher Stein verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Kacheln</source>
        <translation>Wie oft sich der Stein über die kürzere Bildseite wiederholt.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Relief</source>
        <translation>Wie stark der Stein das Bild schattiert.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Verschiebung</source>
        <translation>Wie weit der Stein das Bild verschiebt.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Drehung</source>
        <translation>Wie weit der Stein gedreht wird.</translation>
    </message>
    <message>
        <source>tooltip ST Stone Versatz</source>
        <translation>Wohin die Struktur verschoben wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Dunkelt oder hellt die Bildränder mit einer Vignettentextur ab.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Vignette</source>
        <translation>Welche Vignette verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Stärke</source>
        <translation>Wie stark die Ränder abgedunkelt (rechts) oder aufgehellt (links) werden.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Verlauf</source>
        <translation>Wie weit die Vignette zur Bildmitte gezogen wird.</translation>
    </message>
    <message>
        <source>tooltip ST Vignette Zentrum</source>
        <translation>Der Ausschnitt der Vignette.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Legt einen Filmrahmen über das Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Rahmen</source>
        <translation>Welcher Rahmen aufgelegt wird.</translation>
    </message>
    <message>
        <source>tooltip ST Filmframe Stärke</source>
        <translation>Wie stark der Rahmen eingerechnet wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Projiziert das Bild in eine Camera obscura.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Raum</source>
        <translation>Welcher Raum verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Bildanteil</source>
        <translation>Wie hell das projizierte Bild gegenüber dem Raumlicht ist.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Tiefe</source>
        <translation>Wie tief der Schirm der Projektion ist.</translation>
    </message>
    <message>
        <source>tooltip ST Projection Drehen</source>
        <translation>Zeigt das Bild auf dem Kopf, wie in einer Camera obscura.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Tont das Bild mit den Farben einer Tonungstextur.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Tonung</source>
        <translation>Welche Tonung verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Stärke</source>
        <translation>Wie stark die Farben der Tonung das Bild ersetzen.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Drehung</source>
        <translation>Wie weit die Tonungstextur gedreht wird.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Farbton</source>
        <translation>Verschiebt den Farbton der Tonung.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Sättigung</source>
        <translation>Verschiebt die Sättigung der Tonung.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Schatten</source>
        <translation>Wie stark die Schatten zu Mittelgrau gezogen werden.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Lichter</source>
        <translation>Wie stark die Lichter zu Mittelgrau gezogen werden.</translation>
    </message>
    <message>
        <source>tooltip ST Tone Mischung</source>
        <translation>Wie viel Tonung jede Helligkeit erhält.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Streut Staubteilchen über das Bild.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Staub</source>
        <translation>Welche Staubformen verwendet werden.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Anzahl</source>
        <translation>Wie viele Staubteilchen gestreut werden.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Größe</source>
        <translation>Wie groß die Staubteilchen sind.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Stärke</source>
        <translation>Dunkler Staub rechts der Mitte, heller Staub links davon.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Variation</source>
        <translation>Eine andere Verteilung der Staubteilchen.</translation>
    </message>
    <message>
        <source>tooltip ST Dust Versatz</source>
        <translation>Verschiebt alle Staubteilchen.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Wölbung</source>
        <translation>Wie stark die Bildmitte nach vorn gewölbt wird.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zentrum</source>
        <translation>Der Mittelpunkt der Wölbung.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Vergrößert das gewölbte Bild.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Durchgänge</source>
        <translation>Wie oft die Bildpunkte verstreut werden.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Mischung</source>
        <translation>Wie viel der eigenen Farbe jeder Bildpunkt behält.</translation>
    </message>
    <message>
        <source>tooltip GE Auflösen Muster</source>
        <translation>Wählt ein anderes Zufallsmuster.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Verdrehung</source>
        <translation>Verdreht das Bild mit dem Abstand vom Zentrum stärker.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Winkel</source>
        <translation>Der Drehwinkel des Bildes.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Zentrum</source>
        <translation>Der Punkt, um den sich das Bild dreht.</translation>
    </message>
    <message>
        <source>tooltip GE Drehen Zoom</source>
        <translation>Vergrößert das gedrehte Bild.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Blau</source>
        <translation>Verschiebt den Blaukanal zum Rand hin.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Grün</source>
        <translation>Verschiebt den Grünkanal zum Rand hin.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Linse</source>
        <translation>Die Stärke der Linse, die die Farbkanäle biegt.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Linsenmitte</source>
        <translation>Die Mitte der Linse.</translation>
    </message>
    <message>
        <source>tooltip GE Farbsäume Rot</source>
        <translation>Verschiebt den Rotkanal zum Rand hin.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Größe</source>
        <translation>Wie oft sich die Glasstruktur über das Bild wiederholt.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Licht</source>
        <translation>Woher das Licht auf das Glas fällt.</translation>
    </message>
    <message>
        <source>tooltip GE Glasstruktur Stärke</source>
        <translation>Wie stark das Glas das Bild bricht und schattiert.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Winkel</source>
        <translation>Richtet einen schiefen Horizont gerade, bis zu 10 Grad in jede Richtung.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zentrum</source>
        <translation>Der Punkt, um den das Bild gedreht wird.</translation>
    </message>
    <message>
        <source>tooltip GE Horizont Zoom</source>
        <translation>Vergrößert das Bild, damit keine Ecken fehlen.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Linsenmitte</source>
        <translation>Die Mitte der Linse.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Verzeichnung</source>
        <translation>Gleicht eine tonnen- oder kissenförmige Verzeichnung aus.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Radius</source>
        <translation>Die Größe des Bereichs, den der Magnet verzieht.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Zieht das Bild zum Zentrum hin oder stößt es ab.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Der Mittelpunkt des Magneten.</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Vergrößert das verzogene Bild.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Kippt das Bild um die senkrechte Achse.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Kippt das Bild um die waagrechte Achse.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Der Punkt, durch den die Kippachsen laufen.</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Vergrößert das gekippte Bild.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Größe</source>
        <translation>Wie groß das Bild im schwarzen Rahmen bleibt.</translation>
    </message>
    <message>
        <source>tooltip GE Rahmen Zentrum</source>
        <translation>Wohin das verkleinerte Bild rückt.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Horizontal</source>
        <translation>Schert die Zeilen gegeneinander.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Vertikal</source>
        <translation>Schert die Spalten gegeneinander.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zentrum</source>
        <translation>Der Punkt, der beim Scheren bleibt.</translation>
    </message>
    <message>
        <source>tooltip GE Scheren Zoom</source>
        <translation>Vergrößert das gescherte Bild.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln horizontal Achse</source>
        <translation>Die senkrechte Spiegelachse.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln horizontal Stärke</source>
        <translation>Welche Seite gespiegelt wird und wie deckend.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln vertikal Achse</source>
        <translation>Die waagrechte Spiegelachse.</translation>
    </message>
    <message>
        <source>tooltip GE Spiegeln vertikal Stärke</source>
        <translation>Welche Hälfte gespiegelt wird und wie deckend.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Breite</source>
        <translation>Streckt oder staucht das Bild in der Breite.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Höhe</source>
        <translation>Streckt oder staucht das Bild in der Höhe.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Zentrum</source>
        <translation>Der Punkt, der beim Strecken bleibt.</translation>
    </message>
    <message>
        <source>tooltip GE Strecken Zoom</source>
        <translation>Vergrößert das gestreckte Bild.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Drehung</source>
        <translation>Wie stark und in welche Richtung der Strudel dreht.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Radius</source>
        <translation>Die Größe des Strudels.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Zentrum</source>
        <translation>Der Mittelpunkt des Strudels.</translation>
    </message>
    <message>
        <source>tooltip GE Strudel Zoom</source>
        <translation>Vergrößert das verwirbelte Bild.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Breite</source>
        <translation>Staucht das Bild zur linken oder rechten Seite hin.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Höhe</source>
        <translation>Staucht das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Links/Rechts</source>
        <translation>Verengt das Bild zur linken oder rechten Seite.</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Oben/Unten</source>
        <translation>Verengt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip GE Verschieben Horizontal</source>
        <translation>Verschiebt das Bild seitlich; was hinausläuft, kommt auf der anderen Seite wieder herein.</translation>
    </message>
    <message>
        <source>tooltip GE Verschieben Vertikal</source>
        <translation>Verschiebt das Bild nach oben oder unten; was hinausläuft, kommt auf der anderen Seite wieder herein.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude horizontal</source>
        <translation>Wie weit die Wellen das Bild seitlich verschieben.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Amplitude vertikal</source>
        <translation>Wie weit die Wellen das Bild nach oben und unten verschieben.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz horizontal</source>
        <translation>Wie dicht die Wellen in der Breite liegen.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Frequenz vertikal</source>
        <translation>Wie dicht die Wellen in der Höhe liegen.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Glanz</source>
        <translation>Wie stark die Lichtreflexe des Wassers je Helligkeit glänzen.</translation>
    </message>
    <message>
        <source>tooltip GE Wellen Zoom</source>
        <translation>Vergrößert das gewellte Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Verkleinert das Bild in einen schwarzen Rahmen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Wölbt die Bildmitte wie ein Luftkissen nach vorn.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Erzeugt oder entfernt Farbsäume zum Bildrand hin.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Verstreut die Bildpunkte zufällig in ihrer Umgebung.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Zeigt das Bild wie durch strukturiertes Glas.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Spiegelt eine Seite des Bildes auf die andere.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Richtet einen schiefen Horizont gerade.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Gleicht die Verzeichnung des Objektivs aus.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Verzieht das Bild um einen Punkt wie ein Magnet.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Verschiebt das Bild mit Umlauf an den Rändern.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Korrigiert stürzende Linien durch Kippen des Bildes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Dreht und verdreht das Bild um einen Punkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Schert das Bild schräg.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Streckt oder staucht das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Verzieht das Bild zu einem Trapez.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Verwirbelt das Bild um einen Punkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Spiegelt eine Hälfte des Bildes auf die andere.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Zeigt das Bild wie durch bewegtes Wasser.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Legt einen leuchtenden Lichtschein über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Lässt die Ränder des Bildes leuchten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Zieht Laserstrahlen über das Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Ahmt Lichteinfall einer fehlerhaften Belichtung nach.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Lässt Licht wie durch ein Fenster auf das Bild fallen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Beleuchtet das Bild mit einem farbigen Spotlicht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Zündet ein Feuerwerk über dem Bild.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Fügt die Reflexe einer Lichtquelle im Objektiv hinzu.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Legt einen weichen Schein um eine Lichtquelle.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Licht</source>
        <translation>Welches Lichtmotiv verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Drehung</source>
        <translation>Dreht das Licht.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Stärke</source>
        <translation>Wie hell das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Farbton</source>
        <translation>Verschiebt den Farbton des Lichts.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Sättigung</source>
        <translation>Wie farbig das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Zentrum</source>
        <translation>Wo die Mitte des Lichts liegt.</translation>
    </message>
    <message>
        <source>tooltip LI Glow Verlauf</source>
        <translation>Bei welcher Helligkeit des Bildes das Licht wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Rand</source>
        <translation>Welcher Lichtrand verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Drehung</source>
        <translation>Dreht das Licht.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Stärke</source>
        <translation>Wie hell das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Schein</source>
        <translation>Wie stark und weit das Licht nachglüht.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Farbton</source>
        <translation>Verschiebt den Farbton des Lichts.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Sättigung</source>
        <translation>Wie farbig das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI LightBorder Verlauf</source>
        <translation>Bei welcher Helligkeit des Bildes das Licht wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Laser</source>
        <translation>Welche Laserstrahlen verwendet werden.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Drehung</source>
        <translation>Dreht das Licht.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Stärke</source>
        <translation>Wie hell das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Schein</source>
        <translation>Wie stark und weit das Licht nachglüht.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Farbton</source>
        <translation>Verschiebt den Farbton des Lichts.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Sättigung</source>
        <translation>Wie farbig das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Laser Verlauf</source>
        <translation>Bei welcher Helligkeit des Bildes das Licht wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Fehler</source>
        <translation>Welcher Belichtungsfehler verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Drehung</source>
        <translation>Dreht das Licht.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Stärke</source>
        <translation>Wie hell das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Schein</source>
        <translation>Wie stark und weit das Licht nachglüht.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Farbton</source>
        <translation>Verschiebt den Farbton des Lichts.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Sättigung</source>
        <translation>Wie farbig das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI FaultExposure Verlauf</source>
        <translation>Bei welcher Helligkeit des Bildes das Licht wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Fenster</source>
        <translation>Welches Fenster das Licht wirft.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Drehung</source>
        <translation>Dreht das Licht.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Stärke</source>
        <translation>Wie hell das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Schein</source>
        <translation>Wie stark und weit das Licht nachglüht.</translation>
    </message>
    <message>
        <source>tooltip LI LightWindow Verlauf</source>
        <translation>Bei welcher Helligkeit des Bildes das Licht wirkt.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Spot</source>
        <translation>Welche Form der Spot hat.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Drehung</source>
        <translation>Dreht das Licht.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Stärke</source>
        <translation>Wie hell das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Bündelung</source>
        <translation>Wie eng das Licht zur Mitte gebündelt ist.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Zentrum</source>
        <translation>Wo die Mitte des Lichts liegt.</translation>
    </message>
    <message>
        <source>tooltip LI Spot Lichtfarbe</source>
        <translation>Die Farbe des Lichts.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Feuerwerk</source>
        <translation>Welches Feuerwerk verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Drehung</source>
        <translation>Dreht das Licht.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Stärke</source>
        <translation>Wie hell das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Farbton</source>
        <translation>Verschiebt den Farbton des Lichts.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Sättigung</source>
        <translation>Wie farbig das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Streuung</source>
        <translation>Wie weit die Funken verstreut werden.</translation>
    </message>
    <message>
        <source>tooltip LI Firework Zentrum</source>
        <translation>Wo die Mitte des Lichts liegt.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Helligkeit</source>
        <translation>Wie hell die Reflexe sind.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Form</source>
        <translation>Ob die Reflexe rautenförmig, rund oder eckig sind.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Strahlen</source>
        <translation>Wie viele Strahlen die Reflexe zeigen.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Strahlenstärke</source>
        <translation>Wie deutlich die Strahlen sind.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Lichtquelle</source>
        <translation>Wo die Lichtquelle liegt.</translation>
    </message>
    <message>
        <source>tooltip LI LensFlare Lichtfarbe</source>
        <translation>Die Farbe des Lichts.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Helligkeit</source>
        <translation>Wie hell die Reflexe sind.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Größe</source>
        <translation>Wie groß das Licht erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Form</source>
        <translation>Ob die Reflexe rautenförmig, rund oder eckig sind.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Strahlen</source>
        <translation>Wie viele Strahlen die Reflexe zeigen.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Strahlenstärke</source>
        <translation>Wie deutlich die Strahlen sind.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Lichtquelle</source>
        <translation>Wo die Lichtquelle liegt.</translation>
    </message>
    <message>
        <source>tooltip LI LensGlow Lichtfarbe</source>
        <translation>Die Farbe des Lichts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Lässt farbiges Licht in das Bild fallen.</translation>
    </message>
    <message>
        <source>tooltip LI Light Licht</source>
        <translation>Welches Lichtmotiv verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip LI Light Stärke</source>
        <translation>Wie hell das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Light Farbton</source>
        <translation>Verschiebt den Farbton des Lichts.</translation>
    </message>
    <message>
        <source>tooltip LI Light Sättigung</source>
        <translation>Wie farbig das Licht ist.</translation>
    </message>
    <message>
        <source>tooltip LI Light Ausschnitt</source>
        <translation>Welcher Teil des Lichtmotivs über dem Bild liegt.</translation>
    </message>
    <message>
        <source>tooltip LI Light Verlauf</source>
        <translation>Bei welcher Helligkeit des Bildes das Licht wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Belichtet ein zweites Bild über das Foto.</translation>
    </message>
    <message>
        <source>tooltip LI Double Bild</source>
        <translation>Welches Bild darüber belichtet wird; das erste ist das Foto selbst.</translation>
    </message>
    <message>
        <source>tooltip LI Double Stärke</source>
        <translation>Wie stark das zweite Bild erscheint.</translation>
    </message>
    <message>
        <source>tooltip LI Double Kontrast</source>
        <translation>Der Kontrast des zweiten Bildes.</translation>
    </message>
    <message>
        <source>tooltip LI Double Sättigung</source>
        <translation>Wie farbig das zweite Bild ist.</translation>
    </message>
    <message>
        <source>tooltip LI Double Ausschnitt</source>
        <translation>Welcher Teil des zweiten Bildes über dem Foto liegt.</translation>
    </message>
    <message>
        <source>tooltip LI Double Verlauf</source>
        <translation>Bei welcher Helligkeit des Fotos das zweite Bild erscheint.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Beleuchtet das Bild wie zu einer anderen Tageszeit.</translation>
    </message>
    <message>
        <source>tooltip LI Daytime Uhrzeit</source>
        <translation>Die Tageszeit, zu der das Bild erscheinen soll.</translation>
    </message>
    <message>
        <source>tooltip LI Daytime Verlauf</source>
        <translation>Bei welcher Helligkeit das neue Licht wirkt.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Färbt das Bild wie zu einer anderen Jahreszeit.</translation>
    </message>
    <message>
        <source>tooltip LI Yeartime Jahreszeit</source>
        <translation>Die Jahreszeit, von Winter über Frühling, Sommer und Herbst zurück zum Winter.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Verstärkt feine und grobe Details, ohne Kanten zu überzeichnen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Verstärkt die Details in den Bereichen einer gewählten Farbe.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Hebt Flächen gegen ihre Umgebung ab, wie gemalt.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Radius</source>
        <translation>Wie weit die Umgebung eines Bildpunkts reicht.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Radius</source>
        <translation>Wie weit die Umgebung eines Bildpunkts reicht.</translation>
    </message>
    <message>
        <source>tooltip EN ArtworkEnhance Radius</source>
        <translation>Wie weit die Umgebung eines Bildpunkts reicht.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Details</source>
        <translation>Wie stark die Details verstärkt werden.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Mikrodetails</source>
        <translation>Wie viel davon auf die feinsten Details fällt.</translation>
    </message>
    <message>
        <source>tooltip EN Enhance Helligkeiten</source>
        <translation>Bei welcher Helligkeit die Verstärkung wirkt.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Stärke</source>
        <translation>Wie stark die Details der Farbe verstärkt werden.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Mikrokontrast</source>
        <translation>Wie viel davon auf die feinsten Details fällt.</translation>
    </message>
    <message>
        <source>tooltip EN ColorEnhance Farbe</source>
        <translation>Die Farbe, deren Bereiche verstärkt werden.</translation>
    </message>
    <message>
        <source>tooltip EN ArtworkEnhance Stärke</source>
        <translation>Wie deutlich sich die Flächen abheben.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Setzt einen verzweigten Blitz zwischen zwei Punkte.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Dicke</source>
        <translation>Wie dick der Blitz ist.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Energie</source>
        <translation>Wie weit und hell der Blitz reicht.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Verzweigung</source>
        <translation>Wie oft sich der Blitz verzweigt.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Aura</source>
        <translation>Wie stark der weiche Schein um den Blitz leuchtet.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Zickzack</source>
        <translation>Wie unruhig der Blitz verläuft.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Variante</source>
        <translation>Wählt eine andere Form desselben Blitzes.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Bahn</source>
        <translation>Anfang und Ende des Blitzes.</translation>
    </message>
    <message>
        <source>tooltip NA Flash Farbe</source>
        <translation>Die Farbe des Blitzes.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Verwandelt den Himmel in eine Nacht mit funkelnden Sternen.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Anzahl</source>
        <translation>Wie viele Sterne erscheinen.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Größe</source>
        <translation>Wie groß die Sterne sind.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Farbauswahl</source>
        <translation>Wie genau eine Bildfarbe der Himmelsfarbe gleichen muss, um zur Nacht zu werden.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Horizont</source>
        <translation>Bis wohin der Himmel reicht.</translation>
    </message>
    <message>
        <source>tooltip NA Stars Himmelsfarbe</source>
        <translation>Die Farbe des Himmels, der zur Nacht wird.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Lässt einen Vorhang aus Polarlicht über dem Himmel leuchten.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Helligkeit</source>
        <translation>Wie hell das Polarlicht leuchtet.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Höhe</source>
        <translation>Wie hoch der Lichtvorhang reicht.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Wellen</source>
        <translation>Wie stark der Vorhang wogt.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Variante</source>
        <translation>Wählt eine andere Form des Vorhangs.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Band</source>
        <translation>Der Weg des Lichtvorhangs über das Bild.</translation>
    </message>
    <message>
        <source>tooltip NA PolarLight Farbe</source>
        <translation>Die Farbe des Polarlichts.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Lässt Regen über das Bild fallen.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Dichte</source>
        <translation>Wie viele Tropfen fallen.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Länge</source>
        <translation>Wie lang die Regenstreifen sind.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Neigung</source>
        <translation>In welche Richtung der Regen fällt.</translation>
    </message>
    <message>
        <source>tooltip NA Rain Zartheit</source>
        <translation>Wie blass die Tropfen erscheinen.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Lässt Schneeflocken über das Bild fallen.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Dichte</source>
        <translation>Wie viele Flocken fallen.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Flockengröße</source>
        <translation>Wie viele große Flocken dabei sind.</translation>
    </message>
    <message>
        <source>tooltip NA Snow Helligkeit</source>
        <translation>Wie hell die Flocken leuchten.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Setzt einen Mond mit wählbarer Phase an den Himmel.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Größe</source>
        <translation>Wie groß der Mond ist.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Phase</source>
        <translation>Die Mondphase, von Neumond über Vollmond zurück zu Neumond.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Helligkeit</source>
        <translation>Wie hell der Mond leuchtet.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Tönung</source>
        <translation>Von weißem über gelbes zu rotem Mondlicht.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Hof</source>
        <translation>Wie stark der Lichthof um den Mond ist.</translation>
    </message>
    <message>
        <source>tooltip NA Moon Zentrum</source>
        <translation>Wo der Mond steht.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Legt ein Band aus Nebel entlang einer Linie über das Bild.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Nebel</source>
        <translation>Welche Nebelstruktur verwendet wird.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Breite</source>
        <translation>Wie breit das Nebelband ist.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Stärke</source>
        <translation>Wie dicht der Nebel ist.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Lichterschutz</source>
        <translation>Wie sehr helle Bildstellen vom Nebel verschont bleiben.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Verlauf</source>
        <translation>Die Linie, entlang der der Nebel liegt.</translation>
    </message>
    <message>
        <source>tooltip NA TiltFog Nebelfarbe</source>
        <translation>Die Farbe des Nebels.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Spannt einen Regenbogen über das Bild.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Helligkeit</source>
        <translation>Wie kräftig der Regenbogen leuchtet.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Größe</source>
        <translation>Wie groß der Bogen ist.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Bandbreite</source>
        <translation>Wie breit das Farbband ist.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Anfang</source>
        <translation>Wo der Bogen links beginnt.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Ende</source>
        <translation>Wo der Bogen rechts endet.</translation>
    </message>
    <message>
        <source>tooltip NA Regenbogen Zentrum</source>
        <translation>Der höchste Punkt des Bogens.</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Verwandelt den unteren Bildteil in Wasser, das den oberen spiegelt.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Stärke</source>
        <translation>Wie deutlich das Spiegelbild ist.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Höhe</source>
        <translation>Wie hoch das Spiegelbild ist; die Mitte spiegelt genau.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Wellen</source>
        <translation>Wie bewegt das Wasser ist.</translation>
    </message>
    <message>
        <source>tooltip NA Reflection Horizont</source>
        <translation>Wo das Wasser beginnt.</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>tooltip GPS auf OpenStreetMap öffnen</source>
        <translation>Zeigt den Aufnahmeort des Fotos auf einer Karte von OpenStreetMap im Webbrowser.</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Zeigt die Verteilung der Helligkeit.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Zeigt die Verteilung des Rotkanals.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Zeigt die Verteilung des Grünkanals.</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Zeigt die Verteilung des Blaukanals.</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Zeigt die Verteilung aufsummiert von dunkel nach hell.</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Tooltip DisplayQuality</source>
        <translation>Glatte Darstellung des vergrößerten oder verkleinerten Bildes</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>vertikal spiegeln</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Klicken oder ziehen Sie im Feld, um die Grundfarbe der Oberfläche zu wählen.</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>Die gewählte Grundfarbe.</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Zeigt das Feld mit hellen Farben für eine helle Oberfläche.</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Rundet die Ecken von Schaltflächen, Feldern und Rahmen ab.</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Verwendet die gewählte Farbe und das gewählte Design für die Oberfläche.</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Schließt das Fenster und behält den aktuellen Stil.</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Vergleichsfenster</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Senkrechte Trennlinie zwischen dem Original und dem bearbeiteten Bild.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Waagrechte Trennlinie zwischen dem Original und dem bearbeiteten Bild.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Diagonale Trennlinie von oben rechts nach unten links.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Diagonale Trennlinie von oben links nach unten rechts.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Original und bearbeitetes Bild tauschen die Seiten.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Markiert Helligkeitsbereiche im Bild mit einer Schraffur.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Art der Markierung: um die beiden Schwellen, zwischen ihnen oder außerhalb.</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Untere und obere Helligkeitsschwelle; ein Doppelklick setzt einen Regler zurück.</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Geteilte Ansicht: links das Original, rechts das bearbeitete Bild.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Geteilte Ansicht: links das bearbeitete Bild, rechts das Original.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Derselbe Ausschnitt nebeneinander, das Original zuerst.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Derselbe Ausschnitt nebeneinander, das bearbeitete Bild zuerst.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Übersicht des ganzen Bildes; ein Klick springt zu der Stelle.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Lupe: zeigt die Stelle unter der Maus dreifach vergrößert.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Lupe mittig über der Maus.</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Lupe neben der Maus.</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_VELORIN</source>
        <translation>Originalbild</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_VELORIN</source>
        <translation>Bearbeitetes Bild</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Schließt den Vergleich und verwirft ihn.</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Schließt den Vergleich.</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Critical error</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Keine Voreinstellungen für die Nachbearbeitung gefunden! Bitte neu installieren...</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Zeigt die Voreinstellungen der gewählten Kategorie nebeneinander auf dem aktuellen Bild</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Zeigt nur die Voreinstellungen, deren Name oder Suchfilter diesen Text enthält</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Wählen Sie einen Suchfilter der Voreinstellungen</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Klicken Sie auf das Bild, um diese Voreinstellung anzuwenden</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Eigener Suchtext</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Kein Suchfilter</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget velorin</source>
        <translation>&lt;b&gt;Voreinstellungen&lt;/b&gt;&lt;br&gt;Jede Kachel zeigt ihren Look auf Ihrem Bild. Ein Klick auf eine Kachel wendet den Look an; mit dem Suchfeld oder einem Suchfilter finden Sie Voreinstellungen.</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>erstellt mit</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>Meine Voreinstellung</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Diesen Undo-Punkt wieder einladen.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Eine Notiz zu diesem Undo-Punkt eingeben.</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Diesen Undo-Punkt löschen.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Setzt Blickrichtung, Neigung und Zoom auf den Anfang zurück.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Kehrt die senkrechte Mausrichtung um.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Kehrt die waagerechte Mausrichtung um.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>Lässt die Kamera von selbst durch das Panorama schweifen.</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Schließt den Panorama-Betrachter.</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Panoramaansicht</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Entfernt die durchgestrichenen Varianten und rückt die übrigen zusammen.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Zeigt wieder alle Varianten in der Gesamtansicht.</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Schließt den Browser, ohne eine Variante zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Position im Bild wählen</translation>
    </message>
    <message>
        <source>eSplGradation custom</source>
        <translation>Eigene Kurve</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Spreizen</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Überspreizen</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Helles Licht</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Tiefe Schatten</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Kunstwerk</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Eigene Kurve</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Gleichmäßig</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extreme</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Konstant tief</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Extreme abschneiden</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Lichter schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Lichter und Schatten schützen</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Kurve in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Kurve aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Kurve horizontal spiegeln</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Kurve vertikal spiegeln</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Kurve in einer Datei speichern</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Kurve aus einer Datei laden</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren</source>
        <translation>Unscharfe Bilder deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren</source>
        <translation>Belichtungsprobleme deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Alle entfernen</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Belichtungsreihenanalyse</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;StencilCopy:&lt;/b&gt; überdeckt die Nahtstellen mit passenden Bildstellen.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>&lt;br&gt;&lt;b&gt;Radial:&lt;/b&gt; erhält die Mitte und blendet nach außen in das verschobene Bild über.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>&lt;br&gt;&lt;b&gt;Symmetrie:&lt;/b&gt; mischt jede Zeile und Spalte mit ihrem Spiegelbild.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>&lt;br&gt;&lt;b&gt;Kein Kantenangleich:&lt;/b&gt; verwendet das Bild unverändert.</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>&lt;br&gt;&lt;br&gt;&lt;b&gt;Sehr fein:&lt;/b&gt; kleine Flächen, für feine Körnung wie Sand oder Stoff.</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>&lt;br&gt;&lt;b&gt;Fein:&lt;/b&gt; mittlere Flächen, für die meisten Oberflächen.</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>&lt;br&gt;&lt;b&gt;Grob:&lt;/b&gt; große Flächen, für Steine, Rinde oder Wolken.</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>&lt;br&gt;&lt;br&gt;Gleicht Helligkeitsverläufe und helle oder dunkle Bereiche aus, damit sich die Textur ohne sichtbare Flecken wiederholt.</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Erstelle Vorschau der Belichtungsreihe</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Erzeuge Vorschaubilder</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Diesen Verlauf für die Geometrie übernehmen</translation>
    </message>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Verlaufsvorlage auswählen</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Ohne Korn</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Mit Filmkorn</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Bilder zunächst ohne Filmkorn bearbeiten</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Bilder zunächst mit Filmkorn bearbeiten</translation>
    </message>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Korn-Voreinstellung auswählen</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung (A)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Voreinstellung A auf dem aktuellen Bild</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung (B)</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Voreinstellung B auf dem aktuellen Bild</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Die Summe: alle Schritte von A, dann alle Schritte von B</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Voreinstellungen kombinieren&lt;/b&gt;&lt;br&gt;Wählen Sie zwei Voreinstellungen A und B. Die neue Voreinstellung führt alle Schritte von A und danach alle Schritte von B aus. Mit „Kombinieren“ vergeben Sie ihren Namen; sie erscheint unter den Benutzer-Voreinstellungen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Kontrastreich</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Dramatisch</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Hell und weich</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Dunkel und satt</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Diesen HDR-Stil als Ausgangspunkt wählen</translation>
    </message>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>HDR-Stil auswählen</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Sequenz-Player</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Spielt die Sequenz hin und zurück ab.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Spielt die Sequenz vorwärts ab.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Spielt die Sequenz rückwärts ab.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Startet oder hält die Wiedergabe an.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Bilder pro Sekunde der Wiedergabe.</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Blendet benachbarte Bilder weich ineinander über.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Zeigt die Bilder mit ihrer HDR-Gewichtung.</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Setzt die Wiedergabe auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Schließt den Sequenz-Player.</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Vergrößerung der Bildansicht; ein Doppelklick kehrt zur Anfangsvergrößerung zurück.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Zeigt die Variationsansicht, in der Staub und Kratzer hervortreten.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Stärke der Variationsansicht.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Zeigt die Vorschau mit oder ohne Korrekturen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Zeigt die Quellen aller Korrekturen, nicht nur der gewählten.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Wie gründlich die Suche nach der besten Quelle vergleicht; gilt ab der nächsten Suche.</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Exzellent</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Weiter Bereich</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Sehr weiter Bereich</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Der nächste Klick ins Bild setzt eine neue Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Größe neuer Korrekturen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Sucht für alle automatischen Korrekturen die beste Quelle neu.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Löscht alle Korrekturen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Größe der gewählten Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Lässt die Quelle der gewählten Korrektur wieder automatisch suchen.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Löscht die gewählte Korrektur.</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Schließt das Fenster; die Korrekturen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Stencil Painter</source>
        <translation>Korrekturfenster</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Korrekturparameter</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Unterstützte RAW-Kameras</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>Nur die Kameras dieses Herstellers zeigen</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Die Liste als Webseite speichern und im Browser öffnen</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Unterstützte Kameramodelle</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Mitte des Farbtonbereichs der Quellfarbe</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Farbton, zu dem die ausgewählten Farben verschoben werden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Mitte des Sättigungsbereichs der Quellfarbe</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Sättigung, zu der die ausgewählten Farben verschoben werden</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Helligkeit, unterhalb derer die Auswahl ausläuft</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Helligkeit, zu der die ausgewählten Farben verschoben werden</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Layer öffnen oder schließen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Layer an der Berechnung beteiligen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Quellfarbe im Bild aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Zielfarbe aufnehmen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Layer löschen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Layer nach oben schieben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Layer nach unten schieben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Einstellungen des Layers kopieren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Kopierte Einstellungen einfügen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Maske der veränderten Bereiche zeigen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Maske der veränderten Bereiche speichern</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Farbrad und Regler des Layers</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Regler der Quellfarbe zeigen oder verbergen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Wie weich die Auswahl an ihren Rändern ausläuft</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Quellfarbe ins Ziel kopieren</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Kontrast der Sättigung in den ausgewählten Farben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Kontrast der Helligkeit in den ausgewählten Farben</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Farbeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Quellfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Zielfarbe&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>tooltip Color Adjust Window Add Layer</source>
        <translation>Neuen Farblayer anlegen (höchstens sechs)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>tooltip Color Adjust Window Zoom</source>
        <translation>Vergrößerung der Bildansicht</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Zoom 1 to 1</source>
        <translation>Ein Bildpunkt je Bildschirmpunkt</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Radar</source>
        <translation>Das ganze Bild; der Rahmen zeigt den sichtbaren Ausschnitt. Klicken oder ziehen verschiebt ihn, das Mausrad zoomt.</translation>
    </message>
</context>
<context>
    <name>ColorModule::CHistogrammControls</name>
    <message>
        <source>tooltip Color Adjust Window Colour Under The Mouse</source>
        <translation>Farbe unter dem Mauszeiger</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>tooltip Color Adjust Window Realtime Update</source>
        <translation>Bild schon während des Ziehens neu berechnen</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Mask Color</source>
        <translation>Farbe der Maskenanzeige</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Nicht aufnehmbare Bereiche weiß statt schwarz abdecken</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>tooltip Color Adjust Window End Color Pick</source>
        <translation>Laufende Farbaufnahme beenden</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>ImageType</source>
        <translation>Motivtyp</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Die Art des Motivs, auf die die Bildvorbereitung abgestimmt wird.</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Alte Gewölbe und Innenräume mit wenig Licht</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Innenaufnahme</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Pflanzen und Blüten</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Gewässer</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Makroaufnahme</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Größe, auf die jedes geladene Bild umgerechnet wird.</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Anteil der Pixelzahl des Originals in Prozent; 100 % lässt die Größe unverändert.</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Filter, mit dem das Bild umgerechnet wird.</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Rechnet die geladenen Bilder in den gewählten Farbraum um.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Zielfarbraum der Bildvorbereitung.</translation>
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
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Stellt die Farbtemperatur der geladenen Bilder ein.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquelle, unter der das Bild aufgenommen wurde.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin.</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Einstellungen für das Umwandeln von RAW-Dateien.</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Gleicht Schatten und Lichter des RAW-Bildes aus.</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Passt die Helligkeit an die Vorschau der Kamera an.</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Setzt Schwarz- und Weißpunkt nach dem Angleichen an die Vorschau.</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Dreht geladene Bilder nach ihrer EXIF-Ausrichtung.</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entfernt Bildrauschen beim Laden.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Schnelles Entrauschen.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Gründliches Entrauschen.</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Gründlichstes und langsamstes Entrauschen.</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Wie viel Zeichnung das Entrauschen erhält.</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Dunkle Aufnahmen rauschen stärker und werden stärker entrauscht.</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Ersetzt einzelne überhelle Pixel des Sensors.</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Verbessert die Belichtung der geladenen Bilder.</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Bestimmt die Belichtungsabstände der Serie neu.</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Nimmt dunklen Bereichen den Farbstich.</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Holt Zeichnung aus hellen Bereichen.</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Arbeitet mit den unveränderten Sensordaten der RAW-Datei.</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Bilder einer Serie aneinander aus.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Schnelle Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Ausrichtung in normaler Qualität.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Genaue Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Sehr genaue Ausrichtung.</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Genaueste Ausrichtung mit sehr langer Rechenzeit.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Größe der Vergleichsbitmaps der Ausrichtung.</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>MTB-Größe 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>MTB-Größe 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>MTB-Größe 6</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Schneidet die Ränder ab, die die Ausrichtung leer lässt.</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation, mit der die Bilder verschoben werden.</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>keine Interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>lineare Interpolation</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>quadratische Interpolation</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>kubische Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>quadratische S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>kubische S-Kurven-Interpolation</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Gleicht seitliche Verschiebungen der Kamera aus.</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Gleicht Drehungen der Kamera aus.</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Gleicht Größenunterschiede zwischen den Aufnahmen aus.</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Gleicht örtliche Bewegungen im Bild aus.</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Gleicht feinste Abweichungen aus.</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung.</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit die Ausrichtung nach Übereinstimmungen sucht.</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Verfeinert die Ausrichtung in wiederholten Durchgängen.</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt Geisterbilder bewegter Objekte.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Sucht bewegte Bereiche örtlich.</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Art der bewegten Objekte.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Stärke der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Schärfe der Übergänge der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Für Serien, die beim Schwenken aufgenommen wurden.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Setzt alle Einstellungen auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Zeigt dieses Fenster vor jedem Laden einer RAW-Datei.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Übernimmt die Einstellungen und lädt weiter.</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow velorin Topic</source>
        <translation>&lt;h3&gt;Bildvorbereitung&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow velorin</source>
        <translation>&lt;p&gt;Diese Einstellungen gelten für jedes Bild, das geladen wird, vor allem für RAW-Dateien.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;Die Skalierung verkleinert große Bilder und beschleunigt so die Bearbeitung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;Mit der automatischen Drehung werden Hochformataufnahmen aufrecht geladen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Kameradisplay-Anpassung</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>automatische Optimierung</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Wählt den Ordner mit den Bildern.</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Durchsucht auch die Unterordner des Quellordners.</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Wählt den Ordner, in den die Ergebnisse geschrieben werden.</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Dateiformat der Ergebnisse.</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Listet nur Bilder dieses Typs.</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Listet nur Dateien, deren Name diesen Text enthält.</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten velorin</source>
        <translation>Öffnet die Einstellungen der Bildvorbereitung.</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Der Look, mit dem jedes Bild berechnet wird.</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimiert jedes Bild des Stapels für sich.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Die gefundenen Bilder; nur markierte Bilder werden berechnet.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Setzt die Stapelverarbeitung auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Schließt die Stapelverarbeitung.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Berechnet alle markierten Bilder.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Schließt den Bilddaten-Browser.</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext velorin</source>
        <translation>&lt;h3&gt;Bilddaten-Browser&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Ordner und öffnen Sie ein Bild mit einem Rechtsklick.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext velorin</source>
        <translation>&lt;h3&gt;Stapelverarbeitung&lt;/h3&gt;&lt;p&gt;Wählen Sie Quell- und Zielordner, einen Look und ein Format; alle markierten Bilder werden berechnet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Vorschaubilder der gefundenen Bilder werden erzeugt...</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Frei A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Mittelformat 4,5 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Mittelformat 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Mittelformat 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Mittelformat 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Pocketfilm</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Instamatic-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Kleinbild quadratisch</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Minox-Film</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>DIN A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>DIN B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>DIN C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>DIN D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Goldener Schnitt</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Postkarte</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Postkarte groß</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Postkarte (USA)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Postkarte groß (USA)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Setzt den Ausschnitt auf das größte Rechteck des gewählten Seitenverhältnisses zurück.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Seitenverhältnis des Ausschnitts.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Breitenanteil eines eigenen Seitenverhältnisses.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Höhenanteil eines eigenen Seitenverhältnisses.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Verändert den Ausschnitt symmetrisch um seine Mitte.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Keine Hilfslinien.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Hilfslinien im Goldenen Schnitt.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Hilfslinien in Dritteln.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Goldene Spirale als Hilfslinie.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Markiert die Mitte des Ausschnitts.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Spiegelt die Spirale waagerecht.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Spiegelt die Spirale senkrecht.</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>ScalePresetNone</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>1/2 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>1/4 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>1/9 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>1/16 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>1/25 der Fläche</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>1/100 der Fläche</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook (Breite 1200)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook (Breite 820)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr (Breite 2048)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr (Breite 1600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram (Breite 1080)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram (Breite 600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn (Breite 1536)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn (Breite 974)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn (Breite 646)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn (Breite 550)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest (Breite 1000)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest (Breite 600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter (Breite 1500)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter (Breite 1024)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter (Breite 400)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing (Breite 1280)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing (Breite 984)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube (Breite 2560)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube (Breite 800)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Bildschirm (Breite 3840)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Bildschirm (Breite 2560)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Bildschirm (Breite 1920)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Bildschirm (Breite 1600)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Bildschirm (Breite 1280)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Bildschirm (Breite 1024)</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Bildschirm (Breite 800)</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Bildschirm (Breite 640)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Bildschirm (Höhe 2160)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Bildschirm (Höhe 1440)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Bildschirm (Höhe 1200)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Bildschirm (Höhe 1080)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Bildschirm (Höhe 1024)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Bildschirm (Höhe 768)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Bildschirm (Höhe 600)</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Bildschirm (Höhe 480)</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 Megapixel</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 Megapixel</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Speichert den Bildausschnitt in der gewählten Größe.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Zurück zum Zuschneiden; die gewählte Größe bleibt erhalten.</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Größenvorgaben</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Wählt eine Zielgröße; angeboten werden nur Größen, die das Bild verkleinern.</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Verkleinert beide Seiten auf diesen Prozentsatz.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Zielbreite in Pixeln; die Höhe folgt dem Seitenverhältnis.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Zielhöhe in Pixeln; die Breite folgt dem Seitenverhältnis.</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Text, der in das gespeicherte Bild geschrieben wird.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Legt einen abgedunkelten Kasten hinter den Text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Kleine Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Mittlere Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Große Schrift.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Text am unteren Rand.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Text am oberen Rand.</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Setzt alle Einstellungen des Zuschnitts zurück.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Wählt die Größe, in der der Ausschnitt gespeichert wird.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Speichert das Bild mit Zuschnitt und Text.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Schneidet die Belichtungsreihe zu.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Schließt das Fenster, ohne zu speichern.</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Schließt das Fenster, ohne die Reihe zuzuschneiden.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>Crop Window Title</source>
        <translation>Bild zuschneiden und speichern</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Belichtungsreihe zuschneiden</translation>
    </message>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Größe des Ausschnitts im Bild in voller Größe.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Farbtemperatur der Aufnahme: kleinere Werte machen das Bild kühler, größere wärmer.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillanz</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Genauigkeit von Entrauschen und Schärfen; höhere Qualität braucht mehr Zeit.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Mindert das Helligkeitsrauschen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Mindert das Farbrauschen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Glättet großflächige Farbwolken in ruhigen Flächen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Mindert streifenförmiges Rauschen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Glättet feine Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Entfernt einzelne zu helle oder zu dunkle Pixel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Schärft die Kanten des Bildes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Verschiebt die Farben zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Verschiebt die Farben zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Verschiebt die Farben zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Hellt die hellen Töne auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Färbt die hellen Töne zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Färbt die hellen Töne zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Färbt die hellen Töne zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Hellt die dunklen Töne auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Färbt die dunklen Töne zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Färbt die dunklen Töne zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Färbt die dunklen Töne zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Ändert die Belichtung in ganzen Blendenstufen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Ändert die Belichtung fein, bis zu einer Blendenstufe.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Gibt dem Bild mehr Brillanz, ohne die Lichter zu überstrahlen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Hellt die Mitteltöne auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Passt die Helligkeit dem Bildinhalt an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Verringert oder verstärkt den Kontrast.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Hellt die Schatten auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Gleicht die Schatten an die mittlere Helligkeit an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Gleicht die Lichter an die mittlere Helligkeit an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Hellt die Lichter auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Ändert den Kontrast weich über größere Flächen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Legt fest, welcher Ton schwarz wird.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Legt fest, welcher Ton weiß wird.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Verstärkt oder mildert den Kontrast mittelgroßer Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Wirkung der Klarheit in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Wirkung der Klarheit in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Wirkung der Klarheit in den Lichtern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Verstärkt oder mildert feinste Strukturen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Wirkung der Mikrodetails in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Wirkung der Mikrodetails in den Mitteltönen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Wirkung der Mikrodetails in den Lichtern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Macht Details weicher oder betont sie.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Gleicht den grünen Farbsaum an den Rändern aus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Gleicht den blauen Farbsaum an den Rändern aus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Gleicht den roten Farbsaum an den Rändern aus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Entfernt Farbsäume an kontrastreichen Kanten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Verstärkt schwache Farben mehr als kräftige.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Ändert die Sättigung aller Farben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Sättigung der Farben in den Schatten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Sättigung der Farben in den Lichtern.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Macht die Farben heller und zarter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Bleicht die Farben aus und verstärkt den Kontrast.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Hebt den Rotkanal in den Mitteltönen an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Hebt den Grünkanal in den Mitteltönen an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Hebt den Blaukanal in den Mitteltönen an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Dreht alle Farbtöne um den gewählten Winkel.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Sättigung der roten Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Sättigung der orangen Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Sättigung der gelben Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Sättigung der grünen Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Sättigung der himmelblauen Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Sättigung der königsblauen Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Sättigung der violetten Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Sättigung der Magenta-Töne.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Dunkelt die Bildränder ab oder hellt sie auf.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Gleicht tonnen- oder kissenförmige Verzeichnung aus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Dreht das Bild, etwa um den Horizont gerade zu richten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Kippt die Perspektive nach vorn oder hinten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Schwenkt die Perspektive nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Vergrößert oder verkleinert das Bild.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Gleicht stürzende Linien zwischen links und rechts aus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Gleicht stürzende Linien zwischen oben und unten aus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Streckt das Bild zur linken oder rechten Seite.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Streckt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Macht das Bild schmaler oder breiter.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Verschiebt das Bild nach links oder rechts.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Verschiebt das Bild nach oben oder unten.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX DunstNebel</source>
        <translation>Entfernt Dunst und Nebel aus dem Bild.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Spitzlichter Retten</source>
        <translation>Holt Zeichnung in fast überbelichtete Lichter zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Streulicht reduzieren</source>
        <translation>Mindert den grauen Schleier durch Streulicht im Objektiv.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Polfilter</source>
        <translation>Wirkt wie ein Polarisationsfilter: tieferer Himmel, weniger Spiegelungen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Gauss-Blur</source>
        <translation>Zeichnet das Bild weich.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Aura</source>
        <translation>Legt einen weichen Glanz um helle Bereiche.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Sepia</source>
        <translation>Tönt das Bild in Sepia.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Filmkorn</source>
        <translation>Fügt Filmkorn hinzu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Alterung</source>
        <translation>Lässt das Bild wie einen alten Abzug wirken.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Oben</source>
        <translation>Dunkelt den oberen Bildteil mit einem Verlauf ab oder hellt ihn auf.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Unten</source>
        <translation>Dunkelt den unteren Bildteil mit einem Verlauf ab oder hellt ihn auf.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Links</source>
        <translation>Dunkelt den linken Bildteil mit einem Verlauf ab oder hellt ihn auf.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window FX Verlauf Rechts</source>
        <translation>Dunkelt den rechten Bildteil mit einem Verlauf ab oder hellt ihn auf.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Anteil von Rot, Grün und Blau am Weißabgleich (0 bis 255); die Pipette übernimmt ihn aus dem Bild.</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Passt das entzerrte Bild so ein, dass keine leeren Ränder bleiben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Für 360-Grad-Panoramen: linker und rechter Rand gehen ineinander über.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Zeigt alle Gruppen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Zeigt nur die Gruppe „%1“.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Setzt alle Einstellungen dieses Bereichs auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Zeigt, ob dieser Bereich Standardwerte oder eigene Einstellungen hat; für ihn gibt es keine Vorgaben.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Section Presets</source>
        <translation>Wählt eine Vorgabe für diesen Bereich.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Nimmt den Weißabgleich von einer neutralen Stelle im Vorschaubild.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Setzt die Farbe des Weißabgleichs zurück.</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Ziehen Sie im Vorschaubild eine Linie entlang des Horizonts; das Bild wird danach ausgerichtet.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Zeigt beim Drehen einen Kreis mit dem Winkel.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Blendet ein Raster über dem Vorschaubild ein.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Abstand der Rasterlinien.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Deckkraft der Rasterlinien.</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Rot, Grün und Blau des Vorschaupixels unter der Maus.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Farbton, Sättigung und Helligkeit des Vorschaupixels unter der Maus.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>tooltip Raw Adjust Window Preview Mode</source>
        <translation>Entwickelt das kleinere Vorschaubild für eine schnellere Vorschau.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Smooth Transform</source>
        <translation>Skaliert die Vorschau weich statt mit harten Pixeln.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Vergrößerung der Vorschau; ein Doppelklick zeigt das ganze Bild.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Helligkeit der Vorschau nur auf dem Bildschirm; die Entwicklung bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Malen: fügt der Maske Deckung hinzu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Malen bis zur Grenze: fügt Deckung hinzu, höchstens bis zur Pinseldeckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Radieren: nimmt der Maske Deckung weg</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Radieren bis zur Grenze: nimmt Deckung weg, höchstens bis zur Pinseldeckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Glätten: weicht die Maske unter dem Pinsel auf</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Maske aus einer Farbe: ein Klick ins Bild wählt ähnliche Farben oder Helligkeiten aus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Füllen: ein Klick füllt die zusammenhängende Fläche der Maske</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Kantenerkennung</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Weichheit</translation>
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
        <translation>Pinselform Fläche: der Pinsel wächst von der Mitte aus und hält an Kanten an</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Pinselform Strahlen: Strahlen von der Mitte aus, jede Kante schwächt sie ab</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Auswahl nach Farbe: ähnliche Farben werden in die Maske übernommen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Auswahl nach Helligkeit: ähnliche Helligkeiten werden in die Maske übernommen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Tolerance</source>
        <translation>Toleranz der Auswahl: wie stark Farbe oder Helligkeit abweichen dürfen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Opacity</source>
        <translation>Pinseldeckkraft; beim Füllen die Höhe der Füllung</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Edgedetect</source>
        <translation>Kantenerkennung: wie stark der Pinsel an Kanten des Bildes anhält</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Softness</source>
        <translation>Weichheit des Pinselrands</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Das ganze Bild mit dem sichtbaren Ausschnitt; Klicken oder Ziehen verschiebt den Ausschnitt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Zeigt das Bild pixelgenau (1:1)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Vergrößerung der Bildansicht</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Schließt den Selektiv-Maler; Masken und Einstellungen bleiben erhalten</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Maskendeckkraft</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Wie deutlich die gewählte Maske über dem Bild erscheint (M: aus, Umschalt+M: voll)</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Farbe, in der die Maske über dem Bild erscheint</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>Mask control</source>
        <translation>Maskensteuerung</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Schaltet die gewählte Maske ein oder aus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Wählt die Maske dieser Art</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Löscht die Maske mit allen Einstellungen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Stärke, mit der die Maske wirkt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Ebenenmodus, mit dem die Maske ins Bild geblendet wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Macht die letzte Änderung der Maske rückgängig</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Stellt die rückgängig gemachte Änderung wieder her</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Kehrt die Maske um</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Leert die Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Verkleinert die Maske leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Verkleinert die Maske stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Vergrößert die Maske leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Vergrößert die Maske stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Glättet die Maskenkanten leicht</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Glättet die Maskenkanten stark</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Kopiert die Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Ersetzt die Maske durch die kopierte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Fügt die kopierte Maske ein: der größere Wert bleibt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Fügt die kopierte Maske ein: der kleinere Wert bleibt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Fügt die kopierte Maske ein: größerer minus kleinerer Wert</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Speichert die Maske als Bilddatei</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Lädt eine Bilddatei als Maske</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Setzt die Einstellungen dieses Bereichs zurück</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Verschieben horizontal</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Verschieben vertikal</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>bunt</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Skalierung H</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Skalierung V</translation>
    </message>
    <message>
        <source>PerspectiveH</source>
        <translation>Perspektive H</translation>
    </message>
    <message>
        <source>PerspectiveV</source>
        <translation>Perspektive V</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Versatz H</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Versatz V</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma Rot</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma Grün</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma Blau</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Farbquelle</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Bildstruktur</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Verzerrung horizontal</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Verzerrung vertikal</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Maske löschen</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Soll die Maske inklusive aller Einstellungen gelöscht werden?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Soll die untergeordnete Maske wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masken für Standard-Effekte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masken für einmontierte Bilder</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masken für Texturen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Tiefenkarte für 3D-Effekte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masken für Farbfilter</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masken zum Einfärben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Klicken, um ein Bild für diese Maske einzuladen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Bild kacheln, wo es die Fläche nicht füllt</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Seitenverhältnis des Bildes beibehalten</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Bild horizontal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Bild vertikal spiegeln</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Seitenverhältnis des Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Größe des Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Bild horizontal verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Bild vertikal verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Helligkeit des Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Kontrast des Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Farbsättigung des Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Klicken, um eine Textur zu wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Größe der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Horizontale Streckung der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Vertikale Streckung der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveH</source>
        <translation>Horizontale Perspektive der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture PerspectiveV</source>
        <translation>Vertikale Perspektive der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Textur horizontal verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Textur vertikal verschieben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Helligkeit der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Kontrast der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma des Rotkanals</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma des Grünkanals</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma des Blaukanals</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Farben aus der Textur oder aus dem Foto</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Glanzlichter der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Wie stark die Struktur des Fotos durchscheint</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Horizontale Verzerrung der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Vertikale Verzerrung der Textur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH</source>
        <translation>Horizontale Perspektive im Bild wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV</source>
        <translation>Vertikale Perspektive im Bild wählen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveH Helper</source>
        <translation>Hilfslinien der horizontalen Perspektive zeigen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Pick PerspectiveV Helper</source>
        <translation>Hilfslinien der vertikalen Perspektive zeigen</translation>
    </message>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Original einblenden</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Belichtung +</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Belichtung −</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Färben +</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Färben −</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Farbton verschieben</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Weichzeichnen</translation>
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
        <translation>Kontrast +</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Kontrast −</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Rote Augen</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Beauty</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Effekt einblenden</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Bildmontage %1</translation>
    </message>
    <message>
        <source>mask_texture_%1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>mask_3d_depth_map</source>
        <translation>Tiefenkarte</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Farbfilter Rot</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Farbfilter Orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Farbfilter Gelb</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Farbfilter Gelbgrün</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Farbfilter Grün</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Farbfilter Cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Farbfilter Blau</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Farbfilter Violett</translation>
    </message>
    <message>
        <source>mask_colorize_%1</source>
        <translation>Einfärben %1</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Form der ausgewählten Geometrie: von der Raute über die Ellipse bis zum Rechteck.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Kante der ausgewählten Geometrie: weich auslaufend oder scharf begrenzt.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Wie stark der Effekt in der ausgewählten Geometrie wirkt.</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Setzt die Geometrien auf den Stand zurück, den der Effekt beim Öffnen seiner Seite hatte.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Neue positive Geometrie: der Effekt wirkt in ihr.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Neue negative Geometrie: sie nimmt den Effekt weg.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Kehrt die ausgewählte Geometrie um (positiv oder negativ).</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Legt eine Kopie der ausgewählten Geometrie in die Bildmitte.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Löscht die ausgewählte Geometrie.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Kehrt alle Geometrien um.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>Zeigt das Bild ohne Maskenanzeige.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Zeigt die Maske der ausgewählten Geometrie; ein Rechtsklick wählt die Stärke der Anzeige.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Zeigt die Maske aller Geometrien; ein Rechtsklick wählt die Stärke der Anzeige.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Wählt die nächste Geometrie aus.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Wählt die vorige Geometrie aus.</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Schließt das Fenster; die Geometrien bleiben beim Effekt.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Blendet die Knöpfe zum Laden, Speichern und Löschen dieser Textur ein</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Blendet die Knöpfe dieser Textur wieder aus</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Erzeugt die Textur dieses Platzes aus einem Bild</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Speichert die Textur dieses Platzes als Bild</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Löscht die Textur dieses Platzes</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Zeigt die Knöpfe für die ganze Texturdatenbank</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Lädt eine Texturdatenbank-Datei</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Speichert alle Texturen in eine Texturdatenbank-Datei</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Löscht alle eigenen Texturen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Create Database</source>
        <translation>Füllt die leeren Plätze aus den vorhandenen Texturen</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Schließt die Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Schaltet zwischen stufenlosem und gestuftem Farbrad um</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Schließt das Farbrad ohne Farbwahl</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Selektiv-Maler</translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Wählt die Textgröße der Ergebnisseite.</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Beendet den Geschwindigkeitstest und schließt das Fenster.</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>Textgröße: klein</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>Textgröße: normal</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>Textgröße: groß</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>Textgröße: sehr groß</translation>
    </message>
</context>
<context>
    <name>Benchmark</name>
    <message>
        <source>Benchmark</source>
        <translation>Geschwindigkeitstest</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source> - %1 logical cores</source>
        <translation> - %1 logische Kerne</translation>
    </message>
    <message>
        <source>dd.MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>RAW-Modul</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Entwickelt alle Bilder der Belichtungsreihe mit diesen Einstellungen und schließt das Fenster.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Schließt das Fenster, ohne die Bilder zu entwickeln.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Legt ein neues User-Profil mit den Standardwerten an.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Setzt alle Einstellungen auf die Standardwerte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Setzt die Einstellungen auf die im Profil gespeicherten Werte zurück.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Kamera- und User-Profile; ein Rechtsklick auf einen Eintrag bietet Auswählen, Umbenennen und Löschen.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Speichert die Einstellungen im gewählten Profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Wählt das Profil der Kamera dieser Belichtungsreihe.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe velorin Browser</source>
        <translation>Ein gefundenes Bild. Ein Doppelklick auf die Vorschau oder das Kontextmenü öffnet es im Hauptfenster.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Nachbearbeitung</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe velorin</source>
        <translation>Ein gefundenes Bild. Nur markierte Bilder werden verarbeitet; das Kontextmenü öffnet, deaktiviert oder entfernt es.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exportieren nach Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exportieren nach Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exportieren nach Photoshop Elements</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ExifTexts</name>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
</context>
</TS>
