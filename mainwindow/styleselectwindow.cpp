/*
 * Lets the user pick an interface colour and a round or square design, keeping the picks apart
 * from the confirmed values until they are accepted. A press or drag on the field arrives as
 * fractions through valueSelected; updateColorField redraws the field for them and takes the
 * picked colour from that drawing. setCurrentStyle has to run before the dialog is shown, because
 * showEvent derives the brightness and the field position from the confirmed colour.
 * confirmClicked copies the picks over the confirmed values, while discardClicked leaves those as
 * they were.
 */
#include "mainwindow/styleselectwindow.h"

#include "engine/views/uidraw.h"
#include "helper/threadsafepixmap.h"
#include "mainwindow/hdrmainwindow.h"
#include "gui/pushbuttons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace
{
constexpr int kFieldWidth = 350;
constexpr int kFieldHeight = 150;
constexpr int kSwatchSize = 150;
// The nearest-colour search runs on a finer grid across than down, as the hues change faster.
constexpr int kSearchWidth = 400;
constexpr int kSearchHeight = 100;
// Colours whose components add up to this or more open the bright variant of the field.
constexpr int kBrightSum = 384;

QString ToolTip(const QString& text)
{
    // The text is inserted as markup without escaping, so a translation containing "<" or "&"
    // would be read as HTML.
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

QPixmap PixmapOf(const QImage& image)
{
    // The pixmap is returned by value and so outlives the local wrapper.
    SThreadSafePixmap pixmap(&image);
    return pixmap.m_Pixmap;
}
} // namespace

// The lower bound of 1 on the size avoids a division by zero. In a label 350 pixels wide, x = 175
// gives 0.5, while x = -10, reached by dragging out of the label, gives 0.001.
void HDRStyleColorLabel::PositionToFractions(const QPointF& position, int width, int height, float* x,
                                             float* y)
{
    *x = std::clamp(float(position.x()) / float(std::max(width, 1)), 0.001f, 0.999f);
    *y = std::clamp(float(position.y()) / float(std::max(height, 1)), 0.001f, 0.999f);
}

void HDRStyleColorLabel::report(const QPointF& position)
{
    float x = 0.0f;
    float y = 0.0f;
    PositionToFractions(position, width(), height(), &x, &y);
    emit valueSelected(x, y);
}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    report(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // Moves without a held button are passed over, so hovering does not change the pick.
    if (event->buttons() != Qt::NoButton) report(event->position());
}

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    auto* groupLayout = new QVBoxLayout(group);

    const QString frame =
        QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }");
    m_pColorField = new HDRStyleColorLabel(group);
    m_pColorField->setFixedSize(kFieldWidth, kFieldHeight);
    m_pColorField->setScaledContents(true);
    m_pColorField->setStyleSheet(frame);
    m_pColorSwatch = new QLabel(group);
    m_pColorSwatch->setFixedSize(kSwatchSize, kSwatchSize);
    m_pColorSwatch->setStyleSheet(frame);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(m_pColorField, 0, Qt::AlignLeft | Qt::AlignVCenter);
    fieldRow->addWidget(m_pColorSwatch, 0, Qt::AlignRight | Qt::AlignVCenter);
    groupLayout->addLayout(fieldRow);

    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    // These are starting states only: showEvent recomputes the bright box from the confirmed
    // colour, and setCurrentStyle sets the round box.
    m_pBrightCheckBox->setChecked(true);
    m_pBorderCheckBox->setChecked(true);
    auto* boxRow = new QHBoxLayout;
    boxRow->addWidget(m_pBrightCheckBox);
    boxRow->addWidget(m_pBorderCheckBox);
    groupLayout->addLayout(boxRow);

    m_pConfirmButton = new QPushButton(tr("Übernehmen"), group);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), group);
    GUI::SetTextButtonSize(m_pConfirmButton, 86, 34);
    GUI::SetTextButtonSize(m_pDiscardButton, 86, 34);
    HDRMainWindow::styleCancelButton(m_pDiscardButton);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(m_pConfirmButton);
    buttonRow->addWidget(m_pDiscardButton);
    groupLayout->addLayout(buttonRow);
    mainLayout()->addWidget(group);

    m_pColorField->setToolTip(ToolTip(tr("Tooltip ColorSelectLabel")));
    m_pColorSwatch->setToolTip(ToolTip(tr("Tooltip ColorLabel")));
    m_pBrightCheckBox->setToolTip(ToolTip(tr("Tooltip helles Design")));
    m_pBorderCheckBox->setToolTip(ToolTip(tr("Tooltip rundes Design")));
    m_pConfirmButton->setToolTip(ToolTip(tr("tooltip Übernehmen")));
    m_pDiscardButton->setToolTip(ToolTip(tr("tooltip Verwerfen")));

    connect(m_pColorField, &HDRStyleColorLabel::valueSelected, this,
            &HDRStyleSelectWindow::styleColorSelected);
    // The boxes are connected by clicked, which setChecked does not emit, so presetting them from
    // code runs none of these slots.
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

// Sets the picked values along with the confirmed ones, so that confirming without touching the
// round box keeps the preset design. Nothing is drawn here; the field follows in showEvent.
void HDRStyleSelectWindow::setCurrentStyle(int colour, bool round)
{
    m_iConfirmedColor = colour;
    m_iPickedColor = colour;
    m_bConfirmedBorder = round;
    m_bPickedBorder = round;
    m_pBorderCheckBox->setChecked(round);
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    m_fPosX = x;
    m_fPosY = y;
    updateColorField();
}

void HDRStyleSelectWindow::brightCheckBoxClicked()
{
    updateColorField();
}

void HDRStyleSelectWindow::borderCheckBoxClicked()
{
    m_bPickedBorder = m_pBorderCheckBox->isChecked();
}

void HDRStyleSelectWindow::discardClicked()
{
    close();
}

// Both buttons end in the same close(), so the confirmed members, not the way the dialog closes,
// tell the caller what was chosen.
void HDRStyleSelectWindow::confirmClicked()
{
    m_iConfirmedColor = m_iPickedColor;
    m_bConfirmedBorder = m_bPickedBorder;
    close();
}

void HDRStyleSelectWindow::done(int result)
{
    HDRInfoDialog::done(result);
}

// The single place where the field, the swatch and m_iPickedColor are renewed together, from
// m_fPosX, m_fPosY and the bright box. Change those first, then call this.
void HDRStyleSelectWindow::updateColorField()
{
    // At four bytes a pixel a row takes 1400 bytes without padding, so the bits can be passed as
    // one run of 32-bit values.
    QImage field(kFieldWidth, kFieldHeight, QImage::Format_ARGB32);
    m_iPickedColor =
        MP_UI_DrawStyleColorField(reinterpret_cast<std::uint32_t*>(field.bits()), kFieldWidth, kFieldHeight,
                                  kFieldWidth, m_fPosX, m_fPosY, m_pBrightCheckBox->isChecked());
    m_pColorField->setPixmap(PixmapOf(field));
    QImage swatch(kSwatchSize, kSwatchSize, QImage::Format_ARGB32);
    // The alpha byte is forced to 255, since a plain RGB value would otherwise fill the swatch
    // with a transparent colour.
    swatch.fill(QColor::fromRgba(0xFF000000u | std::uint32_t(m_iPickedColor)));
    m_pColorSwatch->setPixmap(PixmapOf(swatch));
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    // Adds the red, green and blue bytes: 0x808080 gives 3 * 128 = 384 and counts as bright,
    // 0xFF0000 gives 255 and counts as dark.
    const int sum =
        ((m_iConfirmedColor >> 16) & 0xFF) + ((m_iConfirmedColor >> 8) & 0xFF) + (m_iConfirmedColor & 0xFF);
    // The box must be set before the search, which looks in the variant the box selects. The
    // redraw comes last because it needs the position found.
    m_pBrightCheckBox->setChecked(sum >= kBrightSum);
    MP_UI_FindStyleColorFieldPos(kSearchWidth, kSearchHeight, m_iConfirmedColor,
                                 m_pBrightCheckBox->isChecked(), &m_fPosX, &m_fPosY);
    updateColorField();
    HDRInfoDialog::showEvent(event);
}
