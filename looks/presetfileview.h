#pragma once

#include "helper/inifile.h"

#include <QHash>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <algorithm>

// Preset files were written by a settings store that compares key names without regard to case;
// this view of the file does the same on every platform. Paths are matched in lower case.
class PresetFileView
{
public:
    explicit PresetFileView(const QString& path) : m_settings(ReadIniFromDisk(path))
    {
        for (const QString& key : m_settings->allKeys())
            m_keys.insert(key.toLower(), key);
    }

    bool Contains(const QString& path) const { return Value(path).isValid(); }

    QVariant Value(const QString& path) const
    {
        const auto it = m_keys.constFind(path.toLower());
        return it == m_keys.constEnd() ? QVariant() : IniValue(*m_settings, it.value());
    }

    QString String(const QString& path) const
    {
        const QVariant value = Value(path);
        // An unquoted text with commas reads as a list; it was one text in the file.
        if (value.metaType().id() == QMetaType::QStringList)
            return value.toStringList().join(QStringLiteral(", "));
        return value.toString();
    }

    int Int(const QString& path) const { return Value(path).toInt(); }
    bool Bool(const QString& path) const { return Value(path).toBool(); }

    // The groups directly below `prefix` ("" for the top level), in lower case, sorted.
    QStringList ChildGroups(const QString& prefix) const
    {
        const QString lowered = prefix.isEmpty() ? QString() : prefix.toLower() + QLatin1Char('/');
        QStringList groups;
        for (auto it = m_keys.constBegin(); it != m_keys.constEnd(); ++it)
        {
            const QString& key = it.key();
            if (!key.startsWith(lowered)) continue;
            const int slash = key.indexOf(QLatin1Char('/'), lowered.size());
            if (slash > 0) groups.append(key.mid(lowered.size(), slash - lowered.size()));
        }
        std::sort(groups.begin(), groups.end());
        groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
        return groups;
    }

private:
    std::unique_ptr<QSettings> m_settings;
    QHash<QString, QString> m_keys;
};
