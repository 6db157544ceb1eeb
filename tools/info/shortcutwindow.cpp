/*
 * Builds a listing of keyboard shortcuts as HTML and shows it in a text browser of fixed size. A
 * static table gives the sections and actions; buildHtml walks it in order, and keyCaption asks
 * the ShortcutManager for the sequences of each action. A listed action goes both into m_sHtml,
 * for the page, and into m_lSpokenRows, for a screen reader, so the two must be filled and cleared
 * together. The constructor leaves the page blank until buildHtml runs. browserClicked writes the
 * same m_sHtml to a file and hands that to the web browser.
 */
#include "tools/info/shortcutwindow.h"

#include "tools/info/browsersize.h"

#include "gui/accessibility.h"
#include "gui/pushbuttons.h"
#include "gui/urlopener.h"
#include "platform/userfolder.h"
#include "tools/settings/shortcutmanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

#include <initializer_list>

namespace
{
// The heading markup makes Qt treat the tooltip as rich text. The text goes in unescaped, so
// markup inside a translation takes effect.
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// One row of the listing. Both strings are lookup keys, not text for the user: the first is for
// the ShortcutManager, the second for the translation files.
struct SAction
{
    // Unique only within its section: "zoomIn" occurs in several of them, so a lookup needs the
    // category as well.
    const char* name;
    // Marked with QT_TRANSLATE_NOOP so that the translation tools collect it; the real lookup is
    // the tr() call in buildHtml. The context in the macro must stay the class name, or tr() finds
    // no entry and shows the raw key.
    const char* description;
};

// A heading with its actions. The table is a namespace-scope constant, so the arrays behind its
// initializer lists last as long as the program; a section assembled from a function's local list
// would be left pointing at dead storage.
struct SSection
{
    // Passed to the ShortcutManager as it stands and never translated, unlike the heading.
    const char* category;
    const char* heading;
    std::initializer_list<SAction> actions;
};

// The sections in listing order. Painter tool bar, geometry painter and compare window keys are not
// listed, nor the painter's second brush-size pair and its redo.
const SSection kSections[] = {
    {"Menu",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"),
     {{"newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact")},
      {"openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct")},
      {"saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct")},
      {"saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct")},
      {"loadImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct")},
      {"exposureSeriesBrowseAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exposureSeriesBrowseAct")},
      {"historyShowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]historyShowAct")},
      {"saveResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct")},
      {"printResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]printResultImageAct")},
      {"clipboardResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]clipboardResultImageAct")},
      {"sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct")},
      {"sendResultImageToDorvanesAct",
       QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToDorvanesAct")},
      {"setUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct")},
      {"timelineWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct")},
      {"exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct")},
      {"rawModuleAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawModuleAct")},
      {"postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct")},
      {"rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct")},
      {"restoreDefaultWindowStateAct",
       QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
      {"propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct")},
      {"batchProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]batchProcessingAct")},
      {"homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct")},
      {"aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct")},
      {"showExifAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showExifAct")},
      {"showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct")},
      {"compareWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]compareWindowAct")},
      {"showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct")},
      {"frameColorAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]frameColorAct")}}},
    {"Other",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"),
     {{"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn")},
      {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut")},
      {"zoomFitToScreen", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen")},
      {"zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize")},
      {"magnifierLock", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock")}}},
    {"RawModule",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [RawModule]"),
     {{"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomIn")},
      {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomOut")}}},
    {"HistoryViewer",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]"),
     {{"previousPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]previousPage")},
      {"nextPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]nextPage")},
      {"toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toStart")},
      {"toEnd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toEnd")},
      {"toPrev", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toPrev")},
      {"toNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toNext")}}},
    {"HDRAlgorithmBrowser",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"),
     {{"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn")},
      {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut")},
      {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft")},
      {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight")},
      {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp")},
      {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown")},
      {"toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart")},
      {"toCenter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter")},
      {"select", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select")},
      {"delete", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete")},
      {"compress", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress")},
      {"reset", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset")}}},
    {"SelectivePainter",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"),
     {{"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn")},
      {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut")},
      {"zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1")},
      {"paintModeAdd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd")},
      {"paintModeAddClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip")},
      {"paintModeSubtract", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract")},
      {"paintModeSubtractClip",
       QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip")},
      {"paintModeSmooth", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth")},
      {"paintModePick", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick")},
      {"paintModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill")},
      {"brushModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill")},
      {"brushModeRaycast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast")},
      {"brushSizeMinusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB")},
      {"brushSizePlusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB")},
      {"brushOpacityMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus")},
      {"brushOpacityPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus")},
      {"brushEdgeDetectMinus",
       QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus")},
      {"brushEdgeDetectPlus",
       QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus")},
      {"brushSoftnessMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus")},
      {"brushSoftnessPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus")},
      {"undo", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo")},
      {"toggleMaskOpacity", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity")}}},
    {"StencilPainter",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]"),
     {{"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomIn")},
      {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomOut")},
      {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveLeft")},
      {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveRight")},
      {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveUp")},
      {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveDown")},
      {"selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectPrevious")},
      {"selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectNext")},
      {"enableStencils", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]enableStencils")},
      {"newStencil", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]newStencil")},
      {"deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]deleteSelected")},
      {"sizePlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizePlus")},
      {"sizeMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizeMinus")}}},
    {"CropWindow",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]"),
     {{"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveLeft")},
      {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveRight")},
      {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveUp")},
      {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveDown")}}},
};
} // namespace

// Fills the five places in a single arg() call, so a percent sign followed by a digit inside a
// translated name is not taken for another place. The third and fifth places are empty, which
// leaves " - " between the names and the version.
QString ProgramVersionLine()
{
    return QStringLiteral("%1 %2 -%3 %4%5")
        .arg(QCoreApplication::translate("Program", "VERSION_NAME VELORIN"),
             QCoreApplication::translate("Program", "VELORIN VERSION_PRO"), QString(),
             QStringLiteral("V1.22.03534"), QString());
}

// Lays out the browser above a row of two buttons. No shortcut is looked up here, as the
// ShortcutManager arrives later through buildHtml.
HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    // The size is kept in members because browserSize() reports it later; it is not recomputed
    // when the screen changes.
    const QSize size = InfoBrowserSizeForPrimaryScreen();
    m_iBrowserWidth = size.width();
    m_iBrowserHeight = size.height();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    m_pTextBrowser = new QTextBrowser(this);
    // A screen reader reads the list as a table of sections, actions and their keys.
    GUI::ReadAsTable(
        m_pTextBrowser,
        [this] {
            // Takes the rows at the time of the call. They are still empty while the constructor
            // runs, so a table copied at this point would stay empty after buildHtml.
            return GUI::SpokenTable{{tr("Bereich"), tr("Aktion"), tr("Tastenkürzel")}, m_lSpokenRows};
        });
    m_pTextBrowser->setAccessibleName(tr("Shortcut Title"));
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // The scroll bars are widgets with a context menu of their own, which the browser's policy
    // does not switch off.
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pTextBrowser);

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    GUI::SetTextButtonSize(m_pBrowserButton, 126, 34);
    m_pBrowserButton->setToolTip(Tooltip(tr("Tooltip im Browser öffnen")));
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    GUI::SetTextButtonSize(m_pCloseButton, 126, 34);
    m_pCloseButton->setToolTip(Tooltip(tr("Shortcut Window verlassen")));
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

// Nothing to delete by hand: the browser and the buttons have this dialog as their parent, and Qt
// destroys them with it.
HDRShortcutWindow::~HDRShortcutWindow() = default;

// Forwards to the shared size helper, so this window holds no size rule of its own.
QSize HDRShortcutWindow::BrowserSizeForScreen(int screenWidth, int screenHeight)
{
    return InfoBrowserSizeForScreen(screenWidth, screenHeight);
}

// Works in two passes. The first turns the plus sign after a modifier into a space and gives page
// and arrow keys a KEY_ marker; the second swaps markers and key names for translations.
// "Ctrl+Shift+Up" becomes "Ctrl Shift KEY_Up" and then three translated names with a space between
// them. "PgUp" becomes "KEY_PgU", which no longer contains "Up"; were "Up" replaced first, the
// result would be "PgKEY_Up". Keys in neither table, such as "F5", pass through unchanged.
QString HDRShortcutWindow::SequenceCaption(const QKeySequence& sequence)
{
    // The order matters: the page keys get markers first so that "Up" and "Down" leave them alone.
    const std::pair<QString, QString> markers[] = {
        {QStringLiteral("Ctrl+"), QStringLiteral("Ctrl ")},
        {QStringLiteral("Shift+"), QStringLiteral("Shift ")},
        {QStringLiteral("Alt+"), QStringLiteral("Alt ")},
        {QStringLiteral("Cmd+"), QStringLiteral("Cmd ")},
        {QStringLiteral("PgUp"), QStringLiteral("KEY_PgU")},
        {QStringLiteral("PgDown"), QStringLiteral("KEY_PgD")},
        {QStringLiteral("Up"), QStringLiteral("KEY_Up")},
        {QStringLiteral("Down"), QStringLiteral("KEY_Down")},
        {QStringLiteral("Left"), QStringLiteral("KEY_Left")},
        {QStringLiteral("Right"), QStringLiteral("KEY_Right")},
    };
    // The left side must match what the first pass leaves behind, so a marker renamed in one table
    // has to be renamed in the other. The modifiers have lost their plus sign by now and are
    // searched by bare name.
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("KEY_PgU"), tr("KEY_PgU")},   {QStringLiteral("KEY_PgD"), tr("KEY_PgD")},
        {QStringLiteral("KEY_Up"), tr("KEY_Up")},     {QStringLiteral("KEY_Down"), tr("KEY_Down")},
        {QStringLiteral("KEY_Left"), tr("KEY_Left")}, {QStringLiteral("KEY_Right"), tr("KEY_Right")},
        {QStringLiteral("Shift"), tr("KEY_Shift")},   {QStringLiteral("Alt"), tr("KEY_Alt")},
        {QStringLiteral("Ctrl"), tr("KEY_Ctrl")},     {QStringLiteral("Del"), tr("KEY_Del")},
        {QStringLiteral("Space"), tr("KEY_Space")},   {QStringLiteral("Enter"), tr("KEY_Enter")},
        {QStringLiteral("Home"), tr("KEY_Home")},     {QStringLiteral("End"), tr("KEY_End")},
    };
    // Portable text has the same English key names on every platform and in every language. Native
    // text would vary, and the tables would miss it.
    QString text = sequence.toString(QKeySequence::PortableText);
    // Each replacement sees the result of the one before. Only the plus sign that belongs to a
    // modifier goes: "Ctrl++" becomes "Ctrl +", so the plus key itself stays visible.
    for (const auto& [from, to] : markers)
        text.replace(from, to, Qt::CaseInsensitive);

    // A key name, once translated, is not searched again: "Umschalt" for Shift must not have its
    // "alt" taken for the Alt key.
    struct SPiece
    {
        QString text;
        // Once true, the piece is final and later names skip it.
        bool translated;
    };
    // Starts as one untranslated piece holding the whole text. Each name then splits the open
    // pieces further, while their order stays that of the text.
    QList<SPiece> pieces{{text, false}};
    for (const auto& [from, to] : names)
    {
        // The pieces are rebuilt in a second list, because one piece can turn into several and the
        // list being walked must not change.
        QList<SPiece> next;
        for (const SPiece& piece : pieces)
        {
            if (piece.translated)
            {
                next << piece;
                continue;
            }
            qsizetype start = 0;
            qsizetype at = 0;
            // Finds every occurrence of the name in this piece. For "Ctrl Shift KEY_Up" and the
            // name "Shift", the match is at 5: "Ctrl " is kept as an open piece, the translation
            // follows as a final one, and the search goes on at 10.
            while ((at = piece.text.indexOf(from, start, Qt::CaseInsensitive)) >= 0)
            {
                // No piece is made when the match sits right at the start or directly after the
                // previous one, so empty pieces do not pile up.
                if (at > start) next << SPiece{piece.text.mid(start, at - start), false};
                next << SPiece{to, true};
                // Steps on by the length of the searched name, not of its translation, since
                // piece.text itself is never altered.
                start = at + from.size();
            }
            // Keeps the rest after the last match, or the whole piece if there was none. An empty
            // sequence leaves no piece at all, and the caption is then empty.
            if (start < piece.text.size()) next << SPiece{piece.text.mid(start), false};
        }
        pieces = next;
    }
    QString caption;
    for (const SPiece& piece : pieces)
        caption += piece.text;
    return caption;
}

// Appends one action to the page and to the spoken rows. The manager must not be null, which
// buildHtml checks beforehand, and m_sSpokenSection must already hold the heading the action
// belongs to.
void HDRShortcutWindow::keyCaption(const QString& category, const QString& action, const QString& description,
                                   ShortcutManager* manager)
{
    const int count = manager->SequenceCount(category, action);
    // An action without a key appears in neither listing, so the page and the spoken table keep
    // the same entries.
    if (count == 0) return;
    // The description is inserted as HTML without escaping; the elements opened here are closed in
    // reverse order below.
    QString block = QStringLiteral("<center>") + QStringLiteral("<p>") + QStringLiteral("<font size=5>") +
                    description + QStringLiteral("</font><br>") + QStringLiteral("<font size=4><b>");
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << SequenceCaption(manager->SequenceAt(category, action, i));
    // Several sequences for one action share a line: captions "F5" and "F6" give "F5, F6".
    block += keys.join(QStringLiteral(", "));
    // One row per action, not per key: all its sequences stand in the third cell, matching the
    // three column titles given in the constructor.
    m_lSpokenRows << QStringList{m_sSpokenSection, description, keys.join(QStringLiteral(", "))};
    block += QStringLiteral("</b></font>") + QStringLiteral("</p>") + QStringLiteral("</center>");
    m_sHtml += block;
}

// Builds the whole page anew, so it can be called again after shortcuts have changed. Section
// headings are written even if none of their actions has a key.
void HDRShortcutWindow::buildHtml(ShortcutManager* manager)
{
    // Both lists are cleared before the null check. Without a manager html() is therefore empty,
    // while the browser keeps the text it had, because setText is not reached.
    m_sHtml.clear();
    m_lSpokenRows.clear();
    if (!manager) return;
    m_sHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
               QStringLiteral("</b></font></p></center>");
    m_sHtml += QStringLiteral("<center><p><font size=5>") + ProgramVersionLine() +
               QStringLiteral("</font></p></center>");
    for (const SSection& section : kSections)
    {
        const QString category = QLatin1String(section.category);
        // Must be set before the actions are walked, since keyCaption copies it into the first
        // cell of each row.
        m_sSpokenSection = tr(section.heading);
        m_sHtml += QStringLiteral("<br><center><p><font size=6><u>") + tr(section.heading) +
                   QStringLiteral("</u></font></p></center>");
        // The description is translated here, so keyCaption receives display text, while category
        // and name stay raw lookup keys.
        for (const SAction& action : section.actions)
            keyCaption(category, QLatin1String(action.name), tr(action.description), manager);
    }
    m_sHtml += QStringLiteral("<br>");
    // setText guesses between plain and rich text; the page begins with a tag, so it is taken as
    // rich text. Setting it once at the end avoids laying out the document for every action.
    m_pTextBrowser->setText(m_sHtml);
}

// Saves the page as last built, not what the shortcuts are at the moment of the click.
void HDRShortcutWindow::browserClicked()
{
    const QString path = Platform::UserFolder() + QStringLiteral("/") + QStringLiteral("shortcuts.html");
    // Opening with ReadWrite does not truncate. If an old page of 9000 bytes stayed in place, a
    // new one of 8000 would be followed by the last 1000 bytes of the old.
    QFile::remove(path);
    QFile file(path);
    // If the file cannot be opened, the click ends here and no browser is started.
    if (!file.open(QIODevice::ReadWrite)) return;
    {
        // UTF-8, so the browser shows umlauts and accents whatever the system's code page is.
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        // The declared character set must match the encoding set on the stream; change the two
        // together.
        stream << "<meta charset=\"utf-8\">"
               << "<font face=Arial,Verdana>" << m_sHtml << "\n";
    }
    // The stream was destroyed at the end of the inner block, which flushed its buffer, so the
    // page is complete before the browser is asked to read it.
    file.close();
    GUI::OpenUrlOrSay(this, QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked()
{
    close();
}

// Passes the result on unchanged. The base class does the work, so anything added here has to keep
// this call.
void HDRShortcutWindow::done(int result)
{
    HDRInfoDialog::done(result);
}
