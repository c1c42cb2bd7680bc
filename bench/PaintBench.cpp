// The paint game's Load and a frame of its demonstration, with all eight
// pots out and the colours named in turn (span 8).
#include "GameBench.h"

namespace {

void PaintLoad(benchmark::State& state) {
  MeasureLoad(state, Scene::Paint, 9);
}
BENCHMARK(PaintLoad)->Unit(benchmark::kMillisecond);

void PaintDemonstrationFrame(benchmark::State& state) {
  MeasureDemonstrationFrame(state, Scene::Paint, 9);
}
BENCHMARK(PaintDemonstrationFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
