// The profile screens and the profile store: building and loading the login
// screen with seven profiles, one of its frames, and saving a whole profile
// (which waits for the disk). Runs in the build's runtime folder with the
// shipped pictures; the profiles go to a temporary folder.
#include <benchmark/benchmark.h>
#include "RuntimeBed.h"
#include "screens/Login.h"

namespace {

// Seven stored profiles.
struct ProfileBed : RuntimeBed {
  ProfileBed() {
    for (const wchar_t* name : {L"Alva", L"Bo", L"Cleo", L"Dan", L"Eli", L"Fia", L"Gus"}) {
      profile.name = name;
      profile.Save(true, true, true);
    }
  }
};

void LoginLoad(benchmark::State& state) {
  ProfileBed bed;
  for (auto _ : state) {
    CLogin login(bed.services);
    login.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
    benchmark::DoNotOptimize(login.RowNames());
  }
}
BENCHMARK(LoginLoad)->Unit(benchmark::kMillisecond);

void LoginFrame(benchmark::State& state) {
  ProfileBed bed;
  CLogin login(bed.services);
  login.Load(bed.back.Graphics(), bed.back.Bitmap(), &bed.profile);
  login.MouseMove(0, 541, 201);  // a label shows
  for (auto _ : state) {
    login.Update();
    login.Draw();
    bed.platform.display.Present(bed.back.Bitmap());
  }
}
BENCHMARK(LoginFrame)->Unit(benchmark::kMicrosecond);

void SaveWholeProfile(benchmark::State& state) {
  ProfileBed bed;
  bed.profile.name = L"Alva";
  for (auto _ : state) {
    if (!bed.profile.Save(true, true, true)) state.SkipWithError("not saved");
  }
}
BENCHMARK(SaveWholeProfile)->Unit(benchmark::kMillisecond);

void LoadWholeProfile(benchmark::State& state) {
  ProfileBed bed;
  bed.profile.name = L"Alva";
  for (auto _ : state) bed.profile.Load(true, true, true);
}
BENCHMARK(LoadWholeProfile)->Unit(benchmark::kMillisecond);

}  // namespace
