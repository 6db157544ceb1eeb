#pragma once

// Loading the texture collection into the engine's texture table: where a texture file is found,
// how it is read, halved and reduced to 8 bits, and which file of the built-in collection lands in
// which slot. Headless: the folders and the declared texture sets are passed in, and the caller
// reports progress and hands control to the event loop between textures.
//
// A texture is prepared in a buffer of its own and only then installed in its slot under the
// engine-wide lock, so worker threads running effects never see a half-written slot. A slot whose
// file is missing or unreadable is left empty; effects treat an empty slot as "no texture".

#include "tools/addons/addons.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The three folders a texture file is looked for in, in this order; each ends with a slash.
struct STextureFolders
{
    QString addon;   // U + "Addons/textures/": textures installed by add-ons
    QString user;    // U + "textures/": the user's own textures
    QString program; // the program's "textures/": the factory collection

    // The standard folders for the per-user folder U (ending with a slash); the program folder is
    // the current directory.
    static STextureFolders ForUser(const QString& userPath);
};

// Puts the factory collection of ForUser() in `folder` (ending with a slash) instead of the current
// directory's "textures/"; empty goes back. For harnesses whose readers need no texture: an empty
// folder saves them loading the whole collection with every project they open.
void SetFactoryTextureFolder(const QString& folder);

// The texture sets an add-on can declare; Always is the grain group every start loads.
enum class ETextureSet
{
    Always,
    Set2d,
    Cd0,
    Cd2,
    An,
    Nat,
    Li,
};

struct STextureSets
{
    bool set2d = false;
    bool cd0 = false;
    bool cd2 = false;
    bool an = false;
    bool nat = false;
    bool li = false;

    bool declares(ETextureSet set) const;
};

// The sets that at least one active entry of the add-on table declares.
STextureSets DeclaredTextureSets(const SAddonTable& table);

// One file of the collection with everything its slot needs.
struct STextureFile
{
    QString fileName;
    int slot = 0;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 6;
    int displayKind = 0;
    bool halve = false;
    bool toRGB24 = false;
};

// One row of the built-in collection: count files with consecutive numbers in consecutive slots.
struct STextureGroup
{
    ETextureSet set;
    const char* pattern; // the file name, with a printf number field when the group has several
    int firstNumber;
    int count;
    int firstSlot;
    int width;
    int height;
    int displayKind;
    bool halve;
    bool toRGB24;
    const int* sizes = nullptr; // width, height per file when the files differ in size

    STextureFile file(int index) const;
};

// The 41 rows of the built-in collection in load order (583 files).
const std::vector<STextureGroup>& SystemTextureTable();

// The file that fills slot when these sets are declared (a later row replaces an earlier one);
// false when no declared row names the slot.
bool FindSystemTexture(int slot, const STextureSets& sets, STextureFile* file);

// The file to read for fileName (a bare name ending in ".dat"): in the first folder holding a
// candidate, base name + ".tif", base name + ".jpg", then fileName itself. Pictures are candidates
// only when allowPictures is set. Empty when no folder holds one.
QString FindTextureFile(const STextureFolders& folders, const QString& fileName, bool allowPictures);

// Fills buffer (width × height RGB48, top row first) with the picture at path, rescaled with the
// Catmull-Rom filter unless it has that size already; its own size goes to the outputs that are not
// null. 0 done, -1 unreadable, -2 no buffer, -7 width or height below 1, -8 empty path (tested in
// this order). The buffer is only written when the picture was decoded.
int LoadImageToRGB48Buffer(const QString& path, int width, int height, std::uint16_t* buffer,
                           int* pictureWidth, int* pictureHeight, bool showProgress);
// The same into width × height 16-bit grey samples, each (R + G + B) / 3; always shows progress.
int LoadImageToGrey16Buffer(const QString& path, int width, int height, std::uint16_t* buffer);

// Loads fileName into slot: width, height and bytesPerPixel describe the file, displayKind is kept
// with the slot, halve stores half the width and height (area average), toRGB24 stores 8-bit RGB
// (both only for RGB48 textures). Touches nothing when the slot is not marked as needed. A missing
// or unreadable file leaves the slot empty; a short ".dat" file is read as far as it goes, the rest
// zero. True when the slot holds the texture afterwards.
bool LoadTexture(const STextureFolders& folders, const QString& fileName, int slot, int width, int height,
                 int bytesPerPixel, int displayKind, bool halve, bool toRGB24);

// A texture file read ahead of its slot. Reading decodes and rescales with FreeImage alone and touches
// no engine state, so several files may be read on worker threads while one thread stores them.
class CTextureRead
{
public:
    CTextureRead() = default;
    CTextureRead(CTextureRead&& other) noexcept;
    CTextureRead& operator=(CTextureRead&& other) noexcept;
    CTextureRead(const CTextureRead&) = delete;
    CTextureRead& operator=(const CTextureRead&) = delete;
    ~CTextureRead();

    static CTextureRead Read(const STextureFolders& folders, const STextureFile& file);
    // Puts the pixels into file.slot under the engine lock, as LoadTexture does (a failed read
    // empties the slot). True when the slot holds the texture afterwards.
    bool Store(const STextureFile& file);

private:
    void release();
    // Halves and reduces a read ".dat" file on the reading thread, so storing only hands it over.
    void prepare(const STextureFile& file);
    void* m_pBlock = nullptr;  // the bytes of a ".dat" file, width × height × bytesPerPixel
    void* m_pBitmap = nullptr; // a decoded picture at the texture's size (RGB48 textures only)
    bool m_bPrepared = false;  // m_pBlock is already what the slot holds, in the sizes below
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iBytesPerPixel = 0;
};

// Reads files on worker threads ahead of the one thread that takes them, in order, and stores them;
// at most `window` files wait read, so memory stays bounded. Destroying it stops the workers.
class CTextureReadAhead
{
public:
    CTextureReadAhead(const STextureFolders& folders, std::vector<STextureFile> files, int threads,
                      int window);
    ~CTextureReadAhead();
    CTextureReadAhead(const CTextureReadAhead&) = delete;
    CTextureReadAhead& operator=(const CTextureReadAhead&) = delete;

    std::size_t size() const { return m_files.size(); }
    const STextureFile& file(std::size_t index) const { return m_files[index]; }
    // The read of file `index` (taken in order, each once); calls `waiting` about every 20 ms while
    // it is not read yet, so the taking thread can keep its window painted.
    CTextureRead take(std::size_t index, const std::function<void()>& waiting);

private:
    void work();

    const STextureFolders m_folders;
    const std::vector<STextureFile> m_files;
    const std::size_t m_window;
    std::vector<CTextureRead> m_reads;
    std::vector<char> m_ready;
    std::size_t m_next = 0;  // the next file a worker reads
    std::size_t m_taken = 0; // files taken so far
    bool m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::thread> m_workers;
};

// Slots holding data over slots marked as needed (at least 1) over the whole table.
float TextureLoadFraction();

// Marks the slots the declared sets always need and passes every file of the declared rows, in
// table order, to load (which may skip unmarked slots). load returns false to stop the run.
void LoadSystemTextureTable(const STextureSets& sets, const std::function<bool(const STextureFile&)>& load);

// Empties every slot under the engine-wide lock; needed marks stay.
void FreeAllTextureSlots();
