/*
 * Turns binary PGM, PPM and PFM files into packed samples with the top row first, and back.
 * ReadPnm takes four header tokens through NextToken, lets the magic choose between float and
 * integer samples, and sets depth, mode and planes to match. WritePnm picks the format from planes
 * and depth alone, so an image that was read and then changed keeps its file type. Both answer
 * false with a short reason, to which the caller adds the path.
 */
#include "devtools/filterhost/pnmfile.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace FilterHostTool
{

namespace
{

// The next header token, skipping whitespace and comments.
bool NextToken(std::istream& in, std::string& token)
{
    token.clear();
    int c;
    while ((c = in.get()) != EOF)
    {
        if (c == '#')
        {
            while ((c = in.get()) != EOF && c != '\n')
            {
            }
            continue;
        }
        if (!std::isspace(c)) break;
    }
    if (c == EOF) return false;
    // Takes exactly one whitespace character after the token. After the last header token this
    // leaves the stream at the first sample byte, even when that byte has the value of a space or
    // '#'.
    do
        token += char(c);
    while ((c = in.get()) != EOF && !std::isspace(c));
    return true;
}

bool ToInt(const std::string& text, int& value, int low, int high)
{
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    // "12x" leaves end on the 'x' and is refused. strtol clamps a number too big for long, so the
    // range check catches that as well.
    if (text.empty() || *end || number < low || number > high) return false;
    value = int(number);
    return true;
}

} // namespace

bool ReadPnm(const std::string& path, PnmImage& image, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot be opened";
        return false;
    }
    std::string magic, width, height, maxval;
    if (!NextToken(in, magic) || !NextToken(in, width) || !NextToken(in, height) || !NextToken(in, maxval))
    {
        error = "the header is incomplete";
        return false;
    }
    const bool rgb = magic == "P6" || magic == "PF";
    const bool isFloat = magic == "PF" || magic == "Pf";
    if (!(rgb || magic == "P5" || magic == "Pf"))
    {
        error = "not a binary PPM, PGM or PFM file";
        return false;
    }
    if (!ToInt(width, image.width, 1, 30000) || !ToInt(height, image.height, 1, 30000))
    {
        error = "bad size";
        return false;
    }
    image.planes = rgb ? 3 : 1;
    // Widened before multiplying: 30000 x 30000 x 3 is 2,700,000,000, more than an int holds.
    const size_t samples = size_t(image.width) * image.height * image.planes;
    if (isFloat)
    {
        const double scale = std::strtod(maxval.c_str(), nullptr);
        // Only the sign counts: a negative scale marks little-endian samples, and its size is not
        // applied. Text that is no number reads as 0 and is refused here too.
        if (scale >= 0)
        {
            error = "big-endian PFM files are not read";
            return false;
        }
        image.depth = 32;
        image.mode = rgb ? filterModeRGB96 : filterModeGrey32;
        std::vector<float> values(samples);
        in.read(reinterpret_cast<char*>(values.data()), std::streamsize(samples * 4));
        if (!in)
        {
            error = "the samples are incomplete";
            return false;
        }
        // PFM rows run from the bottom up.
        image.samples.resize(samples * 4);
        const size_t row = size_t(image.width) * image.planes * 4;
        for (int y = 0; y < image.height; ++y)
            std::memcpy(&image.samples[size_t(y) * row],
                        reinterpret_cast<const char*>(values.data()) + size_t(image.height - 1 - y) * row,
                        row);
        return true;
    }
    int top = 0;
    if (!ToInt(maxval, top, 1, 65535) || (top != 255 && top != 65535))
    {
        error = "only maxval 255 and 65535 are read";
        return false;
    }
    image.depth = top == 255 ? 8 : 16;
    image.mode =
        top == 255 ? (rgb ? filterModeRGB : filterModeGreyScale) : (rgb ? filterModeRGB48 : filterModeGrey16);
    std::vector<uint8_t> bytes(samples * (image.depth / 8));
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!in)
    {
        error = "the samples are incomplete";
        return false;
    }
    if (image.depth == 8)
    {
        image.samples = bytes;
        return true;
    }
    image.samples.resize(samples * 2);
    for (size_t i = 0; i < samples; ++i)
    {
        const uint32_t file = uint32_t(bytes[2 * i]) << 8 | bytes[2 * i + 1];
        // Rounds 0..65535 to 0..32768: 65535 gives 32768, and 1 gives 65535 / 65535 = 1. The
        // largest numerator is 2,147,483,647, so 32 bits are enough.
        const uint16_t host = uint16_t((file * 32768 + 32767) / 65535);
        std::memcpy(&image.samples[2 * i], &host, 2);
    }
    return true;
}

bool WritePnm(const std::string& path, const PnmImage& image, std::string& error)
{
    const bool rgb = image.planes == 3;
    std::ostringstream out;
    const size_t samples = size_t(image.width) * image.height * image.planes;
    if (image.depth == 32)
    {
        out << (rgb ? "PF" : "Pf") << "\n" << image.width << " " << image.height << "\n-1.0\n";
        const size_t row = size_t(image.width) * image.planes * 4;
        for (int y = image.height - 1; y >= 0; --y)
            out.write(reinterpret_cast<const char*>(&image.samples[size_t(y) * row]), std::streamsize(row));
    }
    else
    {
        out << (rgb ? "P6" : "P5") << "\n"
            << image.width << " " << image.height << "\n"
            << (image.depth == 8 ? 255 : 65535) << "\n";
        if (image.depth == 8)
        {
            out.write(reinterpret_cast<const char*>(image.samples.data()), std::streamsize(samples));
        }
        else
        {
            for (size_t i = 0; i < samples; ++i)
            {
                uint16_t host;
                std::memcpy(&host, &image.samples[2 * i], 2);
                // The inverse with rounding: 1 gives 81919 / 32768 = 2, which ReadPnm turns back
                // into 1. A module may leave samples above 32768; 32769 would give 65537, and
                // without the limit its high byte would be cut to 0.
                const uint32_t file = std::min<uint32_t>((uint32_t(host) * 65535 + 16384) / 32768, 65535);
                out.put(char(file >> 8));
                out.put(char(file & 0xFF));
            }
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out.str();
    file.flush();
    // Tested after the flush, so that an error in writing buffered bytes is seen as well.
    if (!file)
    {
        error = "cannot be written";
        return false;
    }
    return true;
}

} // namespace FilterHostTool
