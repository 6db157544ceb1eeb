<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME VELORIN</source>
        <translation>VELORIN dorvanes professional 1.0</translation>
    </message>
</context>
</TS>
