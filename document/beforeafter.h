#pragma once

// The before-and-after sequence of the video and web animation exports: fourteen frames in which a
// boundary sweeps the edited picture over the unedited one and back, the frame geometry of both
// exports, the QuickTime (Motion-JPEG) container written byte by byte, and the web page.

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace BeforeAfter
{
constexpr int kFrameCount = 14;
constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 600;
// The movie's "moov" atom; everything in it is constant but the fourteen frame sizes.
constexpr int kMovieDescriptionSize = 736;
// "ftyp", "wide" and the "mdat" header: the frames start here.
constexpr int kMovieDataOffset = 36;

// Frame k (0..13) of width × height RGB48 pixels into out: columns left of the boundary from one
// source, the rest from the other. Nothing for k outside 0..13 or a missing buffer.
void ComposeFrame(int k, const std::uint16_t* displayed, const std::uint16_t* series, int width, int height,
                  std::uint16_t* out);

// Where the picture of a width × height image goes on the 800 × 600 movie canvas; empty for an
// empty size. Both sides are at least one pixel.
QRect VideoPictureRect(int width, int height);
// The web frame size: the image limited to 1280 wide (landscape) or 1024 high (portrait).
QSize WebFrameSize(int width, int height);

// The caption and web heading: the title, the author, or both joined with " - ".
QString CaptionText(const QString& title, const QString& author);
// The chosen movie name with ".mov" appended unless it already ends so (any letter case).
QString MovieFileName(const QString& chosen);

// The "moov" atom for the fourteen frame sizes.
QByteArray MovieDescription(const std::uint32_t (&frameSizes)[kFrameCount]);
// Writes the movie of the fourteen JPEG files (a missing one counts as an empty frame) under a
// temporary name and renames it over path. False when it could not be written.
bool WriteQuickTimeMovie(const QString& path, const QStringList& frameFiles);

// The texts of the web page that vary; everything else is fixed.
struct SWebPage
{
    QString pageTitle;
    QString title;
    QString author;
    QString homepage;
    QString dateTime;
    QString createdWith;
};
// The page "Web.html" (UTF-8, line feeds) showing "ImageSequence/0000.jpg" to "0013.jpg" in a loop.
QByteArray WebPageText(const SWebPage& page);
} // namespace BeforeAfter
