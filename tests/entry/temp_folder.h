// A fresh folder under the system's temporary folder, removed with everything in it at the
// end of the test.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    static int made = 0;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("keyloom-entry-" + std::to_string(stamp) + "-" + std::to_string(++made));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The native path of `name` inside the folder.
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // The folder's native path with a closing separator.
  std::string prefix() const { return (path_ / "").string(); }

  // Writes `bytes` exactly as given (binary), so a test controls every line break.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
  }
  // Reads a file back in text mode, as the module would: line breaks come back as '\n'.
  std::string readText(const std::string& name) const {
    std::ifstream in(file(name));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path path_;
};
