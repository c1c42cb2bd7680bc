#pragma once
#include <string>

#include "TestFolder.h"
#include "TestPictures.h"
#include "games/Cans.h"

// What the cans game needs in a test folder: sequence tables of a few blocks
// per span (places from 0 on, shifted per block), the cans' pictures (the
// places follow their width) and the start button (without its picture it
// could not be pressed).
inline void WriteCansFiles(TestFolder& folder) {
  for (int span = 1; span <= 8; ++span) {
    std::string table = "\xEF\xBB\xBF";
    for (int block = 0; block < 3; ++block) {
      for (int i = 0; i < span; ++i) {
        table += std::to_string((i + block) % (span <= 4 ? 4 : 8)) + "\r\n";
      }
    }
    folder.Write(std::string("data/pos/cans/") + (span <= 4 ? "4pos/" : "8pos/") +
                     std::to_string(span) + "cans.txt",
                 table);
  }
  for (int can = 0; can < CCans::kCans; ++can) {
    for (const char* look : {"a", "b"}) {
      WritePicture(folder, "gfx/cans/cans/can0" + std::to_string(can) + look + ".png", 115, 130, 1,
                   0, 0);
    }
  }
  for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
    WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
  }
}
