/*
 * Handles what the module and the main program hand to each other: a private folder under the
 * temporary folder, the image files in it, and an XML job file that names them. Paths and
 * descriptors are kept in SPluginData, so order matters: both paths are set before the export file
 * is opened, and the job file is written before LaunchMainProgram passes its path on. Where the
 * program lies is read from the settings file in the user's folder. Failures come back as result
 * codes or false; ThrowError is kept for misuse such as a null argument.
 */
#include "plugin/exchange.h"

#include "plugin/transfer.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

extern char** environ;

#ifndef VELORIN_PROGRAM_FILE
#error "VELORIN_PROGRAM_FILE names the program's executable file"
#endif

namespace FilterPlugin
{

namespace
{

// The descriptors are not passed on to the spawned program, and a link in place of the file makes
// the open fail instead of being followed.
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW;

std::string TemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    std::string path = folder && *folder ? folder : "/tmp";
    if (path.back() != '/') path += '/';
    return path;
}

// Copies a path into one of the block's fixed fields; a path that does not fit is refused
// rather than cut to another name.
bool StorePath(char (&field)[kPathBytes], const std::string& path)
{
    std::memset(field, 0, kPathBytes);
    if (path.empty() || path.size() >= size_t(kPathBytes) || path.find('\0') != std::string::npos)
        return false;
    std::memcpy(field, path.data(), path.size());
    return true;
}

const char* ExtensionOf(EPixelType type)
{
    switch (type)
    {
    case ePT_RGB8:
    case ePT_RGB16:
    case ePT_Gray8:
    case ePT_Gray16:
        return "ppm";
    case ePT_RGBFloat:
    case ePT_GrayFloat:
        return "pfm";
    default:
        return nullptr;
    }
}

// The name depends only on the pixel type, so SetPath and WriteJobFile arrive at the same names as
// long as the image mode does not change in between.
bool MakeName(const FilterRecord* record, const char* suffix, std::string& name)
{
    if (!record) ThrowError();
    name.clear();
    const char* extension = ExtensionOf(GetPixelType(record));
    if (!extension) return false;
    name = MakeFileStem() + suffix + "." + extension;
    return true;
}

int16_t SetPath(SPluginData* data, char (&field)[kPathBytes], const char* suffix)
{
    const FilterRecord& record = CheckedRecord(data);
    std::memset(field, 0, kPathBytes);
    std::string folder, name;
    // Passing true empties the folder, so this must not run once the export file exists.
    if (!PrepareExchangeFolder(folder, true) || !MakeName(&record, suffix, name))
        return filterResultBadParameter;
    return StorePath(field, JoinPath(folder, name)) ? filterResultOk : filterResultBadParameter;
}

int16_t OpenFile(int& file, const char* path, int flags)
{
    if (file != -1)
    {
        // The field is set to -1 before the close, so that a failed close is not tried again on a
        // number the system may have given to another file.
        const int old = file;
        file = -1;
        if (::close(old) != 0) return filterResultOpenError;
    }
    file = ::open(path, flags | kOpenFlags, 0600);
    return file == -1 ? filterResultOpenError : filterResultOk;
}

int16_t CloseFile(int& file)
{
    if (file == -1) return filterResultOk;
    const int old = file;
    file = -1;
    return ::close(old) == 0 ? filterResultOk : filterResultBadParameter;
}

// The job file is UTF-8 XML: a folder name that is no UTF-8 or holds control characters cannot
// be stated in it.
bool FitsJobFile(const std::string& text)
{
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) return false;
        // The number of following bytes, read from the lead byte's upper bits: in 0xC3 0xA9 the
        // lead is 110xxxxx, so one follows. -1 stands for a stray following byte or an impossible
        // lead.
        int follow = byte < 0x80             ? 0
                     : (byte & 0xE0) == 0xC0 ? 1
                     : (byte & 0xF0) == 0xE0 ? 2
                     : (byte & 0xF8) == 0xF0 ? 3
                                             : -1;
        // 0xC0 and 0xC1 would only encode ASCII in two bytes, which UTF-8 forbids; the last test
        // catches a sequence cut off by the end of the text.
        if (follow < 0 || (follow == 1 && byte < 0xC2) || i + size_t(follow) >= text.size()) return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += size_t(follow) + 1;
    }
    return true;
}

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

const char* PluginTypeText(int type)
{
    return type == 0 ? "EXPORT" : type == 1 ? "FILTER" : "UNKNOWN";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// True only when the folder is a real directory of this user with no rights for others. With
// `empty` set, its files must also have been deleted.
bool PrepareExchangeFolder(std::string& folder, bool empty)
{
    folder.clear();
    const std::string temporary = TemporaryFolder();
    if (temporary.size() >= size_t(kPathBytes)) return false;
    folder = JoinPath(temporary, kExchangeFolderName);
    struct stat status = {};
    // lstat looks at the name itself; stat would follow a link and hide it from the test below.
    if (::lstat(folder.c_str(), &status) == 0)
    {
        // The temporary folder is shared: a folder of that name that another user made, or a
        // link to somewhere else, would hand that user the image and the result.
        if (S_ISLNK(status.st_mode) || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()) return false;
        if ((status.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return false;
        return !empty || DeleteFilesInFolder(folder);
    }
    // mkdir fails when the name was taken since the lstat, so a folder made by someone else in
    // between is not accepted.
    return ::mkdir(folder.c_str(), 0700) == 0;
}

// A folder that cannot be opened gives the same empty list as an empty one. Names are gathered
// before anything is deleted, so unlink does not disturb a running readdir.
std::vector<std::string> ListFolderFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (folder.empty()) return names;
    DIR* directory = ::opendir(folder.c_str());
    if (!directory) return names;
    while (const dirent* entry = ::readdir(directory))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat status = {};
        // Real subfolders are left out; a link to a folder is not one for lstat and is listed, so
        // that unlink removes the link only.
        if (::lstat(JoinPath(folder, name).c_str(), &status) == 0 && S_ISDIR(status.st_mode)) continue;
        names.push_back(name);
    }
    ::closedir(directory);
    return names;
}

bool DeleteFilesInFolder(const std::string& folder)
{
    if (folder.empty()) ThrowError();
    // A file left behind could be read back as the result of the new run.
    bool all = true;
    for (const std::string& name : ListFolderFiles(folder))
        if (::unlink(JoinPath(folder, name).c_str()) != 0 && errno != ENOENT) all = false;
    return all;
}

std::string SanitiseFileName(const std::string& text)
{
    static const char kept[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";
    std::string out = text;
    // strchr also finds the ending zero of `kept`, hence the extra test for a zero character. A
    // dot or slash is not in the list and becomes '_', so a name cannot lead out of its folder.
    for (char& c : out)
        if (!std::strchr(kept, c) || c == '\0') c = '_';
    return out;
}

std::string MakeFileStem()
{
    const std::string name = "VELORIN dorvanes professional";
    return SanitiseFileName(name.empty() ? "Unknown" : name);
}

bool MakeExportFileName(const FilterRecord* record, std::string& name)
{
    return MakeName(record, "", name);
}

bool MakeResultFileName(const FilterRecord* record, std::string& name)
{
    return MakeName(record, "_Processed", name);
}

int16_t SetExportPath(SPluginData* data)
{
    if (!data) ThrowError();
    return SetPath(data, data->exportPath, "");
}

int16_t SetResultPath(SPluginData* data)
{
    if (!data) ThrowError();
    return SetPath(data, data->resultPath, "_Processed");
}

int16_t OpenExportFile(SPluginData* data)
{
    CheckedRecord(data);
    return OpenFile(data->exportFile, data->exportPath, O_CREAT | O_TRUNC | O_WRONLY);
}

int16_t OpenResultFile(SPluginData* data)
{
    CheckedRecord(data);
    return OpenFile(data->resultFile, data->resultPath, O_RDONLY);
}

int16_t CloseExportFile(SPluginData* data)
{
    if (!data) ThrowError();
    return CloseFile(data->exportFile);
}

int16_t CloseResultFile(SPluginData* data)
{
    if (!data) ThrowError();
    return CloseFile(data->resultFile);
}

int16_t WriteJobFile(SPluginData* data)
{
    const FilterRecord& record = CheckedRecord(data);
    std::string folder, exportName, resultName;
    // false, as the folder already holds the exported image by now. Only the folder is tested for
    // UTF-8, since the two names are built from plain ASCII.
    if (!PrepareExchangeFolder(folder, false) || !MakeExportFileName(&record, exportName) ||
        !MakeResultFileName(&record, resultName) || !FitsJobFile(folder))
        return filterResultBadParameter;
    const std::string path = JoinPath(folder, kJobFileName);
    if (!StorePath(data->jobFilePath, path)) return filterResultBadParameter;
    CXmlWriter writer;
    if (!writer.Open(path)) return filterResultBadParameter;
    writer.BeginElement("General", true);
    writer.WriteElement("SourceApplication", "Photoshop");
    writer.WriteElement("PluginType", PluginTypeText(data->pluginType));
    writer.WriteIntElement("ImageCount", 1);
    writer.WriteElement("ImportPath", folder);
    writer.WriteElement("SourcePath", "NA");
    writer.BeginElement("ImageList", true);
    writer.WriteElement("Image0000", exportName);
    writer.EndElement("ImageList");
    writer.WriteElement("ExportPath", folder);
    writer.WriteElement("ExportImage", resultName);
    writer.EndElement("General");
    // A job file cut short would start the program on half a job.
    const bool written = writer.Flush();
    // Close stands first so that it runs even after a failed Flush.
    return writer.Close() && written ? filterResultOk : filterResultBadParameter;
}

CXmlWriter::~CXmlWriter()
{
    Close();
}

// Creates or empties the file at once, but the text gathers in m_buffer and reaches the file only
// through Flush.
bool CXmlWriter::Open(const std::string& path)
{
    Close();
    m_file = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY | kOpenFlags, 0600);
    if (m_file == -1) return false;
    m_buffer = "<?xml version=\"1.0\"?>\r\n";
    return true;
}

void CXmlWriter::BeginElement(const std::string& name, bool lineEnd)
{
    m_buffer += "<" + name + ">";
    if (lineEnd) m_buffer += "\r\n";
}

void CXmlWriter::EndElement(const std::string& name)
{
    m_buffer += "</" + name + ">\r\n";
}

void CXmlWriter::WriteElement(const std::string& name, const std::string& text)
{
    BeginElement(name, false);
    m_buffer += Escaped(text);
    EndElement(name);
}

void CXmlWriter::WriteIntElement(const std::string& name, int value)
{
    WriteElement(name, std::to_string(value));
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped. m_buffer is
// kept, so a second call would write the same text again.
bool CXmlWriter::Flush()
{
    if (m_file == -1) return false;
    const char* at = m_buffer.data();
    size_t left = m_buffer.size();
    while (left > 0)
    {
        const ssize_t written = ::write(m_file, at, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        at += written;
        left -= size_t(written);
    }
    return true;
}

// Text that was not flushed is dropped here, also when the destructor calls it. A second call does
// nothing and gives true.
bool CXmlWriter::Close()
{
    bool closed = true;
    if (m_file != -1) closed = ::close(m_file) == 0;
    m_file = -1;
    m_buffer.clear();
    return closed;
}

CIniReader::CIniReader()
{
    file = -1;
    Reset();
}

CIniReader::~CIniReader()
{
    Close();
}

// Sets file to -1 without closing it, so Load calls Close first.
void CIniReader::Reset()
{
    file = -1;
    textLength = 0;
    entryCount = 0;
    for (SIniEntry& entry : entries)
        entry = {0, -1, -1};
    std::memset(text, 0, sizeof(text));
}

void CIniReader::Close()
{
    if (file != -1) ::close(file);
    file = -1;
}

bool CIniReader::Load(const char* path)
{
    if (!path) ThrowError();
    Close();
    Reset();
    file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file == -1) return false;
    bool loaded = false;
    struct stat status = {};
    // Only a regular file of 1 to kMaxBytes bytes is read, since the text goes into a fixed array
    // and needs one more byte for the ending zero.
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size >= 1 &&
        status.st_size <= kMaxBytes)
    {
        const int length = int(status.st_size);
        int got = 0;
        while (got < length)
        {
            const ssize_t n = ::read(file, text + got, size_t(length - got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += int(n);
        }
        if (got == length)
        {
            textLength = length;
            text[length] = '\0';
            Parse();
            loaded = entryCount > 0;
        }
    }
    Close();
    return loaded;
}

// Splits `text` in place: pieces are ended by zeros written into the text, and entries store
// offsets, not copies. For 'Key = abc' the name starts at 0 and ends with a zero at 3, and the
// value starts at 6. Lines after the first kMaxEntries entries are ignored.
void CIniReader::Parse()
{
    // Blanks and tabs around a piece go; the offset of an empty piece is -1.
    const auto trim = [this](int begin, int end)
    {
        while (begin < end && IsBlank(text[begin]))
            ++begin;
        while (end > begin && IsBlank(text[end - 1]))
            --end;
        if (begin == end) return -1;
        text[end] = '\0';
        return begin;
    };
    // The program writes CR LF line ends; a file edited by hand may have LF alone, and its last
    // line need not be ended.
    for (int start = 0; start < textLength && entryCount < kMaxEntries;)
    {
        int end = start;
        while (end < textLength && text[end] != '\n')
            ++end;
        const int next = end + 1;
        if (end > start && text[end - 1] == '\r') --end;
        text[end] = '\0';
        const int lineStart = start;
        start = next;
        int first = lineStart;
        while (first < end && IsBlank(text[first]))
            ++first;
        int last = end;
        while (last > first && IsBlank(text[last - 1]))
            --last;
        if (first == last || text[first] == ';' || text[first] == '#') continue;
        SIniEntry entry;
        if (text[first] == '[')
        {
            // A section is a whole line in brackets; brackets inside a value are part of it.
            if (text[last - 1] != ']') continue;
            entry.kind = 1;
            entry.nameOffset = trim(first + 1, last - 1);
            // A section without a name adds no entry, so the keys below it count to the section
            // before.
            if (entry.nameOffset < 0) continue;
        }
        else if (char* equals = static_cast<char*>(std::memchr(text + first, '=', size_t(last - first))))
        {
            const int at = int(equals - text);
            *equals = '\0';
            entry.kind = 2;
            entry.nameOffset = trim(first, at);
            entry.valueOffset = trim(at + 1, last);
            if (entry.valueOffset < 0) entry.valueOffset = at; // an empty value: the zero at '='
            if (entry.nameOffset < 0) continue;
        }
        else
        {
            continue;
        }
        entries[entryCount++] = entry;
    }
}

// Names are compared with case; of keys given twice the first wins, and a section that appears
// again is searched again. The pointer leads into `text` and holds until the next Load or the
// reader's end. Before a successful Load the call throws.
const char* CIniReader::GetValue(const char* section, const char* key, const char* defaultValue) const
{
    if (!section || !key || textLength == 0 || entryCount == 0) ThrowError();
    // A key belongs to the section above it, up to the next section.
    bool inSection = false;
    for (int i = 0; i < entryCount; ++i)
    {
        const SIniEntry& entry = entries[i];
        const char* name = text + entry.nameOffset;
        if (entry.kind == 1)
            inSection = std::strcmp(name, section) == 0;
        else if (inSection && std::strcmp(name, key) == 0)
            return entry.valueOffset >= 0 ? text + entry.valueOffset : nullptr;
    }
    return defaultValue;
}

bool ReadApplicationPath(std::string& path)
{
    path.clear();
    const char* home = std::getenv("HOME");
    if (!home || !*home) return false;
    CIniReader reader;
    if (!reader.Load(JoinPath(JoinPath(home, kUserFolderName), kSettingsFileName).c_str())) return false;
    const char* value = reader.GetValue("General", "ApplicationPath", nullptr);
    if (!value) return false;
    path = value;
    if (path.empty() || path.back() != '/') path += '/';
    return true;
}

std::string MainProgramPath(const std::string& applicationPath)
{
    return JoinPath(applicationPath, VELORIN_PROGRAM_FILE);
}

// Ok after a wait says only that the program has ended; its exit status is not looked at, and the
// caller finds out by opening the result file whether there is one.
int16_t LaunchMainProgram(const char* jobFilePath, bool wait)
{
    if (!jobFilePath) ThrowError();
    std::string folder;
    if (!ReadApplicationPath(folder)) return filterResultCannotRun;
    // An argument vector: no command line to split, quote or cut.
    std::string program = MainProgramPath(folder);
    std::string job = jobFilePath;
    char* arguments[] = {program.data(), job.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return filterResultCannotRun;
    if (!wait) return filterResultOk;
    const timespec pause = {0, 100 * 1000 * 1000};
    for (;;)
    {
        int status = 0;
        // With WNOHANG, 0 means that the child still runs, so it is asked again every 100 ms with
        // no limit. Another error, such as ECHILD when the host has collected the child itself,
        // ends the wait as a failure.
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return filterResultOk;
        if (ended == 0 || (ended < 0 && errno == EINTR))
        {
            ::nanosleep(&pause, nullptr);
            continue;
        }
        return filterResultCannotRun;
    }
}

} // namespace FilterPlugin
