// The profile screens and the profile store: building and loading the login
// screen with seven profiles, one of its frames, and saving a whole profile
// (which waits for the disk). Runs in the build's runtime folder with the
// shipped pictures; the profiles go to a temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "app/MainWindow.h"
#include "data/Profile.h"
#include "platform/BackBuffer.h"
#include "platform/NativePath.h"
#include "platform/headless/HeadlessPlatform.h"
#include "screens/Login.h"

namespace {

namespace fs = std::filesystem;

// The runtime folder as working folder and seven stored profiles.
struct ProfileBed {
  ProfileBed() {
    if (chdir(VELMORA_RUNTIME_DIR) != 0) throw std::runtime_error("no runtime folder");
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    profile.profilesFolder = FromUtf8(folder.string()) + L"/";
    for (const wchar_t* name : {L"Alva", L"Bo", L"Cleo", L"Dan", L"Eli", L"Fia", L"Gus"}) {
      profile.name = name;
      profile.Save(true, true, true);
    }
  }
  ~ProfileBed() { fs::remove_all(folder); }

  fs::path folder;
  Profile profile;
  HeadlessPlatform platform;
  Switches switches;
  MainWindow window{platform.pointer};
  SceneServices services{platform.services, window, switches};
  BackBuffer back;
};

void LoginLoad(benchmark::State& state) {
  ProfileBed bed;
  for (auto _ : state) {
    CLogin login(bed.services);
    login.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(login.RowNames());
  }
}
BENCHMARK(LoginLoad)->Unit(benchmark::kMillisecond);

void LoginFrame(benchmark::State& state) {
  ProfileBed bed;
  CLogin login(bed.services);
  login.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
  login.MouseMove(0, 541, 201);  // a label shows
  for (auto _ : state) {
    login.Update();
    login.Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
}
BENCHMARK(LoginFrame)->Unit(benchmark::kMicrosecond);

void SaveWholeProfile(benchmark::State& state) {
  ProfileBed bed;
  bed.profile.name = L"Alva";
  for (auto _ : state) {
    if (!bed.profile.Save(true, true, true)) state.SkipWithError("not saved");
  }
}
BENCHMARK(SaveWholeProfile)->Unit(benchmark::kMillisecond);

void LoadWholeProfile(benchmark::State& state) {
  ProfileBed bed;
  bed.profile.name = L"Alva";
  for (auto _ : state) bed.profile.Load(true, true, true);
}
BENCHMARK(LoadWholeProfile)->Unit(benchmark::kMillisecond);

}  // namespace
