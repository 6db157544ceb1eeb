#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace TmTest
{
// One operator of a factory definition file: its kernel and the blocks of its blend-mode combo
// and geometry editor (one block per control, in order; -1 when absent).
struct DefinedOperator
{
    std::string kernel;
    int comboBlock = -1;
    int geometryBlock = -1;
};

// The operators of data/addons/definitions/<name>; empty with `error` set when it cannot be read.
inline std::vector<DefinedOperator> ReadDefinitions(const char* name, std::string* error)
{
    std::vector<DefinedOperator> ops;
    QFile file(QDir::cleanPath(QStringLiteral(VELORIN_TEST_DATA_DIR "/../../data/addons/definitions/") +
                               QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
    {
        *error = "cannot open " + std::string(name);
        return {};
    }
    QXmlStreamReader xml(&file);
    int block = 0;
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QString element = xml.name().toString();
        if (element == QLatin1String("operator"))
        {
            ops.push_back({xml.attributes().value(QLatin1String("kernel")).toString().toStdString()});
            block = 0;
        }
        else if (!ops.empty())
        {
            if (element == QLatin1String("combo")) ops.back().comboBlock = block;
            if (element == QLatin1String("geometry")) ops.back().geometryBlock = block;
            ++block;
        }
    }
    if (xml.hasError())
    {
        *error = xml.errorString().toStdString();
        return {};
    }
    return ops;
}
} // namespace TmTest
