// The English and French catalogues translate every text the program shows, and each language reads as
// it is written.
#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <ostream>

// A failing check names the texts in words.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace
{
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false; // a translation that is not marked unfinished and not empty

    // What the program shows: the translation, or the source text where there is none.
    QString shown() const { return finished ? translation : source; }
};

// Collects the program's source texts into the catalogue `ts` (a copy) as the lupdate target does,
// then answers its messages. Texts the program no longer has are left out.
QList<Message> MessagesAfterUpdate(const QString& ts)
{
    QStringList arguments = QString::fromUtf8(VELORIN_LUPDATE_ARGUMENTS).split(QLatin1Char('|'));
    arguments << "-ts" << ts;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QString::fromUtf8(VELORIN_SOURCE_DIR));
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QString::fromUtf8(VELORIN_LUPDATE), arguments);
    const bool finished = lupdate.waitForFinished(120000);
    const QString log = QString::fromLocal8Bit(lupdate.readAll());
    EXPECT_TRUE(finished && lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0)
        << log.toStdString();

    QFile file(ts);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    Message message;
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name"))
            message.context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
        {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
            message.finished = type != QLatin1String("unfinished") && !message.translation.isEmpty();
            messages << message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The texts left without a finished translation: new ones, ones marked unfinished and empty ones.
QStringList UntranslatedAfterUpdate(const QString& ts)
{
    QStringList untranslated;
    for (const Message& message : MessagesAfterUpdate(ts))
        if (!message.finished) untranslated << message.context + " / " + message.source;
    return untranslated;
}

QString CopyOfCatalogue(const QTemporaryDir& dir, const QString& language)
{
    const QString copy = dir.filePath("quellmar_" + language + ".ts");
    EXPECT_TRUE(QFile::copy(
        QString::fromUtf8(VELORIN_SOURCE_DIR) + "/translations/quellmar_" + language + ".ts", copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

// Rewrites the catalogue with `from` replaced once by `to`.
void ReplaceOnce(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    const qsizetype at = text.indexOf(from);
    ASSERT_GE(at, 0) << from.toStdString();
    text.replace(at, from.size(), to);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}
} // namespace

TEST(Catalogues, EnglishAndFrenchTranslateEveryText)
{
    QTemporaryDir dir;
    for (const QString language : {"en", "fr"})
    {
        const QStringList untranslated = UntranslatedAfterUpdate(CopyOfCatalogue(dir, language));
        EXPECT_TRUE(untranslated.isEmpty()) << language.toStdString() << ":\n"
                                            << untranslated.join('\n').toStdString();
    }
}

TEST(Catalogues, UnfinishedOrMissingEntriesAreFound)
{
    // One French entry marked unfinished, and one whose message was taken out of the catalogue.
    QTemporaryDir dir;
    const QString unfinished = CopyOfCatalogue(dir, "fr");
    ReplaceOnce(unfinished, "<translation>", "<translation type=\"unfinished\">");
    EXPECT_EQ(UntranslatedAfterUpdate(unfinished).size(), 1);

    QTemporaryDir other;
    const QString missing = CopyOfCatalogue(other, "fr");
    ReplaceOnce(missing, "<source>Initialisiere System</source>", "<source>Initialisiere Systeme</source>");
    EXPECT_EQ(UntranslatedAfterUpdate(missing), QStringList{"SplashScreen / Initialisiere System"});
}

namespace
{
// The messages of one language whose shown text (markup left out) matches the pattern, each as
// "context / shown text".
QStringList Matching(const QString& language, const std::function<bool(const QString&)>& matches,
                     bool translatedOnly)
{
    QTemporaryDir dir;
    QStringList found;
    for (const Message& message : MessagesAfterUpdate(CopyOfCatalogue(dir, language)))
    {
        if (translatedOnly && !message.finished) continue;
        QString text = message.shown();
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        if (matches(text)) found << message.context + " / " + text;
    }
    return found;
}

QStringList Matching(const QString& language, const QRegularExpression& pattern, bool translatedOnly)
{
    return Matching(
        language, [&pattern](const QString& text) { return pattern.match(text).hasMatch(); }, translatedOnly);
}
} // namespace

// The German interface shows German: the English names some source texts carry get German
// translations, and the small slips of spelling stay mended.
TEST(Catalogues, GermanShowsNoEnglishWordsAndNoSmallSlips)
{
    // "Undo" stands alone only in English: the German interface writes "Undo-Punkt", "Undo-Stufen".
    const QRegularExpression english(QStringLiteral(
        "\\b(Window|Font|Fontsize|StyleSheet|Styles|free|Post[- ]Processing|Stencil|Preview\\w*|Timeline|"
        "French|Italian|Japanese|Russian|History|Viewer|Exit|Reset|sec|Ok)\\b|\\w+Preview|\\bUndo(?!-)|"
        "\\bExport ->"));
    // A lower-case noun, a verb capitalised at the end of a label, a date format without the space
    // after the day ("29.Dezember"), a misspelt "Display", an adjective before a verb ("automatische
    // Optimieren"), "Brillanz" and "Präfix" spelt the English way, a request without its verb.
    const QRegularExpression slips(QStringLiteral("textgröße|ToolTips| Öffnen$| Aktivieren$|d\\.M{3}|dislay|"
                                                  "\\b[a-zäöüß]+e [A-ZÄÖÜ][a-zäöüß]+ieren\\b|"
                                                  "[Bb]rillian|Prefix|, Protokoll oder"));
    EXPECT_EQ(Matching("de", english, false), QStringList());
    EXPECT_EQ(Matching("de", slips, false), QStringList());
}

// A text that names a control of another window names it as the control itself reads, in every
// language: the options' switch for the batch window's box says what the box says.
TEST(Catalogues, ATextNamesAControlAsTheControlReads)
{
    const struct
    {
        const char* context;
        const char* naming;
        const char* namedContext;
        const char* named;
    } cases[] = {
        {"HDROptionsWindow", "im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren",
         "HDRBatchWindow", "Unterverzeichnisse einbeziehen"},
    };
    for (const QString language : {"de", "en", "fr"})
    {
        QTemporaryDir dir;
        const QList<Message> messages = MessagesAfterUpdate(CopyOfCatalogue(dir, language));
        const auto shown = [&messages](const char* context, const char* source)
        {
            for (const Message& message : messages)
                if (message.context == QLatin1String(context) && message.source == QString::fromUtf8(source))
                    return message.shown();
            return QString();
        };
        for (const auto& c : cases)
        {
            const QString named = shown(c.namedContext, c.named);
            ASSERT_FALSE(named.isEmpty()) << c.named;
            EXPECT_TRUE(shown(c.context, c.naming).contains(named, Qt::CaseInsensitive))
                << language.toStdString() << ": " << shown(c.context, c.naming).toStdString() << " / "
                << named.toStdString();
        }
    }
}

// French sets a no-break space before "?", "!", ":" and ";", so that the sign never starts a line
// of its own; ratios and addresses ("1:1", "https:") keep theirs without a space.
TEST(Catalogues, FrenchPunctuationKeepsItsNoBreakSpace)
{
    const QRegularExpression loose(QStringLiteral("[ ][?!:;]|[^\\s\\x{00A0}\\x{202F}][?!;]|"
                                                  "[^\\s\\x{00A0}\\x{202F}]:(\\s|$)"));
    EXPECT_EQ(Matching("fr", loose, true), QStringList());
}

// The English catalogue spells British English throughout ("colour", "optimisation").
TEST(Catalogues, EnglishSpellsBritish)
{
    // "X Color" is the name of an effect.
    const QRegularExpression american(
        QStringLiteral("(?<!X )\\b(colors?|colored|colorful|coloring|colorize[sd]?|optimiz\\w*|"
                       "center(s|ed)?|gray\\w*|behaviors?|analog|artifacts?|analyz\\w*)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    EXPECT_EQ(Matching("en", american, true), QStringList());
}

namespace
{
// Quotation marks that do not pair up: a doubled apostrophe, an odd number of straight double
// quotes, an opening mark without its closing one. German uses straight single quotes only as pairs.
bool QuotesMismatched(const QString& language, const QString& text)
{
    const auto unequal = [&text](QChar open, QChar close) { return text.count(open) != text.count(close); };
    return text.contains(QLatin1String("''")) || text.count(QLatin1Char('"')) % 2 != 0 ||
           unequal(QChar(0x00AB), QChar(0x00BB)) ||
           (language == QLatin1String("de") &&
            (unequal(QChar(0x201E), QChar(0x201C)) || text.count(QLatin1Char('\'')) % 2 != 0));
}
} // namespace

TEST(Catalogues, QuotationMarksPairUpInEveryLanguage)
{
    const struct
    {
        const char* language;
        const char* text;
        bool mismatched;
    } cases[] = {
        {"de", "Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren", true},
        {"de", "Soll die Voreinstellung \"%1 wirklich gelöscht werden?", true},
        {"de", "Der Datenordner „%1 fehlt.", true},
        {"fr", "activer « inclure les sous-dossiers dans le navigateur", true},
        {"de", "Der Datenordner „%1“ fehlt.", false},
        {"de", "Anwendung der 'dorvanes'-Produktfamilie", false},
        {"en", "switch on 'include subfolders' in the image browser", false},
        {"fr", "Afficher l'historique...", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotesMismatched(QLatin1String(c.language), QString::fromUtf8(c.text)), c.mismatched)
            << c.language << ": " << c.text;

    for (const QString language : {"de", "en", "fr"})
        EXPECT_EQ(Matching(
                      language, [&language](const QString& text) { return QuotesMismatched(language, text); },
                      false),
                  QStringList())
            << language.toStdString();
}

// German and French write a decimal comma: a number with a decimal point in their texts is an
// English number. Version numbers of the program and of a licence are names, not amounts.
TEST(Catalogues, GermanAndFrenchNumbersTakeTheDecimalComma)
{
    const QRegularExpression point(QStringLiteral(
        "(?<![\\d.])(?<!professional )(?<!Namensnennung )(?<!Paternité )\\d+\\.\\d+(?![\\d.])"));
    for (const char* text : {"0.01 GB", "Gamma 2.2 (Standard)", "(0.00 GB verfügbar)"})
        EXPECT_TRUE(point.match(QString::fromUtf8(text)).hasMatch()) << text;
    for (const char* text : {"0,01 GB", "29.12.2026", "VELORIN dorvanes professional 1.0",
                             "Creative Commons Paternité 2.5", "Schritt 2. Dann"})
        EXPECT_FALSE(point.match(QString::fromUtf8(text)).hasMatch()) << text;
    EXPECT_EQ(Matching("de", point, false), QStringList());
    EXPECT_EQ(Matching("fr", point, true), QStringList());
}
