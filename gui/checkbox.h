#pragma once

#include <QCheckBox>
#include <QColor>
#include <QString>

namespace GUI
{
// A check box that reports each real change of its state once, can be set silently and marks a
// state that differs from its default by colouring its indicator.
class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent = nullptr);
    ~CCheckBox() override;

    void SetChecked(bool checked, bool silent);
    void SetMarkNonDefault(bool mark) { m_bMarkNonDefault = mark; }
    void SetDefaultValue(bool value) { m_bDefaultValue = value; }
    void SetMarkColor(const QColor& color) { m_MarkColor = color; }
    bool IsDefault() const;
    QString GetMarkStyle() const;
    void UpdateStyle();

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool checked);

private:
    bool m_bMarkNonDefault = false;
    bool m_bDefaultValue = false;
    bool m_bLastValue = false;
    QColor m_MarkColor = Qt::red;
    QString m_sBaseStyleSheet;
};
} // namespace GUI
