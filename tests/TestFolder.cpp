/*
 * Makes a unique temporary folder with mkdtemp and makes it the working folder. On destruction it
 * switches back to the previous working folder and deletes the whole tree. Write and MakeFolder
 * build their paths under that root.
 */
#include "TestFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TestFolder::TestFolder() : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "velmora-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
  fs::current_path(root_);
}

TestFolder::~TestFolder() {
  std::error_code error;
  // The error_code overloads keep the destructor from throwing. Leaving the folder before removing
  // it means the process never sits in a deleted working folder.
  fs::current_path(previous_, error);
  fs::remove_all(root_, error);
}

void TestFolder::Write(const std::string& relativePath, const std::string& content) {
  const fs::path path = root_ / relativePath;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

void TestFolder::MakeFolder(const std::string& relativePath) {
  fs::create_directories(root_ / relativePath);
}
