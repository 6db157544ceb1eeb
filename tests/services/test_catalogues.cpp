// The English and French catalogues translate every text the program shows.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace
{
// Collects the program's source texts into the catalogue `ts` (a copy) as the lupdate target does,
// then answers the texts left without a finished translation: new ones, ones marked unfinished
// and empty ones. Texts the program no longer has do not count.
QStringList UntranslatedAfterUpdate(const QString& ts)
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
    QStringList untranslated;
    QString context;
    QString source;
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
        {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) continue;
            if (type == QLatin1String("unfinished") || text.isEmpty())
                untranslated << context + " / " + source;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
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
