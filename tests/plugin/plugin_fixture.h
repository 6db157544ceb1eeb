// A module data block wired to the in-memory host, with the export and result files in a
// temporary folder of the test.
#pragma once

#include "devtools/filterhost/imagehost.h"
#include "plugin/plugintypes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace PluginTest
{

class HostJob
{
public:
    HostJob(FilterImageMode mode, int depth, int planes, int width, int height);
    ~HostJob();

    FilterHostTool::ImageHost host;
    FilterPlugin::SPluginData data;
    std::filesystem::path folder;

    // Runs the export into folder/export and returns its code; the file's bytes in ExportedBytes.
    int16_t Export();
    std::vector<uint8_t> ExportedBytes() const;
    // Writes the bytes as the result file and imports them into the host.
    int16_t Import(const std::string& bytes);
    std::filesystem::path ExportPath() const { return folder / "export"; }
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// Runs a shell command and gives its standard output.
std::string RunCommand(const std::string& command);
// Big-endian 16-bit samples.
std::string BigEndian16(const std::vector<uint16_t>& samples);

} // namespace PluginTest
