/*
 * Tests DigitSequenceFile::Read on a UTF-16 file whose lines mix digits with blank, multi-digit,
 * negative, padded and non-numeric entries, and on a missing file, which reads as empty.
 */
#include "training/DigitSequenceFile.h"

#include <gtest/gtest.h>

#include "TestFolder.h"

namespace {

TEST(DigitSequenceFileTest, OnlyTheKeypadsDigitsAreTakenInAnyEncoding) {
  TestFolder folder;
  // "3", "", "0", "10", "-2", " 7", "x", "9" and a final line end, in UTF-16.
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("3\r\n\r\n0\r\n10\r\n-2\r\n 7\r\nx\r\n9\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  folder.Write("data/testnumbers/fw1a.txt", utf16);
  // 0, 10, -2, x and the blank line are dropped, while " 7" is kept despite its space.
  EXPECT_EQ(DigitSequenceFile::Read(L"data\\testnumbers\\fw1a.txt"), (std::vector<int>{3, 7, 9}));
  EXPECT_TRUE(DigitSequenceFile::Read(L"data\\testnumbers\\missing.txt").empty());
}

}  // namespace
