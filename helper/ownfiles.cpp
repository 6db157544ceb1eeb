/*
 * Answers questions about a path from the type of the entry itself, which EntryType reads with
 * symlink_status. Removals look at the entry again afterwards, so their result tells what stands
 * there and not what the removal call reported. Nothing is remembered between calls: an answer
 * holds for the moment of the look. IsSameFile differs in that fs::equivalent follows links.
 */
#include "helper/ownfiles.h"

#include <QFile>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

fs::path NativePath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// The type of the entry itself; not_found when there is none or the path is empty.
fs::file_type EntryType(const QString& path)
{
    if (path.isEmpty()) return fs::file_type::not_found;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(NativePath(path), error);
    return error ? fs::file_type::not_found : status.type();
}
} // namespace

bool IsOwnFile(const QString& path)
{
    return EntryType(path) == fs::file_type::regular;
}

bool IsOwnFolder(const QString& path)
{
    return EntryType(path) == fs::file_type::directory;
}

bool IsLink(const QString& path)
{
    return EntryType(path) == fs::file_type::symlink;
}

bool IsSameFile(const QString& first, const QString& second)
{
    if (first.isEmpty() || second.isEmpty()) return false;
    std::error_code error;
    // equivalent fails when a path does not exist, so two missing files do not count as the same
    // one.
    return fs::equivalent(NativePath(first), NativePath(second), error) && !error;
}

EReplacedEntry ReplacedEntry(const QString& path)
{
    switch (EntryType(path))
    {
    case fs::file_type::symlink:
        return EReplacedEntry::Link;
    case fs::file_type::regular:
    {
        std::error_code error;
        const std::uintmax_t names = fs::hard_link_count(NativePath(path), error);
        // A link count that cannot be read gives OnlyName, the answer under which the contents
        // count as lost. A count of 2 gives OneOfSeveralNames.
        return !error && names > 1 ? EReplacedEntry::OneOfSeveralNames : EReplacedEntry::OnlyName;
    }
    default:
        return EReplacedEntry::Nothing;
    }
}

bool RemoveOwnTree(const QString& path)
{
    if (EntryType(path) == fs::file_type::not_found) return true;
    // remove_all takes a link away as a link, at the top and below it.
    std::error_code error;
    fs::remove_all(NativePath(path), error);
    return EntryType(path) == fs::file_type::not_found;
}

bool ClearPlaceForOwnFile(const QString& path)
{
    switch (EntryType(path))
    {
    case fs::file_type::not_found:
    case fs::file_type::regular:
        // EntryType reports not_found for an empty path too, and an empty path is no place to
        // write to.
        return !path.isEmpty();
    case fs::file_type::symlink:
    {
        std::error_code error;
        fs::remove(NativePath(path), error);
        return EntryType(path) == fs::file_type::not_found;
    }
    default:
        return false;
    }
}
