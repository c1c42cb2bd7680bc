/*
 * Runs the diploma screen, where a trainee buys stickers with coins and places them on a diploma
 * chosen by training day. Load picks the kind; SetUpDiploma loads the background, the sticker
 * pictures and their stored places, then LayOut puts unplaced stickers in a column and rebuilds
 * targetRing for switch scanning. A click or Return picks a sticker up and Drop puts it down,
 * charging the price the first time it lands on the diploma and storing at once. Update drives
 * timed stepping and hover feedback, Draw paints the screen, and PaintDiploma paints only the
 * diploma onto another surface.
 */
#include "screens/Diploma.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/Profile.h"
#include "data/Saturating.h"
#include "platform/Area.h"
#include "platform/FileUtil.h"

namespace {

// Draw uses bits 16 to 23, 8 to 15 and 0 to 7 as red, green and blue.
constexpr uint32_t kScreenColour = 0xFF004184;
constexpr uint32_t kBlack = 0xFF000000, kInk = 0xFF3B2A25, kLabelColour = 0xFFFFFFE1;
constexpr float kBagX = 0, kBagY = 475;
// Where the coins are written on the bag (its middle, below the ribbon).
constexpr float kBagNumberX = 68, kBagNumberY = 82;
// Fixed x of the price coin; its y follows the hovered sticker.
constexpr float kCoinX = 615;
constexpr int kBagNumberPixels = 22, kPricePixels = 18;
// The name sits on the banner painted across the top of every diploma, the
// days of the block just below it.
constexpr float kNameCentreY = 53, kDaysCentreY = 101, kNameWidth = 250;
constexpr int kNamePixels = 26, kDaysPixels = 16;
constexpr int kStickerOutline = 4;
// Each diploma kind covers this many training days; KindForDay and WriteTitle both depend on it.
constexpr int kDaysPerDiploma = 5;

// Kind 2, for example, gives gfx\diploma\2\.
std::wstring Folder(int kind) {
  return L"gfx\\diploma\\" + std::to_wstring(kind) + L"\\";
}

}  // namespace

CDiploma::CDiploma(const SceneServices& services)
    : CGameBase(services),
      pickSound(services.platform.audio),
      wrongSound(services.platform.audio),
      coinSounds(services.platform.audio) {}

CDiploma::~CDiploma() {
  // An embedded instance loads no pictures (Load returns early), so it has nothing of its own to
  // store.
  if (!embedded && profile) Store();
}

void CDiploma::Store() {
  // Sticker records are written only for the diploma of the trainee's current kind and only after
  // a change; changed is cleared only on a successful write, so a failed write is retried by the
  // next Store. The profile is saved either way.
  if (changed && shownKind == diplomaIndex) {
    std::vector<DiplomaSticker> records(stickers.size());
    for (size_t i = 0; i < stickers.size(); ++i) {
      records[i] = {stickers[i].placed, stickers[i].sprite.x, stickers[i].sprite.y};
    }
    if (profile->WriteDiploma(diplomaIndex, records)) changed = false;
  }
  profile->Save(true, false, false);
}

// Easy costs 17 and Medium 19, anything else 21, while the balance covers two stickers. Below that
// the price is half the balance: Easy with 40 coins costs 17, with 20 coins 10, and with 0 or 1
// coin it costs 1.
int CDiploma::PriceFor(TrainingLevel level, int coins) {
  int levelPrice = 21;
  if (level == TrainingLevel::Easy) levelPrice = 17;
  if (level == TrainingLevel::Medium) levelPrice = 19;
  if (coins >= 2 * levelPrice) return levelPrice;
  return std::max(coins / 2, 1);
}

// Day 1 to 5 gives kind 0 and day 6 gives kind 1. Day 0 or less also gives 0, and late days stay
// at the last kind.
int CDiploma::KindForDay(int trainingDayReached) {
  return std::min(std::max(trainingDayReached - 1, 0) / kDaysPerDiploma, kKinds - 1);
}

int CDiploma::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  targetRing.SetWindow(&window);
  // With one-contact scanning the ring steps by itself every scantime; ScanMs reads that same
  // value as seconds.
  if (profile->options.onecontact) {
    targetRing.SetStepInterval(static_cast<float>(profile->options.scantime));
  }
  diplomaIndex = KindForDay(profile->TrainingDayReached());
  // Embedded use needs only the kind and the ring; pictures, sounds and the date are left alone.
  if (embedded) return 1;

  stopButton.LoadPicture(L"gfx\\buttons\\stop.png", back, Sprite::Drawing::Cached, 0);
  stopButton.SetPosition(10, 20);
  bag.LoadPicture(L"gfx\\diploma\\bag0.png", back, Sprite::Drawing::Cached, 0);
  bag.SetPosition(kBagX, kBagY);
  bag.SetFont(kBagNumberPixels, Sprite::FontStyle::Bold);
  bag.SetTextColor(kBlack);
  bag.SetTextColors(kLabelColour, kBlack);
  coin.LoadPicture(L"gfx\\diploma\\coin.png", back, Sprite::Drawing::Cached, 0);
  coin.SetFont(kPricePixels, Sprite::FontStyle::Bold);
  coin.SetTextColor(kBlack);
  if (profile->options.extraframe) {
    extraMarker.LoadPicture(L"gfx\\interface\\extramarker.png", back, Sprite::Drawing::Cached, 0);
    // Parked at 810, 610, outside the 800 x 600 area, so it stays unseen until TrackPointer moves
    // it onto a target.
    extraMarker.SetPosition(810, 610);
  }
  pickSound.Open(L"sfx\\start.wav");
  wrongSound.Open(L"sfx\\wrong.wav");
  coinSounds.OpenAll(L"sfx\\coin*.wav");
  SetUpDiploma(diplomaIndex);
  ShowCoins();
  // Reads the real pointer so the first hover check uses its true position, not 0, 0.
  platform.pointer.Position(cursorX, cursorY);
  PlayIntro(Scene::Diploma);
  // The menu offers the bag once a day.
  profile->lastDiplomaDate = profile->Today();
  return 1;
}

void CDiploma::SetUpDiploma(int kind) {
  // Must come before stickers is rebuilt, because targetRing holds pointers to the sticker
  // sprites.
  ReleaseStickers();
  shownKind = kind;
  changed = false;
  // Fixed for this setup; Drop lowers the balance but does not recompute the price.
  price = PriceFor(profile->level, profile->coinBalance);
  coin.SetNumber(price);
  const std::wstring folder = Folder(kind);
  background.Clear();
  background.LoadPicture(folder + L"background.png", backGraphics, Sprite::Drawing::Cached, 0);
  // Centres the diploma picture in the area.
  background.SetPosition(Area::kWidth / 2.0f - background.width / 2,
                         Area::kHeight / 2.0f - background.height / 2);

  CFileUtil files;
  files.List(folder + L"item*.png");
  // Stickers follow the file listing order, and ReadDiploma fills records by the same indices, so
  // each stored place lands on the sticker with that index.
  stickers.resize(static_cast<size_t>(files.Count()));
  for (int i = 0; i < files.Count(); ++i) {
    Sprite& sprite = stickers[i].sprite;
    // Drawn scaled while a wide one waits in the column.
    sprite.LoadPicture(files.File(i), backGraphics, Sprite::Drawing::Transformed, 0);
    sprite.SetOutlineColor(kBlack);
    sprite.SetOutlineWidth(kStickerOutline);
  }
  std::vector<DiplomaSticker> records(stickers.size());
  profile->ReadDiploma(kind, records);
  for (size_t i = 0; i < stickers.size(); ++i) {
    // A sticker whose picture cannot be read stays placed, unseen, so that
    // storing the diploma keeps it.
    if (!records[i].placed) continue;
    Sprite& sprite = stickers[i].sprite;
    // A hand-edited file may hold any number; whatever it says, the sticker
    // stays on the diploma.
    const auto near = [](double value) { return static_cast<float>(std::clamp(value, -1e6, 1e6)); };
    sprite.SetPosition(near(records[i].x), near(records[i].y));
    // A stored place is clamped so the sticker lies within the diploma picture.
    KeepOnDiploma(sprite);
    stickers[i].placed = true;
  }
  WriteTitle();
  // Runs after the placed flags are set, so only unplaced stickers go into the column.
  LayOut();
}

void CDiploma::WriteTitle() {
  // For kind 1, first is 6 and the line reads the prefix followed by 6–10.
  const int first = shownKind * kDaysPerDiploma + 1;
  nameText.SetSurface(backGraphics);
  nameText.SetFont(kNamePixels, Sprite::FontStyle::Bold);
  nameText.SetTextColor(kInk);
  // Fits the name into 250 pixels.
  nameText.SetTextFitted(profile->name, kNameWidth);
  daysText.SetSurface(backGraphics);
  daysText.SetFont(kDaysPixels, Sprite::FontStyle::Bold);
  daysText.SetTextColor(kInk);
  daysText.SetText(profile->Text(TextId::DaysPrefix) + std::to_wstring(first) + L"\u2013" +
                   std::to_wstring(first + kDaysPerDiploma - 1));
  // Both lines are centred on the diploma horizontally, and each sits at its offset below the
  // diploma's top edge.
  for (auto [text, centreY] : {std::pair{&nameText, kNameCentreY}, {&daysText, kDaysCentreY}}) {
    text->SetTextPosition(background.CenterX() - text->captionWidth / 2,
                          background.y + centreY - text->captionHeight / 2);
  }
}

void CDiploma::ReleaseStickers() {
  targetRing.Clear();
  stickers.clear();
  dragged = -1;
}

// With the diploma from x 100 to 700 and a sticker 50 wide, x is clamped to 100 to 650. A sticker
// wider than the diploma is held at its left edge by the max.
void CDiploma::KeepOnDiploma(Sprite& sticker) const {
  const float right = std::max(background.x, BackgroundRight() - sticker.width);
  const float bottom = std::max(background.y, BackgroundBottom() - sticker.height);
  sticker.SetPosition(std::clamp(sticker.x, background.x, right),
                      std::clamp(sticker.y, background.y, bottom));
}

// Stacks unplaced, usable stickers from y 0 down. With heights 80 and 60, the second starts at 80
// plus kColumnGap.
void CDiploma::LayOut() {
  float y = 0;
  for (Sticker& sticker : stickers) {
    Sprite& sprite = sticker.sprite;
    if (sticker.placed || !Usable(sticker)) continue;
    if (sprite.pictureWidth >= kWideSticker) {
      // Scales the picture to kWideSticker wide and keeps its height-to-width ratio.
      sprite.SetSize(kWideSticker, sprite.pictureHeight * kWideSticker / sprite.pictureWidth);
      sprite.SetPosition(BackgroundRight() + 5, y);
    } else {
      sprite.SetSize(sprite.pictureWidth, sprite.pictureHeight);
      sprite.SetPosition(kColumnCentreX - sprite.width / 2, y);
    }
    y += sprite.height + kColumnGap;
  }
  targetRing.Clear();
  const float bottom = BackgroundBottom();
  // Unplaced stickers enter the scan ring only when the balance covers the price, and only those
  // starting above the diploma's bottom edge. Placed ones always enter, since moving them is free.
  // The scan order is unplaced stickers, then placed ones, then the stop button.
  if (profile->coinBalance >= price) {
    for (Sticker& sticker : stickers) {
      if (!sticker.placed && Usable(sticker) && sticker.sprite.y < bottom) {
        targetRing.Add(&sticker.sprite);
      }
    }
  }
  for (Sticker& sticker : stickers) {
    if (sticker.placed && Usable(sticker) && sticker.sprite.y < bottom) {
      targetRing.Add(&sticker.sprite);
    }
  }
  if (profile->options.usestop) targetRing.Add(&stopButton);
}

void CDiploma::ShowCoins() {
  // The spaces widen the label drawn behind the number.
  bag.SetText(L" " + std::to_wstring(profile->coinBalance) + L" ");
  bag.SetTextPosition(bag.x + kBagNumberX - bag.captionWidth / 2,
                      bag.y + kBagNumberY - bag.captionHeight / 2);
}

SceneId CDiploma::Update() {
  CGameBase::Update();
  const uint32_t now = platform.clock.Milliseconds();
  // While a sticker is held and one-contact scanning is on, the place cursor steps every ScanMs.
  if (dragged >= 0 && ScanMs() > 0 && IsAfter(now, nextPlaceStepAt)) {
    StepPlaceCursor();
    nextPlaceStepAt = now + ScanMs();
    if (profile->options.sound) PlayScanTick();
  }
  // A held Space repeats the step, first after kRepeatDelayMs (set in KeyDown), then every
  // kRepeatMs.
  if (spaceHeld && IsAfter(now, nextRepeatAt)) {
    Step();
    nextRepeatAt = now + kRepeatMs;
  }
  TrackPointer();
  return nextScene;
}

uint32_t CDiploma::ScanMs() const {
  // Zero turns off timed stepping; a scantime of 2 gives 2000 ms.
  return profile->options.onecontact ? static_cast<uint32_t>(profile->options.scantime) * 1000 : 0;
}

void CDiploma::TrackPointer() {
  const float px = static_cast<float>(cursorX), py = static_cast<float>(cursorY);
  // The marker is parked off the area each frame and brought back only when the pointer is over a
  // target.
  extraMarker.SetPosition(810, 610);
  if (dragged >= 0) {
    priceShown = false;
    platform.pointer.SetCursor(CursorShape::Hand);
    return;
  }
  for (Sticker& sticker : stickers) sticker.sprite.hovered = 0;
  const int under = StickerAt(px, py);
  // The price only shows for a sticker that is not yet paid for.
  priceShown = under >= 0 && !stickers[under].placed;
  if (under >= 0) stickers[under].sprite.hovered = 1;
  if (priceShown) ShowPriceBeside(stickers[under].sprite);
  const bool onStop = profile->options.usestop && stopButton.HitTest(px, py);
  platform.pointer.SetCursor(under >= 0 || onStop ? CursorShape::Hand : CursorShape::Arrow);
  if (under >= 0 || onStop) {
    extraMarker.SetPosition(px - extraMarker.width / 2, py - extraMarker.height / 2);
  }
}

void CDiploma::ShowPriceBeside(const Sprite& sticker) {
  // At a fixed x, and centred on the sticker's height, with the price centred on the coin.
  coin.SetPosition(kCoinX, sticker.CenterY() - coin.height / 2);
  coin.SetTextPosition(coin.CenterX() - coin.captionWidth / 2,
                       coin.CenterY() - coin.captionHeight / 2);
}

int CDiploma::StickerAt(float x, float y) const {
  for (int i = 0; i < StickerCount(); ++i) {
    // Returns the first hit in index order and skips the held sticker, so it can never hit itself.
    if (i != dragged && Usable(stickers[i]) && stickers[i].sprite.HitTest(x, y)) return i;
  }
  return -1;
}

void CDiploma::DrawTitle() const {
  // With no diploma picture, the title is not drawn.
  if (background.pictureWidth <= 0) return;
  nameText.DrawText();
  daysText.DrawText();
}

int CDiploma::Draw() {
  // The screen colour covers whatever the last frame left outside the diploma.
  cairo_set_source_rgb(backGraphics, ((kScreenColour >> 16) & 0xFF) / 255.0,
                       ((kScreenColour >> 8) & 0xFF) / 255.0, (kScreenColour & 0xFF) / 255.0);
  cairo_paint(backGraphics);
  background.Draw();
  if (background.pictureWidth > 0) background.DrawOutline(false);
  DrawTitle();
  if (profile->options.usestop) stopButton.Draw();
  bag.Draw();
  // On a label of its own, so it reads well over the bag's picture.
  bag.DrawTextBackground();
  bag.DrawText();
  for (int i = 0; i < StickerCount(); ++i) {
    const Sprite& sprite = stickers[i].sprite;
    if (i == dragged || !Usable(stickers[i])) continue;
    sprite.Draw();
    sprite.DrawHoverOutline();
  }
  if (priceShown) {
    coin.Draw();
    coin.DrawText();
  }
  // Drawn last apart from the marker, centred on the cursor, so it stays above everything it
  // passes over.
  if (dragged >= 0) {
    const Sprite& sprite = stickers[dragged].sprite;
    sprite.DrawAt(static_cast<float>(cursorX) - sprite.width / 2,
                  static_cast<float>(cursorY) - sprite.height / 2);
  }
  if (profile->options.extraframe) extraMarker.Draw();
  return 1;
}

void CDiploma::PaintDiploma(cairo_t* target) {
  if (!target) return;
  // Draws a sprite onto target and gives it back its own surface.
  auto paint = [target](Sprite& sprite, float atX, float atY) {
    cairo_t* own = sprite.surface;
    sprite.SetSurface(target);
    sprite.DrawAt(atX, atY);
    sprite.SetSurface(own);
  };
  // Moves everything left by background.x so the diploma's left edge is at 0 while y stays. With
  // background.x 150, a sticker at x 400 is painted at 250.
  paint(background, 0, background.y);
  for (Sprite* text : {&nameText, &daysText}) {
    text->SetSurface(target);
    text->SetTextPosition(text->captionX - background.x, text->captionY);
  }
  DrawTitle();
  // Puts the texts back on the screen surface at their earlier positions, so later frames draw
  // them where they were.
  for (Sprite* text : {&nameText, &daysText}) {
    text->SetSurface(backGraphics);
    text->SetTextPosition(text->captionX + background.x, text->captionY);
  }
  for (Sticker& sticker : stickers) {
    if (sticker.placed) paint(sticker.sprite, sticker.sprite.x - background.x, sticker.sprite.y);
  }
}

int CDiploma::MouseDown(int, int x, int y) {
  cursorX = x, cursorY = y;
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  // The stop button comes first; after that, any click while a sticker is held drops it.
  if (profile->options.usestop && stopButton.HitTest(px, py)) {
    nextScene = Scene::Menu;
    return 1;
  }
  if (dragged >= 0) {
    Drop(x, y);
    return 1;
  }
  const int number = StickerAt(px, py);
  if (number < 0) return 1;
  // A sticker not yet paid for cannot be lifted without enough coins; a placed one is always free
  // to move.
  if (!stickers[number].placed && profile->coinBalance < price) {
    wrongSound.Play(0);
    return 1;
  }
  PickUp(number);
  // Remembers where the press began, so MouseMove and MouseUp can tell a drag from a click.
  pressPickedUp = true;
  pressX = x, pressY = y;
  dragMoved = false;
  return 1;
}

void CDiploma::PickUp(int number) {
  pickSound.Play(0);
  Sprite& sprite = stickers[number].sprite;
  // Back to full size, since a wide sticker is shown scaled in the column.
  sprite.SetSize(sprite.pictureWidth, sprite.pictureHeight);
  sprite.hovered = 0;
  placeCursor.Reset();
  // The first timed step comes one full scan interval after pickup.
  nextPlaceStepAt = platform.clock.Milliseconds() + ScanMs();
  dragged = number;
}

void CDiploma::Drop(int x, int y) {
  Sticker& sticker = stickers[dragged];
  Sprite& sprite = sticker.sprite;
  const float px = static_cast<float>(x);
  bool paid = false;
  // Only a drop inside the diploma's left-to-right range places the sticker, and its y is clamped
  // onto the diploma. Anywhere else, LayOut sends it back to the column with no charge.
  if (px >= background.x && px <= BackgroundRight()) {
    sprite.SetPosition(px - sprite.width / 2, static_cast<float>(y) - sprite.height / 2);
    KeepOnDiploma(sprite);
    changed = true;
    if (!sticker.placed) {
      coinSounds.Play(0);
      // Saturating, so a balance cannot wrap around.
      profile->coinBalance = SaturatedAdd(profile->coinBalance, -price);
      sticker.placed = true;
      ShowCoins();
      paid = true;
    }
  }
  // Cleared before LayOut, so the newly placed sticker is laid out and added to the ring.
  dragged = -1;
  pressPickedUp = false;
  LayOut();
  // A purchase is kept at once: coins and sticker never part, even if the
  // program is ended hard.
  if (paid) Store();
}

int CDiploma::MouseMove(int, int x, int y) {
  cursorX = x, cursorY = y;
  // Movement of more than kDragPixels in either direction since the press counts as a drag.
  if (pressPickedUp && (std::abs(x - pressX) > kDragPixels || std::abs(y - pressY) > kDragPixels)) {
    dragMoved = true;
  }
  return 1;
}

int CDiploma::MouseUp(int, int x, int y) {
  // A sticker dragged with the button held goes down where it is let go; one
  // that was clicked stays on the pointer until the next click.
  const bool drag = pressPickedUp && dragMoved && dragged >= 0;
  pressPickedUp = false;
  // A plain click leaves the sticker on the pointer, so the next MouseDown drops it.
  if (drag) Drop(x, y);
  return 1;
}

int CDiploma::KeyUp(int key, int keyData) {
  // Stops the repeat in Update.
  if (key == Key::Space) spaceHeld = false;
  return CGameBase::KeyUp(key, keyData);
}

void CDiploma::Step() {
  if (dragged < 0) {
    // With nothing held, Space moves to the next scan target; with a sticker held, it moves the
    // place cursor over the diploma.
    targetRing.Next();
  } else {
    StepPlaceCursor();
  }
}

void CDiploma::StepPlaceCursor() {
  const Sprite& sprite = stickers[dragged].sprite;
  // Steps within the diploma's rectangle, allowing for the sticker's size.
  placeCursor.Step(sprite.width, sprite.height, background.x, background.y, background.width,
                   background.height);
  cursorX = static_cast<int>(placeCursor.X()), cursorY = static_cast<int>(placeCursor.Y());
  // Moves the real pointer too, so hover checks and the drawn sticker follow the place cursor.
  platform.pointer.WarpTo(cursorX, cursorY);
}

int CDiploma::KeyDown(int key, int) {
  // No key latch here: Space held down keeps stepping (see Update).
  if (key == Key::Escape) {
    nextScene = Scene::Menu;
  } else if (key == Key::Return) {
    if (dragged < 0) {
      targetRing.Activate();
    } else {
      // Acts as a click at the cursor, which drops the held sticker there.
      MouseDown(0, cursorX, cursorY);
    }
  } else if (key == Key::Space) {
    Step();
    spaceHeld = true;
    nextRepeatAt = platform.clock.Milliseconds() + kRepeatDelayMs;
  } else if (switches.debugMode && (key == Key::NumpadAdd || key == Key::NumpadSubtract)) {
    // Debug-only balance change; LayOut runs because whether a sticker is affordable decides the
    // scan ring.
    profile->coinBalance = SaturatedAdd(profile->coinBalance, key == Key::NumpadAdd ? 1 : -1);
    ShowCoins();
    LayOut();
  }
  return 1;
}
