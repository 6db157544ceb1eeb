/*
 * Shows a report from an HDRStatistic in a text browser; the constructor only lays out the window,
 * and the text is fetched in showEvent.
 */
#include "tools/info/statisticwindow.h"

#include "services/statistic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// The statistic is neither copied nor deleted here. As it is read again at later showings, it must
// outlive the window's last one.
HDRStatisticWindow::HDRStatisticWindow(QWidget* parent, HDRStatistic* statistic)
    : HDRInfoDialog(parent), m_pStatistic(statistic)
{
    setWindowTitle(tr("Statistic Window Title"));

    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    m_pReportBrowser = new QTextBrowser(this);
    m_pReportBrowser->setReadOnly(true);
    m_pReportBrowser->setFixedSize(600, 600);
    m_pReportBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Links in the report open in the system's browser instead of replacing the report.
    m_pReportBrowser->setOpenExternalLinks(true);
    column->addWidget(m_pReportBrowser);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    m_pExitButton->setFixedSize(76, 34);
    m_pExitButton->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip StatistikWindow verlassen") +
                              QStringLiteral("</p></H4><p></p>"));
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // Runs before the base class handles the event, so the new report is already in place. Qt also
    // sends a show event when a minimised window is restored, which rebuilds the report too.
    if (m_pStatistic) m_pReportBrowser->setHtml(m_pStatistic->createReport());
    HDRInfoDialog::showEvent(event);
}

void HDRStatisticWindow::exitClicked()
{
    close();
}

void HDRStatisticWindow::done(int result)
{
    HDRInfoDialog::done(result);
}
