#pragma once
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "TestPictures.h"
#include "graphics/Sprite.h"
#include "training/GameRegistry.h"
#include "training/TrainingBoard.h"

// A game made for the engine's tests, and the proof that a game needs no
// more than its board and its registry row: eight plain squares in a row,
// one per place, with no pictures or sounds of their own. Spans grow by one
// up to eight; it never turns backward by itself. Its rules can take the
// other choices a game has. It keeps the moments of the trials it was told of.
struct StubRules {
  bool playsBackward = true;
  bool keepsConfirmedItems = false;
  int asks = -1;                // asks for the whole sequence, or only for its item at this place
  bool withoutTables = false;   // the places are drawn at random, as a board without tables has them
  bool ownPlaces = false;       // draws its places itself (the first span places, backwards)
};

class StubBoard final : public TrainingBoard {
 public:
  static constexpr int kItems = 8;

  explicit StubBoard(StubRules rules = {}) : rules_(rules) {}
  static constexpr uint32_t kBetweenItemsMs = 1000, kAfterLastItemMs = 1200;

  void Load(const BoardSetup&) override {
    for (Sprite& item : items) {
      item.SetSize(60, 60);
      item.visible = false;
    }
  }
  int LargestSpan() const override { return kItems; }
  int VisibleItems() const override { return kItems; }
  SpanChange GrowSpan(int span, int direction, TrainingLevel) const override {
    return {std::min(kItems, span + 1), direction, false};
  }
  bool PlaysBackward() const override { return rules_.playsBackward; }
  bool KeepsConfirmedItems() const override { return rules_.keepsConfirmedItems; }
  SequenceTable TableFor(int) const override {
    if (rules_.withoutTables || rules_.ownPlaces) return {L"", L"", kItems};
    return {L"data\\pos\\stub\\", L"stub.txt", kItems};
  }
  std::vector<int> DrawPlaces(int span, int places) override {
    if (!rules_.ownPlaces) return TrainingBoard::DrawPlaces(span, places);
    std::vector<int> own;
    for (int place = span - 1; place >= 0; --place) own.push_back(place);
    return own;
  }
  std::vector<int> Ask(const std::vector<int>& shown) override {
    ++responsesStarted;
    if (rules_.asks < 0) return shown;
    return {shown[static_cast<size_t>(rules_.asks)]};
  }
  // Item n stands at place n.
  std::vector<int> LayOutTrial(const std::vector<int>& places,
                               std::vector<Sprite*>& targets) override {
    for (int k = 0; k < kItems; ++k) {
      items[k].SetPosition(40.0f + 90.0f * static_cast<float>(k), 300);
      items[k].visible = std::find(places.begin(), places.end(), k) != places.end();
      if (items[k].visible) targets.push_back(&items[k]);
    }
    return places;
  }
  uint32_t ShowItem(int, bool last) override { return last ? kAfterLastItemMs : kBetweenItemsMs; }
  int ItemAt(float x, float y) const override {
    for (int k = 0; k < kItems; ++k) {
      if (items[k].visible && items[k].HitTest(x, y)) return k;
    }
    return -1;
  }
  void ConfirmItem(int item) override { items[item].visible = rules_.keepsConfirmedItems; }
  const Sprite* Item(int item) const override {
    return item >= 0 && item < kItems ? &items[item] : nullptr;
  }
  void Notice(TrialMoment moment, int span) override { moments.emplace_back(moment, span); }
  void EndRun() override { ++runsEnded; }
  void DrawBoard() const override {}

  // What a board may add, for the engine's tests of it: the digit keys 1 to 8
  // press items 0 to 7, a celebration before the praise, its own steps when
  // the answer starts and after a wrong one, and an entrance.
  int ItemForKey(int key) const override {
    return keys && key >= '1' && key < '1' + kItems ? key - '1' : -1;
  }
  uint32_t CelebrateTrial() override { return celebrationMs; }
  std::wstring LoadSurprise(Sprite& surprise, const BoardSetup&) override {
    if (surprise_ == Surprise::None) return L"";
    surprise.SetSize(40, 40);
    surprise.visible = false;
    return L"sfx\\stub\\surprise.wav";
  }
  bool StartSurprise(Sprite& surprise) override {
    if (surprise_ != Surprise::StartedByTheBoard) return false;
    ++surprisesStarted;
    surprise.StartAnimation({.loop = true});
    return true;
  }
  void AfterWrong() override { ++afterWrongs; }
  bool Entering() const override { return entering && *entering; }

  enum class Surprise { None, PlayedOnce, StartedByTheBoard };
  void SetSurprise(Surprise surprise) { surprise_ = surprise; }

  bool keys = false;
  uint32_t celebrationMs = 0;
  const bool* entering = nullptr;
  int responsesStarted = 0, afterWrongs = 0, surprisesStarted = 0, runsEnded = 0;
  std::vector<std::pair<TrialMoment, int>> moments;

 private:
  std::array<Sprite, kItems> items;
  StubRules rules_;
  Surprise surprise_ = Surprise::None;
};

// The stub plays in the first game's place of the profile and the statistics.
inline const GameEntry& StubGame() {
  static const GameEntry entry{1, L"stub", [] { return std::make_unique<StubBoard>(); }, {0}};
  return entry;
}

// The stub with other rules, in the same place.
inline GameEntry StubGameWith(StubRules rules) {
  return {1, L"stub", [rules] { return std::make_unique<StubBoard>(rules); }, {0}};
}

// The stub's sequence tables, a few blocks per span, and the start button,
// which cannot be pressed without its picture.
inline void WriteStubFiles(TestFolder& folder) {
  for (int span = 1; span <= StubBoard::kItems; ++span) {
    std::string table = "\xEF\xBB\xBF";
    for (int block = 0; block < 3; ++block) {
      for (int i = 0; i < span; ++i)
        table += std::to_string((i + block) % StubBoard::kItems) + "\r\n";
    }
    folder.Write("data/pos/stub/" + std::to_string(span) + "stub.txt", table);
  }
  for (const char* picture : {"buttons/startbutton0", "buttons/startbutton1"}) {
    WritePicture(folder, std::string("gfx/") + picture + ".png", 120, 64, 0, 1, 0);
  }
}
