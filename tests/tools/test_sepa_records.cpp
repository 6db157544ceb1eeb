// The selective painter's records: settings groups, round trips through an ini file, outside input
// mended on loading, brush values, the painter's state and its host.
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/painter.h"
#include "tools/selectivepainter/painterhost.h"
#include "tools/selectivepainter/paintparam.h"
#include "tools/selectivepainter/params.h"

#include <QLayout>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
// Gives a test its own temporary directory, so the ini file does not exist when the test starts
// and nothing carries over to the next one. QTemporaryDir removes the directory with the fixture.
class SePaIni : public ::testing::Test
{
protected:
    // Makes a new QSettings on the same path at each call. Destroying the object writes its
    // pending changes to the file, which is why the tests keep the writer in an inner block and
    // open a second one for loading.
    std::unique_ptr<QSettings> Open()
    {
        return std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("SelectivePainter.ini")),
                                           QSettings::IniFormat);
    }
    QString Path() const { return m_dir.filePath(QStringLiteral("SelectivePainter.ini")); }

private:
    QTemporaryDir m_dir;
};

// Format versions as handed to LoadData. With {2, 0} a mask finds its switch and intensity in its
// own group, with {1, 0} in the matching Type group.
const int kVersion2[2] = {2, 0};
const int kVersion1[2] = {1, 0};

SSePa_ImageTextureParam TextureRecord(int index)
{
    // The record id is the description's type plus one. EveryRecordRoundTrips loads the same
    // groups with the plain ids 3 for a texture and 2 for a composite, so a shifted enum would
    // show up there as differing records.
    SSePa_ImageTextureParam p(CSePa_MaskDescription::eTexture + 1, index);
    p.iTXT_TextureIdx = 812;
    p.iTXT_TextureQuality = 2;
    p.fTXT_ScaleRel = 0.3f;
    p.fTXT_PerspectiveVRel = 0.9f;
    p.fTXT_GammaBRel = 0.125f;
    p.fTXT_ColorSourceRel = 1.0f;
    return p;
}

SSePa_ImageTextureParam CompositeRecord(int index)
{
    SSePa_ImageTextureParam p(CSePa_MaskDescription::eComposite + 1, index);
    // The blank and the non-ASCII letter make the path pass through the ini file's escaping and
    // encoding, where a plain ASCII path would not show a loss.
    p.strCOM_ImagePath = QStringLiteral("/pictures/sky ü.png");
    p.bCOM_Tiling = true;
    p.iCOM_OriginalWidth = 4000;
    p.iCOM_OriginalHeight = 3000;
    p.fCOM_ZoomRel = 0.75f;
    p.fCOM_AspectRel = 0.1f;
    return p;
}
} // namespace

TEST_F(SePaIni, GroupNamesOfTheRecordIds)
{
    struct Case
    {
        int id, index;
        const char* group; // null: no group
    };
    // The index is padded to two digits, so 7 ends in "_07", and -1 adds no number at all: id 4
    // gives plain "Type_3D". The ids -1, 0 and 20 have no group name, whatever the index.
    const Case cases[] = {
        {4, -1, "Type_3D"},
        {13, 14, "Mask_Standard_14"},
        {2, 7, "Type_Composite_07"},
        {12, 12, "PaintParam_Colorize_12"},
        {19, 2, "Image_Composite_02"},
        {17, 0, "Mask_Colorfilter_00"},
        {0, 3, nullptr},
        {20, 3, nullptr},
        {-1, 3, nullptr},
    };
    auto settings = Open();
    for (const Case& c : cases)
    {
        SSePa_ParamBase key(c.id, c.index);
        // For an id without a group the call returns false and leaves the settings at the root.
        // endGroup() may therefore follow a true result only, since QSettings expects one for each
        // beginGroup().
        EXPECT_EQ(key.BeginSettingsGroup(*settings), c.group != nullptr) << c.id;
        EXPECT_EQ(settings->group(), c.group ? QString::fromLatin1(c.group) : QString()) << c.id;
        if (c.group) settings->endGroup();
    }
    // Another id in place of the record's own, with the record's index.
    SSePa_ParamBase mask(13, 4);
    ASSERT_TRUE(mask.BeginSettingsGroup(*settings, 1));
    EXPECT_EQ(settings->group(), QStringLiteral("Type_Standard_04"));
    settings->endGroup();
    EXPECT_EQ(MakeBufferFileName(QStringLiteral("/d"), QStringLiteral("CompositeImage"), 2),
              QStringLiteral("/d/CompositeImage02.dat"));
    EXPECT_EQ(MakeSelectivePainterIniPath(QStringLiteral("/d")), QStringLiteral("/d/SelectivePainter.ini"));
}

// Saves one record of each kind under different groups of one file, then loads them into new
// objects with the same id and index. The floats are compared exactly: a value that came back
// slightly rounded would fail.
TEST_F(SePaIni, EveryRecordRoundTrips)
{
    SSePa_MaskBufferParam mask(13, 14);
    mask.bOccupied = mask.bActive = true;
    mask.fIntensityRel = 0.3f;
    mask.iLayerFX = 17;
    SSePa_BufferParam image(19, 2);
    image.bOccupied = true;
    CSePa_PaintParam brush(7, 12, SSePa_PaintValues::RedEyesDefaults());
    // The first argument is the brush size, the fourth the softness and the fifth the tolerance.
    // The five numbers differ from each other, so two swapped keys would be noticed in the loaded
    // brush.
    brush.m_Values = SSePa_PaintValues(0.2f, 0.3f, 0.4f, 0.6f, 0.7f);
    brush.m_Values.m_bRayCastEnabled = true;
    {
        auto s = Open();
        // Image and texture records open their group themselves. The buffer records and the brush
        // below write into whatever group is current, so the caller has to begin and end it around
        // SaveData() or Save().
        TextureRecord(7).SaveImageTextureParams(*s);
        CompositeRecord(1).SaveImageTextureParams(*s);
        // The cast gives both list elements the same pointer type. Without it the braced list
        // would mix two types and the range-for could not deduce its element type.
        for (SSePa_BufferParam* p : {static_cast<SSePa_BufferParam*>(&mask), &image})
        {
            ASSERT_TRUE(p->BeginSettingsGroup(*s));
            p->SaveData(*s);
            s->endGroup();
        }
        ASSERT_TRUE(brush.m_Key.BeginSettingsGroup(*s));
        brush.Save(*s);
        s->endGroup();
    }
    // The writer above is gone by now, so its values have been handed over before this second
    // object reads them.
    auto s = Open();
    SSePa_ImageTextureParam texture(3, 7), composite(2, 1);
    texture.LoadImageTextureParams(*s, kVersion2);
    composite.LoadImageTextureParams(*s, kVersion2);
    EXPECT_FALSE(texture.DiffersFrom(TextureRecord(7)));
    EXPECT_EQ(texture.iTXT_TextureIdx, 812);
    EXPECT_FALSE(composite.DiffersFrom(CompositeRecord(1)));
    // The path, the tiling switch and the original size are compared one by one as well, so the
    // result does not rest on DiffersFrom() alone.
    EXPECT_EQ(composite.strCOM_ImagePath, CompositeRecord(1).strCOM_ImagePath);
    EXPECT_TRUE(composite.bCOM_Tiling);
    EXPECT_EQ(composite.iCOM_OriginalHeight, 3000);

    SSePa_MaskBufferParam mask2(13, 14);
    SSePa_BufferParam image2(19, 2);
    CSePa_PaintParam brush2(7, 12);
    for (SSePa_BufferParam* p : {static_cast<SSePa_BufferParam*>(&mask2), &image2})
    {
        ASSERT_TRUE(p->BeginSettingsGroup(*s));
        p->LoadData(*s, kVersion2);
        s->endGroup();
    }
    ASSERT_TRUE(brush2.m_Key.BeginSettingsGroup(*s));
    brush2.Load(*s);
    s->endGroup();
    EXPECT_TRUE(mask2.bOccupied && mask2.bActive && image2.bOccupied);
    EXPECT_EQ(mask2.fIntensityRel, 0.3f);
    EXPECT_EQ(mask2.iLayerFX, 17);
    EXPECT_TRUE(brush2.m_Values.m_bRayCastEnabled);
    EXPECT_FALSE(brush2.m_Values.m_bPickLuminanceEnabled);
    EXPECT_EQ(brush2.m_Values.m_fSoftnessRel, 0.6f);
    EXPECT_EQ(brush2.m_Values.m_fToleranceRel, 0.7f);
}

// Loads from an ini file that has no keys. A missing key leaves the member as it was before the
// load; it does not bring back the default. An unusable number is treated differently, see
// OutsideInputIsMendedOnLoading.
TEST_F(SePaIni, MissingKeysKeepTheCurrentValues)
{
    auto s = Open();
    CSePa_PaintParam brush(7, 0);
    brush.m_Values = SSePa_PaintValues(0.1f, 0.2f, 0.3f, 0.4f, 0.9f);
    ASSERT_TRUE(brush.m_Key.BeginSettingsGroup(*s));
    brush.Load(*s);
    s->endGroup();
    EXPECT_EQ(brush.m_Values.m_fBrushSizeRel, 0.1f);
    EXPECT_EQ(brush.m_Values.m_fToleranceRel, 0.9f);

    SSePa_MaskBufferParam mask(13, 0);
    mask.bActive = true;
    mask.fIntensityRel = 0.25f;
    ASSERT_TRUE(mask.BeginSettingsGroup(*s));
    mask.LoadData(*s, kVersion2);
    s->endGroup();
    EXPECT_TRUE(mask.bActive);
    EXPECT_EQ(mask.fIntensityRel, 0.25f);
}

// In the version 1 layout bOccupied stands in the mask's group, while bActive and fIntensityRel
// stand in the Type group of the same name and index. A mask with id 13 and index 4 thus combines
// Mask_Standard_04 with Type_Standard_04.
TEST_F(SePaIni, VersionOneKeepsTheSwitchInTheTypeGroup)
{
    {
        auto s = Open();
        s->setValue(QStringLiteral("Type_Standard_04/bActive"), true);
        s->setValue(QStringLiteral("Type_Standard_04/fIntensityRel"), 0.6f);
        s->setValue(QStringLiteral("Mask_Standard_04/bOccupied"), true);
        s->setValue(QStringLiteral("Mask_Colorfilter_04/bOccupied"), true);
        // A decoy: the layout matches that of the standard mask, but a colour-filter mask must not
        // pick the switch up from here.
        s->setValue(QStringLiteral("Type_Colorfilter_04/bActive"), true);
    }
    auto s = Open();
    SSePa_MaskBufferParam mask(13, 4);
    ASSERT_TRUE(mask.BeginSettingsGroup(*s));
    mask.LoadData(*s, kVersion1);
    // QSettings groups nest, so the Type group can't be reached by a plain beginGroup() inside the
    // mask's group. LoadData() has to leave the caller's group and enter it again, or the
    // endGroup() below would close the wrong level.
    EXPECT_EQ(s->group(), QStringLiteral("Mask_Standard_04")) << "the caller's group is open again";
    s->endGroup();
    EXPECT_TRUE(mask.bOccupied);
    EXPECT_TRUE(mask.bActive);
    EXPECT_FLOAT_EQ(mask.fIntensityRel, 0.6f);

    // Colour-filter masks were never kept elsewhere.
    SSePa_MaskBufferParam filter(17, 4);
    ASSERT_TRUE(filter.BeginSettingsGroup(*s));
    filter.LoadData(*s, kVersion1);
    s->endGroup();
    // Mask_Colorfilter_04 holds no bActive key, so the switch keeps the false it had on
    // construction, even though the Type group says true.
    EXPECT_FALSE(filter.bActive);
}

// Reads the file with a parser other than QSettings, which shows that the groups are ordinary ini
// sections under their plain names. Python 3 must be on the search path; if it can't be started,
// waitForFinished() returns false and the test stops there.
TEST_F(SePaIni, ConfigParserListsTheWrittenGroups)
{
    {
        auto s = Open();
        TextureRecord(12).SaveImageTextureParams(*s);
        SSePa_ImageTextureParam(4, -1).SaveImageTextureParams(*s); // 3D: group opened, no keys
        SSePa_MaskBufferParam mask(14, 3);
        // This also relies on the texture and 3D records having closed their groups again. A group
        // left open would become a prefix of the mask's name, and the section list below would
        // differ.
        ASSERT_TRUE(mask.BeginSettingsGroup(*s));
        mask.SaveData(*s);
        s->endGroup();
    }
    QProcess python;
    python.start(
        QStringLiteral("python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import configparser,sys\nc=configparser.RawConfigParser()\nc.read(sys.argv[1])\n"
                        "print(' '.join(c.sections()))"),
         Path()});
    ASSERT_TRUE(python.waitForFinished(30000));
    // The 3D record is absent because QSettings stores keys, and a group without keys leaves no
    // section behind. The mask comes first although it was written last, so the list does not
    // follow the order of saving.
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              QStringLiteral("Mask_Composite_03 Type_Texture_12"));
}

// Covers three ways of mending. Finite numbers out of range go to the nearest limit, a texture
// index out of range becomes -1 for no texture, and nan or inf gives way to a default. Clamping
// alone would not do for nan, as its comparisons are false.
TEST_F(SePaIni, OutsideInputIsMendedOnLoading)
{
    {
        auto s = Open();
        s->beginGroup(QStringLiteral("Type_Texture_00"));
        s->setValue(QStringLiteral("iTXT_TextureQuality"), 7);
        s->setValue(QStringLiteral("iTXT_TextureIdx"), 5000);
        s->setValue(QStringLiteral("fTXT_ScaleRel"), 1.7f);
        // Written as text, the way a hand-edited file would contain it. Qt's conversion to float
        // accepts "nan" and "inf", so these arrive as real non-finite numbers and not as failed
        // conversions.
        s->setValue(QStringLiteral("fTXT_GammaRRel"), QStringLiteral("nan"));
        s->setValue(QStringLiteral("fTXT_ImageStructureRel"), QStringLiteral("inf"));
        s->setValue(QStringLiteral("fTXT_ContrastRel"), -0.5f);
        s->endGroup();
        s->beginGroup(QStringLiteral("Type_Texture_01"));
        s->setValue(QStringLiteral("iTXT_TextureQuality"), -3);
        s->setValue(QStringLiteral("iTXT_TextureIdx"), -7);
        s->endGroup();
        s->setValue(QStringLiteral("Mask_Standard_00/iLayerFX"), 99);
        s->setValue(QStringLiteral("Mask_Standard_00/fIntensityRel"), QStringLiteral("nan"));
        s->setValue(QStringLiteral("Mask_Standard_01/iLayerFX"), -5);
        s->setValue(QStringLiteral("Mask_Standard_01/fIntensityRel"), 1.7f);
        s->setValue(QStringLiteral("PaintParam_Standard_00/m_fOpacityRel"), QStringLiteral("inf"));
        s->setValue(QStringLiteral("PaintParam_Standard_00/m_fSoftnessRel"), 1.7f);
    }
    auto s = Open();
    SSePa_ImageTextureParam high(3, 0), low(3, 1);
    // Differs from the default 0.5 on purpose. After loading nan, a result of 0.9 would mean the
    // current value was kept, which is right for a missing key but not for a bad one.
    high.fTXT_GammaRRel = 0.9f;
    high.LoadImageTextureParams(*s, kVersion2);
    low.LoadImageTextureParams(*s, kVersion2);
    // The quality runs from 0 to 2, so 7 becomes 2 and -3 becomes 0. The index is not clamped in
    // this way: 5000 and -7 both end as -1, since the nearest valid slot would show an unrelated
    // texture.
    EXPECT_EQ(high.iTXT_TextureQuality, 2);
    EXPECT_EQ(low.iTXT_TextureQuality, 0);
    EXPECT_EQ(high.iTXT_TextureIdx, -1);
    EXPECT_EQ(low.iTXT_TextureIdx, -1);
    EXPECT_EQ(high.fTXT_ScaleRel, 1.0f);
    EXPECT_EQ(high.fTXT_ContrastRel, 0.0f);
    EXPECT_EQ(high.fTXT_GammaRRel, 0.5f) << "nan takes the default";
    EXPECT_FLOAT_EQ(high.fTXT_ImageStructureRel, 0.2f) << "inf takes the default";

    struct Case
    {
        int index;
        int layerFX;
        float intensity;
    };
    // Both masks end with intensity 1 for different reasons: nan takes the default in the first,
    // 1.7 is clamped in the second. The layer effect 99 goes down to 68 and -5 goes up to 0.
    for (const Case c : {Case{0, 68, 1.0f}, Case{1, 0, 1.0f}})
    {
        SSePa_MaskBufferParam mask(13, c.index);
        mask.fIntensityRel = 0.2f;
        ASSERT_TRUE(mask.BeginSettingsGroup(*s));
        mask.LoadData(*s, kVersion2);
        s->endGroup();
        EXPECT_EQ(mask.iLayerFX, c.layerFX) << c.index;
        EXPECT_EQ(mask.fIntensityRel, c.intensity) << c.index;
    }
    // The set given on construction is remembered apart from the current values. The 0.9 set next
    // is a current value, so the infinite opacity falls back to the 0.5 of the set and not to 0.9.
    CSePa_PaintParam brush(7, 0, SSePa_PaintValues::BeautyDefaults());
    brush.m_Values.m_fOpacityRel = 0.9f;
    ASSERT_TRUE(brush.m_Key.BeginSettingsGroup(*s));
    brush.Load(*s);
    s->endGroup();
    EXPECT_EQ(brush.m_Values.m_fOpacityRel, 0.5f) << "inf takes the default set's value";
    EXPECT_EQ(brush.m_Values.m_fSoftnessRel, 1.0f);
    EXPECT_TRUE(std::isfinite(brush.m_Values.m_fOpacityRel));
}

TEST(SePaBrush, SizeAndRanges)
{
    CSePa_PaintParam p;
    // The setter prints the value as requested, before clamping: the output shows 1.7 while the
    // member holds 1. Capturing ends with GetCapturedStdout(), so the call with -0.2 prints
    // normally.
    testing::internal::CaptureStdout();
    p.SetBrushSizeRel(1.7f);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CSePa_PaintParam::SetBrushSizeRel() -> 1.7"),
              std::string::npos);
    EXPECT_EQ(p.m_Values.m_fBrushSizeRel, 1.0f);
    p.SetBrushSizeRel(-0.2f);
    EXPECT_EQ(p.m_Values.m_fBrushSizeRel, 0.0f);

    struct Case
    {
        float scale;
        int maximum;
    };
    // The maxima fit 1414 pixels times the scale, held between 2 and 1414. 0.5 gives 707, 2.0
    // stays at 1414, and 0.001 would give about 1.4 and is raised to the minimum of 2.
    for (const Case c : {Case{0.0005f, 2}, Case{2.0f, 1414}, Case{0.5f, 707}, Case{0.001f, 2}})
    {
        p.SetRanges(c.scale);
        EXPECT_EQ(p.m_iMaxBrushSize, c.maximum) << c.scale;
        EXPECT_EQ(p.m_iMinBrushSize, 2);
        EXPECT_TRUE(p.m_bRangesSet);
    }

    CSePa_PaintParam standard;
    EXPECT_EQ(standard.GetBrushSettings().iBrushSize, 2) << "ranges not set: every brush is 2 pixels";
    standard.SetRanges(0.5f);
    const SSePa_BrushSettings s = standard.GetBrushSettings();
    EXPECT_EQ(s.iBrushSize, 351);
    // The relative size reported here fits the overall maximum of 1414 and not the current one of
    // 707: 351 / 1414 is about 0.248, whereas 351 / 707 would be about 0.496.
    EXPECT_NEAR(s.fBrushSizeRel, 0.248f, 0.0005f);

    standard.m_fOpacityLower = 0.2f;
    standard.m_fOpacityUpper = 0.8f;
    // The relative opacity is spread between the two limits: 0.2 + 0.5 * (0.8 - 0.2) = 0.5. As the
    // relative value is 0.5 too, it takes the next check, where 1.0 gives 0.8, to show that the
    // limits are used.
    EXPECT_FLOAT_EQ(standard.GetBrushSettings().fOpacity, 0.5f);
    standard.m_Values.m_fOpacityRel = 1.0f;
    EXPECT_FLOAT_EQ(standard.GetBrushSettings().fOpacity, 0.8f);
    standard.Reset();
    // Reset() also withdraws the ranges, so SetRanges() has to be called again before the brush
    // size means anything.
    EXPECT_FALSE(standard.m_bRangesSet);
    EXPECT_EQ(standard.m_Values.m_fOpacityRel, 0.5f);
    EXPECT_EQ(standard.m_fOpacityLower, 0.0f);
}

// The shape follows the ray switch: 1 with rays, 2 without. The luminance switch changes the pick
// source from 1 to 2 while rays are on and leaves the shape alone.
TEST(SePaBrush, SwitchesChoosePickSourceAndShape)
{
    struct Case
    {
        bool rays, luminance;
        int pick, shape;
    };
    for (const Case c : {Case{false, false, 1, 2}, Case{true, true, 2, 1}, Case{true, false, 1, 1}})
    {
        CSePa_PaintParam p;
        p.m_Values.m_bRayCastEnabled = c.rays;
        p.m_Values.m_bPickLuminanceEnabled = c.luminance;
        EXPECT_EQ(p.GetBrushSettings().iPickSource, c.pick);
        EXPECT_EQ(p.GetBrushSettings().iBrushShapeMode, c.shape);
    }
}

TEST(SePaPainter, StampValidity)
{
    const QImage image(4, 4, QImage::Format_ARGB32);
    struct Case
    {
        QPoint view, at;
        int size;
        float rel;
        bool withImage, valid;
    };
    // The first stamp is valid and the others each spoil one condition: relative size above 0,
    // pixel size above 0, view position, image position, and an image that is present. The
    // position (10, 10) lies outside the 4 x 4 image and still counts, so users of a stamp must
    // check bounds themselves.
    const Case cases[] = {
        {{0, 0}, {10, 10}, 1, 0.001f, true, true},  {{0, 0}, {10, 10}, 1, 0.0f, true, false},
        {{0, 0}, {10, 10}, 0, 0.001f, true, false}, {{-1, 0}, {10, 10}, 1, 0.001f, true, false},
        {{0, 0}, {10, -1}, 1, 0.001f, true, false}, {{0, 0}, {10, 10}, 1, 0.001f, false, false},
    };
    for (const Case& c : cases)
    {
        SSePa_BrushStamp stamp;
        EXPECT_FALSE(stamp.IsValid());
        stamp.Set(c.view, c.at, c.size, c.rel, c.withImage ? image : QImage());
        EXPECT_EQ(stamp.IsValid(), c.valid) << c.size << " " << c.rel;
        stamp.Clear();
        EXPECT_FALSE(stamp.IsValid());
        // Clearing sets a negative position, which by itself already makes the stamp invalid.
        EXPECT_EQ(stamp.imagePos, QPoint(-1, -1));
    }
}

TEST(SePaPainter, ModesBlocksAndTheEffectRecord)
{
    CSePa_Painter painter;
    QSignalSpy stops(&painter, &CSePa_Painter::SigStopPainting);
    // Mode 0 selects nothing: the id 5 passed along is dropped and -1 reported. In mode 3 the same
    // id is kept.
    painter.SetActive(0, 5);
    EXPECT_EQ(painter.GetSelectedDataId(), -1);
    painter.SetActive(3, 5);
    EXPECT_EQ(painter.GetSelectedDataId(), 5);
    EXPECT_TRUE(painter.IsPaintMode());
    EXPECT_EQ(&painter.GetCurrentStamp(), &painter.GetCurrentStamp());
    // Kept for its address. Painting and picking have separate stamps, so the reference must be
    // fetched again after a change of mode.
    SSePa_BrushStamp* paintStamp = &painter.GetCurrentStamp();

    painter.SetActive(7, 2);
    EXPECT_FALSE(painter.IsPaintMode());
    EXPECT_NE(&painter.GetCurrentStamp(), paintStamp);
    // Ending a block that was not begun returns false and sends no signal, so the call may be made
    // at any time. After a real block, painting is stopped exactly once and the state returns to
    // 0.
    EXPECT_FALSE(painter.EndPickMaskBlock()) << "no block begun";
    EXPECT_EQ(stops.count(), 0);
    painter.BeginPickMaskBlock();
    EXPECT_TRUE(painter.EndPickMaskBlock());
    EXPECT_EQ(stops.count(), 1);
    EXPECT_EQ(painter.GetBlockState(), 0);

    painter.SetActive(8, 2);
    painter.BeginPickMaskBlock();
    EXPECT_EQ(painter.GetBlockState(), 0) << "only the pick-from-mask mode begins the block";

    // A reference to the painter's own record, so the reset below must be visible through it
    // without fetching it again. Two fields are changed first, otherwise fresh values could pass
    // for reset ones.
    SPEffectParams& record = painter.GetEffectParams();
    record.textureSlot[3] = 12;
    record.imageWidth = 40;
    painter.ResetEffectParams();
    // Slots and the work centre use -1 for none, because 0 could be a real value there; sizes and
    // zoom go back to 0.
    for (int slot : record.textureSlot)
        EXPECT_EQ(slot, -1);
    EXPECT_EQ(record.imageWidth, 0);
    EXPECT_EQ(record.workCentreX, -1);
    EXPECT_EQ(record.compositeZoom[0], 0.0f);
}

TEST(SePaPainter, MaskPixelOutsideIsZero)
{
    Helper::CMono16Buffer mask;
    EXPECT_EQ(mask.GetPixel(QPoint(0, 0)).value, 0) << "empty buffer";
    mask.Create(QSize(3, 2));
    // Pixels lie row by row, so at width 3 the element 5 is x = 2, y = 1 and the element 2 is x =
    // 2, y = 0.
    mask.GetData()[5] = 777;
    mask.GetData()[2] = 555;
    EXPECT_EQ(mask.GetPixel(QPoint(2, 1)).value, 777);
    EXPECT_EQ(mask.GetPixel(QPoint(3, 0)).value, 0);
    EXPECT_EQ(mask.GetPixel(QPoint(2, 0)).value, 555);
    // Here the offset alone would not reveal the error: 1 * 3 - 1 = 2 lies inside the buffer and
    // holds the 555. x and y have to be checked separately before they are combined.
    EXPECT_EQ(mask.GetPixel(QPoint(-1, 1)).value, 0);
    EXPECT_EQ(mask.GetPixel(QPoint(0, 2)).value, 0);
    EXPECT_TRUE(QVariant::fromValue(mask.GetPixel(QPoint(2, 1))).isValid());
}

namespace
{
// Installs itself as the global host for as long as it lives. The destructor takes the pointer
// back, so later tests don't reach a destroyed object.
class FakePainterHost : public ISelectivePainterHost
{
public:
    FakePainterHost() { SetSelectivePainterHost(this); }
    ~FakePainterHost() override { SetSelectivePainterHost(nullptr); }
    std::uint16_t* getResultImage(int& width, int& height) const override
    {
        width = 3;
        height = 2;
        // The interface hands out a writable pointer from a const method, hence the cast. The
        // array itself is not const, and the host keeps ownership.
        return const_cast<std::uint16_t*>(pixels);
    }
    // Room for 3 x 2 pixels of three 16-bit samples.
    std::uint16_t pixels[18] = {};
};
} // namespace

TEST(SePaPainter, ResultImageComesFromTheHost)
{
    CSePa_Painter painter;
    // Has to come before the fake host is constructed, as its constructor already installs it.
    EXPECT_FALSE(painter.GetResultImageView().IsValid()) << "no host installed";
    FakePainterHost host;
    const SImageView16 view = painter.GetResultImageView();
    // The same address means that the view refers to the host's pixels without copying them, so it
    // is valid only as long as the host is.
    EXPECT_EQ(view.data, host.pixels);
    EXPECT_EQ(view.width, 3);
    EXPECT_EQ(view.height, 2);
}

TEST(SePaPainter, ThumbnailContentAndNestedWidget)
{
    std::uint16_t pixels[3] = {};
    SImageView16 view;
    view.Init(pixels, QSize(1, 1));
    const SSePa_ThumbnailContent fromView(view);
    EXPECT_EQ(fromView.view.data, pixels);
    EXPECT_EQ(fromView.iTextureIdx, -1);
    EXPECT_FALSE(SSePa_ThumbnailContent(SImageView16()).view.IsValid());
    // A negative slot means no texture: any such number becomes -1, and both flags are dropped
    // even though they were passed as true.
    const SSePa_ThumbnailContent none(-4, true, true);
    EXPECT_EQ(none.iTextureIdx, -1);
    EXPECT_FALSE(none.bMarked || none.bUserTexture);
    const SSePa_ThumbnailContent slot(812, true, false);
    EXPECT_EQ(slot.iTextureIdx, 812);
    EXPECT_TRUE(slot.bMarked);

    CNestedControlWidget nested;
    // The widget starts hidden with an empty layout in place, so its owner has to add the controls
    // and show it.
    EXPECT_TRUE(nested.isHidden());
    EXPECT_TRUE(nested.testAttribute(Qt::WA_TranslucentBackground));
    ASSERT_NE(nested.layout(), nullptr);
    EXPECT_EQ(nested.layout()->count(), 0);
}
