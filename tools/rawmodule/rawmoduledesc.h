#pragma once

// The descriptors the RAW module's controls are generated from: which item a control is, which
// RAW value it edits, from which image size on it is offered, and what it shows. The three tables
// (sliders, spin boxes, check boxes) are filled once and never change.
//
// Item ids: 0..105 the generated items, 107 a separator, 108 a headline; 4, 68 and 72 are custom
// controls, 98..105 stand in the colour-filter group without a descriptor.

#include "document/rawmoduledata.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

constexpr int kRawItemCount = 106;
constexpr int kRawItemSeparator = 107;
constexpr int kRawItemHeadline = 108;

// The module's tooltips: the translated key set as a heading.
inline QString RawModuleToolTip(const QString& text)
{
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

struct SRawModuleValueDescBase
{
    int iItem = -1;
    int iMinImageSize = -1; // -1 or 0: every image; else the shorter side needs at least this

    SRawModuleValueDescBase() = default;
    SRawModuleValueDescBase(int item, int minImageSize) : iItem(item), iMinImageSize(minImageSize) {}
    SRawModuleValueDescBase(const SRawModuleValueDescBase&) = default;
    SRawModuleValueDescBase& operator=(const SRawModuleValueDescBase&) = default;
    virtual ~SRawModuleValueDescBase() = default;

    // Enters the edited value into the list of values in use; layout descriptors edit nothing.
    virtual void ActivateValue() const {}
    // Offered for a series image of this size (0 × 0: no image).
    bool IsOffered(int imageWidth, int imageHeight) const;
};

template <typename E> struct SRawModuleValueDesc : SRawModuleValueDescBase
{
    int eValue = -1;

    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(int item, int minImageSize, int value)
        : SRawModuleValueDescBase(item, minImageSize), eValue(value)
    {
    }
    void ActivateValue() const override;
};

// Enter eValue into the active float values, or the active switches.
template <> void SRawModuleValueDesc<SRawModuleData::EValueFloat>::ActivateValue() const;
template <> void SRawModuleValueDesc<SRawModuleData::EValueBool>::ActivateValue() const;

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat>
{
    using SRawModuleValueDesc::SRawModuleValueDesc;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool>
{
    using SRawModuleValueDesc::SRawModuleValueDesc;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc
{
    int iMinimum = 0;
    int iMaximum = 0;
    int iDefault = 0;
    QString strGradient; // stop list of the groove's horizontal gradient
    QString strCaption;
    QString strLowLabel;  // at the minimum end
    QString strHighLabel; // at the maximum end
    QString strUnit;
    QString strToolTip;

    SRawModuleSliderDesc() = default;
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int minimum,
                         int maximum, int defaultValue, const QString& caption, const QString& lowLabel,
                         const QString& highLabel, const QString& unit, const QString& gradient,
                         const QString& toolTip);
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc
{
    int iMinimum = 0;
    int iMaximum = 0;
    int iDefault = 0;
    QString strStyleSheet;
    QString strToolTip;

    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat>& value, int minimum,
                          int maximum, int defaultValue, const QString& styleSheet, const QString& toolTip);
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc
{
    bool bDefault = false;
    int iParam = 0; // kept with the descriptor; nothing reads it
    QString strCaption;
    QString strToolTip;

    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool>& value, bool defaultValue,
                           int param, const QString& caption, const QString& toolTip);
};

struct SRawModuleHeadlineDesc : SRawModuleValueDescBase
{
    QString strText;
    explicit SRawModuleHeadlineDesc(const QString& text)
        : SRawModuleValueDescBase(kRawItemHeadline, -1), strText(text)
    {
    }
};

struct SRawModuleSeperatorDesc : SRawModuleValueDescBase
{
    int iHeight = 0; // before the line's 7 pixels
    bool bLine = false;
    SRawModuleSeperatorDesc(int height = 0, bool line = false)
        : SRawModuleValueDescBase(kRawItemSeparator, -1), iHeight(height), bLine(line)
    {
    }
};

struct SRawModuleCustomControlDesc : SRawModuleValueDescBase
{
    explicit SRawModuleCustomControlDesc(int item) : SRawModuleValueDescBase(item, -1) {}
};

// One table of descriptors in the order they were appended.
template <typename T> class CRawModuleDescContainer : public QObject
{
public:
    CRawModuleDescContainer() : QObject(nullptr) {}

    int Count() const { return static_cast<int>(m_descs.size()); }
    // The descriptor at the index; the empty descriptor outside the table.
    const T& At(int index) const { return index >= 0 && index < Count() ? m_descs[index] : m_empty; }
    // The first descriptor of the item, nullptr when there is none.
    const T* Find(int item) const
    {
        for (const T& d : m_descs)
            if (d.iItem == item) return &d;
        return nullptr;
    }
    void Append(const T& desc) { m_descs.append(desc); }

private:
    T m_empty;
    QVector<T> m_descs;
};

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleSpinBoxDescContainer();
};

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT
public:
    CRawModuleCheckBoxDescContainer();
};

// Owns the three tables: built slider, spin box, check box; destroyed in reverse.
class CRawModuleValueContainer : public QObject
{
    Q_OBJECT
public:
    explicit CRawModuleValueContainer(QObject* parent);
    ~CRawModuleValueContainer() override;

    const CRawModuleSliderDescContainer& Sliders() const { return *m_sliders; }
    const CRawModuleSpinBoxDescContainer& SpinBoxes() const { return *m_spinBoxes; }
    const CRawModuleCheckBoxDescContainer& CheckBoxes() const { return *m_checkBoxes; }

private:
    std::unique_ptr<CRawModuleSliderDescContainer> m_sliders;
    std::unique_ptr<CRawModuleSpinBoxDescContainer> m_spinBoxes;
    std::unique_ptr<CRawModuleCheckBoxDescContainer> m_checkBoxes;
};
