// The cans game in the build's runtime folder with its real pictures: the
// time of its Load, and the cost of one frame (Update and Draw and present)
// while it demonstrates, the busiest phase, with every can on two shelves.
#include <benchmark/benchmark.h>
#include "RuntimeBed.h"
#include "training/GameRegistry.h"
#include "training/TrainingGame.h"

namespace {

// Span 8: two shelves full of cans.
struct CansBed : RuntimeBed {
  CansBed() {
    profile.name = L"Bench";
    profile.savedSpan[Scene::Cans] = 9;
  }
};

void CansLoad(benchmark::State& state) {
  CansBed bed;
  for (auto _ : state) {
    CTrainingGame cans(bed.services, *FindTrainingGame(Scene::Cans));
    cans.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(cans.Span());
  }
}
BENCHMARK(CansLoad)->Unit(benchmark::kMillisecond);

void CansDemonstrationFrame(benchmark::State& state) {
  CansBed bed;
  CTrainingGame cans(bed.services, *FindTrainingGame(Scene::Cans));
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
