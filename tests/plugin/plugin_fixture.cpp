/*
 * Runs the module's export and import against an in-memory host, with real files in a folder of
 * the job's own. Each run opens its file, places the descriptor in the data block, calls the
 * transfer between host.Begin and host.End, and closes the file again. The free functions move
 * whole files, command output and sample bytes as strings, in which zero bytes are ordinary
 * content.
 */
#include "plugin_fixture.h"

#include "plugin/transfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace PluginTest
{

HostJob::HostJob(FilterImageMode mode, int depth, int planes, int width, int height)
    : host(mode, depth, planes, width, height)
{
    data.filterRecord = &host.Record();
    std::string pattern = (std::filesystem::temp_directory_path() / "plugin-test-XXXXXX").string();
    folder = mkdtemp(pattern.data());
}

HostJob::~HostJob()
{
    // The converter hangs on the data block and is released here, while host and data still exist.
    FilterPlugin::DeleteConverter(&data);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}

int16_t HostJob::Export()
{
    host.Begin();
    data.exportFile = ::open(ExportPath().c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    const int16_t code = FilterPlugin::ExportImageToFile(&data);
    ::close(data.exportFile);
    // The closed number is cleared because the system may give it to the next file opened.
    data.exportFile = -1;
    host.End();
    return code;
}

std::vector<uint8_t> HostJob::ExportedBytes() const
{
    const std::string bytes = ReadFile(ExportPath());
    return {bytes.begin(), bytes.end()};
}

int16_t HostJob::Import(const std::string& bytes)
{
    const auto path = folder / "result";
    WriteFile(path, bytes);
    host.Begin();
    data.resultFile = ::open(path.c_str(), O_RDONLY);
    const int16_t code = FilterPlugin::ImportResultFromFile(&data);
    ::close(data.resultFile);
    data.resultFile = -1;
    host.End();
    return code;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

std::string RunCommand(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t got;
    // The byte count is passed on, so output with zero bytes is not cut short.
    while ((got = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, got);
    ::pclose(pipe);
    return output;
}

std::string BigEndian16(const std::vector<uint16_t>& samples)
{
    std::string bytes;
    for (uint16_t sample : samples)
    {
        // Shifting makes the order independent of the machine: 0x1234 gives 0x12, then 0x34.
        bytes.push_back(char(sample >> 8));
        bytes.push_back(char(sample & 0xFF));
    }
    return bytes;
}

} // namespace PluginTest
