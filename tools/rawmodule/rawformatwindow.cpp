/*
 * Shows a dialog that lists camera models grouped by producer, with a combo box to narrow the list
 * to one producer and a button that opens the list in the web browser. The constructor loads the
 * models and derives the producers from them before it fills the combo box. One routine then turns
 * the two lists and the current choice into HTML and into matching table rows for screen readers;
 * it runs each time the dialog is shown and whenever the choice changes. The browser button saves
 * that same HTML, so the exported page carries the filter in force.
 */
#include "tools/rawmodule/rawformatwindow.h"

#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "gui/pushbuttons.h"
#include "gui/urlopener.h"
#include "platform/userfolder.h"
#include "tools/info/browsersize.h"
#include "tools/info/shortcutwindow.h"
#include "tools/rawmodule/cameralist.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}
} // namespace

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    const QSize size = InfoBrowserSizeForPrimaryScreen();
    m_iBrowserWidth = size.width();
    m_iBrowserHeight = size.height();
    // Has to run before the combo box is filled, which takes its entries from m_lProducers.
    fillModelList();

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    auto* producerRow = new QHBoxLayout();
    producerRow->setAlignment(Qt::AlignCenter);
    column->addLayout(producerRow, 0);
    m_pProducerLabel = new QLabel(tr("Hersteller:"));
    producerRow->addWidget(m_pProducerLabel, 0);
    m_pProducerComboBox = new GUI::CComboBox(nullptr, false);
    m_pProducerComboBox->addItem(QIcon(), tr("alle Hersteller"));
    // The separator takes index 1, so producer i sits at index i + 2; updatePage relies on this
    // offset.
    m_pProducerComboBox->insertSeparator(1);
    for (const QString& producer : std::as_const(m_lProducers))
        m_pProducerComboBox->addItem(QIcon(), producer);
    m_pProducerComboBox->setMaxVisibleItems(30);
    m_pProducerComboBox->setToolTip(Tooltip(tr("Tooltip Hersteller wählen")));
    m_pProducerComboBox->setFixedWidth(200);
    GUI::TieToLabel(m_pProducerLabel, m_pProducerComboBox);
    producerRow->addWidget(m_pProducerComboBox, 0);
    // Connected only after the entries are in: the first addItem moves the current index from -1
    // to 0 and would already trigger a page build.
    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this,
            &HDRRawformatWindow::producerSelected);

    m_pTextBrowser = new QTextBrowser(this);
    // A screen reader reads the list as a table of makers and models.
    GUI::ReadAsTable(m_pTextBrowser,
                     [this] {
                         // Evaluated when the table is asked for, so it returns the rows of the
                         // latest updatePage.
                         return GUI::SpokenTable{{tr("Hersteller"), tr("Modell")}, m_lSpokenRows};
                     });
    m_pTextBrowser->setAccessibleName(tr("Rawformat Title"));
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    column->addWidget(m_pTextBrowser, 0);

    auto* buttons = new QHBoxLayout();
    column->addLayout(buttons, 0);
    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    GUI::SetTextButtonSize(m_pBrowserButton, 126, 34);
    m_pBrowserButton->setToolTip(Tooltip(tr("Tooltip Rawformat im Browser öffnen")));
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    GUI::SetTextButtonSize(m_pCloseButton, 126, 34);
    m_pCloseButton->setToolTip(Tooltip(tr("Rawformat Window verlassen")));
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

void HDRRawformatWindow::fillModelList()
{
    m_lModels = CameraListEntries();
    m_lProducers.clear();
    for (const QString& entry : std::as_const(m_lModels))
    {
        // The first word of an entry is its producer: "Abc X10" gives "Abc", and an entry without
        // a space counts whole. Producers keep the order of their first appearance, and the first
        // spelling met is the one shown, since later ones that differ only in case are not added.
        const QString producer = entry.section(QLatin1Char(' '), 0, 0);
        if (!m_lProducers.contains(producer, Qt::CaseInsensitive)) m_lProducers.append(producer);
    }
}

// Rebuilds the page and the spoken rows from scratch, so both must be filled in the same pass to
// stay in step.
void HDRRawformatWindow::updatePage()
{
    const int count = int(m_lModels.size());
    int choice = m_pProducerComboBox ? m_pProducerComboBox->currentIndex() : 0;
    // The separator (or no choice at all) names no producer: the whole list.
    if (choice < 2 || choice - 2 >= m_lProducers.size()) choice = 0;

    m_sHtml.clear();
    m_lSpokenRows.clear();
    // This count is the total of all models, whatever the filter.
    m_sHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title") + QStringLiteral(" (") +
               QString::number(count) + QStringLiteral(")</b></font></p></center>");
    m_sHtml += QStringLiteral("<center><p><font size=5>") + ProgramVersionLine() +
               QStringLiteral("</font></p></center>");
    if (choice != 0)
        m_sHtml += QStringLiteral("<br><center><p><font size=6><i>") + tr("Suchfilter") +
                   QStringLiteral(": ") + m_lProducers[choice - 2] +
                   QStringLiteral("</i></font></p></center>");
    for (int i = 0; i < m_lProducers.size(); ++i)
    {
        // With choice 4 only i = 2 passes; with choice 0 every producer gets a section.
        if (choice != 0 && choice != i + 2) continue;
        const QString& producer = m_lProducers[i];
        // The heading comes before its models, whose number is known only after the inner loop, so
        // a placeholder holds its place until then.
        const QString placeholder = QStringLiteral("KEY_MODEL_%1").arg(i);
        m_sHtml += QStringLiteral("<br><center><p><font size=6><u>") + producer + QStringLiteral(" (") +
                   placeholder + QStringLiteral(")</u></font></p></center><center><font size=5>");
        int models = 0;
        for (const QString& entry : std::as_const(m_lModels))
        {
            if (!entry.startsWith(producer, Qt::CaseSensitive)) continue;
            QString model = entry;
            // Cuts the producer and the space after it: for "Abc X10" the space is at 5 - 2 = 3,
            // left(4) is "Abc ", and "X10" remains.
            model.remove(entry.left(entry.indexOf(QLatin1Char(' ')) + 1), Qt::CaseInsensitive);
            m_sHtml += QStringLiteral("<p>") + model + QStringLiteral("</p>");
            m_lSpokenRows << QStringList{producer, model};
            ++models;
        }
        // Replaced before the next section is written, so "KEY_MODEL_1" never meets "KEY_MODEL_10".
        m_sHtml.replace(placeholder, QString::number(models), Qt::CaseInsensitive);
        m_sHtml += QStringLiteral("</font></center>");
    }
    if (m_pTextBrowser) m_pTextBrowser->setHtml(m_sHtml);
}

void HDRRawformatWindow::showEvent(QShowEvent* event)
{
    // The constructor builds no page, so this fills the browser before the dialog first appears.
    updatePage();
    QDialog::showEvent(event);
}

void HDRRawformatWindow::done(int result)
{
    QDialog::done(result);
}

void HDRRawformatWindow::producerSelected(int)
{
    updatePage();
}

void HDRRawformatWindow::confirmClicked()
{
    close();
}

void HDRRawformatWindow::browserClicked()
{
    const QString path = Platform::UserFolder() + QStringLiteral("/rawformat.html");
    // Written under a temporary name and put in place at the end: a failed write keeps the old page.
    QSaveFile file(path);
    // The file is opened only if the user folder is available.
    bool written = Platform::EnsureUserFolder() && file.open(QIODevice::WriteOnly);
    if (written)
    {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::System);
        stream << "<font face=Arial,Verdana>" << m_sHtml << "\n";
        // The stream buffers its text; without the flush, the status check and the commit could
        // come before the last of it reaches the file.
        stream.flush();
        written = stream.status() == QTextStream::Ok && file.commit();
    }
    if (!written)
    {
        file.cancelWriting();
        HDRMessageBox box(this, QMessageBox::Warning, tr("Rawformat Window Title"),
                          tr("Die Kameraliste konnte nicht als %1 gespeichert werden.").arg(path), QString(),
                          tr("Ok"));
        box.exec();
        // Leaves before the browser is started, so a page from an earlier export is not opened as
        // if it were the current one.
        return;
    }
    GUI::OpenUrl(QUrl::fromLocalFile(path));
}
