/*
 * Shows the menu's game cards with each game's plan state and toggles games in or out of the
 * profile's plan. Load builds the cards and puts them, then the stop button, into the target ring;
 * MouseMove sets the hovered flags that Draw reads. MouseDown and KeyDown lead to Toggle, the ring
 * or the settings scene, and Toggle writes straight into profile->options.gameEnabled and
 * profile->gameDays. The destructor saves the profile with what was changed.
 */
#include "screens/SelectGame.h"

#include "data/Profile.h"

namespace {
constexpr int kHoverMargin = 5;
constexpr uint32_t kWhite = 0xFFFFFFFF;
// The out-of-plan badge covers the "done" tick in the card's top-right corner.
constexpr float kBadgeX = 130, kBadgeY = -1;
}  // namespace

CSelectGame::CSelectGame(const SceneServices& services)
    : CGameBase(services), refused(services.platform.audio) {}

CSelectGame::~CSelectGame() {
  // The profile file too: a game put back has had its days moved on.
  if (profile) profile->Save(true, true, false);
}

int CSelectGame::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  platform.pointer.SetCursor(CursorShape::Arrow);
  refused.Open(L"sfx\\wrong.wav");
  stopButton.LoadPicture(L"gfx\\buttons\\stop.png", back, Sprite::Drawing::Cached, 0);
  stopButton.SetPosition(10, 20);
  stopButton.SetOutlineColor(kWhite);
  stopButton.SetOutlineMargin(kHoverMargin);
  outOfPlan.LoadPicture(L"gfx\\settings\\outofplan.png", back, Sprite::Drawing::Cached, 0);
  GameCards::Load(cards, back);
  targetRing.SetWindow(&window);
  // Cards go into the ring before the stop button, so ring steps visit the games in order and then
  // stop.
  for (Sprite& card : cards) targetRing.Add(&card);
  // The profile's scan time is given to the ring as its step interval only in one-contact mode.
  if (profile->options.onecontact) {
    targetRing.SetStepInterval(static_cast<float>(profile->options.scantime));
  }
  targetRing.Add(&stopButton);
  PlayIntro(Scene::SelectGame);
  return 1;
}

bool CSelectGame::InPlan(int game) const {
  // Indexed by game number from 1, while cards is indexed from 0.
  return profile->options.gameEnabled[game] != 0;
}

int CSelectGame::GamesInPlan() const {
  int count = 0;
  for (int g = 1; g <= GameCards::kGames; ++g) count += InPlan(g) ? 1 : 0;
  return count;
}

int CSelectGame::Draw() {
  GameCards::PaintBackground(backGraphics);
  for (int g = 1; g <= GameCards::kGames; ++g) {
    const Sprite& card = cards[g - 1];
    // An out-of-plan card shows frame 1 even when hovered; an in-plan card shows 2 when hovered,
    // else 0.
    const unsigned look = !InPlan(g) ? 1 : card.hovered ? 2 : 0;
    card.DrawFrameAt(look, card.x, card.y);
    // Drawn after the card so the badge lies on top of it.
    if (!InPlan(g)) outOfPlan.DrawAt(card.x + kBadgeX, card.y + kBadgeY);
  }
  stopButton.Draw();
  stopButton.DrawHoverOutline();
  return 1;
}

int CSelectGame::GameAt(int x, int y) const {
  for (int g = 1; g <= GameCards::kGames; ++g) {
    if (cards[g - 1].HitTest(static_cast<float>(x), static_cast<float>(y))) return g;
  }
  // Game numbers start at 1, so 0 is free to mean no card and tests false in the callers' if.
  return 0;
}

int CSelectGame::MouseMove(int, int x, int y) {
  platform.pointer.SetCursor(CursorShape::Arrow);
  stopButton.hovered = 0;
  // All flags are cleared first so at most one item is highlighted; the stop button takes priority
  // over the cards, and the first card hit wins.
  for (Sprite& card : cards) card.hovered = 0;
  if (stopButton.HoverTest(static_cast<float>(x), static_cast<float>(y))) {
    platform.pointer.SetCursor(CursorShape::Hand);
  } else if (const int game = GameAt(x, y)) {
    cards[game - 1].hovered = 1;
    platform.pointer.SetCursor(CursorShape::Hand);
  }
  return 1;
}

int CSelectGame::MouseDown(int, int x, int y) {
  if (stopButton.HitTest(static_cast<float>(x), static_cast<float>(y))) {
    nextScene = Scene::Settings;
  } else if (const int game = GameAt(x, y)) {
    Toggle(game);
  }
  return 1;
}

void CSelectGame::Toggle(int game) {
  // A reference, so the write below lands in the profile itself.
  int& enabled = profile->options.gameEnabled[game];
  if (enabled) {
    // A plan without games would leave the menu nothing to offer.
    if (GamesInPlan() == 1) {
      refused.Play(0);
      return;
    }
    // Declining the question leaves the game in the plan.
    if (!platform.dialogs.AskYesNo(profile->Text(TextId::TakeGameOut),
                                   profile->Text(TextId::ProgramName))) {
      return;
    }
    enabled = 0;
    return;
  }
  // Putting a game back asks no question.
  enabled = 1;
  // Back in step with the games played furthest: due today only when no
  // game has been played yet today.
  profile->gameDays[game] = profile->TrainingDayReached();
}

int CSelectGame::KeyDown(int key, int) {
  // Once a key has acted, keyLatch makes every later KeyDown return at once until something resets
  // it.
  if (keyLatch) return 1;
  keyLatch = true;
  if (key == Key::Escape) {
    nextScene = Scene::Settings;
  } else {
    // Every key other than Escape is handed to the target ring.
    StepOrActivateRing(key);
  }
  return 1;
}
