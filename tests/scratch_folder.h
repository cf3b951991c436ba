// A fresh folder under the system's temporary directory for one test's files,
// removed with everything in it when the test is done.
#pragma once

#include <filesystem>
#include <string_view>

class scratch_folder {
public:
    scratch_folder();
    scratch_folder(const scratch_folder&) = delete;
    scratch_folder& operator=(const scratch_folder&) = delete;
    ~scratch_folder();

    const std::filesystem::path& path() const { return path_; }

    // Writes `contents` byte for byte to a new file `name` in the folder and
    // returns its path.
    std::filesystem::path write_file(std::string_view name, std::string_view contents) const;

private:
    std::filesystem::path path_;
};
