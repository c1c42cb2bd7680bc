#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>

#include "SoundCatalogue.h"
#include "WavFile.h"

// Writes every sound of the catalogue into the runtime folder given as the
// only argument. A sound that fails is reported and the others still written;
// the exit status then tells the build.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <runtime folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path runtime = argv[1];
  int failures = 0;
  std::set<std::string> written;
  for (const SoundAsset& asset : SoundCatalogue()) {
    if (!IsSafeAssetPath(asset.path) || !written.insert(asset.path).second) {
      std::fprintf(stderr, "velmora_synth: skipping \"%s\": not a unique safe .wav path\n",
                   asset.path.c_str());
      ++failures;
      continue;
    }
    try {
      Audio audio = asset.make();
      audio.NormalisePeak(asset.peakDb);
      const std::filesystem::path target = runtime / asset.path;
      std::filesystem::create_directories(target.parent_path());
      WriteWav(target, audio);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "velmora_synth: %s: %s\n", asset.path.c_str(), error.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
