// The statistics screen in the build's runtime folder, over a whole plan of
// results: its Load (the derived values and the nine graphs laid out), a
// still turn of the loop (Draw only as a signature), a frame drawn and
// presented, and the switch between two weeks (the graphs laid out anew and
// drawn).
#include <benchmark/benchmark.h>

#include "RuntimeBed.h"
#include "app/FrameGate.h"
#include "screens/StatScreen.h"

namespace {

struct StatsBed : RuntimeBed {
  StatsBed() {
    profile.name = L"Bench";
    for (int day = 0; day < Statistics::kDays; ++day) {
      for (int game = 1; game <= 9; ++game) {
        for (int span = 2; span <= 2 + (day + game) % 6; ++span) {
          profile.statistics.Add(Statistics::kRightForward, day, game, span, 1);
          profile.statistics.Add(Statistics::kRightBackward, day, game, span, 1);
          profile.statistics.Add(Statistics::kScore, day, game, span, span * 3);
        }
        profile.gameDays[game] = Statistics::kDays;
      }
    }
  }
  void Open() {
    screen = std::make_unique<CStatScreen>(services);
    window.SetScene(screen.get());
    screen->Load(back.Graphics(), back.Bitmap(), &profile);
    gate.Forget();
  }
  bool Turn() {
    InputEvent event;
    if (platform.display.PollEvent(event)) window.Dispatch(event);
    screen->Update();
    if (!gate.Changed(*screen)) return false;
    screen->Draw();
    platform.display.Present(back.Bitmap());
    return true;
  }

  std::unique_ptr<CStatScreen> screen;
  FrameGate gate{back, platform.display};
};

void StatsLoad(benchmark::State& state) {
  StatsBed bed;
  bed.Open();  // the pictures are kept from here on, as after a first visit
  for (auto _ : state) bed.Open();
}
BENCHMARK(StatsLoad)->Unit(benchmark::kMillisecond);

void StatsStillTurn(benchmark::State& state) {
  StatsBed bed;
  bed.Open();
  bed.Turn();
  int presented = 0;
  for (auto _ : state) {
    bed.platform.clock.Advance(10);
    presented += bed.Turn();
  }
  state.counters["presented"] = presented;
}
BENCHMARK(StatsStillTurn)->Unit(benchmark::kMicrosecond);

void StatsDrawnFrame(benchmark::State& state) {
  StatsBed bed;
  bed.Open();
  for (auto _ : state) {
    bed.screen->Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
}
BENCHMARK(StatsDrawnFrame)->Unit(benchmark::kMicrosecond);

void StatsWeekSwitch(benchmark::State& state) {
  StatsBed bed;
  bed.Open();
  int week = 0;
  for (auto _ : state) {
    week = 1 - week;
    const Sprite& button = bed.screen->WeekButton(week);
    bed.platform.Click(static_cast<int>(button.CenterX()), static_cast<int>(button.CenterY()));
    // The loop takes one event a turn: the click is a move, a press and a release.
    while (!bed.platform.display.events.empty()) bed.Turn();
  }
}
BENCHMARK(StatsWeekSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
