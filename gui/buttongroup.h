#pragma once

#include <QList>
#include <QObject>
#include <QPair>

class QAbstractButton;

namespace GUI
{
// Sets a button's check state, with its signals blocked when asked.
void SetButtonChecked(QAbstractButton* button, bool checked, bool blockSignals);

// An exclusive group of checkable buttons identified by ids ≥ 0, which may or
// may not allow the selection to become empty.
class CButtonGroup : public QObject
{
    Q_OBJECT
public:
    CButtonGroup(bool allowEmpty, QObject* parent);
    ~CButtonGroup() override;

    void AddButton(QAbstractButton* button, int id);
    int IndexOfButton(QObject* button) const;
    int IndexOfId(int id) const;
    void CheckIndex(int index);
    void SelectButton(int id, bool silent);
    void SetEnabled(bool enabled);

signals:
    void SigButtonPressed(int id);

public slots:
    void OnButtonClicked();

private:
    bool m_bAllowEmpty;
    QList<QPair<QAbstractButton*, int>> m_Entries;
};
} // namespace GUI
