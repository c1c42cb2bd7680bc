// The diploma screens in the build's runtime folder: loading the diploma (its
// picture, a dozen stickers and the diploma file), a still turn of the loop
// on it, a turn while a sticker is carried across it (drawn and presented
// every time), and loading the diploma printer, which paints all five
// diplomas onto their sheets.
#include <benchmark/benchmark.h>

#include "RuntimeBed.h"
#include "app/FrameGate.h"
#include "screens/Diploma.h"
#include "screens/DiplomaPrinter.h"

namespace {

struct DiplomaBed : RuntimeBed {
  DiplomaBed() {
    profile.name = L"Bench";
    profile.coinBalance = 500;
    profile.gameDays[Scene::Cans] = 25;
  }
  template <typename Screen>
  std::unique_ptr<Screen> Open() {
    auto screen = std::make_unique<Screen>(services);
    window.SetScene(screen.get());
    screen->Load(back.Graphics(), back.Bitmap(), &profile);
    gate.Forget();
    return screen;
  }
  // One turn as the loop takes it; true when it presented a frame.
  bool Turn(CGameBase& scene) {
    InputEvent event;
    while (platform.display.PollEvent(event)) window.Dispatch(event);
    platform.clock.Advance(10);
    scene.Update();
    if (!gate.Changed(scene)) return false;
    scene.Draw();
    platform.display.Present(back.Bitmap());
    return true;
  }

  FrameGate gate{back, platform.display};
};

void DiplomaLoad(benchmark::State& state) {
  DiplomaBed bed;
  for (auto _ : state) {
    auto diploma = bed.Open<CDiploma>();
    benchmark::DoNotOptimize(diploma->StickerCount());
  }
}
BENCHMARK(DiplomaLoad)->Unit(benchmark::kMillisecond);

void DiplomaStillTurn(benchmark::State& state) {
  DiplomaBed bed;
  auto diploma = bed.Open<CDiploma>();
  bed.Turn(*diploma);
  int presented = 0;
  for (auto _ : state) presented += bed.Turn(*diploma);
  state.counters["presented"] = presented;
}
BENCHMARK(DiplomaStillTurn)->Unit(benchmark::kMicrosecond);

void DiplomaCarryTurn(benchmark::State& state) {
  DiplomaBed bed;
  auto diploma = bed.Open<CDiploma>();
  const Sprite& sticker = diploma->StickerSprite(0);
  bed.platform.Click(static_cast<int>(sticker.CenterX()), static_cast<int>(sticker.CenterY()));
  int presented = 0, x = 0;
  for (auto _ : state) {
    x = (x + 7) % 400;
    bed.platform.MoveMouse(200 + x, 300);  // the sticker follows the pointer
    presented += bed.Turn(*diploma);
  }
  state.counters["presented"] = presented;
}
BENCHMARK(DiplomaCarryTurn)->Unit(benchmark::kMicrosecond);

void DiplomaPrinterLoad(benchmark::State& state) {
  DiplomaBed bed;
  for (auto _ : state) {
    auto printer = bed.Open<CDiplomaPrinter>();
    benchmark::DoNotOptimize(printer->Zoomed());
  }
}
BENCHMARK(DiplomaPrinterLoad)->Unit(benchmark::kMillisecond);

}  // namespace
