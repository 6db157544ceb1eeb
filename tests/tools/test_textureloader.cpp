/*
 * Tests the table of system textures and the loader that puts their files into the engine's
 * numbered slots. Tests write ".dat" or picture files into temporary folders, mark slots as
 * needed, run the loader and read size, depth, tag and pixels back through the engine's MP_ calls.
 * Slots and marks are engine state that outlives a test, so the fixture resets it on both sides. A
 * slot has to be marked before its load, because the loader refuses an unmarked one. The later
 * tests compare a read-ahead on worker threads with the same expected slots and check the plain
 * picture readers by themselves.
 */
#include "engine/core/workbuffers.h"
#include "engine/image/display.h"
#include "engine/image/resample.h"
#include "support/test_support.h"
#include "tools/addons/textureloader.h"

#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace
{
// A ".dat" of w × h RGB48 pixels: red and blue constant, green 0xFF00 on the top row only, so a
// flipped or byte-swapped read shows.
QByteArray DatBytes(int w, int h, std::uint16_t red = 0x1200, std::uint16_t blue = 0x3400)
{
    // Three 16-bit samples per pixel. The cast comes first so that the whole product is computed
    // as size_t and not as int.
    std::vector<std::uint16_t> px(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            std::uint16_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 3];
            p[0] = red;
            p[1] = y == 0 ? 0xFF00 : 0;
            p[2] = blue;
        }
    // The constructor copies the bytes, so the vector may go out of scope. The size is in bytes:
    // 64 × 64 gives 12288 samples and 24576 bytes, in the byte order of the machine running the
    // test.
    return QByteArray(reinterpret_cast<const char*>(px.data()), static_cast<qsizetype>(px.size() * 2));
}

// A uniform 8-bit picture of w × h in the format the name's extension selects.
void WritePicture(const QString& path, int w, int h, int r, int g, int b)
{
    // A failed ASSERT_ returns from this helper only; the calling test is marked as failed but
    // carries on.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    FIBITMAP* bitmap = FreeImage_Allocate(w, h, 24);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < h; ++y)
    {
        // FreeImage stores scan lines from the bottom up. That makes no difference here because
        // every row is the same, but a picture with distinct rows would have to count y from the
        // bottom.
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < w; ++x)
        {
            // The FI_RGBA_ offsets hide the platform's channel order; fixed offsets 0, 1, 2 would
            // swap red and blue where FreeImage uses BGR.
            line[3 * x + FI_RGBA_RED] = static_cast<BYTE>(r);
            line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(g);
            line[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>(b);
        }
    }
    // Any name that does not end in ".tif" is written as JPEG. JPEG is lossy, so a test that
    // compares exact pixel values needs a ".tif".
    const bool tif = path.endsWith(".tif");
    ASSERT_TRUE(FreeImage_Save(tif ? FIF_TIFF : FIF_JPEG, bitmap, QFile::encodeName(path).constData(),
                               tif ? 0 : JPEG_QUALITYSUPERB));
    FreeImage_Unload(bitmap);
}

// Gives each test fresh, initially empty texture folders and a cleared slot table.
class TextureLoader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetTextureTable();
        // The order is add-on, user, program. File names are appended directly to these strings,
        // so the trailing slash is required.
        m_folders = {m_root.path() + "/addon/", m_root.path() + "/user/", m_root.path() + "/program/"};
    }
    void TearDown() override { MP_ResetTextureTable(); }

    void Dat(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(TestSupport::WriteFile(folder + name, bytes));
    }
    // Marks the slot and loads the collection's file for it.
    bool LoadSlot(int slot, const STextureSets& sets)
    {
        // Takes size, depth and flags from the table, so a test gives only a slot and the declared
        // sets. EXPECT_ is used because ASSERT_ cannot return from a method with a bool result.
        STextureFile f;
        EXPECT_TRUE(FindSystemTexture(slot, sets, &f)) << slot;
        // Must come before LoadTexture, which returns false and leaves the slot alone when the
        // mark is absent.
        MP_UI_SetTextureNeeded(slot, 1);
        return LoadTexture(m_folders, f.fileName, f.slot, f.width, f.height, f.bytesPerPixel, f.displayKind,
                           f.halve, f.toRGB24);
    }
    // Views the slot's pixels as 16-bit samples, three per pixel, so [3] is the red of the second
    // pixel. It is meant for slots of 6 bytes per pixel only, and gives null for an empty slot.
    static const std::uint16_t* Rgb48(int slot)
    {
        return static_cast<const std::uint16_t*>(MP_GetTextureData(slot));
    }

    // Removes the folder and its files when the fixture is destroyed. GoogleTest builds a new
    // fixture for each test, so no file carries over.
    QTemporaryDir m_root;
    STextureFolders m_folders;
};

// Turns a list of sets into flags; a repeated set changes nothing. ETextureSet::Always has no flag
// here, since its files come up even when no set is declared.
STextureSets Sets(std::initializer_list<ETextureSet> list)
{
    STextureSets s;
    for (const ETextureSet set : list)
    {
        s.set2d |= set == ETextureSet::Set2d;
        s.cd0 |= set == ETextureSet::Cd0;
        s.cd2 |= set == ETextureSet::Cd2;
        s.an |= set == ETextureSet::An;
        s.nat |= set == ETextureSet::Nat;
        s.li |= set == ETextureSet::Li;
    }
    return s;
}

// The slots a run of the table would load: those marked by the time their file comes up.
std::set<int> LoadedSlots(const STextureSets& sets)
{
    // The mark is read inside the callback because the run itself marks some slots as it goes. No
    // file is opened, so no test data is needed. Marks stay behind afterwards, so callers reset
    // the table between runs.
    std::set<int> loaded;
    LoadSystemTextureTable(sets,
                           [&](const STextureFile& f)
                           {
                               if (MP_UI_GetTextureNeeded(f.slot)) loaded.insert(f.slot);
                               return true;
                           });
    return loaded;
}
} // namespace

// The engine names the pixel form of every slot the loader fills as the loader stores it, so a
// texture handed in by slot number (mp-run --texture) reaches its head in the form the head reads.
TEST(TextureTable, EngineSlotFormsMatchTheLoader)
{
    for (const STextureGroup& g : SystemTextureTable())
        for (int i = 0; i < g.count; ++i)
            EXPECT_EQ(MP_TextureSlotBytesPerPixel(g.firstSlot + i), g.toRGB24 ? 3 : 6)
                << g.pattern << " slot " << g.firstSlot + i;
    // 1000 and 1061 are the two ends of a 3-byte range; 999 and 1062 below are its neighbours on
    // either side and have 6 bytes.
    for (int slot : {1000, 1030, 1061})
        EXPECT_EQ(MP_TextureSlotBytesPerPixel(slot), 3) << slot;
    for (int slot : {0, 32, 61, 140, 999, 1062})
        EXPECT_EQ(MP_TextureSlotBytesPerPixel(slot), 6) << slot;
}

TEST(TextureTable, FilesPerSetSharedSlotsAndPerFileSizes)
{
    // Counts files, not slots: sets may share a slot, as slot 24 does below for 2d and an.
    // Comparing whole maps also catches a set that is missing or was added.
    std::map<ETextureSet, int> files;
    for (const STextureGroup& g : SystemTextureTable())
        files[g.set] += g.count;
    EXPECT_EQ(SystemTextureTable().size(), 41u);
    const std::map<ETextureSet, int> expected = {
        {ETextureSet::Set2d, 140}, {ETextureSet::Cd0, 42}, {ETextureSet::Cd2, 18},   {ETextureSet::An, 215},
        {ETextureSet::Nat, 10},    {ETextureSet::Li, 140}, {ETextureSet::Always, 18}};
    EXPECT_EQ(files, expected);

    // File numbers follow the slot's place in its group: slot 18 is paper01, so 24 is paper07.
    // Where two declared sets offer the same slot, one wins: an over 2d for slot 24, li over an
    // for slot 689. Slots 34 and 39 show that sizes can differ between neighbouring files.
    const struct
    {
        int slot;
        STextureSets sets;
        const char* name;
        int w, h;
    } cases[] = {
        {18, Sets({ETextureSet::Set2d}), "2d_paper01.dat", 512, 512},
        {24, Sets({ETextureSet::Set2d, ETextureSet::An}), "an_paper07.dat", 512, 512},
        {680, Sets({ETextureSet::An}), "an_lierr01.dat", 1024, 1024},
        {689, Sets({ETextureSet::An, ETextureSet::Li}), "li_lierr10.dat", 1024, 1024},
        {34, Sets({ETextureSet::Set2d}), "2d_puzzle2.dat", 768, 1024},
        {39, Sets({ETextureSet::Set2d}), "2d_puzzle7.dat", 512, 512},
        {429, Sets({ETextureSet::Cd0}), "cd0_motiv_10.dat", 1024, 768},
        {917, Sets({}), "gr_grain18.dat", 64, 64},
    };
    for (const auto& c : cases)
    {
        STextureFile f;
        ASSERT_TRUE(FindSystemTexture(c.slot, c.sets, &f)) << c.slot;
        EXPECT_EQ(f.fileName, c.name);
        EXPECT_EQ(f.width, c.w) << c.name;
        EXPECT_EQ(f.height, c.h) << c.name;
    }
    // Slot 0 has no file in these sets, and slot 18 has none in li. Both lookups fail, and a null
    // result pointer is accepted for them.
    EXPECT_FALSE(FindSystemTexture(0, Sets({ETextureSet::Set2d, ETextureSet::An}), nullptr));
    EXPECT_FALSE(FindSystemTexture(18, Sets({ETextureSet::Li}), nullptr));
}

TEST(TextureTable, OnlyActiveAddonsDeclareSets)
{
    SAddonTable table;
    table.entries[3].textures_li = true; // inactive: declares nothing
    table.entries[7].active = true;
    table.entries[7].textures_2d = true;
    // 3D textures belong to none of the sets checked below, so this flag must not turn any of them
    // on.
    table.entries[7].textures_3d = true;
    const STextureSets sets = DeclaredTextureSets(table);
    EXPECT_TRUE(sets.set2d);
    EXPECT_FALSE(sets.li || sets.an || sets.nat || sets.cd0 || sets.cd2);
}

TEST_F(TextureLoader, DeclaredSetsLoadTheirOwnMarksAndWhatEffectPagesMarked)
{
    std::set<int> grain;
    for (int s = 900; s <= 917; ++s)
        grain.insert(s);
    // With no set declared only the grain files come up, and the run marks their slots itself.
    EXPECT_EQ(LoadedSlots({}), grain);

    MP_ResetTextureTable();
    std::set<int> with2d = grain;
    // The slots that declaring the 2d set marks without help from an effect page. Its other files
    // come up too but stay unmarked, so they are not collected.
    with2d.insert({2, 3, 40, 41, 42, 43, 44, 45});
    EXPECT_EQ(LoadedSlots(Sets({ETextureSet::Set2d})), with2d);

    // An effect page marked a slot of an undeclared set and one of a declared set.
    MP_ResetTextureTable();
    MP_UI_SetTextureNeeded(600, 1);
    MP_UI_SetTextureNeeded(200, 1);
    std::set<int> withNat = grain;
    // 1 and 32 are marked by the run, 200 by the line above. Slot 600 is missing because its set
    // is not declared, although it is marked.
    withNat.insert({1, 32, 200});
    EXPECT_EQ(LoadedSlots(Sets({ETextureSet::Nat, ETextureSet::An})), withNat);
}

TEST_F(TextureLoader, SizeAndDepthFollowTheTable)
{
    const struct
    {
        const char* name;
        int slot;
        STextureSets sets;
        int w, h, bpp, kind;
        // The size of the file on disk, where w and h are the size in the slot. Halving rounds
        // down: 993 gives 496, and 384 gives 192.
        int fileW, fileH;
    } cases[] = {
        {"2d_structure.dat", 2, Sets({ETextureSet::Set2d}), 496, 496, 6, 0, 993, 993},
        {"an_obscura01.dat", 340, Sets({ETextureSet::An}), 1024, 1024, 3, 3, 1024, 1024},
        {"li_spot01.dat", 740, Sets({ETextureSet::Li}), 600, 600, 3, 1, 600, 600},
        {"2d_theme01.dat", 540, Sets({ETextureSet::Set2d}), 192, 192, 6, 1, 384, 384},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The file is RGB48 in every case, also where the slot ends up with 3 bytes per pixel; the
        // loader does the reduction.
        Dat(m_folders.program, c.name, DatBytes(c.fileW, c.fileH));
        ASSERT_TRUE(LoadSlot(c.slot, c.sets));
        EXPECT_EQ(MP_GetTextureWidth(c.slot), c.w);
        EXPECT_EQ(MP_GetTextureHeight(c.slot), c.h);
        EXPECT_EQ(MP_GetTextureBytesPerPixel(c.slot), c.bpp);
        EXPECT_EQ(MP_GetTextureTag(c.slot), c.kind);
        // The marked top row stays on top (the area average centres its window on every second row).
        const int row = c.w * 3; // samples or bytes per row
        // One index serves both forms because p steps by sample in each. For a width of 496, row
        // is 1488 and p[1489] is the green of the first pixel in the second row, which must be 0.
        if (c.bpp == 6)
        {
            const std::uint16_t* p = Rgb48(c.slot);
            EXPECT_EQ(p[0], 0x1200);
            EXPECT_EQ(p[1], 0xFF00);
            EXPECT_EQ(p[2], 0x3400);
            EXPECT_EQ(p[row + 1], 0);
        }
        else
        {
            // Reducing to 8 bits keeps the high byte, so 0x1200 becomes 0x12 and 0xFF00 becomes
            // 0xFF. Swapped bytes would give 0 for red.
            const auto* p = static_cast<const std::uint8_t*>(MP_GetTextureData(c.slot));
            EXPECT_EQ(p[0], 0x12);
            EXPECT_EQ(p[1], 0xFF);
            EXPECT_EQ(p[2], 0x34);
            EXPECT_EQ(p[row + 1], 0);
        }
    }
}

// Halving and reducing happen where the file is read, on the calling thread; the slot holds what
// the engine's own threaded scaling and reduction give.
TEST_F(TextureLoader, HalvedAndReducedAsTheEngineDoes)
{
    const int w = 61, h = 38; // odd sizes: the halved picture drops a column
    // Each sample is computed from its index (0 gives 0, 1 gives 28403), so neighbours differ and
    // a shifted row or a swapped channel fails the comparison.
    std::vector<std::uint16_t> rgb(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<std::uint16_t>((i * 2654435761u) >> 7);
    Dat(m_folders.program, "varied.dat",
        QByteArray(reinterpret_cast<const char*>(rgb.data()), qsizetype(rgb.size() * 2)));
    // 61 × 38 becomes 30 × 19.
    const int w2 = w / 2, h2 = h / 2;
    std::vector<std::uint16_t> half(std::size_t(w2) * h2 * 3);
    // Scales the full 61 × 38 source and returns 0 on success. The reduced half-size reference is
    // then made from this result, which fixes the order: halve in 16 bits first, reduce to 8 bits
    // second.
    ASSERT_EQ(MP_MT_ScaleImage(w2, h2, w2, w, h, 0, 0, w, h, rgb.data(), half.data()), 0);
    std::vector<std::uint8_t> halfBytes(half.size()), bytes(rgb.size());
    MP_MT_RGB48ToRGB24(w2, h2, w2, h2, half.data(), halfBytes.data());
    MP_MT_RGB48ToRGB24(w, h, w, h, rgb.data(), bytes.data());
    const struct
    {
        bool halve, toRGB24;
        int w, h, bpp;
        const void* expected;
        // Length of the reference in bytes, as memcmp needs it, hence the factor 2 for 16-bit
        // samples.
        std::size_t size;
    } cases[] = {
        {true, false, w2, h2, 6, half.data(), half.size() * 2},
        {true, true, w2, h2, 3, halfBytes.data(), halfBytes.size()},
        {false, true, w, h, 3, bytes.data(), bytes.size()},
        {false, false, w, h, 6, rgb.data(), rgb.size() * 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.halve << c.toRGB24);
        MP_UI_SetTextureNeeded(901, 1);
        // The 6 describes the file, not the slot: with toRGB24 set the slot reports 3. Width and
        // height are likewise those before halving.
        ASSERT_TRUE(LoadTexture(m_folders, "varied.dat", 901, w, h, 6, 2, c.halve, c.toRGB24));
        EXPECT_EQ(MP_GetTextureWidth(901), c.w);
        EXPECT_EQ(MP_GetTextureHeight(901), c.h);
        EXPECT_EQ(MP_GetTextureBytesPerPixel(901), c.bpp);
        EXPECT_EQ(MP_GetTextureTag(901), 2);
        EXPECT_EQ(std::memcmp(MP_GetTextureData(901), c.expected, c.size), 0);
    }
}

TEST_F(TextureLoader, FolderOrderAndCandidateOrder)
{
    const QString name = "gr_grain01.dat";
    Dat(m_folders.program, name, DatBytes(64, 64));
    EXPECT_EQ(FindTextureFile(m_folders, name, true), m_folders.program + name);
    WritePicture(m_folders.user + "gr_grain01.jpg", 64, 64, 10, 20, 30);
    WritePicture(m_folders.user + "gr_grain01.tif", 64, 64, 40, 50, 60);
    // The user folder comes before the program folder, and within one folder ".tif" comes before
    // ".jpg".
    EXPECT_EQ(FindTextureFile(m_folders, name, true), m_folders.user + "gr_grain01.tif");
    // Pictures stand in only for RGB48 textures.
    EXPECT_EQ(FindTextureFile(m_folders, name, false), m_folders.program + name);

    // The user's picture is what the slot gets.
    MP_UI_SetTextureNeeded(900, 1);
    ASSERT_TRUE(LoadTexture(m_folders, name, 900, 64, 64, 6, 0, false, false));
    // An 8-bit value v is stored as v × 256, so 40 becomes 10240. The equality can be exact
    // because TIFF is lossless and the picture already has the size asked for.
    EXPECT_EQ(Rgb48(900)[0], 40 * 256);
    EXPECT_EQ(Rgb48(900)[2], 60 * 256);

    // An add-on's ".dat" wins: the first folder with any candidate is the only one looked at.
    Dat(m_folders.addon, name, DatBytes(64, 64, 0x0100));
    EXPECT_EQ(FindTextureFile(m_folders, name, true), m_folders.addon + name);
    // The slot is not marked again: its mark survived the first load, and a filled slot is simply
    // loaded anew.
    ASSERT_TRUE(LoadTexture(m_folders, name, 900, 64, 64, 6, 0, false, false));
    EXPECT_EQ(Rgb48(900)[0], 0x0100);

    EXPECT_TRUE(FindTextureFile(m_folders, "../gr_grain01.dat", true).isEmpty());
}

TEST_F(TextureLoader, APictureOfAnotherSizeIsRescaledBeforeHalving)
{
    // The table describes this file as 993 × 993, halved to 496. The picture is brought to the
    // table's size first; halving 100 × 80 directly would give 50 × 40.
    WritePicture(m_folders.program + "2d_structure.tif", 100, 80, 100, 150, 200);
    ASSERT_TRUE(LoadSlot(2, Sets({ETextureSet::Set2d})));
    EXPECT_EQ(MP_GetTextureWidth(2), 496);
    EXPECT_EQ(MP_GetTextureHeight(2), 496);
    const std::uint16_t* p = Rgb48(2);
    // The middle pixel, well away from the edges: (248 × 496 + 248) × 3 = 369768. The tolerance of
    // 256 is one 8-bit step, which leaves room for rounding in the scaling.
    const std::size_t centre = (248u * 496u + 248u) * 3u;
    EXPECT_NEAR(p[centre], 100 * 256, 256);
    EXPECT_NEAR(p[centre + 1], 150 * 256, 256);
    EXPECT_NEAR(p[centre + 2], 200 * 256, 256);
}

TEST_F(TextureLoader, MissingUnreadableShortAndUnmarked)
{
    // Unmarked: nothing is touched, not even a slot that holds something.
    Dat(m_folders.program, "gr_grain02.dat", DatBytes(64, 64));
    // A single RGB48 pixel of 6 bytes. Its width of 1 is what shows afterwards that the refused
    // load changed nothing, since a load would have set 64.
    MP_UI_SetTexture(901, 1, 1, std::calloc(6, 1), 6);
    EXPECT_FALSE(LoadTexture(m_folders, "gr_grain02.dat", 901, 64, 64, 6, 0, false, false));
    EXPECT_EQ(MP_GetTextureWidth(901), 1);

    // Missing: the slot is emptied rather than left with stale or undefined pixels.
    MP_UI_SetTextureNeeded(901, 1);
    EXPECT_FALSE(LoadTexture(m_folders, "gr_grain03.dat", 901, 64, 64, 6, 0, false, false));
    EXPECT_EQ(MP_GetTextureData(901), nullptr);

    // A picture that cannot be decoded leaves the slot empty too.
    ASSERT_TRUE(TestSupport::WriteFile(m_folders.user + "gr_grain03.jpg", "no picture"));
    EXPECT_FALSE(LoadTexture(m_folders, "gr_grain03.dat", 901, 64, 64, 6, 0, false, false));
    EXPECT_EQ(MP_GetTextureData(901), nullptr);

    // A short file: what it has, the rest zero.
    Dat(m_folders.program, "gr_grain04.dat", QByteArray(6, '\x11'));
    // The file holds exactly one pixel, and the load still counts as a success. Sample 3 is the
    // red of the second pixel and 64 × 64 × 3 - 1 is the last sample, so both ends of the
    // filled-up part are checked.
    ASSERT_TRUE(LoadTexture(m_folders, "gr_grain04.dat", 901, 64, 64, 6, 0, false, false));
    EXPECT_EQ(Rgb48(901)[0], 0x1111);
    EXPECT_EQ(Rgb48(901)[3], 0);
    EXPECT_EQ(Rgb48(901)[64 * 64 * 3 - 1], 0);

    // A 3-byte texture ignores pictures: with only a picture there is nothing to load.
    MP_UI_SetTextureNeeded(902, 1);
    WritePicture(m_folders.user + "other.tif", 8, 8, 1, 2, 3);
    EXPECT_FALSE(LoadTexture(m_folders, "other.dat", 902, 8, 8, 3, 0, false, false));
    EXPECT_EQ(MP_GetTextureData(902), nullptr);
}

TEST_F(TextureLoader, ASecondRunReloadsEveryMarkedSlot)
{
    for (int i = 1; i <= 18; ++i)
        Dat(m_folders.program, QString::asprintf("gr_grain%02d.dat", i), DatBytes(64, 64, 0x0100));
    // The run marks the grain slots itself, so no test code does. The table is not reset between
    // the two runs, so the second one meets slots that are already full and must replace their
    // pixels.
    const auto run = [&]
    {
        LoadSystemTextureTable({},
                               [&](const STextureFile& f)
                               {
                                   LoadTexture(m_folders, f.fileName, f.slot, f.width, f.height,
                                               f.bytesPerPixel, f.displayKind, f.halve, f.toRGB24);
                                   return true;
                               });
    };
    run();
    for (int i = 1; i <= 18; ++i)
        Dat(m_folders.program, QString::asprintf("gr_grain%02d.dat", i), DatBytes(64, 64, 0x0200));
    run();
    for (int slot = 900; slot <= 917; ++slot)
    {
        ASSERT_NE(Rgb48(slot), nullptr) << slot;
        EXPECT_EQ(Rgb48(slot)[0], 0x0200) << slot;
    }
}

// Files read on workers and stored in order give the slots the one-by-one load gives, with any
// number of workers and a window smaller than the list; stopping early leaves nothing running.
TEST_F(TextureLoader, ReadAheadStoresWhatTheSerialLoadStores)
{
    // Collects the list that the read-ahead works through. This run also marks slots, which is
    // undone by the reset in the loop below.
    std::vector<STextureFile> files;
    LoadSystemTextureTable({},
                           [&](const STextureFile& f)
                           {
                               files.push_back(f);
                               return true;
                           });
    ASSERT_EQ(files.size(), 18u);
    // Each file gets its own red value, 0x0100 for the first up to 0x1200 for the last, so a file
    // stored in the wrong slot is noticed.
    for (int i = 1; i <= 18; ++i)
        Dat(m_folders.program, QString::asprintf("gr_grain%02d.dat", i),
            DatBytes(64, 64, static_cast<std::uint16_t>(0x0100 * i)));
    // One of them comes from a picture, decoded with FreeImage on a worker.
    WritePicture(m_folders.user + "gr_grain05.tif", 32, 32, 40, 50, 60);
    const auto check = [&]
    {
        for (int i = 1; i <= 18; ++i)
        {
            const int slot = 899 + i;
            ASSERT_NE(Rgb48(slot), nullptr) << slot;
            EXPECT_EQ(MP_GetTextureWidth(slot), 64) << slot;
            if (i == 5)
                EXPECT_NEAR(Rgb48(slot)[(32 * 64 + 32) * 3], 40 * 256, 256);
            else
                EXPECT_EQ(Rgb48(slot)[0], 0x0100 * i) << slot;
        }
    };
    for (const int threads : {1, 4})
    {
        SCOPED_TRACE(threads);
        // Without the reset, pixels from the round before could satisfy the check. It also clears
        // the marks, so they are set again before anything is stored.
        MP_ResetTextureTable();
        for (const STextureFile& f : files)
            MP_UI_SetTextureNeeded(f.slot, 1);
        int waits = 0;
        {
            // Here the window is 3 for 18 files, so reading has to move on as results are taken.
            // The object ends with this block, before the slots are checked.
            CTextureReadAhead ahead(m_folders, files, threads, 3);
            // Results are taken in list order and stored from this thread; the workers only read.
            // file(i) supplies the slot and the form that belong to result i.
            for (std::size_t i = 0; i < ahead.size(); ++i)
                EXPECT_TRUE(ahead.take(i, [&] { ++waits; }).Store(ahead.file(i))) << i;
        }
        check();
    }
    // Taken only in part: the rest is dropped, the workers end.
    {
        CTextureReadAhead ahead(m_folders, files, 4, 2);
        // The result is never stored, and no callback is given. It is destroyed before the
        // read-ahead, whose destructor has to cope with files nobody took.
        CTextureRead first = ahead.take(0, nullptr);
    }
    // An empty list is valid even with four workers, and the object must be destroyed without
    // waiting for work.
    CTextureReadAhead none(m_folders, {}, 4, 2);
    EXPECT_EQ(none.size(), 0u);
}

TEST_F(TextureLoader, FractionIsLoadedOverMarkedSlotsOfTheWholeTable)
{
    // With no slot marked the result is 0, not a division by zero.
    EXPECT_EQ(TextureLoadFraction(), 0.0f);
    // Four marks and one loaded slot give 1 / 4. The slots are spread up to 1279 so that a count
    // over part of the table would give a larger fraction.
    for (const int slot : {5, 700, 1279, 900})
        MP_UI_SetTextureNeeded(slot, 1);
    Dat(m_folders.program, "gr_grain01.dat", DatBytes(64, 64));
    ASSERT_TRUE(LoadTexture(m_folders, "gr_grain01.dat", 900, 64, 64, 6, 0, false, false));
    EXPECT_FLOAT_EQ(TextureLoadFraction(), 0.25f);
    // Frees the pixels but keeps the marks, so the same slots can be loaded again without being
    // marked anew.
    FreeAllTextureSlots();
    EXPECT_EQ(MP_GetTextureData(900), nullptr);
    EXPECT_EQ(MP_UI_GetTextureNeeded(900), 1);
}

TEST_F(TextureLoader, PictureLoadersCheckArgumentsInOrderAndAverageGrey)
{
    std::uint16_t buffer[4 * 4 * 3] = {};
    // The cases fix which error is reported first when several apply: the null buffer (-2), then
    // the size (-7), then the path (-8, or -1 for a file that is not there). Both loaders must
    // agree on the codes.
    const struct
    {
        QString path;
        int w, h;
        std::uint16_t* buffer;
        int result;
    } cases[] = {
        {"", 0, 0, nullptr, -2},
        {"", 0, 4, buffer, -7},
        {"", 4, 4, buffer, -8},
        {m_root.path() + "/missing.tif", 4, 4, buffer, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(LoadImageToRGB48Buffer(c.path, c.w, c.h, c.buffer, nullptr, nullptr, false), c.result);
        EXPECT_EQ(LoadImageToGrey16Buffer(c.path, c.w, c.h, c.buffer), c.result);
    }
    EXPECT_EQ(buffer[0], 0); // refused and failed loads write nothing

    const QString picture = m_root.path() + "/p.tif";
    // With these values the average has to be taken after widening to 16 bits. Averaging first
    // would give 181 / 3 = 60, then 60 × 256 = 15360 instead of 15445.
    WritePicture(picture, 4, 4, 30, 60, 91);
    int pw = 0, ph = 0;
    ASSERT_EQ(LoadImageToRGB48Buffer(picture, 4, 4, buffer, &pw, &ph, true), 0);
    EXPECT_EQ(pw, 4);
    EXPECT_EQ(ph, 4);
    EXPECT_EQ(buffer[0], 30 * 256);
    // Index 47 is 4 × 4 × 3 - 1, the blue of the last pixel, so the buffer was filled to its end.
    EXPECT_EQ(buffer[47], 91 * 256);

    std::uint16_t grey[16] = {};
    ASSERT_EQ(LoadImageToGrey16Buffer(picture, 4, 4, grey), 0);
    // (7680 + 15360 + 23296) / 3, truncated.
    EXPECT_EQ(grey[0], 15445);
    EXPECT_EQ(grey[15], 15445);
}
