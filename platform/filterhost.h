// The interface between an image editor that hosts filter modules and the filter module: the
// call selectors, the records the host hands over, the callbacks it offers and the result codes.
// Both sides of the exchange include it: the filter module in plugin/ and the test host in
// devtools/. It is a header only and needs nothing else of platform/.
#pragma once

#include <cstdint>

extern "C"
{

    // What the host asks of the module in one call of its entry point.
    enum FilterSelector : int16_t
    {
        filterSelectorAbout = 0,
        filterSelectorParameters = 1,
        filterSelectorPrepare = 2,
        filterSelectorStart = 3,
        filterSelectorContinue = 4,
        filterSelectorFinish = 5,
    };

    // The result codes of the host's convention (signed 16-bit, 0 is success).
    enum FilterResultCode : int16_t
    {
        filterResultOk = 0,
        filterResultReadError = -19,
        filterResultWriteError = -20,
        filterResultOpenError = -23,
        filterResultBadParameter = -50,
        filterResultNoMemory = -108,
        filterResultUserCancelled = -128,
        filterResultBadMode = -30201,
        filterResultCannotRun = -30901,
        filterResultInternalError = -1715,
    };

    // Image modes of the host.
    enum FilterImageMode : int16_t
    {
        filterModeBitmap = 0,
        filterModeGreyScale = 1,
        filterModeIndexed = 2,
        filterModeRGB = 3,
        filterModeCMYK = 4,
        filterModeMultichannel = 7,
        filterModeDuotone = 8,
        filterModeLab = 9,
        filterModeGrey16 = 10,
        filterModeRGB48 = 11,
        filterModeRGB96 = 16,
        filterModeGrey32 = 17,
    };

    // A 16.16 fixed-point number; 0x10000 is 1.0.
    typedef int32_t FilterFixed;
    typedef void* FilterHandle;

    struct FilterPoint
    {
        int16_t v;
        int16_t h;
    };

    struct FilterRect
    {
        int16_t top;
        int16_t left;
        int16_t bottom;
        int16_t right;
    };

    struct FilterPoint32
    {
        int32_t v;
        int32_t h;
    };

    struct FilterRect32
    {
        int32_t top;
        int32_t left;
        int32_t bottom;
        int32_t right;
    };

    // Memory the host keeps for the module between calls.
    struct FilterHandleProcs
    {
        int16_t numHandleProcs;
        FilterHandle (*newProc)(int32_t size);
        void (*disposeProc)(FilterHandle handle);
        int32_t (*getSizeProc)(FilterHandle handle);
        int16_t (*setSizeProc)(FilterHandle handle, int32_t size);
        void* (*lockProc)(FilterHandle handle, uint8_t moveHigh);
        void (*unlockProc)(FilterHandle handle);
    };

    // The sizes and rectangles of images beyond 32767 pixels a side. A module that sets
    // PluginUsing32BitCoordinates reads and writes these in place of the 16-bit fields.
    struct FilterBigDocument
    {
        FilterPoint32 imageSize32;
        FilterRect32 filterRect32;
        FilterRect32 inRect32;
        FilterRect32 outRect32;
        FilterRect32 maskRect32;
        int32_t PluginUsing32BitCoordinates;
    };

    struct FilterAboutRecord
    {
        void* platformData; // the host's window
        void* sSPBasic;     // the host's basic suite
    };

    struct FilterRecord
    {
        FilterHandle parameters;
        int32_t bufferSpace;
        int16_t imageMode;
        int16_t planes;
        int16_t depth;
        FilterPoint imageSize;
        FilterRect filterRect;
        FilterRect inRect;
        FilterRect outRect;
        FilterRect maskRect;
        int16_t inLoPlane;
        int16_t inHiPlane;
        int16_t outLoPlane;
        int16_t outHiPlane;
        FilterFixed inputRate;
        FilterFixed maskRate;
        // Asks for the rectangles and planes set in the record; inData/outData then describe them.
        int16_t (*advanceState)(void);
        // True when the user asked to cancel.
        uint8_t (*abortProc)(void);
        void* inData;
        int32_t inRowBytes;
        void* outData;
        int32_t outRowBytes;
        int16_t inLayerPlanes;
        int16_t outLayerPlanes;
        FilterHandleProcs* handleProcs;
        FilterBigDocument* bigDocumentData;
        void* platformData;
        void* sSPBasic;
    };

    // One property of the module's property list, which the host reads before it loads the module's
    // code: vendor and key are four-character codes; a property has a text or up to two numbers.
    struct FilterPiPLProperty
    {
        char vendor[5];
        char key[5];
        const char* text;
        int32_t numbers[2];
    };

    // The module's entry point: the record is a FilterAboutRecord for filterSelectorAbout and a
    // FilterRecord otherwise; data is the host's slot for the module's handle.
    typedef void (*FilterEntryPoint)(int16_t selector, void* record, intptr_t* data, int16_t* result);
}
