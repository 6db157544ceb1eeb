// The texts of the EXIF window in the interface language: FreeImage describes tags and spells
// enumerated values in English, so the tags of the standard groups get descriptions of our own and
// those values our own wording, both through the catalogues.
#include "document/exiftexts.h"

#include <QCoreApplication>

#include <FreeImage.h>

#include <cstring>
#include <iterator>

namespace
{
// The context for the run-time lookups. It has to spell the same name as the literal in each
// QT_TRANSLATE_NOOP of the tables below: that macro yields just the text and drops the context, so
// nothing in the tables would reveal a difference. With another name here translate() would find
// no catalogue entry and hand back the German source text. The macros repeat the literal because
// lupdate collects the texts by reading the source and needs the context spelled out there.
constexpr const char* kContext = "ExifTexts";

// One row of a lookup table from a FreeImage wording to our own. Both members point to string
// literals, which live as long as the program, so rows own nothing and the pointers Find() returns
// stay valid. The tag table and the value table share this type and the catalogue context. Equal
// German texts therefore share one catalogue entry: "Blitz" is the description of the tag Flash
// and also the text of the value "Flash", and a translation of it applies to both.
struct SText
{
    // Compared byte for byte with what FreeImage delivers, so case, spaces and punctuation count:
    // "Unknown" and "unknown" need a row each. It is a search key and never shown, hence it stays
    // outside the translation macro. Correcting its spelling to look nicer would stop the row from
    // matching.
    const char* key;
    // The German source text, which is also the key into the catalogues. Rewording it detaches the
    // existing translations until the catalogues are updated. It holds umlauts as UTF-8, the
    // encoding in which translate() reads its source text.
    const char* text;
};

// FreeImage's tag keys of the EXIF, GPS, interoperability and IPTC groups.
constexpr SText kTagDescriptions[] = {
    {"ImageWidth", QT_TRANSLATE_NOOP("ExifTexts", "Bildbreite")},
    {"ImageLength", QT_TRANSLATE_NOOP("ExifTexts", "Bildhöhe")},
    {"BitsPerSample", QT_TRANSLATE_NOOP("ExifTexts", "Bits je Farbkomponente")},
    {"Compression", QT_TRANSLATE_NOOP("ExifTexts", "Kompressionsverfahren")},
    {"PhotometricInterpretation", QT_TRANSLATE_NOOP("ExifTexts", "Pixelaufbau")},
    {"ImageDescription", QT_TRANSLATE_NOOP("ExifTexts", "Bildtitel")},
    {"Make", QT_TRANSLATE_NOOP("ExifTexts", "Hersteller des Aufnahmegeräts")},
    {"Model", QT_TRANSLATE_NOOP("ExifTexts", "Modell des Aufnahmegeräts")},
    {"StripOffsets", QT_TRANSLATE_NOOP("ExifTexts", "Lage der Bilddaten")},
    {"Orientation", QT_TRANSLATE_NOOP("ExifTexts", "Ausrichtung des Bildes")},
    {"SamplesPerPixel", QT_TRANSLATE_NOOP("ExifTexts", "Anzahl der Farbkomponenten")},
    {"RowsPerStrip", QT_TRANSLATE_NOOP("ExifTexts", "Zeilen je Streifen")},
    {"StripByteCounts", QT_TRANSLATE_NOOP("ExifTexts", "Bytes je komprimiertem Streifen")},
    {"XResolution", QT_TRANSLATE_NOOP("ExifTexts", "Auflösung in der Breite")},
    {"YResolution", QT_TRANSLATE_NOOP("ExifTexts", "Auflösung in der Höhe")},
    {"PlanarConfiguration", QT_TRANSLATE_NOOP("ExifTexts", "Anordnung der Bilddaten")},
    {"PageName", QT_TRANSLATE_NOOP("ExifTexts", "Seitenname")},
    {"XPosition", QT_TRANSLATE_NOOP("ExifTexts", "X-Position des Bildes")},
    {"YPosition", QT_TRANSLATE_NOOP("ExifTexts", "Y-Position des Bildes")},
    {"ResolutionUnit", QT_TRANSLATE_NOOP("ExifTexts", "Einheit der Auflösung")},
    {"PageNumber", QT_TRANSLATE_NOOP("ExifTexts", "Seitennummer")},
    {"TransferFunction", QT_TRANSLATE_NOOP("ExifTexts", "Übertragungsfunktion")},
    {"Software", QT_TRANSLATE_NOOP("ExifTexts", "Verwendete Software")},
    {"DateTime", QT_TRANSLATE_NOOP("ExifTexts", "Datum und Uhrzeit der Dateiänderung")},
    {"Artist", QT_TRANSLATE_NOOP("ExifTexts", "Urheber des Bildes")},
    {"HostComputer", QT_TRANSLATE_NOOP("ExifTexts", "Rechner, auf dem das Bild entstand")},
    {"WhitePoint", QT_TRANSLATE_NOOP("ExifTexts", "Farbort des Weißpunkts")},
    {"PrimaryChromaticities", QT_TRANSLATE_NOOP("ExifTexts", "Farborte der Primärfarben")},
    {"YCbCrCoefficients", QT_TRANSLATE_NOOP("ExifTexts", "Koeffizienten der Farbraummatrix")},
    {"YCbCrSubSampling", QT_TRANSLATE_NOOP("ExifTexts", "Unterabtastung von Y zu C")},
    {"YCbCrPositioning", QT_TRANSLATE_NOOP("ExifTexts", "Lage von Y und C")},
    {"ReferenceBlackWhite", QT_TRANSLATE_NOOP("ExifTexts", "Schwarz- und Weißreferenz")},
    {"Rating", QT_TRANSLATE_NOOP("ExifTexts", "Bewertung (Windows)")},
    {"RatingPercent", QT_TRANSLATE_NOOP("ExifTexts", "Bewertung in Prozent (Windows)")},
    {"Copyright", QT_TRANSLATE_NOOP("ExifTexts", "Urheberrechtsinhaber")},
    {"ExposureTime", QT_TRANSLATE_NOOP("ExifTexts", "Belichtungszeit")},
    {"FNumber", QT_TRANSLATE_NOOP("ExifTexts", "Blendenzahl")},
    {"InterColorProfile", QT_TRANSLATE_NOOP("ExifTexts", "ICC-Profildaten")},
    {"ExposureProgram", QT_TRANSLATE_NOOP("ExifTexts", "Belichtungsprogramm")},
    {"SpectralSensitivity", QT_TRANSLATE_NOOP("ExifTexts", "Spektrale Empfindlichkeit")},
    {"ISOSpeedRatings", QT_TRANSLATE_NOOP("ExifTexts", "ISO-Empfindlichkeit")},
    {"OECF", QT_TRANSLATE_NOOP("ExifTexts", "Optoelektrischer Umrechnungsfaktor")},
    {"ExifVersion", QT_TRANSLATE_NOOP("ExifTexts", "Exif-Version")},
    {"DateTimeOriginal", QT_TRANSLATE_NOOP("ExifTexts", "Datum und Uhrzeit der Aufnahme")},
    {"DateTimeDigitized", QT_TRANSLATE_NOOP("ExifTexts", "Datum und Uhrzeit der Digitalisierung")},
    {"ComponentsConfiguration", QT_TRANSLATE_NOOP("ExifTexts", "Bedeutung der Komponenten")},
    {"CompressedBitsPerPixel", QT_TRANSLATE_NOOP("ExifTexts", "Kompressionsgrad")},
    {"ShutterSpeedValue", QT_TRANSLATE_NOOP("ExifTexts", "Verschlusszeit")},
    {"ApertureValue", QT_TRANSLATE_NOOP("ExifTexts", "Blende")},
    {"BrightnessValue", QT_TRANSLATE_NOOP("ExifTexts", "Helligkeit")},
    {"ExposureBiasValue", QT_TRANSLATE_NOOP("ExifTexts", "Belichtungskorrektur")},
    {"MaxApertureValue", QT_TRANSLATE_NOOP("ExifTexts", "Größte Blendenöffnung")},
    {"SubjectDistance", QT_TRANSLATE_NOOP("ExifTexts", "Entfernung zum Motiv")},
    {"MeteringMode", QT_TRANSLATE_NOOP("ExifTexts", "Belichtungsmessung")},
    {"LightSource", QT_TRANSLATE_NOOP("ExifTexts", "Lichtquelle")},
    {"Flash", QT_TRANSLATE_NOOP("ExifTexts", "Blitz")},
    {"FocalLength", QT_TRANSLATE_NOOP("ExifTexts", "Brennweite")},
    {"SubjectArea", QT_TRANSLATE_NOOP("ExifTexts", "Motivbereich")},
    {"UserComment", QT_TRANSLATE_NOOP("ExifTexts", "Kommentar des Benutzers")},
    {"SubSecTime", QT_TRANSLATE_NOOP("ExifTexts", "Sekundenbruchteile der Dateiänderung")},
    {"SubSecTimeOriginal", QT_TRANSLATE_NOOP("ExifTexts", "Sekundenbruchteile der Aufnahme")},
    {"SubSecTimeDigitized", QT_TRANSLATE_NOOP("ExifTexts", "Sekundenbruchteile der Digitalisierung")},
    {"XPTitle", QT_TRANSLATE_NOOP("ExifTexts", "Titel (Windows)")},
    {"XPComment", QT_TRANSLATE_NOOP("ExifTexts", "Kommentar (Windows)")},
    {"XPAuthor", QT_TRANSLATE_NOOP("ExifTexts", "Autor (Windows)")},
    {"XPKeywords", QT_TRANSLATE_NOOP("ExifTexts", "Stichwörter (Windows)")},
    {"XPSubject", QT_TRANSLATE_NOOP("ExifTexts", "Thema (Windows)")},
    {"FlashPixVersion", QT_TRANSLATE_NOOP("ExifTexts", "Unterstützte Flashpix-Version")},
    {"ColorSpace", QT_TRANSLATE_NOOP("ExifTexts", "Farbraum")},
    {"PixelXDimension", QT_TRANSLATE_NOOP("ExifTexts", "Gültige Bildbreite")},
    {"PixelYDimension", QT_TRANSLATE_NOOP("ExifTexts", "Gültige Bildhöhe")},
    {"RelatedSoundFile", QT_TRANSLATE_NOOP("ExifTexts", "Zugehörige Tondatei")},
    {"FlashEnergy", QT_TRANSLATE_NOOP("ExifTexts", "Blitzenergie")},
    {"SpatialFrequencyResponse", QT_TRANSLATE_NOOP("ExifTexts", "Ortsfrequenzgang")},
    {"FocalPlaneXResolution", QT_TRANSLATE_NOOP("ExifTexts", "Sensorauflösung in der Breite")},
    {"FocalPlaneYResolution", QT_TRANSLATE_NOOP("ExifTexts", "Sensorauflösung in der Höhe")},
    {"FocalPlaneResolutionUnit", QT_TRANSLATE_NOOP("ExifTexts", "Einheit der Sensorauflösung")},
    {"SubjectLocation", QT_TRANSLATE_NOOP("ExifTexts", "Lage des Motivs")},
    {"ExposureIndex", QT_TRANSLATE_NOOP("ExifTexts", "Belichtungsindex")},
    {"SensingMethod", QT_TRANSLATE_NOOP("ExifTexts", "Sensortyp")},
    {"FileSrc", QT_TRANSLATE_NOOP("ExifTexts", "Quelle der Datei")},
    {"SceneType", QT_TRANSLATE_NOOP("ExifTexts", "Art der Szene")},
    {"CFAPattern", QT_TRANSLATE_NOOP("ExifTexts", "Farbfiltermuster")},
    {"CustomRendered", QT_TRANSLATE_NOOP("ExifTexts", "Besondere Bildverarbeitung")},
    {"ExposureMode", QT_TRANSLATE_NOOP("ExifTexts", "Belichtungsmodus")},
    {"WhiteBalance", QT_TRANSLATE_NOOP("ExifTexts", "Weißabgleich")},
    {"DigitalZoomRatio", QT_TRANSLATE_NOOP("ExifTexts", "Digitaler Zoomfaktor")},
    {"FocalLengthIn35mmFilm", QT_TRANSLATE_NOOP("ExifTexts", "Brennweite bei Kleinbild")},
    {"SceneCaptureType", QT_TRANSLATE_NOOP("ExifTexts", "Aufnahmeart")},
    {"GainControl", QT_TRANSLATE_NOOP("ExifTexts", "Verstärkung")},
    {"Contrast", QT_TRANSLATE_NOOP("ExifTexts", "Kontrast")},
    {"Saturation", QT_TRANSLATE_NOOP("ExifTexts", "Sättigung")},
    {"Sharpness", QT_TRANSLATE_NOOP("ExifTexts", "Schärfe")},
    {"DeviceSettingDescription", QT_TRANSLATE_NOOP("ExifTexts", "Beschreibung der Geräteeinstellungen")},
    {"SubjectDistanceRange", QT_TRANSLATE_NOOP("ExifTexts", "Entfernungsbereich des Motivs")},
    {"ImageUniqueID", QT_TRANSLATE_NOOP("ExifTexts", "Eindeutige Bildkennung")},
    {"CameraOwnerName", QT_TRANSLATE_NOOP("ExifTexts", "Besitzer der Kamera")},
    {"BodySerialNumber", QT_TRANSLATE_NOOP("ExifTexts", "Seriennummer der Kamera")},
    {"LensMake", QT_TRANSLATE_NOOP("ExifTexts", "Hersteller des Objektivs")},
    {"LensModel", QT_TRANSLATE_NOOP("ExifTexts", "Modell des Objektivs")},
    {"LensSerialNumber", QT_TRANSLATE_NOOP("ExifTexts", "Seriennummer des Objektivs")},
    {"GPSVersionID", QT_TRANSLATE_NOOP("ExifTexts", "Version der GPS-Angaben")},
    {"GPSLatitudeRef", QT_TRANSLATE_NOOP("ExifTexts", "Nördliche oder südliche Breite")},
    {"GPSLatitude", QT_TRANSLATE_NOOP("ExifTexts", "Breitengrad")},
    {"GPSLongitudeRef", QT_TRANSLATE_NOOP("ExifTexts", "Östliche oder westliche Länge")},
    {"GPSLongitude", QT_TRANSLATE_NOOP("ExifTexts", "Längengrad")},
    {"GPSAltitudeRef", QT_TRANSLATE_NOOP("ExifTexts", "Bezug der Höhe")},
    {"GPSAltitude", QT_TRANSLATE_NOOP("ExifTexts", "Höhe")},
    {"GPSTimeStamp", QT_TRANSLATE_NOOP("ExifTexts", "GPS-Zeit (Atomuhr)")},
    {"GPSSatellites", QT_TRANSLATE_NOOP("ExifTexts", "Für die Messung genutzte Satelliten")},
    {"GPSStatus", QT_TRANSLATE_NOOP("ExifTexts", "Zustand des GPS-Empfängers")},
    {"GPSMeasureMode", QT_TRANSLATE_NOOP("ExifTexts", "GPS-Messverfahren")},
    {"GPSDOP", QT_TRANSLATE_NOOP("ExifTexts", "Messgenauigkeit")},
    {"GPSSpeedRef", QT_TRANSLATE_NOOP("ExifTexts", "Einheit der Geschwindigkeit")},
    {"GPSSpeed", QT_TRANSLATE_NOOP("ExifTexts", "Geschwindigkeit des GPS-Empfängers")},
    {"GPSTrackRef", QT_TRANSLATE_NOOP("ExifTexts", "Bezug der Bewegungsrichtung")},
    {"GPSTrack", QT_TRANSLATE_NOOP("ExifTexts", "Bewegungsrichtung")},
    {"GPSImgDirectionRef", QT_TRANSLATE_NOOP("ExifTexts", "Bezug der Aufnahmerichtung")},
    {"GPSImgDirection", QT_TRANSLATE_NOOP("ExifTexts", "Aufnahmerichtung")},
    {"GPSMapDatum", QT_TRANSLATE_NOOP("ExifTexts", "Geodätisches Bezugssystem")},
    {"GPSDestLatitudeRef", QT_TRANSLATE_NOOP("ExifTexts", "Bezug der Zielbreite")},
    {"GPSDestLatitude", QT_TRANSLATE_NOOP("ExifTexts", "Breitengrad des Ziels")},
    {"GPSDestLongitudeRef", QT_TRANSLATE_NOOP("ExifTexts", "Bezug der Ziellänge")},
    {"GPSDestLongitude", QT_TRANSLATE_NOOP("ExifTexts", "Längengrad des Ziels")},
    {"GPSDestBearingRef", QT_TRANSLATE_NOOP("ExifTexts", "Bezug der Zielpeilung")},
    {"GPSDestBearing", QT_TRANSLATE_NOOP("ExifTexts", "Peilung des Ziels")},
    {"GPSDestDistanceRef", QT_TRANSLATE_NOOP("ExifTexts", "Bezug der Zielentfernung")},
    {"GPSDestDistance", QT_TRANSLATE_NOOP("ExifTexts", "Entfernung zum Ziel")},
    {"GPSProcessingMethod", QT_TRANSLATE_NOOP("ExifTexts", "Name des GPS-Verfahrens")},
    {"GPSAreaInformation", QT_TRANSLATE_NOOP("ExifTexts", "Name des GPS-Gebiets")},
    {"GPSDateStamp", QT_TRANSLATE_NOOP("ExifTexts", "GPS-Datum")},
    {"GPSDifferential", QT_TRANSLATE_NOOP("ExifTexts", "Differenzielle GPS-Korrektur")},
    {"InteroperabilityIndex", QT_TRANSLATE_NOOP("ExifTexts", "Kennung der Interoperabilität")},
    {"InteroperabilityVersion", QT_TRANSLATE_NOOP("ExifTexts", "Version der Interoperabilität")},
    {"RelatedImageFileFormat", QT_TRANSLATE_NOOP("ExifTexts", "Dateiformat des Bildes")},
    {"RelatedImageWidth", QT_TRANSLATE_NOOP("ExifTexts", "Bildbreite")},
    {"RelatedImageLength", QT_TRANSLATE_NOOP("ExifTexts", "Bildhöhe")},
    {"ApplicationRecordVersion", QT_TRANSLATE_NOOP("ExifTexts", "Version des Datensatzes")},
    {"ObjectTypeReference", QT_TRANSLATE_NOOP("ExifTexts", "Objekttyp")},
    {"ObjectAttributeReference", QT_TRANSLATE_NOOP("ExifTexts", "Objektattribut")},
    {"ObjectName", QT_TRANSLATE_NOOP("ExifTexts", "Objektname")},
    {"EditStatus", QT_TRANSLATE_NOOP("ExifTexts", "Bearbeitungsstand")},
    {"Urgency", QT_TRANSLATE_NOOP("ExifTexts", "Dringlichkeit")},
    {"SubjectReference", QT_TRANSLATE_NOOP("ExifTexts", "Themenbezug")},
    {"Category", QT_TRANSLATE_NOOP("ExifTexts", "Kategorie")},
    {"SupplementalCategories", QT_TRANSLATE_NOOP("ExifTexts", "Weitere Kategorien")},
    {"Keywords", QT_TRANSLATE_NOOP("ExifTexts", "Stichwörter")},
    {"ContentLocationName", QT_TRANSLATE_NOOP("ExifTexts", "Ort des Inhalts")},
    {"ReleaseDate", QT_TRANSLATE_NOOP("ExifTexts", "Freigabedatum")},
    {"ReleaseTime", QT_TRANSLATE_NOOP("ExifTexts", "Freigabezeit")},
    {"ExpirationDate", QT_TRANSLATE_NOOP("ExifTexts", "Ablaufdatum")},
    {"ExpirationTime", QT_TRANSLATE_NOOP("ExifTexts", "Ablaufzeit")},
    {"SpecialInstructions", QT_TRANSLATE_NOOP("ExifTexts", "Besondere Hinweise")},
    {"DateCreated", QT_TRANSLATE_NOOP("ExifTexts", "Erstellungsdatum")},
    {"TimeCreated", QT_TRANSLATE_NOOP("ExifTexts", "Erstellungszeit")},
    {"DigitalCreationDate", QT_TRANSLATE_NOOP("ExifTexts", "Datum der Digitalisierung")},
    {"DigitalCreationTime", QT_TRANSLATE_NOOP("ExifTexts", "Zeit der Digitalisierung")},
    {"OriginatingProgram", QT_TRANSLATE_NOOP("ExifTexts", "Erstellendes Programm")},
    {"ProgramVersion", QT_TRANSLATE_NOOP("ExifTexts", "Programmversion")},
    {"By-line", QT_TRANSLATE_NOOP("ExifTexts", "Urheber")},
    {"By-lineTitle", QT_TRANSLATE_NOOP("ExifTexts", "Position des Urhebers")},
    {"City", QT_TRANSLATE_NOOP("ExifTexts", "Stadt")},
    {"SubLocation", QT_TRANSLATE_NOOP("ExifTexts", "Ortsteil")},
    {"Province-State", QT_TRANSLATE_NOOP("ExifTexts", "Bundesland/Provinz")},
    {"Country-PrimaryLocationCode", QT_TRANSLATE_NOOP("ExifTexts", "Ländercode")},
    {"Country-PrimaryLocationName", QT_TRANSLATE_NOOP("ExifTexts", "Land")},
    {"OriginalTransmissionReference", QT_TRANSLATE_NOOP("ExifTexts", "Übertragungsreferenz")},
    {"Headline", QT_TRANSLATE_NOOP("ExifTexts", "Überschrift")},
    {"Credit", QT_TRANSLATE_NOOP("ExifTexts", "Anbieter")},
    {"Source", QT_TRANSLATE_NOOP("ExifTexts", "Quelle")},
    {"CopyrightNotice", QT_TRANSLATE_NOOP("ExifTexts", "Urheberrechtsvermerk")},
    {"Contact", QT_TRANSLATE_NOOP("ExifTexts", "Kontakt")},
    {"Caption-Abstract", QT_TRANSLATE_NOOP("ExifTexts", "Beschreibung")},
    {"Writer-Editor", QT_TRANSLATE_NOOP("ExifTexts", "Verfasser der Beschreibung")},
    {"ImageType", QT_TRANSLATE_NOOP("ExifTexts", "Bildtyp")},
    {"ImageOrientation", QT_TRANSLATE_NOOP("ExifTexts", "Bildausrichtung")},
    {"LanguageIdentifier", QT_TRANSLATE_NOOP("ExifTexts", "Sprache")},
};

// FreeImage's texts for enumerated values, as its tag-to-string conversion writes them.
constexpr SText kValueTexts[] = {
    {"Unknown", QT_TRANSLATE_NOOP("ExifTexts", "Unbekannt")},
    {"unknown", QT_TRANSLATE_NOOP("ExifTexts", "unbekannt")},
    {"Normal", QT_TRANSLATE_NOOP("ExifTexts", "Normal")},
    {"inches", QT_TRANSLATE_NOOP("ExifTexts", "Zoll")},
    {"cm", QT_TRANSLATE_NOOP("ExifTexts", "cm")},
    {"Soft", QT_TRANSLATE_NOOP("ExifTexts", "Weich")},
    {"Hard", QT_TRANSLATE_NOOP("ExifTexts", "Hart")},
    {"(Other)", QT_TRANSLATE_NOOP("ExifTexts", "(Sonstige)")},
    {"(No unit)", QT_TRANSLATE_NOOP("ExifTexts", "(keine Einheit)")},
    {"(Not defined)", QT_TRANSLATE_NOOP("ExifTexts", "(nicht festgelegt)")},
    {"top, left side", QT_TRANSLATE_NOOP("ExifTexts", "oben, links")},
    {"top, right side", QT_TRANSLATE_NOOP("ExifTexts", "oben, rechts")},
    {"bottom, right side", QT_TRANSLATE_NOOP("ExifTexts", "unten, rechts")},
    {"bottom, left side", QT_TRANSLATE_NOOP("ExifTexts", "unten, links")},
    {"left side, top", QT_TRANSLATE_NOOP("ExifTexts", "links, oben")},
    {"right side, top", QT_TRANSLATE_NOOP("ExifTexts", "rechts, oben")},
    {"right side, bottom", QT_TRANSLATE_NOOP("ExifTexts", "rechts, unten")},
    {"left side, bottom", QT_TRANSLATE_NOOP("ExifTexts", "links, unten")},
    {"Center of pixel array", QT_TRANSLATE_NOOP("ExifTexts", "Mitte des Pixelrasters")},
    {"Datum point", QT_TRANSLATE_NOOP("ExifTexts", "Bezugspunkt")},
    {"Two-chip color area sensor", QT_TRANSLATE_NOOP("ExifTexts", "Zwei-Chip-Farbflächensensor")},
    {"One-chip color area sensor", QT_TRANSLATE_NOOP("ExifTexts", "Ein-Chip-Farbflächensensor")},
    {"Three-chip color area sensor", QT_TRANSLATE_NOOP("ExifTexts", "Drei-Chip-Farbflächensensor")},
    {"Color sequential area sensor", QT_TRANSLATE_NOOP("ExifTexts", "Sequenzieller Farbflächensensor")},
    {"Color sequential linear sensor", QT_TRANSLATE_NOOP("ExifTexts", "Sequenzieller linearer Farbsensor")},
    {"Trilinear sensor", QT_TRANSLATE_NOOP("ExifTexts", "Trilinearer Sensor")},
    {"Tungsten (incandescent light)", QT_TRANSLATE_NOOP("ExifTexts", "Glühlampenlicht")},
    {"White fluorescent (WW 3200 - 3700K)",
     QT_TRANSLATE_NOOP("ExifTexts", "Weiße Leuchtstofflampe (WW 3200–3700 K)")},
    {"Daylight fluorescent (D 5700 - 7100K)",
     QT_TRANSLATE_NOOP("ExifTexts", "Tageslicht-Leuchtstofflampe (D 5700–7100 K)")},
    {"Day white fluorescent (N 4600 - 5400K)",
     QT_TRANSLATE_NOOP("ExifTexts", "Neutralweiße Leuchtstofflampe (N 4600–5400 K)")},
    {"Cool white fluorescent (W 3900 - 4500K)",
     QT_TRANSLATE_NOOP("ExifTexts", "Kaltweiße Leuchtstofflampe (W 3900–4500 K)")},
    {"Fluorescent", QT_TRANSLATE_NOOP("ExifTexts", "Leuchtstofflampe")},
    {"Daylight", QT_TRANSLATE_NOOP("ExifTexts", "Tageslicht")},
    {"Fine weather", QT_TRANSLATE_NOOP("ExifTexts", "Sonnig")},
    {"Cloudy weather", QT_TRANSLATE_NOOP("ExifTexts", "Bewölkt")},
    {"Shade", QT_TRANSLATE_NOOP("ExifTexts", "Schatten")},
    {"Standard light A", QT_TRANSLATE_NOOP("ExifTexts", "Normlicht A")},
    {"Standard light B", QT_TRANSLATE_NOOP("ExifTexts", "Normlicht B")},
    {"Standard light C", QT_TRANSLATE_NOOP("ExifTexts", "Normlicht C")},
    {"ISO studio tungsten", QT_TRANSLATE_NOOP("ExifTexts", "ISO-Studio-Kunstlicht")},
    {"Strobe return light not detected", QT_TRANSLATE_NOOP("ExifTexts", "Blitzreflexion nicht erkannt")},
    {"Strobe return light detected", QT_TRANSLATE_NOOP("ExifTexts", "Blitzreflexion erkannt")},
    {"Flash", QT_TRANSLATE_NOOP("ExifTexts", "Blitz")},
    {"Flash fired", QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst")},
    {"Flash did not fire", QT_TRANSLATE_NOOP("ExifTexts", "Blitz nicht ausgelöst")},
    {"Flash did not fire, auto mode", QT_TRANSLATE_NOOP("ExifTexts", "Blitz nicht ausgelöst, Automatik")},
    {"Flash did not fire, compulsory flash mode",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz nicht ausgelöst, Zwangsblitz")},
    {"Flash fired, auto mode", QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Automatik")},
    {"Flash fired, auto mode, return light detected",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Automatik, Reflexion erkannt")},
    {"Flash fired, auto mode, return light not detected",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Automatik, Reflexion nicht erkannt")},
    {"Flash fired, auto mode, red-eye reduction mode",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Automatik, Rote-Augen-Reduzierung")},
    {"Flash fired, auto mode, return light detected, red-eye reduction mode",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Automatik, Reflexion erkannt, Rote-Augen-Reduzierung")},
    {"Flash fired, auto mode, return light not detected, red-eye reduction mode",
     QT_TRANSLATE_NOOP("ExifTexts",
                       "Blitz ausgelöst, Automatik, Reflexion nicht erkannt, Rote-Augen-Reduzierung")},
    {"Flash fired, compulsory flash mode", QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Zwangsblitz")},
    {"Flash fired, compulsory flash mode, return light detected",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Zwangsblitz, Reflexion erkannt")},
    {"Flash fired, compulsory flash mode, return light not detected",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Zwangsblitz, Reflexion nicht erkannt")},
    {"Flash fired, compulsory flash mode, red-eye reduction mode",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung")},
    {"Flash fired, compulsory flash mode, red-eye reduction mode, return light detected",
     QT_TRANSLATE_NOOP("ExifTexts",
                       "Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung, Reflexion erkannt")},
    {"Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected",
     QT_TRANSLATE_NOOP("ExifTexts",
                       "Blitz ausgelöst, Zwangsblitz, Rote-Augen-Reduzierung, Reflexion nicht erkannt")},
    {"Flash fired, red-eye reduction mode",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Rote-Augen-Reduzierung")},
    {"Flash fired, red-eye reduction mode, return light detected",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Rote-Augen-Reduzierung, Reflexion erkannt")},
    {"Flash fired, red-eye reduction mode, return light not detected",
     QT_TRANSLATE_NOOP("ExifTexts", "Blitz ausgelöst, Rote-Augen-Reduzierung, Reflexion nicht erkannt")},
    {"No flash function", QT_TRANSLATE_NOOP("ExifTexts", "Keine Blitzfunktion")},
    {"Program normal", QT_TRANSLATE_NOOP("ExifTexts", "Normalprogramm")},
    {"Program creative (slow program)", QT_TRANSLATE_NOOP("ExifTexts", "Kreativprogramm (lange Zeiten)")},
    {"Program action (high-speed program)", QT_TRANSLATE_NOOP("ExifTexts", "Actionprogramm (kurze Zeiten)")},
    {"Portrait mode", QT_TRANSLATE_NOOP("ExifTexts", "Porträtmodus")},
    {"Landscape mode", QT_TRANSLATE_NOOP("ExifTexts", "Landschaftsmodus")},
    {"Portrait", QT_TRANSLATE_NOOP("ExifTexts", "Porträt")},
    {"Landscape", QT_TRANSLATE_NOOP("ExifTexts", "Landschaft")},
    {"Night scene", QT_TRANSLATE_NOOP("ExifTexts", "Nachtaufnahme")},
    {"Shutter priority", QT_TRANSLATE_NOOP("ExifTexts", "Zeitvorwahl")},
    {"Aperture priority", QT_TRANSLATE_NOOP("ExifTexts", "Blendenvorwahl")},
    {"Manual control", QT_TRANSLATE_NOOP("ExifTexts", "Manuell")},
    {"Average", QT_TRANSLATE_NOOP("ExifTexts", "Integral")},
    {"Center weighted average", QT_TRANSLATE_NOOP("ExifTexts", "Mittenbetont integral")},
    {"Spot", QT_TRANSLATE_NOOP("ExifTexts", "Spot")},
    {"Multi-spot", QT_TRANSLATE_NOOP("ExifTexts", "Mehrfeld-Spot")},
    {"Multi-segment", QT_TRANSLATE_NOOP("ExifTexts", "Mehrfeld")},
    {"Partial", QT_TRANSLATE_NOOP("ExifTexts", "Selektiv")},
    {"Normal process", QT_TRANSLATE_NOOP("ExifTexts", "Normale Verarbeitung")},
    {"Custom process", QT_TRANSLATE_NOOP("ExifTexts", "Besondere Verarbeitung")},
    {"Auto exposure", QT_TRANSLATE_NOOP("ExifTexts", "Belichtungsautomatik")},
    {"Manual exposure", QT_TRANSLATE_NOOP("ExifTexts", "Manuelle Belichtung")},
    {"Auto bracket", QT_TRANSLATE_NOOP("ExifTexts", "Belichtungsreihe")},
    {"Auto white balance", QT_TRANSLATE_NOOP("ExifTexts", "Automatischer Weißabgleich")},
    {"Manual white balance", QT_TRANSLATE_NOOP("ExifTexts", "Manueller Weißabgleich")},
    {"Standard", QT_TRANSLATE_NOOP("ExifTexts", "Standard")},
    {"None", QT_TRANSLATE_NOOP("ExifTexts", "Keine")},
    {"Low gain up", QT_TRANSLATE_NOOP("ExifTexts", "Geringe Verstärkung")},
    {"High gain up", QT_TRANSLATE_NOOP("ExifTexts", "Hohe Verstärkung")},
    {"Low gain down", QT_TRANSLATE_NOOP("ExifTexts", "Geringe Abschwächung")},
    {"High gain down", QT_TRANSLATE_NOOP("ExifTexts", "Hohe Abschwächung")},
    {"Low saturation", QT_TRANSLATE_NOOP("ExifTexts", "Geringe Sättigung")},
    {"High saturation", QT_TRANSLATE_NOOP("ExifTexts", "Hohe Sättigung")},
    {"Macro", QT_TRANSLATE_NOOP("ExifTexts", "Makro")},
    {"Close view", QT_TRANSLATE_NOOP("ExifTexts", "Nahaufnahme")},
    {"Distant view", QT_TRANSLATE_NOOP("ExifTexts", "Fernaufnahme")},
    {"Directly photographed image", QT_TRANSLATE_NOOP("ExifTexts", "Direkt fotografiertes Bild")},
    {"Digital Still Camera (DSC)", QT_TRANSLATE_NOOP("ExifTexts", "Digitale Kamera (DSC)")},
    {"Infinity", QT_TRANSLATE_NOOP("ExifTexts", "Unendlich")},
    {"Distance unknown", QT_TRANSLATE_NOOP("ExifTexts", "Entfernung unbekannt")},
    {"Undefined", QT_TRANSLATE_NOOP("ExifTexts", "Nicht festgelegt")},
};

// Pairs a metadata model with the heading of its group. Groups are found by number rather than by
// a word, so this table has a type of its own and ExifGroupTitle() searches it without Find().
struct SGroupTitle
{
    // One of FreeImage's FIMD_ constants, held as int like the model parameter of the functions
    // below, so the two compare directly.
    int model;
    // German source text, translated on each lookup. It may hold the place marker %1, but
    // ExifGroupTitle() fills that in for the maker note group alone; a marker in another title
    // would reach the window as it stands.
    const char* title;
};

// This table covers more groups than IsStandardGroup() does: comments, maker notes and GeoTIFF get
// a translated heading here, while their tags get no description and their values keep their
// wording. A new group thus needs a row here for its title and, separately, a place in
// IsStandardGroup() for its tags. The order of the rows does not matter as long as each model
// occurs once, since the search stops at the first hit.
constexpr SGroupTitle kGroupTitles[] = {
    {FIMD_COMMENTS, QT_TRANSLATE_NOOP("ExifTexts", "Kommentare")},
    {FIMD_EXIF_MAIN, QT_TRANSLATE_NOOP("ExifTexts", "Exif - Grunddaten")},
    {FIMD_EXIF_EXIF, QT_TRANSLATE_NOOP("ExifTexts", "Exif - Aufnahmedaten")},
    {FIMD_EXIF_GPS, QT_TRANSLATE_NOOP("ExifTexts", "Exif - GPS")},
    {FIMD_EXIF_INTEROP, QT_TRANSLATE_NOOP("ExifTexts", "Exif - Interoperabilität")},
    {FIMD_EXIF_MAKERNOTE, QT_TRANSLATE_NOOP("ExifTexts", "%1 Herstellerdaten")},
    {FIMD_IPTC, QT_TRANSLATE_NOOP("ExifTexts", "IPTC/NAA")},
    {FIMD_GEOTIFF, QT_TRANSLATE_NOOP("ExifTexts", "GeoTIFF")},
};

// Tags found by their number: FreeImage's key for the lens's focal and aperture range is a word
// of its own that the window shows as it is.
struct SNumberedText
{
    // The tag number as stored in the file, 16 bits wide like the id that ExifTagDescription()
    // receives. It is compared in the four Exif groups alike, so a number entered here must not
    // stand for different things in two of them.
    quint16 id;
    // German source text under the same translation rules as the texts of the other tables.
    const char* text;
};
// Rows here take precedence over kTagDescriptions: ExifTagDescription() looks here last and
// overwrites what the key has found. This is the place for a tag whose FreeImage key is no usable
// search word; any tag with a plain key belongs in the table above.
constexpr SNumberedText kNumberedTagDescriptions[] = {
    {0xA432, QT_TRANSLATE_NOOP("ExifTexts", "Brennweiten- und Blendenbereich des Objektivs")},
};

// Searches the half-open range from begin to end for a row whose key equals the whole of the given
// key, and returns that row's text still untranslated; translating is left to the caller. For
// example "Flash fired" does not stop at the row "Flash", because complete strings are compared,
// and yields "Blitz ausgelöst". Null means there is no such row, and the callers must check for
// it: one answers with an empty string, the other with its input.
const char* Find(const SText* begin, const SText* end, const QString& key)
{
    // Converted once before the loop and kept in a named variable: constData() points into this
    // buffer, which has to outlive the comparisons. The buffer ends with a zero byte, as strcmp
    // requires. An empty key passes through here as well and finds nothing, since no row has an
    // empty key.
    const QByteArray utf8 = key.toUtf8();
    // A plain scan from the front, so the rows need no sorting and new ones may go wherever they
    // read best. If a key occurred twice, the first row would win and the second would never be
    // reached.
    for (const SText* t = begin; t != end; ++t)
        if (std::strcmp(t->key, utf8.constData()) == 0) return t->text;
    // No row matched, which is an ordinary outcome: numbers, dates and names taken from the file
    // end here too.
    return nullptr;
}

// Tells whether the words of a group may be looked up in the tables at all. ExifTagDescription()
// and ExifValueText() both ask this first; ExifGroupTitle() does not, as it has titles for further
// groups.
bool IsStandardGroup(int model)
{
    // The models are named one by one, so a group not listed counts as not standard and its texts
    // are left alone. Adding a model opens the tag descriptions and the value texts to it at once.
    // IPTC is listed for the sake of its descriptions, and ExifValueText() takes it out again for
    // the values.
    return model == FIMD_EXIF_MAIN || model == FIMD_EXIF_EXIF || model == FIMD_EXIF_GPS ||
           model == FIMD_EXIF_INTEROP || model == FIMD_IPTC;
}
} // namespace

// Returns the translated heading of a metadata group, or a null string for a model without a row
// in kGroupTitles. The make enters the result for maker notes only: with make "ABC" the German
// heading is "ABC Herstellerdaten". For the other groups it is ignored, so a caller may pass any
// text there.
QString ExifGroupTitle(int model, const QString& make)
{
    // Compares model numbers row by row and returns from within the loop at the first match.
    for (const SGroupTitle& group : kGroupTitles)
        if (group.model == model)
        {
            // Translated before the make is filled in, because the catalogue knows the title with
            // its %1. Filling it in first would give a text such as "ABC Herstellerdaten" that no
            // catalogue contains. This order also lets a translation put the make at another place
            // in the heading.
            const QString title = QCoreApplication::translate(kContext, group.title);
            // Calling arg() on a title without a marker makes Qt print a warning, so only the
            // title that has one goes through it. An empty make leaves the rest of the title,
            // including the space after the marker.
            return model == FIMD_EXIF_MAKERNOTE ? title.arg(make) : title;
        }
    // Reached for models without a title, for example FreeImage's XMP or animation data. A caller
    // can recognise this with isEmpty().
    return QString();
}

// Finds the description of a tag in two steps: first by FreeImage's key, then by the tag number,
// whose result has the last word. With model FIMD_EXIF_EXIF, the key "LensModel" and a number not
// in the numbered table the key decides, giving "Modell des Objektivs"; with number 0xA432 the
// numbered text is returned whatever the key says. The result is empty when neither step finds a
// text, and the caller then has to decide what to show instead.
QString ExifTagDescription(int model, const QString& key, quint16 id)
{
    // Keys are looked up in one table without regard to the group, so groups with a vocabulary of
    // their own must leave here. A maker note can use a word like "WhiteBalance" or "Contrast" for
    // a setting peculiar to its maker, and the standard description would then be wrong.
    if (!IsStandardGroup(model)) return QString();
    // May be null at this point, which is not yet a failure because the number can still supply a
    // text. The table mixes Exif, GPS, interoperability and IPTC keys, so a key has the same
    // description in each of these groups.
    const char* text = Find(std::begin(kTagDescriptions), std::end(kTagDescriptions), key);
    // The numbers in the table are Exif tag numbers. IPTC numbers its data sets by a scheme of its
    // own, where an equal number would mean something else, so IPTC tags are described by their
    // key alone. The loop runs to the end without a break; should a number be listed twice, the
    // later row would count.
    if (model != FIMD_IPTC)
        for (const SNumberedText& numbered : kNumberedTagDescriptions)
            if (numbered.id == id) text = numbered.text;
    // Translation happens here, at the moment of the call, and not in the constant tables, so the
    // result follows the translators installed at that time. The test for null keeps a tag without
    // a description from reaching translate() with no source text.
    return text ? QCoreApplication::translate(kContext, text) : QString();
}

// Replaces a value text by our wording if the whole text is one FreeImage uses for an enumerated
// value, and otherwise returns it unchanged: "inches" becomes "Zoll" in German, while "1/125"
// stays as it is. Unlike ExifTagDescription() it does not answer an unknown text with an empty
// string, so its result can be shown directly. It is not told which tag the value belongs to; a
// row therefore applies to each tag of the Exif groups that yields this wording, and one wording
// cannot be translated differently for two tags.
QString ExifValueText(int model, const QString& value)
{
    // IPTC passes IsStandardGroup() but is excluded here, because its values are mostly free text
    // somebody has written. A headline that reads just "Portrait" or "Landscape" would match a row
    // and be shown in other words than those in the file.
    if (!IsStandardGroup(model) || model == FIMD_IPTC) return value;
    // Only complete texts match. Combined wordings such as "Flash fired, auto mode" are therefore
    // rows of their own and are not put together from their parts; a combination without a row
    // stays entirely in English.
    const char* text = Find(std::begin(kValueTexts), std::end(kValueTexts), value);
    // Falls back to the value itself, so a text without a row remains visible in FreeImage's
    // wording instead of vanishing from the window.
    return text ? QCoreApplication::translate(kContext, text) : value;
}

// Translates the unit of a time value. Just the exact text "sec" is replaced; another unit, a
// different spelling or an empty string comes back as it was passed in.
QString ExifTimeUnitText(const QString& unit)
{
    // Context and text are written as literals here, which lets lupdate pick up the entry from
    // this very call without a QT_TRANSLATE_NOOP row. The source text is FreeImage's "sec" itself
    // and not a German word as in the tables, so without a catalogue entry the unit stays "sec".
    return unit == QLatin1String("sec") ? QCoreApplication::translate("ExifTexts", "sec") : unit;
}
