/*
 * Runs the ghost house board on the spoken-number board. Load reads the house, the optional
 * walk-up animation, the horror pictures at fixed places and a number keypad. Each trial,
 * LayOutTrial lays out the keypad, shuffles which horror stands behind each button and centers the
 * button on it, and Ask lights the house for the answer. After a right sequence, CelebrateTrial
 * schedules the horrors, and Update turns that schedule into a spooky sound and a timed showing
 * that DrawBoard draws. While the walk-up plays, Update and DrawBoard do nothing else.
 */
#include "games/GhostHouse.h"

#include <algorithm>
#include <cwchar>

#include "data/Options.h"
#include "platform/Area.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

// The walk-up holds its first frame for a second, then moves on at 150 ms per frame.
constexpr unsigned kEntranceFrameMs = 150, kEntranceFirstFrameMs = 1000;
constexpr unsigned kSurpriseFrameMs = 250;

// Where each horror looks out of the house: the top-left corner of its picture.
constexpr float kHorrorPlaces[CGhostHouse::kHorrors][2] = {
    {630, 40},  {550, 20},  {100, 415}, {520, 410}, {350, 400}, {480, 170},
    {490, 320}, {180, 60},  {100, 140}, {340, 30},  {100, 260}, {230, 385},
    {80, 50},   {210, 200}, {460, 20},  {650, 290}, {560, 190}, {430, 230}};

}  // namespace

CGhostHouse::CGhostHouse() : SpokenNumberBoard(L"ghosthouse", L"horrors.txt") {}

void CGhostHouse::Load(const BoardSetup& setup) {
  cairo_t* back = setup.back;
  background.LoadPicture(L"gfx\\ghosthouse\\background0.png", back, Sprite::Drawing::Cached, 0);
  // Frame 0 is the dark house and frame 1 the lit one that Lit() tests.
  background.LoadPicture(L"gfx\\ghosthouse\\background1.png", back, Sprite::Drawing::Cached, 0);
  if (!setup.options.senior) {
    entrance.LoadFrameSequence(L"gfx\\ghosthouse\\enter\\*.png", back, Sprite::Drawing::Cached,
                               kEntranceFrameMs);
    entrance.SetFrameDuration(0, kEntranceFirstFrameMs);
    // With no walk-up frames the board starts at once, instead of waiting on an empty animation.
    entering = entrance.FrameCount() > 0;
    if (entering) entrance.StartAnimation({});
  }
  for (int k = 0; k < kHorrors; ++k) {
    wchar_t name[64];
    swprintf(name, 64, L"gfx\\ghosthouse\\horrors\\horror%02d.png", k);
    horrors[k].LoadPicture(name, back, Sprite::Drawing::Cached, 0);
    horrors[k].SetPosition(kHorrorPlaces[k][0], kHorrorPlaces[k][1]);
  }
  keypad.Load(L"gfx\\treasure\\buttons\\button", back, 17, 16, 46, 47);
  spookySounds = std::make_unique<SoundSet>(setup.audio);
  spookySounds->OpenAll(L"sfx\\ghosthouse\\*.wav");
  LoadSounds(setup);
}

std::wstring CGhostHouse::LoadSurprise(Sprite& surprise, const BoardSetup& setup) {
  static const wchar_t* const kKinds[] = {L"pumpkin", L"spider", L"wave"};
  // One of three kinds at random; the index also decides which frame, if any, gets the 500 ms
  // pause.
  const int kind = RandomInRange(0, 2);
  const std::wstring name = kKinds[kind];
  surprise.LoadFrameSequence(L"gfx\\ghosthouse\\rewards\\" + name + L"*.png", setup.back,
                             Sprite::Drawing::Cached, kSurpriseFrameMs);
  // The pumpkin and the spider stop to show off.
  if (kind == 0) surprise.SetFrameDuration(5, 500);
  if (kind == 1) surprise.SetFrameDuration(8, 500);
  surprise.SetPosition(Area::kWidth - surprise.width, Area::kHeight - surprise.height);
  surprise.visible = false;
  return L"sfx\\ghosthouse\\rewards\\" + name + L".wav";
}

// The span and level only choose the keypad; the saved direction is ignored, and 1 is returned
// whatever it was.
int CGhostHouse::BeginRun(int span, int, TrainingLevel level) {
  ChooseKeypad(span, level);
  return 1;
}

std::vector<int> CGhostHouse::LayOutTrial(const std::vector<int>& places,
                                          std::vector<Sprite*>& targets) {
  // Each trial starts with the house dark, no answer pending and no horrors shown or scheduled.
  background.SetFrameIndex(0);
  answering = false;
  horrorsShown = false;
  horrorsComing = false;
  numbers = LayOutKeypad(places, targets);
  // Every trial puts the numbers into other windows.
  std::vector<int> order(kHorrors);
  for (int k = 0; k < kHorrors; ++k) order[static_cast<size_t>(k)] = k;
  // A Fisher–Yates shuffle of the horror indices. Buttons 1 to kButtons take order[1] onward, so
  // order[0] is never used and kButtons must stay below kHorrors.
  for (int i = kHorrors - 1; i > 0; --i)
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(RandomInRange(0, i))]);
  for (int button = 1; button <= NumberKeypad::kButtons; ++button) {
    const int k = order[static_cast<size_t>(button)];
    const Sprite& horror = horrors[static_cast<size_t>(k)];
    Sprite& sprite = *keypad.Button(button);
    // Centers the button on its horror: if button 3 drew horror 7 at (180, 60), the button's left
    // edge is 180 + horror width / 2 − button width / 2.
    sprite.SetPosition(horror.x + horror.width / 2 - sprite.width / 2,
                       horror.y + horror.height / 2 - sprite.height / 2);
    horrorBehind[static_cast<size_t>(button)] = k;
  }
  return numbers;
}

std::vector<int> CGhostHouse::Ask(const std::vector<int>& shown) {
  // Lighting the house is what lets DrawBoard draw the keypad; the sequence is asked for
  // unchanged.
  background.SetFrameIndex(1);
  answering = true;
  return shown;
}

void CGhostHouse::ConfirmItem(int item) {
  PlayRightButton();
  keypad.Open(item);
}

uint32_t CGhostHouse::CelebrateTrial() {
  answering = false;
  horrorsComing = true;
  // Times count from nowMs, the time of the last Update rather than of this call, and the returned
  // wait equals the delay before the horrors appear.
  horrorsAt = nowMs + kHorrorsAfterMs;
  horrorsUntil = horrorsAt + kHorrorsShownMs;
  return kHorrorsAfterMs;
}

void CGhostHouse::Update(uint32_t now) {
  nowMs = now;
  // While the walk-up plays, it is the only thing updated; it is cleared once it reaches its last
  // frame.
  if (entering) {
    entrance.Update(now);
    if (entrance.IsOnLastFrame()) {
      entering = false;
      entrance.Clear();
    }
    return;
  }
  keypad.Update(now);
  // Fires once per celebration: horrorsComing is cleared, the next spooky sound plays, Show(0) is
  // called on the keypad and the horrors are marked shown until horrorsUntil.
  if (horrorsComing && IsAfter(now, horrorsAt)) {
    horrorsComing = false;
    spookySounds->PlayNext();
    keypad.Show(0);
    horrorsShown = true;
  }
  if (horrorsShown && IsAfter(now, horrorsUntil)) horrorsShown = false;
}

void CGhostHouse::DrawBoard() const {
  if (entering) {
    entrance.Draw();
    return;
  }
  background.Draw();
  // The keypad is drawn only in the lit house; the horrors drawn are those behind this trial's
  // numbers, found through horrorBehind.
  if (Lit()) keypad.Draw();
  if (horrorsShown) {
    for (const int number : numbers)
      horrors[static_cast<size_t>(horrorBehind[static_cast<size_t>(number)])].Draw();
  }
}
