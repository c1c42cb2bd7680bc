// The games of spoken numbers in the build's runtime folder with their real
// pictures: the time of each one's Load, and the cost of one frame (Update and
// Draw and present) from the start of a trial through the numbers to the
// trainee's turn, with all nine buttons; and the same for the number test.
#include <benchmark/benchmark.h>

#include "RuntimeBed.h"
#include "data/Options.h"
#include "games/NumberTest.h"
#include "training/GameRegistry.h"
#include "training/TrainingGame.h"

namespace {

// The longest span, so every button is out; the ghost house without its walk
// up to the house, so the frames are those of a trial.
struct NumbersBed : RuntimeBed {
  NumbersBed() {
    profile.name = L"Bench";
    profile.savedSpan[Scene::Treasure] = 10;
    profile.savedSpan[Scene::GhostHouse] = 10;
    profile.options.senior = 1;
  }
};

void Start(NumbersBed& bed, CGameBase& scene) {
  scene.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
  bed.window.SetScene(&scene);
  bed.platform.PressKey(Key::Return);
  InputEvent event;
  while (bed.platform.display.PollEvent(event)) bed.window.Dispatch(event);
}

void GameLoad(benchmark::State& state, SceneId id) {
  NumbersBed bed;
  for (auto _ : state) {
    CTrainingGame game(bed.services, *FindTrainingGame(id));
    game.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(game.Span());
  }
}
BENCHMARK_CAPTURE(GameLoad, Treasure, Scene::Treasure)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GameLoad, GhostHouse, Scene::GhostHouse)->Unit(benchmark::kMillisecond);

void GameTrialFrame(benchmark::State& state, SceneId id) {
  NumbersBed bed;
  CTrainingGame game(bed.services, *FindTrainingGame(id));
  Start(bed, game);
  for (auto _ : state) {
    // Ten milliseconds of virtual time per frame.
    bed.platform.clock.Advance(10);
    game.Update();
    game.Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
  if (game.Phase() < CTrainingGame::kIntroduce || game.Phase() > CTrainingGame::kRespond) {
    state.SkipWithError("left the trial");
  }
}
BENCHMARK_CAPTURE(GameTrialFrame, Treasure, Scene::Treasure)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);
BENCHMARK_CAPTURE(GameTrialFrame, GhostHouse, Scene::GhostHouse)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

void NumberTestLoad(benchmark::State& state) {
  NumbersBed bed;
  for (auto _ : state) {
    CNumberTest test(bed.services);
    test.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(test.Span());
  }
}
BENCHMARK(NumberTestLoad)->Unit(benchmark::kMillisecond);

void NumberTestTrialFrame(benchmark::State& state) {
  NumbersBed bed;
  CNumberTest test(bed.services);
  Start(bed, test);
  for (auto _ : state) {
    bed.platform.clock.Advance(10);
    test.Update();
    test.Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
  if (test.Phase() < CNumberTest::kAnnounce || test.Phase() > CNumberTest::kAfterWrong) {
    state.SkipWithError("left the trial");
  }
}
BENCHMARK(NumberTestTrialFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
