#pragma once

// The first-choice pickers: small windows of large picture buttons. A click on a picture stores its
// index as the choice and closes the window; the opener reads the choice afterwards (-1: none).

#include "gui/hdrdialogs.h"

#include <QVector>

class QLabel;
class QPushButton;

// What the three pickers share: the grid of picture buttons and the choice.
class HDRPictureChoiceWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    int choice() const { return m_iChoice; }
    const QVector<QPushButton*>& pictureButtons() const { return m_vButtons; }
    const QVector<QLabel*>& captionLabels() const { return m_vCaptions; }
    // The rows of the grid, top first, with the picture buttons of each.
    const QVector<QVector<QPushButton*>>& buttonRows() const { return m_vRows; }

protected:
    struct SLayout
    {
        const char* context; // the translation context: the window's class
        const char* title;
        const char* heading;      // null: none
        const char* headingStyle; // the heading's style sheet
        int buttons;
        int width;
        int height;
        int perRow;
        const char* iconName;              // printf form of the numbered theme icon
        const char* const* captions;       // one key per button; null: none
        const char* captionStyle;
        const char* const* tooltips;       // one key per button, or one for all
        int tooltipCount;
    };
    HDRPictureChoiceWindow(QWidget* parent, const SLayout& layout);
    // Finds the button that sent the click, stores its index and closes.
    void pictureClicked();

    int m_iChoice = -1;

private:
    QVector<QLabel*> m_vCaptions;
    QVector<QPushButton*> m_vButtons;
    QVector<QVector<QPushButton*>> m_vRows;
};

class HDRTMStyleWindow : public HDRPictureChoiceWindow
{
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget* parent);
public slots:
    void tmstyleButtonClicked();
    void confirmClicked();
};

class HDRGrainDefaultWindow : public HDRPictureChoiceWindow
{
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget* parent);
public slots:
    void graindefaultButtonClicked();
    void confirmClicked();
};

class HDRGradientWindow : public HDRPictureChoiceWindow
{
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget* parent);
    QPushButton* closeButton() const { return m_pCloseButton; }
public slots:
    void gradientButtonClicked();
    void confirmClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* m_pCloseButton = nullptr;
};
