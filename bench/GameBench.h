#pragma once
// What every game's benchmarks measure, in the build's runtime folder with
// its real pictures and sounds: the time of a game's Load, and the cost of
// one frame (Update and Draw and present) while it demonstrates, its
// busiest phase.
#include <benchmark/benchmark.h>

#include "RuntimeBed.h"
#include "training/GameRegistry.h"
#include "training/TrainingGame.h"

// A game of game with the span savedSpan - 1 (the start span's rule).
struct GameBed : RuntimeBed {
  GameBed(SceneId game, int savedSpan) : entry(*FindTrainingGame(game)) {
    profile.name = L"Bench";
    profile.savedSpan[game] = savedSpan;
  }
  const GameEntry& entry;
};

inline void MeasureLoad(benchmark::State& state, SceneId game, int savedSpan) {
  GameBed bed(game, savedSpan);
  for (auto _ : state) {
    CTrainingGame scene(bed.services, bed.entry);
    scene.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(scene.Span());
  }
}

inline void MeasureDemonstrationFrame(benchmark::State& state, SceneId game, int savedSpan) {
  GameBed bed(game, savedSpan);
  CTrainingGame scene(bed.services, bed.entry);
  scene.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
  bed.window.SetScene(&scene);
  bed.platform.PressKey(Key::Return);
  InputEvent event;
  while (bed.platform.display.PollEvent(event)) bed.window.Dispatch(event);
  for (auto _ : state) {
    // Ten milliseconds of virtual time per frame.
    bed.platform.clock.Advance(10);
    scene.Update();
    scene.Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
  if (scene.Phase() != CTrainingGame::kDemonstrate && scene.Phase() != CTrainingGame::kIntroduce &&
      scene.Phase() != CTrainingGame::kRespond) {
    state.SkipWithError("left the demonstration");
  }
}
