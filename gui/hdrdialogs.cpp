/*
 * Runs sub-windows, message boxes and text queries modally: the exec() overrides hand the object
 * and its base class's exec to GUI::ExecModal. An info dialog with a help panel takes the panel's
 * text and open state from the main window when it is shown and hands the state back in done().
 * createInfoArea() has to run before the show for that exchange; without it the button pointer
 * stays null and the panel steps are skipped.
 */
#include "gui/hdrdialogs.h"

#include "gui/guiservices.h"
#include "gui/modalseam.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

_QTextBrowser::_QTextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

HDRInfoDialog::HDRInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The dialog always takes the size of its contents.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

HDRInfoDialog::~HDRInfoDialog() = default;

void HDRInfoDialog::createInfoArea()
{
    // The layout pointer marks a panel already built, so a second call adds neither a second panel
    // nor a second connection to the parent.
    if (m_pInfoLayout) return;
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pInfoLayout);

    m_pInfoButton = new QPushButton(QIcon::fromTheme(QStringLiteral("help"), QIcon()), QString(), this);
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(QStringLiteral("<H4><p>") + tr("Informationen") +
                              QStringLiteral("</p></H4><p></p>"));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoButton->hide();
    m_pInfoLayout->addWidget(m_pInfoButton);

    m_pInfoText = new _QTextBrowser(this);
    m_pInfoText->setFixedWidth(300);
    m_pInfoText->setOpenExternalLinks(true);
    m_pInfoLayout->addWidget(m_pInfoText);

    // The main window follows the help panel; other parents have no such slot.
    QWidget* owner = parentWidget();
    // The parent is known only as a QWidget, so the slot is looked up by its signature at run time
    // and connected through the string form.
    if (owner && owner->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), owner, SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton) return;
    // Qt toggles a checkable button before it emits clicked, so this is already the new state.
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoText->setVisible(checked);
    emit showInfo(checked);
    adjustSize();
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    if (m_pInfoButton)
    {
        GUI::IMainWindowServices& main = GUI::MainWindowServices();
        const bool checked = main.IsInfoActionChecked();
        // setChecked() does not emit clicked, so showInfo stays silent here. The panel has to be
        // shown or hidden before adjustAndCenter(), or the dialog would be centred with the wrong
        // width.
        m_pInfoButton->setChecked(checked);
        m_pInfoText->setHtml(main.InfoHtml());
        m_pInfoText->setVisible(checked);
        main.HideInfoDock();
    }
    adjustAndCenter(true);
    QDialog::showEvent(event);
}

void HDRInfoDialog::done(int result)
{
    // Accepting, rejecting and closing the dialog end here too, so the panel state is handed back
    // whichever way it closes.
    if (m_pInfoButton) GUI::MainWindowServices().SetInfoVisible(m_pInfoButton->isChecked());
    QDialog::done(result);
}

void HDRInfoDialog::adjustAndCenter(bool centre)
{
    adjustSize();
    if (!centre) return;
    adjustSize();
    const QRect main = GUI::MainWindowServices().MainWindowGeometry();
    if (main.isEmpty()) return;
    // The frame rectangle includes the title bar, and move() places the frame as well. Main window
    // from x 100 to 1099: centre 599, so a frame 400 wide goes to x 400, with 300 pixels left over
    // on both sides.
    QRect frame = frameGeometry();
    frame.moveCenter(QPoint((main.left() + main.right()) / 2, (main.top() + main.bottom()) / 2));
    move(frame.topLeft());
}

int HDRInfoDialog::exec()
{
    // The qualified call reaches the base class directly; a plain exec() would enter this override
    // again.
    return GUI::ExecModal(*this, [this] { return QDialog::exec(); });
}

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text, const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (!yesText.isEmpty()) m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
}

HDRMessageBox::~HDRMessageBox() = default;

void HDRMessageBox::setDefaultYes()
{
    if (m_pYesButton) setDefaultButton(m_pYesButton);
}

bool HDRMessageBox::isYes() const
{
    // Before a button is clicked clickedButton() is null, and so is the yes button of a one-button
    // box. Without the first test those two nulls would compare equal and read as a yes.
    return m_pYesButton && clickedButton() == m_pYesButton;
}

int HDRMessageBox::exec()
{
    return GUI::ExecModal(*this, [this] { return QMessageBox::exec(); });
}

HDRInputDialog::HDRInputDialog(QWidget* parent, const QString& title, const QString& label,
                               const QString& text, const QString& okText, const QString& cancelText)
    : QInputDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    // The trailing blanks widen the dialog.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

HDRInputDialog::~HDRInputDialog() = default;

int HDRInputDialog::exec()
{
    return GUI::ExecModal(*this, [this] { return QInputDialog::exec(); });
}

void ShowInformationBox(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                        bool show)
{
    if (!show) return;
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.exec();
}
