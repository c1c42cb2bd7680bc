#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Audio.h"

// One generated sound: where it goes and the function that makes it.
struct SoundAsset {
  std::string path;  // under the runtime folder, with '/', ending in ".wav"
  std::function<Audio()> make;
  double peakDb = -1.0;  // the loudest sample is levelled to this
};

// Every effect and tune the program plays. A new sound is a function in
// effects/ and one line here.
std::vector<SoundAsset> SoundCatalogue();

// True for a path that stays inside the runtime folder: relative names of
// letters, digits, '_' and '-' joined by '/', ending in ".wav" (so never "..").
bool IsSafeAssetPath(const std::string& path);
