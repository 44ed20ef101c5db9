#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test is done.

#include <filesystem>
#include <string>
#include <string_view>

namespace testsupport {

class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "hunt-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  const std::filesystem::path& path() const { return path_; }
  // Writes `text` to a file at `relative` (folders made as needed); its path.
  std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
