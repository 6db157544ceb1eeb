/*
 * Fills a list of parallel image entries and checks what it hands to the installed worker and when
 * it throws. The fixture swaps a recorder in for the global IDataBufferIO, so the tests see the
 * calls instead of doing file work, and puts the previous object back afterwards. A consistent
 * batch reaches the recorder as a single call, whatever its length.
 */
#include "helper/databufferiolist.h"
#include "helper/exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Records each batch it is handed and answers with a chosen result.
class RecordingIO : public IDataBufferIO
{
public:
    int MT_SaveDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                          const int*, const int*) override
    {
        return Record("save", count, paths, buffers, widths);
    }
    int MT_LoadDataBuffer(int count, const QString* paths, void* const* buffers, const int* widths,
                          const int*, const int*) override
    {
        return Record("load", count, paths, buffers, widths);
    }

    int result = 0;
    std::vector<QString> calls;

private:
    int Record(const char* kind, int count, const QString* paths, void* const* buffers, const int* widths)
    {
        // Noting the last entry shows that the arrays reach as far as count says. The count must
        // be at least 1, since 0 would index element -1.
        calls.push_back(
            QString("%1 %2 %3 %4").arg(kind).arg(count).arg(paths[count - 1]).arg(widths[count - 1]));
        Q_UNUSED(buffers);
        return result;
    }
};

class DataBufferList : public ::testing::Test
{
protected:
    // The call returns the object it replaces. TearDown puts that back, or the global pointer
    // would outlive io.
    void SetUp() override { m_previous = SetDataBufferIO(&io); }
    void TearDown() override { SetDataBufferIO(m_previous); }

    static void Add(SDataBufferIOList& list, int i, void* buffer)
    {
        list.paths.append(QString("f%1").arg(i));
        list.buffers.append(buffer);
        list.widths.append(i);
        list.heights.append(2);
        list.bytesPerPixel.append(6);
    }

    RecordingIO io;
    IDataBufferIO* m_previous = nullptr;
};
} // namespace

TEST_F(DataBufferList, HandsWholeBatchOverAndGrowsBeyondInlineRoom)
{
    SDataBufferIOList list;
    unsigned short pixels[12] = {};
    for (int i = 0; i < 300; ++i)
        Add(list, i, i == 7 ? nullptr : pixels);
    list.SaveAll();
    list.LoadAll();
    EXPECT_EQ(io.calls, (std::vector<QString>{"save 300 f299 299", "load 300 f299 299"}));

    list.Clear();
    EXPECT_EQ(list.paths.size(), 0);
    EXPECT_EQ(list.bytesPerPixel.size(), 0);
}

TEST_F(DataBufferList, InconsistentOrFailedBatchThrowsIOFailure)
{
    SDataBufferIOList list;
    EXPECT_THROW(list.SaveAll(), Helper::CExceptionIOFailure); // empty
    EXPECT_THROW(list.LoadAll(), Helper::CExceptionIOFailure);

    Add(list, 1, nullptr);
    Add(list, 2, nullptr);
    // Two paths now face one width, so the mismatch has to be found before the worker is called.
    list.widths.removeLast();
    EXPECT_THROW(list.SaveAll(), Helper::CExceptionIOFailure);
    EXPECT_EQ(list.paths.size(), 2); // unchanged by the failure
    EXPECT_TRUE(io.calls.empty());   // no job started

    list.widths.append(2);
    // The arrays match again, so this time the worker's nonzero result causes the exception, after
    // one recorded call.
    io.result = 1;
    EXPECT_THROW(list.SaveAll(), Helper::CExceptionIOFailure);
    EXPECT_EQ(io.calls.size(), 1u);

    SetDataBufferIO(nullptr); // no main window to do the work
    io.result = 0;
    EXPECT_THROW(list.LoadAll(), Helper::CExceptionIOFailure);
}
