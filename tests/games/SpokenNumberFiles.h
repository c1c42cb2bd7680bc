#pragma once
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"

// What every game of spoken numbers needs in a test folder: its tables for
// six and nine buttons, whose blocks step down from a place that moves on by
// one per block (a step of places - 1 visits every place once), the spoken
// numbers and the start button (without its picture it could not be pressed).
inline void WriteSpokenNumberFiles(TestFolder& folder, const std::string& game,
                                   const std::string& tableFile) {
  for (const auto& [layout, places] : {std::pair{"6pos", 6}, std::pair{"9pos", 9}}) {
    for (int span = 2; span <= places; ++span) {
      std::string table = "\xEF\xBB\xBF";
      for (int block = 0; block < 3; ++block) {
        for (int i = 0; i < span; ++i) {
          table += std::to_string((block + (places - 1) * i) % places) + "\r\n";
        }
      }
      folder.Write("data/pos/" + game + "/" + layout + "/" + std::to_string(span) + tableFile,
                   table);
    }
  }
  for (int n = 0; n <= 9; ++n) {
    folder.Write("speech/english/numbers/n" + std::to_string(n) + ".wav", "x");
  }
  for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
    WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
  }
}

inline std::wstring NumberClip(int n) {
  return L"speech\\english\\numbers\\n" + std::to_wstring(n) + L".wav";
}
