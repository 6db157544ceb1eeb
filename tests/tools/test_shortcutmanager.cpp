/*
 * Checks how the values in a shortcuts file turn into key sequences, what is recorded on the way,
 * and whether the key file in the data folder suits the program's windows. Most tests write a
 * small ini file, build a manager on its path, pick a category and look actions up. The category
 * stays in force until the next SetCategory, and a lookup that gives a non-empty sequence also
 * records it, so the counts depend on the lookups made before them. The last test goes through the
 * real settings file window by window.
 */
#include "tools/settings/shortcutmanager.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

namespace
{
// A shortcuts.ini with the given text in a temporary folder.
class ShortcutFile
{
public:
    // The QFile is local, so its destructor flushes and closes the text before a manager opens the
    // path. A failed open is reported with EXPECT, since ASSERT returns from the function and does
    // not compile in a constructor.
    explicit ShortcutFile(const QByteArray& text)
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString path() const { return m_dir.filePath("shortcuts.ini"); }

private:
    QTemporaryDir m_dir;
};

// The entries cover key text, Qt::Key_ names, a standard key, an empty value and some near misses.
// lowerPrefix differs from left just in the case of its prefix, and unknownKey names a key that Qt
// has but the manager's table lacks.
const QByteArray kSample = "[Menu]\n"
                           "saveProjectAct=Ctrl+S\n"
                           "empty=\n"
                           "[Keys]\n"
                           "plus=Qt::Key_Plus\n"
                           "f5=F5\n"
                           "zoom=QKeySequence::ZoomIn\n"
                           "lowerPrefix=qt::Key_Left\n"
                           "unknownKey=Qt::Key_Escape\n"
                           "unknownStandard=QKeySequence::Frobnicate\n"
                           "left=Qt::Key_Left\n";
} // namespace

// Kind 0 adds no modifier, 1 adds Shift and 2 adds Ctrl. For example f5 with kind 2 becomes
// Ctrl+F5, while left with kind 7 stays the bare arrow key. With kind 0, an unknown name and an
// action that is not in the file both give an empty sequence.
TEST(ShortcutManager, ValueFormsAndModifiers)
{
    ShortcutFile file(kSample);
    ShortcutManager manager(file.path());
    manager.SetCategory("Keys");
    const struct
    {
        const char* action;
        int kind;
        QKeySequence expected;
    } cases[] = {
        {"plus", 0, QKeySequence(Qt::Key_Plus)},
        {"plus", 2, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"f5", 0, QKeySequence(Qt::Key_F5)},
        {"f5", 1, QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {"f5", 2, QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {"zoom", 1, QKeySequence(QKeySequence::ZoomIn)}, // standard keys ignore the kind
        {"left", 1, QKeySequence(Qt::SHIFT | Qt::Key_Left)},
        {"left", 7, QKeySequence(Qt::Key_Left)}, // unknown kinds act as none
        {"unknownKey", 0, QKeySequence()},
        {"unknownStandard", 0, QKeySequence()},
        {"missing", 0, QKeySequence()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager.GetKeySequence(c.action, c.kind), c.expected) << c.action << " kind " << c.kind;
    // Backs the zoom case above: if the platform's ZoomIn already held Shift, kind 1 would give
    // the same sequence whether it was ignored or applied.
    EXPECT_FALSE(QKeySequence(QKeySequence::ZoomIn).toString().contains("Shift"));
    // The prefix test is exact: in other letter case the value is key text, not the arrow key.
    EXPECT_NE(manager.GetKeySequence("lowerPrefix", 0), QKeySequence(Qt::Key_Left));
    EXPECT_EQ(manager.GetKeySequence("lowerPrefix", 0), QKeySequence(QStringLiteral("qt::Key_Left")));

    // A key outside the eight with a modifier kind leaves the bare modifier, which is recorded.
    EXPECT_EQ(manager.GetKeySequence("unknownKey", 1), QKeySequence(Qt::SHIFT));
    // unknownKey was asked twice: kind 0 gave an empty sequence and left no record, kind 1 gave
    // Shift alone and left one.
    EXPECT_EQ(manager.SequenceCount("Keys", "unknownKey"), 1);
    EXPECT_EQ(manager.SequenceCount("Keys", "unknownStandard"), 0);
    EXPECT_EQ(manager.SequenceCount("Keys", "missing"), 0);
}

// Records are kept by category and action, in the order of first lookup, and a sequence already
// there is not added again.
TEST(ShortcutManager, RecordsEachSequenceOnceInOrder)
{
    ShortcutFile file(kSample);
    ShortcutManager manager(file.path());

    // Without a category nothing is read or recorded.
    EXPECT_TRUE(manager.GetKeySequence("saveProjectAct", 0).isEmpty());
    manager.RegisterSequence("saveProjectAct", QKeySequence("Ctrl+S"));
    EXPECT_EQ(manager.FindCategory(""), nullptr);

    manager.SetCategory("Menu");
    EXPECT_EQ(manager.GetKeySequence("saveProjectAct", 0), QKeySequence("Ctrl+S"));
    manager.GetKeySequence("saveProjectAct", 0);
    EXPECT_EQ(manager.SequenceCount("Menu", "saveProjectAct"), 1);
    EXPECT_TRUE(manager.GetKeySequence("empty", 0).isEmpty());
    EXPECT_EQ(manager.FindAction(manager.FindCategory("Menu"), "empty"), nullptr);

    // Chosen and left without a lookup, so FindCategory gives null for it further down: a category
    // appears with its first record, not when it is set.
    manager.SetCategory("PaintToolBar");
    manager.SetCategory("Keys");
    // The second 1 repeats Shift+Left, so four lookups leave three records: plain, Shift, Ctrl.
    for (int kind : {0, 1, 2, 1})
        manager.GetKeySequence("left", kind);
    ASSERT_EQ(manager.SequenceCount("Keys", "left"), 3);
    EXPECT_EQ(manager.SequenceAt("Keys", "left", 0), QKeySequence(Qt::Key_Left));
    EXPECT_EQ(manager.SequenceAt("Keys", "left", 1), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(manager.SequenceAt("Keys", "left", 2), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_TRUE(manager.SequenceAt("Keys", "left", -1).isEmpty());
    EXPECT_TRUE(manager.SequenceAt("Keys", "left", 3).isEmpty());
    EXPECT_TRUE(manager.SequenceAt("Other", "left", 0).isEmpty());
    EXPECT_EQ(manager.FindCategory("PaintToolBar"), nullptr);
    EXPECT_EQ(manager.SequenceCount("keys", "left"), 0) << "names are compared case-sensitively";

    // Keys is the current category here, yet the records of Menu go as well.
    manager.Clear();
    EXPECT_EQ(manager.SequenceCount("Menu", "saveProjectAct"), 0);
}

// CreateShortcut resolves the action by category and kind and builds a QShortcut only if that
// gives a sequence; otherwise the caller gets null and has to check for it.
TEST(ShortcutManager, CreatesWindowShortcutsOnlyForSequences)
{
    ShortcutFile file(kSample);
    // Declared outside the block so that it outlives the manager. As the parent of the shortcut it
    // also deletes it.
    QWidget window;
    {
        ShortcutManager manager(file.path());
        manager.SetCategory("Keys");
        QShortcut* shortcut = manager.CreateShortcut(&window, "f5", 2);
        ASSERT_NE(shortcut, nullptr);
        EXPECT_EQ(shortcut->parent(), &window);
        EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
        EXPECT_EQ(shortcut->key(), QKeySequence(Qt::CTRL | Qt::Key_F5));
        EXPECT_EQ(manager.CreateShortcut(&window, "unknownStandard", 0), nullptr);
    }
    EXPECT_EQ(window.findChildren<QShortcut*>().size(), 1) << "shortcuts outlive the manager";

    ShortcutManager missing(file.path() + ".none");
    missing.SetCategory("Keys");
    EXPECT_EQ(missing.CreateShortcut(&window, "f5", 0), nullptr);
    EXPECT_EQ(missing.SequenceCount("Keys", "f5"), 0);
}

// Both tables take the name without its prefix and compare letter case. Zero means not found.
TEST(ShortcutManager, NameTables)
{
    EXPECT_EQ(ShortcutManager::KeyFromName("Key_Enter"), int(Qt::Key_Enter));
    EXPECT_EQ(ShortcutManager::KeyFromName("Key_Space"), int(Qt::Key_Space));
    EXPECT_EQ(ShortcutManager::KeyFromName("key_space"), 0);
    EXPECT_EQ(ShortcutManager::KeyFromName("Key_Return"), 0);
    EXPECT_EQ(ShortcutManager::StandardKeyFromName("HelpContents"), 1);
    EXPECT_EQ(ShortcutManager::StandardKeyFromName("Save"), int(QKeySequence::Save));
    EXPECT_EQ(ShortcutManager::StandardKeyFromName("SaveAs"), 63);
    EXPECT_EQ(ShortcutManager::StandardKeyFromName("Quit"), 65);
    EXPECT_EQ(ShortcutManager::StandardKeyFromName("FullScreen"), 0) << "only the 65 names are known";
}

// Every category and action the program asks for, with the modifier kinds it asks with.
TEST(ShortcutManager, ShippedFileGivesEveryActionAKeyAndNoneTwiceInAWindow)
{
    // Used twice: as the list of actions to ask for, and further down to decide whether an action
    // belongs to Menu or Other. A new menu action has to be added here, or it is not checked.
    const std::vector<QString> menu = {"newProjectAct",
                                       "openProjectAct",
                                       "saveProjectAct",
                                       "saveProjectAsAct",
                                       "loadImageAct",
                                       "saveResultImageAct",
                                       "sendResultImageToAct",
                                       "setUndoAct",
                                       "timelineWindowAct",
                                       "printResultImageAct",
                                       "clipboardResultImageAct",
                                       "exitAct",
                                       "rawModuleAct",
                                       "postProcessingAct",
                                       "rawDevelopmentAct",
                                       "restoreDefaultWindowStateAct",
                                       "propertiesAct",
                                       "batchProcessingAct",
                                       "homepageAct",
                                       "aboutAct",
                                       "showExifAct",
                                       "showHistogramMenuAct",
                                       "showFullscreenAct",
                                       "frameColorAct"};
    const std::vector<QString> moves = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    struct Ask
    {
        QString action;
        std::vector<int> kinds;
    };
    // Turns names into asks with kind 0 and appends them to more, which comes by value and is
    // returned. Calls can therefore be nested: the inner call builds the view actions and the
    // outer one adds the menu actions behind them.
    auto plain = [](std::vector<QString> actions, std::vector<Ask> more = {})
    {
        for (const QString& a : actions)
            more.push_back({a, {0}});
        return more;
    };
    std::vector<Ask> moveAsks;
    for (const QString& m : moves)
        moveAsks.push_back({m, {0, 1, 2}});
    // Menu and Other act in the same window, so they form one group.
    const std::vector<std::pair<std::vector<QString>, std::vector<Ask>>> windows = {
        {{"Menu", "Other"},
         plain(menu, plain({"zoomIn", "zoomOut", "zoomFitToScreen", "zoomActualSize", "magnifierLock"}))},
        {{"GeometryPainter"},
         plain({"deleteSelected", "selectPrevious", "selectNext", "displayNone", "displaySelected",
                "displayAll"},
               moveAsks)},
        {{"StencilPainter"},
         plain({"zoomIn", "zoomOut", "enableStencils", "newStencil", "deleteSelected", "sizePlus",
                "sizeMinus", "selectPrevious", "selectNext"},
               moveAsks)},
        {{"HistoryViewer"}, plain({"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"})},
        {{"RawModule"}, plain({"zoomIn", "zoomOut"})},
        {{"SelectivePainter"},
         plain({"zoomIn",
                "zoomOut",
                "zoom1To1",
                "paintModeAdd",
                "paintModeAddClip",
                "paintModeSubtract",
                "paintModeSubtractClip",
                "paintModeSmooth",
                "paintModePick",
                "paintModeFill",
                "brushModeFill",
                "brushModeRaycast",
                "brushSizePlusA",
                "brushSizeMinusA",
                "brushSizePlusB",
                "brushSizeMinusB",
                "brushOpacityPlus",
                "brushOpacityMinus",
                "brushEdgeDetectPlus",
                "brushEdgeDetectMinus",
                "brushSoftnessPlus",
                "brushSoftnessMinus",
                "undo",
                "redo"},
               {{"toggleMaskOpacity", {0, 1}}})},
        {{"HDRAlgorithmBrowser"},
         plain({"zoomIn", "zoomOut", "moveLeft", "moveRight", "moveUp", "moveDown", "toStart", "toCenter",
                "select", "delete", "compress", "reset"})},
        {{"CropWindow"}, moveAsks},
        {{"SRCompareWindow"}, plain({"toggleZoom"})},
    };

    ShortcutManager manager(QDir::cleanPath(TestSupport::DataDir() + "/../../data/settings/shortcuts.ini"));
    for (const auto& [categories, asks] : windows)
    {
        // Starts empty for each window, so zoomIn may use the same key in several windows while
        // two actions of one window may not share a key.
        std::map<QKeySequence, QString> seen;
        for (const QString& category : categories)
        {
            manager.SetCategory(category);
            // Both categories walk the combined list. zoomIn under Menu compares true with false
            // and is skipped; under Other it compares false with false and is asked.
            for (const Ask& ask : asks)
            {
                // Menu keys only in Menu, the rest only in Other.
                if (categories.size() > 1 &&
                    (category == "Menu") != (std::find(menu.begin(), menu.end(), ask.action) != menu.end()))
                    continue;
                for (int kind : ask.kinds)
                {
                    const QKeySequence sequence = manager.GetKeySequence(ask.action, kind);
                    const QString name = category + "/" + ask.action + " kind " + QString::number(kind);
                    EXPECT_FALSE(sequence.isEmpty()) << name.toStdString();
                    // emplace leaves an existing entry alone, so on a clash it->second still names
                    // the action that had the sequence first. Empty sequences go in as well, so a
                    // second missing key is reported as a repeat too.
                    const auto [it, fresh] = seen.emplace(sequence, name);
                    EXPECT_TRUE(fresh) << name.toStdString() << " repeats " << it->second.toStdString()
                                       << ": " << sequence.toString().toStdString();
                }
            }
        }
    }
}
