#include "helper/databufferiolist.h"

#include "helper/exceptions.h"

namespace
{
IDataBufferIO* s_io = nullptr;

using Transfer = int (IDataBufferIO::*)(int, const QString*, void* const*, const int*, const int*,
                                        const int*);

void Run(const SDataBufferIOList& list, Transfer transfer)
{
    const qsizetype n = list.paths.size();
    if (n <= 0 || list.buffers.size() != n || list.widths.size() != n || list.heights.size() != n ||
        list.bytesPerPixel.size() != n || !s_io)
        throw Helper::CExceptionIOFailure();
    const int result =
        (s_io->*transfer)(static_cast<int>(n), list.paths.constData(), list.buffers.constData(),
                          list.widths.constData(), list.heights.constData(), list.bytesPerPixel.constData());
    if (result != 0) throw Helper::CExceptionIOFailure();
}
} // namespace

IDataBufferIO* SetDataBufferIO(IDataBufferIO* io)
{
    IDataBufferIO* previous = s_io;
    s_io = io;
    return previous;
}

void SDataBufferIOList::Clear()
{
    paths.clear();
    buffers.clear();
    widths.clear();
    heights.clear();
    bytesPerPixel.clear();
}

void SDataBufferIOList::SaveAll()
{
    Run(*this, &IDataBufferIO::MT_SaveDataBuffer);
}

void SDataBufferIOList::LoadAll()
{
    Run(*this, &IDataBufferIO::MT_LoadDataBuffer);
}
