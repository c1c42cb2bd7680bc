#pragma once

// Every language text the program shows, by its place in the language files
// (text n is line n + 1 of data\lang\<language>.txt). A new text goes at the
// end, into every language file.
enum class TextId : int {
  ProgramName = 0,  // also names the per-user profiles folder
  BackToMenu,
  ResultsAndGraphs,
  MusicOnOff,
  SoundOnOff,
  TwoSwitches,
  OneSwitch,
  ScanTime,
  ExtraFrame,
  ResetSettings,
  About,
  Rewards,
  ShowCorrect,
  ShowStopButton,
  VisualHelp,
  RabbitHelper,
  Diplomas,
  SelectGames,
  TakeGameOut,
  PutGameBack,
  LevelWord,
  Date,
  Name,
  Week,
  DayPrefix,  // "Day " before the day's number
  ClickAGame,
  GameHeading,
  DayHeading,
  WeekHeading,
  All,
  Score,
  ScoreForward,
  ScoreBackward,
  BestSpan,
  BestSpanForward,
  BestSpanBackward,
  Trials,
  PrintingFailed,
  Forward,
  Backward,
  AllGames,
  FirstGameName,  // the nine games' names follow in game order
  DemoProfile = 50,
  GuestProfile,
  LogIn,  // the login screen's five buttons follow in order
  NewProfile,
  DeleteProfile,
  NewPicture,
  NumberTest,
  Quit,
  ExportProfiles,
  NamePrompt,
  PasswordPrompt,
  FirstLevel,  // three levels, then three round counts
  FirstRounds = 64,
  Girl = 67,
  Boy,
  FirstPlanLength,  // 3, 4 and 5 weeks
  Cancel = 72,
  CreateProfile,
  LevelHeading,
  RoundsHeading,
  PlanHeading,
  PictureHeading,
  DeleteQuestion,
  CannotDelete,
  TitlePicture,  // the splash's title picture file of the language
  ListenToNumbers,
  ClickForward,
  ClickBackward,
  YourTurn,
  TestResult,
  WellDone,
  QuitQuestion,
  StopDayQuestion,
  Yes,
  No,
  Ok,
  Credit,
  DaysPrefix,  // "Days " before a diploma's block of days, "1–5"
  SavingFailed,
  Count  // one past the last text
};

// The text count places after first: the n-th of a run of texts.
constexpr TextId Nth(TextId first, int count) {
  return static_cast<TextId>(static_cast<int>(first) + count);
}
