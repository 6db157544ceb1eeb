#include "docks/hdrpostprocessingdock.h"

#include "docks/postprocessingdockhost.h"
#include "engine/core/settings.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/icontheme.h"
#include "gui/modalseam.h"
#include "gui/spinbox.h"
#include "looks/postprocessing.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>

namespace
{
using Values = std::array<float, 12>;
enum
{
    Season,
    Dream,
    Cool,
    Happyness,
    Secret,
    Focus,
    Sadness,
    Age,
    SmartSky,
    SmartOrganics,
    SmartSkin,
    SmartContrast
};

// The window: counts recalculations and tile refreshes; each recalculation runs the look's mood
// step, which records the mood as the real pipeline does.
class MoodHost : public IPostProcessingDockHost
{
public:
    MoodHost() { SetPostProcessingDockHost(this); }
    ~MoodHost() override { SetPostProcessingDockHost(nullptr); }
    void updateCurrentPostProcessing() override
    {
        ++recalculations;
        if (dock) dock->AddVelorinUndoStep();
    }
    void stopPreviews() override { ++stops; }
    void refreshPreviews(bool incremental) override { refreshes += incremental ? 1 : 0; }
    HDRPostProcessingDockWidget* dock = nullptr;
    int recalculations = 0;
    int stops = 0;
    int refreshes = 0;
};

struct MoodFixture
{
    MoodFixture()
    {
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                             Qt::WindowFlags());
        dock->setPostProcessing(&look);
        host.dock = dock.get();
    }
    QPushButton* button(const char* name) const { return dock->findChild<QPushButton*>(name); }
    GUI::CComboBox* combo() const { return dock->velorinComboBox(); }
    GUI::CSpinBox* spin() const { return dock->velorinRandomSpinBox(); }
    HDRSlider* slider(int k) const { return dock->velorinSliders()[k]; }
    Values values() const { return dock->velorinValues(); }
    void set(int k, float v) { slider(k)->setValueRel(v); }

    TestSupport::FreshHome home;
    MoodHost host;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    CPostProcessing look;
};

Values Neutral()
{
    Values v;
    v.fill(0.5f);
    return v;
}

// The mood an index draws, worked out from the generator's formula without the engine.
std::array<float, 8> ExpectedRandomMood(int index)
{
    std::uint32_t state = std::uint32_t(index + 1000000000);
    auto draw = [&state]
    {
        state = state * 214013u + 2531011u;
        return float(double((state >> 16) & 0x7FFF) / 32767.0);
    };
    std::array<float, 8> mood{};
    for (float& v : mood)
        v = draw();
    const float s = 1.0f + 0.9f * std::pow(draw(), 1.5f);
    float sum = 0.0f;
    for (float v : mood)
        sum += std::fabs(v - 0.5f);
    if (s < sum)
        for (float& v : mood)
            v = std::clamp(0.5f + (v - 0.5f) * s / sum, 0.0f, 1.0f);
    float m = 0.0f;
    for (float v : mood)
        m = std::max(m, std::fabs(0.5f - v));
    for (int k = 0; k < 8; ++k)
    {
        int kept = 0;
        for (float& v : mood)
            if (std::fabs(0.5f - v) < m * 0.5f * std::pow(1.08f, float(k)))
                v = 0.5f;
            else
                ++kept;
        if (kept <= 3) break;
    }
    return mood;
}

// Answers file dialogs with `file` (empty: cancel) and message boxes by noting their titles.
struct DialogAnswers
{
    explicit DialogAnswers(QString file)
        : hook(
              [this, file](QDialog& d)
              {
                  if (auto* box = qobject_cast<QMessageBox*>(&d))
                  {
                      titles << box->windowTitle();
                      return GUI::ClickMessageBoxButton(d, QMessageBox::NoRole);
                  }
                  auto& dialog = static_cast<QFileDialog&>(d);
                  if (file.isEmpty()) return int(QDialog::Rejected);
                  dialog.selectFile(file);
                  return int(QDialog::Accepted);
              })
    {
    }
    QStringList titles;
    GUI::ScopedModalHook hook;
};

void WriteLookFile(const QString& path, const QMap<QString, QVariant>& keys)
{
    QSettings file(path, QSettings::IniFormat);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        file.setValue(it.key(), it.value());
}

QMap<QString, QVariant> Version(int family, int major, int minor, int build)
{
    return {
        {"VersionFamily", family}, {"VersionMajor", major}, {"VersionMinor", minor}, {"VersionBuild", build}};
}
} // namespace

TEST(VelorinArea, StartsNeutralWithThePresetList)
{
    MoodFixture f;
    EXPECT_EQ(f.values(), Neutral());
    ASSERT_EQ(f.combo()->count(), 42);
    EXPECT_EQ(f.combo()->currentIndex(), 1);
    EXPECT_EQ(f.combo()->itemText(41), "VP: Artwork mono shiny");
    for (int i = 0; i < 42; ++i)
    {
        const bool separator =
            f.combo()->itemData(i, Qt::AccessibleDescriptionRole).toString() == "separator";
        EXPECT_EQ(separator, i == 2 || i == 7 || i == 12 || i == 17 || i == 24 || i == 30 || i == 36) << i;
    }
    for (const char* name : {"m_pVelorinResetButton", "m_pVelorinDecreaseButton", "m_pVelorinIncreaseButton",
                             "m_pVelorinUndoButton", "m_pVelorinRedoButton"})
        EXPECT_FALSE(f.button(name)->isEnabled()) << name;
    EXPECT_EQ(f.dock->velorinUndoPosition(), -1);
    // The look pipeline reads the sliders through the assistants' interface.
    f.set(Age, 0.25f);
    f.set(SmartSkin, 0.75f);
    EXPECT_FLOAT_EQ(f.dock->moodSlider(ILookAssistants::Age), 0.25f);
    EXPECT_FLOAT_EQ(f.dock->smartSlider(ILookAssistants::SmartSkin), 0.75f);
}

TEST(VelorinArea, PresetsSetAllTwelveValues)
{
    MoodFixture f;
    const struct
    {
        int index;
        std::initializer_list<std::pair<int, float>> values;
    } cases[] = {
        {4, {{Happyness, 0.8f}, {Sadness, 0.7f}}},
        {21, {{Dream, 0.76f}, {Secret, 0.82f}, {Sadness, 0.72f}, {SmartContrast, 0.4f}}},
        {34,
         {{Cool, 0.25f},
          {Happyness, 0.7f},
          {Secret, 0.35f},
          {Age, 0.6f},
          {SmartSkin, 0.35f},
          {SmartContrast, 0.23f}}},
        {41, {{Season, 0.3f}, {Cool, 0.07f}, {Happyness, 0.02f}, {Secret, 0.95f}, {SmartContrast, 0.8f}}},
    };
    for (const auto& c : cases)
    {
        const int before = f.host.recalculations;
        f.combo()->setCurrentIndex(c.index);
        Values expected = Neutral();
        for (const auto& [k, v] : c.values)
            expected[k] = v;
        EXPECT_EQ(f.values(), expected) << c.index; // exact: every preset value passes the slider unchanged
        EXPECT_EQ(f.host.recalculations, before + 1);
        // Choosing the values the sliders already hold recalculates nothing.
        f.dock->stepVelorin(c.index, true);
        EXPECT_EQ(f.host.recalculations, before + 1);
    }
    EXPECT_EQ(f.host.stops, f.host.refreshes);
    // "VP: Artwork mono shiny" keeps every value away from the ends.
    EXPECT_TRUE(f.button("m_pVelorinIncreaseButton")->isEnabled());
    EXPECT_TRUE(f.button("m_pVelorinResetButton")->isEnabled());

    // Separators, indices beyond the list and "Benutzer" change nothing.
    const Values held = f.values();
    for (int index : {0, 2, 36, 42, 100})
        f.dock->stepVelorin(index, true);
    f.combo()->setCurrentIndex(0);
    EXPECT_EQ(f.values(), held);

    // Reset goes back to neutral and greys the buttons; a second reset does nothing.
    const int before = f.host.recalculations;
    f.button("m_pVelorinResetButton")->click();
    EXPECT_EQ(f.values(), Neutral());
    EXPECT_EQ(f.combo()->currentIndex(), 1);
    EXPECT_EQ(f.host.recalculations, before + 1);
    for (const char* name : {"m_pVelorinResetButton", "m_pVelorinDecreaseButton", "m_pVelorinIncreaseButton"})
        EXPECT_FALSE(f.button(name)->isEnabled()) << name;
    f.dock->findChild<QPushButton*>("m_pVelorinResetButton")->setEnabled(true);
    f.button("m_pVelorinResetButton")->click();
    EXPECT_EQ(f.host.recalculations, before + 1);

    // A slider at its end disables increase.
    f.set(Focus, 1.0f);
    f.dock->updateVelorinButtons();
    EXPECT_FALSE(f.button("m_pVelorinIncreaseButton")->isEnabled());
}

TEST(VelorinArea, StepButtonsMoveBySixthsAndStopAtTheEnds)
{
    MoodFixture f;
    f.combo()->setCurrentIndex(5); // Season 0.7, Secret 0.8
    QPushButton* seasonRight = f.button("m_pVelorinSeasonSliderRight");
    int before = f.host.recalculations;
    seasonRight->click();
    EXPECT_NEAR(f.values()[Season], 0.7f + 1.0f / 6.0f, 2e-5f);
    EXPECT_EQ(f.values()[Secret], 0.8f);
    EXPECT_EQ(f.combo()->currentIndex(), 0);
    EXPECT_EQ(f.host.recalculations, before + 1);
    f.button("m_pVelorinSmartSkinSliderLeft")->click();
    EXPECT_NEAR(f.values()[SmartSkin], 0.5f - 1.0f / 6.0f, 2e-5f);

    // At the end of the range the button changes nothing: no recalculation, the index stays.
    seasonRight->click();
    EXPECT_EQ(f.values()[Season], 1.0f);
    f.combo()->SetCurrentIndex(5, true);
    before = f.host.recalculations;
    seasonRight->click();
    EXPECT_EQ(f.values()[Season], 1.0f);
    EXPECT_EQ(f.combo()->currentIndex(), 5);
    EXPECT_EQ(f.host.recalculations, before);
}

TEST(VelorinArea, GroovesShowTheValueAsAWhiteBand)
{
    MoodFixture f;
    const struct
    {
        float value;
        const char* stops;
    } cases[] = {
        {0.5f, "stop:0 #778399, stop:0.499000 #778399, stop:0.500000 #ffffff, stop:0.501000 #be8577, stop:1 "
               "#be8577"},
        {1.0f, "stop:0 #778399, stop:0.499000 #778399, stop:0.500000 #ffffff, stop:0.975000 #ffffff, "
               "stop:0.976000 #be8577, stop:1 #be8577"},
        {0.0f, "stop:0 #778399, stop:0.024000 #778399, stop:0.025000 #ffffff, stop:0.500000 #ffffff, "
               "stop:0.501000 #be8577, stop:1 #be8577"},
    };
    for (const auto& c : cases)
    {
        f.set(Season, c.value);
        f.dock->updateVelorinSliderColors();
        EXPECT_EQ(
            f.slider(Season)->innerSlider()->styleSheet(),
            QString("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") +
                c.stops + "); }")
            << c.value;
    }
}

TEST(VelorinArea, ARandomIndexAlwaysDrawsTheSameMood)
{
    MoodFixture f;
    for (int index : {1, 123456789})
    {
        const std::array<float, 8> expected = ExpectedRandomMood(index);
        for (int start : {41, 21})
        {
            f.combo()->setCurrentIndex(start);
            const Values before = f.values();
            f.spin()->SetValue(index == 1 ? 2 : 1, true);
            f.spin()->setValue(index); // a committed value draws
            const Values now = f.values();
            for (int k = 0; k < 8; ++k)
                EXPECT_NEAR(now[k], expected[k], 2e-5f) << index << " " << k;
            for (int k = 8; k < 12; ++k)
                EXPECT_EQ(now[k], before[k]) << "smart slider " << k;
            EXPECT_EQ(f.combo()->currentIndex(), 0);
        }
        int away = 0;
        for (float v : expected)
            away += v != 0.5f ? 1 : 0;
        EXPECT_GE(away, 1);
    }

    // Minus at 1 and plus at the top keep the index, draw the same mood and recalculate.
    const struct
    {
        int index;
        const char* button;
    } ends[] = {{1, "m_pVelorinRandomDecreaseButton"}, {1000000000, "m_pVelorinRandomIncreaseButton"}};
    for (const auto& e : ends)
    {
        f.spin()->SetValue(e.index, true);
        f.set(Season, 0.1f);
        const int before = f.host.recalculations;
        f.button(e.button)->click();
        EXPECT_EQ(f.spin()->value(), e.index);
        const std::array<float, 8> expected = ExpectedRandomMood(e.index);
        for (int k = 0; k < 8; ++k)
            EXPECT_NEAR(f.values()[k], expected[k], 2e-5f);
        EXPECT_EQ(f.host.recalculations, before + 1);
    }

    // The dice button picks a valid index and shows the mood of that index.
    f.button("m_pVelorinRandomButton")->click();
    const int drawn = f.spin()->value();
    EXPECT_GE(drawn, 1);
    const std::array<float, 8> expected = ExpectedRandomMood(drawn);
    for (int k = 0; k < 8; ++k)
        EXPECT_NEAR(f.values()[k], expected[k], 2e-5f);
}

TEST(VelorinArea, ScalingKeepsTheRatiosAndStopsAtTheEnds)
{
    MoodFixture f;
    f.set(Season, 0.9f);
    f.set(Dream, 0.3f);
    f.dock->updateVelorinButtons();
    f.button("m_pVelorinDecreaseButton")->click();
    EXPECT_NEAR(f.values()[Season], 0.8f, 2e-5f);
    EXPECT_NEAR(f.values()[Dream], 0.35f, 2e-5f);
    EXPECT_EQ(f.values()[Cool], 0.5f);

    f.combo()->SetCurrentIndex(7, true);
    f.set(Season, 0.95f);
    f.set(Dream, 0.2f);
    f.dock->updateVelorinButtons();
    f.button("m_pVelorinIncreaseButton")->click();
    EXPECT_EQ(f.values()[Season], 1.0f); // 0.6 scaled back to exactly the end
    EXPECT_NEAR(f.values()[Dream], 0.5f - 0.3f / 0.45f * 0.5f, 2e-5f);
    EXPECT_EQ(f.combo()->currentIndex(), 7);

    // All neutral: nothing is written and nothing recalculated.
    for (int k = 0; k < 12; ++k)
        f.set(k, 0.5f);
    const int before = f.host.recalculations;
    f.dock->scaleVelorin(0.75f);
    f.dock->scaleVelorin(1.3333334f);
    EXPECT_EQ(f.values(), Neutral());
    EXPECT_EQ(f.host.recalculations, before);
}

TEST(VelorinArea, MoodUndoFollowsTheRenderedMoods)
{
    MoodFixture f;
    QPushButton* undo = f.button("m_pVelorinUndoButton");
    QPushButton* redo = f.button("m_pVelorinRedoButton");
    EXPECT_FALSE(undo->isEnabled());

    f.dock->AddVelorinUndoStep(); // the first run of the look
    EXPECT_EQ(f.dock->velorinUndoPosition(), 0);
    EXPECT_FALSE(undo->isEnabled());

    f.combo()->setCurrentIndex(3); // its run records step 1
    EXPECT_EQ(f.dock->velorinUndoPosition(), 1);
    EXPECT_TRUE(undo->isEnabled());
    // A run of another section that leaves the mood as it is records nothing.
    f.dock->AddVelorinUndoStep();
    EXPECT_EQ(f.dock->velorinUndoPosition(), 1);

    undo->click();
    EXPECT_EQ(f.dock->velorinUndoPosition(), 0);
    EXPECT_EQ(f.values(), Neutral());
    EXPECT_EQ(f.combo()->currentIndex(), 1);
    EXPECT_EQ(f.dock->velorinUndoLast(), 1); // the undo's own run recorded nothing
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(redo->isEnabled());
    redo->click();
    EXPECT_EQ(f.combo()->currentIndex(), 3);
    EXPECT_FLOAT_EQ(f.values()[Dream], 0.7f);
    EXPECT_FALSE(redo->isEnabled());

    // 101 moods: the first is dropped and undo reaches back 99 steps.
    MoodFixture g;
    for (int i = 0; i < 101; ++i)
    {
        g.set(Season, float(i) / 1000.0f);
        g.dock->AddVelorinUndoStep();
    }
    EXPECT_EQ(g.dock->velorinUndoPosition(), 99);
    EXPECT_EQ(g.dock->velorinUndoLast(), 99);
    int undone = 0;
    while (g.button("m_pVelorinUndoButton")->isEnabled() && undone < 200)
    {
        g.button("m_pVelorinUndoButton")->click();
        ++undone;
    }
    EXPECT_EQ(undone, 99);
    EXPECT_NEAR(g.values()[Season], 0.001f, 2e-5f);
}

TEST(VelorinLookFile, VersionDecidesWhetherAFileIsTaken)
{
    MoodFixture f;
    const QString path = f.home.path() + "/mood.vlrn";
    const struct
    {
        std::array<int, 4> version;
        bool taken;
    } cases[] = {{{7, 1, 14, 3535}, false},
                 {{8, 1, 14, 3534}, false},
                 {{7, 1, 13, 9999}, true},
                 {{7, 0, 99, 99999}, true}};
    for (const auto& c : cases)
    {
        QFile::remove(path);
        auto keys = Version(c.version[0], c.version[1], c.version[2], c.version[3]);
        keys["m_pVelorinAgeSlider"] = 0.25f;
        WriteLookFile(path, keys);
        f.set(Age, 0.5f);
        DialogAnswers answers(path);
        f.button("m_pVelorinImportButton")->click();
        EXPECT_EQ(answers.titles, QStringList{c.taken ? "Import erfolgreich" : "Bildstimmung inkompatibel"});
        EXPECT_EQ(f.values()[Age], c.taken ? 0.25f : 0.5f);
    }
}

TEST(VelorinLookFile, ImportClampsAndKeepsMissingValues)
{
    MoodFixture f;
    f.combo()->setCurrentIndex(4); // Happyness 0.8, Sadness 0.7
    const QString path = f.home.path() + "/values.vlrn";

    // Version keys only: success, nothing but the combo index changes, one recalculation.
    WriteLookFile(path, Version(7, 1, 14, 3534));
    const Values before = f.values();
    int recalculations = f.host.recalculations;
    {
        DialogAnswers answers(path);
        f.button("m_pVelorinImportButton")->click();
        EXPECT_EQ(answers.titles, QStringList{"Import erfolgreich"});
    }
    EXPECT_EQ(f.values(), before);
    EXPECT_EQ(f.combo()->currentIndex(), 0);
    EXPECT_EQ(f.host.recalculations, recalculations + 1);

    auto keys = Version(7, 1, 14, 3534);
    keys["m_pVelorinSeasonSlider"] = 1.7;
    keys["m_pVelorinDreamSlider"] = -0.3;
    keys["m_pVelorinCoolSlider"] = "text";
    keys["m_pVelorinFocusSlider"] = "nan";
    WriteLookFile(path, keys);
    {
        DialogAnswers answers(path);
        f.button("m_pVelorinImportButton")->click();
    }
    EXPECT_EQ(f.values()[Season], 1.0f);
    EXPECT_EQ(f.values()[Dream], 0.0f);
    EXPECT_EQ(f.values()[Cool], 0.0f);
    EXPECT_EQ(f.values()[Focus], 0.0f);
    EXPECT_EQ(f.values()[Happyness], 0.8f);

    // A missing version key or a cancelled dialog: nothing happens, silently.
    QSettings(path, QSettings::IniFormat).remove("VersionBuild");
    recalculations = f.host.recalculations;
    for (const QString& answer : {path, QString()})
    {
        DialogAnswers answers(answer);
        f.button("m_pVelorinImportButton")->click();
        EXPECT_TRUE(answers.titles.isEmpty());
    }
    EXPECT_EQ(f.host.recalculations, recalculations);
}

TEST(VelorinLookFile, ExportWritesAFileThatRestoresTheMoodExactly)
{
    MoodFixture f;
    const QString path = f.home.path() + "/round.vlrn";

    // A neutral mood, or one within 0.01 of it, is not exported.
    f.set(Sadness, 0.505f);
    f.dock->updateVelorinButtons();
    {
        DialogAnswers answers(path);
        f.button("m_pVelorinExportButton")->click();
        EXPECT_EQ(answers.titles, QStringList{"Bildstimmung unverändert"});
    }
    EXPECT_FALSE(QFileInfo::exists(path));

    const Values mood = {0.12345f, 0.9f,  0.33333f, 0.5f,     0.77777f, 0.0f,
                         1.0f,     0.61f, 0.05f,    0.99999f, 0.4f,     0.25f};
    for (int k = 0; k < 12; ++k)
        f.set(k, mood[k]);
    const Values written = f.values();
    f.dock->updateVelorinButtons();
    {
        DialogAnswers answers(path);
        f.button("m_pVelorinExportButton")->click();
        EXPECT_EQ(answers.titles, QStringList{"Export erfolgreich"});
    }
    ASSERT_TRUE(QFileInfo::exists(path));

    // Another reader sees the sixteen keys.
    QProcess python;
    python.start("python3", {"-c",
                             "import configparser,sys\n"
                             "c=configparser.ConfigParser()\n"
                             "c.read(sys.argv[1])\n"
                             "print(len(c['General']), c['General']['versionbuild'])",
                             path});
    ASSERT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.readAllStandardOutput().trimmed(), "16 3534");

    f.combo()->setCurrentIndex(41);
    {
        DialogAnswers answers(path);
        f.button("m_pVelorinImportButton")->click();
    }
    EXPECT_EQ(f.values(), written);
}

TEST(VelorinLookFile, AFailedWriteIsReportedAsAnError)
{
    MoodFixture f;
    f.combo()->setCurrentIndex(3);
    const QString path = f.home.path() + "/missing-folder/not/here.vlrn";
    QFile blocker(f.home.path() + "/missing-folder");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would have to be
    blocker.close();
    DialogAnswers answers(path);
    f.button("m_pVelorinExportButton")->click();
    EXPECT_EQ(answers.titles, QStringList{"Export fehlgeschlagen"});
    EXPECT_FALSE(QFileInfo::exists(path));
}

// What a screen reader reads out: every slider by its pair of moods, every side button also by the
// mood it moves towards, in the interface language; no two alike.
TEST(VelorinArea, EverySliderAndSideButtonHasANameOfItsOwn)
{
    const auto spoken = [](QWidget* widget)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    for (const char* language : {"de", "en"})
    {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(TestSupport::ProgramDir() + "/translations/quellmar_" + language + ".qm"));
        QCoreApplication::installTranslator(&catalogue);
        MoodFixture f;
        QCoreApplication::removeTranslator(&catalogue);
        std::set<QString> names;
        for (int k = 0; k < 12; ++k)
        {
            HDRSlider* slider = f.slider(k);
            const QByteArray key = slider->objectName().toLatin1();
            for (QWidget* w : {static_cast<QWidget*>(slider), static_cast<QWidget*>(slider->innerSlider()),
                               static_cast<QWidget*>(f.button(key + "Left")),
                               static_cast<QWidget*>(f.button(key + "Right"))})
            {
                ASSERT_NE(w, nullptr);
                EXPECT_NE(spoken(w), "Bildstimmungs-Assistent");
            }
            EXPECT_EQ(spoken(slider->innerSlider()), spoken(slider));
            // The slider is on the bus once: the outer control is the group of its parts.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(slider)->role(), QAccessible::Grouping);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(slider->innerSlider())->role(),
                      QAccessible::Slider);
            for (QWidget* w : {static_cast<QWidget*>(slider), static_cast<QWidget*>(f.button(key + "Left")),
                               static_cast<QWidget*>(f.button(key + "Right"))})
                names.insert(spoken(w));
        }
        EXPECT_EQ(names.size(), 36u);
        if (QByteArray(language) == "de")
        {
            EXPECT_EQ(spoken(f.slider(Sadness)), "traurig / glücklich");
            EXPECT_EQ(spoken(f.slider(Season)), "winterlich / sommerlich");
            EXPECT_EQ(spoken(f.button("m_pVelorinSeasonSliderLeft")),
                      "winterlich / sommerlich: Richtung winterlich");
            EXPECT_EQ(spoken(f.slider(SmartSkin)), "Smart Haut: weich / intensiv");
        }
        else
        {
            EXPECT_EQ(spoken(f.slider(Sadness)), "sad / happy");
            EXPECT_EQ(spoken(f.button("m_pVelorinSeasonSliderRight")), "wintry / summery: towards summery");
        }
    }
}

TEST(VelorinArea, Screenshot)
{
    const QByteArray target = qgetenv("VELORIN_VELORIN_SCREENSHOT");
    if (target.isEmpty()) GTEST_SKIP() << "VELORIN_VELORIN_SCREENSHOT names the PNG to write";
    // As the program shows it: its icon theme and the German catalogue for the keys.
    GUI::UseProgramIconTheme();
    QTranslator german;
    ASSERT_TRUE(german.load(TestSupport::ProgramDir() + "/translations/quellmar_de.qm"));
    QCoreApplication::installTranslator(&german);
    MoodFixture f;
    QCoreApplication::removeTranslator(&german);
    f.combo()->setCurrentIndex(32);
    f.dock->finishModeButton()->click();
    auto* box = f.dock->findChild<QGroupBox*>("m_pVelorinGroupBox");
    box->show();
    box->adjustSize();
    EXPECT_TRUE(box->grab().save(QString::fromLocal8Bit(target)));
}
