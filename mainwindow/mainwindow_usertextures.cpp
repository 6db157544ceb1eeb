/*
 * Fills a fixed range of user texture places from pictures, by generating missing ones or from a
 * database file, and writes them out as such a file. Each texture exists twice, as a file under
 * m_sUserDataPath and in an engine slot counted from kFirstSlot. After the files change, the
 * methods that fill places free the slots and load them again, so that the engine does not keep
 * the old pictures. The database methods and createTextureFromImage open a file dialog when they
 * get no name, and return -8 if none is chosen and 0 on success.
 */
#include "mainwindow/hdrmainwindow.h"

#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "gui/modalseam.h"
#include "gui/styletokens.h"
#include "services/dialogmemory.h"
#include "services/progress.h"
#include "tools/addons/usertextures.h"
#include "tools/info/progress_thread.h"
#include "tools/settings/options_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <iostream>
#include <memory>
#include <new>
#include <vector>

namespace
{
namespace UT = UserTextures;

// The STYLE_ names are placeholders and not valid style sheet values, so the text has to pass
// through GUI::ReplaceStyleTokens before a widget gets it. It is read as Latin-1.
const char* const kQuestionStyle =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
    "min-width:190px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 "
    "#STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: "
    "0, "
    "y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
    "STYLE_BORDERRADIUS-1; "
    "color: #STYLE_TEXTCOLOR+1; } QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
    "border: 1px solid #STYLE_MAINCOLOR+3; }";

// While the options name a single folder, the texture database dialogs start in the presets folder
// (the current folder when that is missing) and remember nothing; otherwise they start where the
// last dialog ended.
bool SingleFolderChosen(const HDROptionsWindow* options)
{
    // A missing options window counts as no single folder, so callers may pass null.
    return options && !options->getSinglePath().isEmpty();
}

QString TextureDatabaseFolder(const HDROptionsWindow* options)
{
    // Past this line options cannot be null, because SingleFolderChosen is true only for an
    // existing window.
    if (!SingleFolderChosen(options)) return GetLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    const QString presets = options->getPresetsPath();
    return QFileInfo(presets).isDir() ? presets : QDir::currentPath();
}

// Has to match the context written out in the macros below, or the translations are not found at
// run time. The macros repeat it as a literal because the translation tool reads it from the
// source text.
const char* const kQuestionContext = "CExposureSeries";

// The German texts of the three questions, translated in kQuestionContext.
const char* const kEdgeTitle = QT_TRANSLATE_NOOP("CExposureSeries", "Automatischer Kantenangleich");
// The order carries meaning: createTextureFromImage computes the mode from the button's index, so
// a moved or added button changes which mode is used.
const char* const kEdgeButtons[] = {QT_TRANSLATE_NOOP("CExposureSeries", "StencilCopy"),
                                    QT_TRANSLATE_NOOP("CExposureSeries", "Radial"),
                                    QT_TRANSLATE_NOOP("CExposureSeries", "Symmetrie"),
                                    QT_TRANSLATE_NOOP("CExposureSeries", "Kein Kantenangleich")};
// The question comes first, then one text for each button in button order; AskQuestion joins all
// five into one informative text.
const char* const kEdgeInfo[] = {
    QT_TRANSLATE_NOOP("CExposureSeries",
                      "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein")};
const char* const kStructureTitle = QT_TRANSLATE_NOOP("CExposureSeries", "Strukturgröße");
// The index of the button picks the entry of kStructureSizes, so both lists must keep the same
// order and length.
const char* const kStructureButtons[] = {QT_TRANSLATE_NOOP("CExposureSeries", "sehr feine Strukturen"),
                                         QT_TRANSLATE_NOOP("CExposureSeries", "feine Strukturen"),
                                         QT_TRANSLATE_NOOP("CExposureSeries", "grobe Strukturen")};
const char* const kStructureInfo[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "Welche Art von Strukturen wollen Sie angleichen?"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Infotext sehr feine Strukturen"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Infotext feine Strukturen"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Infotext grobe Strukturen")};
const char* const kLevelTitle = QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeitsangleich");
// Index 0 is the answer that turns the levelling on.
const char* const kLevelButtons[] = {QT_TRANSLATE_NOOP("CExposureSeries", "Helligkeit angleichen"),
                                     QT_TRANSLATE_NOOP("CExposureSeries", "nicht angleichen")};
const char* const kLevelInfo[] = {
    QT_TRANSLATE_NOOP("CExposureSeries", "Soll ein automatischer Helligkeitsangleich durchgeführt werden?"),
    QT_TRANSLATE_NOOP("CExposureSeries", "Infotext automatischer Helligkeitsangleich")};
const char* const kCancel = QT_TRANSLATE_NOOP("CExposureSeries", "Abbrechen");

// These titles use the context ProgressWindowTitle, the one StartRun translates with, and not that
// of the questions.
const char* const kCreateTitle = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Textur erzeugen");
const char* const kGenerateTitle = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturen erzeugen");
const char* const kSaveDbTitle = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank speichern");
const char* const kLoadDbTitle = QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank einladen");

// Structure sizes of the stencil copy: very fine, fine, coarse.
const float kStructureSizes[] = {0.03f, 0.06f, 0.1f};

// The source texts contain umlauts and are taken as UTF-8. A text without a translation comes back
// in German.
QString Q(const char* text)
{
    return QCoreApplication::translate(kQuestionContext, text);
}

// One styled question: the listed buttons (action role) and "Abbrechen". The index of the button
// clicked, -1 for "Abbrechen", -2 when the box closed without a listed button.
int AskQuestion(const char* title, const char* const* buttons, int buttonCount, const char* const* info,
                int infoCount)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(Q(title));
    box.setText(Q(title));
    // The parts are joined without a separator, so any spacing or line break between them has to
    // be part of the texts themselves.
    QString informative;
    for (int i = 0; i < infoCount; ++i)
        informative += Q(info[i]);
    box.setInformativeText(informative);
    // The box owns its buttons. The pointers are kept only to find the index of the clicked one
    // and are valid as long as the box is.
    std::vector<QPushButton*> listed;
    for (int i = 0; i < buttonCount; ++i)
        listed.push_back(box.addButton(Q(buttons[i]), QMessageBox::ActionRole));
    // As the only button with the reject role it also serves as the escape button, so pressing Esc
    // counts as a cancel and gives -1.
    QPushButton* cancel = box.addButton(Q(kCancel), QMessageBox::RejectRole);
    HDRMainWindow::styleCancelButton(cancel);
    box.setStyleSheet(GUI::ReplaceStyleTokens(QString::fromLatin1(kQuestionStyle)));
    GUI::ExecModal(box);
    const auto* clicked = box.clickedButton();
    if (clicked == cancel) return -1;
    for (int i = 0; i < buttonCount; ++i)
        if (clicked == listed[i]) return i;
    return -2;
}

// A progress run of one step with no delay and the given title.
std::unique_ptr<HDRProgressThread> StartRun(int step, const char* title)
{
    // The progress run lasts as long as the returned object, so the caller has to hold on to it;
    // dropping or resetting it ends the run.
    auto run = std::make_unique<HDRProgressThread>(1, 0);
    AddProgressStep(step, 0);
    SetProgressWindowTitle(QCoreApplication::translate("ProgressWindowTitle", title));
    SetProgressFraction(step, 0.0f);
    return run;
}

// The folder a file dialog starts in: the remembered one, or the options' folder when set (the
// current directory when that folder is gone).
QString DialogFolder(const QString& optionsPath)
{
    // The result can be empty when nothing has been remembered yet and the options name no folder;
    // getOpenImageFileName then falls back to the pictures folder.
    QString folder = GetLastSaveFormatValue(QStringLiteral("lastDialogPath"));
    if (!optionsPath.isEmpty())
    {
        folder = QFileInfo(optionsPath).isDir() ? optionsPath : QDir::currentPath();
    }
    return folder;
}

// Translated through tr() of the window, hence the context HDRMainWindow here instead of the one
// for the questions.
const char* const kWarningTitle = QT_TRANSLATE_NOOP("HDRMainWindow", "Texturen");
} // namespace

bool HDRMainWindow::userTextureExists(int slot) const
{
    // Takes the engine slot as it is, counted from kFirstSlot, whereas UT::WritePlace wants the
    // place counted from 0.
    return UT::Exists(m_sUserDataPath, slot);
}

int HDRMainWindow::deleteUserTexture(int slot)
{
    // Passes on the result of UT::Delete. No slot is freed or reloaded here, so a caller who wants
    // the engine to follow can use reloadUserTextures.
    return UT::Delete(m_sUserDataPath, slot);
}

int HDRMainWindow::deleteAllUserTextures()
{
    return UT::DeleteAll(m_sUserDataPath);
}

void HDRMainWindow::loadUserTextures()
{
    for (int slot = UT::kFirstSlot; slot < UT::kFirstSlot + UT::kPlaces; ++slot)
    {
        MP_UI_SetTextureNeeded(slot, 1);
        // File names count from 0 while slots start at kFirstSlot: slot kFirstSlot + 7 loads
        // sp_007.dat.
        loadTexture(QString::asprintf("sp_%03d.dat", slot - UT::kFirstSlot), slot, UT::kSide, UT::kSide, 6, 1,
                    true, true);
    }
}

void HDRMainWindow::reloadUserTextures()
{
    // All slots are emptied before the first one is loaded, so none can keep a picture from
    // before.
    for (int slot = UT::kFirstSlot; slot < UT::kFirstSlot + UT::kPlaces; ++slot)
        MP_UI_FreeTexture(slot);
    loadUserTextures();
}

// The later assignments win: the folder of the current source picture comes before the options'
// folder, that before the remembered one, and the system's pictures folder is used only if all of
// these are empty.
QString HDRMainWindow::getOpenImageFileName()
{
    const QString optionsFolder = m_pOptionsWindow ? m_pOptionsWindow->getSinglePath() : QString();
    QString folder = DialogFolder(optionsFolder);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!m_sSourcePath.isEmpty()) folder = m_sSourcePath;
    const QString file = GUI::GetOpenFileName(this, tr("Bild einladen"), folder, m_sImageOpenFilter);
    // While the options set a folder, the chosen file does not change the remembered one. An empty
    // name means the dialog was cancelled.
    if (!file.isEmpty() && optionsFolder.isEmpty())
        setLastSaveFormatValue(file, QStringLiteral("lastDialogPath"), true);
    return file;
}

// Turns a picture into the texture of one slot. Returns 0 when done, -1 if reading or writing
// failed, -2 without memory, -8 without a picture, -10 for a slot outside the user range and -11
// if a question was cancelled. The questions all come before the work starts, so cancelling one
// leaves files and slots untouched.
int HDRMainWindow::createTextureFromImage(QString imagePath, int slot)
{
    if (slot - UT::kFirstSlot < 0 || slot - UT::kFirstSlot >= UT::kPlaces) return -10;
    if (imagePath.isEmpty()) imagePath = getOpenImageFileName();
    if (imagePath.isEmpty()) return -8;

    // Buttons in the order StencilCopy, Radial, Symmetrie, Kein: modes 3, 2, 1, 0.
    const int edge = AskQuestion(kEdgeTitle, kEdgeButtons, 4, kEdgeInfo, 5);
    if (edge == -1) return -11;
    // The index is turned round: button 0 gives mode 3, button 3 gives mode 0. A box closed
    // without an answer (-2) also gives mode 0, no edge matching.
    const int mode = edge >= 0 ? 3 - edge : 0;
    // Stays in force for the modes without a structure question and when that question closes
    // without a choice.
    float s = 0.05f;
    if (mode == 3)
    {
        const int size = AskQuestion(kStructureTitle, kStructureButtons, 3, kStructureInfo, 4);
        if (size == -1) return -11;
        if (size >= 0) s = kStructureSizes[size];
    }
    const int level = AskQuestion(kLevelTitle, kLevelButtons, 2, kLevelInfo, 2);
    // Only a cancel stops here. Closing without an answer gives -2, which is not 0, so the
    // brightness is left as it is.
    if (level == -1) return -11;

    // Converted to size_t before multiplying, so the product is not computed in int.
    constexpr std::size_t kSamples = std::size_t(UT::kSide) * UT::kSide * 3;
    std::unique_ptr<std::uint16_t[]> A(new (std::nothrow) std::uint16_t[kSamples]);
    std::unique_ptr<std::uint16_t[]> B(new (std::nothrow) std::uint16_t[kSamples]);
    if (!A || !B) return -2;

    // Started only after the last question, so no progress run is active while the user is still
    // choosing.
    auto run = StartRun(1, kCreateTitle);
    if (!UT::ReadPicture(imagePath, A.get(), [](float f) { SetProgressFraction(1, f); }))
    {
        SetProgressFraction(1, 1.0f);
        return -1;
    }
    SetProgressFraction(1, 0.4f);

    if (level == 0) UT::LevelBrightness(A.get(), UT::kSide, UT::kSide);
    SetProgressFraction(1, 0.45f);
    if (MP_UI_GetVerbose()) std::cout << "TextureCreate Mode:" << mode << std::endl;
    // A holds the picture and receives the result, since it is what gets written below; B is a
    // second buffer of the same size for the blending.
    UT::BlendEdges(mode, s, A.get(), B.get(), [](float f) { SetProgressFraction(1, f); });

    const int place = slot - UT::kFirstSlot;
    // The file is written before any slot is freed, so after a failure the engine still has the
    // textures it had.
    if (!UT::WritePlace(m_sUserDataPath, place, A.get()))
    {
        std::cerr << "Texture place " << place << " could not be written" << std::endl;
        QMessageBox box(
            QMessageBox::Warning, tr(kWarningTitle),
            tr("Die Textur konnte nicht gespeichert werden: %1").arg(UT::PlaceFile(m_sUserDataPath, place)));
        GUI::ExecModal(box);
        SetProgressFraction(1, 1.0f);
        return -1;
    }
    SetProgressFraction(1, 0.8f);
    // All places are freed, not just the new one, because loadUserTextures loads the whole range
    // again.
    for (int k = UT::kFirstSlot; k < UT::kFirstSlot + UT::kPlaces; ++k)
        MP_UI_FreeTexture(k);
    SetProgressFraction(1, 0.85f);
    loadUserTextures();
    SetProgressFraction(1, 0.99f);
    SetProgressFraction(1, 1.0f);
    return 0;
}

// Fills the places without a file, working from the textures the engine holds at the moment. The
// slots are reloaded only if UT::GenerateMissing reports success; otherwise they stay as they are.
void HDRMainWindow::generateMissingTextures()
{
    bool present[UT::kPlaces];
    UT::SSource sources[UT::kPlaces];
    for (int k = 0; k < UT::kPlaces; ++k)
    {
        const int slot = UT::kFirstSlot + k;
        present[k] = userTextureExists(slot);
        // Each source refers to the texture data in the engine, so the slots must not be freed
        // until the generation is over.
        sources[k] = {MP_GetTextureData(slot), MP_GetTextureWidth(slot), MP_GetTextureHeight(slot),
                      MP_GetTextureBytesPerPixel(slot)};
    }
    auto run = StartRun(1, kGenerateTitle);
    const bool done = UT::GenerateMissing(
        present, sources,
        [&](int place, const std::uint16_t* rgb48) { UT::WritePlace(m_sUserDataPath, place, rgb48); },
        [](float f) { SetProgressFraction(1, f); });
    if (done)
    {
        for (int k = UT::kFirstSlot; k < UT::kFirstSlot + UT::kPlaces; ++k)
            MP_UI_FreeTexture(k);
        // The progress is moved on between freeing and loading; the final step to 1 is made
        // whether or not anything was generated.
        SetProgressFraction(1, 0.9f);
        loadUserTextures();
    }
    SetProgressFraction(1, 1.0f);
}

QString HDRMainWindow::getSaveTextureDatabaseFileName()
{
    // The suggested name has no extension. saveTextureDatabase adds it afterwards, which also
    // covers names the user types without one.
    const QString file =
        GUI::GetSaveFileName(this, tr("Texturdatenbank speichern"),
                             TextureDatabaseFolder(m_pOptionsWindow) + "/" + tr("My Texturdatabase"),
                             tr("Texture Database (*.tdb)"));
    // The same rule as in TextureDatabaseFolder: with a single folder in the options, the dialog
    // neither reads nor changes the remembered one.
    if (!file.isEmpty() && !SingleFolderChosen(m_pOptionsWindow))
        setLastSaveFormatValue(file, QStringLiteral("lastDialogPath"), true);
    return file;
}

QString HDRMainWindow::getOpenTextureDatabaseFileName()
{
    // Returns the name as the dialog gives it, empty after a cancel, which loadTextureDatabase
    // turns into -8.
    const QString file =
        GUI::GetOpenFileName(this, tr("Texturdatenbank einladen"), TextureDatabaseFolder(m_pOptionsWindow),
                             tr("Texture Database (*.tdb)"));
    if (!file.isEmpty() && !SingleFolderChosen(m_pOptionsWindow))
        setLastSaveFormatValue(file, QStringLiteral("lastDialogPath"), true);
    return file;
}

int HDRMainWindow::saveTextureDatabase(QString fileName)
{
    if (fileName.isEmpty()) fileName = getSaveTextureDatabaseFileName();
    if (fileName.isEmpty()) return -8;
    // The extension is added only after the check for an empty name, so a cancelled dialog cannot
    // turn into a file name made of the extension alone.
    return writeTextureDatabase(UT::WithDatabaseExtension(fileName));
}

int HDRMainWindow::loadTextureDatabase(QString fileName)
{
    if (fileName.isEmpty()) fileName = getOpenTextureDatabaseFileName();
    if (fileName.isEmpty()) return -8;
    return readTextureDatabase(UT::WithDatabaseExtension(fileName));
}

int HDRMainWindow::writeTextureDatabase(QString path)
{
    if (path.isEmpty()) return -8;
    auto run = StartRun(29, kSaveDbTitle);
    // The files come from the user data folder, but whether a place is in use is judged by the
    // engine: it counts as filled when its slot holds data.
    const int result = UT::WriteDatabase(
        path, m_sUserDataPath, [](int place) { return MP_GetTextureData(UT::kFirstSlot + place) != nullptr; },
        [](float f) { SetProgressFraction(29, f); });
    SetProgressFraction(29, 1.0f);
    // Ends the progress run before the warning opens, so the two are not shown together.
    run.reset();
    if (result != 0)
    {
        std::cerr << "Texture database " << path.toStdString() << " could not be written" << std::endl;
        QMessageBox box(QMessageBox::Warning, tr(kWarningTitle),
                        tr("Die Texturdatenbank konnte nicht gespeichert werden: %1").arg(path));
        GUI::ExecModal(box);
    }
    return result;
}

int HDRMainWindow::readTextureDatabase(QString path)
{
    // Checked again here because this method can also be called directly with a path, without
    // going through loadTextureDatabase.
    if (path.isEmpty()) return -8;
    auto run = StartRun(30, kLoadDbTitle);
    const int result = UT::ReadDatabase(path, m_sUserDataPath, [](float f) { SetProgressFraction(30, f); });
    SetProgressFraction(30, 1.0f);
    // Runs after a failed read as well. Some of the files may have been replaced by then, and
    // reloading makes the slots match what is on disk.
    for (int k = UT::kFirstSlot; k < UT::kFirstSlot + UT::kPlaces; ++k)
        MP_UI_FreeTexture(k);
    loadUserTextures();
    // Held until the slots are loaded again, so the progress run covers the reload too, and ended
    // before a warning can open.
    run.reset();
    if (result != 0)
    {
        std::cerr << "Texture database " << path.toStdString() << " could not be read" << std::endl;
        QMessageBox box(QMessageBox::Warning, tr(kWarningTitle),
                        tr("Die Texturdatenbank konnte nicht gelesen werden: %1").arg(path));
        GUI::ExecModal(box);
    }
    return result;
}
