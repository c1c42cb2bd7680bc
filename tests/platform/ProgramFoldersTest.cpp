#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>

#include "TestFolder.h"

namespace {

namespace fs = std::filesystem;

// The data folder is found from the executable's folder alone, as the build,
// the tests' runtime copies and an install lay it out.
TEST(ProgramFoldersTest, DataIsBesideTheProgramOrInItsShareFolder) {
  TestFolder folder;
  const fs::path root = folder.Root();
  folder.MakeFolder("runtime/data");
  folder.MakeFolder("usr/bin");
  folder.MakeFolder("usr/share/velmora/data");
  folder.MakeFolder("both/bin/data");
  folder.MakeFolder("both/share/velmora/data");
  folder.MakeFolder("bare/bin");
  const struct {
    const char* what;
    fs::path program, data;
  } cases[] = {
      {"the runtime folder", root / "runtime", root / "runtime"},
      {"installed", root / "usr/bin", root / "usr/share/velmora"},
      {"installed, the folder given with its separator", root / "usr/bin/",
       root / "usr/share/velmora"},
      {"beside the program comes first", root / "both/bin", root / "both/bin"},
      {"no data anywhere: the program's folder", root / "bare/bin", root / "bare/bin"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fs::weakly_canonical(ProgramFolders::DataFolder(c.program)),
              fs::weakly_canonical(c.data))
        << c.what;
  }
}

}  // namespace
