// The circle game's Load and a frame of its demonstration, with all eight
// lamps lighting in turn (span 8).
#include "GameBench.h"

namespace {

void TheCircleLoad(benchmark::State& state) {
  MeasureLoad(state, Scene::TheCircle, 9);
}
BENCHMARK(TheCircleLoad)->Unit(benchmark::kMillisecond);

void TheCircleDemonstrationFrame(benchmark::State& state) {
  MeasureDemonstrationFrame(state, Scene::TheCircle, 9);
}
BENCHMARK(TheCircleDemonstrationFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
