// The cans game in the build's runtime folder with its real pictures: the
// time of its Load, and the cost of one frame (Update and Draw and present)
// while it demonstrates, the busiest phase, with every can on two shelves.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "app/MainWindow.h"
#include "data/Profile.h"
#include "games/Cans.h"
#include "platform/BackBuffer.h"
#include "platform/NativePath.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;

struct CansBed {
  CansBed() {
    if (chdir(VELMORA_RUNTIME_DIR) != 0) throw std::runtime_error("no runtime folder");
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    profile.profilesFolder = FromUtf8(folder.string()) + L"/";
    profile.name = L"Bench";
    profile.savedSpan[Scene::Cans] = 9;  // span 8: two shelves full of cans
  }
  ~CansBed() { fs::remove_all(folder); }

  fs::path folder;
  Profile profile;
  HeadlessPlatform platform;
  Switches switches;
  MainWindow window{platform.pointer};
  SceneServices services{platform.services, window, switches};
  BackBuffer back;
};

void CansLoad(benchmark::State& state) {
  CansBed bed;
  for (auto _ : state) {
    CCans cans(bed.services);
    cans.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(cans.Span());
  }
}
BENCHMARK(CansLoad)->Unit(benchmark::kMillisecond);

void CansDemonstrationFrame(benchmark::State& state) {
  CansBed bed;
  CCans cans(bed.services);
  cans.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
  bed.window.SetScene(&cans);
  bed.platform.PressKey(Key::Return);
  InputEvent event;
  while (bed.platform.display.PollEvent(event)) bed.window.Dispatch(event);
  for (auto _ : state) {
    // Ten milliseconds of virtual time per frame; a new run starts when one ends.
    bed.platform.clock.Advance(10);
    cans.Update();
    cans.Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
  if (cans.Phase() != CTrainingGame::kDemonstrate && cans.Phase() != CTrainingGame::kIntroduce &&
      cans.Phase() != CTrainingGame::kRespond) {
    state.SkipWithError("left the demonstration");
  }
}
BENCHMARK(CansDemonstrationFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
