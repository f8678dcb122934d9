/*
 * Gives a test its own folder and whole-file read and write helpers. The folder lives exactly as
 * long as the object, so paths from File are of use only while it exists.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// A fresh folder for one test's save files, removed with everything in it afterwards.
class StoreTempDir {
public:
    StoreTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "barnstack-store-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's writable buffer.
        path_ = mkdtemp(pattern.data());
    }
    ~StoreTempDir() {
        // Taking an error_code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder under the other object.
    StoreTempDir(const StoreTempDir&) = delete;
    StoreTempDir& operator=(const StoreTempDir&) = delete;

    std::string File(std::string_view name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

    static void Write(const std::string& file, std::string_view bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));
    }
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};
