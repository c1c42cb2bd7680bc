#pragma once
#include <vector>

#include "app/GameBase.h"
#include "audio/SoundSet.h"
#include "data/TrainingLevel.h"
#include "graphics/Sprite.h"
#include "screens/PlaceCursor.h"

// The reward screen. Each block of five training days has its own diploma, a
// picture with the trainee's name on it; the coins earned in the games buy
// stickers from the column on the right, which the trainee puts anywhere on
// the diploma by clicking (or dragging) them there. Placed stickers move
// again for free. Keyboard users step the column with Space and Enter, and
// carry a sticker along a grid of places with Space. What is placed is kept
// in the profile's diploma file of the block, and the coins in its main file.
// The diploma printer builds one in embedded mode only to paint diplomas.
class CDiploma : public CGameBase {
 public:
  static constexpr int kKinds = 5;
  static constexpr float kColumnCentreX = 720;
  static constexpr float kWideSticker = 150;  // shown at this width in the column
  static constexpr float kColumnGap = 10;
  static constexpr float kDragPixels = 8;  // a press that moved this far is a drag

  explicit CDiploma(const SceneServices& services);
  // Stores the coins, the date of the visit and the diploma (not when embedded).
  ~CDiploma() override;

  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  SceneId Update() override;
  // Hover and the carried sticker follow the pointer as its moves arrive
  // (and as the keyboard moves it): the window system's own reading of the
  // pointer can lag behind them.
  void TrackPointer() override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseUp(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;
  int KeyDown(int key, int keyData) override;
  int KeyUp(int key, int keyData) override;

  // A held Space repeats after this long, then at this pace.
  static constexpr uint32_t kRepeatDelayMs = 500, kRepeatMs = 120;

  // What one sticker costs: a level's price, or half the coins when they
  // would not buy two, and at least 1.
  static int PriceFor(TrainingLevel level, int coins);
  // The diploma of a training day: one for each block of five days.
  static int KindForDay(int trainingDayReached);

  // --- for the diploma printer ---------------------------------------------
  // Before Load: only paint, never store.
  void SetEmbedded() { embedded = true; }
  // Loads diploma kind's picture and stickers and places what its file records.
  void SetUpDiploma(int kind);
  // The diploma with its placed stickers, its left edge at target's x = 0.
  void PaintDiploma(cairo_t* target);
  void ReleaseStickers();

  // --- read by tests ---------------------------------------------------------
  int Price() const { return price; }
  int DiplomaIndex() const { return diplomaIndex; }
  int StickerCount() const { return static_cast<int>(stickers.size()); }
  const Sprite& StickerSprite(int number) const { return stickers[number].sprite; }
  bool IsPlaced(int number) const { return stickers[number].placed; }
  int DraggedSticker() const { return dragged; }
  const Sprite& Background() const { return background; }

 protected:
  // While a sticker is carried the ring rests: one-switch scanning walks the
  // sticker over the diploma instead.
  TargetRing* SteppedRing() override { return dragged >= 0 ? nullptr : &targetRing; }

 private:
  struct Sticker {
    Sprite sprite;
    bool placed = false;
  };

  // Shows the unplaced stickers in the column and lists what a keyboard user
  // can reach: the stickers the coins buy, the placed ones, the stop button.
  void LayOut();
  void PickUp(int number);
  // Puts the carried sticker down with its centre at (x, y); off the diploma
  // it goes back where it came from.
  void Drop(int x, int y);
  // Keeps a placed sticker whole on the diploma, wherever it was put or read from.
  void KeepOnDiploma(Sprite& sticker) const;
  void StepPlaceCursor();
  // Space's action: the next place of the ring, or of the carried sticker.
  void Step();
  // One-switch scanning's step time; 0 without it.
  uint32_t ScanMs() const;
  void ShowCoins();
  // The trainee's name and the block's days, on the diploma's banner.
  void WriteTitle();
  void DrawTitle() const;
  void ShowPriceBeside(const Sprite& sticker);
  // The sticker (not the carried one) under (x, y), or -1.
  int StickerAt(float x, float y) const;
  bool Usable(const Sticker& sticker) const { return sticker.sprite.pictureWidth > 0; }
  float BackgroundRight() const { return background.x + background.width; }
  float BackgroundBottom() const { return background.y + background.height; }
  // The diploma file first, then the coins: a save cut short in between
  // never takes coins for a sticker that is not kept.
  void Store();

  bool embedded = false;
  int diplomaIndex = 0;
  int shownKind = -1;  // the kind SetUpDiploma loaded
  int price = 0;
  std::vector<Sticker> stickers;
  int dragged = -1;
  bool pressPickedUp = false;  // the press that picked the sticker up is still down
  int pressX = 0, pressY = 0;
  bool dragMoved = false;
  bool changed = false;     // the diploma differs from its file
  bool priceShown = false;  // the pointer is on a sticker in the column
  PlaceCursor placeCursor;
  uint32_t nextPlaceStepAt = 0;  // one-switch scanning's next step of the carried sticker
  bool spaceHeld = false;
  uint32_t nextRepeatAt = 0;
  Sprite background, nameText, daysText, stopButton, bag, coin, extraMarker;
  SoundSet pickSound, wrongSound, coinSounds;
};
