#pragma once

#include "gui/hdrdialogs.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QPushButton;
class QTextBrowser;
class QTimer;
struct Params;

namespace GUI
{
class CComboBox;
}

// The benchmark's view: the current frame with a speedometer whose needle follows the time of the
// last frame, eased a little on every paint.
class benchmarkQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent);
    ~benchmarkQLabel() override;

    void SetFrameTime(float milliseconds) { m_fFrameTime = milliseconds; }
    float FrameTime() const { return m_fFrameTime; }
    // Puts target and needle at the same angle (the resting position is -120).
    void ResetNeedle(float angle);
    float TargetAngle() const { return m_fTargetAngle; }
    float NeedleAngle() const { return m_fNeedleAngle; }
    const QImage& Dial() const { return m_Dial; }

    // Degrees of the needle for a frame time: -120 for very slow frames, up for fast ones.
    static float TargetAngleFor(float frameMilliseconds);
    // The needle's colour: red at -120 through yellow at 0 to green at +120 and beyond.
    static QColor NeedleColour(float angle);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fFrameTime = 1000.0f;
    QImage m_Dial;
    float m_fTargetAngle = -120.0f;
    float m_fNeedleAngle = -120.0f;
};

// Measures how fast the machine runs the engine: for 25 seconds the view slides over a wide picture
// while five effects take turns, five seconds each; then it shows the speed of each, a score in marks
// with a star rating and keeps animating with two further effects, unmeasured, until closed.
class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kSide = 768;
    static constexpr int kPhases = 5;

    // Milliseconds on a steady clock.
    using Clock = std::function<double()>;
    // Runs one named effect on an RGB48 image in place (width, height, source, destination, bytes per
    // source and destination pixel, record).
    using Runner =
        std::function<int(const char* name, int width, int height, std::uint16_t* source,
                          std::uint16_t* destination, int sourceBpp, int destinationBpp, Params* params)>;

    // systemText: the system the program runs on; openCLText: the OpenCL device's version text, empty
    // without OpenCL.
    HDRBenchmarkWindow(QWidget* parent, const QString& systemText, const QString& openCLText);
    ~HDRBenchmarkWindow() override;

    // The engine's high-resolution counter and the OpenCL manager's CalcPixel unless replaced.
    void SetClock(Clock clock);
    void SetRunner(Runner runner);

    // The measured phase at t milliseconds since the start: 1 to 5 inside a phase, 6 after the
    // measurement, 0 before it and exactly on a bound.
    static int PhaseAt(double t);
    static const char* PhaseKey(int phase);
    // Fills the record's parameter values of a measured phase (1 to 5) at time t.
    static void SetPhaseParams(int phase, double t, Params& params);
    // Megapixels per second of a phase with `frames` frames taking `sum` milliseconds in all.
    static double Speed(double frames, double sum);
    // The rating of a score: 1 to 5 in quarters.
    static double Rating(double marks);
    // The five star pictures and the rating text of a score.
    static QString StarRow(double marks);

    void showResult();
    QString ResultHtml() const { return m_sResultHtml; }
    double Marks() const;
    double ElapsedMs() const { return m_dT; }
    float FrameCount(int phase) const;
    float ScrollPosition() const { return m_fScrollPosition; }
    float ScrollTarget() const { return m_fScrollTarget; }
    const QImage& SourcePicture() const { return m_SourcePicture; }
    const std::uint16_t* WorkingImage() const { return m_pWorkingImage.get(); }
    benchmarkQLabel* View() const { return m_pView; }
    GUI::CComboBox* TextSizeBox() const { return m_pTextSizeComboBox; }
    QTextBrowser* ResultPage() const { return m_pResultPage; }
    QPushButton* ExitButton() const { return m_pExitButton; }
    QTimer* FrameTimer() const { return m_pFrameTimer; }

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked();
    void done(int result) override;
    // Writes one geometry set, the eight values in order, into parameter block `index` (0 to 10)
    // of the record; another index or no record changes nothing.
    void SetGeometryToParams(Params* params, qint32 index, float direction, float radiusX, float radiusY,
                             float hardness, float shape, float opacity, float centerX, float centerY);
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillWorkingImage();
    void RunFrameEffects(double t, Params& params);
    void EaseScroll(float frameTime);
    QString SystemLine() const;

    benchmarkQLabel* m_pView = nullptr;
    GUI::CComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pResultPage = nullptr;
    QPushButton* m_pExitButton = nullptr;
    std::unique_ptr<std::uint16_t[]> m_pWorkingImage;
    std::unique_ptr<std::uint32_t[]> m_pViewImage;
    double m_dStart = 0.0;
    double m_dT = 0.0;
    QTimer* m_pFrameTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fScrollPosition = 0.0f;
    float m_fScrollTarget = 0.0f;
    QImage m_SourcePicture;
    QString m_sResultHtml;
    // The result as a screen reader reads it: measurement and value, a row each.
    QList<QStringList> m_SpokenRows;
    float m_fFrames[kPhases] = {};
    float m_fSums[kPhases] = {};

    QString m_sSystemText;
    QString m_sOpenCLText;
    Clock m_Clock;
    Runner m_Runner;
};
