/*
 * Creates a uniquely named directory on construction and deletes it on destruction, with copying
 * disabled so that two objects never share one folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace Orvelle::Testing {

/// A fresh empty folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvelle-test-XXXXXX").string();
        // On success mkdtemp has rewritten pattern in place, so it then holds the real folder
        // name.
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
        }
        _path = pattern;
    }
    ~TempFolder() {
        // Taking an error_code keeps a failed removal from throwing in the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Orvelle::Testing
