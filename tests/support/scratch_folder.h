#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace velmira {

// A new empty folder for one test, removed with everything in it afterwards.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// Every file below the folder with its bytes, folders marked as such.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder);

}  // namespace velmira
