// The RAW dialog: when it opens, what Apply, Close and the reset do with the values, the input
// capture, the camera profile it selects for a series, and its panel states in a project.
#include "tools/rawmodule/rawmodule.h"

#include "document/imagefile.h"
#include "document/test_series_fixture.h"
#include "gui/combobox.h"
#include "gui/icontheme.h"
#include "gui/modalseam.h"
#include "helper/exceptions.h"
#include "support/dng_writer.h"
#include "support/test_support.h"
#include "tools/rawmodule/rawmodulecontrols.h"
#include "tools/rawmodule/rawmodulegroups.h"
#include "tools/rawmodule/rawmodulehost.h"
#include "tools/rawmodule/rawmodulepanels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace SeriesTest;

namespace
{
class RecordingHost : public IRawModuleHost
{
public:
    CExposureSeries* currentSeries() const override { return series; }
    QString getHomePath() const override { return home; }
    void developRAW(SRawValueBlock values) override
    {
        // Recorded before the early return below, so the number of hand-overs can be checked even
        // when the host develops nothing or has no series.
        developed.push_back(values);
        if (!develop || !series) return;
        auto data = std::make_shared<SRawModuleData>();
        data->block = values;
        series->DevelopRAW(data);
    }
    bool develop = false; // the series develops what it is handed
    CExposureSeries* series = nullptr;
    QString home;
    // One entry per developRAW call, in call order. RunShow does not clear it, so the counts add
    // up within a test: one after the first Apply, two after the second.
    std::vector<SRawValueBlock> developed;
};

// Gives an empty array when the file cannot be opened, which looks the same as an empty file. A
// comparison of two readings therefore says something only if the file is known to have content.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RawModuleDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetVerbose(0);
        GUI::UseProgramIconTheme();
        // Kept so that TearDown can put it back. The tests of one process share this global, and a
        // series that lives inside a test must not remain in it afterwards.
        m_oldSeries = g_pCurrentExposureSeries;
        host.home = home.path();
        host.series = &series;
        // The host is registered before the dialog is built and withdrawn after it is destroyed,
        // so the dialog finds a host during its whole life, including in its constructor and
        // destructor.
        SetRawModuleHost(&host);
        testing::internal::CaptureStdout();
        dialog = std::make_unique<CRawModule>(nullptr);
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        // The order matters: first the calculation ends, then the events it has posted are
        // delivered, and only then is the dialog destroyed. Destroying it first would leave those
        // events without their receiver.
        WaitForRawPreview();
        QCoreApplication::processEvents();
        dialog.reset();
        SetRawModuleHost(nullptr);
        g_pCurrentExposureSeries = m_oldSeries;
    }
    // Lets a running preview calculation end and hand the input back.
    void Settle()
    {
        // Waiting and event handling alternate because handling an event can release the input or
        // start another calculation. After 20 seconds the loop gives up without a message; the
        // caller's expectations then meet a dialog that is still busy.
        QElapsedTimer timer;
        timer.start();
        while ((dialog->IsBusy() || IsRawPreviewRunning()) && timer.elapsed() < 20000)
        {
            WaitForRawPreview();
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
    // Runs Show: the window's own run goes to `scenario`, which returns the dialog code; message
    // boxes are answered with `answer`.
    void RunShow(const std::function<int()>& scenario, QMessageBox::ButtonRole answer = QMessageBox::NoRole)
    {
        // While this hook lives, modal runs come here instead of blocking the test. Both the RAW
        // dialog's own run and the message boxes it raises pass through, and they are told apart
        // by address.
        GUI::ScopedModalHook hook(
            [&](QDialog& d)
            {
                if (&d != dialog.get())
                {
                    // What is not the RAW dialog is cast to a message box without a check, so a
                    // scenario may raise no other kind of dialog. The titles collect over several
                    // RunShow calls of a test until it clears the list.
                    questions << static_cast<QMessageBox&>(d).windowTitle();
                    return GUI::ClickMessageBoxButton(d, answer);
                }
                ++runs;
                // The hook stands in for the modal run, so nothing else shows the window. Settle
                // follows before the scenario starts, because the selection of the profile can set
                // off a calculation that holds the input.
                dialog->show(); // the profile is selected as the window shows
                QCoreApplication::processEvents();
                Settle();
                const int code = scenario();
                // Hidden again so that the next RunShow shows the window anew and the work tied to
                // showing, such as the profile selection, runs once more.
                dialog->hide();
                return code;
            });
        // Google Test allows one capture of stdout at a time. A scenario passed to RunShow must
        // therefore not capture output itself.
        testing::internal::CaptureStdout();
        dialog->Show();
        output = testing::internal::GetCapturedStdout();
    }
    bool ApplyEnabled() const { return dialog->LowerControls()->ApplyButton()->isEnabled(); }
    // Writes the value straight into the dialog's data, past the slider, so OnUpdate has to be
    // called by hand for the buttons and the preview to take notice. 0.75 differs from the 0.5
    // that an untouched profile shows.
    void Change()
    {
        *dialog->CurrentValues().FloatValue(SRawModuleData::eEXPOSE_EV) = 0.75f;
        dialog->OnUpdate(5);
    }

    TestSupport::FreshHome home;
    CExposureSeries series;
    RecordingHost host;
    std::unique_ptr<CRawModule> dialog;
    QStringList questions;
    // Counts runs of the RAW window alone, not message boxes. Zero after RunShow means that Show
    // returned without opening it.
    int runs = 0;
    std::string output;

private:
    CExposureSeries* m_oldSeries = nullptr;
};
} // namespace

// Two kinds of nothing are tried: no series at all, and a series that has no images. The scenarios
// would return Accepted, so a window that opened by mistake would show up in the run count.
TEST_F(RawModuleDialog, WithoutASeriesNothingOpens)
{
    host.series = nullptr;
    RunShow([] { return int(QDialog::Accepted); });
    EXPECT_EQ(runs, 0);
    host.series = &series; // a series without images
    RunShow([] { return int(QDialog::Accepted); });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(host.developed.empty());
}

TEST_F(RawModuleDialog, ApplyFollowsTheValuesAndHandsThemOn)
{
    AddExposure(series, 64, 48, 1, 0.4f);
    RunShow(
        [&]
        {
            // The camera profile holds the defaults: nothing to apply.
            EXPECT_EQ(dialog->ProfileBar()->Combo()->currentText(), "Unknown");
            EXPECT_FALSE(ApplyEnabled());
            EXPECT_FALSE(dialog->ProfileBar()->SaveButton()->isEnabled());
            Change();
            EXPECT_TRUE(ApplyEnabled());
            EXPECT_TRUE(dialog->ProfileBar()->ResetToDefaultsButton()->isEnabled());
            EXPECT_TRUE(dialog->ProfileBar()->SaveButton()->isEnabled());
            dialog->OnFinish();
            return dialog->result();
        });
    EXPECT_EQ(runs, 1);
    // Closing with a changed profile offers to store it (answered no).
    EXPECT_EQ(questions, QStringList{"Profil speichern"});
    // An assertion rather than an expectation, because the next check reads the first element and
    // would run past the end of an empty list.
    ASSERT_EQ(host.developed.size(), 1u);
    EXPECT_FLOAT_EQ(host.developed[0].Value(SRawModuleData::eEXPOSE_EV), 0.75f);
    // The images are released after the run.
    EXPECT_TRUE(dialog->ExposureList()->Boxes().isEmpty());
}

// After an Apply whose changed profile was not stored, the next showing shows the development in
// force, its groups marked as the user's own, with the camera profile still selected; a photo never
// developed shows the profile. VELORIN_SCREENSHOT names a file for the reopened window's picture
// (run under xvfb-run).
TEST_F(RawModuleDialog, AReopenedDialogShowsTheDevelopmentInForce)
{
    AddExposure(series, 64, 48, 1, 0.4f);
    // Now the series really takes on the applied values. Without this the photo would stay
    // undeveloped and the second showing would present the profile's 0.5 instead of 0.75.
    host.develop = true;
    RunShow(
        [&]
        {
            Change();
            dialog->OnFinish();
            return dialog->result();
        });
    ASSERT_EQ(host.developed.size(), 1u);
    const auto presets = [&]
    {
        QStringList texts;
        for (const GUI::CComboBox* box : dialog->Controls()->PresetBoxes())
            texts << box->currentText();
        return texts;
    };
    // Filled inside the run and checked after it. The starting values are the opposite of what the
    // first look expects (reset off, Apply on, exposure 0), so a look that never ran fails the
    // checks.
    float ev = 0.0f;
    QStringList shown;
    bool resetToProfile = false, apply = true;
    const auto look = [&]
    {
        ev = dialog->CurrentValues().block.Value(SRawModuleData::eEXPOSE_EV);
        shown = presets();
        resetToProfile = dialog->ProfileBar()->ResetToProfileButton()->isEnabled();
        apply = ApplyEnabled();
        // The exposure limit picks the reopened window: its look sees 0.75 and saves the picture,
        // while the later look at the fresh series sees 0.5 and leaves the file alone.
        if (const QByteArray path = qgetenv("VELORIN_SCREENSHOT"); !path.isEmpty() && ev > 0.7f)
            dialog->grab().save(QString::fromLocal8Bit(path));
        EXPECT_EQ(dialog->ProfileBar()->Combo()->currentText(), "Unknown");
        return int(QDialog::Rejected);
    };
    RunShow(look);
    EXPECT_FLOAT_EQ(ev, 0.75f);
    EXPECT_TRUE(shown.contains("Eigene Einstellungen")) << shown.join(',').toStdString();
    EXPECT_TRUE(resetToProfile);
    EXPECT_FALSE(apply); // nothing to change

    // The defaults take the photo back to its undeveloped picture.
    RunShow(
        [&]
        {
            dialog->OnResetToDefaults();
            Settle();
            // Apply is measured against the development in force. This photo was developed with
            // 0.75, so going back to the defaults is a change to apply; on an undeveloped photo
            // the same reset leaves the button off.
            EXPECT_TRUE(ApplyEnabled());
            dialog->OnFinish();
            return dialog->result();
        },
        QMessageBox::YesRole);
    ASSERT_EQ(host.developed.size(), 2u);
    const CExposure* e = series.GetMaster() ? series.GetMaster() : series.GetExposure(0);
    // Compares the whole picture, 64 * 48 pixels of three values, so 9216 in all. Developing with
    // the defaults has to give back exactly the undeveloped data, not merely something close.
    EXPECT_TRUE(std::equal(e->m_pImage, e->m_pImage + 64 * 48 * 3, e->UndevelopedImage()));

    CExposureSeries fresh;
    AddExposure(fresh, 64, 48, 2, 0.4f);
    host.series = &fresh;
    RunShow(look);
    // The variables still hold the result of the look at the developed photo (0.75, own settings,
    // reset on), so these checks pass only if the look ran again for the fresh series.
    EXPECT_FLOAT_EQ(ev, 0.5f);
    EXPECT_FALSE(shown.contains("Eigene Einstellungen")) << shown.join(',').toStdString();
    EXPECT_TRUE(shown.contains("Standardwerte"));
    EXPECT_FALSE(resetToProfile);
}

TEST_F(RawModuleDialog, ResetToDefaultsAfterYesDisablesApply)
{
    AddExposure(series, 64, 48, 1, 0.4f);
    RunShow(
        [&]
        {
            Change();
            EXPECT_TRUE(ApplyEnabled());
            dialog->OnResetToDefaults();
            // The reset sets off a new calculation. The button state and the values are read only
            // once it has ended and the input is free again.
            Settle();
            EXPECT_FALSE(ApplyEnabled());
            EXPECT_TRUE(dialog->CurrentValues().IsEqual(dialog->DefaultValues()));
            dialog->OnClose();
            return dialog->result();
        },
        QMessageBox::YesRole);
    // Only the reset itself is asked about. With the defaults back, the values equal the profile,
    // so OnClose finds nothing to store and raises no second box.
    EXPECT_EQ(questions, QStringList{"Einstellungen zurücksetzen"});
    EXPECT_TRUE(host.developed.empty());
}

TEST_F(RawModuleDialog, CloseAndEscapeDevelopNothingAndWaitForACalculation)
{
    AddExposure(series, 64, 48, 1, 0.4f);
    bool stayedOpen = false;
    RunShow(
        [&]
        {
            // A calculation holds the input: Close does nothing.
            EXPECT_TRUE(dialog->BeginCapture(nullptr));
            // Captures do not nest: a second request is refused while the first is held, so a
            // single EndCapture is enough to release the input.
            EXPECT_FALSE(dialog->BeginCapture(nullptr));
            dialog->OnClose();
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            // Read inside the run, because RunShow hides the window once the scenario returns and
            // the answer would then be false in any case.
            stayedOpen = dialog->isVisible();
            dialog->EndCapture();
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            return dialog->result();
        });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(host.developed.empty());
    // The same with a changed value: the offer to store the profile is answered no by default, and
    // closing still hands nothing to the host.
    RunShow(
        [&]
        {
            Change();
            dialog->OnClose();
            return dialog->result();
        });
    EXPECT_TRUE(host.developed.empty());
}

TEST_F(RawModuleDialog, CaptureLetsOnlyTheReceiverHaveTheMouse)
{
    QWidget receiver, other;
    ASSERT_TRUE(dialog->BeginCapture(&receiver));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // A filter that returns true swallows the event. The receiver gets its mouse press (false),
    // another widget does not, and key presses are held back even from the receiver.
    EXPECT_FALSE(dialog->eventFilter(&receiver, &press));
    EXPECT_TRUE(dialog->eventFilter(&other, &press));
    EXPECT_TRUE(dialog->eventFilter(&receiver, &key));
    dialog->EndCapture();
    // Override cursors belong to the whole application. One left behind by EndCapture would stay
    // in force for the tests that follow.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(dialog->eventFilter(&other, &press));
}

TEST_F(RawModuleDialog, TheSeriesCameraNamesTheProfile)
{
    // An image without camera text.
    AddExposure(series, 64, 48, 1, 0.4f);
    RunShow([&] { return int(QDialog::Rejected); });
    EXPECT_TRUE(QFile::exists(home.path() + "/Dorvanes Series/Camera Profiles/Unknown.prf"));

    // A DNG naming its camera.
    QTemporaryDir dir;
    const QString path = dir.filePath("cam.dng");
    ASSERT_TRUE(TestSupport::WriteTestDng(path, "Velorin Optics", "Testcam 5"));
    // This exposure is put together by hand instead of with AddExposure, because its camera text
    // has to come from the metadata of a real file, read by LoadExif.
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    ASSERT_NE(bitmap, nullptr);
    auto* e = new CExposure;
    ASSERT_TRUE(e->Load(path, bitmap));
    ASSERT_TRUE(e->Prepare(bitmap, -1.0f));
    e->LoadExif();
    CExposureSeries dng;
    dng.SetSize(e->m_iWidth, e->m_iHeight, e->m_iPreviewWidth, e->m_iPreviewHeight);
    dng.AppendExposure(e);
    dng.SetMaster(e);
    host.series = &dng;
    QString selected;
    RunShow(
        [&]
        {
            selected = dialog->ProfileBar()->Combo()->currentText();
            return int(QDialog::Rejected);
        });
    const QString name = dialog->CameraName();
    // Only the beginning is compared, since the name may go on after the camera text. The full
    // name is then used for the selection and for the profile's file name.
    EXPECT_TRUE(name.startsWith("Velorin Optics Testcam 5")) << name.toStdString();
    EXPECT_EQ(selected, name);
    EXPECT_TRUE(QFile::exists(home.path() + "/Dorvanes Series/Camera Profiles/" + name + ".prf"));
}

TEST_F(RawModuleDialog, ProjectKeepsOnlyTheIniAndSwapsItInWhole)
{
    QTemporaryDir data;
    const QString sub = data.filePath("RawModule");
    dialog->HistogramPanel()->SetOpened(true);
    dialog->SaveProject(nullptr, data.path());
    EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"RawModule.ini"});
    // Looks at the parent folder too: the save works through sibling folders with temporary names,
    // and none of them may be left after it succeeds.
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"RawModule"});
    {
        const QSettings ini(sub + "/RawModule.ini", QSettings::IniFormat);
        EXPECT_EQ(ini.value("VersionMajor").toInt(), 1);
        EXPECT_EQ(ini.value("VersionMinor").toInt(), 0);
        EXPECT_TRUE(ini.value("HistogrammAera/HDRCollapsible::IsOpened()").toBool());
    }
    // A file that the save does not know. It has to be gone afterwards, which shows that the
    // folder is replaced as a whole rather than written into.
    TestSupport::WriteFile(sub + "/stray.dat", "x");
    testing::internal::CaptureStdout();
    dialog->SaveProject(nullptr, data.path());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("CRawModule::SaveProject() -> Saving data version  V1.0"), std::string::npos) << out;
    EXPECT_EQ(QDir(sub).entryList(QDir::Files), QStringList{"RawModule.ini"});

    // A folder that cannot take the new data: the save throws and the previous file stays.
    const QByteArray before = ReadAll(sub + "/RawModule.ini");
    // The state is changed first so that a save that got through would produce different bytes.
    // Otherwise the comparison with the earlier content would prove nothing.
    dialog->HistogramPanel()->SetOpened(false);
    // Two ways to block the save. A normal user loses write permission on the parent folder; for
    // root, a plain file takes the name that the new folder needs.
    const bool root = ::geteuid() == 0;
    if (root)
        TestSupport::WriteFile(data.filePath("RawModule.new"), "in the way"); // permissions do not stop root
    else
        QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_THROW(dialog->SaveProject(nullptr, data.path()), Helper::CExceptionIOFailure);
    // Write permission comes back before the remaining checks, so that the temporary directory can
    // be removed at the end of the test.
    QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadAll(sub + "/RawModule.ini"), before);
    if (root)
    {
        EXPECT_TRUE(QFile::exists(data.filePath("RawModule.new"))); // not ours: left alone
    }
}

TEST_F(RawModuleDialog, LoadingRestoresPanelsOfVersionOneOnly)
{
    QTemporaryDir data;
    // The settings object goes out of scope when the lambda ends, and that writes the file.
    // LoadProject therefore finds the complete content on disk.
    const auto write = [&](int major)
    {
        QSettings ini(data.filePath("RawModule/RawModule.ini"), QSettings::IniFormat);
        ini.setValue("VersionMajor", major);
        ini.setValue("VersionMinor", 0);
        // Both stored states are the opposite of the cleared ones (options open, histogram
        // closed), so a restored panel cannot be mistaken for one that was left alone.
        ini.setValue("OptionesAera/HDRCollapsible::IsOpened()", false);
        ini.setValue("HistogrammAera/HDRCollapsible::IsOpened()", true);
    };
    QDir(data.path()).mkpath("RawModule");
    // Version 2 comes first: its values are ignored and the panels stay cleared. Version 1 then
    // brings the stored states, options closed and histogram open.
    for (const auto& [major, restored] : {std::pair{2, false}, std::pair{1, true}})
    {
        write(major);
        testing::internal::CaptureStdout();
        dialog->LoadProject(nullptr, data.path());
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(dialog->OptionsPanel()->IsOpened(), !restored) << major;
        EXPECT_EQ(dialog->HistogramPanel()->IsOpened(), restored) << major;
    }
    // A save cut short between its renames: the previous folder is read under its temporary name.
    ASSERT_TRUE(QDir(data.path()).rename("RawModule", "RawModule.old"));
    // Back to the cleared states by hand, so that an open histogram panel afterwards can only come
    // from the folder under its temporary name.
    dialog->Clear();
    testing::internal::CaptureStdout();
    dialog->LoadProject(nullptr, data.path());
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(dialog->HistogramPanel()->IsOpened());
    // Without the folder: the cleared states.
    testing::internal::CaptureStdout();
    // No Clear this time: the histogram panel is still open from the load before, so the closed
    // panel below shows that LoadProject itself resets the states.
    dialog->LoadProject(nullptr, data.filePath("none"));
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(dialog->OptionsPanel()->IsOpened());
    EXPECT_FALSE(dialog->HistogramPanel()->IsOpened());
}

// The product is cut, not rounded, and the factor lies a hair under nine tenths, as 0.9 does in
// single precision. So 1280 gives 1151 and not 1152, and 1080 gives 971 and not 972, while 1024
// gives 921.6, cut to 921. Exact integer arithmetic would break the expected values.
TEST(RawModuleWindowSize, NinetyPercentTruncated)
{
    EXPECT_EQ(CRawModule::WindowSize({1280, 1024}), QSize(1151, 921));
    EXPECT_EQ(CRawModule::WindowSize({1920, 1080}), QSize(1727, 971));
}

// The profile's file may hold values between the controls' steps (written by hand, or by another
// version). Controls that report while they are shown or laid out, without being moved, must leave
// those values alone: only a value that differs from the profile asks to save it.
TEST_F(RawModuleDialog, OnlyAChangedValueAsksToSaveTheProfile)
{
    AddExposure(series, 64, 48, 1, 0.4f);
    RunShow([&] { return int(QDialog::Rejected); });
    const QString file = home.path() + "/Dorvanes Series/Camera Profiles/Unknown.prf";
    ASSERT_TRUE(QFile::exists(file));
    {
        QSettings profile(file, QSettings::IniFormat);
        QString key;
        // The key is looked up by its ending, so the test does not depend on the group in which
        // the profile stores it.
        for (const QString& k : profile.allKeys())
            if (k.endsWith(QLatin1String("eEXPOSE_EV"))) key = k;
        ASSERT_FALSE(key.isEmpty());
        // A value between two slider steps. Any control that wrote its own position back would
        // move it off 0.5004 and make the profile look changed.
        profile.setValue(key, 0.5004);
    }
    const auto slider = [&](int value) -> CRawModuleSlider*
    {
        for (CRawModuleSlider* c : dialog->Controls()->Sliders())
            if (c->Desc.eValue == value) return c;
        return nullptr;
    };

    float shownEv = 0.0f;
    RunShow(
        [&]
        {
            CRawModuleControls* controls = dialog->Controls();
            // Only closed groups are clicked, as a click on an open one would close it. Opening
            // them makes their controls visible and gets them laid out.
            for (int g = 0; g < CRawModuleControls::kGroups; ++g)
                if (controls->Group(g)->isVisible() && !controls->Group(g)->IsOpened())
                    QTest::mouseClick(controls->Group(g)->Header(), Qt::LeftButton, {}, QPoint(30, 8));
            QCoreApplication::processEvents();
            // Every control reports as it is laid out.
            for (CRawModuleSlider* c : controls->Sliders())
                emit c->SigControlFinished();
            for (CRawModuleSpinBox* c : controls->SpinBoxes())
                emit c->SigValueChanged();
            for (CRawModuleCheckBox* c : controls->CheckBoxes())
                emit c->SigValueChanged();
            Settle();
            shownEv = *dialog->CurrentValues().FloatValue(SRawModuleData::eEXPOSE_EV);
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            return dialog->result();
        });
    EXPECT_EQ(questions, QStringList());
    EXPECT_FLOAT_EQ(shownEv, 0.5004f);

    questions.clear();
    RunShow(
        [&]
        {
            CRawModuleSlider* ev = slider(SRawModuleData::eEXPOSE_EV);
            // A missing slider leaves the run normally. The title expected at the end is then
            // absent, so the test fails without following a null pointer.
            if (!ev) return int(QDialog::Rejected);
            // One step is the smallest move a user can make, and it must be enough to bring up the
            // question.
            ev->SetValue(ev->GetValue() + 1, false);
            Settle();
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            return dialog->result();
        });
    EXPECT_EQ(questions, QStringList{"Profil speichern"});
}

// The camera profile as the first showing wrote it, read back from its file: opening every section,
// through the section buttons as well, and taking every spin box through its focus (Return, then
// away) shows the profile unchanged, so closing asks nothing.
TEST_F(RawModuleDialog, BrowsingTheSectionsLeavesTheProfileUnchanged)
{
    AddExposure(series, 64, 48, 1, 0.4f);
    RunShow([&] { return int(QDialog::Rejected); });
    ASSERT_EQ(questions, QStringList());
    // Collects the names of the steps after which the values differ from the profile, so a failure
    // tells which section or spin box caused it.
    QStringList changes;
    RunShow(
        [&]
        {
            CRawModuleControls* controls = dialog->Controls();
            const auto check = [&](const QString& after)
            {
                if (!dialog->CurrentValues().IsEqual(dialog->ProfileBar()->CurrentProfile().m_data))
                    changes << after;
            };
            const auto openAll = [&]
            {
                for (int g = CRawModuleControls::kGroups - 1; g >= 0; --g)
                    if (controls->Group(g)->isVisible() && controls->Group(g)->IsCollapsible() &&
                        !controls->Group(g)->IsOpened())
                        QTest::mouseClick(controls->Group(g)->Header(), Qt::LeftButton, {}, QPoint(30, 8));
                Settle();
            };
            for (CRawModuleGroupButton* button : dialog->Selector()->Buttons())
                if (button->isVisible())
                {
                    QTest::mouseClick(button, Qt::LeftButton);
                    openAll();
                    check(QStringLiteral("section button %1").arg(button->iGroup));
                }
            // The loop above ends with the last section alone on view. Showing all of them again
            // matters for the pass below, which skips spin boxes that are not visible.
            dialog->Selector()->SelectAll();
            openAll();
            check(QStringLiteral("all sections"));

            // A widget receives the keyboard focus only in the active window, so the window is
            // made active before the boxes take their turn.
            dialog->activateWindow();
            QApplication::setActiveWindow(dialog.get());
            std::vector<QAbstractSpinBox*> boxes;
            for (CRawModuleSpinBox* c : controls->SpinBoxes())
                boxes.push_back(c);
            for (CRawModuleSlider* c : controls->Sliders())
                if (c->SpinBox()) boxes.push_back(c->SpinBox());
            int focused = 0;
            for (QAbstractSpinBox* box : boxes)
            {
                if (!box->isVisible()) continue;
                box->setFocus(Qt::TabFocusReason);
                // Counted because the loop would also pass if no box ever got the focus. The check
                // after it demands more than 50 that did.
                focused += box->hasFocus() ? 1 : 0;
                // Return and the loss of focus both make a spin box take over its text. If the
                // text is coarser than the stored value, this is where the value would be rounded.
                QTest::keyClick(box, Qt::Key_Return);
                dialog->LowerControls()->CloseButton()->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                check(QStringLiteral("focus of %1").arg(box->accessibleName()));
            }
            EXPECT_GT(focused, 50);
            Settle();
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            return dialog->result();
        });
    EXPECT_EQ(changes, QStringList());
    EXPECT_EQ(questions, QStringList());
}
