// The hidden web animation section: its quality and the exports it starts.
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "gui/hdrslider.h"
#include "gui/lineedit.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>

#include <memory>

namespace
{
struct ExportHost : IPostProcessingDockHost
{
    ExportHost() { SetPostProcessingDockHost(this); }
    ~ExportHost() override { SetPostProcessingDockHost(nullptr); }
    void writeWebAnimation(int quality, const QString& title, const QString& author) override
    {
        calls << QStringLiteral("web %1 %2 %3").arg(quality).arg(title, author);
    }
    void writeVideo(int quality, const QString& title, const QString& author) override
    {
        calls << QStringLiteral("video %1 %2 %3").arg(quality).arg(title, author);
    }
    QStringList calls;
};
} // namespace

TEST(WebAnimSection, HiddenSectionHandsQualityTitleAndAuthorToTheExports)
{
    ExportHost host;
    auto dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                              Qt::WindowFlags());
    QGroupBox* box = nullptr;
    for (QGroupBox* b : dock->findChildren<QGroupBox*>())
        if (b->title() == "Web-Animationen") box = b;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isHidden());
    auto* slider = box->findChild<HDRSlider*>();
    const auto edits = box->findChildren<GUI::CLineEdit*>();
    auto* save = box->findChild<QPushButton*>();
    ASSERT_TRUE(slider && edits.size() == 2 && save);
    ASSERT_EQ(save->text(), "Web-Animation speichern");

    edits[0]->setText("Titel");
    edits[1]->setText("Autor");
    save->click();
    slider->setValueRel(0.0f);
    save->click();
    slider->setValueRel(1.0f);
    dock->webAnimVideoSaveButtonClicked();
    EXPECT_EQ(host.calls, QStringList({"web 80 Titel Autor", "web 10 Titel Autor", "video 100 Titel Autor"}));
}
