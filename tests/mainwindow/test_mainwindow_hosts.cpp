// The interfaces through which the layers below reach the main window, call by call. Each table
// lists every call of one interface with what the window does for it, or says that the
// interface's own answer is the real one. A call added to an interface without a line here fails,
// and so does a line whose answer the window does not give: a neutral answer must never hide wiring.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrimagepreview.h"
#include "document/seriesmainwindow.h"
#include "gui/guiservices.h"
#include "gui/modalseam.h"
#include "looks/lookhost.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <vector>

namespace
{
// Where a call's answer comes from.
enum class From
{
    // Requires the adapter class to hold an override of that name. CheckHost looks for the word in
    // the source text, so this value proves that an override is written, not that it gives the
    // right answer.
    Window, // the window's adapter answers it
    // Requires the opposite: the adapter must not override the call. If an override is added
    // later, the line fails until it is changed to Window, as would happen with
    // sendProgressMessage or screenSize.
    Own,    // the interface's own answer is the real one (no window needed)
};

// One line of a table. Lines are matched by name through sets, so their order is free and a group
// of overloads needs just one line.
struct Call
{
    // Compared case-sensitively with the word before the parameter list in the header, so a
    // renamed method has to be renamed here too.
    const char* name;
    From from;
    // Prose for the reader and for the failure message. It is not checked against anything, so it
    // has to be kept true by hand when the adapter's behaviour changes.
    const char* answer; // what the window does for it
};

// Reads a source file while the test runs, so the source tree has to be present then, with the
// data folder two levels below its root. A file that cannot be opened gives an empty string, which
// CheckHost turns into a failure through its checks for an empty class body.
QString SourceFile(const QString& path)
{
    QFile file(QDir::cleanPath(TestSupport::DataDir() + "/../../" + path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The body of `class name ... { ... }` in text; empty when there is none.
QString ClassBody(const QString& text, const QString& name)
{
    // The class excluded before the brace contains the semicolon, so a forward declaration such as
    // "class LookWindow;" is passed over, while a base list before the brace is accepted. The name
    // must directly follow the keyword and end at a word boundary: "StageHost" finds neither
    // "IHDRStageHost" nor a longer name that begins with it. The first definition in the text
    // wins.
    const QRegularExpression head("\\b(class|struct)\\s+" + name + "\\b[^;{]*\\{");
    const QRegularExpressionMatch match = head.match(text);
    if (!match.hasMatch()) return QString();
    // The match has already consumed the opening brace, so counting starts at one level deep and
    // ends when that level closes. Braces of inline method bodies and nested types cancel out.
    // Braces in comments and string literals are counted too, so they have to balance.
    int depth = 1;
    qsizetype i = match.capturedEnd();
    for (; i < text.size() && depth > 0; ++i)
        depth += text[i] == '{' ? 1 : text[i] == '}' ? -1 : 0;
    // After the loop i stands one past the closing brace, hence the 1 taken off the length. For
    // "struct A { int b; };" the body starts at 10, the closing brace is at 18 and i ends at 19,
    // so 19 - 1 - 10 = 8 characters are returned: " int b; ".
    return text.mid(match.capturedEnd(), i - 1 - match.capturedEnd());
}

// Collects the first capture group of each match in text. The result is a set, so overloads of one
// method become a single name and nothing is kept of their signatures or order. An empty text
// gives an empty set.
QSet<QString> Captures(const QString& text, const QRegularExpression& pattern)
{
    QSet<QString> names;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// Checks the table against the interface's declaration and the window's adapter (the class of
// that name in the window's seams; none when the window installs no adapter yet).
void CheckHost(const char* header, const char* interfaceName, const char* adapter,
               const std::vector<Call>& table)
{
    // Only the body of the named interface is read. Calls it would inherit from a base interface
    // are not seen here and would need a table of their own.
    const QString declared = ClassBody(SourceFile(header), interfaceName);
    // Stops at a wrong path or a renamed interface with one message that names both. Without it
    // each table line would fail separately as an unknown call. The assertion leaves only
    // CheckHost, so further CheckHost calls in the same test still run.
    ASSERT_FALSE(declared.isEmpty()) << header << " " << interfaceName;
    // Takes the word before the first parenthesis after "virtual": "virtual int changeCount()
    // const = 0;" yields changeCount. Excluding the tilde leaves out the virtual destructor, which
    // needs no table line. The match ends at the parenthesis, so pure calls and calls with an
    // inline default body are collected alike; a method declared without "virtual" is not.
    const QSet<QString> calls =
        Captures(declared, QRegularExpression("virtual\\s+[^;{(~]*?\\b(\\w+)\\s*\\("));
    // A null adapter leaves this text empty, so no call counts as answered and a table passes only
    // if its lines are all marked Own.
    const QString adapterBody =
        adapter ? ClassBody(SourceFile("mainwindow/mainwindowseams.cpp"), adapter) : QString();
    if (adapter)
    {
        // Separates a misspelt or moved adapter class from one that merely lacks an override.
        // Otherwise an absent class would look like an adapter that answers nothing.
        ASSERT_FALSE(adapterBody.isEmpty()) << adapter;
    }
    // Finds the names of methods marked override, with at most const between the parameter list
    // and that word; an override written with another specifier there would not be recognised.
    // Barring semicolons and opening braces from the parameter part keeps a function call inside
    // one body from being joined to the override of the next method.
    const QSet<QString> answered =
        Captures(adapterBody, QRegularExpression("(\\w+)\\s*\\([^;{]*\\)\\s*(?:const\\s*)?override"));

    // Filled in the first loop and needed by the second, which looks for declared calls that no
    // table line mentions.
    QSet<QString> listed;
    for (const Call& call : table)
    {
        listed << call.name;
        // Expectations rather than assertions, so one run reports all the mismatches of a table.
        // This one catches a line left behind after a call was removed from the interface or
        // renamed.
        EXPECT_TRUE(calls.contains(call.name)) << interfaceName << " has no call " << call.name;
        // Compares two truth values, so it fails in both directions: a Window line without an
        // override, and an Own line with one. Overrides in the adapter that the table does not
        // name are ignored, which lets one adapter class serve two interfaces.
        EXPECT_EQ(answered.contains(call.name), call.from == From::Window)
            << interfaceName << "::" << call.name << ": " << call.answer;
    }
    // The reverse direction: a call declared in the interface but absent from the table fails
    // here, even if the adapter already overrides it.
    for (const QString& call : calls)
        EXPECT_TRUE(listed.contains(call))
            << interfaceName << "::" << call.toStdString() << " has no answer of the window";
}
} // namespace

// The adapter is checked as text only and no window is built. Of these calls,
// hdrCalculationStarted is also run against a real window in the last test.
TEST(MainWindowHosts, SeriesHost)
{
    CheckHost("document/seriesmainwindow.h", "ISeriesMainWindow", "SeriesWindow",
              {{"isFilterMode", From::Window, "the start mode FILTER"},
               {"GetSourceApplication", From::Window, "the plug-in's host application"},
               {"recordStatistic", From::Window, "the usage statistics"},
               {"hasExposureDock", From::Window, "whether the exposure dock exists"},
               {"weightPresetIndex", From::Window, "the exposure dock's weight preset"},
               {"hdrDynamics", From::Window, "the operator dock's dynamics slider"},
               {"hdrCalculationStarted", From::Window, "save action, change counter, timeline, title"},
               {"fitPreviewIfPending", From::Window, "the pending fit of the preview"},
               {"isPostProcessingDockHidden", From::Window, "the post-processing dock's visibility"},
               {"refreshCompareDock", From::Window, "the compare dock redrawn"},
               {"imageViewSize", From::Window, "the preview's scroll area"},
               {"projectSaveMode", From::Window, "the project save mode"}});
}

// The two interfaces share a header but have separate adapters, so each gets its own check.
// sendProgressMessage is marked Own: LookWindow has to leave it alone, and an override there would
// fail the table.
TEST(MainWindowHosts, LookHostAndPainters)
{
    CheckHost("looks/lookhost.h", "ILookHost", "LookWindow",
              {{"fitPreviewIfPending", From::Window, "the pending fit of the preview"},
               {"enableSaveProject", From::Window, "the save-project action"},
               {"incrementRunCounter", From::Window, "the change counter"},
               {"clearTimelineSelection", From::Window, "the timeline dock"},
               {"updateWindowTitle", From::Window, "the title"},
               {"applyLuminanceWeights", From::Window, "the options window"},
               {"getSeriesResult", From::Window, "the series' result"},
               {"hasStatistics", From::Window, "the statistics object"},
               {"recordStatistic", From::Window, "the usage statistics"},
               {"refreshPreviewAfterAbort", From::Window, "the preview's result changed and pending"},
               {"sendProgressMessage", From::Own, "the progress protocol"}});
    CheckHost("looks/lookhost.h", "ILookPainters", "PainterTools",
              {{"calcSPEffects", From::Window, "the selective painter's record"},
               {"applyStencils", From::Window, "the stencil painter's stencils"}});
}

// Two interfaces from one header. IsInfoActionChecked is also tried with a real window in the last
// test, in both states of the action.
TEST(MainWindowHosts, WidgetServicesAndOptionsReader)
{
    CheckHost("gui/guiservices.h", "IMainWindowServices", "WidgetWindow",
              {{"IsInfoActionChecked", From::Window, "the information action"},
               {"InfoHtml", From::Window, "the information dock"},
               {"HideInfoDock", From::Window, "the information dock"},
               {"SetInfoVisible", From::Window, "the information dock"},
               {"MainWindowGeometry", From::Window, "the window's geometry"},
               {"SetSliderValueText", From::Window, "the preview's caption"}});
    CheckHost("gui/guiservices.h", "IOptionsReader", "OptionsReader",
              {{"SafetyQueriesEnabled", From::Window, "the options' safety-query switch"}});
}

// Checks the same adapter class, OptionsReader, that the IOptionsReader table uses. Each table
// looks up only its own names, so neither complains about the overrides that belong to the other.
TEST(MainWindowHosts, OptionsWindowHost)
{
    CheckHost("tools/settings/options_window.h", "IOptionsWindowHost", "OptionsReader",
              {{"exists", From::Window, "true"},
               {"setInfoText", From::Window, "the information dock"},
               {"infoText", From::Window, "the information dock"},
               {"infoHtml", From::Window, "the information dock"},
               {"styleCancelButton", From::Window, "the window's button style"},
               {"styleAcceptButton", From::Window, "the window's button style"},
               {"updateSendToActionTexts", From::Window, "the send-to actions' texts"}});
}

// Four unrelated interfaces, each in its own header. If one header or adapter cannot be found, the
// remaining checks of this test are still carried out.
TEST(MainWindowHosts, ProgressAddonsBuffersAndCurves)
{
    CheckHost("tools/info/progress_thread.h", "ProgressWindowHost", "ProgressWindow",
              {{"replaceStyleTokens", From::Window, "the style tokens"},
               {"mainWindowGeometry", From::Window, "the window's geometry"},
               {"mainWindow", From::Window, "the window itself"}});
    CheckHost("looks/effectdefinitions.h", "IEffectAddonTable", "AddonTable",
              {{"getAddonPPXml", From::Window, "the add-on table"},
               {"isAddonActive", From::Window, "the add-on table"},
               {"getAddonPresets", From::Window, "the add-on table"}});
    CheckHost("helper/databufferiolist.h", "IDataBufferIO", "BufferFiles",
              {{"MT_SaveDataBuffer", From::Window, "the threaded buffer files"},
               {"MT_LoadDataBuffer", From::Window, "the threaded buffer files"}});
    CheckHost("docks/hdrpositionpicker.h", "ICurveFileDialogs", "CurveDialogs",
              {{"loadCurveFile", From::Window, "the curve file dialog"},
               {"saveCurveFile", From::Window, "the curve file dialog"}});
}

// Names such as recordStatistic and styleAcceptButton also occur in other tables, but an override
// counts only if it stands in the body of StageHost itself. Moving shared overrides into a common
// base class would make these lines fail.
TEST(MainWindowHosts, StageHost)
{
    CheckHost("docks/hdrstagehost.h", "IHDRStageHost", "StageHost",
              {{"recalcFusion", From::Window, "the fusion recalculated"},
               {"removeUnusedImages", From::Window, "unused exposures removed"},
               {"analyseExposureSeries", From::Window, "the series analysed"},
               {"resetAnalyseExposureSeries", From::Window, "the analysis reset"},
               {"recordStatistic", From::Window, "the usage statistics"},
               {"deGhostSeries", From::Window, "the de-ghosting"},
               {"clearDeGhostSeries", From::Window, "the de-ghosting cleared"},
               {"operatorUpdatedIfSeries", From::Window, "the operator recalculated"},
               {"saveDepthMap", From::Window, "the depth map saved"},
               {"seriesResult", From::Window, "the series' result"},
               {"seriesDynamicRange", From::Window, "the series' dynamic range"},
               {"imagePreview", From::Window, "the image preview"},
               {"sendResultImageToSourceApplication", From::Window, "the result sent back"},
               {"exitProgram", From::Window, "the program ended"},
               {"styleAcceptButton", From::Window, "the window's button style"},
               {"styleCancelButton", From::Window, "the window's button style"}});
}

// To add a call to this interface, declare it virtual in the header, override it in
// PostProcessingHost and add a line here. Leaving out the override fails the new line; leaving out
// the line fails the closing loop of CheckHost.
TEST(MainWindowHosts, PostProcessingDockHost)
{
    CheckHost("docks/postprocessingdockhost.h", "IPostProcessingDockHost", "PostProcessingHost",
              {{"hasMainWindow", From::Window, "true"},
               {"updateCurrentPostProcessing", From::Window, "the current look recalculated"},
               {"highlightPostProcessingDockWidget", From::Window, "the dock highlighted"},
               {"styleAcceptButton", From::Window, "the window's button style"},
               {"styleCancelButton", From::Window, "the window's button style"},
               {"saveCollapsibleState", From::Window, "the window's section memory"},
               {"loadCollapsibleState", From::Window, "the window's section memory"},
               {"hasCollapsibleState", From::Window, "the window's section memory"},
               {"imagePreview", From::Window, "the image preview"},
               {"recordStatistic", From::Window, "the usage statistics"},
               {"chooseGradientPreset", From::Window, "the gradient preset box"},
               {"showGeometryPainter", From::Window, "the geometry painter"},
               {"isPostProcessingStage", From::Window, "the stage action"},
               {"stopPreviews", From::Window, "the presets dock"},
               {"holdOneProgressWindow", From::Window, "one look progress run"},
               {"refreshPreviews", From::Window, "the presets dock"},
               {"getSeriesResult", From::Window, "the series' result"},
               {"getResultImage", From::Window, "the look's result"},
               {"showCompareWindow", From::Window, "the compare window"},
               {"isMouseOverPreview", From::Window, "the preview's label"},
               {"writeWebAnimation", From::Window, "the web animation writer"},
               {"writeVideo", From::Window, "the video writer"},
               {"isPreviewMode", From::Window, "the program's preview mode"},
               {"togglePreviewMode", From::Window, "the preview-mode button"},
               {"saveViewState", From::Window, "the preview's view"},
               {"restoreViewState", From::Window, "the preview's view"},
               {"isPresetsDockVisible", From::Window, "the presets dock"},
               {"setFilmTypeAll", From::Window, "the presets dock"},
               {"getDisplayedImage", From::Window, "the displayed picture"},
               {"runVariantBrowser", From::Window, "the variant browser"},
               {"setUndo", From::Window, "an undo point"},
               {"isOptionChecked", From::Window, "the options window"},
               {"showStencilPainter", From::Window, "the stencil painter"},
               {"showSelectivePainter", From::Window, "the selective painter window"},
               {"clearSelectivePainter", From::Window, "the selective painter's Clear"},
               {"resetStencilPainter", From::Window, "the stencil painter"},
               {"selectTextureForSlider", From::Window, "the texture selector"},
               {"exposureSeries", From::Window, "the series"},
               {"recalcFusion", From::Window, "the fusion recalculated"},
               {"rawModule", From::Window, "the RAW module"},
               {"sendResultImageToSourceApplication", From::Window, "the result sent back"},
               {"exitProgram", From::Window, "the program ended"}});
}

// Several lines share an answer text, for example the ones about user texture files. Each call
// still needs its own line, because matching goes by the method's name and not by what it does.
TEST(MainWindowHosts, SelectivePainterHost)
{
    CheckHost("tools/selectivepainter/painterhost.h", "ISelectivePainterHost", "SelectivePainterWindow",
              {{"getResultImage", From::Window, "the look's result"},
               {"getSeriesResult", From::Window, "the series' result"},
               {"getOpenImageFileName", From::Window, "the window's picture dialog"},
               {"loadImageToGrey16Buffer", From::Window, "the picture as a mask"},
               {"loadImageToRGB48Buffer", From::Window, "a picture at the photo's size"},
               {"saveMaskImage", From::Window, "the mask offered as a picture"},
               {"loadCollapsibleState", From::Window, "the window's section memory"},
               {"saveCollapsibleState", From::Window, "the window's section memory"},
               {"userTextureExists", From::Window, "the user texture files"},
               {"createTextureFromImage", From::Window, "a texture made from a picture"},
               {"deleteUserTexture", From::Window, "the user texture files"},
               {"deleteAllUserTextures", From::Window, "the user texture files"},
               {"reloadUserTextures", From::Window, "the engine's user texture slots"},
               {"generateMissingTextures", From::Window, "the empty places filled"},
               {"saveTextureImage", From::Window, "the texture offered as a picture"},
               {"getOpenTextureDatabaseFileName", From::Window, "the window's database dialog"},
               {"loadTextureDatabase", From::Window, "the texture database read"},
               {"getSaveTextureDatabaseFileName", From::Window, "the window's database dialog"},
               {"saveTextureDatabase", From::Window, "the texture database written"}});
}

// getMasterImage is listed for both the presets and the compare host, and each adapter has to
// override it separately. saveResultImage of the preview host is also called on a real window in
// the last test.
TEST(MainWindowHosts, PresetsPreviewAndCompareHosts)
{
    CheckHost("docks/presetsdockhost.h", "IPresetsDockHost", "PresetsHost",
              {{"getDisplayedImage", From::Window, "the displayed picture"},
               {"getMasterImage", From::Window, "the master picture"},
               {"writeImageFile", From::Window, "the image writer"},
               {"getLastSaveFormatValue", From::Window, "the dialog memory"},
               {"getResultsPath", From::Window, "the options' results folder"},
               {"getPresetsPath", From::Window, "the options' presets folder"},
               {"algorithmBrowser", From::Window, "the variant browser"},
               {"styleAcceptButton", From::Window, "the window's button style"},
               {"styleCancelButton", From::Window, "the window's button style"}});
    CheckHost("docks/hdrimagepreview.h", "IImagePreviewHost", "PreviewHost",
              {{"getBeforePixmap", From::Window, "the before picture"},
               {"getAfterPixmap", From::Window, "the after picture"},
               {"previewModeToggled", From::Window, "the preview mode"},
               {"OnImageCrop", From::Window, "the crop command"},
               {"Mirror", From::Window, "the series mirrored"},
               {"Flip", From::Window, "the series flipped"},
               {"RotateLeft", From::Window, "the series turned"},
               {"RotateRight", From::Window, "the series turned"},
               {"saveResultImage", From::Window, "the result saved"},
               {"enableSaveProject", From::Window, "the save-project action"},
               {"incrementChangeCounter", From::Window, "the change counter"},
               {"updateWindowTitle", From::Window, "the title"},
               {"recordStatistic", From::Window, "the usage statistics"},
               {"updateRadar", From::Window, "the post-processing dock's radar"}});
    CheckHost("docks/comparedockwidget.h", "ICompareDockHost", "CompareHost",
              {{"isPostProcessingStage", From::Window, "the stage action"},
               {"getSeriesResult", From::Window, "the series' result"},
               {"getMasterImage", From::Window, "the master picture"},
               {"getResultImage", From::Window, "the look's result"}});
}

// The remarks on when the home folder is taken and on the single progress run are descriptions for
// the reader; this check confirms only that the overrides exist.
TEST(MainWindowHosts, RawModuleHost)
{
    CheckHost("tools/rawmodule/rawmodulehost.h", "IRawModuleHost", "RawModuleWindow",
              {{"currentSeries", From::Window, "the window's series"},
               {"getHomePath", From::Window, "the home folder taken when the window was built"},
               {"developRAW", From::Window, "the series' RAW development under one progress run"},
               {"styleAcceptButton", From::Window, "the window's button style"}});
}

// The mirror, flip, rotate and crop calls have separate lines although they act on the same
// buffers, so losing the override for one direction is reported by name.
TEST(MainWindowHosts, GeometryTools)
{
    CheckHost("tools/crop/geometrytools.h", "IGeometryTools", "GeometryToolsHost",
              {{"ShowCropWindow", From::Window, "the crop window"},
               {"MirrorBuffers", From::Window, "the selective painter's masks and pictures"},
               {"FlipBuffers", From::Window, "the selective painter's masks and pictures"},
               {"RotateBuffersLeft", From::Window, "the selective painter's masks and pictures"},
               {"RotateBuffersRight", From::Window, "the selective painter's masks and pictures"},
               {"CropBuffers", From::Window, "the selective painter's masks and pictures"}});
}

// screenSize is marked Own, so CropToolsWindow must not override it; the other calls have to be
// overridden there.
TEST(MainWindowHosts, CropTools)
{
    CheckHost("tools/crop/croptoolshost.h", "ICropToolsHost", "CropToolsWindow",
              {{"styleAcceptButton", From::Window, "the accept style"},
               {"styleCancelButton", From::Window, "the cancel style"},
               {"getDisplayedImage", From::Window, "the image on screen"},
               {"getCropRect", From::Window, "the crop in pixels of the full image"},
               {"screenSize", From::Own, "the default screen"}});
}

// The calls that once had only the neutral answer, answered by a real window.
TEST(MainWindowHosts, WindowAnswersTheCallsThatWereNeutral)
{
    // Declared before the window so that it is destroyed after it: locals go in reverse order, and
    // the window lives entirely within this home.
    TestSupport::FreshHome home;
    // Has to exist before the host functions below are called, since their answers are compared
    // with this window's own state. No series or picture is opened in this test, which the save
    // check at the end relies on.
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
    QStringList boxes;
    // Answers dialogs in place of a user, so that a modal box does not hold up the test. The
    // lambda keeps a reference to boxes, which is therefore declared first and outlives the hook.
    GUI::ScopedModalHook hook(
        [&boxes](QDialog& dialog)
        {
            // The cast gives null for dialogs that are not message boxes; their text is not
            // recorded, but they are still passed on to be answered.
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) boxes << box->text();
            return GUI::ClickMessageBoxButton(dialog, QMessageBox::NoRole);
        });

    // A full look run and a series calculation count on the window's one change counter and
    // enable saving the project.
    window->saveProjectAct->setEnabled(false);
    // Counts are compared relative to this value, so the test does not depend on what building the
    // window already counted. Starting from 0, the three steps below would give 1, 2 and 3.
    const int before = window->changeCount();
    // The call returns the count after the increment, not the one before it.
    EXPECT_EQ(LookHost().incrementRunCounter(), before + 1);
    SeriesMainWindow().hdrCalculationStarted();
    EXPECT_EQ(window->changeCount(), before + 2);
    // The action was disabled at the start, so being enabled now must come from the calls above.
    // It is checked after both of them and does not tell which one enabled it.
    EXPECT_TRUE(window->saveProjectAct->isEnabled());

    // After an aborted run the preview counts a changed result and waits for the next one.
    HDRImagePreview* preview = window->imagePreview();
    // Cleared first, so that a pending flag left from building the window cannot pass for the
    // effect of the abort call.
    preview->setPending(false);
    LookHost().refreshPreviewAfterAbort();
    EXPECT_TRUE(preview->isPending());
    EXPECT_EQ(window->changeCount(), before + 3);

    // Dialogs' information buttons follow the window's information action.
    window->showInfoAct->setEnabled(true);
    // Both states are tried because a fixed answer would match one of them by chance; only an
    // answer that follows the action passes twice.
    for (const bool checked : {true, false})
    {
        window->showInfoAct->setChecked(checked);
        EXPECT_EQ(GUI::MainWindowServices().IsInfoActionChecked(), checked);
    }

    // The preview's save button reaches the window's save, which says there is nothing to save.
    ImagePreviewHost().saveResultImage(QString(), false);
    // An assertion, because first() below needs an element. The list has been filling since the
    // hook was set, so exactly one entry also shows that none of the earlier steps opened a
    // message box.
    ASSERT_EQ(boxes.size(), 1);
    // Looks for the German words for "nothing to save" within the text, so the rest of the message
    // may change, but this phrase and the language of the box may not.
    EXPECT_TRUE(boxes.first().contains("nichts zu speichern")) << boxes.first().toStdString();
}
