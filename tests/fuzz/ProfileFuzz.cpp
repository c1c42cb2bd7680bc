// Loads any bytes as a profile's main file, lets a new training day begin on
// it as the menu does, saves it and checks that loading the saved file gives
// the same record.
#include <string>

#include "FuzzBed.h"
#include "data/Profile.h"
#include "screens/Diploma.h"

namespace {

constexpr const wchar_t* kName = L"Fuzz";
// A fixed calendar day, so that both loads see the same date.
constexpr std::time_t kToday = 1'800'000'000;

void LoadInto(Profile& profile) {
  profile.now = [] { return kToday; };
  profile.name = kName;
  profile.ResetForLoading();
  profile.Load(true, false, false);
}

void RequireSameRecord(const Profile& a, const Profile& b) {
  fuzz::Require(a.password == b.password, "password");
  fuzz::Require(a.level == b.level, "level");
  fuzz::Require(a.gender == b.gender && a.spareText == b.spareText, "gender or spare text");
  fuzz::Require(a.lastDayDate == b.lastDayDate && a.lastDiplomaDate == b.lastDiplomaDate,
                "last day or diploma date");
  for (int day = 0; day < Profile::kStoredDates; ++day) {
    fuzz::Require(a.dayDates[day] == b.dayDates[day], "date of day " + std::to_string(day));
  }
  fuzz::Require(a.spareNumber == b.spareNumber && a.trainingDay == b.trainingDay,
                "spare number or training day");
  fuzz::Require(a.gameDays == b.gameDays, "game days");
  fuzz::Require(a.savedSpan == b.savedSpan && a.savedDirection == b.savedDirection,
                "saved spans or directions");
  fuzz::Require(a.coinBalance == b.coinBalance, "coins");
  fuzz::Require(a.roundsPerGame == b.roundsPerGame && a.planDays == b.planDays,
                "rounds or plan days");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteInput("data/profiles/Fuzz.pro", data, size);
  Profile first;
  LoadInto(first);
  const int reached = first.TrainingDayReached();
  fuzz::Require(reached >= 0 && reached <= Profile::kMostTrainingDays, "day reached out of range");
  const int kind = CDiploma::KindForDay(reached);
  fuzz::Require(kind >= 0 && kind < CDiploma::kKinds, "no diploma for the day reached");
  fuzz::Require(CDiploma::PriceFor(first.level, first.coinBalance) >= 1, "a sticker for nothing");
  first.AdvanceDay();
  fuzz::Require(first.trainingDay >= 0 && first.trainingDay <= first.planDays,
                "training day outside the plan");
  fuzz::Require(first.Save(true, false, false), "the profile could not be saved");

  Profile second;
  LoadInto(second);
  RequireSameRecord(first, second);
  return 0;
}
