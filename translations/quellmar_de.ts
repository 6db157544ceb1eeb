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
</TS>
