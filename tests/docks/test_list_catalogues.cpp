/*
 * Loads the catalogue of each language, builds the effect lists, the blend-mode box and the
 * built-in effect definitions under it, and checks the texts they show. ShownTexts collects the
 * texts as they come out during the call, so the translator has to be installed before it and can
 * go once the list is returned. Untranslated keys are found by three prefixes, and outside German
 * one German word is looked for as well.
 */
#include "docks/effectlistwidgets.h"
#include "gui/blendmodecombo.h"
#include "gui/menuseam.h"
#include "looks/effectdefinitions.h"
#include "support/test_support.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace
{
// Every text of the lists' menus, the blend-mode list and the built-in effects, as shown.
QStringList ShownTexts()
{
    QStringList texts;
    QWidget parent;
    // parent owns the three lists and destroys them when the function returns, so nothing is
    // deleted here.
    const QList<QListWidget*> lists = {new _QListWidgetWithContextMenu(&parent),
                                       new HDRPostProcessListWidget(&parent), new _QListWidget(&parent)};
    for (QListWidget* list : lists)
        for (QAction* action : list->findChildren<QAction*>())
            texts << action->text();
    QComboBox box;
    GUI::FillBlendModeCombo(&box);
    for (int row = 0; row < box.count(); ++row)
        if (!box.itemText(row).isEmpty()) texts << box.itemText(row);
    CEffectDefinitionSet set;
    set.addDocument(LoadBuiltInEffectDefinitions());
    for (const SEffectDefinition& d : set.definitions())
    {
        texts << d.sName;
        for (const auto& s : d.sliders)
            texts << s.sTooltip << s.sName;
        for (const auto& s : d.splines)
            texts << s.sTooltip;
        texts << d.combos[0].sTooltip << d.geometries[0].sTooltip;
    }
    return texts;
}
} // namespace

// Keys stand in the source where no German wording exists; every catalogue must replace them.
TEST(ListCatalogues, EveryLanguageReplacesTheKeys)
{
    for (const char* language : {"de", "en", "fr"})
    {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(TestSupport::ProgramDir() + "/translations/quellmar_" + language + ".qm"));
        QCoreApplication::installTranslator(&catalogue);
        const QStringList texts = ShownTexts();
        QCoreApplication::removeTranslator(&catalogue);
        // This lower bound keeps the checks below from passing on an empty or nearly empty list.
        EXPECT_GT(texts.size(), 150);
        for (const QString& text : texts)
        {
            EXPECT_FALSE(text.startsWith("m_p")) << language << ": " << text.toStdString();
            EXPECT_FALSE(text.startsWith("Blendmode ")) << language << ": " << text.toStdString();
            EXPECT_FALSE(text.startsWith("tooltip ")) << language << ": " << text.toStdString();
        }
        if (QByteArray(language) != "de")
        {
            EXPECT_FALSE(texts.contains("zurücksetzen")) << language;
        }
    }
}
