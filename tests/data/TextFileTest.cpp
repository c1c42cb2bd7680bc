/*
 * Tests CTextFileRead and CTextFileWrite: how the reader picks an encoding from the byte order
 * mark and splits lines, and how both sides handle the edge of a 1024-byte block. They also check
 * how the writer encodes text in each encoding and how failures surface as CTextFileException with
 * the system error code. Each test works with relative names inside a TestFolder it creates.
 * Readers and writers are scoped or closed explicitly before the bytes on disk are compared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "data/TextFileException.h"
#include "data/TextFileRead.h"
#include "data/TextFileWrite.h"

namespace {

// Captures the encoding right after opening, then collects lines until ReadLine reports false; a
// final empty line counts whenever ReadLine returns it.
std::vector<std::wstring> ReadAll(const std::wstring& path, TextEncoding* encoding = nullptr) {
  CTextFileRead file(path);
  if (encoding) *encoding = file.Encoding();
  std::vector<std::wstring> lines;
  std::wstring line;
  while (file.ReadLine(line)) lines.push_back(line);
  return lines;
}

// Binary mode keeps every byte, CR LF included, exactly as the writer left it.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct ReadCase {
  const char* name;
  std::string bytes;
  TextEncoding encoding;
  std::vector<std::wstring> lines;
};

class TextFileReadTest : public testing::TestWithParam<ReadCase> {
 protected:
  TestFolder folder;
};

TEST_P(TextFileReadTest, ReadsTheExpectedLines) {
  folder.Write("in.txt", GetParam().bytes);
  TextEncoding encoding;
  EXPECT_EQ(ReadAll(L"in.txt", &encoding), GetParam().lines);
  EXPECT_EQ(encoding, GetParam().encoding);
}

using S = std::string;
// Each case gives a file's bytes, the encoding the reader must detect and the lines it must
// return. Without a complete mark the file reads as Windows-1252 from its first byte, and a final
// terminator yields a final empty line. A four-byte UTF-8 sequence becomes one replacement per
// byte. Surrogate halves, in UTF-16 or encoded singly in UTF-8, join when paired and stay as lone
// units when not.
INSTANTIATE_TEST_SUITE_P(
    Bytes, TextFileReadTest,
    testing::Values(
        ReadCase{
            "FinalCrLfGivesOneEmptyLine", "one\r\ntwo\r\n", kEncodingAnsi, {L"one", L"two", L""}},
        ReadCase{"LastLineWithoutTerminator", "one\r\ntwo", kEncodingAnsi, {L"one", L"two"}},
        ReadCase{"LoneCrAndLoneLfEachEndALine",
                 "a\rb\nc\r\n\r\nd",
                 kEncodingAnsi,
                 {L"a", L"b", L"c", L"", L"d"}},
        ReadCase{"EmptyFileIsOneEmptyLine", "", kEncodingAnsi, {L""}},
        ReadCase{"OneByteFileIsAnsi", "A", kEncodingAnsi, {L"A"}},
        ReadCase{
            "AnsiIsWindows1252", "\xE4\x80\x9F\x81", kEncodingAnsi, {L"\u00E4\u20AC\u0178\u0081"}},
        ReadCase{"Utf8WithoutMarkIsAnsi", "\xC3\xA4", kEncodingAnsi, {L"\u00C3\u00A4"}},
        ReadCase{"BrokenUtf8MarkIsAnsiFromTheFirstByte",
                 "\xEF\xBB\x41",
                 kEncodingAnsi,
                 {L"\u00EF\u00BBA"}},
        ReadCase{"Utf8TwoAndThreeByteSequences",
                 "\xEF\xBB\xBF\xC3\xA4\xE2\x82\xAC!\r\nx",
                 kEncodingUtf8,
                 {L"\u00E4\u20AC!", L"x"}},
        ReadCase{"Utf8FourByteSequenceIsFourReplacements",
                 "\xEF\xBB\xBF\xF0\x9F\x98\x80",
                 kEncodingUtf8,
                 {L"\uFFFD\uFFFD\uFFFD\uFFFD"}},
        ReadCase{"Utf8StrayContinuationByte",
                 "\xEF\xBB\xBF"
                 "a\x80"
                 "b",
                 kEncodingUtf8,
                 {L"a\uFFFDb"}},
        ReadCase{"Utf16LittleEndian",
                 S("\xFF\xFE"
                   "a\0\xE4\0\r\0\n\0b\0",
                   12),
                 kEncodingUtf16LittleEndian,
                 {L"a\u00E4", L"b"}},
        ReadCase{"Utf16BigEndian",
                 S("\xFE\xFF\0a\x20\xAC\0\n", 8),
                 kEncodingUtf16BigEndian,
                 {L"a\u20AC", L""}},
        ReadCase{"Utf16SurrogatePairsJoin",
                 S("\xFF\xFE\x3D\xD8\x00\xDE", 6),
                 kEncodingUtf16LittleEndian,
                 {L"\U0001F600"}},
        ReadCase{"Utf8SurrogatePairsJoin",
                 "\xEF\xBB\xBF\xED\xA0\xBD\xED\xB8\x80",
                 kEncodingUtf8,
                 {L"\U0001F600"}},
        ReadCase{"LoneSurrogatesStayUnits",
                 S("\xFF\xFE\x00\xDE\x3D\xD8", 6),
                 kEncodingUtf16LittleEndian,
                 {std::wstring{wchar_t(0xDE00), wchar_t(0xD83D)}}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A file that fails to open is no error: the reader reports closed and at end, and ReadLine
// returns false after emptying the line it was given.
TEST(TextFileTest, AFileThatCannotBeOpenedReadsAsEmpty) {
  TestFolder folder;
  CTextFileRead file(L"data\\missing.txt");
  std::wstring line = L"old";
  EXPECT_FALSE(file.IsOpen());
  EXPECT_TRUE(file.IsEndOfFile());
  EXPECT_FALSE(file.ReadLine(line));
  EXPECT_EQ(line, L"");
}

TEST(TextFileTest, LinesAcrossTheBufferAndAFileOfExactly1024Bytes) {
  TestFolder folder;
  // 1024 bytes: mark, a 1019-character line, CR LF.
  std::string exact = "\xEF\xBB\xBF" + std::string(1019, 'x') + "\r\n";
  // 3 + 1019 + 2 = 1024 bytes, so the terminator ends the block exactly and the trailing empty
  // line lies past it.
  ASSERT_EQ(exact.size(), 1024u);
  folder.Write("exact.txt", exact);
  EXPECT_EQ(ReadAll(L"exact.txt"), (std::vector<std::wstring>{std::wstring(1019, L'x'), L""}));

  // A multi-byte character split by the buffer edge, and a line of 5000.
  std::string split = std::string(1023, 'a') + "\n";
  split.insert(0, "\xEF\xBB\xBF");
  // After the mark is inserted, bytes 1023 and 1024 hold the two bytes of ä, one on each side of
  // the 1024-byte edge; the line becomes 1020 a's, the ä and one more a.
  split.replace(1023, 2, "\xC3\xA4");
  folder.Write("split.txt", split + std::string(5000, 'b'));
  const auto lines = ReadAll(L"split.txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(1020), L"\u00E4a");
  EXPECT_EQ(lines[1], std::wstring(5000, L'b'));
}

TEST(TextFileTest, WritesAUmlautInEachEncoding) {
  TestFolder folder;
  const struct {
    TextEncoding encoding;
    std::string bytes;
  } cases[] = {{kEncodingAnsi, "\xE4"},
               {kEncodingUtf16BigEndian, S("\xFE\xFF\0\xE4", 4)},
               {kEncodingUtf16LittleEndian, S("\xFF\xFE\xE4\0", 4)},
               {kEncodingUtf8, "\xEF\xBB\xBF\xC3\xA4"}};
  // Only the UTF-16 and UTF-8 files get a byte order mark; the inner block closes the writer
  // through its destructor before the bytes are read back.
  for (const auto& c : cases) {
    {
      CTextFileWrite file(L"out.txt", c.encoding);
      ASSERT_TRUE(file.IsOpen());
      file.WriteText(L"\u00E4");
    }
    EXPECT_EQ(FileBytes("out.txt"), c.bytes) << "encoding " << c.encoding;
  }
}

TEST(TextFileTest, WrittenLinesNumbersAndRealsReadBackInEveryEncoding) {
  TestFolder folder;
  // Each pass opens the same name again, replacing the previous file, and Close must come first so
  // the reader sees everything. Reals come out with twelve significant digits, and large ones in
  // exponent form.
  for (TextEncoding encoding :
       {kEncodingAnsi, kEncodingUtf16BigEndian, kEncodingUtf16LittleEndian, kEncodingUtf8}) {
    CTextFileWrite file(L"out.txt", encoding);
    file.WriteText(L"Åsa \u20AC");
    file.WriteEndLine();
    file.WriteNumber(-42);
    file.WriteEndLine();
    file.WriteReal(0.5);
    file.WriteEndLine();
    file.WriteReal(2.0 / 3.0);
    file.WriteEndLine();
    file.WriteReal(1e20);
    file.Close();
    EXPECT_EQ(ReadAll(L"out.txt"), (std::vector<std::wstring>{L"Åsa \u20AC", L"-42", L"0.5",
                                                              L"0.666666666667", L"1e+20"}))
        << "encoding " << encoding;
  }
}

TEST(TextFileTest, CharactersBeyondTheBasicPlaneRoundTrip) {
  TestFolder folder;
  const std::wstring smile = L"\U0001F600";
  {
    CTextFileWrite file(L"utf16.txt", kEncodingUtf16LittleEndian);
    file.WriteText(smile);
  }
  // In UTF-16 the character beyond the basic plane is written as its surrogate pair, low byte
  // first.
  EXPECT_EQ(FileBytes("utf16.txt"), S("\xFF\xFE\x3D\xD8\x00\xDE", 6));

  CTextFileWrite ansi(L"ansi.txt", kEncodingAnsi);
  ansi.WriteText(L"a\u0101" + smile);
  EXPECT_TRUE(ansi.CharactersReplaced());
  ansi.Close();
  // Windows-1252 has no byte for ā or the smile: each becomes one ?, the surrogate pair counting
  // as a single character, and CharactersReplaced reports it.
  EXPECT_EQ(FileBytes("ansi.txt"), "a??");
}

TEST(TextFileTest, WritingReplacesTheOldFileAndLongTextsPassTheBuffer) {
  TestFolder folder;
  folder.Write("out.txt", std::string(5000, 'z'));
  {
    CTextFileWrite file(L"out.txt", kEncodingUtf8);
    file.WriteText(std::wstring(3000, L'\u00E4'));
  }
  // 3000 ä at two UTF-8 bytes each plus the 3-byte mark; none of the old 5000 bytes may remain, so
  // opening truncates.
  EXPECT_EQ(FileBytes("out.txt").size(), 3u + 6000u);
  EXPECT_EQ(ReadAll(L"out.txt"), (std::vector<std::wstring>{std::wstring(3000, L'\u00E4')}));
}

TEST(TextFileTest, AFileInAMissingFolderIsNotCreated) {
  TestFolder folder;
  CTextFileWrite file(L"nofolder\\out.txt", kEncodingUtf8);
  // The writer does not create the folder, and writing to or closing a writer that never opened
  // does nothing and throws nothing.
  EXPECT_FALSE(file.IsOpen());
  file.WriteText(L"ignored");
  file.Close();
  EXPECT_FALSE(std::filesystem::exists("nofolder"));
}

TEST(TextFileTest, AFailingWriteClosesTheFileAndThrowsWithTheErrorCode) {
  // /dev/full accepts the open and fails every write with "no space".
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  CTextFileWrite file(L"/dev/full", kEncodingUtf8);
  ASSERT_TRUE(file.IsOpen());
  file.WriteText(L"short");
  // The text stays buffered until Close writes it, so the failure surfaces there as an exception
  // carrying errno, and the file is closed afterwards.
  try {
    file.Close();
    FAIL() << "no exception";
  } catch (const CTextFileException& e) {
    EXPECT_EQ(e.ErrorCode(), static_cast<uint32_t>(ENOSPC));
  }
  EXPECT_FALSE(file.IsOpen());
}

TEST(TextFileTest, AFailingReadClosesTheFileAndThrows) {
  TestFolder folder;
  folder.MakeFolder("adir");
  // Opening a folder succeeds; reading it fails with EISDIR.
  try {
    // The constructor itself throws, since Encoding is known right after opening and so the first
    // bytes are read there, which a folder refuses.
    CTextFileRead file(L"adir");
    FAIL() << "no exception";
  } catch (const CTextFileException& e) {
    EXPECT_EQ(e.ErrorCode(), static_cast<uint32_t>(EISDIR));
  }
}

}  // namespace
