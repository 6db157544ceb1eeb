/*
 * Stores, loads and applies the interface style, and remembers which collapsible sections are
 * open. A click on a style or font action lands in styleSheetActClicked, which reads the stored
 * values, changes those that belong to the sender and passes all five to saveStyleSettings. That
 * writes the file, updates the members and publishes them through GUI::SetCurrentStyle; the menus
 * and style sheets are rebuilt only afterwards, so that their tokens meet the new style. Both ini
 * names are appended straight to m_sUserDataPath, so that path has to end with a separator.
 */
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrdockwidget.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdrpostprocessingdock.h"
#include "gui/modalseam.h"
#include "gui/styletokens.h"
#include "mainwindow/styleselectwindow.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QSettings>

#include <iostream>

// The interface style: stylecode.ini, the style menus and the re-application of a changed style.

namespace
{
const char* const kStyleFile = "stylecode.ini";
const char* const kCollapsibleFile = "collapsibles.ini";
// Lies outside the preset indices 0 to 6. It is also the code reported when no style file exists,
// so a first start counts as a free style with kFirstStartColor and square corners.
constexpr int kFreeStyleCode = 99;
constexpr int kFirstStartColor = 0x605466;
constexpr int kFirstStartFontSize = 2;

// What the seven preset actions store; the colour and flag only pre-fill the free-colour window.
struct PresetStyle
{
    int color;
    bool round;
};
// The index is the stored style code and also the position in styleSheetActs and in the menu
// texts, so all three must keep the same order. The fourth action, for example, stores code 3,
// 0xBFBFBF and square corners.
constexpr PresetStyle kPresetStyles[7] = {{0x635F67, true},  {0x67675F, false}, {0x676767, true},
                                          {0xBFBFBF, false}, {0x5F5F67, true},  {0x6F5F5F, false},
                                          {0x6F675F, true}};

// Not usable as it stands: the STYLE_ tokens, some with a step such as +3, have to go through
// GUI::ReplaceStyleTokens before Qt gets the sheet.
const char* const kMenuSheet =
    "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
    "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
    "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 "
    "#STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }";

// The apply and discard sheets differ only in the normal background gradient.
QString ButtonSheet(const char* top, const char* bottom)
{
    const QString gradient =
        QStringLiteral("qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2)");
    // Builds the rule for one button state. The text colour is passed without its # because the
    // template already has it, while the border brings its own, since it may be a plain colour or
    // a whole gradient.
    auto state = [&](const char* selector, const QString& back, const QString& border, const char* text)
    {
        return QStringLiteral("QPushButton%1 { background: %2; border: 1px solid; border-color: %3; "
                              "color: #%4; border-radius: STYLE_BORDERRADIUS-1; } ")
            .arg(QLatin1String(selector), back, border, QLatin1String(text));
    };
    const QString g = gradient;
    // Order matters: between rules of equal weight Qt takes the last match, so :pressed stands
    // after :hover and :checked. :hover:checked names two states and therefore outweighs either
    // one alone.
    return state("", g.arg(QLatin1String(top), QLatin1String(bottom)), g.arg("#1f1f1f", "#3f3f3f"),
                 "STYLE_TEXTCOLOR+1") +
           state(":disabled", g.arg("#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5"),
                 g.arg("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3"), "STYLE_TEXTCOLOR-4") +
           state(":hover", g.arg("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"), "#STYLE_MAINCOLOR+3",
                 "STYLE_TEXTCOLOR+1") +
           state(":hover:checked", g.arg("#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+3"), "#STYLE_MAINCOLOR+3",
                 "STYLE_TEXTCOLOR+1") +
           state(":checked", g.arg("#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1"), "#STYLE_MAINCOLOR",
                 "STYLE_TEXTCOLOR+1") +
           state(":pressed", g.arg("#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1"),
                 g.arg("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3"), "STYLE_TEXTCOLOR+1");
}

QIcon StyleIcon(const QString& name)
{
    return QIcon::fromTheme(name);
}
} // namespace

// Each reader opens the file anew: a style action compares against what is stored, not against the
// members.
int HDRMainWindow::StyleCodeFromFolderSettings() const
{
    const QString path = m_sUserDataPath + QLatin1String(kStyleFile);
    // A missing file and a missing key differ: without the file the result is 99, the free style,
    // but a file that lacks stylecode gives 0, the first preset.
    const int code = QFile::exists(path) ? QSettings(path, QSettings::IniFormat).value("stylecode", 0).toInt()
                                         : kFreeStyleCode;
    std::cout << "StyleCodeFromFolderSettings: " << code << std::endl;
    return code;
}

int HDRMainWindow::StyleColorFromFolderSettings() const
{
    const QString path = m_sUserDataPath + QLatin1String(kStyleFile);
    const int color = QFile::exists(path)
                          ? QSettings(path, QSettings::IniFormat).value("stylecolor", 0).toInt()
                          : kFirstStartColor;
    // std::hex stays set on the stream, so std::dec puts it back; otherwise numbers logged later
    // would come out in hexadecimal.
    std::cout << "StyleColorFromFolderSettings: " << std::hex << color << std::dec << std::endl;
    return color;
}

bool HDRMainWindow::StyleBorderFromFolderSettings() const
{
    const QString path = m_sUserDataPath + QLatin1String(kStyleFile);
    const bool round =
        QFile::exists(path) && QSettings(path, QSettings::IniFormat).value("styleborder", false).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << round << std::endl;
    return round;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings() const
{
    const QString path = m_sUserDataPath + QLatin1String(kStyleFile);
    const int step = QFile::exists(path)
                         ? QSettings(path, QSettings::IniFormat).value("stylefontsize", 0).toInt()
                         : kFirstStartFontSize;
    std::cout << "StyleFontSizeFromFolderSettings: " << step << std::endl;
    return step;
}

QString HDRMainWindow::StyleFontFamilyFromFolderSettings() const
{
    const QString path = m_sUserDataPath + QLatin1String(kStyleFile);
    const QString family = QFile::exists(path)
                               ? QSettings(path, QSettings::IniFormat).value("stylefontfamily").toString()
                               : QString();
    std::cout << "StyleFontFamilyFromFolderSettings: " << family.toStdString() << std::endl;
    return family;
}

void HDRMainWindow::saveStyleSettings(int code, int colour, bool round, int fontSize, const QString& family)
{
    {
        // The block ends the QSettings object before the style is published, and its destructor
        // writes pending changes to the file, from which the next click reads them back.
        QSettings settings(m_sUserDataPath + QLatin1String(kStyleFile), QSettings::IniFormat);
        settings.setValue("stylecode", code);
        settings.setValue("stylecolor", colour);
        settings.setValue("styleborder", round);
        settings.setValue("stylefontsize", fontSize);
        settings.setValue("stylefontfamily", family);
    }
    m_iStyleCode = code;
    m_iStyleColor = colour;
    m_bStyleBorder = round;
    m_iStyleFontSize = fontSize;
    m_sStyleFontFamily = family;
    // Has to follow the assignments, as publishStyle copies the members.
    publishStyle();
}

void HDRMainWindow::publishStyle() const
{
    GUI::StyleState state;
    state.styleCode = m_iStyleCode;
    state.styleColor = m_iStyleColor;
    state.styleBorder = m_bStyleBorder;
    state.fontSizeStep = m_iStyleFontSize;
    state.fontFamily = m_sStyleFontFamily;
    GUI::SetCurrentStyle(state);
}

void HDRMainWindow::setStyleSheetFromCSS()
{
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    setStyleSheet(GUI::ReplaceStyleTokens(QString::fromUtf8(file.readAll())));
}

void HDRMainWindow::applyMenuStyle(QMenu* menu)
{
    if (menu) menu->setStyleSheet(GUI::ReplaceStyleTokens(QLatin1String(kMenuSheet)));
}

void HDRMainWindow::styleCancelButton(QWidget* button)
{
    // The normal state is a muted red, the accept button's a muted green; both are fixed values
    // that don't follow the chosen style.
    if (button) button->setStyleSheet(GUI::ReplaceStyleTokens(ButtonSheet("#8f6f6f", "#7f5f5f")));
}

void HDRMainWindow::styleAcceptButton(QWidget* button)
{
    if (button) button->setStyleSheet(GUI::ReplaceStyleTokens(ButtonSheet("#6f8f6f", "#5f7f5f")));
}

void HDRMainWindow::updateStyleMenu()
{
    static const char* const styleTexts[7] = {QT_TR_NOOP("StyleSheet 1"), QT_TR_NOOP("StyleSheet 2"),
                                              QT_TR_NOOP("StyleSheet 3"), QT_TR_NOOP("StyleSheet 4"),
                                              QT_TR_NOOP("StyleSheet 5"), QT_TR_NOOP("StyleSheet 6"),
                                              QT_TR_NOOP("StyleSheet 7")};
    if (styleMenu)
    {
        // Code 2 shows "StyleSheet 3" and the icon StyleSheet3, since texts and icons count from
        // 1. A code that is neither 0 to 6 nor 99 leaves title and icon as they were.
        if (m_iStyleCode >= 0 && m_iStyleCode <= 6)
        {
            styleMenu->setTitle(tr("Styles...") + " (" + tr(styleTexts[m_iStyleCode]) + ")");
            styleMenu->setIcon(StyleIcon(QStringLiteral("StyleSheet%1").arg(m_iStyleCode + 1)));
        }
        else if (m_iStyleCode == kFreeStyleCode)
        {
            styleMenu->setTitle(tr("Styles...") + " (" + tr("StyleSheet free") + ")");
            styleMenu->setIcon(StyleIcon(QStringLiteral("StyleSheetFree")));
        }
    }
    for (int i = 0; i < int(styleSheetActs.size()); ++i)
        if (styleSheetActs[i]) styleSheetActs[i]->setChecked(m_iStyleCode == i);
    if (styleSheetFreeAct) styleSheetFreeAct->setChecked(m_iStyleCode == kFreeStyleCode);
    updateFontMenuTitle();
}

void HDRMainWindow::updateFontMenuTitle()
{
    if (!fontFamilyMenu) return;
    fontFamilyMenu->setTitle(m_sStyleFontFamily.isEmpty() ? tr("Font...")
                                                          : tr("Font...") + " (" + m_sStyleFontFamily + ")");
}

void HDRMainWindow::updateFontSizeMenu()
{
    // Step 2 picks FontSize3. A step outside 0 to 4 keeps the old icon.
    if (fontSizeMenu && m_iStyleFontSize >= 0 && m_iStyleFontSize <= 4)
        fontSizeMenu->setIcon(StyleIcon(QStringLiteral("FontSize%1").arg(m_iStyleFontSize + 1)));
    for (int i = 0; i < int(fontSizeActs.size()); ++i)
        if (fontSizeActs[i]) fontSizeActs[i]->setChecked(m_iStyleFontSize == i);
}

void HDRMainWindow::styleSheetActClicked()
{
    const int code0 = StyleCodeFromFolderSettings();
    const int colour0 = StyleColorFromFolderSettings();
    const bool round0 = StyleBorderFromFolderSettings();
    const int size0 = StyleFontSizeFromFolderSettings();
    const QString family0 = StyleFontFamilyFromFolderSettings();

    // Font choices keep the stored round flag, so a square custom style stays square.
    int code = code0;
    int colour = colour0;
    bool round = round0;
    int size = size0;
    QString family = family0;

    // sender() is null when the slot is called directly and not by a signal. No action matches
    // then, and the stored style passes through unchanged; the null test also keeps an empty entry
    // in the action lists from matching.
    const QObject* source = sender();
    for (int i = 0; i < int(styleSheetActs.size()); ++i)
        if (source != nullptr && source == styleSheetActs[i])
        {
            code = i;
            colour = kPresetStyles[i].color;
            round = kPresetStyles[i].round;
        }
    if (source != nullptr && source == styleSheetFreeAct && m_pStyleSelectWindow)
    {
        // The window starts from the stored colour and corners, and exec() blocks until it closes,
        // so the confirmed values are read afterwards. With code 2 stored (0x676767, round),
        // confirming the same pair keeps code 2, while switching to square corners makes it 99.
        m_pStyleSelectWindow->setCurrentStyle(colour0, round0);
        m_pStyleSelectWindow->exec();
        colour = m_pStyleSelectWindow->m_iConfirmedColor;
        round = m_pStyleSelectWindow->m_bConfirmedBorder;
        if (colour != colour0 || round != round0) code = kFreeStyleCode;
    }
    for (int i = 0; i < int(fontSizeActs.size()); ++i)
        if (source != nullptr && source == fontSizeActs[i]) size = i;
    // fontFamilyActs and fontFamilyNames run in parallel: an action's index is also that of its
    // family name.
    for (int i = 0; i < int(fontFamilyActs.size()); ++i)
        if (source != nullptr && source == fontFamilyActs[i]) family = fontFamilyNames[i];

    // Saved before the comparison, so even an unchanged choice leaves a complete file: the first
    // click without one writes the fallback values.
    saveStyleSettings(code, colour, round, size, family);
    if (code == code0 && colour == colour0 && round == round0 && size == size0 && family == family0)
    {
        // The menus still show the stored style; a triggered action toggled its own mark.
        updateStyleMenu();
        updateFontSizeMenu();
        return;
    }

    updateStyleMenu();
    updateFontSizeMenu();
    setStyleSheetFromCSS();
    if (m_pImagePreview) m_pImagePreview->updateFrameColor(m_pImagePreview->ambientFrame());
    applyMenuStyle(sendResultImageToMenu);
    // The operator, presets, post-processing and compare docks re-apply their own sheets here once
    // they exist.
    if (HDRPostProcessingDockWidget* dock = postProcessingDock()) dock->updateButtonStyles();
    // Rebuilt before setText, since the page carries the background colour as fixed HTML text.
    buildStartPageHtml();
    if (m_pInfoDockWidgetStart) m_pInfoDockWidgetStart->setText(m_sStartPageHtml);
    if (m_pImagePreview && m_pExposureSeries) m_pImagePreview->OnSwapImage(false);
}

void HDRMainWindow::saveCollapsibleState(const QString& key, bool open)
{
    if (key.isEmpty()) return;
    QSettings(m_sUserDataPath + QLatin1String(kCollapsibleFile), QSettings::IniFormat).setValue(key, open);
}

bool HDRMainWindow::loadCollapsibleState(const QString& key) const
{
    // An empty key counts as open, like one never stored; saveCollapsibleState ignores it.
    if (key.isEmpty()) return true;
    return QSettings(m_sUserDataPath + QLatin1String(kCollapsibleFile), QSettings::IniFormat)
        .value(key, true)
        .toBool();
}

bool HDRMainWindow::hasCollapsibleState(const QString& key) const
{
    // Tells a stored open state from the default, which loadCollapsibleState can't do as it
    // returns true for both.
    return !key.isEmpty() &&
           QSettings(m_sUserDataPath + QLatin1String(kCollapsibleFile), QSettings::IniFormat).contains(key);
}
