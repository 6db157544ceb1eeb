// The presets dock's actions over many presets: the preset browser, the HTML gallery, and preset
// import and export.

#include "docks/hdralgorithmbrowser.h"
#include "docks/hdrimagepreview.h"
#include "docks/hdrpresetsdock.h"
#include "docks/presetsdockhost.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "gui/guiservices.h"
#include "gui/hdrdialogs.h"
#include "gui/modalseam.h"
#include "gui/urlopener.h"
#include "looks/lookhost.h"
#include "looks/postprocessing.h"
#include "services/programsettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <new>
#include <vector>

namespace
{
// Runs the dock's long operations by making one tile after another current and reading back the
// image each look produces. The browser and the gallery share this path through applyPresetTile,
// so both change the current look and have to put the former tile and the preview mode back
// afterwards. Tile order in m_vTiles decides the order of variants, file numbers and captions.
// Import sorts the chosen files by the result of checkPresetFile and makes tiles only from copies
// that succeeded. The helpers turn free text into names fit for files, HTML and links.
const char* const kBoxStyle = "QPushButton{min-width:50px; min-height: 20px}";
const char* const kPresetFilter = "ini (*.ini)";
// From this many variants on, the browser shows them at half size.
constexpr int kHalvingCount = 30;
// The safety question comes only above this number: 100 variants start at once, 101 ask first.
constexpr int kManyVariants = 100;

// Adds one to a named usage counter, and does nothing when the look host keeps no statistics.
void CountUsage(const char* counter)
{
    if (LookHost().hasStatistics()) LookHost().recordStatistic(counter, 1);
}

// A name as one safe file or folder name: letters, digits, blanks and - _ ( ) + , stay; every
// other character (path separators, dots, characters some file systems refuse) becomes "_".
QString SafeFileName(const QString& text)
{
    // The replacement is one for one, so different texts can give the same name: "B/W: 50%" and
    // "B?W_ 50_" both become "B_W_ 50_". Callers that need unique names must add a number. A
    // character outside the basic plane is two QChars and becomes two underscores.
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text)
    {
        const bool keep = c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                          c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
                          c == QLatin1Char('+') || c == QLatin1Char(',');
        safe += keep ? c : QLatin1Char('_');
    }
    // Text made only of blanks ends up empty here, so callers need a fallback name.
    return safe.trimmed();
}

// Text for an HTML page of unknown encoding: markup characters and everything beyond ASCII as
// character references.
QString HtmlText(const QString& text)
{
    // Working on UCS-4 code points keeps a surrogate pair together, so it becomes one reference
    // instead of two invalid ones. For example "ü" becomes "&#252;".
    QString html;
    for (const char32_t c : text.toUcs4())
    {
        if (c == U'<')
            html += QStringLiteral("&lt;");
        else if (c == U'>')
            html += QStringLiteral("&gt;");
        else if (c == U'&')
            html += QStringLiteral("&amp;");
        else if (c == U'"')
            html += QStringLiteral("&quot;");
        else if (c == U'\'')
            html += QStringLiteral("&#39;");
        else if (c < 0x20 || c > 0x7E)
            html += QStringLiteral("&#%1;").arg(static_cast<uint>(c));
        else
            html += QChar(static_cast<char16_t>(c));
    }
    return html;
}

// A relative link with every segment percent-encoded.
QString HtmlLink(const QString& path)
{
    // The slash is excluded from the encoding so that folders stay separate segments: "images/a
    // b.jpg" becomes "images/a%20b.jpg". The encoded bytes are plain ASCII, so fromLatin1 loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

// The browser's picture of one variant: the high bytes of the RGB48 image, every second pixel of
// every second row when halved. Empty (0 x 0) without an image or memory.
std::vector<std::uint8_t> VariantPicture(const std::uint16_t* image, int width, int height, bool halve,
                                         int& pictureWidth, int& pictureHeight)
{
    // The sizes stay zero until the picture is complete, so every early return reports 0 x 0.
    pictureWidth = 0;
    pictureHeight = 0;
    if (!image || width <= 0 || height <= 0) return {};
    const int step = halve ? 2 : 1;
    // The division drops an odd last column or row: 401 x 301 halves to 200 x 150. The loops below
    // count in these reduced sizes and so stay inside the source image.
    const int w = width / step;
    const int h = height / step;
    std::vector<std::uint8_t> picture;
    try
    {
        // The factors are widened before they are multiplied, since a large image would overflow
        // an int.
        picture.resize(std::size_t(w) * std::size_t(h) * 3);
    }
    catch (const std::bad_alloc&)
    {
        // Running out of memory costs this variant its picture but does not end the run; the
        // browser gets a null pointer for it.
        return {};
    }
    std::uint8_t* out = picture.data();
    for (int y = 0; y < h; ++y)
    {
        // The stride uses the full source width, not w, so that skipped pixels and an odd last
        // column are stepped over. When halved, output row 5 starts at source row 10.
        const std::uint16_t* row = image + std::size_t(y) * step * std::size_t(width) * 3;
        for (int x = 0; x < w; ++x)
        {
            const std::uint16_t* pixel = row + std::size_t(x) * step * 3;
            *out++ = static_cast<std::uint8_t>(pixel[0] >> 8);
            *out++ = static_cast<std::uint8_t>(pixel[1] >> 8);
            *out++ = static_cast<std::uint8_t>(pixel[2] >> 8);
        }
    }
    pictureWidth = w;
    pictureHeight = h;
    return picture;
}

// The image preview's mode and view around a run over many presets: remembers the preview flag
// and the view, and puts both back.
class PreviewModeScope
{
public:
    // The flag is taken before anything can toggle the mode, so the object must be created ahead
    // of the first toggle.
    PreviewModeScope() : m_bWasPreview(ProgramSettings::instance()->m_bPreviewMode)
    {
        if (HDRImagePreview* preview = GetImagePreview()) preview->saveViewState();
    }
    // Switches through the preview's own button and does not write the setting here. Without a
    // preview or its button the mode stays as it is.
    static void toggle()
    {
        HDRImagePreview* preview = GetImagePreview();
        if (preview && preview->previewModeButton()) preview->previewModeButton()->toggle();
    }
    void enterPreviewMode()
    {
        if (!ProgramSettings::instance()->m_bPreviewMode) toggle();
    }
    // Must be called explicitly on each path that should put things back. It is no destructor,
    // because the browser leaves without restoring after a project reset. The mode is compared
    // first, so nothing is toggled when it already matches, and the view follows once the mode is
    // right.
    void restore()
    {
        if (ProgramSettings::instance()->m_bPreviewMode != m_bWasPreview) toggle();
        if (HDRImagePreview* preview = GetImagePreview()) preview->restoreViewState();
    }

private:
    bool m_bWasPreview;
};

// Both parts are translation keys, so the name comes from the loaded translation.
QString ProductName()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME VELORIN"),
                                       QCoreApplication::translate("Program", "VELORIN VERSION_PRO"));
}
} // namespace

// ---- Shared steps ----

void HDRPresetsDockWidget::applyPresetTile(HDRPresetGroupBox* tile)
{
    // Old highlights go first so that this tile alone ends up selected. Callers read the displayed
    // image straight after this method returns, so they rely on the slots behind the signal having
    // rendered the look by then.
    resetLabelHighlights();
    emit updatePostProcessing(tile->postProcessing(), tile);
    tile->setSelected(true);
    ensureSelectedPresetVisible();
}

HDRPresetGroupBox* HDRPresetsDockWidget::lastSelectedTile() const
{
    HDRPresetGroupBox* selected = nullptr;
    // There is no early exit: a later selected tile replaces an earlier one.
    for (HDRPresetGroupBox* tile : m_vTiles)
        if (tile->isSelected()) selected = tile;
    return selected;
}

bool HDRPresetsDockWidget::refuseWithoutImage()
{
    int width = 0;
    int height = 0;
    // Needs a master image with both sides above zero. A true result means the user has already
    // been told and the caller should just return.
    if (PresetsDockHost().getMasterImage(width, height) && width > 0 && height > 0) return false;
    showInformation(tr("Kein Bild geöffnet"), tr("Bitte öffnen Sie zuerst ein Bild."));
    return true;
}

bool HDRPresetsDockWidget::askQuestion(const QString& title, const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QString::fromLatin1(kBoxStyle));
    box.exec();
    return box.isYes();
}

void HDRPresetsDockWidget::showInformation(const QString& title, const QString& text)
{
    HDRMessageBox box(this, QMessageBox::Information, title, text, QString(), tr("Ok"));
    box.setStyleSheet(QString::fromLatin1(kBoxStyle));
    box.exec();
}

// ---- Preset browser ----

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    // The position in this list is also the variant number, the picture index and the browser's
    // selection. Visible tiles beyond kMaxVariants are left out, in list order.
    QVector<HDRPresetGroupBox*> tiles;
    for (HDRPresetGroupBox* tile : m_vTiles)
        if (tile->m_bVisible && tiles.size() < HDRAlgorithmBrowser::kMaxVariants) tiles << tile;
    if (tiles.isEmpty())
    {
        showInformation(tr("Leere Auswahl"), tr("Aktuell sind keine Voreinstellungen ausgewählt"));
        return;
    }
    if (refuseWithoutImage()) return;
    HDRAlgorithmBrowser* browser = PresetsDockHost().algorithmBrowser();
    if (!browser) return;
    // The question is evaluated last, so it appears only when safety queries are on and the count
    // is high. Declining here needs no clean-up, because neither the mode nor the look has been
    // changed yet.
    if (GUI::Options().SafetyQueriesEnabled() && tiles.size() > kManyVariants &&
        !askQuestion(tr("Viele Bilder zur Berechnung"),
                     tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese "
                        "wirklich berechnen lassen?")))
        return;

    // The mode and view are saved before the switch to preview mode, which keeps the many
    // renderings below at preview size.
    PreviewModeScope mode;
    stopPreviews();
    mode.enterPreviewMode();
    // Read before the loop, since each applyPresetTile moves the selection. It can be null.
    HDRPresetGroupBox* selected = lastSelectedTile();

    MP_UI_SetCreatingPreviews(1);
    MP_UI_SetPreviewCreationTime(0.0f);
    const double start = MP_GetTimerCount();
    const int count = static_cast<int>(tiles.size());
    // 29 variants are shown at full size, 30 at half width and height, which takes a quarter of
    // the memory for each picture.
    const bool halve = count >= kHalvingCount;
    // The browser reads the pictures while it is open; they go when it has closed.
    std::vector<std::vector<std::uint8_t>> pictures(static_cast<std::size_t>(count));
    QStringList names;
    // The browser starts on the first variant unless the loop finds the tile that was selected
    // before.
    browser->m_iCurrentVariant = 0;
    for (int i = 0; i < count; ++i)
    {
        applyPresetTile(tiles[i]);
        MP_UI_SetPreviewCreationProgress(float(i + 1) / float(count));
        MP_UI_SetPreviewCreationTime(float(MP_GetElapsedMs(start)));
        int width = 0;
        int height = 0;
        const std::uint16_t* image = PresetsDockHost().getDisplayedImage(width, height);
        int pictureWidth = 0;
        int pictureHeight = 0;
        std::vector<std::uint8_t>& picture = pictures[std::size_t(i)];
        // The browser receives a bare pointer into this vector. The outer vector got its final
        // size before the loop, so storing later pictures does not move the earlier ones.
        picture = VariantPicture(image, width, height, halve, pictureWidth, pictureHeight);
        browser->setVariant(picture.empty() ? nullptr : picture.data(), unsigned(i), pictureWidth, pictureHeight);
        names << tiles[i]->postProcessing()->GetCategoryAndName();
        if (tiles[i] == selected) browser->m_iCurrentVariant = i;
    }
    MP_UI_SetCreatingPreviews(0);
    stopPreviews();
    GUI::WriteConsoleLine(QStringLiteral("Create Images: %1 ms").arg(qint64(MP_GetElapsedMs(start))));

    browser->setVariantCount(count);
    browser->setNames(names);
    // Preset to "nothing chosen", so that closing the browser without a choice is told apart from
    // choosing variant 0.
    browser->m_iSelection = -1;
    browser->exec();
    pictures.clear();

    const int selection = browser->m_iSelection;
    // The project was reset while the browser was open: nothing is put back.
    if (selection == -2) return;
    // A chosen variant becomes the current look; otherwise the former tile is applied again,
    // because the loop left the last variant's look current. The index is checked against count
    // before it is used on tiles.
    if (selection >= 0 && selection < count)
        applyPresetTile(tiles[selection]);
    else if (selected)
        applyPresetTile(selected);
    mode.restore();
    if (isVisible()) refreshPreviews(true);
}

// ---- HTML gallery ----

void HDRPresetsDockWidget::galleryButtonClicked()
{
    if (refuseWithoutImage()) return;
    CountUsage("m_iPresetGalleryCreated");
    PreviewModeScope mode;
    // Asked only when the preview mode is off. A yes switches it on for the whole run, which makes
    // the gallery pictures preview-sized.
    if (GUI::Options().SafetyQueriesEnabled() && !ProgramSettings::instance()->m_bPreviewMode &&
        askQuestion(tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?")))
        PreviewModeScope::toggle();
    const QString chosen =
        GUI::GetExistingDirectory(this, tr("Speicherpfad auswählen"),
                                  PresetsDockHost().getLastSaveFormatValue(QStringLiteral("lastDialogPath")));
    // The mode may already have been switched by the question above, so cancelling the folder
    // dialog has to restore it too.
    if (chosen.isEmpty())
    {
        mode.restore();
        return;
    }

    // Date and time are formatted from one reading of the clock, so the two parts of the folder
    // name cannot come from either side of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString gallery =
        SafeFileName(QCoreApplication::translate("Program", "VERSION_NAME VELORIN") + QStringLiteral(" Gallery ") +
                     now.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
                     now.toString(QStringLiteral("hhmmss")));
    QString category = SafeFileName(getCheckedFilterText());
    // The category names both the picture folder and the page, so an empty or one-character result
    // is replaced.
    if (category.size() < 2) category = QStringLiteral("gallery");
    // Kept relative and with its closing slash: joined to root it gives the place to write, alone
    // it gives the links in the page.
    const QString imageFolder = QStringLiteral("images/") + category + QLatin1Char('/');
    const QString root = chosen + QLatin1Char('/') + gallery + QLatin1Char('/');

    stopPreviews();
    HDRPresetGroupBox* selected = lastSelectedTile();
    // The divisor of the progress value. If it is zero, the loop below skips every tile and never
    // reaches the division.
    int visible = 0;
    for (const HDRPresetGroupBox* tile : m_vTiles)
        visible += tile->m_bVisible;
    // Creates the gallery folder and the nested picture folders in one call. On failure no look
    // has been applied yet, so only the mode and the tile pictures need putting back.
    if (!QDir().mkpath(root + imageFolder))
    {
        mode.restore();
        refreshPreviews(true);
        showInformation(tr("Galerie"),
                        tr("Der Ordner %1 konnte nicht angelegt werden.").arg(QDir::toNativeSeparators(root)));
        return;
    }

    MP_UI_SetCreatingPreviews(2);
    // This flag serves as the request to cancel and is read after each picture. A value left over
    // from earlier would raise the cancel question after the first one.
    MP_UI_SetSliderReleased(0);
    QStringList files;
    QStringList captions;
    int failed = 0;
    {
        int width = 0;
        int height = 0;
        const std::uint16_t* master = PresetsDockHost().getMasterImage(width, height);
        const QString caption = tr("Originalbild");
        // The original takes number 000, so that the presets count from 001 and it sorts first in
        // the folder.
        const QString name = QStringLiteral("000_") + SafeFileName(caption) + QStringLiteral(".jpg");
        if (master && PresetsDockHost().writeImageFile(root + imageFolder + name, master, 100, width, height))
        {
            // files and captions grow only together, and only after a successful write, so that
            // the same index in both means the same picture.
            files << name;
            captions << caption;
        }
        else
            ++failed;
    }

    MP_UI_SetPreviewCreationTime(0.0f);
    const double start = MP_GetTimerCount();
    double paused = 0.0;
    int done = 0;
    for (HDRPresetGroupBox* tile : m_vTiles)
    {
        if (!tile->m_bVisible) continue;
        // Progress is set before the work on a tile: three visible tiles give 0, 0.33 and 0.67.
        MP_UI_SetPreviewCreationProgress(float(done) / float(visible));
        applyPresetTile(tile);
        const QString caption = tile->postProcessing()->GetCategoryAndName();
        // The number keeps names apart when two captions become the same safe name. It counts
        // visible tiles, not written files, so a failed picture leaves a gap: if 002 fails, the
        // next is still 003.
        const QString name =
            QString::asprintf("%03d_", done + 1) + SafeFileName(caption) + QStringLiteral(".jpg");
        ++done;
        int width = 0;
        int height = 0;
        const std::uint16_t* image = PresetsDockHost().getDisplayedImage(width, height);
        if (image && PresetsDockHost().writeImageFile(root + imageFolder + name, image, 100, width, height))
        {
            files << name;
            captions << caption;
        }
        else
            ++failed;
        // Lets pending input through during the long loop; without it a request to cancel could
        // not reach the flag tested below.
        QCoreApplication::processEvents();
        // Time spent in the cancel question is taken off: 60000 ms since the start with 5000 ms of
        // questions shows 55000.
        MP_UI_SetPreviewCreationTime(float(MP_GetElapsedMs(start) - paused));
        if (MP_UI_GetSliderReleased())
        {
            // The running state is switched off while the question is open and set again if the
            // user goes on. After a yes the loop ends, and the page is still written with the
            // pictures made so far.
            MP_UI_SetCreatingPreviews(0);
            const double asked = MP_GetTimerCount();
            if (askQuestion(tr("Berechnung abbrechen?"),
                            tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            MP_UI_SetSliderReleased(0);
            MP_UI_SetCreatingPreviews(2);
            paused += MP_GetElapsedMs(asked);
        }
    }
    MP_UI_SetCreatingPreviews(0);
    // The loop left another look current, so the former tile is applied again before the mode and
    // view return.
    if (selected) applyPresetTile(selected);
    mode.restore();
    refreshPreviews(true);

    const QString page = root + category + QStringLiteral(".html");
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves no half-finished page.
    QSaveFile file(page);
    const QByteArray text = galleryPage(category, imageFolder, files, captions).toUtf8();
    // All three steps must succeed in this order; a short write stops before the commit. The sizes
    // compare in bytes because the text is already encoded.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
    // At most one message appears, and a missing page takes precedence over missing pictures.
    if (!written)
        showInformation(tr("Galerie"), tr("Die Galerieseite %1 konnte nicht geschrieben werden.")
                                           .arg(QDir::toNativeSeparators(page)));
    else if (failed > 0)
        showInformation(tr("Galerie"), tr("%1 Bilder der Galerie konnten nicht geschrieben werden; die Seite "
                                          "zeigt die übrigen.")
                                           .arg(failed));
    if (written) GUI::OpenUrl(QUrl::fromLocalFile(page));
}

// Builds the page from parallel lists of files and captions. Inserted text goes through HtmlText
// and links through HtmlLink, which keeps the page ASCII and free of stray markup whatever the
// preset names contain.
QString HDRPresetsDockWidget::galleryPage(const QString& category, const QString& imageFolder,
                                          const QStringList& files, const QStringList& captions) const
{
    const QString product = HtmlText(ProductName());
    const QString title = product + QStringLiteral(" - ") + HtmlText(tr("Gallery"));
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("    <html>")
          << QStringLiteral("    <font face=\"Arial\">") << QStringLiteral("    <head>")
          << QStringLiteral("        <title>") + title + QStringLiteral("</title>") << QStringLiteral("    </head>")
          << QString()
          << QStringLiteral("    <h1 align=\"center\">") + title + QStringLiteral(" '") + HtmlText(category) +
                 QStringLiteral("'</h1>")
          << QStringLiteral("    <hr>") << QString();

    const CExposure* master = g_pCurrentExposureSeries ? g_pCurrentExposureSeries->GetMaster() : nullptr;
    // A model name of a single character counts as unknown.
    const QString model = master && master->m_sModel.size() > 1 ? master->m_sModel : QString();
    const int iso = master ? master->m_iIso : 0;
    // The camera line appears when the model or a positive ISO value is known, and the dash only
    // when both are.
    if (!model.isEmpty() || iso > 0)
    {
        QString camera = QStringLiteral("    <p align=\"center\">") + HtmlText(tr("Kamera")) + QStringLiteral(": ");
        if (!model.isEmpty()) camera += HtmlText(model);
        if (!model.isEmpty() && iso > 0) camera += QStringLiteral(" - ");
        if (iso > 0) camera += HtmlText(tr("ISO")) + QStringLiteral(" %1").arg(iso);
        lines << camera + QStringLiteral("</p>") << QString();
    }

    lines << QStringLiteral("    <body bgcolor=\"#bebebe\">");
    for (int j = 0; j < files.size(); ++j)
    {
        // Every four pictures form a table of one row. Six files give one table for indices 0 to 3
        // and another for 4 and 5.
        if (j % 4 == 0)
        {
            if (j > 0) lines << QString();
            lines << QStringLiteral(
                         "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">")
                  << QStringLiteral("            <tr>");
        }
        // Relative to the page, so the gallery folder still works after being moved as a whole.
        const QString link = HtmlLink(imageFolder + files[j]);
        lines << QStringLiteral("                <td align=\"center\"><a href=\"") + link +
                     QStringLiteral("\"><img border=\"0\" src=\"") + link + QStringLiteral("\" alt=\"") +
                     HtmlText(files[j]) + QStringLiteral("\" width=\"400\"></a>")
              << QStringLiteral("                    <br/> <a href=\"") + link + QStringLiteral("\">") +
                     HtmlText(captions.value(j)) + QStringLiteral("</a>")
              << QStringLiteral("                </td>");
        // Closes the row after the fourth picture or the very last one. This has to match the
        // opening test above; with no files neither runs and no table is written.
        if (j % 4 == 3 || j == files.size() - 1)
            lines << QStringLiteral("            </tr>") << QStringLiteral("        </table>");
    }

    QString homepage = QCoreApplication::translate("HDRMainWindow", "Homepage URL");
    // The translated text can carry this marker, in upper or lower case, and it must not end up in
    // the link.
    homepage.replace(QStringLiteral("CODE_HOMEPAGEURL"), QString(), Qt::CaseInsensitive);
    lines << QStringLiteral("    </body>") << QString() << QStringLiteral("    <hr>")
          << QStringLiteral("    <p align=\"center\">") + HtmlText(tr("created with")) + QStringLiteral(" <a href=\"") +
                 HtmlText(homepage) + QStringLiteral("\">") + product + QStringLiteral(" V1.22.03534</a> - ") +
                 HtmlText(QDate::currentDate().toString()) + QStringLiteral("</p>")
          << QString() << QStringLiteral("</font>") << QStringLiteral("</html>");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// ---- Preset import and export ----

QString HDRPresetsDockWidget::presetDialogFolder() const
{
    // Without a results path the last used dialog folder is offered. Otherwise the presets folder
    // is, or the working directory when that folder does not exist.
    if (PresetsDockHost().getResultsPath().isEmpty())
        return PresetsDockHost().getLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    const QString presets = PresetsDockHost().getPresetsPath();
    return QDir(presets).exists() ? presets : QDir::currentPath();
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    // Exports a single preset, the last selected one, and does nothing when no tile is selected.
    HDRPresetGroupBox* tile = lastSelectedTile();
    if (!tile) return;
    CPostProcessing* look = tile->postProcessing();
    // The category and name are cleaned because they are only a suggested file name; the user can
    // still change it in the dialog.
    QString name = SafeFileName(look->GetCategoryAndName());
    if (name.isEmpty()) name = tr("MyPreset");
    QString filter = QString::fromLatin1(kPresetFilter);
    const QString path = GUI::GetSaveFileName(this, tr("Preset exportieren"),
                                              presetDialogFolder() + QLatin1Char('/') + name, filter, &filter);
    if (path.isEmpty()) return;
    CountUsage("m_iPresetsExported");
    if (!look->SavePresetTo(path, true))
        showInformation(tr("Preset exportieren"),
                        tr("Die Voreinstellung konnte nicht nach %1 geschrieben werden.")
                            .arg(QDir::toNativeSeparators(path)));
}

void HDRPresetsDockWidget::importButtonClicked()
{
    QString filter = QString::fromLatin1(kPresetFilter);
    const QStringList chosen =
        GUI::GetOpenFileNames(this, tr("Presets importieren"), presetDialogFolder(), filter, &filter);
    if (chosen.isEmpty()) return;
    importPresetFiles(chosen);
}

// Puts each file into exactly one list by its check result and shows the non-empty lists in one
// message. One bad file does not stop the others.
void HDRPresetsDockWidget::importPresetFiles(const QStringList& chosen)
{
    struct SList
    {
        QString text;
        int count = 0;
    };
    const QString red = QStringLiteral("<font color=\"#bf5f5f\">");
    // The values index the array below and set the order in the report, so a new list needs its
    // entry at the same position in both. eLISTS stays last, as it is the count.
    enum
    {
        eIMPORTED,
        ePRESENT,
        eINCOMPATIBLE,
        eFAULTY,
        eADDON,
        eNOT_COPIED,
        eLISTS
    };
    SList lists[eLISTS] = {
        {QStringLiteral("<font color=\"#5fbf5f\">") + tr("Importierte Presets:")},
        {red + tr("Bereits vorhandene Presets:")},
        {red + tr("Inkompatible Presets:")},
        {red + tr("Fehlerhafte Presets:")},
        {red + tr("Zu Addons gehörende Presets:")},
        {red + tr("Nicht kopierbare Presets:")},
    };
    for (QString path : chosen)
    {
        // With one kind of separator the name is whatever follows the last slash. Without a slash
        // lastIndexOf gives -1, and the whole text is the name.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        int list = eIMPORTED;
        QString bullet = QStringLiteral("<br/> - ");
        switch (checkPresetFile(path))
        {
        case 0:
        {
            // QFile::copy does not overwrite, so it fails if the target already exists. The tile
            // is created from the copy, not from the user's original file.
            const QString target = createNewPresetFilePath();
            // A copy that failed would give a tile that cannot load: it is reported instead.
            if (!target.isEmpty() && QFile::copy(path, target))
            {
                CountUsage("m_iPresetsImported");
                createNewPresetFromFilePath(target);
            }
            else
                list = eNOT_COPIED;
            break;
        }
        case 4:
            list = eINCOMPATIBLE;
            bullet = QStringLiteral("<br/> -  ");
            break;
        case 5:
            list = ePRESENT;
            break;
        case 6:
            list = eADDON;
            break;
        // Takes the results 1 to 3, a missing time stamp, name or category, and reports them
        // together as faulty.
        default:
            list = eFAULTY;
            break;
        }
        // The report is markup, so the file name is escaped before it joins the list.
        lists[list].text += bullet + HtmlText(name);
        ++lists[list].count;
    }

    QString report;
    for (int i = 0; i < eLISTS; ++i)
    {
        if (lists[i].count == 0) continue;
        // Closes the font tag that each list's heading opened, so its colour also covers the names
        // below it.
        report += lists[i].text + QStringLiteral("</font>");
        // Adds a gap only if a later list has entries. With imported and faulty presets alone
        // there is one gap between the two and none at the end.
        for (int later = i + 1; later < eLISTS; ++later)
            if (lists[later].count > 0)
            {
                report += QStringLiteral("<br/><br/>");
                break;
            }
    }
    // Done once after the loop, so the tag choices take in all the new tiles together.
    fillFilterTagComboBoxFromPresets();
    showInformation(tr("Preset Import Messagetitle"), report);
}
