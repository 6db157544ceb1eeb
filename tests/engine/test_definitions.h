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

// The page defaults of `kernel` in data/addons/definitions/<name>, one entry per control block:
// a slider's default, a position's x and y, nothing for other controls. Empty when not found.
inline std::vector<std::vector<float>> ReadPageDefaults(const char* name, const char* kernel)
{
    std::vector<std::vector<float>> blocks;
    QFile file(QDir::cleanPath(QStringLiteral(VELORIN_TEST_DATA_DIR "/../../data/addons/definitions/") +
                               QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly)) return blocks;
    QXmlStreamReader xml(&file);
    bool inside = false;
    while (!xml.atEnd())
    {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("operator") && inside) break;
        if (token != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("operator"))
            inside = a.value(QLatin1String("kernel")) == QLatin1String(kernel);
        else if (inside && xml.name() == QLatin1String("slider"))
            blocks.push_back({a.value(QLatin1String("default")).toFloat()});
        else if (inside && xml.name() == QLatin1String("position"))
            blocks.push_back({a.value(QLatin1String("x")).toFloat(), a.value(QLatin1String("y")).toFloat()});
        else if (inside)
            blocks.emplace_back();
    }
    return blocks;
}
} // namespace TmTest
