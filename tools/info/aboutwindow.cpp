#include "tools/info/aboutwindow.h"

#include "tools/info/shortcutwindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace
{
constexpr const char* kSourceText = "sourceText";
}

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homepage) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About")));
    setWindowTitle(tr("Über Velorin Dorvanes"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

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
        auto* browser = new QTextBrowser(this);
        browser->setReadOnly(true);
        browser->setFixedHeight(panel.height);
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->setOpenExternalLinks(true);
        browser->setText(panel.text);
        browser->setProperty(kSourceText, panel.text);
        layout->addWidget(browser);
        column->addWidget(group);
    }

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons);
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(76, 34);
    m_pOkButton->setToolTip(QStringLiteral("<H4><p>") + tr("About verlassen") +
                            QStringLiteral("</p></H4><p></p>"));
    buttons->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

HDRAboutWindow::~HDRAboutWindow() = default;

QString HDRAboutWindow::VersionText(const QString& homepage)
{
    // The heading stays open here: the translated notice closes it.
    QString text = QStringLiteral("<H4>") + ProgramVersionLine() + QStringLiteral(" - ") +
                   tr("VELORIN About copyright text & links");
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepage, Qt::CaseInsensitive);
    return text;
}

QColor HDRAboutWindow::LinkColourFor(const QColor& text)
{
    return text.lightness() > 127 ? QColor(0xc8, 0xe4, 0xff) : QColor(0x0b, 0x3d, 0x91);
}

void HDRAboutWindow::showEvent(QShowEvent* event)
{
    HDRInfoDialog::showEvent(event);
    // Qt's link colour is a dark blue whatever the style sheet made of the text; on the dark
    // styles it could hardly be read. The style sheet is applied by now.
    for (QTextBrowser* browser : findChildren<QTextBrowser*>())
    {
        QPalette palette = browser->palette();
        const QColor link = LinkColourFor(palette.color(QPalette::Text));
        if (palette.color(QPalette::Link) == link) continue;
        palette.setColor(QPalette::Link, link);
        palette.setColor(QPalette::LinkVisited, link);
        browser->setPalette(palette);
        // Links take their colour when the text is read, so the text is read again.
        browser->document()->setDefaultStyleSheet(QStringLiteral("a { color: %1; }").arg(link.name()));
        browser->setHtml(browser->property(kSourceText).toString());
    }
}

void HDRAboutWindow::confirmClicked()
{
    close();
}

void HDRAboutWindow::done(int result)
{
    HDRInfoDialog::done(result);
}
