/*
 * Runs the treasure game on top of SpokenNumberBoard, with the "treasure" folder and coins.txt.
 * Load sets up the beach, the chest's lid frames and the coin keypad. Each trial, LayOutTrial
 * shuts the lid, Ask opens it, and the coins are drawn only once the lid is far enough open.
 * CelebrateTrial and AfterWrong both run the lid back shut.
 */
#include "games/Treasure.h"

#include "data/Options.h"
#include "platform/Area.h"
#include "platform/Random.h"

namespace {

constexpr unsigned kChestFrameMs = 300;
constexpr unsigned kSurpriseFrameMs = 250;

}  // namespace

CTreasure::CTreasure() : SpokenNumberBoard(L"treasure", L"coins.txt") {}

void CTreasure::Load(const BoardSetup& setup) {
  cairo_t* back = setup.back;
  background.LoadPicture(setup.options.senior ? L"gfx\\senior\\treasure\\background.png"
                                              : L"gfx\\treasure\\background.png",
                         back, Sprite::Drawing::Cached, 0);
  chest.LoadFrameSequence(L"gfx\\treasure\\chest*.png", back, Sprite::Drawing::Cached,
                          kChestFrameMs);
  chest.SetPosition(kChestX, kChestY);
  keypad.Load(L"gfx\\buttons\\coins\\", back, 4, 4, 46, 47);
  keypad.PlaceInRows(kFirstCoinX, kFirstCoinY, 0, kCoinRowStep);
  LoadSounds(setup);
}

std::wstring CTreasure::LoadSurprise(Sprite& surprise, const BoardSetup& setup) {
  static const wchar_t* const kAnimals[] = {L"rabbit", L"bat", L"snake"};
  const std::wstring animal = kAnimals[RandomInRange(0, 2)];
  surprise.LoadFrameSequence(L"gfx\\treasure\\rewards\\" + animal + L"*.png", setup.back,
                             Sprite::Drawing::Cached, kSurpriseFrameMs);
  // The rabbit stops to wave.
  if (animal == L"rabbit") surprise.SetFrameDuration(7, 500);
  surprise.SetPosition(Area::kWidth - surprise.width, Area::kHeight - surprise.height);
  surprise.visible = false;
  return L"sfx\\treasure\\rewards\\" + animal + L".wav";
}

int CTreasure::BeginRun(int span, int, TrainingLevel level) {
  ChooseKeypad(span, level);
  // The level decides the direction, whatever the last run ended in.
  return level == TrainingLevel::Easy ? 0 : 1;
}

std::vector<int> CTreasure::LayOutTrial(const std::vector<int>& places,
                                        std::vector<Sprite*>& targets) {
  chest.StopAnimation();
  // Shutting the lid here hides the coins while the numbers are spoken.
  chest.SetFrameIndex(0);
  answering = false;
  return LayOutKeypad(places, targets);
}

std::vector<int> CTreasure::Ask(const std::vector<int>& shown) {
  // The lid opens once and stays open.
  chest.SetFrameIndex(0);
  // Plays the lid forward once; CoinsShown turns true after frame 2.
  chest.StartAnimation({});
  answering = true;
  return shown;
}

void CTreasure::ConfirmItem(int item) {
  PlayRightButton();
  keypad.Press(item);
}

void CTreasure::CloseChest() {
  // From wherever the lid is: a quick answer comes while it is still opening.
  if (chest.frameIndex > 0) chest.StartAnimation({.step = -1});
}

uint32_t CTreasure::CelebrateTrial() {
  answering = false;
  CloseChest();
  return 0;
}

void CTreasure::AfterWrong() {
  answering = false;
  CloseChest();
}

void CTreasure::Update(uint32_t nowMs) {
  chest.Update(nowMs);
  keypad.Update(nowMs);
}

void CTreasure::DrawBoard() const {
  background.Draw();
  chest.Draw();
  // Tied to the lid frame, so the coins vanish as the closing lid passes frame 2.
  if (CoinsShown()) keypad.Draw();
}
