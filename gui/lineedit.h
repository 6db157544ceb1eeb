#pragma once

#include <QLineEdit>
#include <QString>

class QLabel;
class QToolButton;

namespace GUI
{
// A text field with an optional theme icon at its left and an optional clear
// button at its right. SigEditingFinished() reports an edit the user confirmed
// with Return, Enter or Tab, not a mere loss of focus.
class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum EOptions
    {
        eCLEAR_BUTTON = 1
    };

    CLineEdit(int options, const QString& iconName, QWidget* parent);
    ~CLineEdit() override;

    QToolButton* ClearButton() const { return m_pClearButton; }
    QLabel* IconLabel() const { return m_pIconLabel; }

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdatePadding();

    bool m_bFocusLost = false;
    int m_iOptions;
    QString m_sIconName;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
};
} // namespace GUI
