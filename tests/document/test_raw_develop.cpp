// The series' RAW development with its own calculation: the progress of a series with lens
// geometry, the selective painter's masks moved with the images, and a DNG as the camera wrote it.
#include "test_series_fixture.h"

#include "document/cameradescription.h"
#include "document/imagefile.h"
#include "document/rawadjust.h"
#include "document/rawmoduledata.h"
#include "engine/raw/chain.h"
#include "services/progress.h"

#include "support/dng_writer.h"
#include "support/raw_values.h"

#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace SeriesTest;

namespace
{
struct SStep
{
    std::string key;
    int width, height;
    const std::uint16_t* image;
    float start, span;
};

std::vector<SStep>& Steps()
{
    static std::vector<SStep> steps;
    return steps;
}

int RecordStep(const char* key, int width, int height, std::uint16_t* source, std::uint16_t*, int, int,
               Params*, int, float start, float span, bool, bool)
{
    Steps().push_back({key, width, height, source, start, span});
    return 0;
}

// Keeps the fractions reported to step 22.
class FractionRun : public ProgressRun
{
public:
    FractionRun()
    {
        m_vSteps.push_back({22, 0.0f});
        connect(
            this, &ProgressRun::sendMessage, this,
            [this](SMessage m, f32)
            {
                if (m.m_iStepId == 22 && m.m_fProgress >= 0.0f) fractions.push_back(m.m_fProgress);
            },
            Qt::DirectConnection);
        g_pProgressThread = this;
    }
    ~FractionRun() override { g_pProgressThread = nullptr; }
    void finish() override {}
    std::vector<float> fractions;
};

// The painter's buffers: two effect masks (one switched off in the painter, both handed), an absent
// slot, a composite with its mask and a colour-filter mask, at a size of their own.
class FakePainter : public IPainterMaskBuffers
{
public:
    FakePainter()
        : mask(20 * 15, 100), offMask(20 * 15, 200), compositeMask(20 * 15, 300), picture(20 * 15 * 3, 400)
    {
    }
    std::vector<SPainterMaskBuffer> OccupiedBuffers() override
    {
        return {{SPainterMaskBuffer::eEffectMask, 0, mask.data(), 20, 15},
                {SPainterMaskBuffer::eEffectMask, 4, offMask.data(), 20, 15},
                {SPainterMaskBuffer::eEffectMask, 5, nullptr, 20, 15},
                {SPainterMaskBuffer::eCompositeMask, 1, compositeMask.data(), 20, 15},
                {SPainterMaskBuffer::eComposite, 1, picture.data(), 20, 15},
                {SPainterMaskBuffer::eColorFilterMask, 7, offMask.data(), 20, 15}};
    }
    void GeometryDone() override { ++done; }
    std::vector<std::uint16_t> mask, offMask, compositeMask, picture;
    int done = 0;
};

class RawDevelop : public SeriesFixture
{
protected:
    void SetUp() override
    {
        SeriesFixture::SetUp();
        m_old = MP_SetRawStepRunner(&RecordStep);
        Steps().clear();
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        MP_SetRawStepRunner(m_old);
        SeriesFixture::TearDown();
    }

private:
    MP_RawStepRunner m_old = nullptr;
};
} // namespace

TEST_F(RawDevelop, GeometryLeavesTheLastTenthsToTheMasks)
{
    CExposureSeries series;
    CExposure* master = AddExposure(series, 40, 30, 1, 0.4f);
    series.SetMaster(master);
    AddExposure(series, 40, 30, 2, 0.5f);
    AddExposure(series, 40, 30, 3, 0.6f);
    auto values = std::make_shared<SRawModuleData>();
    values->block = TestSupport::NeutralRawValues();
    *values->FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f;
    *values->FloatValue(SRawModuleData::eDISTORTION_LENS) = 0.6f;
    FakePainter painter;
    IPainterMaskBuffers* oldPainter = SetPainterMaskBuffers(&painter);
    FractionRun run;
    testing::internal::CaptureStdout();
    series.DevelopRAW(values);
    const std::string out = testing::internal::GetCapturedStdout();
    SetPainterMaskBuffers(oldPainter);

    // Three images of two steps, then the five present buffers.
    ASSERT_EQ(Steps().size(), 6u + 5u);
    const float share = 0.7f, total = 0.001f + 131.2f + 361.2f;
    float last = -1.0f;
    for (int k = 0; k < 3; ++k)
    {
        const SStep& ev = Steps()[2 * k];
        const SStep& geometry = Steps()[2 * k + 1];
        EXPECT_EQ(ev.key, "MP_calcPixelExposureValue");
        EXPECT_EQ(geometry.key, "MP_calcPixelRAWGeometry");
        EXPECT_EQ(ev.image, series.GetExposure(k)->m_pImage);
        EXPECT_NEAR(ev.start, share * k / 3.0f, 1e-5f);
        EXPECT_NEAR(geometry.start, share * k / 3.0f + 131.2f / total * share / 3.0f, 1e-5f);
        EXPECT_NEAR(geometry.start + geometry.span, share * (k + 1) / 3.0f, 1e-4f);
        EXPECT_GT(ev.start, last);
        last = geometry.start;
    }
    EXPECT_LT(last, 0.7f);

    // The masks: every present one moved once at its own size, the picture as its own work buffer.
    int pictures = 0;
    for (std::size_t i = 6; i < Steps().size(); ++i)
    {
        EXPECT_EQ(Steps()[i].key, "MP_calcPixelRAWGeometry");
        EXPECT_EQ(Steps()[i].width, 20);
        EXPECT_EQ(Steps()[i].height, 15);
        if (Steps()[i].image == painter.picture.data()) ++pictures;
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(painter.done, 1);
    EXPECT_EQ(painter.offMask[0], 200); // the recorder moves nothing: the copy back kept the samples
    EXPECT_NE(out.find("RAWAdjust EffectMask: 4\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("RAWAdjust EffectMask: 5\n"), std::string::npos);
    EXPECT_NE(out.find("RAWAdjust ColorFilterMask: 7\n"), std::string::npos);

    // Step 22: the images up to 0.7, then the masks from 0.7 to 0.9, never backwards.
    ASSERT_FALSE(run.fractions.empty());
    EXPECT_TRUE(std::is_sorted(run.fractions.begin(), run.fractions.end()));
    const auto masks =
        std::find_if(run.fractions.begin(), run.fractions.end(), [](float f) { return f > 0.7001f; });
    ASSERT_NE(masks, run.fractions.end());
    EXPECT_NEAR(*(masks - 1), 0.7f, 1e-5f);
    EXPECT_FLOAT_EQ(run.fractions.back(), 0.9f);
    EXPECT_EQ(run.fractions.end() - masks, 5 + 1);
}

TEST_F(RawDevelop, WithoutGeometryTheMasksStayAndTheImagesTakeTheWholeStep)
{
    CExposureSeries series;
    series.SetMaster(AddExposure(series, 40, 30, 1, 0.4f));
    auto values = std::make_shared<SRawModuleData>();
    values->block = TestSupport::NeutralRawValues();
    *values->FloatValue(SRawModuleData::eEXPOSE_EV) = 0.55f;
    values->block.autoFit = 1; // alone no geometry
    FakePainter painter;
    IPainterMaskBuffers* oldPainter = SetPainterMaskBuffers(&painter);
    series.DevelopRAW(values);
    SetPainterMaskBuffers(oldPainter);
    ASSERT_EQ(Steps().size(), 1u);
    EXPECT_NEAR(Steps()[0].span, 131.2f / (131.201f), 1e-5f);
    EXPECT_EQ(painter.done, 0);
}

TEST_F(RawDevelop, ADngNamesItsCameraAndNeutralValuesKeepIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("IMG_0001.dng");
    ASSERT_TRUE(TestSupport::WriteTestDng(path, "Velorin Optics", "Testcam 5"));

    // Other readers see the camera the file was given.
    QProcess identify;
    identify.start("raw-identify", {"-v", path});
    ASSERT_TRUE(identify.waitForFinished(30000));
    const QString text = QString::fromLatin1(identify.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Camera: Velorin Optics Testcam 5")) << text.toStdString();
    QProcess exiftool;
    exiftool.start("exiftool", {"-s3", "-Make", "-Model", path});
    ASSERT_TRUE(exiftool.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(exiftool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"Velorin Optics", "Testcam 5"}));

    // The program's loader: 64 × 48 and the camera from the file's own tags.
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    ASSERT_NE(bitmap, nullptr);
    CExposure e;
    ASSERT_TRUE(e.Load(path, bitmap));
    EXPECT_EQ(e.m_iWidth, 64);
    EXPECT_EQ(e.m_iHeight, 48);
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
    e.LoadExif();
    e.m_bMaster = true;
    EXPECT_EQ(GetCameraName({&e}, false), "Velorin Optics Testcam 5");

    // Neutral values develop the image to itself.
    MP_SetRawStepRunner(nullptr);
    CExposureSeries series;
    series.SetSize(64, 48, 64, 48);
    const std::vector<std::uint16_t> before(e.m_pImage, e.m_pImage + 64 * 48 * 3);
    std::vector<std::uint16_t> out(before.size());
    series.CalcRAWAdjustOnBuffer(TestSupport::NeutralRawValues(), 64, 48, e.m_pImage, out.data(), -1, 0.0f,
                                 1.0f, 1.0f);
    EXPECT_EQ(out, before);
}

// The same settings give the same picture whatever was developed before: every development starts
// from the picture before the first one, also when it was turned and cropped in between, and the
// settings of the last one are the development in force.
TEST_F(RawDevelop, EachDevelopmentStartsFromThePictureBeforeTheFirst)
{
    MP_SetRawStepRunner(nullptr);
    const auto developed = [](float ev, float temperature)
    {
        auto values = std::make_shared<SRawModuleData>();
        values->block = TestSupport::NeutralRawValues();
        *values->FloatValue(SRawModuleData::eEXPOSE_EV) = ev;
        *values->FloatValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE) = temperature;
        return values;
    };
    const auto darker = developed(0.4f, 0.6f), brighter = developed(0.6f, 0.3f);
    const auto neutral = developed(0.5f, 0.34814814f);
    const struct
    {
        const char* name;
        std::function<void(CExposureSeries&)> between;
    } cases[] = {{"one after the other", [](CExposureSeries&) {}},
                 {"turned and cropped between", [](CExposureSeries& s)
                  {
                      ASSERT_EQ(s.RotateLeft(), 0);
                      ASSERT_EQ(s.Resize(2, 3, 26, 37, true), 0);
                  }}};
    for (const auto& c : cases)
    {
        CExposureSeries twice, once;
        twice.SetMaster(AddExposure(twice, 40, 30, 1, 0.4f));
        once.SetMaster(AddExposure(once, 40, 30, 1, 0.4f));
        CExposure* a = twice.GetMaster();
        const CExposure* b = once.GetMaster();
        EXPECT_EQ(twice.RawDevelopmentInForce(), nullptr) << c.name;
        twice.DevelopRAW(darker);
        c.between(twice);
        twice.DevelopRAW(brighter);
        c.between(once);
        once.DevelopRAW(brighter);

        ASSERT_EQ(a->m_iWidth, b->m_iWidth) << c.name;
        ASSERT_EQ(a->m_iHeight, b->m_iHeight) << c.name;
        const std::size_t full = std::size_t(a->m_iWidth) * a->m_iHeight * 3;
        const std::size_t preview = std::size_t(a->m_iPreviewWidth) * a->m_iPreviewHeight * 3;
        EXPECT_TRUE(std::equal(a->m_pImage, a->m_pImage + full, b->m_pImage)) << c.name;
        EXPECT_TRUE(std::equal(a->m_pPreviewImage, a->m_pPreviewImage + preview, b->m_pPreviewImage))
            << c.name;
        ASSERT_NE(twice.RawDevelopmentInForce(), nullptr) << c.name;
        EXPECT_FLOAT_EQ(twice.RawDevelopmentInForce()->Value(SRawModuleData::eEXPOSE_EV), 0.6f) << c.name;

        // The RAW module's previews start from the same picture as the development.
        const std::vector<std::uint16_t> undevelopedPreview(a->UndevelopedPreview(),
                                                            a->UndevelopedPreview() + preview);
        twice.DevelopRAW(neutral);
        EXPECT_TRUE(std::equal(a->m_pImage, a->m_pImage + full, a->UndevelopedImage())) << c.name;
        EXPECT_TRUE(std::equal(undevelopedPreview.begin(), undevelopedPreview.end(), a->m_pPreviewImage))
            << c.name;
    }
}

// The painter's masks stand in the geometry of the development in force: a development with the
// same geometry leaves them, one with another geometry moves them.
TEST_F(RawDevelop, MasksMoveOnlyWhenTheGeometryChanges)
{
    CExposureSeries series;
    series.SetMaster(AddExposure(series, 40, 30, 1, 0.4f));
    FakePainter painter;
    IPainterMaskBuffers* oldPainter = SetPainterMaskBuffers(&painter);
    const struct
    {
        float ev, lens;
        bool moved;
    } cases[] = {{0.55f, 0.6f, true}, {0.6f, 0.6f, false}, {0.6f, 0.7f, true}};
    for (const auto& c : cases)
    {
        auto values = std::make_shared<SRawModuleData>();
        values->block = TestSupport::NeutralRawValues();
        *values->FloatValue(SRawModuleData::eEXPOSE_EV) = c.ev;
        *values->FloatValue(SRawModuleData::eDISTORTION_LENS) = c.lens;
        Steps().clear();
        testing::internal::CaptureStdout();
        series.DevelopRAW(values);
        testing::internal::GetCapturedStdout();
        const auto masks =
            std::count_if(Steps().begin(), Steps().end(), [](const SStep& s) { return s.width == 20; });
        EXPECT_EQ(masks > 0, c.moved) << c.ev << " " << c.lens;
    }
    SetPainterMaskBuffers(oldPainter);
}
