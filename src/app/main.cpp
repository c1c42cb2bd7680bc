#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "app/SceneFactory.h"
#include "app/Switches.h"
#include "platform/ProgramFolders.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// The program finds gfx, sfx, speech and data by relative paths, wherever it
// is started from: beside its executable, or in ../share/velmora/ once installed.
void WorkInDataFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return;
  std::error_code ignored;
  std::filesystem::current_path(ProgramFolders::DataFolder(std::filesystem::path(base)), ignored);
  SDL_free(base);
}

int Run(const Switches& switches) {
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::Create(error);
  if (!platform) {
    std::fprintf(stderr, "velmora: cannot open a window: %s\n", error.c_str());
    return 0;
  }
  Program program(platform->Services(), switches, MakeScene, MakeSplash);
  return program.Run();
}

}  // namespace

int main(int argc, char** argv) {
  const Switches switches = Switches::Parse(JoinCommandLine(argc, argv));
  WorkInDataFolder();
  int code = 0;
  try {
    code = Run(switches);
  } catch (const std::exception& e) {
    // Unwinding has closed the window and put the desktop's display mode back.
    std::fprintf(stderr, "velmora: %s\n", e.what());
    code = 1;
  }
  SDL_Quit();
  return code;
}
