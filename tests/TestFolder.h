#pragma once
#include <filesystem>
#include <string>

// A fresh temporary folder that is the working folder while the object lives,
// so the program's relative paths ("gfx\...", "data\...") land inside it.
class TestFolder {
 public:
  TestFolder();
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // Writes a file (folders created as needed); relative to the folder, '/' separated.
  void Write(const std::string& relativePath, const std::string& content = "x");
  void MakeFolder(const std::string& relativePath);

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};
