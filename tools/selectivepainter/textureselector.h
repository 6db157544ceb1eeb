#pragma once

#include "helper/imagebuffers.h"

#include <QDialog>

#include <array>

class HDRSlider;
class QButtonGroup;
class QPushButton;

// A grid shape of the texture selector; all zero when it does not fit the screen.
struct STextureGridLayout
{
    int columns = 0;
    int rows = 0;
    int iconSize = 0;
    int margin = 0;
};

// A small modal dialog showing the textures of a slider's range as thumbnail buttons; returns the
// texture the user clicks. The grid is the smallest of 17 shapes that holds the whole range.
class CTextureSelector : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kGrids = 17;
    static constexpr int kRows = 5;
    static constexpr int kColumns = 10;

    explicit CTextureSelector(QWidget* parent = nullptr);

    // The chosen texture index, or the slider's value when nothing was chosen or the range cannot be
    // shown.
    int SelectForSlider(HDRSlider* slider);

    // The grid table for an available width and height.
    void ComputeLayouts(int width, int height);
    const STextureGridLayout& Layout(int grid) const { return m_Layouts[static_cast<std::size_t>(grid)]; }
    // The lowest grid holding `count` buttons (16 when none does).
    static int ChooseGrid(int count);
    int ChosenGrid() const { return m_iGrid; }
    QPushButton* Button(int row, int column) const
    {
        return m_Buttons[static_cast<std::size_t>(row * kColumns + column)];
    }
    // Lays out the buttons for the range (minimum, maximum) around the value; the dialog's show does
    // this for the slider's range.
    void Prepare(int minimum, int maximum, int value);
    void FillGrid();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnTextureSelected(int index);

private:
    void ResetButtons();

    int m_iAvailableWidth = 0;
    int m_iAvailableHeight = 0;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    int m_iValue = -1;
    int m_iGrid = 0;
    std::array<STextureGridLayout, kGrids> m_Layouts{};
    Helper::CGrowingBuffer<unsigned int> m_Pixels;
    std::array<QPushButton*, kRows * kColumns> m_Buttons{};
    QButtonGroup* m_pGroup = nullptr;
};
