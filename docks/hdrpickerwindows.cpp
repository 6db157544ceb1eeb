/*
 * Builds windows around a grid of picture buttons and turns a click on a picture into its index.
 * The base constructor lays out the grid from an SLayout passed up by the derived constructor,
 * which then connects the finished buttons to its own slot. That slot forwards to pictureClicked,
 * which finds the sender, stores the index and closes the window. The order in m_vButtons
 * therefore defines what a choice means, and captions and icons must follow it.
 */
#include "docks/hdrpickerwindows.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
QString Tooltip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The picture keeps a small margin inside its button's frame.
constexpr int kPictureMargin = 6;

// Translation keys, not display text: the base constructor translates them at run time. It indexes
// the array by button, so there must be one entry per button.
const char* const kTMStyleCaptions[] = {
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 1 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 2 Name"),
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 3 Name"), QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 4 Name"),
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "TMStyle 5 Name"),
};
const char* const kTMStyleTooltips[] = {
    QT_TRANSLATE_NOOP("HDRTMStyleWindow", "Tooltip TMStyleButtonPreset auswählen"),
};
const char* const kGrainCaptions[] = {
    QT_TRANSLATE_NOOP("HDRGrainDefaultWindow", "GrainDefault 1 Name"),
    QT_TRANSLATE_NOOP("HDRGrainDefaultWindow", "GrainDefault 2 Name"),
};
const char* const kGrainTooltips[] = {
    QT_TRANSLATE_NOOP("HDRGrainDefaultWindow", "Tooltip GrainDefaultButton inaktiv auswählen"),
    QT_TRANSLATE_NOOP("HDRGrainDefaultWindow", "Tooltip GrainDefaultButton aktiv auswählen"),
};
const char* const kGradientTooltips[] = {
    QT_TRANSLATE_NOOP("HDRGradientWindow", "Tooltip GradientButtonPreset auswählen"),
};
} // namespace

HDRPictureChoiceWindow::HDRPictureChoiceWindow(QWidget* parent, const SLayout& layout) : HDRInfoDialog(parent)
{
    // The context comes from the layout, because this class's own tr() would look the keys up
    // under the base class name.
    const auto tr = [&layout](const char* key) { return QCoreApplication::translate(layout.context, key); };
    setWindowTitle(tr(layout.title));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);
    if (layout.heading)
    {
        auto* heading = new QLabel(tr(layout.heading), this);
        heading->setAlignment(Qt::AlignCenter);
        heading->setStyleSheet(QString::fromLatin1(layout.headingStyle));
        column->addWidget(heading);
        column->addSpacing(10);
    }
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < layout.buttons; ++i)
    {
        // Starts a row at each multiple of perRow: five buttons at three per row give rows of
        // three and two. Button 0 always passes the test, so row and m_vRows.last() are valid from
        // the first pass on.
        if (i % layout.perRow == 0)
        {
            row = new QHBoxLayout;
            row->setAlignment(Qt::AlignHCenter);
            column->addLayout(row);
            m_vRows.append(QVector<QPushButton*>());
        }
        auto* cell = new QVBoxLayout;
        row->addLayout(cell);
        if (layout.captions)
        {
            auto* caption = new QLabel(tr(layout.captions[i]), this);
            caption->setAlignment(Qt::AlignCenter);
            caption->setStyleSheet(QString::fromLatin1(layout.captionStyle));
            cell->addWidget(caption);
            m_vCaptions << caption;
        }
        auto* button = new QPushButton(this);
        button->setFixedSize(layout.width, layout.height);
        button->setToolTip(Tooltip(tr(layout.tooltips[layout.tooltipCount > 1 ? i : 0])));
        // Icons are numbered from 1 but the index starts at 0, so button 0 with "TMStyle%02d"
        // loads TMStyle01. The pattern must take exactly one int.
        button->setIcon(QIcon::fromTheme(QString::asprintf(layout.iconName, i + 1)));
        button->setIconSize(QSize(layout.width - kPictureMargin, layout.height - kPictureMargin));
        cell->addWidget(button);
        m_vButtons << button;
        m_vRows.last() << button;
    }
}

void HDRPictureChoiceWindow::pictureClicked()
{
    // sender() is still the button here, since the derived slot calls this method directly while
    // handling the click. With no button as sender the lookup gives -1 and the window stays open.
    const int i = static_cast<int>(m_vButtons.indexOf(qobject_cast<QPushButton*>(sender())));
    if (i < 0) return;
    m_iChoice = i;
    close();
}

// The braces fill SLayout by position, so the values must keep the order of its fields. The first
// string has to equal the class name, the context under which QT_TR_NOOP files title and heading.
HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent)
    : HDRPictureChoiceWindow(parent, {"HDRTMStyleWindow", QT_TR_NOOP("Select a TMStyle Preset"),
                                      QT_TR_NOOP("Welchen HDR-Stil bevorzugen Sie?"), "QLabel { font: bold 16px; }",
                                      5, 370, 250, 3, "TMStyle%02d", kTMStyleCaptions,
                                      "QLabel { font: bold 14px; }", kTMStyleTooltips, 1})
{
    for (QPushButton* button : pictureButtons())
        connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
    m_iChoice = -1;
}

void HDRTMStyleWindow::tmstyleButtonClicked()
{
    pictureClicked();
}

void HDRTMStyleWindow::confirmClicked()
{
    close();
}

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent)
    : HDRPictureChoiceWindow(parent, {"HDRGrainDefaultWindow", QT_TR_NOOP("Select a GrainDefault Preset"),
                                      QT_TR_NOOP("Welchen GrainDefault-Stil bevorzugen Sie?"),
                                      "QLabel { font: bold 18px; }", 2, 504, 384, 2, "graindefault_%02d",
                                      kGrainCaptions, "QLabel { font: bold 15px; }", kGrainTooltips, 2})
{
    for (QPushButton* button : pictureButtons())
        connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
    m_iChoice = -1;
}

void HDRGrainDefaultWindow::graindefaultButtonClicked()
{
    pictureClicked();
}

void HDRGrainDefaultWindow::confirmClicked()
{
    close();
}

HDRGradientWindow::HDRGradientWindow(QWidget* parent)
    : HDRPictureChoiceWindow(parent, {"HDRGradientWindow", QT_TR_NOOP("Select a Gradient Preset"), nullptr, nullptr,
                                      56, 72, 72, 8, "Gradient%02d", nullptr, nullptr, kGradientTooltips, 1})
{
    for (QPushButton* button : pictureButtons())
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignHCenter);
    // Fetches the column the base constructor added, to put the button below the grid. This needs
    // that column to be the first item of mainLayout().
    static_cast<QVBoxLayout*>(mainLayout()->itemAt(0)->layout())->addLayout(row);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(Tooltip(tr("Fenster schließen")));
    row->addWidget(m_pCloseButton);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

void HDRGradientWindow::gradientButtonClicked()
{
    pictureClicked();
}

void HDRGradientWindow::confirmClicked()
{
    close();
}

// Clears the choice on every show, so a reused window closed without a pick reports -1 and not the
// previous index.
void HDRGradientWindow::showEvent(QShowEvent* event)
{
    m_iChoice = -1;
    HDRInfoDialog::showEvent(event);
}
