// The painter's masks: identifiers, buffers and their geometry, the data-file queue and the mask
// container with its operations, undo and redo, size changes and display.
#include "tools/selectivepainter/buffercontainer.h"
#include "tools/selectivepainter/maskcontainer.h"
#include "tools/selectivepainter/maskdescription.h"
#include "tools/selectivepainter/painterhost.h"

#include "helper/databufferiolist.h"
#include "helper/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace
{
using D = CSePa_MaskDescription;

// Runs the callable with standard output redirected and returns what it printed. GoogleTest allows
// one stdout capture at a time, so the callable must not start its own, for instance through the
// fixture's Make().
std::string Captured(const std::function<void()>& run)
{
    testing::internal::CaptureStdout();
    run();
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(SePaIds, IdsIndicesAndTheEnabledTest)
{
    struct Case
    {
        int type, index, id;
    };
    // For type 0 the id is the index itself. The other enabled types use type * 100 + index, so
    // (4, 3) gives 403. An index outside the type's range gives -1, as does a type that has no
    // ids, such as 2 or 6.
    for (const Case c : {Case{0, 5, 5}, Case{1, 4, -1}, Case{4, 8, -1}, Case{1, -1, -1}, Case{1, 2, 102},
                         Case{4, 3, 403}, Case{2, 0, -1}, Case{6, 0, -1}})
        EXPECT_EQ(D::ToId(c.type, c.index), c.id) << c.type << "," << c.index;
    EXPECT_EQ(D::ToIndex(4, 403), 3);
    // The reverse lookup is bound to the type: 100 is no id of type 0, and a bare 0 lacks the
    // hundred that type 1 ids carry.
    EXPECT_EQ(D::ToIndex(0, 100), -1);
    EXPECT_EQ(D::ToIndex(1, 0), -1);
    EXPECT_EQ(D::ToIndex(0, 14), 14);

    D notEnabled;
    // Constructing from a type and index that are not enabled logs the refusal and leaves a
    // default description, so the object compares equal to D().
    const std::string log = Captured([&] { notEnabled = D(0, 5); });
    EXPECT_EQ(notEnabled, D());
    EXPECT_NE(log.find("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: 0 / 5"), std::string::npos);
    EXPECT_EQ(D(1, 3), D::FromTypeAndId(1, 103));

    EXPECT_TRUE(D::sIsEnabled(0, 101)) << "the id is looked up among all enabled ids";
    for (const auto& [type, id] : std::vector<std::pair<int, int>>{{6, 0}, {-1, 0}, {2, 1500}, {0, 7}})
        EXPECT_FALSE(D::sIsEnabled(type, id)) << type << "," << id;
    // The lists have been filled by the calls above, so this count is the baseline. Repeated
    // initialisation and lookups must reuse them and leave it unchanged.
    const int fills = D::ListFillCount();
    for (int i = 0; i < 3; ++i)
    {
        D::InitEnabledLists();
        D::InitAllEnabledList();
        D::sIsEnabled(0, 1);
    }
    EXPECT_EQ(D::ListFillCount(), fills);
    EXPECT_EQ(D::EnabledIds(0).size(), 12);
    EXPECT_EQ(D::EnabledIds(4).size(), 8);
    EXPECT_TRUE(D::EnabledIds(2).isEmpty());
}

namespace
{
// A buffer container over plain buffers, to drive the geometry without the mask container.
class TestContainer : public CSePa_BufferContainer<CSePa_MaskBuffer>
{
public:
    TestContainer() : CSePa_BufferContainer<CSePa_MaskBuffer>(nullptr) {}
    // Gives both buffers the same size before announcing it with SetCreated(), because the
    // container's size and its buffers have to agree for the geometry calls.
    void Make(const QSize& size)
    {
        for (CSePa_MaskBuffer* b : {&a, &b2})
            b->Create(size, Helper::eCP_ON_CREATE);
        SetCreated(size);
    }
    CSePa_MaskBuffer a, b2;

protected:
    // The base class calls these hooks with its working buffer. The mask number is ignored here,
    // so each operation reaches both buffers; the first argument of Each() picks the task, and the
    // rectangle matters for cropping alone.
    void tPerformCrop(int, const QRect& r, CSePa_MaskBuffer& w) override { Each(0, r, w); }
    void tPerformMirror(int, CSePa_MaskBuffer& w) override { Each(1, QRect(), w); }
    void tPerformFlip(int, CSePa_MaskBuffer& w) override { Each(2, QRect(), w); }
    void tPerformRotateLeft(int, CSePa_MaskBuffer& w) override { Each(3, QRect(), w); }
    void tPerformRotateRight(int, CSePa_MaskBuffer& w) override { Each(4, QRect(), w); }

private:
    // Both buffers are transformed one after the other through the same working buffer, so nothing
    // in it may be expected to survive from one tPerformTask() call to the next.
    void Each(int task, const QRect& r, CSePa_MaskBuffer& w)
    {
        tPerformTask(task, r, w, a);
        tPerformTask(task, r, w, b2);
    }
};

std::vector<std::uint16_t> Samples(CSePa_MaskBuffer& b)
{
    return std::vector<std::uint16_t>(b.GetData(), b.GetData() + b.ElementCount());
}

// Writes the samples row by row and sets bOccupied, without which a geometry change would only
// resize the buffer and drop the values. There is no bounds check: the buffer must already hold at
// least as many samples as the list.
void Fill(CSePa_MaskBuffer& b, std::initializer_list<std::uint16_t> values)
{
    std::copy(values.begin(), values.end(), b.GetData());
    b.GetParam()->bOccupied = true;
}
} // namespace

TEST(SePaBuffers, QuarterTurnsMirrorAndFlip)
{
    TestContainer c;
    c.Make(QSize(3, 2));
    Fill(c.a, {1, 2, 3, 4, 5, 6}); // rows (1 2 3) (4 5 6)
    c.RotateLeft(-1);
    EXPECT_EQ(c.GetSize(), QSize(2, 3));
    // A left turn reads the columns from right to left: (3 6), (2 5), (1 4) become the rows of the
    // 2 x 3 result.
    EXPECT_EQ(Samples(c.a), (std::vector<std::uint16_t>{3, 6, 2, 5, 1, 4})) << "top-right goes to top-left";
    EXPECT_EQ(c.b2.Size(), QSize(2, 3)) << "an unoccupied buffer is only resized";
    EXPECT_EQ(Samples(c.b2), std::vector<std::uint16_t>(6, 0));
    c.RotateRight(-1);
    EXPECT_EQ(Samples(c.a), (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6}));
    // The working buffer must give up its memory after the operation, leaving neither pixels nor a
    // size behind.
    EXPECT_FALSE(c.WorkingBuffer().HasPixels());
    EXPECT_EQ(c.WorkingBuffer().Size(), QSize(0, 0));

    // RGB48 pixels move as a whole.
    CSePa_ImageBuffer image, target;
    image.Create(QSize(2, 2));
    target.Create(QSize(2, 2));
    // Four pixels of three samples each: (100 101 102), (103 104 105) and so on. Mirror plus flip
    // is a half turn, so the pixels come out in reverse order while the three samples inside each
    // keep theirs.
    for (int i = 0; i < 12; ++i)
        image.GetData()[i] = static_cast<std::uint16_t>(100 + i);
    ASSERT_TRUE(image.tMirror(target));
    ASSERT_TRUE(target.tFlip(image));
    EXPECT_EQ(std::vector<std::uint16_t>(image.GetData(), image.GetData() + 12),
              (std::vector<std::uint16_t>{109, 110, 111, 106, 107, 108, 103, 104, 105, 100, 101, 102}));
    // The target must already have the right dimensions; a 3 x 2 target for a 2 x 2 mirror is
    // refused with false.
    CSePa_ImageBuffer wrong;
    wrong.Create(QSize(3, 2));
    EXPECT_FALSE(image.tMirror(wrong));
}

TEST(SePaBuffers, CropClipsToTheBuffersAndRefusesAnEmptyRectangle)
{
    TestContainer c;
    c.Make(QSize(4, 3));
    Fill(c.a, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // The arguments after the mask number are left, top, right and bottom, with right and bottom
    // exclusive. Left 2 and right 2 therefore enclose no column.
    EXPECT_THROW(c.Crop(-1, 2, 0, 2, 3), Helper::CExceptionInvalidParameter);
    EXPECT_THROW(c.Crop(-1, 5, 0, 9, 3), Helper::CExceptionInvalidParameter) << "nothing inside";
    // A refused crop must throw before anything is touched, so size and samples are still the old
    // ones.
    EXPECT_EQ(c.GetSize(), QSize(4, 3));
    EXPECT_EQ(Samples(c.a)[11], 12);
    // The rectangle is clipped to x 2..4 and y 0..2 before copying, which keeps 3 and 4 of the
    // first row and 7 and 8 of the second.
    c.Crop(-1, 2, -1, 6, 2); // half outside: columns 2..3, rows 0..1
    EXPECT_EQ(c.GetSize(), QSize(2, 2));
    EXPECT_EQ(Samples(c.a), (std::vector<std::uint16_t>{3, 4, 7, 8}));
    EXPECT_FALSE(c.WorkingBuffer().HasPixels());
}

TEST(SePaBuffers, InvertMarksOccupied)
{
    CSePa_MaskBuffer empty;
    // Inverting a buffer that has no pixels must not fail, and it still sets the occupied flag.
    empty.Invert();
    EXPECT_TRUE(empty.GetParam()->bOccupied);
    CSePa_MaskBuffer mask;
    mask.Create(QSize(2, 1));
    mask.GetData()[0] = 5;
    mask.Invert();
    // Each sample v becomes 65535 - v: 5 turns into 65530, and the untouched zero beside it into
    // 65535.
    EXPECT_EQ(mask.GetData()[0], 65530);
    EXPECT_EQ(mask.GetData()[1], 65535);
}

namespace
{
// Keeps what is saved by path and hands it back on loading.
class MemoryIO : public IDataBufferIO
{
public:
    // Installs itself as the current data buffer IO and remembers the one it replaced, which the
    // destructor puts back. Nested instances must therefore end in reverse order of creation.
    MemoryIO() { m_previous = SetDataBufferIO(this); }
    ~MemoryIO() override { SetDataBufferIO(m_previous); }
    int MT_SaveDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                          const int* heights, const int* bytes) override
    {
        for (int i = 0; i < count; ++i)
            if (buffers[i])
            {
                const auto* p = static_cast<const char*>(buffers[i]);
                // The byte count is width * height * bytes per pixel, widened to size_t before
                // multiplying. Null buffers are skipped, so their paths get no entry.
                files[paths[i]] =
                    std::string(p, p + static_cast<std::size_t>(widths[i]) * heights[i] * bytes[i]);
            }
        return 0;
    }
    int MT_LoadDataBuffer(int count, const QString* paths, void* const* buffers, const int*, const int*,
                          const int*) override
    {
        // Copies as many bytes as were saved and ignores the requested dimensions, so the
        // destination must be at least that large. An unknown path yields an empty entry and
        // leaves the buffer as it was.
        for (int i = 0; i < count; ++i)
            if (buffers[i])
                std::copy(files[paths[i]].begin(), files[paths[i]].end(), static_cast<char*>(buffers[i]));
        return 0;
    }
    std::map<QString, std::string> files;

private:
    IDataBufferIO* m_previous = nullptr;
};
} // namespace

TEST(SePaBuffers, QueueRoundTripsTwoMasks)
{
    SDataBufferIOList list;
    // Preparing an empty queue is an IO failure, whereas a queued buffer without pixels is
    // accepted below and ends up as a null pointer. Its pixel size is still filled in: three
    // 16-bit samples make 6 bytes.
    EXPECT_THROW(list.PrepareRGB48(), Helper::CExceptionIOFailure);
    Helper::CRGB48Buffer empty;
    list.AddBuffer(QStringLiteral("/d/CompositeImage00.dat"), &empty);
    testing::internal::CaptureStdout();
    list.PrepareRGB48();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(list.buffers.size(), 1);
    EXPECT_EQ(list.buffers[0], nullptr);
    EXPECT_EQ(list.bytesPerPixel[0], 6);

    // Has to outlive both SaveAll() and LoadAll(), since the second reads back what the first
    // stored here.
    MemoryIO io;
    Helper::CMono16Buffer first, second;
    first.Create(QSize(3, 2));
    // With this policy the clearing is put off until the buffer is first used. Saving counts as a
    // use, so the file must hold zeros: 2 x 2 samples of 2 bytes are 8 bytes.
    second.Create(QSize(2, 2), Helper::eCP_ON_FIRST_USE);
    for (int i = 0; i < 6; ++i)
        first.GetData()[i] = static_cast<std::uint16_t>(1000 * i + 7);
    SDataBufferIOList save;
    save.AddBuffer(QStringLiteral("a"), &first);
    save.AddBuffer(QStringLiteral("b"), &second);
    testing::internal::CaptureStdout();
    save.PrepareMono16();
    testing::internal::GetCapturedStdout();
    save.SaveAll();
    EXPECT_EQ(io.files[QStringLiteral("a")].size(), 12u);
    EXPECT_EQ(io.files[QStringLiteral("b")], std::string(8, '\0')) << "cleared on first use before the save";

    Helper::CMono16Buffer loaded, loaded2;
    loaded.Create(QSize(3, 2));
    loaded2.Create(QSize(2, 2));
    SDataBufferIOList load;
    load.AddBuffer(QStringLiteral("a"), &loaded);
    load.AddBuffer(QStringLiteral("b"), &loaded2);
    // The refused call must leave the queue usable, because the same list is prepared as Mono16
    // and loaded right after.
    EXPECT_THROW(load.PrepareRGB48(), Helper::CExceptionInvalidParameter) << "masks queued, images asked";
    testing::internal::CaptureStdout();
    load.PrepareMono16();
    testing::internal::GetCapturedStdout();
    load.LoadAll();
    EXPECT_EQ(std::vector<std::uint16_t>(loaded.GetData(), loaded.GetData() + 6),
              std::vector<std::uint16_t>(first.GetData(), first.GetData() + 6));
}

namespace
{
class Container : public ::testing::Test
{
protected:
    // Creates the masks and then the display, in that order, because InitDisplay() throws while
    // there are no masks. It captures stdout itself and so cannot run inside Captured().
    void Make(const QSize& size)
    {
        testing::internal::CaptureStdout();
        masks.tCreateMasks(size);
        masks.InitDisplay();
        testing::internal::GetCapturedStdout();
    }
    // Selects a mask and paints a value over all of it, as an edit does (undo first).
    void Edit(const D& d, std::uint16_t value)
    {
        masks.OnSelectMask(d);
        // The undo step has to be taken before the pixels change, as it stores the state to return
        // to. A failed assertion here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(masks.PrepareUndo(true));
        CSePa_MaskBuffer& m = masks.GetMask(d);
        std::fill(m.GetData(), m.GetData() + m.ElementCount(), value);
        m.GetParam()->bOccupied = m.GetParam()->bActive = true;
    }
    // Reads one sample by row-major position, y * width + x, without a range check.
    std::uint16_t At(const D& d, int x = 0, int y = 0)
    {
        CSePa_MaskBuffer& m = masks.GetMask(d);
        return m.GetData()[static_cast<std::size_t>(y) * m.Width() + x];
    }

    CSePa_MaskContainer masks;
    const D a = D(0, 1);
    const D b = D(4, 2);
};
} // namespace

TEST_F(Container, CreationSizesAndTheMemoryLine)
{
    EXPECT_THROW(masks.InitDisplay(), CSePa_ExceptionMasksNotAvailable);
    EXPECT_THROW(masks.tCreateMasks(QSize(0, 5)), Helper::CExceptionInvalidParameter);
    EXPECT_FALSE(masks.IsCreated());
    const std::string log = Captured([&] { masks.tCreateMasks(QSize(1000, 1000)); });
    // The figure equals five 16-bit masks of a million pixels: 5 * 2,000,000 bytes / 1,048,576 is
    // about 9.5.
    EXPECT_NE(log.find("CSePa_MaskContainer::tCreateMasks() -> Memory needed for UNDO/REDO: 9.5 MB."),
              std::string::npos);
    EXPECT_TRUE(masks.IsCreated());
    EXPECT_EQ(masks.GetSize(), QSize(1000, 1000));
}

TEST_F(Container, SameSizeKeepsAnotherSizeScalesThePaintedDisc)
{
    Make(QSize(200, 100));
    Edit(a, 0);
    CSePa_MaskBuffer& m = masks.GetMask(a);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            if ((x - 60) * (x - 60) + (y - 40) * (y - 40) <= 20 * 20) m.GetData()[y * 200 + x] = 65535;
    // Creating again with the current size must change nothing, neither the pixels nor the undo
    // history.
    masks.tCreateMasks(QSize(200, 100));
    EXPECT_EQ(At(a, 60, 40), 65535) << "same size keeps the content";
    EXPECT_EQ(masks.UndoCount(), 1);

    testing::internal::CaptureStdout();
    masks.tCreateMasks(QSize(100, 50));
    masks.InitDisplay();
    testing::internal::GetCapturedStdout();
    // Stored steps have the old dimensions, so a real size change empties both histories.
    EXPECT_EQ(masks.UndoCount(), 0);
    EXPECT_EQ(masks.RedoCount(), 0);
    masks.OnSelectMask(a);
    EXPECT_TRUE(masks.GetMask(a).GetParam()->bOccupied);
    // The disc now lies at (30, 20) with radius 10: the same place relative to the image.
    double sx = 0, sy = 0, n = 0;
    // Averages the coordinates of the samples above half of the range to find the disc's centre,
    // and counts them for its area.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            if (At(a, x, y) > 32767)
            {
                sx += x;
                sy += y;
                ++n;
            }
    ASSERT_GT(n, 0);
    EXPECT_NEAR(sx / n, 30.0, 1.0);
    EXPECT_NEAR(sy / n, 20.0, 1.0);
    // Halving radius 20 gives 10, hence an area of about 314 pixels. The tolerance allows for the
    // rounded edge.
    EXPECT_NEAR(n, 3.14159 * 100, 40);
}

TEST_F(Container, UndoRedoHistory)
{
    Make(QSize(8, 4));
    Edit(a, 100);
    Edit(b, 200);
    EXPECT_EQ(masks.UndoCount(), 1) << "editing B drops A's history";
    EXPECT_TRUE(masks.PerformUndoRedo(0));
    // The state before the first edit was a blank mask, so undo brings back zeros.
    EXPECT_EQ(At(b), 0);
    EXPECT_TRUE(masks.PerformUndoRedo(1));
    EXPECT_EQ(At(b), 200);

    // Each edit stores the value it replaces: 200, 1, 2, 3, 4. Only the latest four steps are
    // kept, so 200 falls out and undo walks 4, 3, 2, 1 before it returns false.
    for (std::uint16_t v : {1, 2, 3, 4, 5})
        Edit(b, v);
    int undos = 0;
    while (masks.PerformUndoRedo(0))
        ++undos;
    EXPECT_EQ(undos, 4);
    EXPECT_EQ(At(b), 1) << "four steps back from 5";

    Edit(b, 10);
    Edit(b, 20);
    Edit(b, 30);
    ASSERT_TRUE(masks.PerformUndoRedo(0));
    EXPECT_EQ(At(b), 20);
    ASSERT_TRUE(masks.PerformUndoRedo(0));
    EXPECT_EQ(At(b), 10);
    ASSERT_TRUE(masks.PerformUndoRedo(1));
    EXPECT_EQ(At(b), 20);
    // One undone step, the one leading to 30, is still waiting after the redo to 20.
    EXPECT_TRUE(masks.IsUndoRedoAvailable(1));
    Edit(b, 40);
    EXPECT_FALSE(masks.IsUndoRedoAvailable(1)) << "a new edit empties redo";
}

TEST_F(Container, PasteModesAndDisabledMasks)
{
    Make(QSize(4, 2));
    masks.OnSelectMask(a);
    EXPECT_FALSE(masks.PasteToSelectedMask(0)) << "nothing copied";
    Edit(a, 300);
    ASSERT_TRUE(masks.CopySelectedMask());
    Edit(b, 500);
    ASSERT_TRUE(masks.PasteToSelectedMask(7));
    EXPECT_EQ(At(b), 300) << "mode 7 pastes plainly";
    Edit(b, 500);
    // Mode 2 keeps the smaller of the two samples: min(500, 300) is 300.
    ASSERT_TRUE(masks.PasteToSelectedMask(2));
    EXPECT_EQ(At(b), 300) << "minimum";

    // FromTypeAndId() keeps an id that is not enabled, where the constructor would fall back to
    // the default. The selection counts as valid, yet there is no mask to work on, so every
    // operation below reports false.
    const D five = D::FromTypeAndId(0, 5);
    masks.OnSelectMask(five);
    EXPECT_TRUE(masks.IsSelectionValid());
    EXPECT_FALSE(masks.InvertSelectedMask());
    EXPECT_FALSE(masks.ClearSelectedMask());
    EXPECT_FALSE(masks.PerformOnSelectedMask(1, true));
    EXPECT_FALSE(masks.CopySelectedMask());
    EXPECT_FALSE(masks.PrepareUndo(true));

    // The default description has no parameters of its own; GetParam() logs this and returns a
    // fallback whose texture index is -1.
    const std::string log = Captured([&] { EXPECT_EQ(masks.GetParam(D()).iTXT_TextureIdx, -1); });
    EXPECT_NE(
        log.find("CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using "
                 "fallback."),
        std::string::npos);
}

TEST_F(Container, RotationSwapsTheCompositeSizesAndMovesTheMasks)
{
    Make(QSize(3, 2));
    const D composite(1, 2);
    masks.GetParam(composite).iCOM_OriginalWidth = 4000;
    masks.GetParam(composite).iCOM_OriginalHeight = 3000;
    // Only the width is set, so after the quarter turn the 10 must show up as the height.
    masks.GetParam(D(1, 0)).iCOM_OriginalWidth = 10;
    Edit(a, 0);
    // Sample 2 in a row of three is (2, 0); the left turn takes it to (0, 0).
    masks.GetMask(a).GetData()[2] = 999; // top right
    testing::internal::CaptureStdout();
    masks.RotateLeft(-1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(masks.GetSize(), QSize(2, 3));
    EXPECT_EQ(masks.GetParam(composite).iCOM_OriginalWidth, 3000);
    EXPECT_EQ(masks.GetParam(composite).iCOM_OriginalHeight, 4000);
    EXPECT_EQ(masks.GetParam(D(1, 0)).iCOM_OriginalHeight, 10) << "also masks without data";
    EXPECT_EQ(At(a, 0, 0), 999);
    EXPECT_EQ(masks.UndoCount(), 0);
}

TEST_F(Container, DisplayOfTheSelectedMask)
{
    Make(QSize(40, 30));
    Edit(a, 0);
    CSePa_MaskBuffer& m = masks.GetMask(a);
    m.GetParam()->bActive = false;
    m.GetData()[5] = 65535;
    masks.RefreshMaskDisplay();
    // The top byte of an ARGB pixel is its alpha. Either no image at all or a fully transparent
    // pixel is accepted.
    EXPECT_TRUE(masks.GetSelectedImage().isNull() || masks.GetSelectedImage().pixel(5, 0) >> 24 == 0)
        << "an inactive mask shows nothing";

    m.GetParam()->bActive = true;
    masks.RefreshMaskDisplay();
    // A stroke: paint a square, redraw only the footprint, compare with a whole redraw.
    for (int y = 10; y < 16; ++y)
        for (int x = 12; x < 20; ++x)
            m.GetData()[y * 40 + x] = static_cast<std::uint16_t>(2000 * (x + y));
    // The stamp's point (16, 13) lies inside the painted square, x 12..19 and y 10..15. Its
    // footprint must cover the whole square, or the partial redraw would miss changed pixels.
    SSePa_BrushStamp stamp;
    stamp.Set(QPoint(0, 0), QPoint(16, 13), 8, 8.0f / 1414.0f, QImage(1, 1, QImage::Format_ARGB32));
    masks.CommitSelectedMask(stamp);
    // A deep copy, so that the full refresh that follows cannot alter the image it is compared
    // with.
    const QImage partial = masks.GetSelectedImage().copy();
    masks.RefreshMaskDisplay();
    EXPECT_EQ(partial, masks.GetSelectedImage());
    // Guards against two equally empty images: the sample at (14, 12) is 2000 * 26 = 52000, so it
    // must be visible.
    EXPECT_NE(partial.pixel(14, 12) >> 24, 0u);
}

namespace
{
// Stands in for the application's file dialog and image access. It registers itself on
// construction and, unlike MemoryIO, resets the host to null on destruction instead of restoring
// an earlier one.
class MaskFileHost : public ISelectivePainterHost
{
public:
    MaskFileHost() { SetSelectivePainterHost(this); }
    ~MaskFileHost() override { SetSelectivePainterHost(nullptr); }
    QString getOpenImageFileName() override { return path; }
    int loadImageToGrey16Buffer(const QString&, int width, int height, std::uint16_t* buffer) override
    {
        std::fill(buffer, buffer + static_cast<std::size_t>(width) * height, std::uint16_t{4242});
        return 0;
    }
    void saveMaskImage(int width, int height, const std::uint16_t* mask) override
    {
        // Copies the samples, so the test can inspect them after the call without relying on the
        // mask's memory.
        saved.assign(mask, mask + static_cast<std::size_t>(width) * height);
    }
    QString path;
    std::vector<std::uint16_t> saved;
};
} // namespace

TEST_F(Container, LoadAndSaveGoThroughThePainterHost)
{
    Make(QSize(5, 4));
    masks.OnSelectMask(a);
    EXPECT_FALSE(masks.LoadToSelectedMask()) << "no host: no file chosen";
    // Declared only after the first check, which needs the state without a host.
    MaskFileHost host;
    EXPECT_FALSE(masks.LoadToSelectedMask()) << "nothing chosen";
    host.path = QStringLiteral("/photos/mask.png");
    const std::string log = Captured([&] { EXPECT_TRUE(masks.LoadToSelectedMask()); });
    // The host's return value 0 is what the log reports as MP_SUCCESS.
    EXPECT_NE(log.find("Resolution: 5/4    Result: MP_SUCCESS"), std::string::npos);
    // (4, 3) is the last sample of the 5 x 4 mask, so the load has reached the end of the buffer.
    // Loading also activates the mask.
    EXPECT_EQ(At(a, 4, 3), 4242);
    EXPECT_TRUE(masks.IsSelectedMaskActive());
    masks.SaveSelectedMask();
    EXPECT_EQ(host.saved, std::vector<std::uint16_t>(20, 4242));
}
