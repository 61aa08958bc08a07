#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

enum class ReadStatus {
    Ok,
    Missing,   ///< no file at that path
    Unreadable ///< something is there but could not be read (a folder, an I/O error, no permission)
};

/// The outcome of reading a whole text file.
struct TextFile {
    ReadStatus status = ReadStatus::Missing;
    std::string text;  ///< the content as UTF-8, without a leading byte-order mark
    std::string error; ///< why it could not be read, when Unreadable

    [[nodiscard]] bool Ok() const { return status == ReadStatus::Ok; }
};

/// Whole-file operations for saves and settings. Failures throw FileError unless stated otherwise.
class Files {
public:
    /// The largest file ReadText reads by default: far above any save or asset.
    static constexpr size_t MaxTextBytes = size_t{64} << 20;

    /// Reads a whole regular file of at most `maxBytes`; never throws and never blocks. Anything else
    /// at the path (a folder, a pipe, a device, a larger file) is Unreadable.
    [[nodiscard]] static TextFile ReadText(const std::filesystem::path& path, size_t maxBytes = MaxTextBytes);

    /// Replaces the file with `text`: writes a temporary file in the same folder, flushes it to the
    /// disk and renames it over the target. A reader sees the old file or the new one, whole; on any
    /// failure the old file is left as it was and the temporary file is removed. The folder must exist.
    static void WriteAtomic(const std::filesystem::path& path, std::string_view text);

    /// Moves a file that could not be used aside as "<name>.corrupt-<UTC date-time>" in its folder,
    /// adding "-2", "-3"... rather than replace an earlier one. Returns the new path.
    static std::filesystem::path QuarantineCorrupt(const std::filesystem::path& path);

    /// Removes what writes cut short by a kill left in the folder and its sub-folders: the temporary
    /// files ".<name>.tmp-<process>-<n>" of processes that are gone. Returns how many; never throws.
    static size_t RemoveStaleTemporaries(const std::filesystem::path& folder);

    /// Creates the folder and any missing parents; nothing happens when it exists.
    static void CreateDirectories(const std::filesystem::path& path);
    /// Deletes one file; false when there was none.
    static bool DeleteFile(const std::filesystem::path& path);
    /// Deletes a folder with everything in it; false when there was none.
    static bool DeleteTree(const std::filesystem::path& path);

    [[nodiscard]] static bool IsFile(const std::filesystem::path& path);
    /// True when anything is at the path (a file, a folder, a link even when broken, a pipe...).
    [[nodiscard]] static bool Exists(const std::filesystem::path& path);
    [[nodiscard]] static bool IsDirectory(const std::filesystem::path& path);
};

} // namespace Engine
