// The question before work is dropped ("Projekt nicht gespeichert. Speichern?") over sequences of
// photos: the mark belongs to the work on screen, a photo that has just opened is unchanged, every
// change that a project save keeps marks it, viewing marks nothing, and only a save, "Nein" or a
// reset clears it.
#include "mainwindow/hdrmainwindow.h"

#include "docks/hdrimagepreview.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/hdrpresetsdock.h"
#include "document/cropdata.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "gui/hdrexposurelabel.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "services/argumenttext.h"
#include "support/test_support.h"
#include "tools/addons/factoryaddons.h"
#include "tools/crop/geometrytools.h"
#include "tools/rawmodule/rawmodulehost.h"
#include "tools/settings/options_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
const QString kQuestion = QStringLiteral("Projekt nicht gespeichert. Speichern?");

// Answers the question with `answer` and keeps its text; a save dialog saves the project as
// `project`, an open dialog opens `photo`; every other window is closed as a user would cancel it.
struct Answers
{
    Answers()
        : hook(
              [this](QDialog& d)
              {
                  if (auto* box = qobject_cast<QMessageBox*>(&d))
                  {
                      if (!box->informativeText().contains(kQuestion) && !box->text().contains(kQuestion))
                      {
                          others << box->text() + box->informativeText();
                          return GUI::ClickMessageBoxButton(d, QMessageBox::NoRole);
                      }
                      questions << box->informativeText();
                      for (QAbstractButton* button : box->buttons())
                          if (button->text() == answer) button->click();
                      return box->result();
                  }
                  if (auto* files = qobject_cast<QFileDialog*>(&d))
                  {
                      const QString chosen = files->acceptMode() == QFileDialog::AcceptSave ? project : photo;
                      if (chosen.isEmpty()) return int(QDialog::Rejected);
                      files->selectFile(chosen);
                      return int(QDialog::Accepted);
                  }
                  d.reject();
                  return d.result();
              })
    {
    }
    QString answer = QStringLiteral("Nein");
    QString project;
    QString photo;
    QStringList questions;
    QStringList others;
    GUI::ScopedModalHook hook;
};

// The crop window's answer without the window: a cancelled one, or the left half chosen.
class CropAnswer : public IGeometryTools
{
public:
    explicit CropAnswer(bool crop)
    {
        answer.bCancelled = !crop;
        answer.CropData.rectCrop.SetEdges(0.0f, 0.0f, 0.5f, 1.0f);
        answer.CropData.fRatio = -1;
        SetGeometryTools(this);
    }
    ~CropAnswer() override { SetGeometryTools(nullptr); }
    SCropWindowResult ShowCropWindow(int) override { return answer; }
    SCropWindowResult answer;
};

class UnsavedWork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_photoA = Photo("first.png", 40);
        m_photoB = Photo("second.png", 200);
        NewWindow();
    }
    void TearDown() override { m_window.reset(); }

    // A fresh start of the program; the old window goes first, as it signs off the window-wide
    // services.
    void NewWindow()
    {
        m_window.reset();
        // The factory looks use the effects of the factory add-on.
        SetFactoryAddonFolder(TestSupport::ProgramDir() + "/addons");
        m_window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Test system"));
        SetFactoryAddonFolder(QString());
        m_window->optionsWindow()->options().update([](OptionValues& v) { v.progressBar = 0; });
        m_window->resize(1400, 900);
        m_window->show();
    }

    QString Photo(const QString& name, int tint)
    {
        QImage image(600, 400, QImage::Format_RGB888);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(x * 255 / 600, y * 255 / 400, tint));
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // The photo a second start of the program hands over.
    void HandOver(const QString& photo) { m_window->processArguments(JoinArgumentText({photo}), false); }
    QString OnScreen() const
    {
        const CExposureSeries* series = m_window->exposureSeries();
        const CExposure* master = series && series->GetCount() > 0 ? series->GetMaster() : nullptr;
        return master ? QFileInfo(master->GetFilePath()).fileName() : QString();
    }
    // A click on the first tile whose look is not the one on screen, as a user clicks a look.
    void ClickAnotherLook()
    {
        HDRPresetsDockWidget* presets = m_window->presetsDock();
        ASSERT_NE(presets, nullptr);
        for (HDRPresetGroupBox* tile : presets->presetGroupBoxes())
            if (tile->postProcessing() != m_window->currentPostProcessing() && tile->m_bVisible)
            {
                QTest::mouseClick(tile->pictureLabel(), Qt::LeftButton);
                ASSERT_EQ(m_window->currentPostProcessing(), tile->postProcessing());
                return;
            }
        FAIL() << "no other look tile";
    }

    TestSupport::FreshHome m_home;
    QTemporaryDir m_dir;
    QString m_photoA;
    QString m_photoB;
    std::unique_ptr<HDRMainWindow> m_window;
};

// The actions that drop the work on screen, each as the user gives it; `next` is the photo that
// an open dialog or a second start brings.
struct DroppingAction
{
    const char* name;
    std::function<void(HDRMainWindow&, const QString& next)> run;
};

const DroppingAction kDroppingActions[] = {
    {"Ctrl+N", [](HDRMainWindow& w, const QString&) { w.newProjectAct->trigger(); }},
    {"Ctrl+L", [](HDRMainWindow& w, const QString&) { w.loadImageAct->trigger(); }},
    {"Ctrl+B", [](HDRMainWindow& w, const QString&) { w.batchProcessingAct->trigger(); }},
    {"Ctrl+Q", [](HDRMainWindow& w, const QString&) { w.close(); }},
    {"hand-over",
     [](HDRMainWindow& w, const QString& next) { w.processArguments(JoinArgumentText({next}), false); }},
};

// Two photos in a row, each changed, with each answer in between: the second photo asks as the
// first did, "Abbrechen" keeps the photo and its mark, "Ja" saves the project first.
TEST_F(UnsavedWork, EveryChangedPhotoAsksBeforeItIsDropped)
{
    for (const DroppingAction& action : kDroppingActions)
        for (const char* answer : {"Ja", "Nein", "Abbrechen"})
        {
            SCOPED_TRACE(std::string(action.name) + " / " + answer);
            NewWindow();
            const QString project = m_dir.filePath(QStringLiteral("%1_%2.velorinProject")
                                                       .arg(answer)
                                                       .arg(QString::fromLatin1(action.name).remove('+')));
            Answers answers;
            answers.project = project;
            answers.photo = m_photoB;

            // The first photo, from the command line, and a look clicked.
            m_window->processArguments(JoinArgumentText({m_photoA}), true);
            ASSERT_EQ(OnScreen(), "first.png");
            EXPECT_FALSE(m_window->hasUnsavedWork());
            ClickAnotherLook();
            EXPECT_TRUE(m_window->hasUnsavedWork());

            answers.answer = answer;
            action.run(*m_window, m_photoB);
            ASSERT_EQ(answers.questions.size(), 1) << answers.others.join(';').toStdString();
            EXPECT_EQ(QFileInfo::exists(project), QString(answer) == "Ja");
            if (QString(answer) == "Abbrechen")
            {
                EXPECT_EQ(OnScreen(), "first.png");
                EXPECT_TRUE(m_window->hasUnsavedWork());
                EXPECT_TRUE(m_window->isVisible());
            }
            else if (QString(action.name) == "Ctrl+Q")
            {
                EXPECT_FALSE(m_window->isVisible());
                continue;
            }
            else
                EXPECT_NE(OnScreen(), "first.png");

            // The second photo, handed over by a second start unless the action opened it.
            answers.questions.clear();
            answers.answer = "Nein";
            if (OnScreen() != "second.png") HandOver(m_photoB);
            EXPECT_EQ(answers.questions.size(), QString(answer) == "Abbrechen" ? 1 : 0);
            ASSERT_EQ(OnScreen(), "second.png");
            EXPECT_FALSE(m_window->hasUnsavedWork());
            ClickAnotherLook();
            EXPECT_TRUE(m_window->hasUnsavedWork());

            // It asks again; "Abbrechen" keeps it, and closing asks once more.
            answers.questions.clear();
            answers.answer = "Abbrechen";
            answers.photo = m_photoA;
            action.run(*m_window, m_photoA);
            EXPECT_EQ(answers.questions.size(), 1);
            EXPECT_EQ(OnScreen(), "second.png");
            answers.answer = "Nein";
            m_window->close();
            EXPECT_EQ(answers.questions.size(), 2);
            EXPECT_FALSE(m_window->isVisible());
        }
}

// An untouched photo is dropped without a question, by every action that asks.
TEST_F(UnsavedWork, AnUntouchedPhotoAsksNothing)
{
    for (const DroppingAction& action : kDroppingActions)
    {
        SCOPED_TRACE(action.name);
        Answers answers;
        answers.photo = m_photoB;
        HandOver(m_photoA);
        ASSERT_EQ(OnScreen(), "first.png");
        action.run(*m_window, m_photoB);
        EXPECT_TRUE(answers.questions.isEmpty()) << answers.questions.join(';').toStdString();
        m_window->show();
        m_window->newProjectAct->trigger();
        EXPECT_TRUE(answers.questions.isEmpty());
    }
}

// A slider moved with the keyboard, as a user does.
void MoveSlider(HDRSlider* slider)
{
    QSlider* handle = slider->findChild<QSlider*>();
    ASSERT_NE(handle, nullptr);
    const float before = slider->valueRel();
    QTest::keyClick(handle, Qt::Key_Right);
    EXPECT_NE(slider->valueRel(), before);
}

// Viewing marks nothing; each change that a project save keeps marks the work, and Ctrl+N asks.
TEST_F(UnsavedWork, ChangesMarkTheWorkAndViewingDoesNot)
{
    const struct
    {
        const char* name;
        bool changes;
        std::function<void(HDRMainWindow&)> run;
    } cases[] = {
        {"zoom", false,
         [](HDRMainWindow& w)
         {
             w.imagePreview()->actualSizeClicked();
             QApplication::processEvents();
         }},
        {"EXIF window", false, [](HDRMainWindow& w) { w.showExifAct->trigger(); }},
        {"histogram", false, [](HDRMainWindow& w) { w.showHistogramAct->trigger(); }},
        {"compare window", false, [](HDRMainWindow& w) { w.compareWindowAct->trigger(); }},
        {"RAW development window", false, [](HDRMainWindow& w) { w.rawDevelopmentAct->trigger(); }},
        {"cancelled crop window", false,
         [](HDRMainWindow& w)
         {
             CropAnswer cancelled(false);
             w.OnImageCrop();
         }},
        {"crop", true,
         [](HDRMainWindow& w)
         {
             CropAnswer half(true);
             w.OnImageCrop();
         }},
        {"mirror", true, [](HDRMainWindow& w) { w.Mirror(); }},
        {"mood slider", true,
         [](HDRMainWindow& w) { MoveSlider(w.postProcessingDock()->velorinSliders()[1]); }},
        {"style slider", true,
         [](HDRMainWindow& w) { MoveSlider(w.postProcessingDock()->velorinSliders()[10]); }},
        {"RAW module", true, [](HDRMainWindow&) { RawModuleHost().developRAW(SRawValueBlock{}); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Answers answers;
        HandOver(m_photoA);
        ASSERT_EQ(OnScreen(), "first.png");
        c.run(*m_window);
        EXPECT_EQ(m_window->hasUnsavedWork(), c.changes);
        m_window->newProjectAct->trigger();
        EXPECT_EQ(answers.questions.size(), c.changes ? 1 : 0);
        EXPECT_EQ(OnScreen(), QString());
    }
}

// An hour of use between a change and Ctrl+Q: undo points, viewing and a cancelled save keep
// the mark, and Ctrl+Q asks.
TEST_F(UnsavedWork, ALongSessionStillAsksAtCtrlQ)
{
    Answers answers;
    answers.answer = "Abbrechen";
    HandOver(m_photoA);
    ClickAnotherLook();
    m_window->saveProjectAct->trigger(); // its dialog is cancelled
    m_window->setUndoAct->trigger();
    m_window->showExifAct->trigger();
    m_window->showHistogramAct->trigger();
    m_window->compareWindowAct->trigger();
    m_window->setUndoAct->trigger();
    m_window->getUndoAct->trigger();
    MoveSlider(m_window->postProcessingDock()->velorinSliders()[3]);
    m_window->imagePreview()->actualSizeClicked();
    EXPECT_TRUE(answers.questions.isEmpty());
    EXPECT_TRUE(m_window->hasUnsavedWork());
    EXPECT_FALSE(m_window->close());
    EXPECT_EQ(answers.questions.size(), 1);
    EXPECT_EQ(OnScreen(), "first.png");
}

// The batch window closes the open photo, and its question says so.
TEST_F(UnsavedWork, TheBatchQuestionSaysThatThePhotoCloses)
{
    Answers answers;
    HandOver(m_photoA);
    ClickAnotherLook();
    m_window->batchProcessingAct->trigger();
    ASSERT_EQ(answers.questions.size(), 1);
    EXPECT_EQ(answers.questions.first(), "Die Stapelverarbeitung schließt das geöffnete Foto.\n" + kQuestion);
    EXPECT_EQ(OnScreen(), QString());
}
} // namespace
