/*
 * Runs one engine effect on a picture from the command line. MpRunParse checks the arguments
 * before the engine starts; MpRunMain then initialises the engine, loads the picture and textures,
 * selects the calculation mode, fills a parameter record and calls CalcPixel on the OpenCL
 * manager, which serves CPU runs too. The result, and the work mask if wanted, go to disk through
 * a temporary file. The helpers report failure as false with a message, and MpRunMain prints it
 * and picks the exit code. Textures, animation counter, calculation mode and work buffers are
 * engine-wide state, so they are set before CalcPixel.
 */
#include "devtools/mp_run.h"

#include "engine/core/defs.h"
#include "engine/core/dispatcher.h"
#include "engine/core/effectprops.h"
#include "engine/core/engine.h"
#include "engine/core/params.h"
#include "engine/core/settings.h"
#include "engine/core/workbuffers.h"
#include "engine/image/freeimage.h"
#include "engine/opencl/openclmanager.h"

#include <FreeImage.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace
{
constexpr const char* kUsage =
    "mp-run KEY in out [--set B.I=V]... [--curve B=Y]... [--texture SLOT=FILE]... [--opencl] [--threads N] "
    "[--anim N] [--work-buffers] [--mask-out m.pgm]";

// Returns false so that a caller can store the message and leave in one statement; error must not
// be null.
bool Fail(QString* error, const QString& message)
{
    *error = message;
    return false;
}

// Reads "B.I=V" by its first '.' and first '='. For "3.12=0.5" the dot is at 1 and the '=' at 4,
// so the index is the 4 - 1 - 1 = 2 characters "12". In "3=0.5" the first dot belongs to the value
// and lies behind the '=', so the text is refused. The setting may be partly written when the
// answer is false.
bool ParseSetting(const QString& text, MpRunSetting* setting)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (eq < 0 || dot < 0 || dot > eq) return false;
    bool okBlock = false, okIndex = false, okValue = false;
    setting->block = text.left(dot).toInt(&okBlock);
    setting->index = text.mid(dot + 1, eq - dot - 1).toInt(&okIndex);
    setting->value = text.mid(eq + 1).toFloat(&okValue);
    // FillRecord indexes the parameter blocks with these two numbers without checking them again.
    return okBlock && okIndex && okValue && setting->block >= 0 && setting->block < MP_MAX_PARAMETER &&
           setting->index >= 0 && setting->index < MP_MAX_PARAMETERSETS;
}

// "A=rest" split at the first '='; false when A is not a whole number in lo..hi or rest is empty.
bool ParseIndexed(const QString& text, int lo, int hi, int* index, QString* rest)
{
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    // Refuses a missing '=' and one with nothing before it. Only the first '=' splits, so a file
    // name may contain others: "2=a=b.tif" gives 2 and "a=b.tif".
    if (eq <= 0) return false;
    bool ok = false;
    *index = text.left(eq).toInt(&ok);
    *rest = text.mid(eq + 1);
    return ok && *index >= lo && *index <= hi && !rest->isEmpty();
}

// The extension alone decides, in either case of letters. FIF_UNKNOWN is how MpRunParse and
// MpRunSave recognise a name they must refuse.
FREE_IMAGE_FORMAT OutputFormat(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("ppm")) return FIF_PPM;
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff")) return FIF_TIFF;
    return FIF_UNKNOWN;
}

// Owns a FreeImage bitmap, so that each early return in the load and save functions releases it. A
// null pointer is allowed and is what a failed FreeImage call leaves. Do not copy it: both copies
// would unload the same bitmap.
struct Bitmap
{
    FIBITMAP* bitmap = nullptr;
    ~Bitmap()
    {
        if (bitmap) FreeImage_Unload(bitmap);
    }
};

// The header the look pipeline gives every head, with full opacity in the layer block (the block
// before the geometry block) and a full curve so that a plain run shows the effect.
void FillRecord(const MpRunOptions& options, Params* params)
{
    *params = Params{};
    // These values come from the engine's current state, so MpRunMain calls this after
    // MP_InitEngine.
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 1.0f;
    const QByteArray key = options.key.toLatin1();
    const int geometry = MP_EffectPointsBlock(key.constData());
    // The lower bound is 1, not 0, because the block before the geometry block is written:
    // geometry 4 sets p[3][1], while 0 would reach p[-1]. An effect whose answer is out of range
    // gets no opacity value.
    if (geometry >= 1 && geometry < MP_MAX_PARAMETER) params->p[geometry - 1][1] = 100.0f;
    // A curve block flat at 1, evenly spaced, so that the effect acts on every luminance.
    const int curve = MP_EffectCurveBlock(key.constData());
    if (curve >= 0 && curve < MP_MAX_PARAMETER)
        for (int i = 0; i < 6; ++i)
        {
            // Points are stored as x, y pairs in values 0 to 11. Point 3, for example, puts x =
            // 0.6 into value 6 and y = 1 into value 7.
            params->p[curve][2 * i] = 0.2f * static_cast<float>(i);
            params->p[curve][2 * i + 1] = 1.0f;
        }
    // Comes after the default curve, so that --curve replaces it; of two curves for one block the
    // later one wins.
    for (const MpRunCurve& c : options.curves)
        for (int i = 0; i < 6; ++i)
        {
            params->p[c.block][2 * i] = 0.2f * static_cast<float>(i);
            params->p[c.block][2 * i + 1] = c.value;
        }
    // Settings go in last and override everything above, wherever they stood on the command line.
    // With --curve 2=0.5 --set 2.7=1 the block is flat at 0.5 except for its fourth point, whose y
    // is value 7.
    for (const MpRunSetting& s : options.settings)
        params->p[s.block][s.index] = s.value;
}
} // namespace

// Options and the three plain arguments may come in any order. MpRunMain calls this before
// MP_InitEngine, so the key lookup below runs while the engine is not yet set up. After a false
// answer the options may be partly filled.
bool MpRunParse(const QStringList& args, MpRunOptions* options, QString* error)
{
    *options = MpRunOptions{};
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i)
    {
        const QString& a = args[i];
        if (a == QLatin1String("--opencl"))
            options->opencl = true;
        else if (a == QLatin1String("--work-buffers"))
            options->workBuffers = true;
        else if (a == QLatin1String("--mask-out"))
        {
            if (i + 1 >= args.size()) return Fail(error, a + QLatin1String(" needs a value"));
            options->maskOut = args[++i];
            if (!options->maskOut.endsWith(QLatin1String(".pgm"), Qt::CaseInsensitive))
                return Fail(error, QLatin1String("the mask must be a .pgm file: ") + options->maskOut);
        }
        else if (a == QLatin1String("--set") || a == QLatin1String("--threads") ||
                 a == QLatin1String("--curve") || a == QLatin1String("--texture") ||
                 a == QLatin1String("--anim"))
        {
            // The next argument is taken as the value whatever it looks like, so a negative number
            // such as --anim -2 works. Advancing i keeps the loop from reading it again as an
            // argument.
            if (i + 1 >= args.size()) return Fail(error, a + QLatin1String(" needs a value"));
            const QString v = args[++i];
            QString rest;
            if (a == QLatin1String("--curve"))
            {
                MpRunCurve c;
                bool ok = ParseIndexed(v, 0, MP_MAX_PARAMETER - 1, &c.block, &rest);
                if (ok) c.value = rest.toFloat(&ok);
                // The ranges in this message and in those for --texture and --set are written out
                // as text, while the checks use the engine's constants. A change of a constant
                // needs a change here as well.
                if (!ok) return Fail(error, QLatin1String("--curve wants B=Y with B 0..10, not ") + v);
                options->curves.push_back(c);
            }
            else if (a == QLatin1String("--texture"))
            {
                MpRunTexture t;
                if (!ParseIndexed(v, 0, MP_MAX_TEXTURES - 1, &t.slot, &t.file))
                    return Fail(error,
                                QLatin1String("--texture wants SLOT=FILE with SLOT 0..1279, not ") + v);
                options->textures.push_back(t);
            }
            else if (a == QLatin1String("--set"))
            {
                MpRunSetting s;
                if (!ParseSetting(v, &s))
                    return Fail(error,
                                QLatin1String("--set wants B.I=V with B 0..10 and I 0..255, not ") + v);
                options->settings.push_back(s);
            }
            else if (a == QLatin1String("--anim"))
            {
                bool ok = false;
                options->anim = v.toFloat(&ok);
                // toFloat accepts "inf" and "nan", so a successful conversion does not yet mean a
                // usable counter.
                if (!ok || !std::isfinite(options->anim))
                    return Fail(error, QLatin1String("--anim wants a number, not ") + v);
            }
            else
            {
                bool ok = false;
                options->threads = v.toInt(&ok);
                // 0 is refused because MpRunOptions uses it for "not given", which MpRunMain
                // replaces with the number of cores.
                if (!ok || options->threads < 1 || options->threads > 1024)
                    return Fail(error, QLatin1String("--threads wants 1..1024, not ") + v);
            }
        }
        else if (a.startsWith(QLatin1String("--")))
            return Fail(error, QLatin1String("unknown option ") + a);
        else
            positional << a;
    }
    if (positional.size() != 3) return Fail(error, QLatin1String("usage: ") + QLatin1String(kUsage));
    options->key = positional[0];
    options->input = positional[1];
    options->output = positional[2];
    const QByteArray key = options->key.toLatin1();
    bool known = false;
    // Compares whole keys, with upper and lower case distinct, and stops at the first match.
    for (int row = 0; row < MP_EFFECT_KEY_COUNT && !known; ++row)
        known = key == MP_EffectKey(row);
    if (!known) return Fail(error, QLatin1String("not an effect key: ") + options->key);
    // Checked here so that a wrong output name is reported before the picture is loaded and the
    // effect has run. MpRunSave checks again for its own callers.
    if (OutputFormat(options->output) == FIF_UNKNOWN)
        return Fail(error, QLatin1String("the output must be a .ppm or .tif file: ") + options->output);
    // MpRunMain allocates the work buffers only for --work-buffers, and the mask is read from
    // them.
    if (!options->maskOut.isEmpty() && !options->workBuffers)
        return Fail(error, QLatin1String("--mask-out needs --work-buffers"));
    return true;
}

bool MpRunLoad(const QString& path, MpRunImage* image, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    // The file's content decides first; the name is asked only when the content is not recognised.
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(name.constData());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return Fail(error, QLatin1String("not a picture file: ") + path);
    Bitmap loaded{FreeImage_Load(format, name.constData(), 0)};
    if (!loaded.bitmap) return Fail(error, QLatin1String("cannot read ") + path);
    // A second bitmap is made, and both are released on every way out of the function.
    Bitmap rgb16{FreeImage_ConvertToRGB16(loaded.bitmap)};
    if (!rgb16.bitmap) return Fail(error, QLatin1String("cannot convert to 16-bit RGB: ") + path);
    const unsigned w = FreeImage_GetWidth(rgb16.bitmap), h = FreeImage_GetHeight(rgb16.bitmap);
    if (w == 0 || h == 0 || w > 65535 || h > 65535)
        return Fail(error, QLatin1String("unusable size: ") + path);
    image->width = static_cast<int>(w);
    image->height = static_cast<int>(h);
    try
    {
        // Widened first, because 65535 x 65535 x 3 samples is far beyond the range of int. A
        // failed allocation is turned into an ordinary error message below.
        image->samples.assign(static_cast<std::size_t>(w) * h * 3, 0);
    }
    catch (const std::bad_alloc&)
    {
        return Fail(error, QLatin1String("not enough memory for ") + path);
    }
    // FreeImage pads its rows to a multiple of 4 bytes, so the pitch has to be passed along: a row
    // 3 pixels wide has 18 bytes of samples but a pitch of 20.
    MP_MT_FreeImageRGB16ToRGB48(image->width, image->height, rgb16.bitmap,
                                static_cast<int>(FreeImage_GetPitch(rgb16.bitmap)), image->samples.data());
    return true;
}

bool MpRunSave(const QString& path, const MpRunImage& image, QString* error)
{
    const FREE_IMAGE_FORMAT format = OutputFormat(path);
    if (format == FIF_UNKNOWN)
        return Fail(error, QLatin1String("the output must be a .ppm or .tif file: ") + path);
    Bitmap out{FreeImage_AllocateT(FIT_RGB16, image.width, image.height)};
    if (!out.bitmap) return Fail(error, QLatin1String("not enough memory to write ") + path);
    const std::size_t row = static_cast<std::size_t>(image.width) * 3;
    // FreeImage counts scan lines from the bottom, so the top row y = 0 goes to line height - 1.
    // Only the samples are copied, not the padding at the end of a line.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(FreeImage_GetScanLine(out.bitmap, image.height - 1 - y), image.samples.data() + y * row,
                    row * sizeof(std::uint16_t));
    // A failed write must not destroy the file that was there.
    const QByteArray target = QFile::encodeName(path);
    // The temporary file lies beside the target, so the rename stays within one directory. The
    // format is passed to FreeImage_Save explicitly, since the ".part" name does not tell it.
    const QByteArray temporary = target + ".part";
    if (!FreeImage_Save(format, out.bitmap, temporary.constData(), 0))
    {
        QFile::remove(QFile::decodeName(temporary));
        return Fail(error, QLatin1String("cannot write ") + path);
    }
    if (std::rename(temporary.constData(), target.constData()) != 0)
    {
        QFile::remove(QFile::decodeName(temporary));
        return Fail(error, QLatin1String("cannot replace ") + path);
    }
    return true;
}

// The mask must hold width x height values, row after row without padding. A null mask is answered
// with a message.
bool MpRunSaveMask(const QString& path, const std::uint16_t* mask, int width, int height, QString* error)
{
    if (!mask) return Fail(error, QLatin1String("there is no work mask to write to ") + path);
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".part";
    std::FILE* f = std::fopen(temporary.constData(), "wb");
    if (!f) return Fail(error, QLatin1String("cannot write ") + path);
    bool ok = std::fprintf(f, "P5\n%d %d\n65535\n", width, height) > 0;
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 2);
    for (int y = 0; y < height && ok; ++y)
    {
        // PGM samples above 255 are big-endian.
        for (int x = 0; x < width; ++x)
        {
            const std::uint16_t v = mask[static_cast<std::size_t>(y) * width + x];
            // High byte first: 0x1234 is written as 0x12, 0x34, whatever the byte order of the
            // machine.
            row[2 * x] = static_cast<unsigned char>(v >> 8);
            row[2 * x + 1] = static_cast<unsigned char>(v & 0xFF);
        }
        ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
    }
    // fclose stands first so that the file is closed even after a failed write. Its result counts
    // because buffered data may reach the disk only now. The rename below is not tried unless all
    // of this succeeded.
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temporary.constData(), target.constData()) != 0)
    {
        QFile::remove(QFile::decodeName(temporary));
        return Fail(error, QLatin1String("cannot write ") + path);
    }
    return true;
}

// The slot must already be in range; MpRunParse sees to that for the command line.
bool MpRunLoadTexture(int slot, const QString& path, QString* error)
{
    MpRunImage picture;
    if (!MpRunLoad(path, &picture, error)) return false;
    const int bpp = MP_TextureSlotBytesPerPixel(slot);
    const std::size_t samples = picture.samples.size();
    // bpp / 3 is the number of bytes per sample. A picture of 100 x 50 has 15000 samples and needs
    // 15000 bytes at bpp 3, or 30000 at bpp 6. The copy in the else branch writes two bytes per
    // sample and so relies on bpp 6.
    void* data = std::malloc(samples * static_cast<std::size_t>(bpp / 3));
    if (!data) return Fail(error, QLatin1String("not enough memory for ") + path);
    if (bpp == 3)
        for (std::size_t i = 0; i < samples; ++i)
            static_cast<std::uint8_t*>(data)[i] = static_cast<std::uint8_t>(picture.samples[i] >> 8);
    else
        std::memcpy(data, picture.samples.data(), samples * sizeof(std::uint16_t));
    // The malloc block is handed over with this call and is not freed here.
    MP_UI_SetTexture(slot, picture.width, picture.height, data, bpp);
    return true;
}

int MpRunMain(const QStringList& args)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    MpRunOptions options;
    QString error;
    if (!MpRunParse(args, &options, &error))
    {
        err << "mp-run: " << error << "\n";
        return 1;
    }
    // hardware_concurrency may answer 0 when the count is unknown, hence the minimum of 1.
    const int threads = options.threads > 0
                            ? options.threads
                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    MP_InitEngine("", threads);
    MP_UI_SetVerbose(0);

    MpRunImage source;
    if (!MpRunLoad(options.input, &source, &error))
    {
        err << "mp-run: " << error << "\n";
        return 2;
    }
    for (const MpRunTexture& t : options.textures)
        if (!MpRunLoadTexture(t.slot, t.file, &error))
        {
            err << "mp-run: " << error << "\n";
            return 2;
        }
    // An effect whose settings are neutral is skipped and leaves the picture as it was.
    MpRunImage result = source;

    OpenCLManager* manager = GetOpenCLManager();
    if (!manager)
    {
        err << "mp-run: not enough memory\n";
        return 3;
    }
    if (options.opencl)
    {
        // The order matters: the library first, then the memory limit, then the device, with each
        // step tried only if the one before succeeded. LoadLibrary answers true for success, the
        // other two answer 0.
        if (!manager->LoadLibrary() || manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
            manager->init(MP_CALCMODE_OPENCL_CPU) != 0)
        {
            err << "mp-run: no usable OpenCL CPU device\n";
            return 3;
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_OPENCL_CPU);
    }
    else
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);

    // The manager copies the counter into the record.
    MP_UI_SetAnimCount(options.anim);
    auto params = std::make_unique<Params>();
    FillRecord(options, params.get());
    const QByteArray key = options.key.toLatin1();
    if (options.workBuffers)
    {
        MP_AllocWorkBuffers(source.width, source.height);
        // The allocation's success is judged by whether a work mask exists afterwards. It has to
        // come before CalcPixel, and with the picture's size, because MpRunSaveMask later reads
        // the mask with that width and height.
        if (!MP_GetWorkMask())
        {
            err << "mp-run: not enough memory for the work buffers\n";
            return 3;
        }
    }
    QElapsedTimer timer;
    timer.start();
    // Only this call is timed, not loading or saving. It reads from source and writes into result,
    // which has the same size.
    const int r = manager->CalcPixel(key.constData(), source.width, source.height, source.samples.data(),
                                     result.samples.data(), 6, 6, params.get(), -1, 0.0f, 1.0f, true, true);
    const qint64 ms = timer.elapsed();
    if (r != MP_SUCCESS)
    {
        err << "mp-run: " << options.key << " failed with " << r << "\n";
        return 3;
    }
    // Asked after the run, because the engine may keep an effect on the CPU although OpenCL was
    // requested; the printed line then says so.
    const bool cpu = MP_UI_GetCalcMode() == MP_CALCMODE_CPU;
    out << options.key << ": " << (cpu ? "CPU" : "OpenCL CPU device") << ", " << threads << " threads, " << ms
        << " ms" << (options.opencl && cpu ? " (the engine keeps this effect on the CPU)" : "") << "\n";
    out.flush();
    // The mask is written only after the picture was saved, so a mask failure still leaves the new
    // picture in place.
    if (!MpRunSave(options.output, result, &error) ||
        (!options.maskOut.isEmpty() &&
         !MpRunSaveMask(options.maskOut, MP_GetWorkMask(), source.width, source.height, &error)))
    {
        err << "mp-run: " << error << "\n";
        return 2;
    }
    ReleaseOpenCLManager();
    MP_ExitEngine();
    return 0;
}
