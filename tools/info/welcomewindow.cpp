/*
 * Shows a welcome text with a check box whose state is kept in an ini file. The constructor loads
 * the state, and a click or resetShowAlways writes it back; whoever decides on showing the window
 * asks isShowAlways.
 */
#include "tools/info/welcomewindow.h"

#include "helper/inifile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

namespace
{
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
} // namespace

HDRWelcomeWindow::HDRWelcomeWindow(const QString& welcomeText, const QString& folder, QWidget* parent)
    : HDRInfoDialog(parent), m_sWelcomeText(welcomeText)
{
    setWindowTitle(tr("Willkommen"));
    // Must come before loadShowAlways, because iniPath is put together from this folder.
    setPath(folder);

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setText(m_sWelcomeText);
    m_pTextBrowser->setFixedSize(640, 670);
    m_pTextBrowser->setOpenExternalLinks(true);
    column->addWidget(m_pTextBrowser);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pShowAlwaysBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    m_pShowAlwaysBox->setToolTip(Tooltip(tr("tooltip Checkbox immer anzeigen")));
    row->addWidget(m_pShowAlwaysBox);
    // Connected after loading, so reading the choice never writes it.
    loadShowAlways();
    // Qt emits clicked for user action but not for setChecked, so changes made by code are not
    // stored through this connection.
    connect(m_pShowAlwaysBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(76, 34);
    m_pCloseButton->setToolTip(Tooltip(tr("Welcome verlassen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

// Only later loads and saves use the new folder; the box is not read again. The file name is
// appended directly: "data/" gives "data/welcome.ini", but "data" would give "datawelcome.ini".
void HDRWelcomeWindow::setPath(const QString& folder)
{
    m_sFolder = folder;
}

void HDRWelcomeWindow::loadShowAlways()
{
    const std::unique_ptr<const QSettings> read = ReadIniFromDisk(iniPath());
    const QSettings& settings = *read;
    // Without a stored choice the box is ticked, and nothing is logged.
    bool show = true;
    if (settings.contains(QStringLiteral("ShowAlways")))
    {
        show = settings.value(QStringLiteral("ShowAlways")).toBool();
        std::cout << "WelcomeShowAlways " << (show ? 1 : 0) << std::endl;
    }
    m_pShowAlwaysBox->setChecked(show);
}

void HDRWelcomeWindow::saveShowAlways()
{
    // The other keys of the file ("Hash") stay; a failed write keeps the previous file.
    CIniFile file(iniPath());
    file->setValue(QStringLiteral("ShowAlways"), m_pShowAlwaysBox->isChecked());
    file.Commit();
}

void HDRWelcomeWindow::resetShowAlways()
{
    // setChecked does not reach showAlwaysClicked, so the save has to be called explicitly.
    m_pShowAlwaysBox->setChecked(true);
    saveShowAlways();
}

// Answers from the box, not from the file.
bool HDRWelcomeWindow::isShowAlways() const
{
    return m_pShowAlwaysBox->isChecked();
}

void HDRWelcomeWindow::showAlwaysClicked()
{
    saveShowAlways();
}

void HDRWelcomeWindow::confirmClicked()
{
    close();
}

void HDRWelcomeWindow::done(int result)
{
    HDRInfoDialog::done(result);
}
