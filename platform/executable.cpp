#include "platform/executable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <elf.h>

#include <cstring>

namespace
{
template <typename Header, typename ProgramHeader> bool StartsAsProgram(QFile& file, const QByteArray& head)
{
    Header header;
    if (head.size() < qsizetype(sizeof(header))) return false;
    std::memcpy(&header, head.constData(), sizeof(header));
    if (header.e_type == ET_EXEC) return true;
    if (header.e_type != ET_DYN) return false;
    // A position-independent program and a shared module are both ET_DYN; only the program names
    // the loader that starts it.
    if (header.e_phentsize < sizeof(ProgramHeader) || header.e_phnum > 4096) return false;
    for (unsigned i = 0; i < header.e_phnum; ++i)
    {
        if (!file.seek(qint64(header.e_phoff) + qint64(i) * header.e_phentsize)) return false;
        ProgramHeader entry;
        if (file.read(reinterpret_cast<char*>(&entry), sizeof(entry)) != qint64(sizeof(entry))) return false;
        if (entry.p_type == PT_INTERP) return true;
    }
    return false;
}

// A file the system starts as a program: an ELF program of this machine's byte order or a script.
bool IsProgramFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = file.read(sizeof(Elf64_Ehdr));
    if (head.startsWith("#!")) return true;
    if (head.size() < EI_NIDENT || std::memcmp(head.constData(), ELFMAG, SELFMAG) != 0) return false;
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if (head[EI_DATA] != (littleEndian ? ELFDATA2LSB : ELFDATA2MSB)) return false;
    if (head[EI_CLASS] == ELFCLASS64) return StartsAsProgram<Elf64_Ehdr, Elf64_Phdr>(file, head);
    if (head[EI_CLASS] == ELFCLASS32) return StartsAsProgram<Elf32_Ehdr, Elf32_Phdr>(file, head);
    return false;
}

// A build folder holds the test, benchmark and fuzzing programs and the developers' tools beside the
// program, and the program's own helpers lie beside it; none of them is a program a user starts.
bool IsDevelopmentProgram(const QString& name)
{
    static const char* const prefixes[] = {"test_", "bench_", "fuzz_", "road_", "mp-"};
    static const char* const names[] = {"colour-module", "filter-host", "velorin-decode",
                                        "velorin-dorvanes-main"};
    for (const char* prefix : prefixes)
        if (name.startsWith(QLatin1String(prefix))) return true;
    for (const char* tool : names)
        if (name == QLatin1String(tool)) return true;
    return false;
}
} // namespace

namespace Platform
{
QString ExecutableSuffix()
{
    return QString();
}

QString ExecutableFileFilter()
{
    return ExecutableSuffix().isEmpty() ? QString() : QStringLiteral("EXE (*.exe)");
}

QString ExecutableFileName(const QString& baseName)
{
    return baseName + ExecutableSuffix();
}

QString ProgramFile()
{
    const QString running = QCoreApplication::applicationFilePath();
    static const QLatin1String kMain("-main");
    if (running.endsWith(kMain))
    {
        const QFileInfo launcher(running.chopped(kMain.size()));
        if (launcher.isFile() && launcher.isExecutable()) return launcher.filePath();
    }
    return running;
}

QString ExecutableDisplayName(const QString& fileName)
{
    QString name = fileName;
    if (!ExecutableSuffix().isEmpty()) name.remove(ExecutableSuffix(), Qt::CaseInsensitive);
    return name;
}

QStringList ListExecutables(const QString& folder)
{
    // Linux programs carry no suffix, and shared modules carry the execute permission too: a
    // program is a file with that permission that the system starts as one.
    const QDir dir(folder);
    QStringList programs;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Executable, QDir::Name))
        if (!IsDevelopmentProgram(name) && IsProgramFile(dir.filePath(name))) programs << name;
    return programs;
}
} // namespace Platform
