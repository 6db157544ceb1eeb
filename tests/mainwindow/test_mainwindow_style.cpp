/*
 * These tests check how the main window stores, applies and shows its style, how it remembers
 * collapsed sections, and how the window for picking a free colour behaves. Most of them start on
 * a fresh home, trigger menu actions or save values directly, and then compare the window's
 * getters, its menus and the settings file; a second window on the same home plays the part of a
 * restart. Style code 99 is the free style with its own colour and corners, while the small codes
 * are presets. The colour window is tested on its own as well, through its pick, confirm and
 * discard steps.
 */
#include "mainwindow/hdrmainwindow.h"
#include "mainwindow/styleselectwindow.h"

#include "docks/hdrdockwidget.h"
#include "engine/views/uidraw.h"
#include "gui/modalseam.h"
#include "gui/styletokens.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// The window reads its stored style while it is built, so the caller has to set up the fresh home
// first.
std::unique_ptr<HDRMainWindow> MakeWindow()
{
    return std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
}

// The file name is appended directly, which relies on the data path ending in a separator.
QString StylePath(const HDRMainWindow& window)
{
    return window.getUserDataPath() + "stylecode.ini";
}

// Expands a single token with the style in force, so the result shows the radius actually in use:
// 1px for square corners and 6px for round ones.
QString CurrentRadius()
{
    return GUI::ReplaceStyleTokens(QStringLiteral("STYLE_BORDERRADIUS"));
}

// A failed open is recorded but does not stop the test; the result is then empty, which the caller
// has to check.
QString Template()
{
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    return QString::fromUtf8(file.readAll());
}

// Collects Qt's warnings while it lives.
struct WarningCatcher
{
    // Each catcher starts with an empty list, so messages from an earlier one are not counted
    // again. While it lives, messages do not reach the previous handler.
    WarningCatcher()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg) s_messages << text;
        });
    }
    // Puts the earlier handler back; catchers therefore have to end in the reverse order of their
    // creation.
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    // Static, because Qt takes a plain function pointer as handler, and a lambda without captures
    // cannot reach an object.
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};
} // namespace

TEST(MainWindowStyle, FirstStartRunsTheFreeStyleAndShowsItInTheMenus)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    // Building a window must not write the style file; the values below are the defaults for a
    // missing file.
    EXPECT_FALSE(QFile::exists(StylePath(*window)));
    EXPECT_EQ(window->styleCode(), 99);
    EXPECT_EQ(window->styleColor(), 0x605466);
    EXPECT_FALSE(window->styleBorder());
    EXPECT_EQ(window->styleFontSize(), 2);
    EXPECT_TRUE(window->styleFontFamily().isEmpty());
    EXPECT_EQ(GUI::CurrentStyle().styleColor, 0x605466);
    EXPECT_TRUE(window->styleSheetFreeAct->isChecked());
    for (QAction* action : window->styleSheetActs)
        EXPECT_FALSE(action->isChecked());
    // The position in the list of font size actions is the font size step itself, here 2.
    EXPECT_TRUE(window->fontSizeActs[2]->isChecked());
    EXPECT_EQ(window->styleMenu->title(), "Styles... (StyleSheet free)");
    EXPECT_EQ(window->fontFamilyMenu->title(), "Font...");
    EXPECT_TRUE(window->styleSheet().contains("QMenuBar")) << "the template is applied";
    // A leftover token would mean that the template was applied without being fully expanded.
    EXPECT_FALSE(window->styleSheet().contains("STYLE_"));
}

TEST(MainWindowStyle, KeysMissingFromAnExistingFileReadAsTheirTypesDefault)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    // The temporary settings object is destroyed at the end of the statement, which writes the
    // file before the getters read it.
    QSettings(StylePath(*window), QSettings::IniFormat).setValue("stylecolor", 0x123456);
    // Once the file exists, a missing code reads as 0 and a missing font size as 0, not as the 99
    // and 2 of a first start.
    EXPECT_EQ(window->StyleCodeFromFolderSettings(), 0);
    EXPECT_EQ(window->StyleColorFromFolderSettings(), 0x123456);
    EXPECT_FALSE(window->StyleBorderFromFolderSettings());
    EXPECT_EQ(window->StyleFontSizeFromFolderSettings(), 0);
    EXPECT_EQ(window->StyleFontFamilyFromFolderSettings(), QString());

    window->saveStyleSettings(4, 0xABCDEF, true, 3, "Liberation Sans");
    // The first window is still alive, so the second one can know these values only from what was
    // stored.
    auto restarted = MakeWindow();
    EXPECT_EQ(restarted->styleCode(), 4);
    EXPECT_EQ(restarted->styleColor(), 0xABCDEF);
    EXPECT_TRUE(restarted->styleBorder());
    EXPECT_EQ(restarted->styleFontSize(), 3);
    EXPECT_EQ(restarted->styleFontFamily(), "Liberation Sans");
    EXPECT_EQ(restarted->fontFamilyMenu->title(), "Font... (Liberation Sans)");
    EXPECT_TRUE(restarted->styleSheetActs[4]->isChecked());
    // Codes count from 0 but the title counts from 1, so code 4 is shown as 5.
    EXPECT_EQ(restarted->styleMenu->title(), "Styles... (StyleSheet 5)");
}

TEST(MainWindowStyle, ChoosingTheActiveStyleWritesTheFileAndReappliesNothing)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    const QString darkStartPage = window->startPageHtml();
    window->styleSheetActs[3]->trigger();
    EXPECT_EQ(window->styleCode(), 3);
    EXPECT_NE(window->startPageHtml(), darkStartPage) << "the start page follows the background";
    ASSERT_NE(window->startInfoDock(), nullptr);
    // The dock that is already open has to follow the new page too, not just the function that
    // builds it.
    EXPECT_EQ(window->startInfoDock()->text(), window->startPageHtml());
    EXPECT_EQ(window->styleColor(), 0xBFBFBF);
    EXPECT_TRUE(window->styleSheetActs[3]->isChecked());
    EXPECT_FALSE(window->styleSheetFreeAct->isChecked());

    // A foreign sheet shows whether the template is applied again; a missing key whether the file
    // is written.
    window->setStyleSheet("QWidget { }");
    QSettings(StylePath(*window), QSettings::IniFormat).remove("stylefontfamily");
    // The same style is chosen a second time, which takes the path for an unchanged style.
    window->styleSheetActs[3]->trigger();
    EXPECT_EQ(window->styleSheet(), "QWidget { }");
    EXPECT_TRUE(QSettings(StylePath(*window), QSettings::IniFormat).contains("stylefontfamily"));
    // Triggering a checkable action can flip its mark, so choosing the active style again must not
    // leave it unmarked.
    EXPECT_TRUE(window->styleSheetActs[3]->isChecked()) << "the mark stays on the active style";
}

TEST(MainWindowStyle, PresetsStoreTheirRoundFlagButStaySquare)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    window->styleSheetActs[0]->trigger();
    EXPECT_TRUE(window->styleBorder());
    EXPECT_TRUE(QSettings(StylePath(*window), QSettings::IniFormat).value("styleborder").toBool());
    // The flag is stored as round, yet the radius stays at 1px: the corners depend on the style
    // code as well as on the flag.
    EXPECT_EQ(CurrentRadius(), "1px");
}

TEST(MainWindowStyle, FontChoicesKeepTheStoredRoundFlag)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    window->fontSizeActs[4]->trigger();
    EXPECT_EQ(window->styleFontSize(), 4);
    EXPECT_TRUE(window->fontSizeActs[4]->isChecked());
    EXPECT_FALSE(window->fontSizeActs[2]->isChecked());
    EXPECT_FALSE(window->styleBorder());
    EXPECT_EQ(CurrentRadius(), "1px") << "a square custom style stays square";

    // Stores a round free style without going through the menu, so that the font choice below has
    // a flag to keep.
    window->saveStyleSettings(99, 0x605466, true, 4, QString());
    window->fontFamilyActs[0]->trigger();
    EXPECT_TRUE(window->styleBorder());
    // Round corners show here because both conditions hold: the code is 99 and the flag is set.
    EXPECT_EQ(CurrentRadius(), "6px");
    EXPECT_EQ(window->styleCode(), 99);
}

TEST(MainWindowStyle, FreeColourWindowSwitchesToTheCustomStyleOnlyOnAChange)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    window->styleSheetActs[2]->trigger(); // a preset: 0x676767, round
    struct Case
    {
        // The name labels a failing row, the function plays the user, and the code is the style
        // expected once the window has closed.
        const char* name;
        std::function<void(HDRStyleSelectWindow&)> answer;
        int code;
    };
    // The rows separate picking from confirming: a pick that is discarded and a confirmation
    // without a pick both keep preset 2. The row that changes the colour has to stay last, as the
    // checks after the loop look at its result.
    const Case cases[] = {
        {"closed unchanged", [](HDRStyleSelectWindow& w) { w.reject(); }, 2},
        {"discarded after a pick",
         [](HDRStyleSelectWindow& w) {
             w.styleColorSelected(0.2f, 0.3f);
             w.m_pBorderCheckBox->click();
             w.m_pDiscardButton->click();
         },
         2},
        {"confirmed unchanged", [](HDRStyleSelectWindow& w) { w.m_pConfirmButton->click(); }, 2},
        {"confirmed with another colour",
         [](HDRStyleSelectWindow& w) {
             w.styleColorSelected(0.2f, 0.3f);
             w.m_pConfirmButton->click();
         },
         99},
    };
    for (const Case& c : cases)
    {
        // Each row starts from the same stored preset, whatever the row before it left behind.
        window->saveStyleSettings(2, 0x676767, true, 2, QString());
        GUI::ScopedModalHook answer([&](QDialog& dialog) {
            // The cast is unchecked, so the style window has to be the only dialog that opens
            // while this hook lives.
            auto& styleWindow = static_cast<HDRStyleSelectWindow&>(dialog);
            EXPECT_EQ(styleWindow.m_iConfirmedColor, 0x676767) << c.name;
            EXPECT_TRUE(styleWindow.m_bConfirmedBorder) << c.name;
            c.answer(styleWindow);
            return dialog.result();
        });
        window->styleSheetFreeAct->trigger();
        EXPECT_EQ(window->styleCode(), c.code) << c.name;
        EXPECT_EQ(window->styleSheetFreeAct->isChecked(), c.code == 99) << c.name;
        // The round flag survives in each row, including the one where the box was clicked and
        // then discarded.
        EXPECT_TRUE(window->styleBorder()) << c.name;
    }
    // After the last row the window holds the picked colour, and it has to be the one the style
    // window confirmed.
    EXPECT_NE(window->styleColor(), 0x676767);
    EXPECT_EQ(window->styleColor(), window->styleSelectWindow()->m_iConfirmedColor);
}

TEST(MainWindowStyle, TemplateExpandsCompletelyAndParsesForEveryStyle)
{
    TestSupport::FreshHome home;
    const QString sheet = Template();
    ASSERT_FALSE(sheet.isEmpty());
    // Qt gives no failed test for an image missing from the resources, so the files the sheet may
    // refer to are checked directly.
    for (const char* indicator : {":/checkbox_checked.png", ":/checkbox_unchecked_disabled.png",
                                  ":/combobox_downarrow.png", ":/combobox_downarrow_on_disabled.png"})
        EXPECT_TRUE(QFile::exists(indicator)) << indicator;
    QWidget widget;
    // Eight codes and five font size steps give 40 combinations.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 99})
        for (int step = 0; step <= 4; ++step)
        {
            GUI::StyleState state;
            state.styleCode = code;
            state.styleColor = 0x605466;
            state.styleBorder = code == 99;
            state.fontSizeStep = step;
            // The state is passed in explicitly, so each combination is expanded without changing
            // the style in force.
            const QString expanded = GUI::ReplaceStyleTokens(sheet, GUI::eSG_ALL, state);
            EXPECT_FALSE(expanded.contains("STYLE_")) << code << "/" << step;
            WarningCatcher catcher;
            widget.setStyleSheet(expanded);
            // A style sheet takes effect when the widget is polished. Forcing that here brings
            // warnings about it while the catcher is still listening.
            widget.ensurePolished();
            EXPECT_TRUE(WarningCatcher::s_messages.isEmpty())
                << code << "/" << step << ": " << WarningCatcher::s_messages.join("; ").toStdString();
        }
}

TEST(MainWindowStyle, StockButtonSheetsDifferOnlyInTheirNormalBackground)
{
    TestSupport::FreshHome home;
    auto window = MakeWindow();
    QPushButton accept;
    QPushButton discard;
    HDRMainWindow::styleAcceptButton(&accept);
    HDRMainWindow::styleCancelButton(&discard);
    // A null button has to be accepted; the call passes if it returns.
    HDRMainWindow::styleAcceptButton(nullptr);
    EXPECT_FALSE(accept.styleSheet().contains("STYLE_"));
    EXPECT_TRUE(accept.styleSheet().contains("#6f8f6f"));
    EXPECT_TRUE(discard.styleSheet().contains("#8f6f6f"));
    QString same = discard.styleSheet();
    // Replaces the discard button's two colours with their counterparts. If the sheets differed
    // anywhere else, the comparison below would fail.
    same.replace("#8f6f6f", "#6f8f6f").replace("#7f5f5f", "#5f7f5f");
    EXPECT_EQ(same, accept.styleSheet());
}

TEST(MainWindowCollapsibles, StatesDefaultOpenAndSurviveARestart)
{
    TestSupport::FreshHome home;
    {
        auto window = MakeWindow();
        // Loading alone cannot tell a stored open state from the default, which is why the
        // presence of the key is checked separately.
        EXPECT_TRUE(window->loadCollapsibleState("PostProcessingDock/Radar"));
        EXPECT_FALSE(window->hasCollapsibleState("PostProcessingDock/Radar"));
        window->saveCollapsibleState("PostProcessingDock/Radar", false);
        window->saveCollapsibleState("SelectivePainter/Radar", true);
        // An empty key is ignored on saving, so it still loads as open although false was passed.
        window->saveCollapsibleState("", false);
        EXPECT_TRUE(window->loadCollapsibleState(""));
        EXPECT_FALSE(window->hasCollapsibleState(""));
    }
    // The first window was destroyed at the end of the block, so the states now come from the
    // file.
    auto window = MakeWindow();
    EXPECT_FALSE(window->loadCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_TRUE(window->hasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_TRUE(window->loadCollapsibleState("SelectivePainter/Radar"));
    QSettings file(window->getUserDataPath() + "collapsibles.ini", QSettings::IniFormat);
    // The part of the key before the slash becomes a group in the file, one for each owner of a
    // section.
    EXPECT_EQ(file.childGroups(), QStringList({"PostProcessingDock", "SelectivePainter"}));
    EXPECT_TRUE(file.childKeys().isEmpty()) << "the empty key was not written";
}

TEST(StyleSelectWindow, PositionsStayInsideTheField)
{
    const struct
    {
        QPointF position;
        float x;
        float y;
    } cases[] = {
        {{0, 0}, 0.001f, 0.001f},     {{350, 150}, 0.999f, 0.999f}, {{-20, 400}, 0.001f, 0.999f},
        {{175, 75}, 0.5f, 0.5f},
    };
    // Fractions are kept between 0.001 and 0.999. The far corner 350, 150 would give 1 and becomes
    // 0.999, -20 becomes 0.001, and 175 of 350 stays 0.5.
    for (const auto& c : cases)
    {
        float x = 0;
        float y = 0;
        HDRStyleColorLabel::PositionToFractions(c.position, 350, 150, &x, &y);
        EXPECT_FLOAT_EQ(x, c.x) << c.position.x();
        EXPECT_FLOAT_EQ(y, c.y) << c.position.y();
    }

    HDRStyleSelectWindow window(nullptr);
    std::vector<std::pair<float, float>> reported;
    QObject::connect(window.m_pColorField, &HDRStyleColorLabel::valueSelected,
                     [&](float x, float y) { reported.emplace_back(x, y); });
    // The events are sent straight to the field, so the window need not be shown. The press on the
    // right edge at the top gives 0.999 and 0.001.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(350, 0), QPointF(350, 0), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window.m_pColorField, &press);
    // A move event has no button of its own; the held left button in the second argument makes it
    // a drag. Its position lies outside the field on both axes.
    QMouseEvent drag(QEvent::MouseMove, QPointF(-5, 160), QPointF(-5, 160), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window.m_pColorField, &drag);
    ASSERT_EQ(reported.size(), 2u);
    // The window keeps the position of the last event, the drag, while the list still holds the
    // press as its first entry.
    EXPECT_FLOAT_EQ(window.m_fPosX, 0.001f);
    EXPECT_FLOAT_EQ(window.m_fPosY, 0.999f);
    EXPECT_FLOAT_EQ(reported[0].first, 0.999f);
    EXPECT_FLOAT_EQ(reported[0].second, 0.001f);
}

TEST(StyleSelectWindow, BrightVariantChangesThePickAndDiscardKeepsTheConfirmedValues)
{
    HDRStyleSelectWindow window(nullptr);
    window.setCurrentStyle(0x605466, false);
    window.styleColorSelected(0.4f, 0.5f);
    const int dark = window.m_iPickedColor;
    // The variant changes the colour at the same position, so the position has to stay while the
    // picked colour changes.
    window.m_pBrightCheckBox->click();
    EXPECT_NE(window.m_iPickedColor, dark);
    EXPECT_FLOAT_EQ(window.m_fPosX, 0.4f);
    EXPECT_FALSE(window.m_pColorSwatch->pixmap().isNull());
    // The picked colour has no alpha, while the pixel is opaque, so full alpha is added for the
    // comparison.
    EXPECT_EQ(window.m_pColorSwatch->pixmap().toImage().pixel(75, 75), 0xFF000000u | unsigned(window.m_iPickedColor));

    window.m_pBorderCheckBox->click();
    EXPECT_TRUE(window.m_bPickedBorder);
    window.m_pDiscardButton->click();
    // Discarding leaves the confirmed values at what setCurrentStyle was given, although both a
    // colour and a border had been picked.
    EXPECT_FALSE(window.m_bConfirmedBorder);
    EXPECT_EQ(window.m_iConfirmedColor, 0x605466);
}

TEST(StyleSelectWindow, OpensOnTheVariantAndPositionOfTheStoredColour)
{
    HDRStyleSelectWindow window(nullptr);
    // The two colours lie on either side of the change to the bright variant. The channels of
    // 7F7F81 add up to 383 and it stays dark, although its blue is above 80 in hex; those of
    // 808080 add up to 384 and it is bright.
    for (const auto& [colour, bright] : {std::pair{0x7F7F81, false}, std::pair{0x808080, true}})
    {
        window.setCurrentStyle(colour, true);
        window.show();
        EXPECT_EQ(window.m_pBrightCheckBox->isChecked(), bright) << std::hex << colour;
        float x = 0;
        float y = 0;
        // The position the window chose is compared with a direct search for the same colour and
        // variant.
        MP_UI_FindStyleColorFieldPos(400, 100, colour, bright, &x, &y);
        EXPECT_FLOAT_EQ(window.m_fPosX, x);
        EXPECT_FLOAT_EQ(window.m_fPosY, y);
        window.m_pConfirmButton->click();
        EXPECT_TRUE(window.m_bConfirmedBorder);
        // Compared with the picked colour and not with the stored one, because confirming takes
        // over what the field gives at the position found.
        EXPECT_EQ(window.m_iConfirmedColor, window.m_iPickedColor);
    }
}
