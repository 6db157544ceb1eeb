/*
 * Builds the about dialog: three titled text panels for version, credits and license above an OK
 * button. The constructor lays everything out from a small table, and VersionText assembles the
 * first panel's HTML with the homepage put in.
 */
#include "tools/aboutwindow.h"

#include "tools/shortcutwindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homepage) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About")));
    setWindowTitle(tr("Über Velorin Dorvanes"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    // One row per panel, shown from top to bottom. The heights are fixed, so a longer translation
    // scrolls inside its panel and the window keeps its size.
    const struct
    {
        QString title;
        int height;
        QString text;
    } panels[] = {
        {tr("About Groupbox Version"), 110, VersionText(homepage)},
        {tr("About Groupbox Credits"), 150, tr("About credits Liste")},
        {tr("About Groupbox License"), 110, tr("About License Liste")},
    };
    for (const auto& panel : panels)
    {
        auto* group = new QGroupBox(panel.title, this);
        group->setFixedWidth(680);
        auto* layout = new QVBoxLayout(group);
        // The dialog is only the first parent; adding the browser to the group's layout makes the
        // group its parent, which then deletes it.
        auto* browser = new QTextBrowser(this);
        browser->setReadOnly(true);
        browser->setFixedHeight(panel.height);
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        // Links open in the desktop's browser; otherwise the panel would try to load them in place
        // of its text.
        browser->setOpenExternalLinks(true);
        browser->setText(panel.text);
        layout->addWidget(browser);
        column->addWidget(group);
    }

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(76, 34);
    m_pOkButton->setToolTip(QStringLiteral("<H4><p>") + tr("About verlassen") + QStringLiteral("</p></H4><p></p>"));
    buttons->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

HDRAboutWindow::~HDRAboutWindow() = default;

QString HDRAboutWindow::VersionText(const QString& homepage)
{
    // The heading stays open here: the translated notice closes it.
    QString text = QStringLiteral("<H4>") + ProgramVersionLine() + QStringLiteral(" - ") +
                   tr("VELORIN About copyright text & links");
    // The placeholder is matched in any letter case, so a translation may spell it differently.
    // The homepage goes in unescaped and becomes part of the HTML.
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepage, Qt::CaseInsensitive);
    return text;
}

void HDRAboutWindow::confirmClicked()
{
    // Goes through close(), like the window's own close button, and not through accept().
    close();
}

void HDRAboutWindow::done(int result)
{
    HDRInfoDialog::done(result);
}
