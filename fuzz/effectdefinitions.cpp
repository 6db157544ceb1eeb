// Effect definitions, the "operator" elements of the factory and add-on effect files.
#include "fuzz/harness.h"

#include "looks/effectdefinitions.h"

#include <QDir>
#include <QDomDocument>

std::vector<QByteArray> FuzzSeeds()
{
    std::vector<QByteArray> seeds;
    const QDir folder(QStringLiteral(VELORIN_SOURCE_DIR "/data/addons/definitions"));
    // Sorting by name keeps the seed order the same from run to run.
    for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
        seeds.push_back(FuzzRead(folder.filePath(name)).left(6000));
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    QDomDocument document;
    if (!document.setContent(input)) return;
    // A document without such elements passes with nothing read.
    for (const QDomElement& element : EffectXml::ElementsBelow(document, QStringLiteral("operator")))
        ReadEffectDefinition(element);
}
