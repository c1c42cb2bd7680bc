/*
 * Runs the flying-saucer board: ten saucers from a fixed table of pictures, places and hit boxes,
 * with a middle group alone on smaller layouts and a top and a bottom pair added on larger ones.
 * LayOutTrial chooses the layout from the sequence length, hides saucers past VisibleSaucers,
 * rewinds every animation and lists the targets from the top down. ShowItem and ConfirmItem light
 * a saucer with a sound; Update and DrawBoard drive and paint the sprites. Spans grow by one up to
 * kLargestSpan, keeping their direction.
 */
#include "games/Space.h"

#include <algorithm>

#include "platform/Area.h"
#include "platform/Random.h"

namespace {

constexpr uint32_t kBetweenSaucersMs = 1500, kAfterLastSaucerMs = 1800;
constexpr unsigned kLitMs = 800;

// Each saucer's pictures, place and the box that takes its clicks (the
// saucer's body, not the glow around it).
struct SaucerSpot {
  const wchar_t* pattern;
  float x, y;
  float hitX, hitY, hitWidth, hitHeight;
};
// Indices 0 to 5 are the two middle rows, 6 and 7 the top pair, 8 and 9 the bottom pair;
// visibility goes by index, so a smaller layout keeps the lowest indices.
constexpr SaucerSpot kSpots[CSpace::kSaucers] = {
    {L"gfx\\space\\ufoleft*", 185, 160, 12, 26, 75, 120},
    {L"gfx\\space\\ufobottom*", 350, 185, 18, 1, 97, 93},
    {L"gfx\\space\\uforight*", 540, 160, 41, 7, 75, 120},
    {L"gfx\\space\\ufoleft*", 185, 320, 12, 26, 75, 120},
    {L"gfx\\space\\ufobottom*", 350, 310, 18, 1, 97, 93},
    {L"gfx\\space\\uforight*", 540, 320, 41, 7, 75, 120},
    {L"gfx\\space\\ufoup*", 265, 70, 7, 11, 124, 75},
    {L"gfx\\space\\ufoup*", 425, 70, 7, 11, 124, 75},
    {L"gfx\\space\\ufodown*", 260, 430, 25, 42, 120, 75},
    {L"gfx\\space\\ufodown*", 425, 430, 25, 42, 120, 75},
};

// Keyboard and switch users step through the saucers from the top down.
constexpr int kTopRow[] = {6, 7}, kBottomRow[] = {8, 9};

}  // namespace

void CSpace::Load(const BoardSetup& setup) {
  cairo_t* back = setup.back;
  background.LoadPicture(L"gfx\\space\\background.png", back, Sprite::Drawing::Cached, 0);
  for (int i = 0; i < kSaucers; ++i) {
    const SaucerSpot& spot = kSpots[i];
    Sprite& saucer = saucers[i];
    saucer.LoadFrameSequence(spot.pattern, back, Sprite::Drawing::Cached, 0);
    // Only frame 1, the lit saucer, gets a duration, kLitMs, which ShowItem and ConfirmItem play
    // before rewinding.
    saucer.SetFrameDuration(1, kLitMs);
    saucer.SetPosition(spot.x, spot.y);
    saucer.SetHitBox(spot.hitX, spot.hitY, spot.hitWidth, spot.hitHeight);
  }
  // Easy starts on the middle saucers alone; LayOutTrial sets this anew from each trial's length.
  middleOnly = setup.level == TrainingLevel::Easy;
  showSound = std::make_unique<SoundSet>(setup.audio);
  showSound->Open(L"sfx\\space\\ufo.wav");
  rightItemSound = std::make_unique<SoundSet>(setup.audio);
  rightItemSound->Open(L"sfx\\correct.wav");
}

std::wstring CSpace::LoadSurprise(Sprite& surprise, const BoardSetup& setup) {
  static const wchar_t* const kKinds[] = {L"normal", L"upsidedown", L"goingup"};
  // One of three reward kinds at random; its pictures and sound share the name.
  const std::wstring kind = kKinds[RandomInRange(0, 2)];
  surprise.LoadFrameSequence(L"gfx\\space\\rewards\\" + kind + L"*.png", setup.back,
                             Sprite::Drawing::Cached, 250);
  // Anchored to the bottom right corner of the play area.
  surprise.SetPosition(Area::kWidth - surprise.width, Area::kHeight - surprise.height);
  surprise.visible = false;
  return L"sfx\\space\\rewards\\" + kind + L".wav";
}

SpanChange CSpace::GrowSpan(int span, int direction, TrainingLevel) const {
  // One longer with each mastery, capped at kLargestSpan, the direction kept.
  return {std::min(kLargestSpan, span + 1), direction, false};
}

SequenceTable CSpace::TableFor(int span) const {
  if (MiddleOnlyFor(span)) return {L"data\\pos\\space\\6pos\\", L"ufos.txt", kMiddleSaucers};
  return {L"data\\pos\\space\\10pos\\", L"ufos.txt", kSaucers};
}

std::vector<int> CSpace::LayOutTrial(const std::vector<int>& places,
                                     std::vector<Sprite*>& targets) {
  // Decided anew each trial from the sequence length, before the saucers are shown or hidden.
  middleOnly = MiddleOnlyFor(static_cast<int>(places.size()));
  for (int i = 0; i < kSaucers; ++i) {
    saucers[i].visible = i < VisibleSaucers();
    // Stopping and rewinding clears any lit frame left from the previous trial.
    saucers[i].StopAnimation();
    saucers[i].SetFrameIndex(0);
  }
  // Targets run top pair, middle saucers, bottom pair, the top-down stepping order, whatever their
  // indices.
  if (!middleOnly) {
    for (const int i : kTopRow) targets.push_back(&saucers[i]);
  }
  for (int i = 0; i < kMiddleSaucers; ++i) targets.push_back(&saucers[i]);
  if (!middleOnly) {
    for (const int i : kBottomRow) targets.push_back(&saucers[i]);
  }
  // A place is a saucer.
  return places;
}

uint32_t CSpace::ShowItem(int item, bool last) {
  Sprite& saucer = saucers[item];
  saucer.SetFrameIndex(0);
  saucer.StartAnimation({.rewindAtEnd = true});
  // Returns the pause before the next saucer, longer after the last one.
  showSound->Play(0);
  return last ? kAfterLastSaucerMs : kBetweenSaucersMs;
}

int CSpace::ItemAt(float x, float y) const {
  for (int i = 0; i < kSaucers; ++i) {
    // The first visible saucer whose body box holds the point; -1 for a miss.
    if (saucers[i].visible && saucers[i].HitTest(x, y)) return i;
  }
  return -1;
}

void CSpace::ConfirmItem(int item) {
  rightItemSound->Play(0);
  Sprite& saucer = saucers[item];
  saucer.SetFrameIndex(0);
  saucer.StartAnimation({.rewindAtEnd = true});
}

const Sprite* CSpace::Item(int item) const {
  // Out-of-range items give null rather than reaching past the array.
  return item >= 0 && item < kSaucers ? &saucers[item] : nullptr;
}

void CSpace::Update(uint32_t nowMs) {
  for (Sprite& saucer : saucers) saucer.Update(nowMs);
}

void CSpace::DrawBoard() const {
  // Background first, then the saucers over it.
  background.Draw();
  for (const Sprite& saucer : saucers) saucer.Draw();
}
