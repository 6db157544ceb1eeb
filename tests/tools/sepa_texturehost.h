/*
 * Stands in for the main window while texture pages run: constructing it registers it as the
 * painter's host, and destroying it clears that registration. A test presets the answers and
 * result codes, lets a page act, then compares calls for what was asked and in which order.
 * Creating and deleting textures also changes used, which userTextureExists reads, so a page sees
 * the effect of its own earlier calls.
 */
#pragma once

// A main window for the painter's texture pages: a set of used user texture slots, and every call
// recorded with its argument.

#include "tools/selectivepainter/painterhost.h"

#include <QString>
#include <QStringList>

#include <set>

class FakeTextureHost : public ISelectivePainterHost
{
public:
    FakeTextureHost() { SetSelectivePainterHost(this); }
    ~FakeTextureHost() override { SetSelectivePainterHost(nullptr); }

    // This query leaves no entry in calls, so a page may ask about slots freely without disturbing
    // the expected sequence.
    bool userTextureExists(int slot) const override { return used.count(slot) > 0; }
    QString getOpenImageFileName() override
    {
        calls << QStringLiteral("open");
        return openAnswer;
    }
    int createTextureFromImage(const QString& path, int slot) override
    {
        calls << QStringLiteral("create %1 %2").arg(path).arg(slot);
        // Only result 0 occupies the slot; with another createResult the call is recorded but used
        // stays as it was.
        if (createResult == 0) used.insert(slot);
        return createResult;
    }
    int deleteUserTexture(int slot) override
    {
        calls << QStringLiteral("delete %1").arg(slot);
        // Erasing a slot that is not in used changes nothing, and the answer is still 0.
        used.erase(slot);
        return 0;
    }
    int deleteAllUserTextures() override
    {
        calls << QStringLiteral("deleteAll");
        used.clear();
        return 0;
    }
    void reloadUserTextures() override { calls << QStringLiteral("reload"); }
    void generateMissingTextures() override { calls << QStringLiteral("generate"); }
    int saveTextureImage(const QString& path, int slot) override
    {
        calls << QStringLiteral("saveImage '%1' %2").arg(path).arg(slot);
        return 0;
    }
    QString getOpenTextureDatabaseFileName() override
    {
        calls << QStringLiteral("openDatabase");
        return databaseAnswer;
    }
    int loadTextureDatabase(const QString& path) override
    {
        calls << QStringLiteral("loadDatabase %1").arg(path);
        return loadResult;
    }
    QString getSaveTextureDatabaseFileName() override
    {
        calls << QStringLiteral("saveDatabaseName");
        return databaseAnswer;
    }
    int saveTextureDatabase(const QString& path) override
    {
        calls << QStringLiteral("saveDatabase %1").arg(path);
        return 0;
    }

    std::set<int> used;
    QStringList calls;
    QString openAnswer;
    QString databaseAnswer;
    int createResult = 0;
    int loadResult = 0;
};
