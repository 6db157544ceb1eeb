// filter-host: runs a filter module the way an image editor does. It loads the module, builds the
// filter record for an image read from an 8-bit or 16-bit PPM/PGM or a PFM file, calls About and
// the filter's selectors, serves the chunks the module asks for and writes the image as the module
// left it, in the input's format.
//
//   filter-host [--abort-after N] MODULE INPUT OUTPUT
//
// It prints each call's result and whether the image changed. Exit codes: 0 every call answered 0, 1 a call
// answered a code other than 0 (printed), 2 a bad command line, an unreadable image or module, or an output
// that cannot be written.
#include "devtools/filterhost/imagehost.h"
#include "devtools/filterhost/pnmfile.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace FilterHostTool;

namespace
{

int Usage()
{
    std::fprintf(stderr, "usage: filter-host [--abort-after N] MODULE INPUT OUTPUT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int abortAfter = 0;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--abort-after") == 0)
    {
        abortAfter = std::atoi(argv[2]);
        first = 3;
    }
    if (argc - first != 3) return Usage();
    const char* modulePath = argv[first];
    const char* inputPath = argv[first + 1];
    const char* outputPath = argv[first + 2];

    PnmImage image;
    std::string error;
    if (!ReadPnm(inputPath, image, error))
    {
        std::fprintf(stderr, "filter-host: %s: %s\n", inputPath, error.c_str());
        return 2;
    }
    void* module = ::dlopen(modulePath, RTLD_NOW | RTLD_LOCAL);
    if (!module)
    {
        std::fprintf(stderr, "filter-host: %s\n", ::dlerror());
        return 2;
    }
    const auto entry = reinterpret_cast<FilterEntryPoint>(::dlsym(module, "PluginMain"));
    if (!entry)
    {
        std::fprintf(stderr, "filter-host: %s has no PluginMain\n", modulePath);
        return 2;
    }

    ImageHost host(image.mode, image.depth, image.planes, image.width, image.height);
    host.Input() = image.samples;
    host.OfferBigDocument();
    host.abortAfter = abortAfter;
    host.Begin();

    int window = 0;
    FilterAboutRecord about = {&window, nullptr};
    intptr_t slot = 0;
    bool allZero = true;
    const auto call = [&](int16_t selector, void* record, const char* name)
    {
        int16_t result = 0;
        entry(selector, record, &slot, &result);
        std::printf("%s: %d\n", name, result);
        allZero = allZero && result == 0;
        return result;
    };
    call(filterSelectorAbout, &about, "About");
    call(filterSelectorParameters, &host.Record(), "Parameters");
    if (call(filterSelectorPrepare, &host.Record(), "Prepare") == 0)
    {
        call(filterSelectorStart, &host.Record(), "Start");
        call(filterSelectorFinish, &host.Record(), "Finish");
    }
    host.End();
    std::printf("Image: %s\n", host.Output() == host.Input() ? "unchanged" : "changed");
    if (slot && host.Record().handleProcs)
        host.Record().handleProcs->disposeProc(reinterpret_cast<FilterHandle>(slot));
    std::fflush(stdout);

    image.samples = host.Output();
    if (!WritePnm(outputPath, image, error))
    {
        std::fprintf(stderr, "filter-host: %s: %s\n", outputPath, error.c_str());
        return 2;
    }
    return allZero ? 0 : 1;
}
