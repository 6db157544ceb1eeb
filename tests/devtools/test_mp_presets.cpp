// The factory presets in data/settings are what the generator writes with the preset writer, so an
// edit of either shows here.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
QByteArray Contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(PresetGenerator, WritesTheCommittedFactoryPresets)
{
    QTemporaryDir out;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(VELORIN_PROGRAM_DIR "/mp-presets"), {out.path()});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
    const QStringList written = QDir(out.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(written.size(), 12);
    const QString committed = QDir::cleanPath(QStringLiteral(VELORIN_TEST_DATA_DIR "/../../data/settings"));
    for (const QString& name : written)
    {
        ASSERT_TRUE(name.startsWith("ziderezev_v3_")) << name.toStdString();
        EXPECT_EQ(Contents(out.filePath(name)), Contents(committed + "/" + name)) << name.toStdString();
    }
}
