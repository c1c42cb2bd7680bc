#include "games/Cans.h"

#include "data/Profile.h"
#include "platform/Random.h"

namespace {

constexpr float kUpperShelfY = 200, kLowerShelfY = 400, kSingleShelfY = 330;
constexpr float kCanAboveShelf = 90;
constexpr float kPropAboveShelf = 118;
constexpr float kFirstPlaceX = 175, kPlaceGap = 5, kCanWidth = 115;
constexpr int kPlacesPerShelf = 4;
constexpr uint32_t kBetweenCansMs = 1500, kAfterLastCanMs = 1800;
constexpr unsigned kLitMs = 800;

}  // namespace

CCans::CCans(const SceneServices& services) : CTrainingGame(services, Scene::Cans, L"cans") {}

int CCans::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  StartRings();
  background.LoadPicture(L"gfx\\cans\\background.png", back, true, 0);
  for (Sprite& shelf : shelves) shelf.LoadPicture(L"gfx\\cans\\shelf.png", back, true, 0);
  shelves[0].SetPosition(0, kUpperShelfY);
  shelves[1].SetPosition(0, kLowerShelfY);
  for (int k = 0; k < kCans; ++k) {
    const std::wstring name = L"gfx\\cans\\cans\\can0" + std::to_wstring(k);
    cans[k].SetSurface(back);
    cans[k].LoadPicture(name + L"a.png", back, true, 0);
    cans[k].LoadPicture(name + L"b.png", back, true, kLitMs);
    cans[k].SetHitBox(18, 7, 85, 120);
    cans[k].tags[1] = k;
  }
  if (!profile->options.senior) {
    for (int prop : {kUpperLeft, kLowerLeft}) {
      cans[prop].LoadFrameSequence(L"gfx\\cans\\leftprop*.png", back, true, 0);
    }
    for (int prop : {kUpperRight, kLowerRight}) {
      cans[prop].LoadFrameSequence(L"gfx\\cans\\rightprop*.png", back, true, 0);
    }
  }
  ChooseSurprise();
  if (surpriseReward) {
    LoadSurprise();
  } else {
    endSound.Open(L"sfx\\end\\cans.wav");
  }
  LoadSharedSounds();
  showSound.Open(L"sfx\\click.wav");
  rightItemSound.Open(L"sfx\\cans\\tinright.wav");
  StartRun();
  return 1;
}

void CCans::LoadSurprise() {
  const std::wstring kind = RandomInRange(0, 1) == 0 ? L"cactus" : L"stars";
  Sprite& surprise = hud.surpriseSprite;
  surprise.LoadFrameSequence(L"gfx\\cans\\rewards\\" + kind + L"*.png", backGraphics, true, 250);
  surprise.SetFrameDuration(0, 500);
  if (kind == L"cactus") surprise.SetFrameDuration(7, 500);
  surprise.SetPosition(800 - surprise.width, 600 - surprise.height);
  surprise.visible = false;
  endSound.Open(L"sfx\\cans\\rewards\\" + kind + L".wav");
}

float CCans::PlaceX(int place) const {
  // Without its picture a can still keeps its own place.
  const float width = cans[0].width > 0 ? cans[0].width : kCanWidth;
  return kFirstPlaceX + static_cast<float>(place % kPlacesPerShelf) * (width + kPlaceGap);
}

float CCans::PlaceY(int place) const {
  const float shelfY = place >= kPlacesPerShelf ? kLowerShelfY
                       : TwoShelves()           ? kUpperShelfY
                                                : kSingleShelfY;
  return shelfY - kCanAboveShelf;
}

void CCans::ChooseProps() {
  for (auto [left, right] :
       {std::pair{kUpperLeft, kUpperRight}, std::pair{kLowerLeft, kLowerRight}}) {
    const int leftFrame = RandomInRange(0, 3);
    int rightFrame = RandomInRange(0, 3);
    while (rightFrame == leftFrame) rightFrame = RandomInRange(0, 3);
    cans[left].SetFrameIndex(static_cast<unsigned>(leftFrame));
    cans[right].SetFrameIndex(static_cast<unsigned>(rightFrame));
  }
}

void CCans::NewTrial() {
  if (!BeginTrial()) return;
  ChooseProps();
  const bool two = TwoShelves();
  shelves[0].SetPosition(0, two ? kUpperShelfY : kSingleShelfY);
  shelves[1].visible = two;
  cans[kLowerLeft].visible = two;
  cans[kLowerRight].visible = two;
  const float upperY = shelves[0].y;
  cans[kUpperLeft].SetPosition(70, upperY - kPropAboveShelf);
  cans[kUpperRight].SetPosition(650, upperY - kPropAboveShelf);
  cans[kLowerLeft].SetPosition(70, kLowerShelfY - kPropAboveShelf);
  cans[kLowerRight].SetPosition(650, kLowerShelfY - kPropAboveShelf);

  const int places = two ? 2 * kPlacesPerShelf : kPlacesPerShelf;
  const std::vector<int> placeOrder = DrawPlaces(
      two ? L"data\\pos\\cans\\8pos\\" : L"data\\pos\\cans\\4pos\\", L"cans.txt", places);
  for (int k = 0; k < kCans; ++k) {
    cans[k].visible = false;
    cans[k].StopAnimation();
    cans[k].SetFrameIndex(0);
  }
  if (placeOrder.empty()) return;

  int can = RandomInRange(0, kCans - 1);
  sequence.clear();
  std::vector<int> canAt(static_cast<size_t>(places), -1);
  for (const int place : placeOrder) {
    sequence.push_back(can);
    cans[can].SetPosition(PlaceX(place), PlaceY(place));
    cans[can].visible = true;
    canAt[static_cast<size_t>(place)] = can;
    can = (can + 1) % kCans;
  }
  // Keyboard and switch users step through the cans from left to right, top shelf first.
  targetRing.Clear();
  for (const int shown : canAt) {
    if (shown >= 0) targetRing.Add(&cans[shown]);
  }
  sequencePos = 0;
}

const Sprite* CCans::Item(int itemNumber) const {
  return itemNumber >= 0 && itemNumber < kCans ? &cans[itemNumber] : nullptr;
}

bool CCans::AdvanceSpan() {
  if (span == 6 && direction == 0) {
    direction = 1;
    span = profile->level == L"1" ? 2 : 3;
    hud.SetDirection(direction);
    return true;
  }
  span = std::min<unsigned>(kLargestSpan, span + 1);
  return false;
}

void CCans::StepDemonstration() {
  const uint32_t now = Now();
  if (!IsAfter(now, phaseDeadline)) return;
  if (sequencePos >= sequence.size()) {
    StartResponse();
    return;
  }
  NoteItemShown(sequence[sequencePos]);
  Sprite& can = cans[sequence[sequencePos]];
  can.SetFrameIndex(0);
  can.StartAnimation(false, false, false, 1, 1);
  showSound.Play(0);
  ++sequencePos;
  phaseDeadline = now + (sequencePos == sequence.size() ? kAfterLastCanMs : kBetweenCansMs);
}

bool CCans::PointerOnItem(float x, float y) const {
  for (int k = 0; k < kCans; ++k) {
    if (cans[k].visible && cans[k].HitTest(x, y)) return true;
  }
  return false;
}

SceneId CCans::Update() {
  CGameBase::Update();
  for (int k = 0; k < kCans; ++k) cans[k].Update();
  StepEngine();
  return nextScene;
}

int CCans::MouseDown(int, int x, int y) {
  if (!AcceptClick() || ClickSharedTargets(x, y)) return 1;
  if (phase == kRespond) {
    for (int k = 0; k < kCans; ++k) {
      Sprite& can = cans[k];
      if (!can.visible || !can.HitTest(static_cast<float>(x), static_cast<float>(y))) continue;
      if (JudgeItem(k)) {
        // A right can lights once more, then leaves the shelf.
        can.SetFrameIndex(0);
        can.StartAnimation(false, true, false, 1, 1);
        targetRing.Remove(&can);
      }
      return 1;
    }
  }
  ClickHelp(x, y);
  return 1;
}

int CCans::Draw() {
  background.Draw();
  shelves[0].Draw();
  shelves[1].Draw();
  for (int k = 0; k < kCans; ++k) cans[k].Draw();
  DrawHud();
  for (int prop = kUpperLeft; prop <= kLowerRight; ++prop) cans[prop].Draw();
  return 1;
}
