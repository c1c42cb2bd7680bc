// The space game's Load and a frame of its demonstration, with all ten
// saucers out and lighting in turn (span 10).
#include "GameBench.h"

namespace {

void SpaceLoad(benchmark::State& state) {
  MeasureLoad(state, Scene::Space, 11);
}
BENCHMARK(SpaceLoad)->Unit(benchmark::kMillisecond);

void SpaceDemonstrationFrame(benchmark::State& state) {
  MeasureDemonstrationFrame(state, Scene::Space, 11);
}
BENCHMARK(SpaceDemonstrationFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
