/*
 * Moves the image between the host and an already open file, one piece of a row at a time, through
 * a converter chosen for the host's pixel type. Export writes a header, then requests, loads,
 * converts and appends each chunk. Import first checks the header against the host image, then
 * reads and converts each chunk and copies it into the host's output buffer. Both directions share
 * the converter slot in the data block, so they can't overlap, and both empty it before returning
 * a code. The files are read and written straight through without seeking, so chunks must follow
 * the file's own row order.
 */
#include "plugin/transfer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace FilterPlugin
{

namespace
{

// Room for 32 characters and the closing zero, both when header tokens are written and when they
// are read.
constexpr int kTokenBytes = 33;
constexpr int32_t kMaxCoordinate = INT32_MAX;

// Caps only the upper end; callers compute in 64 bits first so that a product or a row + 1 can't
// overflow before it gets here.
int32_t LimitCoordinate(int64_t value)
{
    return static_cast<int32_t>(std::min<int64_t>(value, kMaxCoordinate));
}

// Without advanceState the module cannot ask for pixels at all: the host is too old.
bool HostOffersAdvanceState(const FilterRecord& record)
{
    if (record.advanceState) return true;
    std::fputs("This plug-in requires Adobe Photoshop\xc2\xae 3.0 or later functionality.\n", stderr);
    return false;
}

// Fills the rectangle the host will look at: the 32-bit one when the host works in those
// coordinates, otherwise the 16-bit one. GetImageSize makes the same choice, so sizes and
// rectangles stay in one system.
void SetRect(FilterRecord& record, bool input, const SChunkRect& chunk)
{
    if (Using32BitCoordinates(record))
    {
        FilterRect32& rect = input ? record.bigDocumentData->inRect32 : record.bigDocumentData->outRect32;
        rect = {chunk.top, chunk.left, chunk.bottom, chunk.right};
    }
    else
    {
        // The 16-bit fields take the low half of each value.
        FilterRect& rect = input ? record.inRect : record.outRect;
        rect = {static_cast<int16_t>(chunk.top), static_cast<int16_t>(chunk.left),
                static_cast<int16_t>(chunk.bottom), static_cast<int16_t>(chunk.right)};
    }
}

// Repeats until all bytes are out, since write may take only part of them. An interrupted call is
// tried again; a result of zero counts as failure, which keeps the loop from spinning.
bool WriteAll(int file, const void* bytes, size_t count)
{
    const char* at = static_cast<const char*>(bytes);
    while (count > 0)
    {
        const ssize_t written = ::write(file, at, count);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// Succeeds only with the full count. End of file before that makes read return 0 and the call
// fail, so a file cut short is noticed.
bool ReadAll(int file, void* bytes, size_t count)
{
    char* at = static_cast<char*>(bytes);
    while (count > 0)
    {
        const ssize_t got = ::read(file, at, count);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        count -= static_cast<size_t>(got);
    }
    return true;
}

// One header token: bytes up to the first line feed or blank, which is consumed.
int16_t ReadToken(int file, char (&token)[kTokenBytes])
{
    std::memset(token, 0, sizeof(token));
    int length = 0;
    // Reading byte by byte leaves the file position right after the delimiter, so the pixel data
    // following the last token stays unread. A failed read also uses up one of the 33 tries, which
    // bounds the loop at end of file.
    for (int i = 0; i < kTokenBytes; ++i)
    {
        char byte = 0;
        if (::read(file, &byte, 1) != 1) continue;
        if (byte == '\n' || byte == ' ') return filterResultOk;
        // The last byte of the token is left at zero, so the text is terminated even when 32
        // characters were stored.
        if (length < kTokenBytes - 1) token[length++] = byte;
    }
    return filterResultBadParameter;
}

// Decimal value with the leading blanks, sign and trailing text that atoi accepts, but a value
// beyond int is refused rather than left undefined.
bool ParseNumber(const char* text, int& value)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    int64_t magnitude = 0;
    // Stops at the first character that isn't a digit, so "-1.0" gives -1, and text without digits
    // gives 0 and still succeeds.
    for (; *text >= '0' && *text <= '9'; ++text)
    {
        magnitude = magnitude * 10 + (*text - '0');
        // One above INT_MAX is let through here because "-2147483648" needs it; the range check
        // after the loop refuses the same digits without the minus. Leaving early also keeps the
        // 64-bit magnitude from overflowing on long input.
        if (magnitude > int64_t(INT_MAX) + 1) return false;
    }
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX || signedValue < INT_MIN) return false;
    value = static_cast<int>(signedValue);
    return true;
}

// Rounds up so that a partial last chunk is counted: width 1000 with chunks of 256 gives 1255 /
// 256 = 4. The chunk must not be zero, which PrepareConverter has ruled out before this runs.
int ChunksPerRow(int32_t width, uint32_t chunk)
{
    return static_cast<int>((int64_t(width) + chunk - 1) / chunk);
}

} // namespace

// Describes one piece of a single row. With chunks of 256 and width 1000, index 3 covers 768 up to
// but not including 1000, because the right edge is cut at the width.
void SChunkRect::SetChunk(int64_t chunkIndex, int64_t chunkPixels, int64_t width, int64_t row, int firstPlane,
                          int planeCount)
{
    top = LimitCoordinate(row);
    bottom = LimitCoordinate(row + 1);
    left = LimitCoordinate(chunkIndex * chunkPixels);
    right = LimitCoordinate(std::min((chunkIndex + 1) * chunkPixels, width));
    loPlane = static_cast<int16_t>(std::clamp(firstPlane, 0, 32767));
    // The last plane is inclusive, so three channels from plane 0 give 0 to 2. The lower bound is
    // the plane just clamped above, so the range never runs backwards.
    hiPlane = static_cast<int16_t>(std::clamp(firstPlane + planeCount - 1, int(loPlane), 32767));
}

// Gives 0 for anything but exactly one row and for a right edge at or before the left one; the
// transfer code treats such a chunk as nothing to move.
int32_t SChunkRect::GetPixelCount() const
{
    if (int64_t(bottom) - top != 1) return 0;
    return static_cast<int32_t>(std::max<int64_t>(int64_t(right) - left, 0));
}

bool Using32BitCoordinates(const FilterRecord& record)
{
    return record.bigDocumentData && record.bigDocumentData->PluginUsing32BitCoordinates != 0;
}

SImageSize GetImageSize(const FilterRecord& record)
{
    SImageSize size;
    if (Using32BitCoordinates(record))
    {
        size.height = record.bigDocumentData->imageSize32.v;
        size.width = record.bigDocumentData->imageSize32.h;
    }
    else
    {
        size.height = record.imageSize.v;
        size.width = record.imageSize.h;
    }
    // A negative size from the host becomes 0, as ReadPnmHeader does with the file's, so the two
    // can be compared.
    size.height = std::max(size.height, 0);
    size.width = std::max(size.width, 0);
    return size;
}

// Picks the converter from host pixels to file pixels. Greyscale is exported as RGB too: 8-bit and
// 16-bit images become 16-bit RGB, float images become float RGB. Returns false, with the slot
// empty, for an unsupported pixel type.
bool CreateExportConverter(SPluginData* data)
{
    const EPixelType type = GetPixelType(&CheckedRecord(data));
    // Frees a converter left from an earlier transfer before the slot is overwritten. The record
    // was checked above, so a throw there leaves the slot as it was.
    DeleteConverter(data);
    switch (type)
    {
    case ePT_RGB8:
    case ePT_Gray8:
        data->converter = new CExport8(ePT_RGB16, type);
        break;
    case ePT_RGB16:
    case ePT_Gray16:
        data->converter = new CExport16(ePT_RGB16, type);
        break;
    case ePT_RGBFloat:
    case ePT_GrayFloat:
        data->converter = new CExportFloat(ePT_RGBFloat, type);
        break;
    default:
        break;
    }
    return data->converter != nullptr;
}

// The reverse of CreateExportConverter: the file's RGB type is now the source and the host's own
// type the destination, so the pairs must match those used for the export.
bool CreateImportConverter(SPluginData* data)
{
    const EPixelType type = GetPixelType(&CheckedRecord(data));
    DeleteConverter(data);
    switch (type)
    {
    case ePT_RGB8:
    case ePT_Gray8:
        data->converter = new CImport8(type, ePT_RGB16);
        break;
    case ePT_RGB16:
    case ePT_Gray16:
        data->converter = new CImport16(type, ePT_RGB16);
        break;
    case ePT_RGBFloat:
    case ePT_GrayFloat:
        data->converter = new CImportFloat(type, ePT_RGBFloat);
        break;
    default:
        break;
    }
    return data->converter != nullptr;
}

// Clearing the pointer makes a second call harmless, as deleting null does nothing.
void DeleteConverter(SPluginData* data)
{
    if (!data) ThrowError();
    delete data->converter;
    data->converter = nullptr;
}

// Asks the host for one chunk. Input and output get the same rectangle and planes, so the one call
// serves export, which reads inData, and import, which fills outData. The buffer pointers and row
// sizes in the record may be used only after this returns filterResultOk.
int16_t RequestChunk(SPluginData* data, const SChunkRect& chunk)
{
    FilterRecord& record = CheckedRecord(data);
    if (!HostOffersAdvanceState(record)) return filterResultBadParameter;
    record.inputRate = 0x10000;
    record.maskRate = 0x10000;
    SetRect(record, true, chunk);
    SetRect(record, false, chunk);
    record.inLoPlane = record.outLoPlane = chunk.loPlane;
    record.inHiPlane = record.outHiPlane = chunk.hiPlane;
    return record.advanceState();
}

// A host that offers no abort callback is never taken as cancelling.
int16_t TestAbort(SPluginData* data)
{
    const FilterRecord& record = CheckedRecord(data);
    return record.abortProc && record.abortProc() ? filterResultUserCancelled : filterResultOk;
}

// Writes magic, width, height and maxval, each ended by a line feed, and stops at the first
// failure.
int16_t WritePnmHeader(SPluginData* data, const SPnmHeader& header)
{
    CheckedRecord(data);
    if (!data->converter) return filterResultBadParameter;
    const auto writeToken = [&](const char* format, auto value) -> int16_t
    {
        char token[kTokenBytes] = {};
        const int length = std::snprintf(token, sizeof(token), format, value);
        // At most 31 characters fit, since the line feed takes the next byte and one stays zero. A
        // longer value is refused rather than written cut off.
        if (length < 0 || length > kTokenBytes - 2) return filterResultBadParameter;
        token[length] = '\n';
        return WriteAll(data->exportFile, token, size_t(length) + 1) ? filterResultOk
                                                                     : filterResultWriteError;
    };
    int16_t code = writeToken("%s", header.magic.c_str());
    if (code == filterResultOk) code = writeToken("%i", header.width);
    if (code == filterResultOk) code = writeToken("%i", header.height);
    if (code == filterResultOk) code = writeToken("%i", header.maxval);
    return code;
}

// Reads the four tokens in the order WritePnmHeader writes them and leaves the file at the first
// pixel byte. ImportResultFromFile must call it before reading any chunk.
int16_t ReadPnmHeader(SPluginData* data, SPnmHeader& header)
{
    CheckedRecord(data);
    char token[kTokenBytes];
    int16_t code = ReadToken(data->resultFile, token);
    if (code != filterResultOk) return code;
    header.magic = token;
    int* numbers[] = {&header.width, &header.height, &header.maxval};
    for (int* number : numbers)
    {
        code = ReadToken(data->resultFile, token);
        if (code != filterResultOk) return code;
        // A number beyond int cannot describe the image the module exported.
        if (!ParseNumber(token, *number)) return filterResultReadError;
    }
    header.width = std::max(header.width, 0);
    header.height = std::max(header.height, 0);
    return filterResultOk;
}

// Copies one converted chunk to the host. The converter's destination buffer must already hold the
// chunk, so Convert comes first.
int16_t WriteImportChunk(SPluginData* data, const SChunkRect& chunk, IConvertBuffer& converter)
{
    FilterRecord& record = CheckedRecord(data);
    // A chunk without pixels, or one larger than the converter's buffer, is refused before the
    // host is asked, so the copy below can't read past that buffer.
    const uint32_t bytes = uint32_t(chunk.GetPixelCount()) * converter.GetDestPixelBytes();
    if (bytes == 0 || bytes > converter.GetDestChunkBytes()) return filterResultBadParameter;
    if (!HostOffersAdvanceState(record)) return filterResultBadParameter;
    const int16_t code = RequestChunk(data, chunk);
    if (code != filterResultOk) return code;
    // A host row too short for the chunk would leave part of the result out: that is a failure,
    // not a chunk done.
    if (!record.outData || record.outRowBytes < 0 || uint32_t(record.outRowBytes) < bytes)
        return filterResultBadParameter;
    std::memcpy(record.outData, converter.GetDestBuffer(), bytes);
    return filterResultOk;
}

namespace
{

// The converter's chunk size and channel count once it is initialised and its channels match
// one of the host's plane counts; -50 otherwise.
int16_t PrepareConverter(IConvertBuffer& converter, bool exporting, const FilterRecord& record,
                         uint32_t& chunk, uint32_t& channels)
{
    if (!converter.Init()) return filterResultBadParameter;
    chunk = converter.GetChunkPixels();
    channels = exporting ? converter.GetSourceChannels() : converter.GetDestChannels();
    const int16_t layerPlanes = exporting ? record.outLayerPlanes : record.inLayerPlanes;
    if (chunk == 0 || (channels != uint32_t(record.planes) && channels != uint32_t(layerPlanes)))
        return filterResultBadParameter;
    return filterResultOk;
}

// The rows of a file in the order it stores them: a PFM's from the bottom up, as the format says
// and as the program reads and writes them; a PPM's from the top.
bool BottomRowFirst(const SPnmHeader& header)
{
    return header.magic == "PF";
}

// Every chunk of every row in the file's order, until one gives a code. The loops test at their
// end, so at least one chunk is always tried.
template <typename TTransfer>
int16_t ForEachChunk(SImageSize size, uint32_t chunk, uint32_t channels, bool bottomUp, TTransfer&& transfer)
{
    const int chunksPerRow = ChunksPerRow(size.width, chunk);
    int16_t code = filterResultOk;
    int32_t step = 0;
    do
    {
        // A bottom-up file of height 3 gives rows 2, 1, 0. Only the row changes; chunks within it
        // run left to right either way.
        const int32_t row = bottomUp ? std::max(size.height - 1 - step, 0) : step;
        int index = 0;
        do
        {
            SChunkRect rect;
            rect.SetChunk(index, chunk, size.width, row, 0, int(channels));
            code = transfer(rect, uint32_t(rect.GetPixelCount()));
        } while (code == filterResultOk && ++index < chunksPerRow);
    } while (code == filterResultOk && ++step < size.height);
    return code;
}

} // namespace

// Writes the host image to exportFile. Each step runs only while the code is filterResultOk, and
// the first failure is what the caller gets. Bytes written before a failure or a cancel stay in
// the file.
int16_t ExportImageToFile(SPluginData* data)
{
    FilterRecord& record = CheckedRecord(data);
    if (!CreateExportConverter(data)) return filterResultBadParameter;
    IConvertBuffer& converter = *data->converter;
    uint32_t chunk = 0, channels = 0;
    int16_t code = PrepareConverter(converter, true, record, chunk, channels);
    const SImageSize size = GetImageSize(record);
    const SPnmHeader header = converter.GetDestHeader(size);
    if (code == filterResultOk) code = WritePnmHeader(data, header);
    if (code == filterResultOk)
        code = ForEachChunk(size, chunk, channels, BottomRowFirst(header),
                            [&](const SChunkRect& rect, uint32_t pixels) -> int16_t
                            {
                                const int16_t requested = RequestChunk(data, rect);
                                if (requested != filterResultOk) return requested;
                                const void* fetched = nullptr;
                                uint32_t fetchedBytes = 0;
                                // The record is read through the reference after each request, so
                                // pointer and row size are those of the current chunk. The sign is
                                // tested before the cast, which would turn a negative row size
                                // into a huge one.
                                if (record.inRowBytes < 0 ||
                                    !converter.Load(record.inData, uint32_t(record.inRowBytes), pixels) ||
                                    !converter.Convert(pixels) ||
                                    !converter.Fetch(&fetched, &fetchedBytes, pixels))
                                    return filterResultBadParameter;
                                if (!WriteAll(data->exportFile, fetched, fetchedBytes))
                                    return filterResultWriteError;
                                // Cancelling is checked once per chunk, after its bytes are
                                // written.
                                return TestAbort(data);
                            });
    DeleteConverter(data);
    return code;
}

// Reads the result in resultFile back into the host image. Chunks passed on before a failure are
// not undone here.
int16_t ImportResultFromFile(SPluginData* data)
{
    FilterRecord& record = CheckedRecord(data);
    if (!CreateImportConverter(data)) return filterResultBadParameter;
    IConvertBuffer& converter = *data->converter;
    uint32_t chunk = 0, channels = 0;
    int16_t code = PrepareConverter(converter, false, record, chunk, channels);
    const SImageSize size = GetImageSize(record);
    if (code == filterResultOk)
    {
        SPnmHeader header;
        code = ReadPnmHeader(data, header);
        // Magic, size and maxval must equal what the converter expects for this image. A result of
        // another size is therefore refused before any pixel reaches the host.
        if (code == filterResultOk && !(header == converter.GetSourceHeader(size)))
            code = filterResultReadError;
    }
    if (code == filterResultOk)
        code = ForEachChunk(size, chunk, channels, BottomRowFirst(converter.GetSourceHeader(size)),
                            [&](const SChunkRect& rect, uint32_t pixels) -> int16_t
                            {
                                const uint32_t bytes = pixels * converter.GetSourcePixelBytes();
                                // The size is checked before reading, so the file can't overrun
                                // the converter's source buffer. A chunk of no pixels, as an image
                                // of width 0 gives, ends the import with a read error.
                                if (bytes == 0 || bytes > converter.GetSourceChunkBytes() ||
                                    !ReadAll(data->resultFile, converter.GetSourceBuffer(), bytes))
                                    return filterResultReadError;
                                if (!converter.Convert(pixels)) return filterResultBadParameter;
                                const int16_t written = WriteImportChunk(data, rect, converter);
                                return written != filterResultOk ? written : TestAbort(data);
                            });
    DeleteConverter(data);
    return code;
}

} // namespace FilterPlugin
