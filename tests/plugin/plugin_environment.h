// A fresh temporary folder and home folder for one test, and the program the module starts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace PluginTest
{

class PluginEnvironment
{
public:
    explicit PluginEnvironment(const std::string& temporaryName = "tmp");
    ~PluginEnvironment();

    std::filesystem::path root;
    std::filesystem::path temporary;
    std::filesystem::path home;
    std::filesystem::path programFolder;

    std::filesystem::path ExchangeFolder() const { return temporary / "velorindorvanesfilter"; }
    std::filesystem::path SettingsFile() const { return home / "Velorin Dorvanes 1 Pro" / "plugin.ini"; }
    // plugin.ini naming programFolder, lines ended by CR LF.
    void WriteSettings() const;
    // The program the module starts: a shell script with this body.
    void WriteProgram(const std::string& script) const;

private:
    std::optional<std::string> m_oldTemporary, m_oldHome;
};

} // namespace PluginTest
