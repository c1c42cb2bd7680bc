// The cans game in the build's runtime folder with its real pictures: the
// time of its Load, and the cost of one frame while it demonstrates, at
// span 8, with every can on two shelves.
#include "GameBench.h"

namespace {

// A saved span of 9: the run starts at 8.
constexpr int kSavedSpan = 9;

void CansLoad(benchmark::State& state) { MeasureLoad(state, Scene::Cans, kSavedSpan); }
BENCHMARK(CansLoad)->Unit(benchmark::kMillisecond);

void CansDemonstrationFrame(benchmark::State& state) {
  MeasureDemonstrationFrame(state, Scene::Cans, kSavedSpan);
}
BENCHMARK(CansDemonstrationFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
