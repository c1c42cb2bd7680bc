#include "games/Zoo.h"

#include <algorithm>

#include "platform/Area.h"
#include "platform/Random.h"

namespace {

constexpr uint32_t kBetweenAnimalsMs = 1400, kAfterLastCallMs = 1800;
constexpr float kSurpriseSpeed = 225;  // pixels a second
constexpr float kSurpriseY = 350;

// Where an animal lives, where it takes clicks, and how its moving pose
// runs: every frame lasts frameMs unless another time is listed for it; a
// frame of 0 ms passes at once.
struct FrameTime {
  int frame;
  unsigned ms;
};
struct AnimalLayout {
  unsigned frameMs;
  std::array<FrameTime, 2> own;  // frame -1: none
  float x, y;
  float hitX, hitY, hitWidth, hitHeight;
};

constexpr AnimalLayout kLayout[CZoo::kAnimals] = {
    {200, {{{0, 100}, {1, 300}}}, 55, 100, 30, 25, 115, 98},   // parrot
    {0, {{{1, 500}, {-1, 0}}}, 250, 225, 50, 15, 115, 75},     // lion
    {0, {{{1, 500}, {-1, 0}}}, 470, 140, 10, 15, 100, 100},    // camel
    {100, {{{2, 700}, {-1, 0}}}, 600, 65, 30, 15, 110, 85},    // elephant
    {100, {{{-1, 0}, {-1, 0}}}, 85, 275, 12, 15, 95, 95},      // monkey
    {100, {{{-1, 0}, {-1, 0}}}, 305, 325, 10, 30, 100, 98},    // wasp
    {100, {{{2, 300}, {4, 200}}}, 450, 260, 30, 23, 110, 93},  // zebra
    {100, {{{-1, 0}, {-1, 0}}}, 615, 185, 50, 15, 67, 95},     // owl
    {100, {{{-1, 0}, {-1, 0}}}, 425, 485, 35, 5, 115, 80},     // frog
    {100, {{{-1, 0}, {-1, 0}}}, 580, 390, 63, 13, 110, 95},    // snake
};

// The animals out at the start of a run, by level.
int VisibleFor(TrainingLevel level) {
  switch (level) {
    case TrainingLevel::Easy:
      return 6;
    case TrainingLevel::Medium:
      return 8;
    default:
      return 10;
  }
}

std::wstring Wide(const char* text) {
  return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

const char* const CZoo::kNames[kAnimals] = {"parrot", "lion",  "camel", "elephant", "monkey",
                                            "wasp",   "zebra", "owl",   "frog",     "snake"};

void CZoo::Load(const BoardSetup& setup) {
  cairo_t* back = setup.back;
  background.LoadPicture(L"gfx\\zoo\\background.png", back, Sprite::Drawing::Cached, 0);
  for (int k = 0; k < kAnimals; ++k) {
    const AnimalLayout& layout = kLayout[k];
    const std::wstring name = Wide(kNames[k]);
    Sprite& animal = animals[k];
    animal.LoadFrameSequence(L"gfx\\zoo\\animals\\" + name + L"*.png", back,
                             Sprite::Drawing::Cached, layout.frameMs);
    for (const FrameTime& own : layout.own) {
      if (own.frame >= 0 && own.frame < animal.FrameCount()) {
        animal.SetFrameDuration(own.frame, own.ms);
      }
    }
    animal.SetPosition(layout.x, layout.y);
    // Without its picture an animal still takes clicks in its box, and the
    // keyboard ring, which aims at a sprite's middle, still finds it there.
    animal.SetHitBox(layout.hitX, layout.hitY, layout.hitWidth, layout.hitHeight);
    if (animal.FrameCount() == 0) {
      animal.SetSize(2 * layout.hitX + layout.hitWidth, 2 * layout.hitY + layout.hitHeight);
    }
    animal.visible = false;
    calls[k] = std::make_unique<SoundSet>(setup.voice);
    calls[k]->Open(L"sfx\\zoo\\" + name + L".wav");
  }
  rightItemSound = std::make_unique<SoundSet>(setup.audio);
  rightItemSound->Open(L"sfx\\correct.wav");
}

std::wstring CZoo::LoadSurprise(Sprite& surprise, const BoardSetup& setup) {
  // The bird flies in from the left, the bee from the right.
  const bool bird = RandomInRange(0, 1) == 0;
  const std::wstring kind = bird ? L"bird" : L"bee";
  surprise.LoadFrameSequence(L"gfx\\zoo\\rewards\\" + kind + L"*.png", setup.back,
                             Sprite::Drawing::Cached, bird ? 400 : 250);
  surprise.SetPosition(bird ? -100.0f : static_cast<float>(Area::kWidth) + 5, kSurpriseY);
  surprise.visible = false;
  surpriseSpeed = bird ? kSurpriseSpeed : -kSurpriseSpeed;
  return L"sfx\\zoo\\rewards\\" + kind + L".wav";
}

bool CZoo::StartSurprise(Sprite& surprise) {
  surprise.SetVelocity(surpriseSpeed, 0);
  surprise.StartAnimation({.loop = true});
  return true;
}

int CZoo::BeginRun(int span, int, TrainingLevel level) {
  visibleCount = VisibleFor(level);
  if (visibleCount < span) visibleCount = span < 9 ? 8 : 10;
  return 0;
}

void CZoo::Notice(TrialMoment moment, int span) {
  // The longest sequence the animals out allow is mastered: two more come out.
  if (moment == TrialMoment::Mastered && (span == 6 || span == 8) && span == visibleCount) {
    visibleCount += 2;
  }
}

SpanChange CZoo::GrowSpan(int span, int direction, TrainingLevel) const {
  return {std::min(span + 1, visibleCount), direction, false};
}

SequenceTable CZoo::TableFor(int) const {
  return {L"data\\pos\\zoo\\10pos\\", L"animals.txt", kAnimals};
}

std::vector<int> CZoo::LayOutTrial(const std::vector<int>& places, std::vector<Sprite*>& targets) {
  for (Sprite& animal : animals) {
    animal.visible = false;
    animal.StopAnimation();
    animal.SetFrameIndex(0);
  }
  int shown = 0;
  for (const int k : places) {
    if (k < 0 || k >= kAnimals || animals[k].visible) continue;
    animals[k].visible = true;
    ++shown;
  }
  // The others out are drawn at random from the animals still in.
  std::vector<int> hidden;
  for (int k = 0; k < kAnimals; ++k) {
    if (!animals[k].visible) hidden.push_back(k);
  }
  for (int i = static_cast<int>(hidden.size()) - 1; i > 0; --i) {
    std::swap(hidden[static_cast<size_t>(i)], hidden[static_cast<size_t>(RandomBelow(i + 1))]);
  }
  for (size_t i = 0; i < hidden.size() && shown < visibleCount; ++i, ++shown) {
    animals[hidden[i]].visible = true;
  }
  // Keyboard and switch users step through the animals out, in the zoo's order.
  for (Sprite& animal : animals) {
    if (animal.visible) targets.push_back(&animal);
  }
  return places;
}

void CZoo::Move(int animal) {
  animals[animal].SetFrameIndex(0);
  animals[animal].StartAnimation({.rewindAtEnd = true});
}

uint32_t CZoo::ShowItem(int item, bool last) {
  if (item < 0 || item >= kAnimals) return kBetweenAnimalsMs;
  Move(item);
  calls[item]->Play(0);
  return last ? static_cast<uint32_t>(calls[item]->Length(0)) + kAfterLastCallMs
              : kBetweenAnimalsMs;
}

int CZoo::ItemAt(float x, float y) const {
  for (int k = 0; k < kAnimals; ++k) {
    if (animals[k].visible && animals[k].HitTest(x, y)) return k;
  }
  return -1;
}

void CZoo::ConfirmItem(int item) {
  rightItemSound->Play(0);
  Move(item);
}

const Sprite* CZoo::Item(int item) const {
  return item >= 0 && item < kAnimals ? &animals[item] : nullptr;
}

void CZoo::Update(uint32_t nowMs) {
  for (Sprite& animal : animals) animal.Update(nowMs);
}

void CZoo::DrawBoard() const {
  background.Draw();
  for (const Sprite& animal : animals) animal.Draw();
}
