#include "SoundCatalogue.h"

#include <cctype>

#include "effects/Effects.h"

std::vector<SoundAsset> SoundCatalogue() {
  return {
      {"sfx/intro/splash.wav", SplashJingle},
      {"sfx/start.wav", StartChime},
      {"sfx/coin00.wav", [] { return CoinClink(0); }},
      {"sfx/coin01.wav", [] { return CoinClink(1); }},
      {"sfx/coin02.wav", [] { return CoinClink(2); }},
      {"sfx/click.wav", ShowClick, -3.0},
      {"sfx/wrong.wav", WrongOops, -3.0},
      {"sfx/cans/tinright.wav", TinRight, -2.0},
      {"sfx/intro/cans.wav", CansIntro},
      {"sfx/end/cans.wav", CansEnd},
      {"sfx/cans/rewards/cactus.wav", CactusReward},
      {"sfx/cans/rewards/stars.wav", StarsReward},
      {"sfx/intro/menu00.wav", [] { return MenuTune(0); }},
      {"sfx/intro/menu01.wav", [] { return MenuTune(1); }},
      {"sfx/intro/menu02.wav", [] { return MenuTune(2); }},
      {"sfx/click/click0.wav", ButtonClick, -4.0},
      {"sfx/scantick.wav", ScanTick, -12.0},
  };
}

bool IsSafeAssetPath(const std::string& path) {
  const std::string suffix = ".wav";
  if (path.size() <= suffix.size() || !path.ends_with(suffix)) return false;
  const std::string stem = path.substr(0, path.size() - suffix.size());
  bool partStart = true;
  for (char c : stem) {
    if (c == '/') {
      if (partStart) return false;  // empty part or leading '/'
      partStart = true;
      continue;
    }
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    partStart = false;
  }
  return !partStart;
}
