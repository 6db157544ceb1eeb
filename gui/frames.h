#pragma once

#include <QFrame>
#include <QScrollArea>

namespace GUI
{
// A scroll area with an optional themed 1-pixel border.
class CScrollArea : public QScrollArea
{
public:
    CScrollArea(QWidget* parent, bool withBorder);
    ~CScrollArea() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_bBorder;
};

// A framed section that styles its own border ("LocalFrame").
class CLocalSectionFrame : public QFrame
{
public:
    explicit CLocalSectionFrame(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

// A framed section styled by the program's global style sheet ("GlobalFrame").
class CGlobalSectionFrame : public QFrame
{
public:
    explicit CGlobalSectionFrame(QWidget* parent);
    ~CGlobalSectionFrame() override;
};
} // namespace GUI
