// Loads any bytes as one of the number test's digit files and checks that it
// asks only for keys the keypad has.
#include "FuzzBed.h"
#include "training/DigitSequenceFile.h"
#include "training/NumberKeypad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput("data/testnumbers/fw1a.txt", data, size);
  for (const int digit : DigitSequenceFile::Read(L"data\\testnumbers\\fw1a.txt")) {
    fuzz::Require(digit >= 1 && digit <= NumberKeypad::kButtons, "a digit without a key");
  }
  return 0;
}
