#include "SoundCatalogue.h"

#include <cctype>

#include "effects/Effects.h"

std::vector<SoundAsset> SoundCatalogue() {
  return {
      {"sfx/intro/splash.wav", SplashJingle},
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
