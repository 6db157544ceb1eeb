#pragma once

// Capsules stack alternative controls in one place: at most one is visible and
// enabled; with none chosen a transparent blank page of the first control's
// size keeps the layout from moving.

#include "gui/cslider.h"
#include "gui/guiservices.h"

#include <QList>
#include <QPushButton>
#include <QStackedWidget>

namespace GUI
{
template <typename T> class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* parent) : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }
    ~CHideCapsuleBase() override = default;

    virtual void SetWidgetEnabled(int index, bool enabled) = 0;
    virtual bool IsWidgetEnabled(int index) const = 0;

    // Returns the control's position, −1 for none; a control already added keeps
    // its position.
    int AddWidget(T* control)
    {
        if (!control) return -1;
        const int known = m_Controls.indexOf(control);
        if (known >= 0) return known;
        const QSizePolicy policy = control->sizePolicy();
        const QSize minimum = control->minimumSize();
        const QSize maximum = control->maximumSize();
        if (count() == 0)
        {
            setSizePolicy(policy);
            setMinimumSize(minimum);
            setMaximumSize(maximum);
            auto* blank = new QWidget(this);
            blank->setAttribute(Qt::WA_NoSystemBackground);
            blank->setAttribute(Qt::WA_TranslucentBackground);
            blank->setSizePolicy(policy);
            blank->setMinimumSize(minimum);
            blank->setMaximumSize(maximum);
            blank->setVisible(true);
            addWidget(blank);
        }
        m_Controls.append(control);
        control->setVisible(true);
        addWidget(control);
        return int(m_Controls.size()) - 1;
    }

    // Shows and enables the control at the index; any other index shows the blank
    // page.
    void ShowWidget(int index)
    {
        for (int k = 0; k < m_Controls.size(); ++k)
            if ((k == index) != IsWidgetEnabled(k)) SetWidgetEnabled(k, k == index);
        const int page = index >= 0 && index < m_Controls.size() ? index + 1 : 0;
        if (page != currentIndex() && page < count()) setCurrentIndex(page);
    }

    // Null, with a console line, for an index that names no control.
    T* Control(int index) const
    {
        if (index >= 0 && index < m_Controls.size()) return m_Controls[index];
        WriteConsoleLine(QStringLiteral("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"));
        return nullptr;
    }
    int ControlCount() const { return int(m_Controls.size()); }

private:
    QList<T*> m_Controls;
};

class CSliderHideCapsule : public CHideCapsuleBase<CSlider>
{
public:
    explicit CSliderHideCapsule(QWidget* parent) : CHideCapsuleBase<CSlider>(parent) {}
    void SetWidgetEnabled(int index, bool enabled) override { Control(index)->SetEnabled(enabled); }
    bool IsWidgetEnabled(int index) const override { return Control(index)->IsEnabled(); }
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
public:
    explicit CPushButtonHideCapsule(QWidget* parent) : CHideCapsuleBase<QPushButton>(parent) {}
    void SetWidgetEnabled(int index, bool enabled) override { Control(index)->setEnabled(enabled); }
    bool IsWidgetEnabled(int index) const override { return Control(index)->isEnabled(); }
};
} // namespace GUI
