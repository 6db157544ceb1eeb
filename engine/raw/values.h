/*
 * Gives the RAW values their ids and lays them out in one flat block of 424 bytes. A single macro
 * list yields the float ids, the two switches have a small enumeration of their own, and
 * SRawValueBlock stores them all in groups of consecutive ids. The groups do not lie in id order,
 * so code goes from an id to its field through the block's accessors rather than by adding the id
 * to the block's address. The assertions at the end pin the size and the start of each group, so a
 * change to the list, the groups or the counts has to be made in all of them together.
 */
#pragma once

// The RAW development setting as the engine takes it: 106 consecutive 32-bit fields, passed by
// value. The order of the fields, not the order of the value ids, decides where a value lies; the
// RAW module's record holds this block first and its header after it.

#include <cstddef>
#include <cstdint>

// The float values in id order; their enumerator names are also their keys in settings files.
#define MP_RAW_FLOAT_VALUES(X)                                                                               \
    X(eWHITEBALANCE_TEMPERATURE)                                                                             \
    X(eWHITEBALANCE_RED)                                                                                     \
    X(eWHITEBALANCE_GREEN)                                                                                   \
    X(eWHITEBALANCE_BLUE)                                                                                    \
    X(eDENOISE_QUALITY)                                                                                      \
    X(eDENOISE_NOISE)                                                                                        \
    X(eDENOISE_COLOR)                                                                                        \
    X(eDENOISE_COLORCLOUDS)                                                                                  \
    X(eDENOISE_BANDING)                                                                                      \
    X(eDENOISE_SMOOTH)                                                                                       \
    X(eDENOISE_HOTPIXEL)                                                                                     \
    X(eDENOISE_SHARPEN)                                                                                      \
    X(eCOLORBALANCE_CR)                                                                                      \
    X(eCOLORBALANCE_MG)                                                                                      \
    X(eCOLORBALANCE_YB)                                                                                      \
    X(eCOLORBALANCE_WHITE)                                                                                   \
    X(eCOLORBALANCE_WHITE_CR)                                                                                \
    X(eCOLORBALANCE_WHITE_MG)                                                                                \
    X(eCOLORBALANCE_WHITE_YB)                                                                                \
    X(eCOLORBALANCE_BLACK)                                                                                   \
    X(eCOLORBALANCE_BLACK_CR)                                                                                \
    X(eCOLORBALANCE_BLACK_MG)                                                                                \
    X(eCOLORBALANCE_BLACK_YB)                                                                                \
    X(eEXPOSE_EV)                                                                                            \
    X(eEXPOSE_EV_FINE)                                                                                       \
    X(eEXPOSE_BRILLIANCE)                                                                                    \
    X(eEXPOSE_GAMMA)                                                                                         \
    X(eEXPOSE_DYN_BRIGHTNESS)                                                                                \
    X(eEXPOSE_CONTRAST)                                                                                      \
    X(eEXPOSE_SHADOWS)                                                                                       \
    X(eEXPOSE_LIGHTS)                                                                                        \
    X(eEXPOSE_SOFTCONTRAST)                                                                                  \
    X(eEXPOSE_BALANCE_SHADOWS)                                                                               \
    X(eEXPOSE_BALANCE_LIGHTS)                                                                                \
    X(eEXPOSE_BLACKPOINT)                                                                                    \
    X(eEXPOSE_WHITEPOINT)                                                                                    \
    X(eDETAIL_CLARITY)                                                                                       \
    X(eDETAIL_CLARITY_SHADOWS)                                                                               \
    X(eDETAIL_CLARITY_MIDTONES)                                                                              \
    X(eDETAIL_CLARITY_LIGHTS)                                                                                \
    X(eDETAIL_MICRODETAIL)                                                                                   \
    X(eDETAIL_MICRODETAIL_SHADOWS)                                                                           \
    X(eDETAIL_MICRODETAIL_MIDTONES)                                                                          \
    X(eDETAIL_MICRODETAIL_LIGHTS)                                                                            \
    X(eDETAIL_SOFTDETAIL)                                                                                    \
    X(eCOLOR_CA_GREEN)                                                                                       \
    X(eCOLOR_CA_BLUE)                                                                                        \
    X(eCOLOR_CA_RED)                                                                                         \
    X(eCOLOR_ABERRATION)                                                                                     \
    X(eCOLOR_DYNAMIC)                                                                                        \
    X(eCOLOR_INTENSITY)                                                                                      \
    X(eCOLOR_SHADOWS)                                                                                        \
    X(eCOLOR_LIGHTS)                                                                                         \
    X(eCOLOR_PASTELL)                                                                                        \
    X(eCOLOR_BLEACHBYPASS)                                                                                   \
    X(eCOLOR_GAMMA_RED)                                                                                      \
    X(eCOLOR_GAMMA_GREEN)                                                                                    \
    X(eCOLOR_GAMMA_BLUE)                                                                                     \
    X(eCOLOR_HUE)                                                                                            \
    X(ePALETTE_RED)                                                                                          \
    X(ePALETTE_ORANGE)                                                                                       \
    X(ePALETTE_YELLOW)                                                                                       \
    X(ePALETTE_GREEN)                                                                                        \
    X(ePALETTE_CYAN)                                                                                         \
    X(ePALETTE_BLUE)                                                                                         \
    X(ePALETTE_PURPLE)                                                                                       \
    X(ePALETTE_MAGENTA)                                                                                      \
    X(eDISTORTION_VIGNETTE)                                                                                  \
    X(eDISTORTION_LENS)                                                                                      \
    X(eDISTORTION_ROTATE)                                                                                    \
    X(eDISTORTION_VERTICAL)                                                                                  \
    X(eDISTORTION_HORIZONTAL)                                                                                \
    X(eDISTORTION_ZOOM)                                                                                      \
    X(eDISTORTION_TRAPEZH)                                                                                   \
    X(eDISTORTION_TRAPEZV)                                                                                   \
    X(eDISTORTION_STRETCHV)                                                                                  \
    X(eDISTORTION_STRETCHH)                                                                                  \
    X(eDISTORTION_ASPECT)                                                                                    \
    X(eDISTORTION_SCROLLH)                                                                                   \
    X(eDISTORTION_SCROLLV)                                                                                   \
    X(eFX_FOG)                                                                                               \
    X(eFX_HIGHLIGHTS)                                                                                        \
    X(eFX_VEILINGGLARE)                                                                                      \
    X(eFX_POLFILTER)                                                                                         \
    X(eFX_GAUSS_BLUR)                                                                                        \
    X(eFX_AURA)                                                                                              \
    X(eFX_SEPIA)                                                                                             \
    X(eFX_GRAIN)                                                                                             \
    X(eFX_FRACTALGRAIN)                                                                                      \
    X(eFX_ND_TOP)                                                                                            \
    X(eFX_ND_BOTTOM)                                                                                         \
    X(eFX_ND_LEFT)                                                                                           \
    X(eFX_ND_RIGHT)                                                                                          \
    X(eCOLORFILTER_RED)                                                                                      \
    X(eCOLORFILTER_ORANGE)                                                                                   \
    X(eCOLORFILTER_YELLOW)                                                                                   \
    X(eCOLORFILTER_YELLOGREEN)                                                                               \
    X(eCOLORFILTER_GREEN)                                                                                    \
    X(eCOLORFILTER_CYAN)                                                                                     \
    X(eCOLORFILTER_BLUE)                                                                                     \
    X(eCOLORFILTER_PURPLE)

namespace MP_Raw
{
// Float values; every one is a normalised position 0..1.
enum EValueFloat : int
{
// Turns each list entry into one enumerator. None has an explicit value, so the position in the
// list is the id: the first entry is 0 and eWHITEBALANCE_BLUE, the fourth, is 3. Macros ignore
// namespaces, so the helper is undefined again right after its use.
#define MP_RAW_ENUMERATOR(name) name,
    // An entry inserted in the middle raises every id after it by one, and the id ranges noted at
    // the groups of SRawValueBlock then no longer match.
    MP_RAW_FLOAT_VALUES(MP_RAW_ENUMERATOR)
#undef MP_RAW_ENUMERATOR
};
// Written by hand, not derived from the list. It equals the float groups of the block added up: 67
// + 8 + 13 + 4 + 3 + 2 + 4 = 101.
constexpr int kFloatCount = 101;
// Stops the build when an entry is added or removed without adjusting the count, since the last id
// must be 100. Two entries swapped further up go unnoticed here, because the last id stays the
// same.
static_assert(eCOLORFILTER_PURPLE == kFloatCount - 1);

// The switches count from 0 again, so their numbers overlap with float ids: ePANORAMA_MODE and
// eWHITEBALANCE_RED are both 1. An id therefore means something only together with the accessor it
// is passed to.
enum EValueBool : int
{
    eDISTORTION_AUTOFIT,
    ePANORAMA_MODE,
};
constexpr int kBoolCount = 2;
// 3 leading fields + 101 floats + 2 switches = 106. It counts fields of four bytes, not bytes.
constexpr int kBlockFields = 106;
} // namespace MP_Raw

// Every member is four bytes wide, so the compiler has no reason to insert padding and the field
// numbers can be counted straight down the declaration. A plain value without pointers: a copy is
// complete and independent of its source.
struct SRawValueBlock
{
    // Although unread, these fields hold the places 0 to 2; dropping one would move every value
    // after it by four bytes.
    std::int32_t lead0 = 0; // the three leading fields travel with the block; nothing reads them
    std::int32_t lead1 = 0;
    // A default-constructed block carries 0.05 here, so it is not the same bytes as a block
    // cleared to zero.
    float lead2 = 0.05f;
    // The only group whose index equals the id. It starts at field 3, so eEXPOSE_EV, id 23, is
    // basic[23] and field 26 of the block.
    float basic[67] = {};         // white balance to palette, ids 0..66
    // The highest ids come second in memory. The index is id - 93: eCOLORFILTER_GREEN, id 97, is
    // colourFilter[4], field 74.
    float colourFilter[8] = {};   // ids 93..100
    // The index is id - 67: eDISTORTION_ZOOM, id 72, is distortion[5], field 83.
    float distortion[13] = {};    // ids 67..79
    // A 32-bit integer rather than a bool, which keeps the field width. It sits between float
    // groups, so the block cannot be walked as one float array: the integer 1 read as a float is
    // about 1.4e-45, not 1.
    std::int32_t autoFit = 0;     // eDISTORTION_AUTOFIT
    // Ends with eFX_POLFILTER, id 83, in field 95. The next field belongs to id 86, not 84, as the
    // following two groups are stored in swapped order.
    float fogToPolfilter[4] = {}; // ids 80..83
    // The index is id - 86: eFX_GRAIN, id 87, is sepiaToFractal[1], field 97.
    float sepiaToFractal[3] = {}; // ids 86..88
    // Lower ids than the group before it, yet further back: eFX_GAUSS_BLUR, id 84, lies in field
    // 99, while eFX_SEPIA, id 86, lies in field 96.
    float blurAura[2] = {};       // ids 84, 85
    // The index is id - 89: eFX_ND_LEFT, id 91, is graduated[2], field 103.
    float graduated[4] = {};      // ids 89..92
    // The last field, bytes 420 to 423. Anything added behind it would push back the header that
    // follows the block in the module's record.
    std::int32_t panorama = 0;    // ePANORAMA_MODE

    // The field of a value id; nullptr outside the enumerations.
    float* Float(int id);
    // Read access for a const block. The pointer leads into this very block, so one taken from a
    // by-value parameter ends with that copy; test it for nullptr before use when the id comes
    // from outside the enumeration.
    const float* Float(int id) const;
    // Takes EValueBool ids only. Both accessors accept a plain int, so the compiler does not catch
    // a mix-up: Bool(0) means the auto-fit switch, Float(0) the white balance temperature.
    std::int32_t* Bool(int id);
    const std::int32_t* Bool(int id) const;
    // The value, 0 (false) for an id that names none.
    float Value(int id) const;
    // False stands both for a switch that is off and for an unknown id; a caller that must tell
    // them apart asks Bool for nullptr. A switch id given to Value instead is taken as a float id,
    // so ePANORAMA_MODE would fetch eWHITEBALANCE_RED.
    bool Switch(int id) const;
};

// 106 × 4 = 424 bytes. The total alone would not reveal two groups that changed places, which is
// why each group's start is checked as well.
static_assert(sizeof(SRawValueBlock) == MP_Raw::kBlockFields * 4);
// Each factor on the left is the number of fields that come before the group, here the three
// leading ones.
static_assert(offsetof(SRawValueBlock, basic) == 3 * 4);
static_assert(offsetof(SRawValueBlock, colourFilter) == 70 * 4);
// Each start is the previous start plus the previous group's length: 70 + 8 = 78. Lengthening one
// group therefore breaks every assertion after it, and the first one to fail points at the group
// just before.
static_assert(offsetof(SRawValueBlock, distortion) == 78 * 4);
static_assert(offsetof(SRawValueBlock, autoFit) == 91 * 4);
static_assert(offsetof(SRawValueBlock, fogToPolfilter) == 92 * 4);
// Guards the swapped pair: with blurAura placed first, in id order, this group would start at
// field 98 instead of 96.
static_assert(offsetof(SRawValueBlock, sepiaToFractal) == 96 * 4);
static_assert(offsetof(SRawValueBlock, blurAura) == 99 * 4);
static_assert(offsetof(SRawValueBlock, graduated) == 101 * 4);
// Field 105 plus its own single field gives the 106 of the size check, so nothing lies behind the
// panorama switch.
static_assert(offsetof(SRawValueBlock, panorama) == 105 * 4);
