// The preset combiner: A + B as a new user preset.
#include "docks/hdrpresetcombinewindow.h"

#include "docks/hdrdockwidget.h"
#include "gui/combobox.h"
#include "gui/guiservices.h"
#include "gui/hdrexposurelabel.h"
#include "gui/icontheme.h"
#include "gui/modalseam.h"
#include "looks/presetfileview.h"
#include "presets_fixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QTabWidget>

namespace
{
// As the main window does: the help panels show the information dock's text.
class InfoServices : public GUI::IMainWindowServices
{
public:
    // The registration lasts as long as the object: the constructor sets the global pointer and
    // the destructor sets it back to null, so the pointer does not outlive the fixture that holds
    // this object.
    InfoServices() { GUI::SetMainWindowServices(this); }
    ~InfoServices() override { GUI::SetMainWindowServices(nullptr); }
    QString InfoHtml() const override
    {
        // Without a registered information dock the text is empty; the fixture registers its dock
        // in SetUp() and takes it back in TearDown().
        const HDRInfoDockWidget* info = GetInfoDockWidget();
        return info ? info->html() : QString();
    }
};

class PresetCombineTest : public PresetsDockTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the preset at User(0) has to exist before it can be loaded
        // and extended below.
        PresetsDockTest::SetUp();
        // A second operator makes the order of A's and B's operators visible.
        CPostProcessing look;
        look.SetFilePath(User(0));
        ASSERT_TRUE(look.LoadPreset());
        SPostProcessingOperator op;
        op.Kernel = "MP_calcPixelVignette";
        look.m_vOperators.append(op);
        ASSERT_TRUE(look.SavePreset(false));
        // A marker text: the tests look for it again once the window has closed, to see that the
        // help text was put back.
        info.setText("before");
        SetInfoDockWidget(&info);
    }
    void TearDown() override
    {
        // The global pointer refers to a member of this fixture, so it is cleared before that
        // member is destroyed.
        SetInfoDockWidget(nullptr);
        PresetsDockTest::TearDown();
    }
    static QStringList Kernels(const QString& path)
    {
        // A fresh object is loaded from the path, so the list shows what the file holds, in stored
        // order, and not what a window or tile keeps in memory.
        CPostProcessing look;
        look.SetFilePath(path);
        look.LoadPreset();
        QStringList kernels;
        for (const SPostProcessingOperator& op : look.Operators())
            kernels << op.Kernel;
        return kernels;
    }
    static QStringList Entries(const GUI::CComboBox& box)
    {
        // Text and item data are joined, for example "Mine=3", so one comparison covers both the
        // label and the tile index behind it.
        QStringList entries;
        for (int i = 0; i < box.count(); ++i)
            entries << box.itemText(i) + "=" + box.itemData(i).toString();
        return entries;
    }

    HDRInfoDockWidget info{"Informationen", nullptr, Qt::WindowFlags()};
    InfoServices services;
};

// Answers the name query with `name`, or cancels it when `name` is null.
GUI::ScopedModalHook AnswerName(const char* name)
{
    // The hook answers for as long as the returned object lives, so callers keep it in a named
    // variable around confirmClicked().
    return GUI::ScopedModalHook([name](QDialog& dialog) {
        auto& input = static_cast<QInputDialog&>(dialog);
        if (!name) return int(QDialog::Rejected);
        input.setTextValue(name);
        // accept() sets the dialog's result to Accepted, which the next line hands back as the
        // answer.
        input.accept();
        return input.result();
    });
}
} // namespace

TEST_F(PresetCombineTest, SameLookTwiceGivesEveryOperatorTwiceAndTheSumOfTheNames)
{
    LoadImage();
    auto dock = MakeDock();
    HDRPresetCombineWindow window(nullptr, dock.get());
    window.show();

    // The preset that cannot load is left out; each entry keeps its tile's place in the dock.
    EXPECT_EQ(Entries(*window.comboBoxA()), QStringList({"Alpha=0", "Beta=1", "Gamma=2", "Mine=3"}));
    EXPECT_EQ(Entries(*window.comboBoxB()), Entries(*window.comboBoxA()));
    EXPECT_EQ(window.comboBoxA()->currentIndex(), 0) << "no tile selected: the first preset";
    const QString result = window.resultPath();
    // Showing the window has already written the sum. User(0) and User(1) are taken, so the file
    // gets serial 2.
    EXPECT_EQ(result, User(2));
    EXPECT_EQ(Kernels(result), QStringList({"MP_calcPixelExposureValue", "MP_calcPixelExposureValue"}));
    EXPECT_EQ(PresetFileView(result).String("DisplayName"), "Alpha + Alpha");
    EXPECT_EQ(PresetFileView(result).String("Category"), "user");
    EXPECT_EQ(window.resultTile()->title(), "Alpha + Alpha");
    EXPECT_FALSE(window.resultTile()->pictureLabel()->pixmap().isNull()) << "the sum is shown on the image";

    // Entry 3 is "Mine", which has two operators since SetUp(). The same file is rewritten with
    // A's operators first: exposure and vignette from "Mine", then exposure from "Alpha".
    window.comboBoxA()->setCurrentIndex(3);
    EXPECT_EQ(Kernels(result),
              QStringList({"MP_calcPixelExposureValue", "MP_calcPixelVignette", "MP_calcPixelExposureValue"}));
    EXPECT_EQ(PresetFileView(result).String("DisplayName"), "Mine + Alpha");
    EXPECT_EQ(window.tileA()->title(), "Mine");
    EXPECT_TRUE(QFile::exists(HDRPresetCombineWindow::tempPathA()));
}

TEST_F(PresetCombineTest, ConfirmedNameBecomesAStampedUserPresetAndTheHelpTextGoesBack)
{
    auto dock = MakeDock();
    // The selection has to be made before the window exists, since A takes its starting entry from
    // it.
    dock->getPresetGroupBox(1)->setSelected(true);
    const int tiles = int(dock->presetGroupBoxes().size());
    HDRPresetCombineWindow window(nullptr, dock.get());
    window.show();
    EXPECT_EQ(window.comboBoxA()->currentText(), "Beta") << "A starts on the selected tile";
    // While the window is shown, its help text stands in the information dock; the window's own
    // panel shows the same text, which InfoServices reads from that dock.
    EXPECT_EQ(info.text(), "HDRPresetCombineWindow Addition");
    EXPECT_EQ(window.infoText()->toPlainText(), "HDRPresetCombineWindow Addition");
    {
        // The inner block ends the hook right after the one call that opens the name query.
        auto answer = AnswerName("Summe");
        window.confirmClicked();
    }
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(info.text(), "before");
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::tempPathA()));
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::tempPathB()));
    ASSERT_EQ(dock->presetGroupBoxes().size(), tiles + 1);
    const CPostProcessing* made = dock->presetGroupBoxes().last()->postProcessing();
    // The new tile uses the very file the window wrote; the confirmed name replaces the "A + B"
    // name in it.
    EXPECT_EQ(made->GetFilePath(), window.resultPath());
    EXPECT_EQ(made->GetDisplayName(), "Summe");
    EXPECT_EQ(made->GetCategory(), "user");
    // A project finds a modified preset again by its time stamp.
    EXPECT_GT(made->GetTimeStamp(), 1000000000u);
}

TEST_F(PresetCombineTest, CancelledNameKeepsTheFileUntilTheWindowCloses)
{
    auto dock = MakeDock();
    const int tiles = int(dock->presetGroupBoxes().size());
    HDRPresetCombineWindow window(nullptr, dock.get());
    window.show();
    {
        // A null name makes the hook reject the query without touching the dialog.
        auto answer = AnswerName(nullptr);
        window.confirmClicked();
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QFile::exists(window.resultPath()));
    // Giving up the name leaves window and file in place; this second step is what removes the
    // file and restores the text.
    window.cancelClicked();
    EXPECT_FALSE(QFile::exists(window.resultPath()));
    EXPECT_EQ(dock->presetGroupBoxes().size(), tiles);
    EXPECT_EQ(info.text(), "before");
}

TEST_F(PresetCombineTest, ClosingDeletesOnlyTheFileTheWindowWrote)
{
    // A user preset whose name sorts last carries a lower serial than another one: the next free
    // serial lies beyond both.
    WritePreset(User(5), "user", "Fünf", 205);
    // At the fifth digit '4' beats the '0' of "000005", so this name sorts last although its
    // serial is 4. Counting on from it gives 5, which is taken, hence 6.
    WritePreset(UserFolder() + "ziderezev_vu_00004.ini", "user", "Vier", 204);
    auto dock = MakeDock();
    HDRPresetCombineWindow window(nullptr, dock.get());
    // The same window is shown twice. The second round can get serial 6 again only because closing
    // removed the file of the first.
    for (int round = 0; round < 2; ++round)
    {
        window.show();
        EXPECT_EQ(window.resultPath(), User(6));
        // Changing B makes the window write its result again, so closing has to deal with a
        // rewritten file as well.
        window.comboBoxB()->setCurrentIndex(1);
        window.close();
    }
    // The four files that were there before the window opened must survive both rounds.
    for (const QString& path : {User(0), User(1), User(5), UserFolder() + "ziderezev_vu_00004.ini"})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_FALSE(QFile::exists(User(6)));
}

TEST_F(PresetCombineTest, Screenshot)
{
    // Run under xvfb-run with VELORIN_SCREENSHOT_DIR set to look at the window.
    const QString folder = qEnvironmentVariable("VELORIN_SCREENSHOT_DIR");
    if (folder.isEmpty()) GTEST_SKIP() << "VELORIN_SCREENSHOT_DIR not set";
    GUI::UseProgramIconTheme();
    LoadImage(640, 420, true);
    auto dock = MakeDock();
    HDRPresetCombineWindow window(nullptr, dock.get());
    window.show();
    window.comboBoxB()->setCurrentIndex(3);
    // Gives posted events their turn before the window is grabbed.
    QApplication::processEvents();
    // save() returns false if the picture cannot be written, for example when the folder does not
    // exist; nothing here creates it.
    EXPECT_TRUE(window.grab().save(folder + "/preset_combine_window.png"));
}
