/*
 * Tests the pure steps of the zenity file chooser, with no process started. Arguments turns a
 * FileChoice and a window id into the command line. Environment builds the child's environment
 * from the inherited one. CouldNotAsk sorts exit codes, and Answer turns an exit code and the
 * output into an optional path.
 */
#include "platform/ZenityCommand.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

TEST(ZenityCommand, OpenAsksInTheFolderWithEveryFilter) {
  // The values are given as the save flag, wide title, filters, start folder as UTF-8 bytes, and
  // wide suggested name.
  const FileChoice choice{false,
                          L"\u00D6ppna en bild",
                          {{L"Bilder", L"*.png *.jpg"}, {L"Alla filer", L"*"}},
                          "/home/\xC3\xA5sa/Dokument",
                          L""};
  // The folder gets a trailing slash, and each letter in a pattern becomes a bracketed pair of
  // both cases, so matching ignores case.
  EXPECT_EQ(ZenityCommand::Arguments(choice, 0),
            (Strings{"zenity", "--file-selection", "--title=\xC3\x96ppna en bild",
                     "--filename=/home/\xC3\xA5sa/Dokument/",
                     "--file-filter=Bilder | *.[pP][nN][gG] *.[jJ][pP][gG]",
                     "--file-filter=Alla filer | *"}));
}

TEST(ZenityCommand, SaveConfirmsOverwritingAndStaysAboveTheWindow) {
  const FileChoice choice{true,
                          L"Save the diploma",
                          {{L"PNG picture", L"*.png"}},
                          "/tmp/out/",
                          L"Diploma Zo\u00EB.png"};
  // A save adds --save and --confirm-overwrite, and the window id 0x1234 goes to --attach in
  // decimal as 4660. The suggested name is added to the folder, which already ends with a slash.
  EXPECT_EQ(ZenityCommand::Arguments(choice, 0x1234),
            (Strings{"zenity", "--file-selection", "--title=Save the diploma", "--save",
                     "--confirm-overwrite", "--modal", "--attach=4660",
                     "--filename=/tmp/out/Diploma Zo\xC3\xAB.png",
                     "--file-filter=PNG picture | *.[pP][nN][gG]"}));
}

TEST(ZenityCommand, FiltersKeepToZenitysSyntax) {
  const std::vector<std::pair<FileFilter, std::string>> cases{
      // The name ends at the first bar.
      {{L"Text | notes", L"*.txt"}, "--file-filter=Text / notes | *.[tT][xX][tT]"},
      // Patterns split at single spaces only; semicolons and runs of blanks are tidied.
      {{L"Pictures", L" *.png;*.bmp\t *.gif "},
       "--file-filter=Pictures | *.[pP][nN][gG] *.[bB][mM][pP] *.[gG][iI][fF]"},
      // Brackets already there are left alone; digits and non-ASCII letters stay as they are.
      {{L"Sets", L"set[0-9].dat *.mp3 *.\u00E5"},
       "--file-filter=Sets | set[0-9].dat *.[mM][pP]3 *.\xC3\xA5"},
      // Without a name the patterns name the filter.
      {{L"", L"*.wav"}, "--file-filter=*.wav | *.[wW][aA][vV]"},
  };
  for (const auto& [filter, expected] : cases) {
    const FileChoice choice{false, L"Open", {filter}, "/", L""};
    // The filter is the last argument, since each choice opens a file and has exactly one filter.
    EXPECT_EQ(ZenityCommand::Arguments(choice, 0).back(), expected);
  }
}

TEST(ZenityCommand, EnvironmentIsInheritedWithTheWarningsSilenced) {
  const char* inherited[] = {"PATH=/usr/bin",    "GSETTINGS_BACKEND=dconf", "NO_AT_BRIDGE_X=5",
                             "LANG=sv_SE.UTF-8", "NO_AT_BRIDGE=0",          nullptr};
  // Inherited entries keep their order, except the two replaced settings, which are moved to the
  // end. NO_AT_BRIDGE_X only shares a prefix and stays.
  EXPECT_EQ(ZenityCommand::Environment(inherited),
            (Strings{"PATH=/usr/bin", "NO_AT_BRIDGE_X=5", "LANG=sv_SE.UTF-8",
                     "GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1"}));
  // A null environment gives just the two settings.
  EXPECT_EQ(ZenityCommand::Environment(nullptr),
            (Strings{"GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1"}));
}

TEST(ZenityCommand, OnlyAFailedOrKilledZenityLeavesTheQuestionToTheProgram) {
  // 0, 1 and 5 count as zenity having asked; 255, -1 and 2 leave the question to the program.
  for (const int answered : {0, 1, 5}) EXPECT_FALSE(ZenityCommand::CouldNotAsk(answered));
  for (const int failed : {255, -1, 2}) EXPECT_TRUE(ZenityCommand::CouldNotAsk(failed));
}

TEST(ZenityCommand, AnswerIsThePathOfACleanExit) {
  struct Case {
    int exitCode;
    std::string output;
    std::optional<std::string> path;
  };
  const std::vector<Case> cases{
      {0, "/home/anna/bild.png\n", "/home/anna/bild.png"},
      {0, "/home/\xC3\xA5sa/Zo\xC3\xAB.png\n", "/home/\xC3\xA5sa/Zo\xC3\xAB.png"},
      {0, "/tmp/ends in space \n", "/tmp/ends in space "},  // only the newline goes
      {0, "/tmp/two\nlines\n", "/tmp/two\nlines"},          // a newline inside a name stays
      {0, "/tmp/no-newline", "/tmp/no-newline"},
      {1, "", std::nullopt},  // cancelled
      {0, "", std::nullopt},  // an empty answer
      {0, "\n", std::nullopt},
      {255, "/tmp/x\n", std::nullopt},      // zenity failed
      {-1, "/tmp/x\n", std::nullopt},       // killed
      {0, "relative.png\n", std::nullopt},  // never a native absolute path
  };
  for (const Case& c : cases) {
    // A path comes back only for exit code 0 and a non-empty absolute answer. Exactly one trailing
    // newline is removed, so a trailing space or an inner newline stays in the name.
    const auto answer = ZenityCommand::Answer(c.exitCode, c.output);
    ASSERT_EQ(answer.has_value(), c.path.has_value()) << c.output;
    if (answer) {
      // The native string is compared, so the UTF-8 bytes must pass through unchanged.
      EXPECT_EQ(answer->string(), *c.path);
    }
  }
}

}  // namespace
