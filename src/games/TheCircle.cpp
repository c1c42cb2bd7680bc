/*
 * Lays out and runs the circle game: eight two-picture lamps on a ring around a centre where one
 * of ten animal pictures can appear, with one call sound per animal. Each trial, DrawPlaces picks
 * the lamps to light, LayOutTrial deals animals onto the lamps and picks the question lamp,
 * ShowItem lights lamps and plays calls, Ask shows the question's animal, and ConfirmItem replays
 * a lamp. The lampAnimal and question fields set by LayOutTrial are read by every later step, so
 * LayOutTrial must run first in each trial.
 */
#include "games/TheCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "data/Options.h"
#include "platform/Area.h"
#include "platform/FileUtil.h"
#include "platform/MissingFiles.h"
#include "platform/Random.h"

namespace {

// Waits that ShowItem returns: the fixed gap between lamps, and what is added to the last call's
// length.
constexpr uint32_t kBetweenLampsMs = 1700, kAfterLastCallMs = 1800;
// Frame time given to the lit lamp picture, so a lit lamp stays lit this long before its animation
// rewinds.
constexpr unsigned kLitMs = 1000;

}  // namespace

void CTheCircle::Load(const BoardSetup& setup) {
  cairo_t* back = setup.back;
  background.LoadPicture(L"gfx\\thecircle\\background.png", back, Sprite::Drawing::Cached, 0);
  circle.LoadPicture(L"gfx\\thecircle\\circle.png", back, Sprite::Drawing::Cached, 0);
  // Centres the circle; a 300-pixel-wide picture gets x = 400 - 150 = 250.
  circle.SetPosition(kCentreX - circle.width / 2, kCentreY - circle.height / 2);

  // Animal k's picture and call are the k-th files of their folders.
  const bool senior = setup.options.senior;
  const std::wstring picturePattern =
      senior ? L"gfx\\senior\\thecircle\\instruments\\*.png" : L"gfx\\thecircle\\animals\\*.png";
  const std::wstring callPattern =
      senior ? L"sfx\\thecircle\\instruments\\*.wav" : L"sfx\\thecircle\\animals\\*.wav";
  CFileUtil pictures;
  pictures.List(picturePattern);
  // Fewer than ten leave some lamps empty or silent; the game still plays.
  if (pictures.Count() < kAnimals) ReportMissing("picture", picturePattern);
  // Bounded by both counts so a short listing never indexes past its files.
  for (int k = 0; k < kAnimals && k < pictures.Count(); ++k) {
    animals[k].LoadPicture(pictures.File(k), back, Sprite::Drawing::Cached, 0);
    animals[k].SetPosition(kCentreX - animals[k].width / 2, kCentreY - animals[k].height / 2);
  }
  // Every animal starts hidden; only Ask or ConfirmItem shows one.
  for (Sprite& animal : animals) animal.visible = false;
  calls = std::make_unique<SoundSet>(setup.voice);
  calls->OpenAll(callPattern);
  // An empty sound folder is not reported here; only a partial one is.
  if (calls->Count() > 0 && calls->Count() < kAnimals) ReportMissing("sound", callPattern);

  for (int i = 0; i < kLamps; ++i) {
    Sprite& lamp = lamps[i];
    lamp.LoadPicture(L"gfx\\thecircle\\ledoff.png", back, Sprite::Drawing::Cached, 0);
    lamp.LoadPicture(L"gfx\\thecircle\\ledon.png", back, Sprite::Drawing::Cached, kLitMs);
    // Lamp 0 at the top, then clockwise.
    const double angle = (-90.0 + 45.0 * i) * std::numbers::pi / 180.0;
    lamp.SetPosition(kCentreX + kRadius * static_cast<float>(std::cos(angle)) - lamp.width / 2,
                     kCentreY + kRadius * static_cast<float>(std::sin(angle)) - lamp.height / 2);
    lamp.SetHitBox(12, 12, 56, 56);
  }
  if (!senior) {
    // Only non-senior boards load one of the extra pictures, chosen at random.
    extra.LoadPicture(L"gfx\\thecircle\\extra" + std::to_wstring(RandomInRange(0, 2)) + L".png",
                      back, Sprite::Drawing::Cached, 0);
    extra.SetPosition(640, 170);
  }
}

std::wstring CTheCircle::LoadSurprise(Sprite& surprise, const BoardSetup& setup) {
  static const wchar_t* const kKinds[] = {L"bird", L"cat", L"snake"};
  // One random kind names both the reward frames and the returned sound.
  const std::wstring kind = kKinds[RandomInRange(0, 2)];
  surprise.LoadFrameSequence(L"gfx\\thecircle\\rewards\\" + kind + L"*.png", setup.back,
                             Sprite::Drawing::Cached, 300);
  surprise.SetPosition(Area::kWidth - surprise.width, Area::kHeight - surprise.height);
  surprise.visible = false;
  return L"sfx\\thecircle\\rewards\\" + kind + L".wav";
}

SpanChange CTheCircle::GrowSpan(int span, int direction, TrainingLevel) const {
  // The span rises by one per step up to eight; the direction passes through unchanged.
  return {std::min(kLargestSpan, span + 1), direction, false};
}

SequenceTable CTheCircle::TableFor(int) const {
  // The lamps of a trial are drawn afresh each time.
  return {L"", L"", kLamps};
}

std::vector<int> CTheCircle::DrawPlaces(int span, int) {
  // Span lamps in clockwise order from the top: all eight, less some at random.
  std::vector<int> places(kLamps);
  std::iota(places.begin(), places.end(), 0);
  // The survivors keep their ascending order, which is clockwise from the top: span 3 deletes five
  // random lamps of 0..7. Span 0 or below still leaves one lamp.
  while (static_cast<int>(places.size()) > std::max(span, 1)) {
    places.erase(places.begin() + RandomBelow(static_cast<int>(places.size())));
  }
  return places;
}

std::vector<int> CTheCircle::LayOutTrial(const std::vector<int>& places,
                                         std::vector<Sprite*>& targets) {
  for (Sprite& animal : animals) animal.visible = false;
  // Eight different animals of the ten, one under each lamp.
  std::array<int, kAnimals> shuffled;
  std::iota(shuffled.begin(), shuffled.end(), 0);
  // Fisher–Yates shuffle of all ten animals; the first eight go under the lamps, so two animals
  // sit out each trial.
  for (int i = kAnimals - 1; i > 0; --i) std::swap(shuffled[i], shuffled[RandomBelow(i + 1)]);
  std::copy_n(shuffled.begin(), kLamps, lampAnimal.begin());
  for (Sprite& lamp : lamps) {
    lamp.StopAnimation();
    lamp.SetFrameIndex(0);
    // All eight lamps become targets, not only those in the sequence.
    targets.push_back(&lamp);
  }
  // The question: an inner lamp of the sequence at least as often as the
  // first or the last, since those two are drawn again once.
  const int count = static_cast<int>(places.size());
  // With four lamps, each end is kept only if the redraw lands on it: 1/2 × 1/4 = 1/8, while each
  // inner lamp gets 1/4 + 1/2 × 1/4 = 3/8. With one or two lamps every pick is an end.
  int k = RandomBelow(count);
  if (k == 0 || k == count - 1) k = RandomBelow(count);
  // The question is a lamp number, not a position in the sequence.
  question = places[static_cast<size_t>(k)];
  return places;
}

void CTheCircle::LightLamp(int lamp) {
  // Rewinding first lets a lamp that is still lit start over.
  lamps[lamp].SetFrameIndex(0);
  lamps[lamp].StartAnimation({.rewindAtEnd = true});
}

uint32_t CTheCircle::ShowItem(int item, bool last) {
  for (Sprite& animal : animals) animal.visible = false;
  LightLamp(item);
  const int animal = lampAnimal[item];
  calls->Play(animal);
  // After the last lamp the wait covers its whole call plus kAfterLastCallMs before the question
  // comes.
  return last ? static_cast<uint32_t>(calls->Length(animal)) + kAfterLastCallMs : kBetweenLampsMs;
}

void CTheCircle::ShowAnimalOf(int lamp) {
  for (Sprite& animal : animals) animal.visible = false;
  animals[lampAnimal[lamp]].visible = true;
}

std::vector<int> CTheCircle::Ask(const std::vector<int>&) {
  // The animal asked about appears in the middle, silent.
  ShowAnimalOf(question);
  // The expected answer is the single question lamp.
  return {question};
}

int CTheCircle::ItemAt(float x, float y) const {
  for (int i = 0; i < kLamps; ++i) {
    if (lamps[i].HitTest(x, y)) return i;
  }
  return -1;
}

// Shows the clicked lamp's animal in the middle, replacing the question's.
void CTheCircle::ConfirmItem(int item) {
  // Right: the lamp lights and its animal calls once more.
  ShowAnimalOf(item);
  LightLamp(item);
  calls->Play(lampAnimal[item]);
}

const Sprite* CTheCircle::Item(int item) const {
  // Returns null for any number outside 0..7.
  return item >= 0 && item < kLamps ? &lamps[item] : nullptr;
}

int CTheCircle::AnimalShown() const {
  for (int k = 0; k < kAnimals; ++k) {
    // ShowAnimalOf leaves at most one animal visible, so the first found is the one shown.
    if (animals[k].visible) return k;
  }
  return -1;
}

void CTheCircle::Update(uint32_t nowMs) {
  // Only the lamps animate; the animals are still pictures.
  for (Sprite& lamp : lamps) lamp.Update(nowMs);
}

void CTheCircle::DrawBoard() const {
  background.Draw();
  circle.Draw();
  extra.Draw();
  for (const Sprite& animal : animals) animal.Draw();
  for (const Sprite& lamp : lamps) lamp.Draw();
}
