#include "document/jpegscan.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace
{
struct SDecoderErrors
{
    jpeg_error_mgr manager; // first: libjpeg hands back a pointer to it
    std::jmp_buf stop;
    bool strayBytes;
};

SDecoderErrors& ErrorsOf(j_common_ptr info)
{
    return *reinterpret_cast<SDecoderErrors*>(info->err);
}

[[noreturn]] void StopDecoding(j_common_ptr info)
{
    std::longjmp(ErrorsOf(info).stop, 1);
}

// Warnings have level -1; trace messages, which say nothing about damage, a level of 0 and up.
void NoteMessage(j_common_ptr info, int level)
{
    if (level >= 0) return;
    if (info->err->msg_code == JWRN_EXTRANEOUS_DATA)
    {
        ErrorsOf(info).strayBytes = true;
        return;
    }
    // The first sign of damage decides: the rest of the stream need not be read.
    StopDecoding(info);
}

void SayNothing(j_common_ptr) {}
} // namespace

// Only objects without destructors live here, so that the jump out of libjpeg skips none.
JpegDecoderWords JpegDecoderSays(const QByteArray& jpeg)
{
    jpeg_decompress_struct info{};
    SDecoderErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = StopDecoding;
    errors.manager.emit_message = NoteMessage;
    errors.manager.output_message = SayNothing;
    if (setjmp(errors.stop))
    {
        jpeg_destroy_decompress(&info);
        return JpegDecoderWords::Damage;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // An eighth of the size: every coefficient of every scan is still decoded, and only that can
    // find damage; the picture itself is not wanted.
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, row, 1);
    jpeg_finish_decompress(&info);
    const bool strayBytes = errors.strayBytes;
    jpeg_destroy_decompress(&info);
    return strayBytes ? JpegDecoderWords::StrayBytes : JpegDecoderWords::None;
}
