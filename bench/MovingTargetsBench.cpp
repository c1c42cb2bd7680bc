// The Paris wheel and the pond in the build's runtime folder with their real
// pictures: the time of each Load, and the cost of one frame (Update, Draw and
// present) once the trial has started, with the big wheel turning and all
// eight wagons on it, and with ten fish swimming. Draw alone is measured
// too, since these scenes are drawn anew every frame.
#include <benchmark/benchmark.h>

#include "RuntimeBed.h"
#include "training/GameRegistry.h"
#include "training/TrainingGame.h"

namespace {

// The longest span of each game: eight wagons, ten fish.
struct MovingBed : RuntimeBed {
  explicit MovingBed(SceneId id) : id(id) {
    profile.name = L"Bench";
    profile.savedSpan[id] = 11;
  }
  // The game loaded, its trial started and a second of it run.
  std::unique_ptr<CTrainingGame> Started() {
    auto game = std::make_unique<CTrainingGame>(services, *FindTrainingGame(id));
    game->Load(back.Graphics(), back.Bitmap(), &profile);
    window.SetScene(game.get());
    platform.PressKey(Key::Return);
    InputEvent event;
    while (platform.display.PollEvent(event)) window.Dispatch(event);
    for (int i = 0; i < 100; ++i) Frame(*game);
    return game;
  }
  void Frame(CTrainingGame& game) {
    platform.clock.Advance(10);
    game.Update();
  }
  const SceneId id;
};

void Load(benchmark::State& state, SceneId id) {
  MovingBed bed(id);
  for (auto _ : state) {
    CTrainingGame game(bed.services, *FindTrainingGame(id));
    game.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(game.Span());
  }
}

void Frame(benchmark::State& state, SceneId id) {
  MovingBed bed(id);
  auto game = bed.Started();
  for (auto _ : state) {
    bed.Frame(*game);
    game->Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
  if (game->Phase() == CTrainingGame::kWaitForStart) state.SkipWithError("the trial ended");
}

void DrawOnly(benchmark::State& state, SceneId id) {
  MovingBed bed(id);
  auto game = bed.Started();
  for (auto _ : state) {
    state.PauseTiming();
    bed.Frame(*game);  // not counted: moves everything on, so no frame repeats the last
    state.ResumeTiming();
    game->Draw();
  }
}

BENCHMARK_CAPTURE(Load, ParisWheel, Scene::ParisWheel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Load, ThePond, Scene::ThePond)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, ParisWheelTurning, Scene::ParisWheel)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);
BENCHMARK_CAPTURE(Frame, ThePondTenFish, Scene::ThePond)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);
BENCHMARK_CAPTURE(DrawOnly, ParisWheelTurning, Scene::ParisWheel)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);
BENCHMARK_CAPTURE(DrawOnly, ThePondTenFish, Scene::ThePond)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000);

}  // namespace
