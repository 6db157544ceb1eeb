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
QStringList Matching(const QString& language, const QRegularExpression& pattern, bool translatedOnly)
{
    QTemporaryDir dir;
    QStringList found;
    for (const Message& message : MessagesAfterUpdate(CopyOfCatalogue(dir, language)))
    {
        if (translatedOnly && !message.finished) continue;
        QString text = message.shown();
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        if (pattern.match(text).hasMatch()) found << message.context + " / " + text;
    }
    return found;
}
} // namespace

// The German interface shows German: the English names some source texts carry get German
// translations, and the small slips of spelling stay mended.
TEST(Catalogues, GermanShowsNoEnglishWordsAndNoSmallSlips)
{
    const QRegularExpression english(QStringLiteral(
        "\\b(Window|Font|Fontsize|StyleSheet|Styles|free|Post-Processing|Stencil|Preview\\w*|Timeline|"
        "French|Italian|Japanese|Russian)\\b|\\w+Preview"));
    // A lower-case noun, a verb capitalised at the end of a label, a date format without the space
    // after the day ("29.Dezember").
    const QRegularExpression slips(QStringLiteral("textgröße|ToolTips| Öffnen$| Aktivieren$|d\\.M{3}"));
    EXPECT_EQ(Matching("de", english, false), QStringList());
    EXPECT_EQ(Matching("de", slips, false), QStringList());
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
