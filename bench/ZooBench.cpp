// The zoo's Load and a frame of its demonstration, with all ten animals out
// and ten of them moving in turn (span 10).
#include "GameBench.h"

namespace {

void ZooLoad(benchmark::State& state) {
  MeasureLoad(state, Scene::Zoo, 11);
}
BENCHMARK(ZooLoad)->Unit(benchmark::kMillisecond);

void ZooDemonstrationFrame(benchmark::State& state) {
  MeasureDemonstrationFrame(state, Scene::Zoo, 11);
}
BENCHMARK(ZooDemonstrationFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
