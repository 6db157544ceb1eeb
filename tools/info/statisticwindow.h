#pragma once

#include "gui/hdrdialogs.h"

class HDRStatistic;
class QPushButton;
class QTextBrowser;

// Shows the usage counters as a report, rebuilt at every showing.
class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // statistic: the main window's counters; may be null (the report then stays empty).
    HDRStatisticWindow(QWidget* parent, HDRStatistic* statistic);
    ~HDRStatisticWindow() override;

    QTextBrowser* reportBrowser() const { return m_pReportBrowser; }

public slots:
    void exitClicked();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    HDRStatistic* m_pStatistic = nullptr;
    QTextBrowser* m_pReportBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
};
