// The treasure game in the build's runtime folder with its real pictures: the
// time of its Load, and the cost of one frame (Update and Draw and present)
// from the start of a trial through the numbers to the open chest with all
// nine coins.
#include <benchmark/benchmark.h>

#include "RuntimeBed.h"
#include "training/GameRegistry.h"
#include "training/TrainingGame.h"

namespace {

struct TreasureBed : RuntimeBed {
  TreasureBed() {
    profile.name = L"Bench";
    profile.savedSpan[Scene::Treasure] = 10;
  }
};

void TreasureLoad(benchmark::State& state) {
  TreasureBed bed;
  for (auto _ : state) {
    CTrainingGame treasure(bed.services, *FindTrainingGame(Scene::Treasure));
    treasure.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(treasure.Span());
  }
}
BENCHMARK(TreasureLoad)->Unit(benchmark::kMillisecond);

void TreasureDemonstrationFrame(benchmark::State& state) {
  TreasureBed bed;
  CTrainingGame treasure(bed.services, *FindTrainingGame(Scene::Treasure));
  treasure.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
  bed.window.SetScene(&treasure);
  bed.platform.PressKey(Key::Return);
  InputEvent event;
  while (bed.platform.display.PollEvent(event)) bed.window.Dispatch(event);
  for (auto _ : state) {
    // Ten milliseconds of virtual time per frame.
    bed.platform.clock.Advance(10);
    treasure.Update();
    treasure.Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
  if (treasure.Phase() != CTrainingGame::kDemonstrate &&
      treasure.Phase() != CTrainingGame::kIntroduce &&
      treasure.Phase() != CTrainingGame::kRespond) {
    state.SkipWithError("left the trial");
  }
}
BENCHMARK(TreasureDemonstrationFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
