/*
 * Runs the cans board for the training framework. Load reads the pictures and sounds once. For
 * each trial, LayOutTrial picks one shelf or two from the span, hides all eight cans and stands
 * one can on each layout place, returning the can indices in showing order. ShowItem lights one
 * can at a time and returns how long to wait, ItemAt and ConfirmItem take the answer, and Update
 * and the two draw methods run each frame. The four props share the sprite array after the cans,
 * at indices 8 to 11, so loops that stop at kCans never touch them.
 */
#include "games/Cans.h"

#include <algorithm>

#include "data/Options.h"
#include "platform/Area.h"
#include "platform/Random.h"

namespace {

// Shelf tops in board pixels; kSingleShelfY is used when a trial needs only one shelf, which then
// sits between the two-shelf heights.
constexpr float kUpperShelfY = 200, kLowerShelfY = 400, kSingleShelfY = 330;
// Cans and props stand this far above the top of their shelf, so a picture's top-left Y is the
// shelf Y minus this.
constexpr float kCanAboveShelf = 90;
constexpr float kPropAboveShelf = 118;
// A place's left edge is kFirstPlaceX plus its column times (can width + kPlaceGap); kCanWidth is
// used only when the can picture has no width.
constexpr float kFirstPlaceX = 175, kPlaceGap = 5, kCanWidth = 115;
constexpr int kPlacesPerShelf = 4;
// ShowItem returns these as the wait before the next can, with the longer one after the last can.
constexpr uint32_t kBetweenCansMs = 1500, kAfterLastCanMs = 1800;
constexpr unsigned kLitMs = 800;
constexpr int kTurnSpan = 6;  // forward turns backward here

}  // namespace

void CCans::Load(const BoardSetup& setup) {
  cairo_t* back = setup.back;
  background.LoadPicture(L"gfx\\cans\\background.png", back, Sprite::Drawing::Cached, 0);
  for (Sprite& shelf : shelves)
    shelf.LoadPicture(L"gfx\\cans\\shelf.png", back, Sprite::Drawing::Cached, 0);
  shelves[0].SetPosition(0, kUpperShelfY);
  shelves[1].SetPosition(0, kLowerShelfY);
  for (int k = 0; k < kCans; ++k) {
    // Each can has an unlit picture <name>a with time 0 and a lit picture <name>b shown for
    // kLitMs.
    const std::wstring name = L"gfx\\cans\\cans\\can0" + std::to_wstring(k);
    cans[k].SetSurface(back);
    cans[k].LoadPicture(name + L"a.png", back, Sprite::Drawing::Cached, 0);
    cans[k].LoadPicture(name + L"b.png", back, Sprite::Drawing::Cached, kLitMs);
    cans[k].SetHitBox(18, 7, 85, 120);
    cans[k].visible = false;
  }
  // Props get pictures only for non-senior trainees; for senior trainees their sprites are left
  // without any.
  if (!setup.options.senior) {
    for (int prop : {kUpperLeft, kLowerLeft}) {
      cans[prop].LoadFrameSequence(L"gfx\\cans\\leftprop*.png", back, Sprite::Drawing::Cached, 0);
    }
    for (int prop : {kUpperRight, kLowerRight}) {
      cans[prop].LoadFrameSequence(L"gfx\\cans\\rightprop*.png", back, Sprite::Drawing::Cached, 0);
    }
  }
  showSound = std::make_unique<SoundSet>(setup.audio);
  showSound->Open(L"sfx\\click.wav");
  rightItemSound = std::make_unique<SoundSet>(setup.audio);
  rightItemSound->Open(L"sfx\\cans\\tinright.wav");
}

std::wstring CCans::LoadSurprise(Sprite& surprise, const BoardSetup& setup) {
  // Picks the cactus or the stars at random. Both pause at frame 0, the cactus also at frame 7.
  // The picture sits in the board's bottom-right corner, and the matching sound path is returned.
  const std::wstring kind = RandomInRange(0, 1) == 0 ? L"cactus" : L"stars";
  surprise.LoadFrameSequence(L"gfx\\cans\\rewards\\" + kind + L"*.png", setup.back,
                             Sprite::Drawing::Cached, 250);
  surprise.SetFrameDuration(0, 500);
  if (kind == L"cactus") surprise.SetFrameDuration(7, 500);
  surprise.SetPosition(Area::kWidth - surprise.width, Area::kHeight - surprise.height);
  surprise.visible = false;
  return L"sfx\\cans\\rewards\\" + kind + L".wav";
}

SpanChange CCans::GrowSpan(int span, int direction, TrainingLevel level) const {
  // At span 6 forward the run turns backward and restarts at span 2 on Easy or 3 otherwise, with
  // the last value true. Every other case keeps the direction and grows the span by one, capped at
  // kLargestSpan, so 8 stays 8.
  if (span == kTurnSpan && direction == 0) return {level == TrainingLevel::Easy ? 2 : 3, 1, true};
  return {std::min(kLargestSpan, span + 1), direction, false};
}

SequenceTable CCans::TableFor(int span) const {
  // Spans above 4 read the eight-place table for two shelves and the rest read the four-place one;
  // the last value is the place count.
  if (TwoShelvesFor(span)) return {L"data\\pos\\cans\\8pos\\", L"cans.txt", 2 * kPlacesPerShelf};
  return {L"data\\pos\\cans\\4pos\\", L"cans.txt", kPlacesPerShelf};
}

float CCans::PlaceX(int place) const {
  // Without its picture a can still keeps its own place.
  const float width = cans[0].width > 0 ? cans[0].width : kCanWidth;
  // place % 4 is the column, so places 4 to 7 reuse the columns of 0 to 3 on the lower shelf. With
  // a 115-pixel can, place 5 gives 175 + 1 × 120 = 295.
  return kFirstPlaceX + static_cast<float>(place % kPlacesPerShelf) * (width + kPlaceGap);
}

float CCans::PlaceY(int place) const {
  // Reads twoShelves, so LayOutTrial must set it first. Places 4 and up go on the lower shelf.
  // Lower places go on the upper shelf with two shelves, else the single one: place 2 gives 200 −
  // 90 = 110 with two shelves, 330 − 90 = 240 with one.
  const float shelfY = place >= kPlacesPerShelf ? kLowerShelfY
                       : twoShelves             ? kUpperShelfY
                                                : kSingleShelfY;
  return shelfY - kCanAboveShelf;
}

void CCans::ChooseProps() {
  for (auto [left, right] :
       {std::pair{kUpperLeft, kUpperRight}, std::pair{kLowerLeft, kLowerRight}}) {
    const int leftFrame = RandomInRange(0, 3);
    // The right prop's frame is drawn again until it differs from the left one, so the two props
    // on a shelf never show the same frame.
    int rightFrame = RandomInRange(0, 3);
    while (rightFrame == leftFrame) rightFrame = RandomInRange(0, 3);
    cans[left].SetFrameIndex(static_cast<unsigned>(leftFrame));
    cans[right].SetFrameIndex(static_cast<unsigned>(rightFrame));
  }
}

std::vector<int> CCans::LayOutTrial(const std::vector<int>& places, std::vector<Sprite*>& targets) {
  twoShelves = TwoShelvesFor(static_cast<int>(places.size()));
  ChooseProps();
  shelves[0].SetPosition(0, twoShelves ? kUpperShelfY : kSingleShelfY);
  shelves[1].visible = twoShelves;
  // The lower props show only together with the lower shelf.
  cans[kLowerLeft].visible = twoShelves;
  cans[kLowerRight].visible = twoShelves;
  const float upperY = shelves[0].y;
  cans[kUpperLeft].SetPosition(70, upperY - kPropAboveShelf);
  cans[kUpperRight].SetPosition(650, upperY - kPropAboveShelf);
  cans[kLowerLeft].SetPosition(70, kLowerShelfY - kPropAboveShelf);
  cans[kLowerRight].SetPosition(650, kLowerShelfY - kPropAboveShelf);

  // Clears every can left from the last trial; the loop stops at kCans, so the props' positions
  // and frames set above stay.
  for (int k = 0; k < kCans; ++k) {
    cans[k].visible = false;
    cans[k].StopAnimation();
    cans[k].SetFrameIndex(0);
  }
  const int placeCount = twoShelves ? 2 * kPlacesPerShelf : kPlacesPerShelf;
  // The cans used are consecutive indices from a random start, wrapping at 8: starting at 6, three
  // places get cans 6, 7 and 0. Each place must be below placeCount, since canAt is indexed by it.
  int can = RandomInRange(0, kCans - 1);
  std::vector<int> sequence;
  std::vector<int> canAt(static_cast<size_t>(placeCount), -1);
  for (const int place : places) {
    sequence.push_back(can);
    cans[can].SetPosition(PlaceX(place), PlaceY(place));
    cans[can].visible = true;
    canAt[static_cast<size_t>(place)] = can;
    can = (can + 1) % kCans;
  }
  // Keyboard and switch users step through the cans from left to right, top shelf first.
  for (const int shown : canAt) {
    if (shown >= 0) targets.push_back(&cans[shown]);
  }
  return sequence;
}

uint32_t CCans::ShowItem(int item, bool last) {
  Sprite& can = cans[item];
  // Rewinding first makes a can shown again start from its unlit picture; rewindAtEnd returns it
  // there after the lit one.
  can.SetFrameIndex(0);
  can.StartAnimation({.rewindAtEnd = true});
  showSound->Play(0);
  return last ? kAfterLastCanMs : kBetweenCansMs;
}

int CCans::ItemAt(float x, float y) const {
  for (int k = 0; k < kCans; ++k) {
    // Only the eight cans are tested, in index order, so a prop is never hit; -1 means no can is
    // at the point.
    if (cans[k].visible && cans[k].HitTest(x, y)) return k;
  }
  return -1;
}

void CCans::ConfirmItem(int item) {
  rightItemSound->Play(0);
  // A right can lights once more, then leaves the shelf.
  Sprite& can = cans[item];
  can.SetFrameIndex(0);
  can.StartAnimation({.hideAtEnd = true, .rewindAtEnd = true});
}

const Sprite* CCans::Item(int item) const {
  // Indices outside the eight cans, props included, give nullptr.
  return item >= 0 && item < kCans ? &cans[item] : nullptr;
}

void CCans::Update(uint32_t nowMs) {
  for (int k = 0; k < kCans; ++k) cans[k].Update(nowMs);
}

void CCans::DrawBoard() const {
  background.Draw();
  shelves[0].Draw();
  shelves[1].Draw();
  for (int k = 0; k < kCans; ++k) cans[k].Draw();
}

void CCans::DrawOverHud() const {
  // The props, kUpperLeft to kLowerRight, are drawn again here after DrawBoard already drew them
  // with the cans.
  for (int prop = kUpperLeft; prop <= kLowerRight; ++prop) cans[prop].Draw();
}
