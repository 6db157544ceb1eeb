/*
 * Shows a modal grid of texture thumbnails and returns the texture index chosen for a slider.
 * SelectForSlider runs the whole sequence: it measures the screen, computes the icon size for each
 * grid shape, takes range and value from the slider and opens the dialog. The thumbnails are drawn
 * only in showEvent, so layouts and range must be set before the dialog appears. A pressed button
 * passes its group id, which is the texture index, to OnTextureSelected; closing the dialog
 * without a choice leaves the slider's value as the result.
 */
#include "tools/selectivepainter/textureselector.h"

#include "engine/image/display.h"
#include "gui/accessibility.h"
#include "gui/hdrslider.h"
#include "gui/modalseam.h"
#include "gui/styletokens.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace
{
// Columns x rows of the 17 shapes; the button counts grow strictly.
constexpr int kShapes[CTextureSelector::kGrids][2] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3},
                                                      {5, 3}, {6, 3}, {7, 3}, {6, 4}, {7, 4}, {6, 5},
                                                      {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};

// Falls back to 1024 x 768 when there is no primary screen, so the layouts can still be computed.
QRect ScreenGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}
} // namespace

CTextureSelector::CTextureSelector(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowModality(Qt::WindowModal);
    auto* outer = new QVBoxLayout(this);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->setSizeConstraint(QLayout::SetMinimumSize);
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    outer->addLayout(grid);
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(false);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
        {
            auto* button = new QPushButton(this);
            grid->addWidget(button, r, c);
            m_pGroup->addButton(button);
            // Stored row by row. The array has to cover the widest shape, 10 columns, and the
            // tallest, 5 rows.
            m_Buttons[static_cast<std::size_t>(r * kColumns + c)] = button;
        }
    GUI::HearAsRadioButtons(m_pGroup);
    // idPressed fires when the mouse button goes down, so the dialog closes without waiting for
    // the release.
    connect(m_pGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
    ResetButtons();
}

void CTextureSelector::ComputeLayouts(int width, int height)
{
    m_iAvailableWidth = width;
    m_iAvailableHeight = height;
    for (int i = 0; i < kGrids; ++i)
    {
        const int c = kShapes[i][0], r = kShapes[i][1];
        STextureGridLayout& entry = m_Layouts[static_cast<std::size_t>(i)];
        entry = STextureGridLayout();
        // The 10 pixels are the margin of 5 on both sides of the icon. For an area of 716 x 537
        // the shape 10 x 5 gives min(71 - 10, 107 - 10) = 61. A cell of 10 pixels or less keeps
        // the default entry.
        if (width / c > 10 && height / r > 10) entry = {c, r, std::min(width / c - 10, height / r - 10), 5};
    }
}

// Returns the first shape with enough cells, which is the smallest only because the counts in
// kShapes grow: 13 textures get 5 x 3 = 15 cells. Above 50 the last shape is used.
int CTextureSelector::ChooseGrid(int count)
{
    for (int i = 0; i < kGrids; ++i)
        if (kShapes[i][0] * kShapes[i][1] >= count) return i;
    return kGrids - 1;
}

void CTextureSelector::Prepare(int minimum, int maximum, int value)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iValue = value;
    // Both ends count: 0 to 7 makes 8 textures.
    m_iCount = maximum - minimum + 1;
    m_iGrid = ChooseGrid(m_iCount);
}

int CTextureSelector::SelectForSlider(HDRSlider* slider)
{
    if (!slider) return -1;
    const QRect screen = ScreenGeometry();
    const float factor = 0.7f;
    ComputeLayouts(static_cast<int>(static_cast<double>(screen.width()) * factor),
                   static_cast<int>(static_cast<double>(screen.height()) * factor));
    Prepare(slider->minimum(), slider->maximum(), slider->value());
    // A range that cannot be shown leaves the slider's value as it is, without opening the dialog.
    if (m_iMinimum < 0 || m_iMaximum < 0 || m_iValue < 0 || m_iCount <= 0) return slider->value();
    GUI::ExecModal(*this);
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int index)
{
    // Negative ids belong to buttons without a texture.
    if (index < 0) return;
    m_iValue = index;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    FillGrid();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::ResetButtons()
{
    // Ids below 0 mark buttons without a texture (the group reserves -1 itself).
    int unused = -2;
    for (QPushButton* button : m_Buttons)
    {
        button->hide();
        button->setIcon(QIcon());
        button->setEnabled(false);
        // Counting down gives each button an id of its own, so none can match a texture index.
        m_pGroup->setId(button, unused--);
    }
    adjustSize();
}

void CTextureSelector::FillGrid()
{
    // Clears icons and ids of the previous showing first; an old id could otherwise equal one
    // assigned below.
    ResetButtons();
    if (m_iMinimum < 0 || m_iMaximum < 0 || m_iValue < 0 || m_iCount <= 0) return;
    const STextureGridLayout& entry = m_Layouts[static_cast<std::size_t>(m_iGrid)];
    const int s = entry.iconSize, m = entry.margin;
    if (entry.columns <= 0 || entry.rows <= 0 || s <= 0) return;
    m_Pixels.tCreate(static_cast<std::uint32_t>(s * s), Helper::eCP_ON_CREATE);
    unsigned int selection = 0;
    const QColor frame = GUI::StyleTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), &selection)
                             ? QColor::fromRgb(selection)
                             : QColor(Qt::red);
    int index = m_iMinimum;
    for (int r = 0; r < entry.rows; ++r)
        for (int c = 0; c < entry.columns; ++c, ++index)
        {
            QPushButton* button = Button(r, c);
            button->setFixedSize(s + 2 * m, s + 2 * m);
            button->setIconSize(QSize(s, s));
            button->show();
            // The button is already visible here, so a cell past the maximum or with a failed
            // drawing stays as an empty, disabled button and the grid keeps its shape.
            if (index > m_iMaximum ||
                MP_MT_DrawTextureThumbnail(s, s, m_Pixels.GetData(), static_cast<unsigned>(index)) != 1)
                continue;
            QImage image(reinterpret_cast<const uchar*>(m_Pixels.GetData()), s, s, s * 4,
                         QImage::Format_ARGB32);
            // The image above only wraps m_Pixels, which the next cell overwrites; the copy has
            // its own pixels to paint on.
            image = image.copy();
            if (index == m_iValue)
            {
                QPainter p(&image);
                p.setPen(frame);
                // drawRect covers one pixel more than the rectangle's width, so s - 2 puts the
                // line on the outermost pixels. The three calls draw nested rings, each one pixel
                // further in, the last one dark.
                p.drawRect(QRect(QPoint(0, 0), QPoint(s - 2, s - 2)));
                p.drawRect(QRect(QPoint(1, 1), QPoint(s - 3, s - 3)));
                p.setPen(QColor(46, 46, 46));
                p.drawRect(QRect(QPoint(2, 2), QPoint(s - 4, s - 4)));
            }
            button->setIcon(QIcon(QPixmap::fromImage(image)));
            button->setEnabled(true);
            m_pGroup->setId(button, index);
        }
    adjustSize();
    const QRect screen = ScreenGeometry();
    const QRect own = frameGeometry();
    // The size must be final before this step. The window is shifted by the distance between the
    // two centres, frame included: screen centre 511 and window centre 199 move it right by 312.
    move(pos() + QPoint((screen.left() + screen.right()) / 2 - (own.left() + own.right()) / 2,
                        (screen.top() + screen.bottom()) / 2 - (own.top() + own.bottom()) / 2));
}
