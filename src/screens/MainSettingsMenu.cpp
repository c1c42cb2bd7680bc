/*
 * Builds the settings screen of the logged-in profile and turns clicks, pointer moves and keys
 * into changes of its Options. Load places the buttons from a picture table, labels them and adds
 * them to the target ring. Draw, MouseMove and MouseDown all go through Clickable, so a hidden
 * visual button or an open about box gets no draw, hover or click. Press either flips an on/off
 * option through SwitchedOption or runs the button's own step. Every change to the switch mode or
 * stepping time passes through ApplyScanning. While aboutShown is set, only the stop button is
 * drawn and clickable, and a click on it or any key closes the box.
 */
#include "screens/MainSettingsMenu.h"

#include <string_view>

#include "app/SceneFactory.h"
#include "data/Profile.h"
#include "platform/Area.h"

namespace {

// Picture names in Button order: entry i is loaded for buttons[i], so this table and the enum must
// keep the same order and count.
constexpr const wchar_t* kPictures[CMainSettingsMenu::kButtons] = {
    L"stop",     L"stat",       L"music",     L"sound",   L"twocontacts", L"onecontact",
    L"scantime", L"extraframe", L"reset",     L"about",   L"reward",      L"showcorrect",
    L"usestop",  L"visual",     L"userabbit", L"diploma", L"selgame"};

constexpr float kRowStep = 80, kFirstRowY = 10, kSecondRowY = 90, kLeft = 10;
// Ten buttons in the first row; the second has three on the left, four on the right.
constexpr int kFirstRow = 10, kSecondRowLeft = 3;
constexpr float kSecondRowRightX = 490;
constexpr int kHoverMargin = 5;
constexpr int kNumberPixels = 26;
constexpr int kCaptionPixels = 16;
constexpr int kVersionPixels = 12;
// The program's version, set once in the build.
constexpr std::string_view kVersion = VELMORA_VERSION;
constexpr uint32_t kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kInk = 0xFF3B2A25;

// Index 0 to 9 steps 80 pixels from x 10. Of the rest, the first three do the same and the others
// start at x 490. For example, index 12 is second-row index 2, so x = 10 + 2 * 80 = 170. Index 14
// is second-row index 4, so x = 490 + 1 * 80 = 570.
float ButtonX(int index) {
  if (index < kFirstRow) return kLeft + kRowStep * static_cast<float>(index);
  index -= kFirstRow;
  if (index < kSecondRowLeft) return kLeft + kRowStep * static_cast<float>(index);
  return kSecondRowRightX + kRowStep * static_cast<float>(index - kSecondRowLeft);
}

}  // namespace

CMainSettingsMenu::CMainSettingsMenu(const SceneServices& services)
    : CGameBase(services), click(services.platform.audio) {}

CMainSettingsMenu::~CMainSettingsMenu() {
  if (profile) profile->Save(false, true, false);
}

int CMainSettingsMenu::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  targetRing.SetWindow(&window);
  platform.pointer.SetCursor(CursorShape::Arrow);
  click.Open(L"sfx\\click\\click0.wav");
  background.LoadPicture(L"gfx\\settings\\general.png", back, Sprite::Drawing::Cached, 0);
  offMark.LoadPicture(L"gfx\\settings\\offbtn.png", back, Sprite::Drawing::Cached, 0);
  // A language whose visual-help text is a lone dash has no picture help, so that button is then
  // neither drawn, clicked nor stepped to.
  visualEnabled = profile->Text(TextId::VisualHelp) != L"-";

  for (int i = 0; i < kButtons; ++i) {
    Sprite& button = buttons[i];
    button.SetSurface(back);
    button.LoadPicture(std::wstring(L"gfx\\buttons\\") + kPictures[i] + L".png", back,
                       Sprite::Drawing::Cached, 0);
    button.SetPosition(ButtonX(i), i < kFirstRow ? kFirstRowY : kSecondRowY);
    button.SetOutlineColor(kWhite);
    button.SetOutlineMargin(kHoverMargin);
    // Captions come from consecutive text ids starting at BackToMenu, in Button order. All are
    // centred on one line at kCaptionY, and Draw shows only the hovered one.
    button.SetLabel(profile->Text(Nth(TextId::BackToMenu, i)), kCaptionPixels);
    button.SetTextPosition(Area::kWidth / 2.0f - button.captionWidth / 2, kCaptionY);
    // A button the language hides is not stepped to either.
    if (i != kVisual || visualEnabled) targetRing.Add(&button);
  }
  scanNumber.SetSurface(back);
  scanNumber.SetFont(kNumberPixels, Sprite::FontStyle::Bold);
  scanNumber.SetTextColor(kInk);
  // ShowScanTime centres the number by its caption size, so it must come after the font is set.
  ShowScanTime();
  ApplyScanning();
  PlayIntro(Scene::Settings);
  return 1;
}

void CMainSettingsMenu::ShowScanTime() {
  const Sprite& button = buttons[kScanTime];
  scanNumber.SetNumber(profile->options.scantime);
  scanNumber.SetTextPosition(button.CenterX() - scanNumber.captionWidth / 2,
                             button.CenterY() - scanNumber.captionHeight / 2);
}

// A choice of switches or stepping time takes effect at once, here and in
// the question boxes, so a switch user feels the new pace straight away.
void CMainSettingsMenu::ApplyScanning() {
  const Options& options = profile->options;
  // Stepping runs only in one-switch mode, and 0 stops it. The dialogs take milliseconds, so a
  // scantime of 3 becomes 3000.
  const int seconds = options.onecontact ? options.scantime : 0;
  targetRing.SetStepInterval(static_cast<float>(seconds));
  platform.dialogs.SetScanInterval(seconds * 1000);
}

bool CMainSettingsMenu::Clickable(Button button) const {
  if (aboutShown) return button == kStop;
  return button != kVisual || visualEnabled;
}

CMainSettingsMenu::Button CMainSettingsMenu::ButtonAt(int x, int y) const {
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  for (int i = 0; i < kButtons; ++i) {
    const Button button = static_cast<Button>(i);
    if (Clickable(button) && buttons[i].HitTest(px, py)) return button;
  }
  return kButtons;
}

int* CMainSettingsMenu::SwitchedOption(Button button) {
  Options& options = profile->options;
  switch (button) {
    case kMusic:
      return &options.music;
    case kSound:
      return &options.sound;
    case kExtraFrame:
      return &options.extraframe;
    case kReward:
      return &options.reward;
    case kShowCorrect:
      return &options.showcorrect;
    case kUseStop:
      return &options.usestop;
    case kVisual:
      return &options.visual;
    case kRabbit:
      return &options.userabbit;
    default:
      return nullptr;
  }
}

bool CMainSettingsMenu::MarkedOff(Button button) const {
  const Options& options = profile->options;
  switch (button) {
    case kMusic:
      return !options.music;
    case kSound:
      return !options.sound;
    // The contact mode in use is the one without the mark.
    case kTwoContacts:
      return options.onecontact != 0;
    case kOneContact:
      return options.onecontact == 0;
    case kExtraFrame:
      return !options.extraframe;
    case kReward:
      return !options.reward;
    case kShowCorrect:
      return !options.showcorrect;
    case kUseStop:
      return !options.usestop;
    case kVisual:
      return visualEnabled && !options.visual;
    case kRabbit:
      return !options.userabbit;
    default:
      return false;
  }
}

int CMainSettingsMenu::Draw() {
  if (aboutShown) {
    about.Draw();
    about.DrawText();
    buttons[kStop].Draw();
    buttons[kStop].DrawHoverOutline();
    return 1;
  }
  background.Draw();
  for (int i = 0; i < kButtons; ++i) {
    const Button button = static_cast<Button>(i);
    if (!Clickable(button)) continue;
    buttons[i].Draw();
    if (MarkedOff(button)) offMark.DrawAt(buttons[i].x, buttons[i].y);
    buttons[i].DrawHoverOutline();
  }
  scanNumber.DrawText();
  // Captions come in a second pass so the hovered one lies over every button. MouseMove leaves at
  // most one button hovered.
  for (const Sprite& button : buttons) {
    if (!button.hovered) continue;
    button.DrawTextBackground();
    button.DrawText();
  }
  return 1;
}

int CMainSettingsMenu::MouseMove(int, int x, int y) {
  platform.pointer.SetCursor(CursorShape::Arrow);
  // Clearing every flag first keeps at most one button hovered.
  for (Sprite& button : buttons) button.hovered = 0;
  const Button button = ButtonAt(x, y);
  if (button == kButtons) return 1;
  buttons[button].hovered = 1;
  platform.pointer.SetCursor(CursorShape::Hand);
  return 1;
}

int CMainSettingsMenu::MouseDown(int, int x, int y) {
  const Button button = ButtonAt(x, y);
  if (button == kButtons) return 1;
  click.Play(0);
  // While the about box is open, ButtonAt can only return kStop, so the click just closes the box.
  if (aboutShown) {
    CloseAbout();
    return 1;
  }
  Press(button);
  return 1;
}

void CMainSettingsMenu::Press(Button button) {
  Options& options = profile->options;
  if (int* option = SwitchedOption(button)) {
    *option = *option ? 0 : 1;
    return;
  }
  switch (button) {
    case kStop:
      // The menu is set directly. The other scene buttons go through GoTo, which stays put for a
      // scene the program lacks.
      nextScene = Scene::Menu;
      break;
    case kStatistics:
      GoTo(Scene::Stats);
      break;
    case kDiplomas:
      GoTo(Scene::DiplomaPrinter);
      break;
    case kSelectGames:
      GoTo(Scene::SelectGame);
      break;
    case kAbout:
      ShowAbout();
      break;
    case kTwoContacts:
      options.onecontact = 0;
      ApplyScanning();
      break;
    case kOneContact:
      // Automatic stepping changes how the whole program is used: ask first.
      if (platform.dialogs.AskYesNo(profile->Text(TextId::OneSwitch) + L"?",
                                    profile->Text(TextId::ProgramName))) {
        options.onecontact = 1;
        ApplyScanning();
      }
      // Declining leaves the current mode as it was.
      break;
    case kScanTime:
      // Adds one per press and wraps: at kLongestScan, or from any value outside the range, it
      // goes back to kShortestScan.
      options.scantime =
          options.scantime >= Options::kLongestScan || options.scantime < Options::kShortestScan
              ? Options::kShortestScan
              : options.scantime + 1;
      ShowScanTime();
      ApplyScanning();
      break;
    case kReset: {
      // The picture variant was chosen with the profile and has no button here.
      const int senior = options.senior;
      options.Reset();
      options.senior = senior;
      // Reset can change both the stepping time and the switch mode, so the number and the
      // stepping are refreshed.
      ShowScanTime();
      ApplyScanning();
      break;
    }
    default:
      break;
  }
}

void CMainSettingsMenu::GoTo(SceneId id) {
  if (SceneIsBuilt(id)) nextScene = id;
}

void CMainSettingsMenu::ShowAbout() {
  about.Clear();
  about.LoadPicture(L"gfx\\settings\\credits.png", backGraphics, Sprite::Drawing::Cached, 0);
  about.SetFont(kVersionPixels);
  about.SetTextColor(kBlack);
  // Each char of the version becomes one wide character.
  about.SetText(L"Version " + std::wstring(kVersion.begin(), kVersion.end()));
  about.SetTextPosition(Area::kWidth - about.captionWidth - 5,
                        Area::kHeight - about.captionHeight - 5);
  aboutShown = true;
  // Cleared so no menu caption shows over the box. CloseAbout later clears the stop button's flag,
  // the only one that can be hovered meanwhile.
  for (Sprite& button : buttons) button.hovered = 0;
}

void CMainSettingsMenu::CloseAbout() {
  aboutShown = false;
  about.Clear();
  buttons[kStop].hovered = 0;
}

int CMainSettingsMenu::KeyDown(int key, int) {
  // A set keyLatch makes the call do nothing, and this call sets it, so repeated calls act once
  // until the latch is cleared.
  if (keyLatch) return 1;
  keyLatch = true;
  if (aboutShown) {
    // Any key just closes the about box.
    CloseAbout();
  } else if (key == Key::Escape) {
    nextScene = Scene::Menu;
  } else {
    StepOrActivateRing(key);
  }
  return 1;
}
