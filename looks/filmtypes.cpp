/*
 * Turns an XML file of film types into the two lists of CFilmTypeTable, the combo lines and the
 * parameter records. Load() replaces both lists; a film type adds to both, a separator to the
 * combo lines alone. The id in a combo line is the index of its record, which FilmType() uses to
 * find the record again.
 */
#include "looks/filmtypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace
{

// Ties an XML attribute name to the SFilmType member it fills, so Load() reads all the values in
// one loop.
struct Attribute
{
    const char* name;
    float SFilmType::*field;
};

constexpr Attribute kAttributes[] = {
    {"gradation", &SFilmType::gradation},
    {"brightness", &SFilmType::brightness},
    {"contrast", &SFilmType::contrast},
    {"denoisesharp", &SFilmType::denoisesharp},
    {"saturation", &SFilmType::saturation},
    {"temperature", &SFilmType::temperature},
    {"grainstrength", &SFilmType::grainstrength},
    {"grainsize", &SFilmType::grainsize},
    {"pal_red", &SFilmType::pal_red},
    {"pal_ora", &SFilmType::pal_ora},
    {"pal_yel", &SFilmType::pal_yel},
    {"pal_grn", &SFilmType::pal_grn},
    {"pal_cya", &SFilmType::pal_cya},
    {"pal_blu", &SFilmType::pal_blu},
    {"pal_pur", &SFilmType::pal_pur},
    {"pal_mag", &SFilmType::pal_mag},
    {"infrared", &SFilmType::infrared},
    {"colorize_i", &SFilmType::colorize_i},
    {"colorize_r", &SFilmType::colorize_r},
    {"colorize_g", &SFilmType::colorize_g},
    {"colorize_b", &SFilmType::colorize_b},
    {"aura", &SFilmType::aura},
    {"vignette", &SFilmType::vignette},
    {"blackpoint", &SFilmType::blackpoint},
    {"whitepoint", &SFilmType::whitepoint},
};
static_assert(std::size(kAttributes) == 25);

} // namespace

QString CFilmTypeTable::DefaultPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/settings/filmtypes_velorin.xml");
}

// The pointer leads into m_types, so it holds only until the next Load(), which clears that list.
const SFilmType* CFilmTypeTable::FilmType(int id) const
{
    if (id < 0 || id >= m_types.size()) return nullptr;
    return &m_types[id];
}

int CFilmTypeTable::Load(const QString& path)
{
    m_entries.clear();
    m_types.clear();

    // The whole document is parsed before any entry is taken, so a malformed file adds nothing.
    QVector<QXmlStreamAttributes> candidates;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
    {
        QXmlStreamReader xml(&file);
        int depth = 0;
        while (!xml.atEnd())
        {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
            {
                // The root element is tested at depth 0 and is not taken, even if it is named
                // operator; operators at any level below it are.
                if (depth > 0 && xml.name() == QLatin1String("operator")) candidates.append(xml.attributes());
                ++depth;
            }
            else if (token == QXmlStreamReader::EndElement)
            {
                --depth;
            }
        }
        if (xml.hasError())
        {
            std::fprintf(stdout, "ERROR in filmtypes.xml: %s at line %lld column %lld\n",
                         qPrintable(xml.errorString()), static_cast<long long>(xml.lineNumber()),
                         static_cast<long long>(xml.columnNumber()));
            candidates.clear();
        }
    }

    QString line = QStringLiteral("filmtypes: ");
    for (const QXmlStreamAttributes& a : candidates)
    {
        // The limit counts film types, not separators, but once it is reached the separators that
        // follow are dropped too.
        if (m_types.size() >= MAX_FILM_TYPES) break;
        if (a.value(QLatin1String("visible")) != QLatin1String("1")) continue;
        bool ok = false;
        // A missing or unreadable version counts as 0 and so passes the test below; 300 is still
        // accepted, 301 is not.
        int version = a.value(QLatin1String("version")).toInt(&ok);
        if (!ok) version = 0;
        if (version > 300) continue;
        Entry entry;
        entry.name = a.value(QLatin1String("name")).toString();
        entry.separator = entry.name.contains(QLatin1String("Separator"), Qt::CaseSensitive);
        if (!entry.separator)
        {
            SFilmType type;
            for (const Attribute& attribute : kAttributes)
            {
                const float value = a.value(QLatin1String(attribute.name)).toFloat(&ok);
                type.*attribute.field = ok ? value : 0.0f;
            }
            // Taken before the append, so the id equals the index of the new record: film type,
            // separator, film type get 0, -1, 1.
            entry.id = m_types.size();
            m_types.append(type);
        }
        m_entries.append(entry);
        line += entry.name + QStringLiteral(", ");
    }
    std::fprintf(stdout, "%s\n", qPrintable(line));
    return m_types.size();
}
