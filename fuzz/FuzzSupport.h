#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace Orvelle::Fuzz {

/// The authored configuration folder of the source tree.
inline std::filesystem::path AuthoredConfig() {
    return std::filesystem::path(ORVELLE_SOURCE_DIR) / "assets" / "config";
}

/// A folder of this process's own, in memory where the machine has /dev/shm (every save is synced
/// to the disk, so a disk folder would make each input slow), removed at exit.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? "/dev/shm"
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "orvelle-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// Replaces the file with the bytes, creating its folder.
inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::abort();
    }
}

/// An input of the form "<name>\n<content>": the first line picks what the content replaces.
struct NamedInput {
    std::string_view name;
    std::string_view content;
};

inline NamedInput SplitName(const uint8_t* data, size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const size_t end = all.find('\n');
    if (end == std::string_view::npos) {
        return {all, {}};
    }
    return {all.substr(0, end), all.substr(end + 1)};
}

/// A fault the fuzzer must report: the loader accepted or mangled something it must not.
[[noreturn]] inline void Fault(const std::string& what) {
    fprintf(stderr, "fuzz fault: %s\n", what.c_str());
    std::abort();
}

} // namespace Orvelle::Fuzz
