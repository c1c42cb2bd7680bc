/*
 * Keeps one trainee's record in memory and moves it to and from files named after the profile in
 * profilesFolder. FilePath builds every path and returns empty for a name that would leave the
 * folder, which makes each read, write and remove skip that file. Reading goes through ReadFile
 * with a FieldReader, so a missing line keeps the field's current value, which is why loading is
 * preceded by a reset such as ResetForLoading. WriteFields puts values in exactly the order
 * ReadFields takes them. ChooseFolder needs the language texts, so the constructor loads them
 * before Reset.
 */
#include "data/Profile.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <system_error>

#include "data/FieldReader.h"
#include "data/PathsFile.h"
#include "data/ProfileName.h"
#include "data/SafeFile.h"
#include "data/TextFileException.h"
#include "data/TextFileRead.h"
#include "data/TextFileWrite.h"
#include "platform/DurableFile.h"
#include "platform/NativePath.h"
#include "platform/UserFolders.h"

namespace {

constexpr const wchar_t* kDefaultFolder = L"data\\profiles\\";
constexpr const wchar_t* kPathsFile = L"data\\paths.txt";
// Same order as the pro, opt and sta flags that Delete pairs them with by index.
constexpr const wchar_t* kMainFileExtensions[] = {L".pro", L".opt", L".sta"};

std::wstring DiplomaExtension(int diploma) {
  return L"." + std::to_wstring(diploma) + L"dp";
}

bool EndsWithSeparator(const std::wstring& folder) {
  return !folder.empty() && (folder.back() == L'\\' || folder.back() == L'/');
}

std::wstring WithSeparator(const std::wstring& folder) {
  return EndsWithSeparator(folder) ? folder : folder + L"\\";
}

// Creates one folder level; true when it exists afterwards.
bool MakeFolder(const std::wstring& folder) {
  std::error_code error;
  const std::filesystem::path native = NativePath(folder);
  // Only the last level is made, so a missing parent makes this fail; an existing folder counts as
  // success, since only is_directory decides.
  std::filesystem::create_directory(native, error);
  return std::filesystem::is_directory(native, error);
}

void RemoveFile(const std::wstring& path) {
  if (path.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(NativePath(path), ignored);
}

// Reads one file of the profile with read; an unreadable file changes nothing.
template <typename ReadFields>
bool ReadFile(const std::wstring& path, ReadFields read) {
  if (path.empty()) return false;
  CTextFileRead file;
  if (!file.Open(path)) return false;
  FieldReader fields(file);
  try {
    // Fields read before an exception keep their new values.
    read(fields);
  } catch (const CTextFileException&) {
    return false;
  }
  return true;
}

void WriteLine(CTextFileWrite& file, const std::wstring& text) {
  file.WriteText(text);
  file.WriteEndLine();
}

void WriteLine(CTextFileWrite& file, int value) {
  file.WriteNumber(value);
  file.WriteEndLine();
}

}  // namespace

Profile::Profile() {
  // Texts first: Reset chooses the folder, which may be named after the program's name text.
  languageTexts.Load();
  Reset();
}

void Profile::Reset() {
  ResetParts(true, true, true);
}

void Profile::ResetParts(bool fields, bool opt, bool stats) {
  if (fields) {
    ResetFields();
    // Only this part chooses the folder again; resetting options or statistics alone leaves
    // profilesFolder as it is.
    ChooseFolder();
  }
  if (opt) options.Reset();
  if (stats) statistics.Reset();
}

void Profile::ResetForLoading() {
  // Unlike Reset, the folder is not chosen again and the name survives, so FilePath still names
  // the profile about to load.
  const std::wstring kept = name;
  ResetFields();
  name = kept;
  options.Reset();
  statistics.Reset();
}

void Profile::ResetFields() {
  name = L"Noname";
  password.clear();
  level = TrainingLevel::Easy;
  gender = L"M";
  spareText = L"1";
  lastDayDate = L"-";
  lastDiplomaDate = L"-";
  dayDates.fill(L"-");
  spareNumber = 0;
  trainingDay = 0;
  gameDays.fill(0);
  savedSpan.fill(0);
  savedDirection.fill(0);
  // Only the ghost house game starts with direction 1; every other game starts at 0.
  savedDirection[kGhostHouse] = 1;
  coinBalance = 0;
  roundsPerGame = 8;
  planDays = 25;
}

void Profile::ChooseFolder() {
  const PathsFile paths = PathsFile::Read(kPathsFile);
  std::wstring folder = kDefaultFolder;
  if (!paths.folder.empty()) folder = WithSeparator(paths.folder);
  if (!paths.subfolder.empty()) {
    const std::wstring subfolder = folder + paths.subfolder;
    // A subfolder that cannot be made is dropped and its parent folder used.
    if (MakeFolder(subfolder)) folder = WithSeparator(subfolder);
  }
  // Compared after WithSeparator added its backslash, so a first line of "USER" matches.
  if (folder == std::wstring(PathsFile::kPerUserFolder) + L"\\") {
    folder = kDefaultFolder;
    if (const auto documents = DocumentsFolder()) {
      std::error_code error;
      std::filesystem::create_directories(*documents, error);
      const std::wstring perUser =
          FromUtf8(documents->string()) + L"\\" + Text(TextId::ProgramName) + L"\\";
      // The program's name becomes a folder only when it cannot reach outside the documents
      // folder; otherwise the default folder stays.
      if (ProfileName::StaysInFolder(Text(TextId::ProgramName)) && MakeFolder(perUser)) {
        folder = perUser;
      }
    }
  }
  // Reached when no folder was named and also when the per-user folder fell back to the default.
  if (folder == kDefaultFolder) folder = WritableDefaultFolder();
  profilesFolder = folder;
}

std::wstring Profile::WritableDefaultFolder() const {
  // The shipped folder may be missing from a copy of the program.
  if (MakeFolder(kDefaultFolder) && canWriteIn(NativePath(kDefaultFolder))) {
    return kDefaultFolder;
  }
  // An installed program's folder is read-only: the user's own data folder.
  if (const auto user = ProgramFolders::UserProfilesFolder()) {
    std::error_code error;
    std::filesystem::create_directories(*user, error);
    if (std::filesystem::is_directory(*user, error)) return WithSeparator(FromUtf8(user->string()));
  }
  return kDefaultFolder;
}

std::wstring Profile::FilePath(const std::wstring& extension) const {
  if (!ProfileName::StaysInFolder(name)) return L"";
  return profilesFolder + name + extension;
}

bool Profile::IsBuiltInName(const std::wstring& candidate) const {
  return candidate == Text(TextId::DemoProfile) || candidate == Text(TextId::GuestProfile);
}

bool Profile::Load(bool pro, bool opt, bool sta) {
  if (pro) ReadFile(FilePath(L".pro"), [this](FieldReader& f) { ReadFields(f); });
  if (opt) ReadFile(FilePath(L".opt"), [this](FieldReader& f) { options.Read(f); });
  if (sta) ReadFile(FilePath(L".sta"), [this](FieldReader& f) { statistics.Read(f); });
  // Always true; an unreadable file shows only as its part left unchanged.
  return true;
}

void Profile::ReadFields(FieldReader& fields) {
  // The profile keeps the name it was opened by: that is the name of its
  // files, whatever a hand-edited first line says.
  std::wstring storedName;
  fields.Text(storedName);
  fields.Text(password);
  // Starts as the current level's text, so a file that ends here keeps the level.
  std::wstring levelText = LevelText(level);
  fields.Text(levelText);
  level = ParseLevel(levelText);
  for (std::wstring* text : {&gender, &spareText, &lastDayDate, &lastDiplomaDate}) {
    fields.Text(*text);
  }
  for (int day = 0; day < kStoredDates; ++day) fields.Text(dayDates[day]);
  fields.Int(spareNumber);
  for (int game = 0; game < kGames; ++game) {
    // Slot 0's first value is trainingDay; slots 1..9 hold each game's day count.
    fields.Int(game == 0 ? trainingDay : gameDays[game]);
    fields.Int(savedSpan[game]);
    fields.Int(savedDirection[game]);
  }
  fields.Int(coinBalance);

  // Rounds and plan length came later: older files end before them.
  std::wstring line;
  if (fields.Text(line) && !line.empty()) roundsPerGame = ParseInt(line);
  if (roundsPerGame < 8 || roundsPerGame > 10) {
    roundsPerGame = 7 + static_cast<int>(level);  // 8, 9 or 10 rounds by level
  }
  if (fields.Text(line) && !line.empty()) planDays = ParseInt(line);
  // Example: a line of "30" or "10" gives 25; an empty or missing line keeps the current value.
  if (planDays < 15 || planDays > 25) planDays = 25;
}

bool Profile::Save(bool pro, bool opt, bool sta) {
  bool saved = true;
  auto save = [&](bool wanted, const wchar_t* extension,
                  const std::function<void(CTextFileWrite&)>& write) {
    if (!wanted) return;
    const std::wstring path = FilePath(extension);
    // saved is ANDed last, so every wanted file is still written after one fails; an empty path
    // counts as a failure.
    saved = !path.empty() && WriteFileSafely(path, write) && saved;
  };
  save(pro, L".pro", [this](CTextFileWrite& f) { WriteFields(f); });
  save(opt, L".opt", [this](CTextFileWrite& f) { options.Write(f); });
  save(sta, L".sta", [this](CTextFileWrite& f) { statistics.Write(f); });
  return saved;
}

void Profile::WriteFields(CTextFileWrite& file) const {
  // Order must match ReadFields line for line, with rounds and plan days last.
  WriteLine(file, name);
  WriteLine(file, password);
  WriteLine(file, LevelText(level));
  for (const std::wstring* text : {&gender, &spareText, &lastDayDate, &lastDiplomaDate}) {
    WriteLine(file, *text);
  }
  for (int day = 0; day < kStoredDates; ++day) WriteLine(file, dayDates[day]);
  WriteLine(file, spareNumber);
  for (int game = 0; game < kGames; ++game) {
    WriteLine(file, game == 0 ? trainingDay : gameDays[game]);
    WriteLine(file, savedSpan[game]);
    WriteLine(file, savedDirection[game]);
  }
  WriteLine(file, coinBalance);
  WriteLine(file, roundsPerGame);
  WriteLine(file, planDays);
}

void Profile::Delete(bool pro, bool opt, bool sta) {
  // A save cut short by a crash may have left its temporary file, which
  // nothing would remove once the profile is gone.
  auto remove = [this](const std::wstring& extension) {
    const std::wstring path = FilePath(extension);
    if (path.empty()) return;
    RemoveFile(path);
    RemoveFile(DurableFile::TemporaryPath(path));
  };
  const bool wanted[] = {pro, opt, sta};
  for (int i = 0; i < 3; ++i) {
    if (wanted[i]) remove(kMainFileExtensions[i]);
  }
  for (int diploma = 0; diploma < kDiplomas; ++diploma) remove(DiplomaExtension(diploma));
  remove(L".png");
  RemoveFile(FilePath(L".csv"));
}

std::wstring Profile::Today() const {
  const std::time_t time = now();
  std::tm local{};
  if (!localtime_r(&time, &local)) return L"-";
  wchar_t text[64] = {};
  // %x is the locale's short date form; LC_TIME follows the user's settings once LanguageTexts
  // accepted a locale.
  if (std::wcsftime(text, std::size(text), L"%x", &local) == 0) return L"-";
  return text;
}

int Profile::TrainingDayReached() const {
  int reached = 0;
  // Slot 0 is skipped; example: game days 3, 7 and 5 give 7, and anything above 25 gives 25.
  for (int game = 1; game < kGames; ++game) reached = std::max(reached, gameDays[game]);
  return std::min(reached, kMostTrainingDays);
}

bool Profile::AdvanceDay() {
  const std::wstring today = Today();
  // Dates are compared as text, so only a change of the formatted date counts as a new day;
  // several starts on one date keep one day.
  if (today != lastDayDate) {
    const int day = TrainingDayReached() + 1;
    trainingDay = day;
    // Example: yesterday's date stored and game days reaching 4 make today day 5, recorded in
    // dayDates[5]; a day at or past planDays records no date.
    if (day < planDays) dayDates[day] = today;
    lastDayDate = today;
  }
  // With planDays 20 and a day of 21, trainingDay stays 20 and false is returned.
  if (trainingDay >= planDays) trainingDay = planDays;
  return trainingDay < planDays;
}

bool Profile::ReadDiploma(int diploma, std::vector<DiplomaSticker>& stickers) const {
  if (diploma < 0 || diploma >= kDiplomas) return false;
  return ReadFile(FilePath(DiplomaExtension(diploma)), [&stickers](FieldReader& fields) {
    std::wstring number;
    // Each sticker is four lines: number, placed flag, x and y. An empty number line or the end of
    // the file ends the list, and a record cut short ends reading.
    while (fields.Text(number) && !number.empty()) {
      int placed = 0;
      DiplomaSticker read;
      if (!fields.Int(placed) || !fields.Real(read.x) || !fields.Real(read.y)) return;
      const int index = ParseInt(number);
      // Unplaced stickers and numbers outside the caller's list are skipped; stickers the file
      // does not name keep their values.
      if (placed == 0 || index < 0 || index >= static_cast<int>(stickers.size())) continue;
      read.placed = true;
      stickers[index] = read;
    }
  });
}

bool Profile::WriteDiploma(int diploma, const std::vector<DiplomaSticker>& stickers) const {
  const std::wstring path =
      diploma >= 0 && diploma < kDiplomas ? FilePath(DiplomaExtension(diploma)) : L"";
  if (path.empty()) return false;
  return WriteFileSafely(path, [&stickers](CTextFileWrite& file) {
    // Every sticker is written, unplaced ones with flag 0, so the file's numbers run from 0 to
    // size - 1.
    for (size_t number = 0; number < stickers.size(); ++number) {
      WriteLine(file, static_cast<int>(number));
      WriteLine(file, stickers[number].placed ? 1 : 0);
      file.WriteReal(stickers[number].x);
      file.WriteEndLine();
      file.WriteReal(stickers[number].y);
      file.WriteEndLine();
    }
  });
}
