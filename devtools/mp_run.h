#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// mp-run: runs one engine head on a 16-bit picture file, for developers.
//   mp-run KEY in out [--set B.I=V]... [--curve B=Y]... [--texture SLOT=FILE]... [--opencl]
//          [--threads N] [--anim N] [--work-buffers] [--mask-out m.pgm]
// KEY is an effect key, in and out are PPM or TIFF files; --set puts V into value I of parameter
// block B; --curve makes block B a curve flat at Y (six evenly spaced points; --set may then move
// single values); --texture loads a picture into a texture slot (0..1279), as 8-bit RGB for the
// slots that hold that form; --opencl runs on the OpenCL CPU device where the effect has a kernel;
// --anim sets the engine's animation counter, which animated effects follow.
// --work-buffers allocates the engine's work buffers of the picture's size before the head (the
// mask keys need them); --mask-out writes work mask 1 afterwards as a 16-bit PGM.

struct MpRunSetting
{
    int block = 0;
    int index = 0;
    float value = 0.0f;
};

struct MpRunCurve
{
    int block = 0;
    float value = 0.0f;
};

struct MpRunTexture
{
    int slot = 0;
    QString file;
};

struct MpRunOptions
{
    QString key;
    QString input;
    QString output;
    std::vector<MpRunSetting> settings;
    std::vector<MpRunCurve> curves;
    std::vector<MpRunTexture> textures;
    bool opencl = false;
    int threads = 0; // 0: one per core
    float anim = 0.0f;
    bool workBuffers = false;
    QString maskOut;
};

// An RGB48 picture, rows top first.
struct MpRunImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> samples;
};

// The command line after the program name; false with a message for a malformed one.
bool MpRunParse(const QStringList& args, MpRunOptions* options, QString* error);

// Reads any picture FreeImage reads as 16-bit RGB; false with a message when it cannot.
bool MpRunLoad(const QString& path, MpRunImage* image, QString* error);
// Writes a 16-bit PPM or TIFF (by the file's extension) under a temporary name and renames it
// over the target; false with a message when it cannot.
bool MpRunSave(const QString& path, const MpRunImage& image, QString* error);

// Writes a 16-bit mask as a binary PGM (maxval 65535) under a temporary name and renames it over the
// target; false with a message when it cannot.
bool MpRunSaveMask(const QString& path, const std::uint16_t* mask, int width, int height, QString* error);

// Loads a picture into texture slot `slot` in the slot's pixel form; false with a message when the
// file cannot be read or memory is short.
bool MpRunLoadTexture(int slot, const QString& path, QString* error);

// The whole program: 0 done, 1 bad command line, 2 file error, 3 the effect failed.
int MpRunMain(const QStringList& args);
