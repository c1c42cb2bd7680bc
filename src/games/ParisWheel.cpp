/*
 * Runs a Ferris-wheel board for the span training. Load builds the sprites and sounds. LayOutTrial
 * picks six or eight wagons and rebuilds the wheel when that count changes, and Notice starts the
 * turning when a trial starts and stops it on a wrong answer. Update moves the angle on by the
 * elapsed clock at the trial's speed, and ShowTurn redraws the turned picture and places every
 * wagon on the rim at that angle. Notice may raise the speed after mastery, but only the next
 * LayOutTrial copies it into trialSpeed, so a trial keeps one speed throughout.
 */
#include "games/ParisWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/Options.h"
#include "platform/Area.h"

namespace {

// The delays ShowItem returns: from one lit wagon to the next, and a longer pause after the last
// before the answer begins.
constexpr uint32_t kBetweenWagonsMs = 1500, kAfterLastWagonMs = 1800;
constexpr unsigned kLitMs = 800;
// Wagons on the small wheel; spans up to this fit it unless eightWagons is already set.
constexpr int kSmallWheel = 6;
// The second mastery of the longest sequence makes the wheel this much faster, once.
constexpr int kMasteriesForSpeedUp = 2;
// Multiplies the speed of the trials that follow, e.g. 8 degrees a second at Medium becomes 10.
constexpr float kSpeedUp = 1.25f;
// The wagon's body, the only part that takes clicks.
constexpr float kBoxX = 40, kBoxY = 18, kBoxWidth = 75, kBoxHeight = 89;
// The wheel is shown turned in steps of this many degrees: 1.5 pixels at the rim.
constexpr double kTurnStep = 0.5;

// Degrees a second the wheel turns: 6 for Easy, 8 for Medium, 10 for any other level.
float SpeedOf(TrainingLevel level) {
  switch (level) {
    case TrainingLevel::Easy:
      return 6;
    case TrainingLevel::Medium:
      return 8;
    default:
      return 10;
  }
}

}  // namespace

void CParisWheel::Load(const BoardSetup& setup) {
  // Kept for BuildWheel, which reloads the wheel pictures whenever the wagon count changes.
  back = setup.back;
  musicOn = setup.options.sound != 0;
  background.LoadPicture(L"gfx\\pariswheel\\background.png", back, Sprite::Drawing::Cached, 0);
  // Each wagon holds a resting frame and a lit frame lasting kLitMs, which ShowItem and
  // ConfirmItem play.
  for (Sprite& wagon : wagons) {
    wagon.LoadPicture(L"gfx\\pariswheel\\wagon0.png", back, Sprite::Drawing::Cached, 0);
    wagon.LoadPicture(L"gfx\\pariswheel\\wagon1.png", back, Sprite::Drawing::Cached, kLitMs);
    wagon.SetSurface(back);
    wagon.SetOutlineWidth(1);
    wagon.SetHitBox(kBoxX, kBoxY, kBoxWidth, kBoxHeight);
  }
  for (int p = 0; p < 3; ++p) {
    palms[p].LoadPicture(L"gfx\\pariswheel\\palm" + std::to_wstring(p) + L".png", back,
                         Sprite::Drawing::Cached, 0);
  }
  // The first two palms stand on the bottom edge, the second centred on x 440; the third has a
  // fixed place.
  palms[0].SetPosition(100, Area::kHeight - palms[0].height);
  palms[1].SetPosition(440 - palms[1].width / 2, Area::kHeight - palms[1].height);
  palms[2].SetPosition(610, 370);
  if (!setup.options.senior) {
    moon.LoadFrameSequence(L"gfx\\pariswheel\\moon*.png", back, Sprite::Drawing::Cached, 100);
    moon.SetPosition(600, 50);
  }
  showSound = std::make_unique<SoundSet>(setup.audio);
  showSound->Open(L"sfx\\click.wav");
  rightItemSound = std::make_unique<SoundSet>(setup.audio);
  rightItemSound->Open(L"sfx\\correct.wav");
  music = std::make_unique<SoundSet>(setup.audio);
  music->OpenAll(L"sfx\\pariswheel\\wheelmusic*.wav");
  // Both speeds start at the level's speed, and every level but Easy starts with the big wheel.
  speed = trialSpeed = SpeedOf(setup.level);
  eightWagons = setup.level != TrainingLevel::Easy;
}

std::wstring CParisWheel::LoadSurprise(Sprite& surprise, const BoardSetup& setup) {
  surprise.LoadFrameSequence(L"gfx\\pariswheel\\rewards\\fireworks*.png", setup.back,
                             Sprite::Drawing::Cached, 200);
  surprise.SetPosition(0, 50);
  surprise.visible = false;
  // The caller gets the fireworks sound's path to play with the surprise.
  return L"sfx\\pariswheel\\rewards\\fireworks.wav";
}

SpanChange CParisWheel::GrowSpan(int span, int direction, TrainingLevel) const {
  // At six of six wagons the next span needs the big wheel, which the next trial builds.
  return {std::min(kLargestSpan, span + 1), direction, false};
}

int CParisWheel::WagonsFor(int span) const {
  return eightWagons || span > kSmallWheel ? kWagons : kSmallWheel;
}

SequenceTable CParisWheel::TableFor(int span) const {
  if (WagonsFor(span) == kWagons) return {L"data\\pos\\pariswheel\\8pos\\", L"wagons.txt", kWagons};
  return {L"data\\pos\\pariswheel\\6pos\\", L"wagons.txt", kSmallWheel};
}

void CParisWheel::BuildWheel(int count) {
  const std::wstring picture =
      count == kSmallWheel ? L"gfx\\pariswheel\\wheel6.png" : L"gfx\\pariswheel\\wheel8.png";
  // Both sprites are cleared first, since LoadPicture adds frames and the old count's picture
  // would otherwise stay beside the new one.
  wheel.Clear();
  wheel.LoadPicture(picture, back, Sprite::Drawing::Transformed, 0);
  // A spin speed makes the sprite draw turned by its angle; the board sets
  // the angle itself, so wagons and spokes never drift apart.
  wheel.SetSpinSpeed(1);
  turnedWheel.Clear();
  turnedWheel.LoadPicture(picture, back, Sprite::Drawing::Transformed, 0);
  // turnedWheel is what DrawBoard shows, centred on the hub; wheel itself is never drawn to the
  // screen, only into turnedWheel.
  turnedWheel.SetPosition(kCenterX - turnedWheel.width / 2, kCenterY - turnedWheel.height / 2);
  wagonCount = count;
  angle = 0;
  // -1 matches no step, so the ShowTurn below always redraws the picture and places the wagons.
  shownAngle = -1;
  ShowTurn();
}

void CParisWheel::ShowTurn() {
  // Rounds down to the step grid: an angle of 10.3 gives 10.0, 10.7 gives 10.5.
  const double step = std::floor(angle / kTurnStep) * kTurnStep;
  // An unchanged step leaves picture and wagons as they are, both having been placed from this
  // same step.
  if (step == shownAngle) return;
  shownAngle = step;
  if (cairo_t* turned = turnedWheel.SurfaceOnFrame()) {
    cairo_save(turned);
    // Clears the last turned picture, else the new one would be drawn over it.
    cairo_set_operator(turned, CAIRO_OPERATOR_CLEAR);
    cairo_paint(turned);
    cairo_restore(turned);
    wheel.SetAngle(static_cast<float>(shownAngle));
    turnedWheel.DrawSpriteInto(wheel);
  }
  // Wagon i sits (i + 1) times 360/wagonCount degrees past the wheel's angle; with eight wagons at
  // angle 0, wagon 0 is at 45 degrees, its centre at x = 400 + 155 cos 45° ≈ 510. Screen y grows
  // downward, so a growing angle moves wagons clockwise. Hidden wagons are placed too.
  const double between = 360.0 / wagonCount;
  for (int i = 0; i < kWagons; ++i) {
    Sprite& wagon = wagons[i];
    const double a = (shownAngle + (i + 1) * between) * std::numbers::pi / 180;
    wagon.SetPosition(static_cast<float>(kCenterX + kRadius * std::cos(a) - wagon.width / 2),
                      static_cast<float>(kCenterY + kRadius * std::sin(a) - wagon.height / 2));
  }
}

std::vector<int> CParisWheel::LayOutTrial(const std::vector<int>& places,
                                          std::vector<Sprite*>& targets) {
  // The span is the sequence length, so a trial of seven places brings out eight wagons.
  const int count = WagonsFor(static_cast<int>(places.size()));
  eightWagons = count == kWagons;
  // wagonCount starts at 0, so the first trial always builds a wheel.
  if (count != wagonCount) BuildWheel(count);
  // Between trials the wheel stands still; it takes the speed earned so far.
  turning = false;
  trialSpeed = speed;
  for (int i = 0; i < kWagons; ++i) {
    wagons[i].StopAnimation();
    wagons[i].SetFrameIndex(0);
    wagons[i].visible = i < count;
    if (wagons[i].visible) targets.push_back(&wagons[i]);
  }
  return places;
}

uint32_t CParisWheel::ShowItem(int item, bool last) {
  Sprite& wagon = wagons[item];
  wagon.SetFrameIndex(0);
  // The wagon shows its lit frame for kLitMs and then returns to rest.
  wagon.StartAnimation({.rewindAtEnd = true});
  showSound->Play(0);
  return last ? kAfterLastWagonMs : kBetweenWagonsMs;
}

int CParisWheel::ItemAt(float x, float y) const {
  for (int i = 0; i < kWagons; ++i) {
    // The first visible wagon whose hit box holds the point wins; -1 when none does.
    if (wagons[i].visible && wagons[i].HitTest(x, y)) return i;
  }
  return -1;
}

void CParisWheel::ConfirmItem(int item) {
  rightItemSound->Play(0);
  Sprite& wagon = wagons[item];
  wagon.SetFrameIndex(0);
  wagon.StartAnimation({.rewindAtEnd = true});
}

const Sprite* CParisWheel::Item(int item) const {
  return item >= 0 && item < kWagons ? &wagons[item] : nullptr;
}

void CParisWheel::Notice(TrialMoment moment, int span) {
  switch (moment) {
    case TrialMoment::Started:
      // One piece of music at a time, a new one with each trial.
      if (musicOn) {
        music->StopAll();
        music->PlayNext();
      }
      turning = true;
      break;
    case TrialMoment::Wrong:
      // The wheel stops at once, so the marker stays on the wagon that was due.
      turning = false;
      break;
    case TrialMoment::Right:
      if (moon.FrameCount() > 0 && !moon.IsOnLastFrame()) moon.NextFrame();
      break;
    case TrialMoment::Mastered:
      // The counter is only raised at the longest span and tested for equality, so the speed rises
      // on exactly the second mastery there and never again; it takes effect from the next
      // LayOutTrial.
      if (span == kLargestSpan && ++topSpanMasteries == kMasteriesForSpeedUp) speed *= kSpeedUp;
      break;
  }
}

void CParisWheel::Update(uint32_t nowMs) {
  // The first call has no earlier time and moves nothing; unsigned subtraction keeps the step
  // right across a wrap of the millisecond clock.
  const uint32_t stepMs = clockStarted ? nowMs - lastMs : 0;
  clockStarted = true;
  lastMs = nowMs;
  if (turning) {
    // E.g. 8 degrees a second over a 250 ms step adds 2 degrees; fmod keeps the angle below 360.
    angle = std::fmod(angle + trialSpeed * static_cast<double>(stepMs) / 1000, 360.0);
    ShowTurn();
  }
  // Wagons animate while the wheel stands still too, so lit frames end on time.
  for (Sprite& wagon : wagons) wagon.Update(nowMs);
}

void CParisWheel::DrawBoard() const {
  // Wagons come last, over wheel and moon, so their lit frames are never covered.
  background.Draw();
  for (const Sprite& palm : palms) palm.Draw();
  turnedWheel.Draw();
  moon.Draw();
  for (const Sprite& wagon : wagons) wagon.Draw();
}
