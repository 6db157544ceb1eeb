// The module's entry point: the host's calls (selectors), the block the host keeps for the module
// between calls, and the filter job from the export to the import of the result.
#include "plugin/entry.h"

#include "plugin/exchange.h"
#include "plugin/transfer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace FilterPlugin
{

namespace
{

// Valid during one call of the entry point only; the host calls on one thread, one call at a time.
struct SCallContext
{
    // Set by AllocPluginData once the block is locked; null in an about call and after a failed
    // allocation, which StoreResult and ClearHostRects allow for.
    SPluginData* current = nullptr;
    // True once AllocPluginData has succeeded, so that a failed one is not followed by an unlock.
    bool locked = false;
    void* basicSuite = nullptr;
};
SCallContext g_call;

// These three are needed before the slot can be treated as a host handle; otherwise it holds a
// plain pointer. The answer must be the same in all calls that share a slot.
bool HasHandleProcs(const FilterRecord* record)
{
    const FilterHandleProcs* procs = record ? record->handleProcs : nullptr;
    return procs && procs->newProc && procs->lockProc && procs->unlockProc;
}

// The descriptors must start at -1: a 0 would be taken for an open file and closed.
void InitPluginData(SPluginData* data)
{
    data->pluginType = 1;
    data->exportFile = -1;
    data->resultFile = -1;
    data->converter = nullptr;
    std::fill(std::begin(data->exportPath), std::end(data->exportPath), '\0');
    std::fill(std::begin(data->resultPath), std::end(data->resultPath), '\0');
    std::fill(std::begin(data->jobFilePath), std::end(data->jobFilePath), '\0');
}

// Gives the block that belongs to the slot, making it when the slot is 0. The slot is written only
// after the block could be locked, so a failed first call leaves it at 0 and the next call starts
// afresh.
int16_t AllocPluginData(FilterRecord* record, intptr_t* slot, int16_t* result)
{
    SPluginData* data = nullptr;
    const bool fresh = *slot == 0;
    if (HasHandleProcs(record))
    {
        FilterHandle handle = fresh ? record->handleProcs->newProc(int32_t(sizeof(SPluginData)))
                                    : reinterpret_cast<FilterHandle>(*slot);
        if (!handle) return filterResultNoMemory;
        data = static_cast<SPluginData*>(record->handleProcs->lockProc(handle, 0));
        if (!data)
        {
            if (fresh) record->handleProcs->disposeProc(handle);
            return filterResultNoMemory;
        }
        if (fresh)
        {
            // The host's memory is raw, so the object is constructed in place before any field is
            // used.
            new (data) SPluginData;
            *slot = reinterpret_cast<intptr_t>(handle);
        }
    }
    else
    {
        // Without the host's handle procedures the block lives in the module's own memory.
        data = fresh ? new (std::nothrow) SPluginData : reinterpret_cast<SPluginData*>(*slot);
        if (!data) return filterResultNoMemory;
        if (fresh) *slot = reinterpret_cast<intptr_t>(data);
    }
    // Rewritten in each call, as both pointers come from the host with the call.
    data->result = result;
    data->filterRecord = record;
    *result = filterResultOk;
    if (fresh) InitPluginData(data);
    g_call.current = data;
    g_call.locked = true;
    return filterResultOk;
}

void UnlockPluginData(FilterRecord* record, intptr_t* slot)
{
    if (HasHandleProcs(record) && *slot)
        record->handleProcs->unlockProc(reinterpret_cast<FilterHandle>(*slot));
}

SPluginData& Current()
{
    if (!g_call.current) ThrowError();
    return *g_call.current;
}

void PrepareFilter()
{
    SPluginData& data = Current();
    FilterRecord& record = CheckedRecord(&data);
    // A mode without a pixel type becomes the call's result, and the fields below stay untouched.
    if (!StoreResult(GetPixelType(&record) == ePT_None ? int16_t(filterResultBadMode)
                                                       : int16_t(filterResultOk)))
        return;
    if (record.bigDocumentData) record.bigDocumentData->PluginUsing32BitCoordinates = 1;
    record.bufferSpace = 0;
}

void RunFilterJob()
{
    SPluginData& data = Current();
    SPluginData* block = &data;
    // Both paths are set before the export file is opened because each of these two calls empties
    // the exchange folder; a later one would delete the image just written.
    if (StoreResult(SetExportPath(block)) && StoreResult(SetResultPath(block)) &&
        StoreResult(OpenExportFile(block)))
    {
        bool exported = StoreResult(ExportImageToFile(block));
        if (exported) exported = StoreResult(WriteJobFile(block));
        // Closed even when the export failed, and before the launch: an error on close can mean
        // that data is missing, and the program must read a finished file.
        const bool closed = StoreResult(CloseExportFile(block));
        // The code of OpenResultFile is not stored: when the program ended without writing a
        // result, the call still ends with Ok and nothing is imported.
        if (exported && closed && StoreResult(LaunchMainProgram(data.jobFilePath, true)) &&
            OpenResultFile(block) == filterResultOk)
        {
            StoreResult(ImportResultFromFile(block));
            StoreResult(CloseResultFile(block));
        }
    }
    StoreResult(ClearHostRects());
}

void EndFilterIteration()
{
    Current();
    StoreResult(ClearHostRects());
}

int16_t ShowAboutBox(const FilterAboutRecord* about)
{
    if (!about->platformData) return filterResultBadParameter;
    std::fputs(kAboutText, stderr);
    std::fflush(stderr);
    return filterResultOk;
}

// After an internal error: nothing of the job stays open, and the host's requests end.
void ReleaseAfterError()
{
    SPluginData* data = g_call.current;
    if (!data) return;
    // Closing a file that is not open does nothing, so this works wherever the job broke off.
    CloseResultFile(data);
    CloseExportFile(data);
    DeleteConverter(data);
    ClearHostRects();
}

} // namespace

// The first failure wins: when the export fails and the close after it too, the host gets the
// export's code.
bool StoreResult(int16_t code)
{
    if (code == filterResultOk) return true;
    SPluginData* data = g_call.current;
    if (data && data->result && *data->result == filterResultOk) *data->result = code;
    return false;
}

int16_t ClearHostRects()
{
    SPluginData* data = g_call.current;
    if (!data || !data->filterRecord) return filterResultBadParameter;
    FilterRecord& record = *data->filterRecord;
    if (Using32BitCoordinates(record))
    {
        record.bigDocumentData->inRect32 = {};
        record.bigDocumentData->outRect32 = {};
        record.bigDocumentData->maskRect32 = {};
    }
    else
    {
        record.inRect = {};
        record.outRect = {};
        record.maskRect = {};
    }
    return filterResultOk;
}

void HandleSelector(int16_t selector, void* record, intptr_t* slot, int16_t* result)
{
    if (!record || !slot || !result) return;
    g_call = {};
    // An about call passes another record type, which must not be read as a FilterRecord; a null
    // filter marks it below and skips the block and its unlock.
    FilterRecord* filter = selector == filterSelectorAbout ? nullptr : static_cast<FilterRecord*>(record);
    try
    {
        if (!filter)
        {
            const auto* about = static_cast<const FilterAboutRecord*>(record);
            g_call.basicSuite = about->sSPBasic;
            *result = ShowAboutBox(about);
        }
        else
        {
            g_call.basicSuite = filter->sSPBasic;
            *result = AllocPluginData(filter, slot, result);
            if (*result == filterResultOk)
            {
                switch (selector)
                {
                case filterSelectorPrepare:
                    PrepareFilter();
                    break;
                case filterSelectorStart:
                    RunFilterJob();
                    break;
                case filterSelectorContinue:
                case filterSelectorFinish:
                    EndFilterIteration();
                    break;
                default:
                    break;
                }
            }
        }
    }
    catch (const EError& error)
    {
        // Releasing comes first, while g_call still knows the block; the error's code then
        // replaces whatever was stored before.
        ReleaseAfterError();
        *result = error.value;
    }
    catch (...)
    {
        // Nothing may cross into the host; memory shortage in string handling ends up here.
        ReleaseAfterError();
        *result = filterResultNoMemory;
    }
    if (g_call.locked) UnlockPluginData(filter, slot);
    if (filter && filter->parameters && HasHandleProcs(filter))
        filter->handleProcs->unlockProc(filter->parameters);
    g_call = {};
}

} // namespace FilterPlugin

extern "C" PLUGIN_EXPORT void PluginMain(int16_t selector, void* record, intptr_t* data, int16_t* result)
{
    FilterPlugin::HandleSelector(selector, record, data, result);
}
