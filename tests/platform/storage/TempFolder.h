// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/storage/DataFolder.h"

namespace eng::test {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string of our
        // own. The final name is known only afterwards, which is why root_ is set last.
        std::string pattern = (std::filesystem::temp_directory_path() / "deckgun-storage-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        root_ = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal is ignored; an exception leaving a destructor would
        // end the test program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the same folder a second time, while the other owner may still be using
    // it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& name) const { return root_ / name; }
    DataFolder dataFolder() const { return DataFolder(root_); }

    // Files whose names start with the prefix, as full paths.
    std::vector<std::filesystem::path> filesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        // Looks at the top level only and counts directories as well as files. The order is
        // unspecified, so callers should index the result only when they expect one match.
        for (const auto& entry : std::filesystem::directory_iterator(root_)) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        }
        return found;
    }

    static std::string readBytes(const std::filesystem::path& file) {
        // A file that cannot be opened reads as an empty string, with no error.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
        // Binary mode keeps newline bytes as given. The stream closes on return, so the code under
        // test sees the complete file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::filesystem::path root_;
};

}  // namespace eng::test
