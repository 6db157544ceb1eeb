#include "docks/hdrpositionpicker.h"
#include "docks/hdrpostprocessingdock.h"
#include "docks/postprocessingdockhost.h"
#include "gui/combobox.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/spinbox.h"
#include "looks/postprocessing.h"
#include "support/safety_queries.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QListWidgetItem>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

namespace
{
class CountingHost : public IPostProcessingDockHost
{
public:
    CountingHost() { SetPostProcessingDockHost(this); }
    ~CountingHost() override { SetPostProcessingDockHost(nullptr); }
    void updateCurrentPostProcessing() override { ++updates; }
    int updates = 0;
};

// A dock with the built-in effects and a look whose records name effects by display name; the
// records carry no entries, as a preset written before the page had controls.
struct StackFixture
{
    StackFixture()
    {
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr,
                                                             Qt::WindowFlags());
    }
    int effect(const QString& name) const
    {
        for (int i = 0; i < dock->effectCount(); ++i)
            if (dock->effectDefinition(i).sName == name) return i;
        return -1;
    }
    void add(const QString& name, bool active = true)
    {
        SPostProcessingOperator record = dock->effectDefinition(effect(name));
        record.bActive = active;
        look.m_vOperators.append(record);
    }
    QListWidget* stack() const { return dock->operatorListWidget(); }
    bool checked(int row) const { return stack()->item(row)->checkState() == Qt::Checked; }

    TestSupport::FreshHome home;
    CountingHost host;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    CPostProcessing look;
};
} // namespace

TEST(PostProcessingStack, LookBecomesTheStack)
{
    StackFixture f;
    f.dock->expertModeButton()->click();
    f.dock->setPostProcessing(&f.look);
    EXPECT_EQ(f.stack()->count(), 0);
    EXPECT_TRUE(f.dock->effectPagesWidget()->isHidden()) << "an empty stack hides the pages in expert mode";

    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Farbtemperatur"), false);
    SPostProcessingOperator unknown = f.dock->effectDefinition(0);
    unknown.uiId = 12345u;
    unknown.sName = QStringLiteral("alt");
    f.look.m_vOperators.insert(1, unknown);
    f.dock->setPostProcessing(&f.look);

    ASSERT_EQ(f.stack()->count(), 3);
    EXPECT_EQ(f.stack()->item(1)->text(), f.dock->effectDefinition(0).sName) << "unknown id shows effect 0";
    EXPECT_EQ(f.look.m_vOperators[1].sName, f.dock->effectDefinition(0).sName);
    EXPECT_TRUE(f.checked(0));
    EXPECT_TRUE(f.checked(1));
    EXPECT_FALSE(f.checked(2));
    EXPECT_EQ(f.host.updates, 0);
    EXPECT_FALSE(f.look.m_bRecalcNeeded);
    EXPECT_EQ(f.stack()->currentRow(), 0);
    EXPECT_EQ(f.dock->effectPagesWidget()->currentIndex(), f.effect(QStringLiteral("Aura")));
    EXPECT_FALSE(f.dock->effectPagesWidget()->isHidden());
    EXPECT_EQ(f.dock->operatorGroupBox()->title(), QStringLiteral("gewählte Filter (2/3)"));
}

TEST(PostProcessingStack, OlderRecordsGetThePageDefaultsForMissingEntries)
{
    StackFixture f;
    f.add(QStringLiteral("Farbtemperatur"));
    SPostProcessingParameter slider;
    slider.pfValues[0] = 0.25f;
    f.look.m_vOperators[0].Parameters.append(slider);
    f.dock->setPostProcessing(&f.look);

    const SEffectPage& page = f.dock->effectPage(f.effect(QStringLiteral("Farbtemperatur")));
    const SPostProcessingOperator& record = f.look.m_vOperators[0];
    ASSERT_EQ(record.Parameters.size(), page.entryCount());
    ASSERT_EQ(record.Parameters.size(), 4);
    EXPECT_FLOAT_EQ(record.Parameters[0].pfValues[0], 0.25f) << "existing entries are kept";
    EXPECT_NEAR(page.sliders[0]->valueRel(), 0.25f, 0.001f);
    EXPECT_EQ(record.Parameters[2].eType, eCOMBO);
    EXPECT_FLOAT_EQ(record.Parameters[2].pfValues[1], 100.0f);
    f32 stored[256];
    page.splinePickers[0]->getStoredPoints(stored);
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(record.Parameters[1].pfValues[i], stored[i]);
    EXPECT_EQ(f.look.GetOperatorMaskFlags(0), 0);
}

TEST(PostProcessingStack, CheckBoxesRequestOnlyRealChanges)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Polfilter"));
    f.dock->setPostProcessing(&f.look);

    f.stack()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.host.updates, 1);
    EXPECT_TRUE(f.look.m_bRecalcNeeded);
    EXPECT_FALSE(f.look.m_vOperators[1].bActive);
    f.stack()->item(1)->setText(QStringLiteral("anders"));
    f.dock->updateStackItemIcons();
    f.stack()->item(0)->setIcon(QIcon());
    EXPECT_EQ(f.host.updates, 1) << "text and icon changes request nothing";
}

TEST(PostProcessingStack, StackButtonsSwitchRowsAndRecords)
{
    StackFixture f;
    for (const char* name : {"Aura", "Polfilter", "Farbdynamik", "Farbtemperatur"})
        f.add(QString::fromUtf8(name), false);
    f.dock->setPostProcessing(&f.look);
    f.stack()->clearSelection();
    auto button = [&f](const char* icon)
    {
        for (QPushButton* b : f.dock->operatorGroupBox()->findChildren<QPushButton*>())
            if (b->toolTip().contains(QString::fromUtf8(icon))) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    auto states = [&f]
    {
        QList<bool> rows;
        for (int i = 0; i < f.stack()->count(); ++i)
        {
            EXPECT_EQ(f.checked(i), f.look.m_vOperators[i].bActive);
            rows << f.checked(i);
        }
        return rows;
    };
    button("bis zum selektierten")->click();
    EXPECT_EQ(states(), QList<bool>({true, false, false, false})) << "no selection: row 0 only";
    EXPECT_EQ(f.host.updates, 1);
    f.stack()->item(2)->setSelected(true);
    button("bis zum selektierten")->click();
    EXPECT_EQ(states(), QList<bool>({true, true, true, false}));
    button("nur selektierten")->click();
    EXPECT_EQ(states(), QList<bool>({false, false, true, false}));
    button("alle gewählten Filter aktivieren")->click();
    EXPECT_EQ(states(), QList<bool>({true, true, true, true}));
    button("alle gewählten Filter deaktivieren")->click();
    EXPECT_EQ(states(), QList<bool>({false, false, false, false}));
    EXPECT_EQ(f.host.updates, 5);
    EXPECT_EQ(f.dock->operatorGroupBox()->title(), QStringLiteral("gewählte Filter (0/4)"));
}

TEST(PostProcessingStack, RemoveAllAsksOnlyWithTheSafetyOption)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Polfilter"));
    f.dock->setPostProcessing(&f.look);
    int asked = 0;
    auto answer = [&asked](QMessageBox::ButtonRole role)
    {
        return [&asked, role](QDialog& box)
        {
            ++asked;
            return GUI::ClickMessageBoxButton(box, role);
        };
    };
    {
        TestSupport::SafetyQueries on(true);
        GUI::ScopedModalHook no(answer(QMessageBox::NoRole));
        f.dock->removeAllOperators();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(f.stack()->count(), 2);
        EXPECT_EQ(f.look.m_vOperators.size(), 2);
        EXPECT_EQ(f.host.updates, 0);
    }
    {
        TestSupport::SafetyQueries off(false);
        GUI::ScopedModalHook yes(answer(QMessageBox::YesRole));
        f.dock->removeAllOperators();
        EXPECT_EQ(asked, 1) << "without the option nothing is asked";
    }
    EXPECT_EQ(f.stack()->count(), 0);
    EXPECT_TRUE(f.look.m_vOperators.isEmpty());
    EXPECT_EQ(f.host.updates, 1);
    EXPECT_TRUE(f.look.m_bRecalcNeeded);

    // The single-row slots leave stack and look alone.
    f.add(QStringLiteral("Aura"));
    f.dock->setPostProcessing(&f.look);
    EXPECT_EQ(f.dock->addNewOperator(f.dock->effectItem(0)), nullptr);
    EXPECT_EQ(f.dock->copyOperator(f.stack()->item(0)), nullptr);
    f.dock->removeOperator(f.stack()->item(0));
    EXPECT_EQ(f.stack()->count(), 1);
    EXPECT_EQ(f.look.m_vOperators.size(), 1);
}

TEST(PostProcessingStack, ResetWritesThePageDefaults)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"), false);
    f.add(QStringLiteral("Aura"));
    f.dock->setPostProcessing(&f.look);
    const SEffectPage& page = f.dock->effectPage(f.effect(QStringLiteral("Aura")));
    for (int row : {0, 1})
    {
        f.dock->selectOperator(row);
        SPostProcessingOperator& record = f.look.m_vOperators[row];
        record.Parameters[0].pfValues[0] = 0.9f;
        record.Parameters[3].pfValues[0] = 37.0f;
        record.Parameters[3].pfValues[1] = 40.0f;
        f.dock->selectOperator(row);
        EXPECT_EQ(page.comboBoxes[0]->currentData().toInt(), 37);
        EXPECT_DOUBLE_EQ(page.opacitySpinBoxes[0]->value(), 40.0);
        f.dock->resetOperator(f.stack()->item(row));
        EXPECT_FLOAT_EQ(record.Parameters[0].pfValues[0], page.sliders[0]->defaultValueRel());
        EXPECT_NEAR(page.sliders[0]->valueRel(), 0.2f, 0.011f);
        EXPECT_FLOAT_EQ(record.Parameters[3].pfValues[0], 0.0f);
        EXPECT_FLOAT_EQ(record.Parameters[3].pfValues[1], 100.0f);
        EXPECT_EQ(page.comboBoxes[0]->currentIndex(), 0);
        EXPECT_EQ(f.host.updates, row) << "only the checked row requests";
    }
}

TEST(PostProcessingStack, ReorderFollowsTheStackOrderRecord)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"));
    f.add(QStringLiteral("Polfilter"), false);
    f.add(QStringLiteral("Farbdynamik"));
    f.dock->setPostProcessing(&f.look);
    QListWidgetItem* moved = f.stack()->takeItem(2);
    f.stack()->insertItem(0, moved);
    f.stack()->setCurrentRow(0);
    g_vStackOrder = {2, 0, 1};
    const int before = f.host.updates;
    emit qobject_cast<_QListWidget*>(f.stack())->orderChanged();
    ASSERT_EQ(f.look.m_vOperators.size(), 3);
    EXPECT_EQ(f.look.m_vOperators[0].sName, QStringLiteral("Farbdynamik"));
    EXPECT_EQ(f.look.m_vOperators[1].sName, QStringLiteral("Aura"));
    EXPECT_FALSE(f.look.m_vOperators[2].bActive);
    EXPECT_EQ(f.host.updates, before + 1) << "the current row is checked";
}

TEST(PostProcessingStack, RowIconsFollowBlendModeAndGeometry)
{
    StackFixture f;
    f.add(QStringLiteral("Aura"));
    f.dock->setPostProcessing(&f.look);
    QListWidgetItem* row = f.stack()->item(0);
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("Layer Effekt: normal")));
    f.look.m_vOperators[0].Parameters[3].pfValues[0] = 38.0f;
    f.look.m_vOperators[0].Parameters[4].pfValues[0] = 1.0f;
    EXPECT_EQ(f.look.GetOperatorMaskFlags(0), 0x83);
    f.dock->updateStackItemIcons();
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("Layer Effekt: aktiv")));
    f.dock->updateStackItemIcon(row, 0xFFFF);
    EXPECT_TRUE(row->toolTip().contains(QStringLiteral("Layer Effekt: nicht verfügbar")));
    f.dock->updateStackItemIcon(nullptr, 0);
}
