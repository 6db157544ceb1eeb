// The sequence player over a source of synthetic images: timing constants, frame pairs, playback
// modes, defaults, and the empty state of a one-image series.
#include "tools/viewers/sequenceplayer.h"

#include "gui/cslider.h"
#include "gui/hdrslider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QTimer>

#include <QThread>

#include <vector>

namespace
{
// Five (or n) 40 x 30 images of growing brightness with full weights, named img0.jpg, img1.jpg, ...
struct FiveImages
{
    // The brightness is 8000 * (i + 1) in 16 bits, so up to 8 images stay distinct and growing
    // (64000); a ninth would wrap around.
    explicit FiveImages(int n = 5) : pixels(n), weights(40 * 30, 30000), corrections(40 * 30, 0)
    {
        for (int i = 0; i < n; ++i)
            pixels[i].assign(40 * 30 * 3, std::uint16_t(8000 * (i + 1)));
    }
    // The sequence holds raw pointers into the vectors of this object, so it is valid only while
    // the object lives and its vectors are not reassigned.
    SSequence operator()() const
    {
        SSequence s;
        s.width = 40;
        s.height = 30;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            s.images.push_back(
                {pixels[i].data(), weights.data(), corrections.data(), QStringLiteral("img%1.jpg").arg(i)});
        return s;
    }
    std::vector<std::vector<std::uint16_t>> pixels;
    std::vector<std::uint16_t> weights;
    std::vector<std::int16_t> corrections;
};

class SequencePlayerTest : public ::testing::Test
{
protected:
    void Open(int images = 5)
    {
        // The source is filled before the player gets the callback, which reads this member
        // whenever it is called.
        source = FiveImages(images);
        player.setSource([this] { return source(); });
        player.show();
        QApplication::processEvents();
    }
    void TearDown() override { player.hide(); }

    FiveImages source;
    // Declared after the source, so it is destroyed before the pixels its sequence points to.
    CSequencePlayer player{nullptr};
};
} // namespace

TEST_F(SequencePlayerTest, FiveImagesGiveTheTimingOfTwoAndAHalfSecondsAPass)
{
    Open();
    const SSePlPlayback& p = player.playback();
    EXPECT_FLOAT_EQ(p.speedDefault, 2.0f);
    EXPECT_FLOAT_EQ(p.speedMin, 0.4f);
    EXPECT_FLOAT_EQ(p.speedMax, 10.0f);
    EXPECT_FLOAT_EQ(p.speed, 2.0f);
    // Five images have 4 gaps of 255 steps, plus one for the end: 4 * 255 + 1 = 1021. A pass at
    // the default speed takes 1 / (2 * 0.0002) = 2500 ms, and the speed limits are a fifth and
    // five times the default.
    EXPECT_EQ(player.frameBlend().steps, 1021u);
    EXPECT_FLOAT_EQ(player.frameBlend().timeScale, 0.0002f);
    EXPECT_TRUE(player.timer()->isActive());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.imageLabel()->pixmap().isNull());
    EXPECT_FALSE(player.timelineLabel()->pixmap().isNull());
}

TEST_F(SequencePlayerTest, PositionGivesTheFramePair)
{
    Open();
    const struct
    {
        float position;
        unsigned a, b;
        // Position 0.3 falls on step 306 = 255 + 51, so frame 1 is blended with frame 2 at 51 /
        // 256. Position 1 would start a pair at the last image, which has no successor, so the
        // pair 3 and 4 is kept with fraction 1.
        float fraction;
    } cases[] = {{0.0f, 0, 1, 0.0f}, {0.5f, 2, 3, 0.0f}, {0.3f, 1, 2, 51.0f / 256.0f}, {1.0f, 3, 4, 1.0f}};
    for (const auto& c : cases)
    {
        player.playback().position = c.position;
        player.OnUpdate(false);
        EXPECT_EQ(player.frameBlend().frameA, c.a) << c.position;
        EXPECT_EQ(player.frameBlend().frameB, c.b) << c.position;
        EXPECT_FLOAT_EQ(player.frameBlend().fraction, c.fraction) << c.position;
    }
}

TEST_F(SequencePlayerTest, ModesWrapOrTurnAtTheEnds)
{
    Open();
    player.OnPlay();
    ASSERT_TRUE(player.isPlaying());
    // A reference to the player's own state: the test writes start values through it and reads the
    // results. No events are processed after Open, so the running timer cannot move the position
    // between the calls to Advance.
    SSePlPlayback& p = player.playback();
    // 1000 ms at speed 2 and time scale 0.0002 move the position by 0.4.
    const struct
    {
        int mode;
        float start;
        float afterPosition;
        // Mode 1 starts again at exactly 0, not at 0.9 + 0.4 - 1 = 0.3; the overshoot is dropped.
        // Mode 2 runs backwards and jumps from below 0 to 1. Mode 0 stops at 1 and turns round.
        float afterDirection;
    } cases[] = {{1, 0.9f, 0.0f, 1.0f}, {2, 0.1f, 1.0f, -1.0f}, {0, 0.9f, 1.0f, -1.0f}};
    for (const auto& c : cases)
    {
        player.OnModeChanged(c.mode);
        // Ping-pong keeps the direction it finds; start it running forward.
        if (c.mode == 0) p.direction = 1.0f;
        p.position = c.start;
        player.Advance(1000.0f);
        EXPECT_FLOAT_EQ(p.position, c.afterPosition) << "mode " << c.mode;
        EXPECT_FLOAT_EQ(p.direction, c.afterDirection) << "mode " << c.mode;
    }
    // Ping-pong holds at the end for one tick, then runs back.
    player.Advance(1000.0f);
    EXPECT_NEAR(p.position, 0.6f, 1e-5f);
    p.position = 0.1f;
    player.Advance(1000.0f);
    EXPECT_FLOAT_EQ(p.position, 0.0f);
    EXPECT_FLOAT_EQ(p.direction, 1.0f);
    player.Advance(500.0f);
    EXPECT_NEAR(p.position, 0.2f, 1e-5f);

    // Stopped: the position stays.
    player.OnPlay();
    player.Advance(1000.0f);
    EXPECT_NEAR(p.position, 0.2f, 1e-5f);
}

TEST_F(SequencePlayerTest, DefaultsButtonFollowsTheSettings)
{
    Open();
    QPushButton* defaults = player.bottomControls()->defaultsButton();
    // Puts all settings at their defaults first, so that every later enabling of the button comes
    // from the one setting changed.
    player.OnDefault();
    EXPECT_FALSE(defaults->isEnabled());

    player.OnModeChanged(1);
    EXPECT_TRUE(defaults->isEnabled()) << "mode";
    EXPECT_TRUE(player.modeGroup()->button(1)->isChecked());
    player.OnDefault();
    EXPECT_FALSE(defaults->isEnabled());
    EXPECT_TRUE(player.modeGroup()->button(0)->isChecked());

    player.topControls()->blendButton()->click();
    EXPECT_FALSE(player.playback().blend);
    EXPECT_TRUE(defaults->isEnabled()) << "blend";
    player.OnDefault();
    EXPECT_TRUE(player.topControls()->blendButton()->isChecked());

    player.speedSlider()->setValueRel(0.9f);
    // Moving the slider from code is followed by an explicit call here, whereas the weight slider
    // below passes its value on by itself.
    player.OnSpeedUpdated();
    EXPECT_GT(player.playback().speed, 8.0f);
    EXPECT_TRUE(defaults->isEnabled()) << "speed";
    player.OnDefault();
    EXPECT_FALSE(defaults->isEnabled());

    player.topControls()->weightSlider()->SetValueRel(0.2f, false);
    EXPECT_NEAR(player.playback().weight, 0.2f, 0.02f);
    EXPECT_TRUE(defaults->isEnabled()) << "weight";
    player.OnDefault();
    EXPECT_FLOAT_EQ(player.playback().weight, 0.75f);
    EXPECT_FALSE(defaults->isEnabled());
}

TEST_F(SequencePlayerTest, DraggingTheTimelineHoldsThePosition)
{
    Open();
    player.OnPlay();
    // The sequence is playing, yet the position set by hand is kept as given, not advanced.
    player.OnSequencePosRel(0.25f);
    EXPECT_FLOAT_EQ(player.playback().position, 0.25f);
    player.OnSequencePosRel(7.0f);
    EXPECT_FLOAT_EQ(player.playback().position, 1.0f) << "limited to the sequence";
}

TEST_F(SequencePlayerTest, OneImageShowsTheEmptyState)
{
    // A single image makes no frame pair, so there is nothing to show or to play. The labels stay
    // empty and time moves nothing, but the chosen mode is still stored for a later sequence.
    Open(1);
    EXPECT_TRUE(player.imageLabel()->pixmap().isNull());
    EXPECT_TRUE(player.timelineLabel()->pixmap().isNull());
    player.OnPlay();
    player.Advance(1000.0f);
    EXPECT_FLOAT_EQ(player.playback().position, 0.0f) << "speed 0 without a sequence";
    player.OnSequencePosRel(0.5f);
    EXPECT_FLOAT_EQ(player.playback().position, 0.0f);
    player.OnModeChanged(2);
    EXPECT_EQ(player.playback().mode, 2);
    EXPECT_TRUE(player.imageLabel()->pixmap().isNull());
}

TEST_F(SequencePlayerTest, ResetKeepsTheTimerAndForgetsThePosition)
{
    Open();
    player.playback().position = 0.7f;
    // Hiding and showing again must not start the sequence over; that is left to Reset, which sets
    // the position back but lets the timer run on.
    player.hide();
    player.show();
    EXPECT_FLOAT_EQ(player.playback().position, 0.7f) << "kept over closing";
    player.Reset();
    EXPECT_FLOAT_EQ(player.playback().position, 0.0f);
    EXPECT_TRUE(player.timer()->isActive());
}

// VELORIN_PLAYER_SCREENSHOT names a PNG of the window while it plays, with the file name shown.
TEST_F(SequencePlayerTest, ScreenshotWhilePlaying)
{
    const QByteArray shot = qgetenv("VELORIN_PLAYER_SCREENSHOT");
    if (shot.isEmpty()) GTEST_SKIP() << "no screenshot asked for";
    Open();
    player.OnPlay();
    player.imageLabel()->OnShowFileName(true);
    // About 0.6 seconds of real time. Unlike the other tests this one lets the timer drive the
    // playback, which needs the events to be processed.
    for (int i = 0; i < 60; ++i)
    {
        QThread::msleep(10);
        QApplication::processEvents();
    }
    EXPECT_GT(player.playback().position, 0.0f);
    EXPECT_TRUE(player.grab().save(QString::fromLocal8Bit(shot)));
}
