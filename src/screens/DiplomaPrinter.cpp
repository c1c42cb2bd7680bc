/*
 * Lays the diploma sheets out as an overview or shows one sheet large, and prints or saves the
 * screen drawn without its buttons. Load paints the sheets of the reached blocks once, through an
 * embedded CDiploma that is set up, painted into the sheet and released kind by kind. Overview and
 * Zoom both change which sheets are visible and then rebuild the target ring, so keyboard and
 * switch users reach only what is shown. A failed print or save sets a notice that Update hides
 * once its time has passed, and presses that come too soon after an accepted click are ignored.
 */
#include "screens/DiplomaPrinter.h"

#include <algorithm>

#include "data/Profile.h"
#include "graphics/PictureFile.h"
#include "platform/Area.h"
#include "platform/NativePath.h"

namespace {

constexpr uint32_t kSheetOutline = 0xFF428AFF;
constexpr int kSheetOutlineWidth = 2;
// The first row holds two sheets and starts further right than the second row of three; sheets in
// a row and the two rows are kGap apart.
constexpr float kFirstRowX = 195, kSecondRowX = 87, kTop = 20, kGap = 20;
// The size of a zoomed sheet, centred on the screen by Zoom.
constexpr float kZoomWidth = 424, kZoomHeight = 600;
constexpr int kNoticePixels = 16;
// The notice's bottom edge; ShowNotice places its text this far down, less its caption height.
constexpr float kNoticeBottom = 590;

}  // namespace

CDiplomaPrinter::CDiplomaPrinter(const SceneServices& services)
    : CGameBase(services), click(services.platform.audio), diploma(services) {}

int CDiplomaPrinter::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  targetRing.SetWindow(&window);
  if (profile->options.onecontact) {
    targetRing.SetStepInterval(static_cast<float>(profile->options.scantime));
  }
  platform.pointer.SetCursor(CursorShape::Arrow);
  // Must come before diploma.Load, so the embedded diploma only paints and never stores coins or
  // stickers.
  diploma.SetEmbedded();
  diploma.Load(back, bitmap, trainee);
  click.Open(L"sfx\\click.wav");
  stopButton.LoadPicture(L"gfx\\buttons\\stop.png", back, Sprite::Drawing::Cached, 0);
  stopButton.SetPosition(10, 20);
  printButton.LoadPicture(L"gfx\\buttons\\print.png", back, Sprite::Drawing::Cached, 0);
  // The three buttons are stacked down the left edge, 20 pixels apart, starting at (10, 20).
  printButton.SetPosition(10, stopButton.y + stopButton.height + 20);
  saveButton.LoadPicture(L"gfx\\buttons\\save.png", back, Sprite::Drawing::Cached, 0);
  saveButton.SetPosition(10, printButton.y + printButton.height + 20);

  // Once a block is reached the diploma after it shows too, still empty.
  const int painted = std::min(profile->TrainingDayReached() / 5, kSheets - 1);
  for (int i = 0; i < kSheets; ++i) {
    Sprite& sheet = sheets[i];
    // Transformed drawing lets Overview and Zoom resize the sheet to any size.
    sheet.LoadPicture(L"gfx\\diploma\\blank.png", back, Sprite::Drawing::Transformed, 0);
    sheet.SetOutlineColor(kSheetOutline);
    sheet.SetOutlineWidth(kSheetOutlineWidth);
    if (i > painted) continue;
    // The diploma's picture and stickers are loaded for this kind only, painted onto the sheet's
    // own surface, then released before the next kind is set up.
    diploma.SetUpDiploma(i);
    diploma.PaintDiploma(sheet.SurfaceOnFrame());
    diploma.ReleaseStickers();
  }
  notice.SetSurface(back);
  // Lays the sheets out and fills the target ring, so the screen starts on the overview.
  Overview();
  PlayIntro(Scene::DiplomaPrinter);
  return 1;
}

void CDiplomaPrinter::Overview() {
  for (int i = 0; i < kSheets; ++i) {
    Sprite& sheet = sheets[i];
    // Each sheet keeps its picture's proportions at 0.45 of its size; the same w and h are used
    // for every offset below.
    const float w = sheet.pictureWidth * kOverviewScale, h = sheet.pictureHeight * kOverviewScale;
    sheet.SetSize(w, h);
    sheet.visible = true;
    if (i < 2) {
      sheet.SetPosition(kFirstRowX + static_cast<float>(i) * (w + kGap), kTop);
    } else {
      // Sheets 2, 3 and 4 go in the second row, one sheet height plus a gap below the first; sheet
      // 3 starts at kSecondRowX + (w + kGap).
      sheet.SetPosition(kSecondRowX + static_cast<float>(i - 2) * (w + kGap), kTop + h + kGap);
    }
  }
  zoomed = false;
  ListTargets();
}

void CDiplomaPrinter::Zoom(int index) {
  // All other sheets are hidden, so they are neither drawn, clicked nor hovered.
  for (Sprite& sheet : sheets) sheet.visible = false;
  Sprite& sheet = sheets[index];
  sheet.SetSize(kZoomWidth, kZoomHeight);
  // Centred: the left edge lies half the zoom width left of the screen's middle, the top edge half
  // its height above.
  sheet.SetPosition(Area::kWidth / 2.0f - kZoomWidth / 2, Area::kHeight / 2.0f - kZoomHeight / 2);
  sheet.visible = true;
  zoomed = true;
  ListTargets();
}

void CDiplomaPrinter::ListTargets() {
  // The ring holds pointers to the sprites; it is rebuilt from scratch each time visibility
  // changes.
  targetRing.Clear();
  for (Sprite* button : {&stopButton, &printButton, &saveButton}) targetRing.Add(button);
  for (Sprite& sheet : sheets) {
    if (sheet.visible && sheet.FrameCount() > 0) targetRing.Add(&sheet);
  }
}

SceneId CDiplomaPrinter::Update() {
  CGameBase::Update();
  // The notice goes away once the clock passes the time ShowNotice set.
  if (noticeShown && IsAfter(platform.clock.Milliseconds(), noticeUntil)) noticeShown = false;
  return nextScene;
}

int CDiplomaPrinter::Draw() {
  // The screen is cleared to white before the sheets, so no picture from before shows through.
  cairo_set_source_rgb(backGraphics, 1, 1, 1);
  cairo_paint(backGraphics);
  for (const Sprite& sheet : sheets) {
    if (!sheet.visible) continue;
    sheet.Draw();
    // Only sheets that have a frame get their outline.
    if (sheet.FrameCount() > 0) sheet.DrawOutline(false);
  }
  // While printing, the buttons and any notice are left out of the picture.
  if (!printing) {
    stopButton.Draw();
    printButton.Draw();
    saveButton.Draw();
    if (noticeShown) {
      notice.DrawTextBackground();
      notice.DrawText();
    }
  }
  return 1;
}

void CDiplomaPrinter::DrawForOutput() {
  // The flag lasts only for this one Draw; the normal screen draws the buttons again afterwards.
  printing = true;
  Draw();
  printing = false;
  // Flushes cairo's pending drawing, so the bitmap holds the whole picture before it is printed or
  // written.
  cairo_surface_flush(backBitmap);
}

void CDiplomaPrinter::Print() {
  DrawForOutput();
  // An earlier failure notice is cleared before the new attempt, so it reappears only if this
  // print fails too.
  noticeShown = false;
  if (!platform.printer.PrintPicture(backBitmap, profile->name)) ShowNotice(TextId::PrintingFailed);
}

void CDiplomaPrinter::Save() {
  DrawForOutput();
  const auto chosen =
      platform.dialogs.ChooseFileToSave(profile->Text(TextId::Diplomas), profile->name + L".bmp",
                                        {{L"Bitmap, PNG or PDF", L"*.bmp *.png *.pdf"}});
  // A dialog that was cancelled changes nothing, not even a notice still showing.
  if (!chosen) return;
  noticeShown = false;
  if (!PictureFile::SaveByName(backBitmap, FromUtf8(chosen->string()))) {
    ShowNotice(TextId::SavingFailed);
  }
}

void CDiplomaPrinter::ShowNotice(TextId text) {
  // A space on each side pads the text inside its background.
  notice.SetLabel(L" " + profile->Text(text) + L" ", kNoticePixels);
  notice.SetTextPosition(Area::kWidth / 2.0f - notice.captionWidth / 2,
                         kNoticeBottom - notice.captionHeight);
  noticeShown = true;
  // The notice is shown for kNoticeMs from now; Update checks this time.
  noticeUntil = platform.clock.Milliseconds() + kNoticeMs;
}

int CDiplomaPrinter::MouseDown(int, int x, int y) {
  const uint32_t now = platform.clock.Milliseconds();
  // The unsigned subtraction gives the elapsed time even when the millisecond clock has wrapped
  // around.
  if (clickedBefore && now - lastClickAt < kClickGuardMs) return 1;
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  int sheet = -1;
  // The first visible sheet under the pointer counts; when zoomed that can only be the zoomed
  // sheet.
  for (int i = 0; i < kSheets && sheet < 0; ++i) {
    if (sheets[i].visible && sheets[i].HitTest(px, py)) sheet = i;
  }
  const bool onButton =
      stopButton.HitTest(px, py) || printButton.HitTest(px, py) || saveButton.HitTest(px, py);
  // A press on empty space neither plays the click nor restarts the guard time.
  if (!onButton && sheet < 0) return 1;
  clickedBefore = true;
  lastClickAt = now;
  click.Play(0);
  if (stopButton.HitTest(px, py)) {
    // Stop leaves the large view first; only from the overview does it leave the screen.
    if (zoomed) {
      Overview();
    } else {
      nextScene = Scene::Settings;
    }
  } else if (printButton.HitTest(px, py)) {
    Print();
  } else if (saveButton.HitTest(px, py)) {
    Save();
  } else if (zoomed) {
    // Clicking the large sheet goes back to the overview.
    Overview();
  } else {
    Zoom(sheet);
  }
  return 1;
}

int CDiplomaPrinter::MouseMove(int, int x, int y) {
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  bool over =
      stopButton.HitTest(px, py) || printButton.HitTest(px, py) || saveButton.HitTest(px, py);
  // The hand shows over any button or any visible sheet.
  for (const Sprite& sheet : sheets) over = over || (sheet.visible && sheet.HitTest(px, py));
  platform.pointer.SetCursor(over ? CursorShape::Hand : CursorShape::Arrow);
  return 1;
}

int CDiplomaPrinter::KeyDown(int key, int) {
  // While keyLatch is set, further key-downs are ignored; this press sets it, so a held key acts
  // only once.
  if (keyLatch) return 1;
  keyLatch = true;
  if (key == Key::Escape) {
    nextScene = Scene::Settings;
  } else {
    StepOrActivateRing(key);
  }
  return 1;
}
