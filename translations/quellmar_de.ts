<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>HDRApplication</name>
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
        <translation type="unfinished"></translation>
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
        <source>Velorin Dorvanes Start</source>
        <translation>&lt;h2&gt;Willkommen bei VELORIN dorvanes professional&lt;/h2&gt;&lt;p&gt;&lt;img src=&quot;startup.png&quot;&gt;&lt;/p&gt;&lt;p&gt;Öffnen Sie ein Foto und wählen Sie einen Look aus den Voreinstellungen.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;Zur Homepage&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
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
</context>
</TS>
