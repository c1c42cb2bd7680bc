/*
 * Runs the daily training menu of the logged-in profile. Load reads the profile's game days,
 * training day and options to decide which cards are due, whether the day is complete and what the
 * target ring steps through. Update advances the card and bag animations and hides the day label
 * once its time is up. Draw picks each card's frame from IsDue and the hover flag that MouseMove
 * sets. Clicks and keys set nextScene, through GoTo when the scene may be missing, or end the
 * visit through StopTraining.
 */
#include "screens/Menu.h"

#include "app/SceneFactory.h"
#include "data/Profile.h"
#include "data/Saturating.h"
#include "platform/Area.h"
#include "screens/GameCards.h"

namespace {

constexpr int kLastDay = 25;
constexpr float kDebugLineY = 38;
constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

}  // namespace

CMenu::CMenu(const SceneServices& services) : CGameBase(services), music(services.platform.audio) {}

int CMenu::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  platform.pointer.SetCursor(CursorShape::Arrow);
  music.OpenOneAtRandom(L"sfx\\intro\\menu*.wav");
  stopButton.LoadPicture(L"gfx\\buttons\\stop.png", back, Sprite::Drawing::Cached, 0);
  stopButton.SetPosition(10, 20);
  optionsButton.LoadPicture(L"gfx\\buttons\\options.png", back, Sprite::Drawing::Cached, 0);
  optionsButton.SetPosition(Area::kWidth - optionsButton.width - 10, 20);
  bag.LoadPicture(L"gfx\\diploma\\bag0.png", back, Sprite::Drawing::Cached, 700);
  bag.LoadPicture(L"gfx\\diploma\\bag1.png", back, Sprite::Drawing::Cached, 700);
  bag.SetPosition(Area::kWidth - bag.width, Area::kHeight - bag.height);
  if (profile->options.extraframe) {
    extraMarker.LoadPicture(L"gfx\\interface\\extramarker.png", back, Sprite::Drawing::Cached, 0);
    extraMarker.visible = false;
  }

  GameCards::Load(games, back);
  // Card g uses games[g - 1], while gameDays is indexed by g itself, 1..kGames.
  for (int g = 1; g <= kGames; ++g) {
    Sprite& button = games[g - 1];
    button.SetFont(10);
    button.SetTextColor(kBlack);
    button.SetText(L"Dag " + std::to_wstring(profile->gameDays[g]));
    button.SetTextPosition(button.x, button.y);
  }

  dayLabel.SetSurface(back);
  dayLabel.SetFont(24);
  dayLabel.SetTextColor(kWhite);
  dayLabel.SetText(profile->Text(TextId::DayPrefix) + std::to_wstring(profile->trainingDay));
  dayLabel.CenterTextInWidth(Area::kWidth);
  dayLabel.SetTextPosition(dayLabel.captionX, 5);
  const int day = profile->trainingDay;
  debugLine.SetSurface(back);
  debugLine.SetFont(10);
  debugLine.SetTextColor(kWhite);
  ShowDebugDay();

  dayComplete = true;
  // The day is complete when no enabled game is behind the training day and no diploma was given
  // today. On day 10, enabled games at 10, 10 and 12 complete it, but one at 9 does not. Disabled
  // games never count.
  for (int g = 1; g <= kGames; ++g) {
    if (Enabled(g) && profile->gameDays[g] < day) dayComplete = false;
  }
  if (profile->lastDiplomaDate == profile->Today()) dayComplete = false;
  if (dayComplete) {
    // A complete day shows the stop button whatever the setting. Every fifth day, the bag also
    // keeps animating.
    profile->options.usestop = 1;
    if (day % 5 == 0) bag.StartAnimation({.loop = true});
  }

  targetRing.SetWindow(&window);
  for (Sprite& button : games) targetRing.Add(&button);
  // The ring holds only what is drawn: the bag on a complete day and the stop button when it is
  // shown.
  if (dayComplete) targetRing.Add(&bag);
  if (profile->options.usestop) targetRing.Add(&stopButton);
  if (profile->options.onecontact) {
    targetRing.SetStepInterval(static_cast<float>(profile->options.scantime));
  }
  if (profile->options.music) music.Play(0);
  PlayIntro(Scene::Menu);
  showDayLabel = arguments.showDayLabel;
  dayLabelUntil = platform.clock.Milliseconds() + kDayLabelMs;
  return 1;
}

void CMenu::ShowDebugDay() {
  const int day = profile->trainingDay;
  debugLine.SetText(L"Systemdag " + std::to_wstring(day) + L" (" +
                    (day >= 0 && day < kLastDay ? profile->dayDates[day] + L")" : L" SLUT )"));
  debugLine.CenterTextInWidth(Area::kWidth);
  // Below the day label, which takes the top 35 pixels.
  debugLine.SetTextPosition(debugLine.captionX, kDebugLineY);
}

bool CMenu::Enabled(int game) const {
  return profile->options.gameEnabled[game] != 0;
}

bool CMenu::IsDue(int game) const {
  return Enabled(game) && profile->gameDays[game] < profile->trainingDay && SceneIsBuilt(game);
}

SceneId CMenu::Update() {
  CGameBase::Update();
  const uint32_t now = platform.clock.Milliseconds();
  for (Sprite& button : games) button.Update(now);
  bag.Update(now);
  if (showDayLabel && IsAfter(platform.clock.Milliseconds(), dayLabelUntil)) showDayLabel = false;
  return nextScene;
}

int CMenu::Draw() {
  GameCards::PaintBackground(backGraphics);
  for (int g = 1; g <= kGames; ++g) {
    const Sprite& button = games[g - 1];
    // Frame 1 is for a card that is not due, 2 for a hovered due card and 0 for a due card at
    // rest.
    const unsigned frame = !IsDue(g) ? 1 : button.hovered ? 2 : 0;
    button.DrawFrameAt(frame, button.x, button.y);
    if (debugOverlay) button.DrawText();
  }
  if (debugOverlay) debugLine.DrawTextOnBand(Area::kWidth);
  if (profile->options.usestop) stopButton.Draw();
  optionsButton.Draw();
  if (dayComplete) bag.Draw();
  if (profile->options.extraframe) extraMarker.Draw();
  if (showDayLabel) dayLabel.DrawText();
  return 1;
}

void CMenu::CentreMarkerOnPointer(int x, int y) {
  platform.pointer.SetCursor(CursorShape::Hand);
  extraMarker.visible = true;
  extraMarker.SetPosition(x - extraMarker.width / 2, y - extraMarker.height / 2);
}

int CMenu::MouseMove(int, int x, int y) {
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  platform.pointer.SetCursor(CursorShape::Arrow);
  extraMarker.visible = false;
  stopButton.hovered = optionsButton.hovered = 0;
  for (Sprite& button : games) button.hovered = 0;
  if ((profile->options.usestop && stopButton.HoverTest(px, py)) ||
      optionsButton.HoverTest(px, py) || (dayComplete && bag.HitTest(px, py))) {
    CentreMarkerOnPointer(x, y);
    return 1;
  }
  // The search stops at the first enabled card under the pointer. A card that is not due keeps the
  // arrow and no marker, yet HoverTest still flags it hovered, and ChangeDay uses that flag.
  for (int g = 1; g <= kGames; ++g) {
    if (Enabled(g) && games[g - 1].HoverTest(px, py)) {
      if (IsDue(g)) CentreMarkerOnPointer(x, y);
      return 1;
    }
  }
  return 1;
}

int CMenu::MouseDown(int, int x, int y) {
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  if (profile->options.usestop && stopButton.HitTest(px, py)) {
    StopTraining();
  } else if (optionsButton.HitTest(px, py)) {
    GoTo(Scene::Settings);
  } else if (dayComplete && bag.HitTest(px, py)) {
    GoTo(Scene::Diploma);
  } else {
    for (int g = 1; g <= kGames; ++g) {
      if (!Enabled(g) || !games[g - 1].HitTest(px, py)) continue;
      // Game numbers are scene ids. A click on an enabled card that is not due does nothing and
      // ends the search.
      if (IsDue(g)) nextScene = g;
      break;
    }
  }
  return 1;
}

void CMenu::GoTo(SceneId id) {
  if (SceneIsBuilt(id)) nextScene = id;
}

void CMenu::StopTraining() {
  // If any enabled game is behind the day reached, the trainee is asked first. On yes, all games,
  // disabled ones too, move to that day and are saved. On no, the menu stays.
  const int reached = profile->TrainingDayReached();
  bool allCaughtUp = true;
  for (int g = 1; g <= kGames; ++g) {
    if (Enabled(g) && profile->gameDays[g] < reached) allCaughtUp = false;
  }
  if (!allCaughtUp) {
    if (!platform.dialogs.AskYesNo(profile->Text(TextId::StopDayQuestion),
                                   profile->Text(TextId::ProgramName)))
      return;
    for (int g = 1; g <= kGames; ++g) profile->gameDays[g] = reached;
    profile->Save(true, false, false);
  }
  nextScene = Scene::Login;
}

int CMenu::KeyDown(int key, int) {
  if (keyLatch) return 1;
  keyLatch = true;
  if (key == Key::Escape) {
    StopTraining();
  } else if (key == Key::F1) {
    GoTo(Scene::Settings);
  } else if (!StepOrActivateRing(key) && switches.debugMode) {
    DebugKey(key);
  }
  return 1;
}

void CMenu::DebugKey(int key) {
  if (key == 'D') GoTo(Scene::Diploma);
  if (key == Key::NumpadAdd) ChangeDay(1);
  if (key == Key::NumpadSubtract) ChangeDay(-1);
  if (key == 'I') debugOverlay = !debugOverlay;
}

// A debug aid: moves the hovered game's days, or the training day, wrapping 0..25.
void CMenu::ChangeDay(int step) {
  auto wrap = [step](int value) {
    // With step 1, 25 wraps to 0, and with step -1, 0 wraps to 25.
    value = SaturatedAdd(value, step);
    if (value > kLastDay) return 0;
    if (value < 0) return kLastDay;
    return value;
  };
  for (int g = 1; g <= kGames; ++g) {
    // A hovered card takes the change. Only with no card hovered does the training day move, and
    // its date becomes today.
    if (games[g - 1].hovered) {
      profile->gameDays[g] = wrap(profile->gameDays[g]);
      games[g - 1].SetText(L"Dag " + std::to_wstring(profile->gameDays[g]));
      return;
    }
  }
  profile->trainingDay = wrap(profile->trainingDay);
  profile->dayDates[profile->trainingDay] = profile->Today();
  ShowDebugDay();
}
