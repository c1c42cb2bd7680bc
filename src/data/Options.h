#pragma once
#include <array>

#include "data/FieldReader.h"
#include "data/GameCount.h"

class CTextFileWrite;

// The choices made for one trainee on the settings screen: sound, music,
// which buttons and aids the games show, switch scanning and which games
// belong to the daily plan. Stored as the profile's ".opt" file, one value
// per line.
struct Options {
  static constexpr int kGameCount = kGameSlots;  // index = game id; 0 belongs to no game
  static constexpr int kShortestScan = 1, kLongestScan = 5;  // seconds

  // Every field back to its default.
  void Reset() { *this = Options(); }
  // Reads the file's lines over the current values; a short file keeps the rest.
  // A scan time outside its seconds reads as the default.
  void Read(FieldReader& fields);
  void Write(CTextFileWrite& file) const;

  int sound = 1;
  int music = 1;
  int usestop = 1;
  int senior = 0;
  int userabbit = 1;
  int reward = 1;
  int showcorrect = 0;
  int onecontact = 0;
  int extraframe = 0;
  std::array<int, kGameCount> gameEnabled{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  int scantime = 3;
  double realSetting = 0.2;  // kept with the options, not used by the program
  int visual = 0;
};
