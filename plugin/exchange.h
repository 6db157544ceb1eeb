// The module's side of the exchange with the program: the exchange folder in the temporary
// folder, the names of the export and result images, the job file "Data.lif", the program's
// folder from plugin.ini and the program's start.
#pragma once

#include "plugin/plugintypes.h"

#include <string>
#include <vector>

namespace FilterPlugin
{

constexpr const char* kExchangeFolderName = "velorindorvanesfilter";
constexpr const char* kJobFileName = "Data.lif";
constexpr const char* kSettingsFileName = "plugin.ini";
// The per-user folder of the program inside the home folder, as the program spells it.
constexpr const char* kUserFolderName = "Velorin Dorvanes 1 Pro";

std::string JoinPath(const std::string& folder, const std::string& name);

// Makes the exchange folder (owner only) or, when it exists, checks that it is the user's own
// folder and not a link; with emptying set, deletes the plain files in it.
bool PrepareExchangeFolder(std::string& folder, bool empty);
bool DeleteFilesInFolder(const std::string& folder);
std::vector<std::string> ListFolderFiles(const std::string& folder);

std::string SanitiseFileName(const std::string& text);
std::string MakeFileStem();
bool MakeExportFileName(const FilterRecord* record, std::string& name);
bool MakeResultFileName(const FilterRecord* record, std::string& name);

int16_t SetExportPath(SPluginData* data);
int16_t SetResultPath(SPluginData* data);
int16_t OpenExportFile(SPluginData* data);
int16_t OpenResultFile(SPluginData* data);
int16_t CloseExportFile(SPluginData* data);
int16_t CloseResultFile(SPluginData* data);
int16_t WriteJobFile(SPluginData* data);

class CXmlWriter
{
public:
    CXmlWriter() = default;
    ~CXmlWriter();
    CXmlWriter(const CXmlWriter&) = delete;
    CXmlWriter& operator=(const CXmlWriter&) = delete;

    bool Open(const std::string& path);
    void BeginElement(const std::string& name, bool lineEnd);
    void EndElement(const std::string& name);
    void WriteElement(const std::string& name, const std::string& text);
    void WriteIntElement(const std::string& name, int value);
    bool Flush();
    bool Close();

private:
    int m_file = -1;
    std::string m_buffer;
};

struct SIniEntry
{
    int kind = 0; // 1 section, 2 key and value
    int nameOffset = -1;
    int valueOffset = -1;
};

class CIniReader
{
public:
    static constexpr int kMaxEntries = 16;
    static constexpr int kMaxBytes = 1022;

    CIniReader();
    ~CIniReader();
    CIniReader(const CIniReader&) = delete;
    CIniReader& operator=(const CIniReader&) = delete;

    bool Load(const char* path);
    // The value of the key in the section (between its line and the next section's); null when
    // the key has no value; the default when nothing matches.
    const char* GetValue(const char* section, const char* key, const char* defaultValue) const;

private:
    void Reset();
    void Close();
    void Parse();

    int file;
    int textLength;
    int entryCount;
    SIniEntry entries[kMaxEntries];
    char text[1024];
};

bool ReadApplicationPath(std::string& path);
// The program file in the folder plugin.ini names.
std::string MainProgramPath(const std::string& applicationPath);
int16_t LaunchMainProgram(const char* jobFilePath, bool wait);

} // namespace FilterPlugin
