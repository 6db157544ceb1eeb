#pragma once

#include "gui/hdrdialogs.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QShowEvent;
class QTextBrowser;

namespace GUI
{
class CComboBox;
}

// The supported camera list as a page grouped by producer, narrowed to one producer by the box
// above it, and written as "rawformat.html" in the per-user folder to show it in the browser.
class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRawformatWindow(QWidget* parent);
    ~HDRRawformatWindow() override;

    // Fills the model list with the camera entries and the producer list with the first word of
    // each, once per producer, compared without regard to case.
    void fillModelList();
    // The page for the producer box's current choice, shown in the view.
    void updatePage();

    const QStringList& models() const { return m_lModels; }
    const QStringList& producers() const { return m_lProducers; }
    QString html() const { return m_sHtml; }
    QSize browserSize() const { return {m_iBrowserWidth, m_iBrowserHeight}; }
    GUI::CComboBox* producerBox() const { return m_pProducerComboBox; }
    QPushButton* browserButton() const { return m_pBrowserButton; }

public slots:
    void browserClicked();
    void confirmClicked();
    void producerSelected(int index);
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_pProducerLabel = nullptr;
    GUI::CComboBox* m_pProducerComboBox = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QString m_sHtml;
    // What a screen reader reads of the page: one row per camera, maker and model.
    QList<QStringList> m_lSpokenRows;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;
    QStringList m_lModels;
    QStringList m_lProducers;
};
