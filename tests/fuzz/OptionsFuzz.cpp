// Loads any bytes as a profile's options file, sets up one-contact scanning
// with its step time as every screen does, saves the options and checks that
// loading the saved file gives the same options.
#include <string>

#include "FuzzBed.h"
#include "app/TargetRing.h"
#include "data/Profile.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

void LoadInto(Profile& profile) {
  profile.name = L"Fuzz";
  profile.ResetForLoading();
  profile.Load(false, true, false);
}

void RequireSameOptions(const Options& a, const Options& b) {
  fuzz::Require(a.sound == b.sound && a.music == b.music && a.usestop == b.usestop &&
                    a.senior == b.senior && a.userabbit == b.userabbit && a.reward == b.reward,
                "sound, music, stop, pictures, rabbit or reward");
  fuzz::Require(a.showcorrect == b.showcorrect && a.onecontact == b.onecontact &&
                    a.extraframe == b.extraframe && a.visual == b.visual,
                "aids");
  fuzz::Require(a.gameEnabled == b.gameEnabled, "games of the plan");
  fuzz::Require(a.scantime == b.scantime, "scan time");
  fuzz::Require(fuzz::SameStoredReal(a.realSetting, b.realSetting), "real setting");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput("data/profiles/Fuzz.opt", data, size);
  Profile first;
  LoadInto(first);
  VirtualClock clock;
  TargetRing ring(clock);
  if (first.options.onecontact) ring.SetStepInterval(static_cast<float>(first.options.scantime));
  fuzz::Require(first.Save(false, true, false), "the options could not be saved");
  Profile second;
  LoadInto(second);
  RequireSameOptions(first.options, second.options);
  return 0;
}
