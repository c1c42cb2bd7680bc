// The space game in the build's runtime folder with its real pictures: the
// time of its Load, and the cost of one frame (Update and Draw and present)
// while it demonstrates, the busiest phase, with all ten saucers out.
#include <benchmark/benchmark.h>

#include "RuntimeBed.h"
#include "training/GameRegistry.h"
#include "training/TrainingGame.h"

namespace {

// Span 10: every saucer out and lighting in turn.
struct SpaceBed : RuntimeBed {
  SpaceBed() {
    profile.name = L"Bench";
    profile.savedSpan[Scene::Space] = 11;
  }
};

void SpaceLoad(benchmark::State& state) {
  SpaceBed bed;
  for (auto _ : state) {
    CTrainingGame space(bed.services, *FindTrainingGame(Scene::Space));
    space.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(space.Span());
  }
}
BENCHMARK(SpaceLoad)->Unit(benchmark::kMillisecond);

void SpaceDemonstrationFrame(benchmark::State& state) {
  SpaceBed bed;
  CTrainingGame space(bed.services, *FindTrainingGame(Scene::Space));
  space.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
  bed.window.SetScene(&space);
  bed.platform.PressKey(Key::Return);
  InputEvent event;
  while (bed.platform.display.PollEvent(event)) bed.window.Dispatch(event);
  for (auto _ : state) {
    // Ten milliseconds of virtual time per frame.
    bed.platform.clock.Advance(10);
    space.Update();
    space.Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
  if (space.Phase() != CTrainingGame::kDemonstrate && space.Phase() != CTrainingGame::kIntroduce &&
      space.Phase() != CTrainingGame::kRespond) {
    state.SkipWithError("left the demonstration");
  }
}
BENCHMARK(SpaceDemonstrationFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
