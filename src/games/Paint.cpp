#include "games/Paint.h"

#include <algorithm>

#include "data/Options.h"
#include "platform/Clock.h"
#include "platform/FileUtil.h"
#include "platform/MissingFiles.h"
#include "platform/Random.h"

namespace {

constexpr uint32_t kBetweenColoursMs = 1500, kAfterLastColourMs = 1800;
constexpr unsigned kPotLitMs = 750;
constexpr unsigned kFrameMs = 250;
constexpr int kTurnSpan = 6;  // forward turns backward here
// The pots stand in rows of four from here, each a little lower than its
// left neighbour; seniors have the room without the clown, everything further left.
constexpr float kPotsX = 350, kSeniorPotsX = 260, kPotsY = 342;
constexpr float kPotGap = 20, kPotStepDown = 3, kRowGap = 100;
constexpr int kPotsPerRow = 4;
constexpr float kPictureX = 345, kSeniorPictureX = 255, kPictureY = 110;
constexpr float kClownX = 178, kClownY = 137;
const wchar_t* const kClowns[] = {L"clownarm", L"clownface", L"clownhat", L"clownshoe"};

}  // namespace

void CPaint::Load(const BoardSetup& setup) {
  cairo_t* back = setup.back;
  const bool senior = setup.options.senior != 0;
  background.LoadPicture(
      senior ? L"gfx\\senior\\paint\\background.png" : L"gfx\\paint\\background.png", back,
      Sprite::Drawing::Cached, 0);
  if (!senior) {
    const std::wstring kind = kClowns[RandomInRange(0, 3)];
    clown.LoadFrameSequence(L"gfx\\paint\\clowns\\" + kind + L"*.png", back,
                            Sprite::Drawing::Cached, kFrameMs);
    clown.SetPosition(kClownX, kClownY);
  }
  clown.visible = false;
  LoadPots(back, senior);
  LoadPicture(back, setup.gameDays);
  picture.SetPosition(senior ? kSeniorPictureX : kPictureX, kPictureY);

  // The colour words list in colour order, so clip k names colour k.
  colourWords = std::make_unique<SoundSet>(setup.voice);
  colourWords->OpenAll(setup.speechFolder + L"paint\\colors\\*.wav");
  if (colourWords->Count() > 0 && colourWords->Count() < kPots) {
    ReportMissing("sound", setup.speechFolder + L"paint\\colors\\*.wav");
  }
  rightItemSound = std::make_unique<SoundSet>(setup.audio);
  rightItemSound->Open(L"sfx\\correct.wav");
  brushSound = std::make_unique<SoundSet>(setup.audio);
  brushSound->Open(L"sfx\\paint\\brush.wav");
}

void CPaint::LoadPots(cairo_t* back, bool senior) {
  // Two files a pot in listing order: its picture at rest, then lit.
  const std::wstring pattern = L"gfx\\paint\\colors\\color*.png";
  CFileUtil files;
  files.List(pattern);
  // Fewer files leave the last pots without pictures: they show nothing.
  if (files.Count() < 2 * kPots) ReportMissing("picture", pattern);
  const float startX = senior ? kSeniorPotsX : kPotsX;
  float x = startX, y = kPotsY;
  for (int k = 0; k < kPots; ++k) {
    Sprite& pot = pots[k];
    pot.LoadPicture(files.File(2 * k), back, Sprite::Drawing::Cached, 0);
    pot.LoadPicture(files.File(2 * k + 1), back, Sprite::Drawing::Cached, kPotLitMs);
    pot.SetPosition(x, y);
    pot.visible = false;
    y += kPotStepDown;
    x += pot.width + kPotGap;
    if (k == kPotsPerRow - 1) {
      x = startX;
      y += kRowGap;
    }
  }
}

void CPaint::LoadPicture(cairo_t* back, int gameDays) {
  // Each game run paints the next picture of the listing, from the first
  // again after the last; a picture is the series of its frames 00, 01, ...
  CFileUtil firsts;
  firsts.List(L"gfx\\paint\\images\\*00.png");
  picture.visible = false;
  if (firsts.Count() == 0) {
    ReportMissing("picture", L"gfx\\paint\\images\\*00.png");
    return;
  }
  const int index = ((gameDays % firsts.Count()) + firsts.Count()) % firsts.Count();
  const std::wstring first = firsts.File(index);
  picturePattern = first.substr(0, first.size() - 6) + L"*.png";
  picture.LoadFrameSequence(picturePattern, back, Sprite::Drawing::Cached, kFrameMs);
  picture.visible = false;
}

int CPaint::BeginRun(int span, int savedDirection, TrainingLevel trainee) {
  level = trainee;
  direction = savedDirection;
  potsOut = span > kFewPots || level == TrainingLevel::Hard ? kPots : kFewPots;
  return direction;
}

SpanChange CPaint::GrowSpan(int span, int direction, TrainingLevel level) const {
  if (span == kTurnSpan && direction == 0) return {level == TrainingLevel::Easy ? 2 : 3, 1, true};
  return {std::min(kLargestSpan, span + 1), direction, false};
}

SequenceTable CPaint::TableFor(int span) const {
  if (potsOut == kFewPots && span <= kFewPots) {
    return {L"data\\pos\\paint\\4pos\\", L"colors.txt", kFewPots};
  }
  return {L"data\\pos\\paint\\8pos\\", L"colors.txt", kPots};
}

std::vector<int> CPaint::LayOutTrial(const std::vector<int>& places,
                                     std::vector<Sprite*>& targets) {
  if (static_cast<int>(places.size()) > kFewPots) potsOut = kPots;
  for (int k = 0; k < kPots; ++k) {
    Sprite& pot = pots[k];
    pot.StopAnimation();
    pot.SetFrameIndex(0);
    pot.visible = k < potsOut;
    // Keyboard and switch users step through the upper row, then the lower, left to right.
    if (pot.visible) targets.push_back(&pot);
  }
  // A number of a table is a colour, and so its pot.
  return places;
}

uint32_t CPaint::ShowItem(int item, bool last) {
  // The pots stay still: the colour is only heard (and shown in the visual cue).
  colourWords->Play(item);
  return last ? kAfterLastColourMs : kBetweenColoursMs;
}

int CPaint::ItemAt(float x, float y) const {
  for (int k = 0; k < kPots; ++k) {
    if (pots[k].visible && pots[k].HitTest(x, y)) return k;
  }
  return -1;
}

void CPaint::ConfirmItem(int item) {
  rightItemSound->Play(0);
  // The pot splashes once and stays in play.
  Sprite& pot = pots[item];
  pot.SetFrameIndex(0);
  pot.StartAnimation({.rewindAtEnd = true});
}

const Sprite* CPaint::Item(int item) const {
  return item >= 0 && item < kPots ? &pots[item] : nullptr;
}

void CPaint::Notice(TrialMoment moment, int span) {
  if (moment == TrialMoment::Right) {
    strokeDue = true;
    strokeAt = nowMs + kPaintAfterMs;
  } else if (moment == TrialMoment::Mastered) {
    // Turning backward brings the pots back to four; a longer span brings out all eight.
    const SpanChange change = GrowSpan(span, direction, level);
    if (change.direction != direction) {
      potsOut = kFewPots;
    } else if (change.span > kFewPots) {
      potsOut = kPots;
    }
    direction = change.direction;
  }
}

void CPaint::PaintStroke() {
  strokeDue = false;
  if (picture.FrameCount() == 0) return;
  brushSound->Play(0);
  if (!picture.visible) {
    picture.visible = true;
    picture.SetFrameIndex(0);
  } else {
    picture.NextFrame();  // after the last frame, the first again
  }
}

void CPaint::EndRun() {
  if (clown.FrameCount() == 0) return;
  clown.visible = true;
  clown.SetFrameIndex(0);
  clown.StartAnimation({.loop = true});
}

void CPaint::Update(uint32_t now) {
  nowMs = now;
  if (strokeDue && IsAfter(now, strokeAt)) PaintStroke();
  clown.Update(now);
  for (Sprite& pot : pots) pot.Update(now);
}

void CPaint::DrawBoard() const {
  background.Draw();
  clown.Draw();
  picture.Draw();
  for (const Sprite& pot : pots) pot.Draw();
}
