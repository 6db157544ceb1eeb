#pragma once

#include <QByteArray>

// What libjpeg says of a JPEG while it decodes the whole stream. FreeImage hands on only the text of
// the decoder's first warning; the decoder's message codes tell a warning that costs no pixel from
// damage to the picture.
enum class JpegDecoderWords
{
    None,       // it said nothing
    StrayBytes, // only that bytes lay between segments: they are skipped, every scan decodes whole
    Damage,     // a premature end, corrupt scan data, any other warning or an error
};
JpegDecoderWords JpegDecoderSays(const QByteArray& jpeg);
