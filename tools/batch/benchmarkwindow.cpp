/*
 * Runs a 25-second graphics benchmark in a dialog and goes on animating its picture after the
 * measurement. Showing the window resets the counts, reads the clock anew and starts a timer whose
 * every tick is one pass through calcView(). That pass cuts a square out of a wide source picture,
 * runs the current phase's effects on it in place, times them, hands the result to the view and
 * books the time under the phase. The page is built from these sums, as HTML and as rows for a
 * screen reader, and the view's speedometer follows the last frame time.
 */
#include "tools/batch/benchmarkwindow.h"

#include "engine/core/defs.h"
#include "engine/core/math.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/image/display.h"
#include "engine/opencl/openclmanager.h"
#include "gui/accessibility.h"
#include "gui/combobox.h"
#include "helper/threadsafepixmap.h"
#include "services/programsettings.h"
#include "tools/info/shortcutwindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <new>

// The generated source picture lives in its own resource file; naming it here keeps the linker from
// dropping it out of the static library.
static void InitBenchmarkResource()
{
    // The macro declares a function of the global namespace, so this helper has to stay outside
    // the anonymous namespace below.
    Q_INIT_RESOURCE(benchmark);
}

namespace
{
constexpr int kPixels = HDRBenchmarkWindow::kSide * HDRBenchmarkWindow::kSide;
// The phases follow each other without a gap, so kMeasureEnd must stay kPhases times this value: 5
// * 5000 = 25000 ms.
constexpr double kPhaseMs = 5000.0;
constexpr double kMeasureEnd = 25000.0;
// The page gains the result lines only while a frame starts this soon after the measurement.
constexpr double kResultWindowEnd = 25250.0;

// One measured phase. Row k - 1 belongs to phase k, and RunFrameEffects() also takes row 1 by its
// position for the animation after the measurement, so the order of the rows matters.
struct PhaseRow
{
    // The name handed to the runner, which passes it to OpenCLManager::CalcPixel(); it is never
    // shown.
    const char* key;
    float scrollTarget;
    // Only marked for translation here; showResult() translates it whenever it builds the page,
    // with the same "Benchmark" context.
    const char* name;
};
const PhaseRow kPhaseRows[HDRBenchmarkWindow::kPhases] = {
    {"MP_calcPixelPlastics", 0.0f, QT_TRANSLATE_NOOP("Benchmark", "Strukturbeleuchtung")},
    {"MP_calcPixelRotate", 768.0f, QT_TRANSLATE_NOOP("Benchmark", "Geometrie")},
    {"MP_calcPixelLocalContrast", 1536.0f, QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren")},
    {"MP_calcPixelHueShift", 2304.0f, QT_TRANSLATE_NOOP("Benchmark", "Farbtöne")},
    {"MP_calcPixelPencilPaint", 3072.0f, QT_TRANSLATE_NOOP("Benchmark", "Skizze")},
};
// Runs only after the measurement, on top of the geometry effect, and so never counts towards the
// score.
constexpr const char* kFinalWarpKey = "MP_calcPixelWarp";

// Score thresholds of the ratings 1.25 to 5: every threshold reached adds a quarter star.
const double kRatingThresholds[] = {1000, 1300, 1700, 2200, 2800,  3500,  4300,  5200,
                                    6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};

float F(double v)
{
    return static_cast<float>(v);
}

// The gradient of the sketch and detail effects: x from 0 to 1 in fifths, each at full weight.
void SetRamp(float* block)
{
    // Writes twelve floats as pairs of position and weight, (0, 1), (0.2, 1) up to (1, 1), so a
    // block must have room for at least twelve.
    for (int i = 0; i < 6; ++i)
    {
        block[2 * i] = F(0.2 * i);
        block[2 * i + 1] = 1.0f;
    }
}

// Takes a whole row of Params::p, as it always clears MP_MAX_PARAMETERSETS floats.
void ClearBlock(float* block)
{
    std::memset(block, 0, sizeof(float) * MP_MAX_PARAMETERSETS);
}

// The geometry phases turn and zoom about the picture's centre, unmasked.
void SetRotation(Params& params, float turn, float zoom, float strength)
{
    auto& p = params.p;
    p[0][0] = turn;
    p[1][0] = zoom;
    p[2][0] = strength;
    p[3][0] = 0.5f;
    p[3][1] = 0.5f;
    p[4][0] = 0.0f;
    p[4][1] = 100.0f;
    ClearBlock(p[5]);
}

// The engine's settings that a frame changes, given back when the frame ends, whatever it did.
class FrameEngineSettings
{
public:
    // The old values are read in the initialiser list, before the body replaces them. While the
    // object lives, calcView() builds its parameters from the values set here: the kernel exponent
    // it copies into Params is 3.5, not the user's. Fixed values keep the user's own settings for
    // these five from changing the score.
    FrameEngineSettings()
        : m_quality(MP_UI_GetQuality()), m_sampleRate(MP_UI_GetSampleRate()),
          m_kernelExponent(MP_UI_GetKernelExponent()), m_preFilter(MP_UI_GetPreFilterFlags()),
          m_verbose(MP_UI_GetVerbose())
    {
        MP_UI_SetQuality(0.25f);
        MP_UI_SetSampleRate(0.45f);
        MP_UI_SetKernelExponent(3.5f);
        MP_UI_SetVerbose(0);
        MP_UI_SetPreFilterFlags(0);
    }
    ~FrameEngineSettings()
    {
        MP_UI_SetQuality(m_quality);
        MP_UI_SetSampleRate(m_sampleRate);
        MP_UI_SetKernelExponent(m_kernelExponent);
        MP_UI_SetPreFilterFlags(m_preFilter);
        MP_UI_SetVerbose(m_verbose);
    }
    // A copy would write the saved values back a second time, possibly after somebody had changed
    // them again.
    FrameEngineSettings(const FrameEngineSettings&) = delete;
    FrameEngineSettings& operator=(const FrameEngineSettings&) = delete;

private:
    float m_quality;
    float m_sampleRate;
    float m_kernelExponent;
    int m_preFilter;
    int m_verbose;
};

QString FontOpen(int size)
{
    return QStringLiteral("<font size=\"%1\">").arg(size);
}
} // namespace

// ---------------------------------------------------------------------------------------------------
// The view with its speedometer
// ---------------------------------------------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent)
{
    m_Dial.load(QStringLiteral(":/images/Tacho.png"));
}

benchmarkQLabel::~benchmarkQLabel() = default;

// Moves needle and target together, so the needle jumps to the angle instead of gliding there. The
// next paint works out the target anew from the last frame time.
void benchmarkQLabel::ResetNeedle(float angle)
{
    m_fTargetAngle = angle;
    m_fNeedleAngle = angle;
}

float benchmarkQLabel::TargetAngleFor(float frameMilliseconds)
{
    // A frame measured as taking no time at all would send the needle to infinity and leave it
    // there: a microsecond is the shortest time it shows.
    const float time = MP_MaxF(frameMilliseconds, 0.001f);
    // A logarithmic scale of frames per second: each factor of 1.35 in (fps + 1) turns the needle
    // by 10 degrees. 40 ms is 25 fps, so ln(26) / ln(1.35) = 10.86 and the angle is about -11
    // degrees. Very slow frames approach -120, the left end; the shortest time gives about 340.
    return 10.0f * std::log(1000.0f / time + 1.0f) / std::log(1.35f) - 120.0f;
}

QColor benchmarkQLabel::NeedleColour(float angle)
{
    static const int table[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    // Maps -120..120 degrees to 0..2 across the three table colours: -120 is red, 0 yellow, and
    // -60 gives e = 0.5 and so (255, 127, 0). The upper limit stays below 2 so that i is at most 1
    // and table[i + 1] stays inside the table, also for angles beyond 120.
    const float e = MP_ClampF(2.0f * (angle + 120.0f) / 240.0f, 0.0f, 1.9999f);
    const int i = static_cast<int>(e);
    const float f = e - static_cast<float>(i);
    int channel[3];
    for (int c = 0; c < 3; ++c)
        channel[c] = static_cast<int>((1.0f - f) * static_cast<float>(table[i][c]) +
                                      f * static_cast<float>(table[i + 1][c]));
    return QColor(channel[0], channel[1], channel[2], 255);
}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The frame replaces what lies below it without blending; the dial and the needle need
    // SourceOver again for their transparent parts and smoothed edges.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap frame = pixmap();
    if (!frame.isNull()) painter.drawPixmap(rect(), frame);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(4, 4, m_Dial);

    m_fTargetAngle = TargetAngleFor(m_fFrameTime);
    // Each paint closes 7.5 percent of the gap, which smooths out single slow or fast frames. With
    // the needle at -120 and the target at -11 the first step is about 8 degrees. The needle
    // therefore moves per paint, not per second.
    m_fNeedleAngle += (m_fTargetAngle - m_fNeedleAngle) * 0.075f;

    // The dial is drawn at (4, 4), so its centre lies 4 pixels beyond half its size. The needle's
    // points are relative to that centre: at 0 degrees the tip points straight up, and positive
    // angles turn it clockwise.
    painter.translate(m_Dial.width() / 2 + 4, m_Dial.height() / 2 + 4);
    painter.rotate(m_fNeedleAngle);
    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(NeedleColour(m_fNeedleAngle), Qt::SolidPattern));
    const QPoint needle[] = {{0, -26}, {-5, 10}, {0, 5}, {5, 10}};
    painter.drawPolygon(needle, 4);
}

// ---------------------------------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------------------------------

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent, const QString& systemText, const QString& openCLText)
    : HDRInfoDialog(parent), m_sSystemText(systemText), m_sOpenCLText(openCLText)
{
    InitBenchmarkResource();
    // Clock and runner are replaceable functions, so the timing and the effects can be driven
    // without real time or an OpenCL device.
    m_Clock = [] { return MP_GetElapsedMs(0.0); };
    m_Runner = [](const char* name, int width, int height, std::uint16_t* source, std::uint16_t* destination,
                  int sourceBpp, int destinationBpp, Params* params)
    {
        // The manager is looked up on every call, not kept, so the window holds no pointer that
        // could outlive it.
        OpenCLManager* manager = GetOpenCLManager();
        if (!manager) return -1;
        return manager->CalcPixel(name, width, height, source, destination, sourceBpp, destinationBpp, params,
                                  -1, 0.0f, 0.0f, true, true);
    };

    setWindowTitle(tr("Benchmark Window Title"));
    auto* column = new QVBoxLayout();
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    auto* sizeRow = new QHBoxLayout();
    column->addLayout(sizeRow);
    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    m_pTextSizeComboBox->setFixedSize(450, 24);
    GUI::NameComboBox(m_pTextSizeComboBox, tr("Textgröße"));
    m_pTextSizeComboBox->setToolTip(QStringLiteral("<H4><p>") +
                                    tr("tooltip BenchnarkWindow TextSize Combobox") +
                                    QStringLiteral("</p></H4><p></p>"));
    m_pTextSizeComboBox->addItem(tr("textgröße: klein"));
    m_pTextSizeComboBox->addItem(tr("textgröße: normal"));
    m_pTextSizeComboBox->addItem(tr("textgröße: groß"));
    m_pTextSizeComboBox->addItem(tr("textgröße: sehr groß"));
    // Set before the signal is connected: textSizeComboBoxChanged() calls showResult(), which
    // writes to m_pResultPage, and that page is only created further down.
    m_pTextSizeComboBox->setCurrentIndex(1);
    sizeRow->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBenchmarkWindow::textSizeComboBoxChanged);

    auto* pictureRow = new QHBoxLayout();
    column->addLayout(pictureRow);
    m_pView = new benchmarkQLabel(this);
    m_pView->setScaledContents(true);
    m_pView->setFixedSize(kSide, kSide);
    pictureRow->addWidget(m_pView);
    m_pResultPage = new QTextBrowser(this);
    m_pResultPage->setReadOnly(true);
    m_pResultPage->setFixedSize(450, kSide);
    m_pResultPage->setContextMenuPolicy(Qt::NoContextMenu);
    m_pResultPage->setOpenExternalLinks(true);
    // A screen reader reads the result as a table, one measurement a row, not as the page's text.
    GUI::ReadAsTable(m_pResultPage,
                     [this]
                     {
                         // The rows are taken from m_SpokenRows when the function is called, so
                         // they match the page showResult() built last.
                         return GUI::SpokenTable{{QCoreApplication::translate("Benchmark", "Messung"),
                                                  QCoreApplication::translate("Benchmark", "Ergebnis")},
                                                 m_SpokenRows};
                     });
    m_pResultPage->setAccessibleName(QCoreApplication::translate("Benchmark", "Ergebnis des Benchmarks"));
    pictureRow->addWidget(m_pResultPage);

    auto* buttonRow = new QHBoxLayout();
    column->addLayout(buttonRow);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(76, 34);
    m_pExitButton->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip BenchnarkWindow verlassen") +
                              QStringLiteral("</p></H4><p></p>"));
    buttonRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);

    // Without either buffer the window still opens; its frames then measure nothing.
    m_pWorkingImage.reset(new (std::nothrow) std::uint16_t[static_cast<std::size_t>(kPixels) * 3]());
    // Both buffers start zeroed. The working image holds three 16-bit samples a pixel, the 6 bytes
    // given to the runner as source and destination size; this one holds the 32-bit pixels that
    // the view shows.
    m_pViewImage.reset(new (std::nothrow) std::uint32_t[static_cast<std::size_t>(kPixels)]());
    m_sResultHtml.clear();
    m_SpokenRows.clear();
    m_dStart = m_Clock();
    m_fScrollPosition = 0.0f;
    m_fScrollTarget = 0.0f;
    m_fTimerInterval = 1.0f;
}

HDRBenchmarkWindow::~HDRBenchmarkWindow() = default;

// m_dStart still holds a reading of the previous clock until showEvent() reads the new one, so a
// clock has to be set before the window is shown.
void HDRBenchmarkWindow::SetClock(Clock clock)
{
    m_Clock = std::move(clock);
}

void HDRBenchmarkWindow::SetRunner(Runner runner)
{
    m_Runner = std::move(runner);
}

// Phases count from 1. 7300 ms lies between 5000 and 10000 and gives 2; anything above 25000 gives
// kPhases + 1, the unmeasured animation. Both bounds are exclusive, so exactly 0, 5000 or 25000
// gives 0, and such a frame runs no effect and is not counted.
int HDRBenchmarkWindow::PhaseAt(double t)
{
    if (t > kMeasureEnd) return kPhases + 1;
    for (int k = 1; k <= kPhases; ++k)
        if (t > kPhaseMs * (k - 1) && t < kPhaseMs * k) return k;
    return 0;
}

const char* HDRBenchmarkWindow::PhaseKey(int phase)
{
    return phase >= 1 && phase <= kPhases ? kPhaseRows[phase - 1].key : nullptr;
}

// The values depend on nothing but the phase and the time, so every run goes through the same
// animation and only the number of frames differs. Blocks that a phase does not name keep what the
// caller left in them; calcView() passes zeroed parameters. A phase outside 1 to 5 changes
// nothing.
void HDRBenchmarkWindow::SetPhaseParams(int phase, double t, Params& params)
{
    auto& p = params.p;
    switch (phase)
    {
    case 1:
        p[0][0] = 0.6f;
        // The sine moves the value between 0.7 and 1.0; the offsets and amplitudes in the other
        // cases set their ranges in the same way.
        p[1][0] = F(0.15 * std::sin(0.0017 * t) + 0.85);
        p[2][0] = F(0.5 * std::sin(0.0009 * t) + 0.5);
        p[2][1] = F(0.5 * std::cos(0.0009 * t) + 0.5);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        ClearBlock(p[4]);
        break;
    case 2:
        SetRotation(params, F(0.05 * std::sin(0.0017 * t) + 0.5), F(0.15 * std::sin(0.0025 * t) + 0.5),
                    F(0.1 * std::sin(0.0011 * t) + 0.2));
        break;
    case 3:
        p[0][0] = 0.1f;
        p[1][0] = F(0.37 * std::sin(0.0037 * t) + 0.63);
        SetRamp(p[2]);
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        ClearBlock(p[4]);
        break;
    case 4:
        // Six values between 0.15 and 0.85, each with a slightly higher frequency than the one
        // before: the first repeats after about 5.7 s, the last after about 3.9 s, so they drift
        // apart.
        for (int k = 0; k < 6; ++k)
            p[k][0] = F(0.35 * std::sin((0.0011 + 0.0001 * k) * t) + 0.5);
        p[6][0] = 0.0f;
        p[6][1] = 100.0f;
        ClearBlock(p[7]);
        break;
    case 5:
        p[0][0] = 0.75f;
        p[1][0] = F(0.25 * std::sin(0.0027 * t) + 0.5);
        for (int i = 0; i < 6; ++i)
        {
            // The same positions as in SetRamp(), but each weight swings between 0 and 1 at its
            // own frequency.
            p[2][2 * i] = F(0.2 * i);
            p[2][2 * i + 1] = F(0.5 * std::sin((0.0011 + 0.0002 * i) * t) + 0.5);
        }
        p[3][0] = 0.0f;
        p[3][1] = 100.0f;
        ClearBlock(p[4]);
        break;
    default:
        break;
    }
}

// Takes the number of frames and the sum of their times in milliseconds. 100 frames in 1000 ms
// average 10 ms: 2560 / 10.001 * 768 * 768 / 1000000 is about 150.98. No frames give 0, and the
// added 0.001 keeps an average of 0 ms from dividing by zero.
double HDRBenchmarkWindow::Speed(double frames, double sum)
{
    if (frames <= 0.0) return 0.0;
    return 2560.0 / (sum / frames + 0.001) * kSide * kSide / 1000000.0;
}

// Counts the thresholds reached, from 1.0 for none to 5.0 for all sixteen. 7403 marks reach ten of
// them: 1 + 10 * 0.25 = 3.5.
double HDRBenchmarkWindow::Rating(double marks)
{
    double rating = 1.0;
    for (double threshold : kRatingThresholds)
        if (marks >= threshold) rating += 0.25;
    return rating;
}

QString HDRBenchmarkWindow::StarRow(double marks)
{
    const double rating = Rating(marks);
    const int whole = static_cast<int>(rating);
    // Ratings are multiples of 0.25, so this is 0 to 3. A rating of 3.5 gives three full stars,
    // quarters = 2 and with it Star050.png, then one empty star; the row always has five pictures.
    const int quarters = static_cast<int>((rating - whole) * 4.0 + 0.5);
    QString row;
    int pictures = 0;
    for (; pictures < whole; ++pictures)
        row += QStringLiteral("<img src=\":images/Star100.png\">");
    if (quarters > 0)
    {
        row += QStringLiteral("<img src=\":images/Star%1.png\">").arg(quarters * 25, 3, 10, QLatin1Char('0'));
        ++pictures;
    }
    for (; pictures < 5; ++pictures)
        row += QStringLiteral("<img src=\":images/Star000.png\">");
    return row + QStringLiteral(" (") + InterfaceLocale().toString(rating) + QStringLiteral("/5)");
}

// Adds the speeds of the phases, not their times, so a phase that ran no frame adds 0. Five phases
// at 150.98 give 754.9 * 9.80665, about 7403 marks.
double HDRBenchmarkWindow::Marks() const
{
    double sum = 0.0;
    for (int k = 0; k < kPhases; ++k)
        sum += Speed(m_fFrames[k], m_fSums[k]);
    return sum * 9.80665;
}

float HDRBenchmarkWindow::FrameCount(int phase) const
{
    return phase >= 1 && phase <= kPhases ? m_fFrames[phase - 1] : 0.0f;
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    // Loaded at the first showing and kept; a failed load leaves the picture null and is tried
    // again next time. The conversion is needed because FillWorkingImage() reads the rows as QRgb.
    if (m_SourcePicture.isNull())
    {
        m_SourcePicture.load(QStringLiteral(":/images/Benchmark1.png"));
        if (!m_SourcePicture.isNull())
            m_SourcePicture = m_SourcePicture.convertToFormat(QImage::Format_RGB32);
    }
    m_dStart = m_Clock();
    m_dT = 0.0;
    for (int k = 0; k < kPhases; ++k)
    {
        m_fFrames[k] = 0.0f;
        m_fSums[k] = 0.0f;
    }
    m_fScrollPosition = 0.0f;
    m_fScrollTarget = 0.0f;
    // Computes one frame at once, so the view has a picture before the timer's first tick. The
    // start time and the sums must be reset before this, as the frame already counts.
    calcView();
    showResult();

    m_fTimerInterval = 1.0f;
    // A second showing without done() in between would otherwise leave two timers calling
    // calcView().
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pFrameTimer->start(static_cast<int>(m_fTimerInterval));
    HDRInfoDialog::showEvent(event);
}

void HDRBenchmarkWindow::done(int result)
{
    // No frame is computed once the dialog has ended; showEvent() creates a new timer.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    HDRInfoDialog::done(result);
}

void HDRBenchmarkWindow::exitClicked()
{
    // Puts the needle at the left end, so the next showing starts with it swinging up from there.
    m_pView->ResetNeedle(-120.0f);
    close();
}

void HDRBenchmarkWindow::SetGeometryToParams(Params* params, qint32 index, float direction, float radiusX,
                                             float radiusY, float hardness, float shape, float opacity,
                                             float centerX, float centerY)
{
    // Null parameters or an index outside 0 to MP_MAX_PARAMETER - 1 write nothing.
    if (!params || index < 0 || index >= MP_MAX_PARAMETER) return;
    *MP_GeometrySets(params, index) = {direction, radiusX, radiusY, hardness,
                                       shape,     opacity, centerX, centerY};
}

void HDRBenchmarkWindow::textSizeComboBoxChanged(int)
{
    showResult();
}

// Called for every frame, since the effects overwrite the working image. The scroll position is
// cut to whole pixels and is the left edge of the square; at the last phase's target of 3072 the
// picture must be at least 3840 pixels wide.
void HDRBenchmarkWindow::FillWorkingImage()
{
    std::uint16_t* work = m_pWorkingImage.get();
    if (!work) return;
    // A picture that cannot hold the 768-pixel window leaves the view black rather than reading
    // past its end.
    const int s = static_cast<int>(m_fScrollPosition);
    if (m_SourcePicture.height() < kSide || s < 0 || s + kSide > m_SourcePicture.width())
    {
        std::memset(work, 0, sizeof(std::uint16_t) * kPixels * 3);
        return;
    }
    for (int y = 0; y < kSide; ++y)
    {
        const auto* row = reinterpret_cast<const QRgb*>(m_SourcePicture.constScanLine(y)) + s;
        std::uint16_t* out = work + static_cast<std::size_t>(y) * kSide * 3;
        for (int x = 0; x < kSide; ++x)
        {
            // Widens 8 bits to 16: 255 becomes 65280.
            out[3 * x] = static_cast<std::uint16_t>(qRed(row[x]) * 256);
            out[3 * x + 1] = static_cast<std::uint16_t>(qGreen(row[x]) * 256);
            out[3 * x + 2] = static_cast<std::uint16_t>(qBlue(row[x]) * 256);
        }
    }
}

void HDRBenchmarkWindow::RunFrameEffects(double t, Params& params)
{
    std::uint16_t* work = m_pWorkingImage.get();
    // Source and destination are the same buffer, so a second run continues from the result of the
    // first.
    const auto run = [&](const char* key) { m_Runner(key, kSide, kSide, work, work, 6, 6, &params); };
    const int phase = PhaseAt(t);
    if (phase >= 1 && phase <= kPhases)
    {
        // Only the target changes here; EaseScroll() moves the picture towards it over the
        // following frames.
        m_fScrollTarget = kPhaseRows[phase - 1].scrollTarget;
        SetPhaseParams(phase, t, params);
        run(kPhaseRows[phase - 1].key);
    }
    else if (phase == kPhases + 1)
    {
        // Pans along the picture and back in about 110 s. At the end of the measurement the cosine
        // is 1 and the position 3071, next to the last phase's target, so there is no visible
        // jump. Setting the target to the same value leaves EaseScroll() nothing to do.
        m_fScrollPosition = F((0.5 * std::cos(0.000057 * (t - kMeasureEnd)) + 0.5) * 3071.0);
        m_fScrollTarget = m_fScrollPosition;
        SetRotation(params, 0.5f, F(0.05 * std::sin(0.00031 * t) + 0.5),
                    F(0.1 * std::sin(0.00043 * t) + 0.3));
        run(kPhaseRows[1].key);

        auto& p = params.p;
        // These values replace the geometry effect's in the same Params, so they may only be
        // written after its run.
        p[0][0] = 0.4f;
        p[1][0] = 0.9f;
        p[2][0] = F(0.35 * std::sin(0.00051 * t) + 0.5);
        p[2][1] = F(0.35 * std::cos(0.00063 * t) + 0.5);
        SetRamp(p[3]);
        p[4][0] = 0.0f;
        p[4][1] = 100.0f;
        ClearBlock(p[5]);
        run(kFinalWarpKey);
    }
}

void HDRBenchmarkWindow::EaseScroll(float frameTime)
{
    // Covers 0.5 percent of the remaining way per millisecond of frame time, so the speed hardly
    // depends on the frame rate: 768 pixels to go and a 20 ms frame give 76.8 pixels. A step is at
    // least one pixel, as the approach would otherwise creep, and the limit at the target stops
    // any overshoot, such as after a frame longer than 200 ms.
    float step = (m_fScrollTarget - m_fScrollPosition) * 0.005f * frameTime;
    if (step > 0.0f)
    {
        step = MP_MaxF(step, 1.0f);
        m_fScrollPosition = MP_MinF(m_fScrollPosition + step, m_fScrollTarget);
    }
    else if (step < 0.0f)
    {
        step = MP_MinF(step, -1.0f);
        m_fScrollPosition = MP_MaxF(m_fScrollPosition + step, m_fScrollTarget);
    }
}

void HDRBenchmarkWindow::calcView()
{
    // Must come first and live to the end of the function: the parameters below read the engine
    // settings it makes.
    const FrameEngineSettings settings;
    FillWorkingImage();
    m_dT = m_Clock() - m_dStart;

    // Without the buffers the view keeps its previous frame time, and the needle its target.
    float frameTime = m_pView->FrameTime();
    if (m_pWorkingImage && m_pViewImage)
    {
        const double frameStart = m_Clock();
        auto params = std::make_unique<Params>();
        std::memset(params.get(), 0, sizeof(Params));
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        RunFrameEffects(m_dT, *params);
        // The time covers setting up the parameters and running the effects. Filling the image
        // before and converting and showing it afterwards stay out of the score.
        frameTime = F(m_Clock() - frameStart);

        MP_MT_RGB48ToARGB32(kSide, kSide, m_pWorkingImage.get(), m_pViewImage.get());
        const QImage frame(reinterpret_cast<const uchar*>(m_pViewImage.get()), kSide, kSide, kSide * 4,
                           QImage::Format_RGB32);
        const SThreadSafePixmap pixmap(&frame);
        m_pView->setPixmap(pixmap.m_Pixmap);

        EaseScroll(frameTime);
        // Uses the time taken at the start of the frame, as RunFrameEffects() did, so a frame that
        // begins at 4999 ms and ends in the second phase still counts for the first.
        const int phase = PhaseAt(m_dT);
        if (phase >= 1 && phase <= kPhases)
        {
            m_fFrames[phase - 1] += 1.0f;
            m_fSums[phase - 1] += frameTime;
        }
    }
    if (m_dT < kResultWindowEnd) showResult();
    m_pView->SetFrameTime(frameTime);
    m_pView->update();
}

// The OpenCL text appears only when the engine calculates on the GPU and the text is not empty;
// otherwise the line names the number of threads.
QString HDRBenchmarkWindow::SystemLine() const
{
    QString line = m_sSystemText;
    if (MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU && !m_sOpenCLText.isEmpty())
        line += QStringLiteral(" - ") + m_sOpenCLText;
    else
        line += QCoreApplication::translate("Benchmark", " - %1 logical cores").arg(MP_UI_GetThreadCount());
    return line;
}

// Rebuilds the whole page and the spoken rows from the stored sums, so it can be called at any
// time, such as for a new text size after the measurement has ended. The combo box index is added
// to each font size: "normal" is 1, which makes the headings of the phases size 4.
void HDRBenchmarkWindow::showResult()
{
    const int z = m_pTextSizeComboBox ? m_pTextSizeComboBox->currentIndex() : 0;
    const QString end = QStringLiteral("</font>");
    QString page = QStringLiteral("<center>");
    page += FontOpen(z + 3) + QStringLiteral("<u>") + ProgramVersionLine() + QStringLiteral("</u>") +
            QStringLiteral("<br/><br/>") + end;
    page += FontOpen(z + 5) + QCoreApplication::translate("Benchmark", "Benchmark") +
            QStringLiteral("<br/>") + end;
    // The date reads as the interface language writes it, month name included.
    const QString when = InterfaceLocale().toString(
                             QDate::currentDate(), QCoreApplication::translate("Benchmark", "dd.MMMM yyyy")) +
                         QStringLiteral(" - ") + QTime::currentTime().toString(Qt::TextDate);
    page +=
        FontOpen(z + 3) + SystemLine() + QStringLiteral("<br/>") + when + QStringLiteral("<br/><br/>") + end;
    m_SpokenRows = {
        {QCoreApplication::translate("Benchmark", "Benchmark"), SystemLine() + QStringLiteral(", ") + when}};

    for (int k = 1; k <= kPhases; ++k)
    {
        // Phases that have not begun have no line yet, so the page grows as the benchmark
        // proceeds.
        if (m_fFrames[k - 1] < 1.0f) continue;
        // Marks the phase under way, whose speed still changes, in red on the page; the spoken
        // rows carry no such mark.
        const bool running = m_dT >= kPhaseMs * (k - 1) && m_dT < kPhaseMs * k;
        page += FontOpen(z + 3) + QStringLiteral("<b>") +
                QCoreApplication::translate("Benchmark", kPhaseRows[k - 1].name) +
                QStringLiteral("</b><br/>");
        // A red that reads on the dark styles as well as on the light ones.
        if (running) page += QStringLiteral("<font color=\"#e05a5a\">");
        const QString speed = InterfaceLocale().toString(Speed(m_fFrames[k - 1], m_fSums[k - 1]), 'f', 2) +
                              QLatin1Char(' ') +
                              QCoreApplication::translate("Statistic", "Megapixel/Sekunde");
        page += speed + QStringLiteral("<br/>");
        m_SpokenRows.append(
            {QCoreApplication::translate("Benchmark", kPhaseRows[k - 1].name), speed.trimmed()});
        if (running) page += end;
        page += end + FontOpen(z + 2) + QStringLiteral("<br/>") + end;
    }

    // The same condition as in PhaseAt(): from here on no frame is counted any more, so the marks
    // are final.
    if (m_dT > kMeasureEnd)
    {
        const double marks = Marks();
        page += QStringLiteral("<br/>") + FontOpen(z + 4) + QStringLiteral("<b>") +
                QCoreApplication::translate("Benchmark", "Ihr Ergebnis") + QStringLiteral("</b><br/>");
        const QString score = InterfaceLocale().toString(marks, 'f', 0) + QStringLiteral(" ") +
                              QCoreApplication::translate("Program", "VERSION_NAME VELORIN") +
                              QStringLiteral("-") + QCoreApplication::translate("Benchmark", "Marks");
        page += score + QStringLiteral("<br/>");
        page += StarRow(marks) + QStringLiteral("<br/>");
        // The stars are pictures; their rating follows them in words.
        m_SpokenRows.append({QCoreApplication::translate("Benchmark", "Ihr Ergebnis"),
                             score.simplified() + QLatin1Char(' ') + GUI::PlainToolTip(StarRow(marks))});
    }
    page += end + QStringLiteral("</center>");
    m_sResultHtml = page;
    m_pResultPage->setHtml(m_sResultHtml);
}
