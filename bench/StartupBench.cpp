// From start to the first drawn splash frame: the program's start-up (the
// language texts, the back buffer, the splash with its real pictures and
// tune) up to the splash presented, then an immediate quit. Runs in the
// build's runtime folder, so it loads the shipped assets.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/Program.h"
#include "app/SceneFactory.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

void StartToFirstSplashFrame(benchmark::State& state) {
  if (chdir(VELMORA_RUNTIME_DIR) != 0) {
    state.SkipWithError("no runtime folder");
    return;
  }
  Switches switches;
  switches.windowMode = true;
  for (auto _ : state) {
    HeadlessPlatform platform;
    Program program(platform.services, switches, MakeScene, MakeSplash);
    platform.CloseWindow();
    program.Run();
    if (platform.display.presentedFrames != 1) state.SkipWithError("splash not presented");
  }
}
BENCHMARK(StartToFirstSplashFrame)->Unit(benchmark::kMillisecond);

}  // namespace
