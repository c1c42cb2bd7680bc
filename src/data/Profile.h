#pragma once
#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/GameCount.h"
#include "data/LanguageTexts.h"
#include "data/Options.h"
#include "data/Statistics.h"
#include "data/TextId.h"
#include "data/TrainingLevel.h"
#include "platform/ProgramFolders.h"

// Where one sticker of a diploma sits; the index in a diploma's list is the
// sticker's number.
struct DiplomaSticker {
  bool placed = false;
  double x = 0, y = 0;
};

// The trainee record of the run, handed to every scene: who is logged in,
// the training plan and how far it has come, the options, the statistics and
// the diplomas, with the language texts. Logging in loads a stored profile
// into it; the scenes change it and save what they changed. Every file of a
// profile lies in the profiles folder and is named after the profile: ".pro"
// the fields below, ".opt" the options, ".sta" the statistics, ".0dp" to
// ".4dp" the diplomas, ".png" the picture and ".csv" the trial log. Files are UTF-8 with a
// byte-order mark and CR LF line ends, one value per line, and every save
// replaces a file only once its new content is completely on the disk.
class Profile {
 public:
  static constexpr int kGames = kGameSlots;  // game ids 1..9; slot 0 belongs to no game
  static constexpr int kDateEntries = 26;    // dayDates; 0..24 are stored
  static constexpr int kStoredDates = 25;
  static constexpr int kMostTrainingDays = 25;
  static constexpr int kDiplomas = 5;
  static constexpr int kGhostHouse = 6;  // the one game played backward from the start

  // Loads the language texts from the working folder, then Reset.
  Profile();

  // --- language ------------------------------------------------------------
  // The language text with the given id; "TEXT ID MISSING" when there is none.
  std::wstring Text(TextId id) const { return languageTexts.Text(static_cast<int>(id)); }
  // Folder name of the current language under speech\ ("english").
  const std::wstring& Language() const { return languageTexts.Language(); }

  // --- the record ----------------------------------------------------------
  // Everything to its default, then the profiles folder chosen again.
  void Reset();
  void ResetParts(bool fields, bool options, bool stats);
  // Every stored field, the options and the statistics to their defaults,
  // keeping the name: done before a stored profile is loaded, so that a
  // missing or damaged file never takes on the trainee loaded before.
  void ResetForLoading();
  // Reads the chosen files of the profile called name. A file that cannot be
  // read leaves its part as it was; a damaged one gives what it holds.
  bool Load(bool pro, bool opt, bool sta);
  // Writes the chosen files. False when one of them could not be written;
  // the previous file then stays as it was.
  bool Save(bool pro, bool opt, bool sta);
  // Deletes the chosen main files and always the diplomas, the picture and the trial log.
  void Delete(bool pro, bool opt, bool sta);

  // A new calendar date starts a new training day; false once the plan is done.
  bool AdvanceDay();
  // The local date in the locale's short form.
  std::wstring Today() const;
  // The most game runs any game has had, 0..25.
  int TrainingDayReached() const;

  // Places the stickers a diploma file records; false when it could not be read.
  bool ReadDiploma(int diploma, std::vector<DiplomaSticker>& stickers) const;
  bool WriteDiploma(int diploma, const std::vector<DiplomaSticker>& stickers) const;

  // profilesFolder + name + extension (".pro"); empty when the name would
  // reach outside the profiles folder.
  std::wstring FilePath(const std::wstring& extension) const;
  // True for the demo and guest profiles, which are rewritten at every start.
  bool IsBuiltInName(const std::wstring& candidate) const;
  // Chooses profilesFolder from data\paths.txt, creating it where asked.
  // Without another folder named there it is data\profiles\, or the user's
  // own profiles folder when the program's folder cannot be written.
  void ChooseFolder();

  // --- stored in ".pro" ----------------------------------------------------
  std::wstring name = L"Noname";
  std::wstring password;
  TrainingLevel level = TrainingLevel::Easy;
  std::wstring gender = L"M";
  std::wstring spareText = L"1";
  std::wstring lastDayDate = L"-";
  std::wstring lastDiplomaDate = L"-";
  std::array<std::wstring, kDateEntries> dayDates;
  int spareNumber = 0;
  int trainingDay = 0;
  std::array<int, kGames> gameDays{};  // [0] unused: its place in the file holds trainingDay
  std::array<int, kGames> savedSpan{};
  std::array<int, kGames> savedDirection{};
  int coinBalance = 0;
  int roundsPerGame = 8;
  int planDays = 25;

  // --- not stored ----------------------------------------------------------
  std::wstring profilesFolder;  // ends with a backslash

  LanguageTexts languageTexts;
  Options options;
  Statistics statistics;

  // The calendar, replaceable so tests can choose the date.
  std::function<std::time_t()> now = [] { return std::time(nullptr); };
  // Whether files may be made in a folder, replaceable so tests can stand
  // for an installed program's read-only folder whoever runs them.
  std::function<bool(const std::filesystem::path&)> canWriteIn = ProgramFolders::CanWriteIn;

 private:
  void ResetFields();
  std::wstring WritableDefaultFolder() const;
  void ReadFields(FieldReader& fields);
  void WriteFields(CTextFileWrite& file) const;
};
