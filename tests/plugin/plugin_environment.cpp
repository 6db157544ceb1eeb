/*
 * Gives a test its own folder tree by pointing TMPDIR and HOME into a new root, and puts the old
 * values back when the object ends. The environment belongs to the whole process, so objects with
 * overlapping lives must end in reverse order of their making.
 */
#include "plugin_environment.h"

#include "plugin/exchange.h"
#include "plugin_fixture.h"

#include <cstdlib>
#include <optional>

namespace PluginTest
{

namespace
{

std::optional<std::string> Get(const char* name)
{
    // The value is copied because a later setenv may invalidate the pointer from getenv.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value)
{
    // An unset variable is removed again, which differs from setting it to an empty text.
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

} // namespace

PluginEnvironment::PluginEnvironment(const std::string& temporaryName)
    : m_oldTemporary(Get("TMPDIR")), m_oldHome(Get("HOME"))
{
    // The root is made while TMPDIR still has its old value; mkdtemp overwrites the X characters
    // in pattern.
    std::string pattern = (std::filesystem::temp_directory_path() / "plugin-env-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    temporary = root / temporaryName;
    home = root / "home";
    programFolder = root / "program";
    for (const auto& folder : {temporary, home, programFolder})
        std::filesystem::create_directories(folder);
    ::setenv("TMPDIR", temporary.c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
}

PluginEnvironment::~PluginEnvironment()
{
    Restore("TMPDIR", m_oldTemporary);
    Restore("HOME", m_oldHome);
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root, error);
}

void PluginEnvironment::WriteSettings() const
{
    std::filesystem::create_directories(SettingsFile().parent_path());
    WriteFile(SettingsFile(),
              "[General]\r\nApplicationPath=" + programFolder.string() + "\r\nMaxImages=1\r\n");
}

void PluginEnvironment::WriteProgram(const std::string& script) const
{
    const std::filesystem::path program = FilterPlugin::MainProgramPath(programFolder.string());
    WriteFile(program, "#!/bin/sh\n" + script);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
}

} // namespace PluginTest
