// plugin.ini as the filter module reads it to find the program. Whatever the file holds, the
// module finds either nothing or one line's value, never more than the file held.
#include "fuzz/harness.h"

#include "plugin/exchange.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace
{
// ReadApplicationPath takes no path, so the input has to be written where the module itself looks.
QString SettingsFile()
{
    return QDir::homePath() + QLatin1Char('/') + QLatin1String(FilterPlugin::kUserFolderName) +
           QLatin1Char('/') + QLatin1String(FilterPlugin::kSettingsFileName);
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    return {"[General]\r\nApplicationPath=/opt/velorin\r\nMaxImages=1\r\n",
            "; by hand\n[Other]\nApplicationPath=/no\n[ General ]\n ApplicationPath = /home/u/apps[2024]/\n"
            "MaxImages=1"};
}

void FuzzOne(const QByteArray& input)
{
    // QFile makes no folders, so the open below would fail in a fresh home folder without this.
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    QFile file(SettingsFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        FuzzCheck(false, "the settings file is written");
    // Closing writes out what QFile still buffers; the readers below open the file by its path.
    file.close();
    std::string path;
    if (FilterPlugin::ReadApplicationPath(path))
    {
        FuzzCheck(!path.empty() && path.back() == '/', "the folder ends with a separator");
        FuzzCheck(path.find('\n') == std::string::npos, "the folder is one line's value");
        // The extra byte is for the separator at the end: a value "/a" may come back as "/a/".
        FuzzCheck(path.size() <= std::size_t(input.size()) + 1, "the folder comes from the file");
    }
    // With nullptr as the default, a missing key is told from an empty value and is not measured.
    FilterPlugin::CIniReader reader;
    if (reader.Load(QFile::encodeName(SettingsFile()).constData()))
        for (const char* key : {"ApplicationPath", "MaxImages", ""})
            if (const char* value = reader.GetValue("General", key, nullptr))
                FuzzCheck(std::strlen(value) <= std::size_t(input.size()), "a value lies in the file's text");
}
