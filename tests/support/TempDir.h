/*
 * Ties a uniquely named directory to the lifetime of one object and adds helpers for the files in
 * it. The constructor creates the directory and the destructor removes it. The file helpers are
 * static and take whole paths, so a relative name is first joined to the folder with operator/.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Orvelle::Testing {

/// A fresh folder for one test, deleted with everything in it when the test ends.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-test-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp fills in the X characters in place and needs a terminated string, which the
        // copied range lacks.
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data()) == nullptr) {
            // Throwing here means the destructor never runs, so no removal is tried.
            throw std::runtime_error("cannot create a temporary folder");
        }
        _path = buffer.data();
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& relative) const {
        return _path / relative;
    }

    /// Writes a file, creating its folders.
    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line endings as given; an existing file is replaced.
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    /// The names in a folder, sorted.
    static std::vector<std::string> List(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order, so sorting makes results comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path _path;
};

} // namespace Orvelle::Testing
