#include "games/ThePond.h"

#include <algorithm>

#include "data/Options.h"
#include "platform/Area.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

constexpr uint32_t kBetweenFishMs = 1500, kAfterLastFishMs = 1800;
constexpr uint32_t kLitShownMs = 1400, kLitConfirmedMs = 500;
constexpr unsigned kFrameMs = 500;
constexpr float kBubbleRise = -20;
constexpr float kLeaveSpeed = 300;
constexpr float kGap = 5;
constexpr float kMiddle = Area::kWidth / 2.0f;
// The pond moves 50 times a second: smooth to the eye, and half the frames
// the program would otherwise draw and present at its 100 a second.
constexpr uint32_t kMoveEveryMs = 20;
// The frames of every fish: facing right, turning to the left, facing left, turning to the right.
enum FishFrame : unsigned {
  kFacingRight = 0,
  kTurningLeft = 1,
  kFacingLeft = 2,
  kTurningRight = 3
};

// The body of each fish, the part that takes clicks, from its picture's
// left edge and top; bigger fish have the lower numbers.
struct Box {
  float y, width, height;
};
constexpr float kBoxX = 5;
constexpr Box kBoxes[CThePond::kFish] = {
    {20, 205, 125}, {21, 185, 110}, {15, 165, 105}, {15, 150, 90}, {15, 130, 80},
    {10, 118, 75},  {10, 105, 67},  {10, 95, 60},   {10, 85, 53},  {10, 77, 47}};

int FirstFishFor(TrainingLevel level) {
  switch (level) {
    case TrainingLevel::Easy:
      return 4;
    case TrainingLevel::Medium:
      return 6;
    default:
      return 8;
  }
}

}  // namespace

void CThePond::Load(const BoardSetup& setup) {
  back = setup.back;
  showCorrect = setup.options.showcorrect != 0;
  background.LoadPicture(L"gfx\\thepond\\background.png", back, Sprite::Drawing::Cached, 0);
  // Seniors have the harder fish from the start.
  hardWanted = setup.options.senior != 0;
  LoadFish(hardWanted);
  bubbles.LoadFrameSequence(L"gfx\\thepond\\bubbles\\bubble*.png", back, Sprite::Drawing::Cached,
                            400);
  bubbles.StartAnimation({.loop = true});
  bubbles.visible = false;
  if (!setup.options.senior) {
    shell.LoadFrameSequence(L"gfx\\thepond\\shell*.png", back, Sprite::Drawing::Cached, 200);
    shell.SetPosition(250, 475);
  }
  showSound = std::make_unique<SoundSet>(setup.audio);
  showSound->Open(L"sfx\\thepond\\bubbles.wav");
  rightItemSound = std::make_unique<SoundSet>(setup.audio);
  rightItemSound->Open(L"sfx\\correct.wav");
  fishShown = FirstFishFor(setup.level);
}

std::wstring CThePond::LoadSurprise(Sprite& surprise, const BoardSetup& setup) {
  const std::wstring animal = RandomInRange(0, 1) == 0 ? L"crab" : L"star";
  surprise.LoadFrameSequence(L"gfx\\thepond\\rewards\\" + animal + L"*.png", setup.back,
                             Sprite::Drawing::Cached, 250);
  surprise.SetPosition(Area::kWidth / 2.0f - surprise.width / 2, Area::kHeight - surprise.height);
  surprise.visible = false;
  return L"sfx\\thepond\\rewards\\" + animal + L".wav";
}

void CThePond::LoadFish(bool hard) {
  const std::wstring folder = hard ? L"gfx\\thepond\\fish\\hard\\" : L"gfx\\thepond\\fish\\easy\\";
  for (int i = 0; i < kFish; ++i) {
    const std::wstring name = L"fish" + std::to_wstring(i) + L"*.png";
    for (auto [sprite, look] : {std::pair{&fish[i], L"normal\\"}, std::pair{&lit[i], L"lit\\"}}) {
      sprite->Clear();
      sprite->LoadFrameSequence(folder + look + name, back, Sprite::Drawing::Cached, kFrameMs);
      sprite->SetSurface(back);
    }
    fish[i].SetOutlineWidth(1);
    // A fish without pictures has no body to click.
    if (fish[i].width > 0) fish[i].SetHitBox(kBoxX, kBoxes[i].y, kBoxes[i].width, kBoxes[i].height);
  }
  hardLoaded = hard;
}

SpanChange CThePond::GrowSpan(int span, int direction, TrainingLevel) const {
  return {std::min(kLargestSpan, span + 1), direction, false};
}

int CThePond::FishFor(int span) const {
  return std::min(kFish, std::max(fishShown, span + span % 2));
}

SequenceTable CThePond::TableFor(int span) const {
  // No files: the fish of a trial are drawn from those on show.
  return {L"", L"", FishFor(span)};
}

std::vector<int> CThePond::LayOutTrial(const std::vector<int>& places,
                                       std::vector<Sprite*>& targets) {
  if (hardWanted && !hardLoaded) LoadFish(true);
  fishShown = FishFor(static_cast<int>(places.size()));
  float x = kLeft, y = kTop, columnWidth = 0;
  for (int i = 0; i < kFish; ++i) {
    Sprite& one = fish[i];
    one.StopAnimation();
    one.SetFrameIndex(kFacingRight);
    one.SetVelocity(0, 0);
    one.frozen = false;
    lit[i].visible = false;
    one.visible = steered[i] = i < fishShown;
    if (!one.visible) continue;
    // The fish stand in columns from the left bank and set off slowly to the right.
    columnWidth = std::max(columnWidth, one.width);
    if (y + one.height + kGap >= kBottom) {
      y = kTop;
      x += columnWidth + kGap;
      columnWidth = one.width;
    }
    one.SetPosition(x, y);
    one.SetVelocity(static_cast<float>(RandomInRange(10, 20)),
                    static_cast<float>(RandomInRange(-10, 10)));
    y += one.height + kGap;
    targets.push_back(&one);
  }
  bubbles.visible = false;
  sequence = places;
  confirmed = 0;
  return places;
}

uint32_t CThePond::ShowItem(int item, bool last) {
  const Sprite& shown = fish[item];
  litUntil = nowMs + kLitShownMs;
  lit[item].visible = true;
  // The bubbles rise from the fish's mouth, wherever it faces.
  float mouthX = shown.x + shown.width / 2;
  if (shown.frameIndex == kFacingRight) mouthX = shown.x + shown.width;
  if (shown.frameIndex == kFacingLeft) mouthX = shown.x;
  bubbles.SetPosition(mouthX - bubbles.width / 2, shown.y + shown.height / 4);
  bubbles.SetVelocity(shown.velocityX, kBubbleRise);
  bubbles.visible = true;
  showSound->Play(0);
  return last ? kAfterLastFishMs : kBetweenFishMs;
}

int CThePond::ItemAt(float x, float y) const {
  // Where fish overlap, the one that is due wins.
  if (confirmed < sequence.size()) {
    const int due = sequence[confirmed];
    if (fish[due].visible && fish[due].HitTest(x, y)) return due;
  }
  for (int i = 0; i < kFish; ++i) {
    if (fish[i].visible && fish[i].HitTest(x, y)) return i;
  }
  return -1;
}

void CThePond::ConfirmItem(int item) {
  rightItemSound->Play(0);
  lit[item].visible = true;
  litUntil = nowMs + kLitConfirmedMs;
  ++confirmed;
}

const Sprite* CThePond::Item(int item) const {
  return item >= 0 && item < kFish ? &fish[item] : nullptr;
}

void CThePond::Notice(TrialMoment moment, int span) {
  switch (moment) {
    case TrialMoment::Right:
      // The fish of the trial dart off the way they were heading.
      for (const int one : sequence) {
        Sprite& leaving = fish[one];
        const bool toTheRight = leaving.velocityX > 0;
        steered[one] = false;
        leaving.StopAnimation();
        leaving.SetFrameIndex(toTheRight ? kFacingRight : kFacingLeft);
        leaving.SetVelocity(toTheRight ? kLeaveSpeed : -kLeaveSpeed, 0);
      }
      if (shell.FrameCount() > 0 && !shell.IsOnLastFrame()) shell.NextFrame();
      break;
    case TrialMoment::Wrong:
      // The fish hold still under the marker that shows the one that was due.
      if (showCorrect) {
        for (Sprite& one : fish) one.Freeze();
      }
      break;
    case TrialMoment::Mastered:
      if (span == kLargestSpan) hardWanted = true;
      break;
    case TrialMoment::Started:
      break;
  }
}

void CThePond::Steer(Sprite& one) {
  if (one.x < kLeft) {
    one.velocityX = 0;
    one.x = kLeft;
    one.SetFrameIndex(kTurningRight);
    one.StartAnimation({.loop = true});
  } else if (one.x + one.width > kRight) {
    one.velocityX = 0;
    one.x = kRight - one.width;
    one.SetFrameIndex(kTurningLeft);
    one.StartAnimation({.loop = true});
  }
  // A turning fish sets off again once it faces the open water: briskly now.
  if (one.velocityX == 0) {
    if (one.x > kMiddle && one.frameIndex == kFacingLeft) {
      one.velocityX = -static_cast<float>(RandomInRange(30, 50));
      one.StopAnimation();
    } else if (one.x < kMiddle && one.frameIndex == kFacingRight) {
      one.velocityX = static_cast<float>(RandomInRange(30, 50));
      one.StopAnimation();
    }
  }
  if (one.y + one.hitY < kTop) {
    one.y = kTop - one.hitY + 1;
    one.velocityY = -one.velocityY;
  } else if (one.y + one.hitY + one.hitHeight > kBottom) {
    one.y = kBottom - one.hitY - one.hitHeight - 1;
    one.velocityY = -one.velocityY;
  }
}

void CThePond::Update(uint32_t now) {
  nowMs = now;
  if (IsAfter(now, litUntil)) {
    for (Sprite& look : lit) look.visible = false;
    bubbles.visible = false;
  }
  if (moving && now - movedAt < kMoveEveryMs) return;
  moving = true;
  movedAt = now;
  for (int i = 0; i < kFish; ++i) {
    Sprite& one = fish[i];
    one.Update(now);
    // Off the pond sideways a fish that swam away waits for the next trial.
    if (one.x + one.width < 0 || one.x > Area::kWidth) one.SetVelocity(0, 0);
    if (one.visible && steered[i] && !one.frozen) Steer(one);
    lit[i].SetPosition(one.x, one.y);
    lit[i].SetFrameIndex(one.frameIndex);
  }
  bubbles.Update(now);
  shell.Update(now);
}

void CThePond::DrawBoard() const {
  background.Draw();
  shell.Draw();
  for (int i = 0; i < kFish; ++i) {
    fish[i].Draw();
    lit[i].Draw();
  }
  bubbles.Draw();
}
