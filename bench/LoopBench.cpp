// The frame loop on the real menu in the build's runtime folder: a still
// turn, where the scene's Draw runs only as a signature and nothing is drawn
// or presented; a changed turn, where the pointer moves onto another game's
// card and the frame is drawn and presented; and the switch from the menu to
// the cans up to the game's first frame, both scenes' pictures kept from
// before, as when a trainee comes back to the menu between games.
#include <benchmark/benchmark.h>

#include "RuntimeBed.h"
#include "app/FrameGate.h"
#include "app/SceneFactory.h"
#include "graphics/PictureLibrary.h"

namespace {

struct MenuBed : RuntimeBed {
  MenuBed() {
    profile.name = L"Bench";
    profile.AdvanceDay();
    factory.CreateScene(Scene::Menu, {});
    Show();
  }
  void Show() {
    factory.Current()->Load(back.Graphics(), back.Bitmap(), &profile);
    window.SetScene(factory.Current());
    gate.Forget();
  }
  // One turn as the loop takes it; true when it presented a frame.
  bool Turn() {
    InputEvent event;
    if (platform.display.PollEvent(event)) window.Dispatch(event);
    CGameBase& scene = *factory.Current();
    scene.Update();
    if (!gate.Changed(scene)) return false;
    scene.Draw();
    platform.display.Present(back.Bitmap());
    return true;
  }

  SceneFactory factory{MakeScene, services};
  FrameGate gate{back, platform.display};
};

void MenuStillTurn(benchmark::State& state) {
  MenuBed bed;
  bed.Turn();  // the menu's first frame
  int presented = 0;
  for (auto _ : state) {
    bed.platform.clock.Advance(10);
    presented += bed.Turn();
  }
  state.counters["presented"] = presented;
}
BENCHMARK(MenuStillTurn)->Unit(benchmark::kMicrosecond);

void MenuChangedTurn(benchmark::State& state) {
  MenuBed bed;
  int presented = 0;
  bool onCans = false;
  for (auto _ : state) {
    bed.platform.clock.Advance(10);
    onCans = !onCans;
    bed.platform.MoveMouse(onCans ? 155 : 400, 135);  // the cans' card, then another
    presented += bed.Turn();
  }
  state.counters["presented"] = presented;
}
BENCHMARK(MenuChangedTurn)->Unit(benchmark::kMicrosecond);

void MenuToCans(benchmark::State& state) {
  MenuBed bed;
  bed.factory.CreateScene(Scene::Cans, {});  // both scenes' pictures are kept from here on
  for (auto _ : state) {
    state.PauseTiming();
    bed.factory.CreateScene(Scene::Menu, {});
    bed.Show();
    state.ResumeTiming();
    bed.factory.CreateScene(Scene::Cans, {});
    bed.Show();
    bed.Turn();
  }
  state.counters["keptMB"] = static_cast<double>(PictureLibrary::KeptBytes()) / (1 << 20);
}
BENCHMARK(MenuToCans)->Unit(benchmark::kMillisecond);

}  // namespace
