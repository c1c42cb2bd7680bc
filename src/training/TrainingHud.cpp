/*
 * Builds and draws the heads-up display that surrounds a training game. Load fetches every picture
 * once onto the back surface, places it, and decides from the options which help button and aids
 * exist; LoadVisualCue adds the visual-cue frame and pictures for games that use one. During play
 * the engine calls StepHelp each frame with the clock, MarkCorrect when a verdict is known,
 * ShowBalance and SetDirection as those values change, and then Draw with a HudState. Draw shows
 * the phase-dependent parts and the option-dependent aids.
 */
#include "training/TrainingHud.h"

#include "data/Options.h"
#include "platform/Area.h"

namespace {
constexpr uint32_t kOpaqueRed = 0xFFFF0000;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
}  // namespace

void TrainingHud::Load(cairo_t* back, const Options& options, int direction) {
  stopButton.LoadPicture(L"gfx\\buttons\\stop.png", back, Sprite::Drawing::Cached, 0);
  stopButton.SetPosition(10, 20);
  stopButton.SetOutlineColor(kOpaqueRed);
  stopButton.SetOutlineMargin(10);
  borders.LoadPicture(L"gfx\\interface\\borders.png", back, Sprite::Drawing::Cached, 0);
  coinBar.LoadPicture(L"gfx\\interface\\coinbar.png", back, Sprite::Drawing::Cached, 0);
  coinBar.SetPosition(5, 185);
  coinPicture.LoadPicture(L"gfx\\interface\\coin.png", back, Sprite::Drawing::Cached, 0);
  coinBarTop.LoadPicture(L"gfx\\interface\\coinbarno.png", back, Sprite::Drawing::Cached, 0);
  // The coin-bar top is placed relative to coinBar.y, so coinBar must be positioned first.
  coinBarTop.SetPosition(28, coinBar.y + 34);

  bag.LoadFrameSequence(L"gfx\\interface\\bag\\bagopen*.png", back, Sprite::Drawing::Cached, 300);
  bag.SetPosition(0, 400);
  bag.visible = false;
  bagMoney.LoadFrameSequence(L"gfx\\interface\\bag\\bagmoney*.png", back, Sprite::Drawing::Cached,
                             65);
  bagMoney.SetPosition(0, 400);
  bagMoney.visible = false;
  // The surface and font are set before ShowBalance(0) below, since ShowBalance centres the
  // caption using the measured captionWidth and captionHeight.
  bagMoney.SetSurface(back);
  bagMoney.SetFont(18, Sprite::FontStyle::Bold);
  bagMoney.SetTextColor(kOpaqueBlack);
  ShowBalance(0);

  roundLeds.LoadFrameSequence(L"gfx\\interface\\roundled*.png", back, Sprite::Drawing::Cached, 0);
  directionSign.LoadPicture(L"gfx\\interface\\fwdir.png", back, Sprite::Drawing::Cached, 0);
  // Two pictures go into the sign; SetDirection picks between them by frame index, 0 for the first
  // and 1 for the second.
  directionSign.LoadPicture(L"gfx\\interface\\bwdir.png", back, Sprite::Drawing::Cached, 0);
  // The sign is centred on x = 560 using its own width, so it is placed after its pictures are
  // loaded.
  directionSign.SetPosition(560 - directionSign.width / 2, 585);
  SetDirection(direction);

  startButton.LoadPicture(L"gfx\\buttons\\startbutton0.png", back, Sprite::Drawing::Cached, 500);
  startButton.LoadPicture(L"gfx\\buttons\\startbutton1.png", back, Sprite::Drawing::Cached, 500);
  startButton.SetPosition(10, 523);
  rabbit = options.userabbit && !options.senior;
  if (rabbit) {
    helpButton.LoadFrameSequence(L"gfx\\interface\\rabbit\\rabbit*.png", back,
                                 Sprite::Drawing::Cached, 250);
    // The rabbit sits at x = 638 with its bottom edge on the area's bottom edge; its height is
    // known only after its frames are loaded.
    helpButton.SetPosition(638, Area::kHeight - helpButton.height);
  } else {
    helpButton.LoadPicture(L"gfx\\interface\\help.png", back, Sprite::Drawing::Cached, 0);
    // The plain help button is centred on x = 710 and shares the start button's top, so
    // startButton must be placed before this line.
    helpButton.SetPosition(710 - helpButton.width / 2, startButton.y);
  }
  showCorrectMarker.LoadFrameSequence(L"gfx\\interface\\showcorrect*.png", back,
                                      Sprite::Drawing::Cached, 500);
  // The marker loops from load time on, and StepHelp advances it every frame; MarkCorrect only
  // makes it visible and moves it.
  showCorrectMarker.StartAnimation({.loop = true});
  showCorrectMarker.visible = false;  // until a verdict places it
  if (options.extraframe) {
    extraMarker.LoadPicture(L"gfx\\interface\\extramarker.png", back, Sprite::Drawing::Cached, 0);
    extraMarker.visible = false;
  }
  infoText.SetSurface(back);
  infoText.SetFont(10);
  infoText.SetTextColor(0xFFFFFFFF);
  infoText.SetText(L"Info");
  infoText.SetTextPosition(250, 4);
}

void TrainingHud::LoadVisualCue(cairo_t* back, const std::wstring& language,
                                const std::wstring& name, bool framed) {
  // Pictures that carry words come from a per-language folder; the arrow pictures are shared by
  // every language.
  const std::wstring folder = L"gfx\\visual\\" + language + L"\\";
  visualFrame.LoadPicture(
      framed ? L"gfx\\visual\\visualframe.png" : L"gfx\\visual\\visualframeb.png", back,
      Sprite::Drawing::Cached, 0);
  visualFrame.SetPosition(623, 510);
  visualCue.LoadFrameSequence(folder + name + L"\\*.png", back, Sprite::Drawing::Cached, 1000);
  // The yourturn picture and the two arrows are appended after the game's own frame sequence, each
  // with its own display time in ms.
  visualCue.LoadPicture(folder + L"yourturn.png", back, Sprite::Drawing::Cached, 1500);
  visualCue.LoadPicture(L"gfx\\visual\\fw.png", back, Sprite::Drawing::Cached, 1000);
  visualCue.LoadPicture(L"gfx\\visual\\bw.png", back, Sprite::Drawing::Cached, 1000);
  // The cue is centred horizontally on the frame, so visualFrame is placed before this, and the
  // cue is placed only after its pictures are loaded so its width is known.
  visualCue.SetPosition(visualFrame.CenterX() - visualCue.width / 2, 516);
  visualCue.visible = false;
}

void TrainingHud::SetDirection(int direction) {
  // Only the value 1 selects the second picture; every other value shows the first.
  directionSign.SetFrameIndex(direction == 1 ? 1 : 0);
}

void TrainingHud::ShowBalance(int coinBalance) {
  bagMoney.SetText(std::to_wstring(coinBalance));
  // The caption's centre is pinned 45 px right of and 154 px below the bag's corner. For example,
  // a caption 20 wide and 16 high on a bag at (0, 400) is drawn from (35, 546).
  bagMoney.SetTextPosition(bagMoney.x + 45 - bagMoney.captionWidth / 2,
                           bagMoney.y + 154 - bagMoney.captionHeight / 2);
}

void TrainingHud::StartHelpAnimation() {
  helpButton.StartAnimation({.loop = true});
}

void TrainingHud::StepHelp(bool helpRunning, uint32_t nowMs) {
  if (helpRunning) {
    helpButton.Update(nowMs);
  } else if (!helpButton.stopped) {
    helpButton.StopAnimation();
    helpButton.SetFrameIndex(0);
  }
  showCorrectMarker.Update(nowMs);
}

void TrainingHud::MarkCorrect(const Sprite* item) {
  // Visibility is set before the early return, so a null item hides a marker left over from an
  // earlier verdict.
  showCorrectMarker.visible = item != nullptr;
  if (!item) return;
  showCorrectMarker.SetPosition(item->CenterX() - showCorrectMarker.width / 2,
                                item->CenterY() - showCorrectMarker.height / 2);
}

void TrainingHud::Draw(const HudState& state, const Options& options) const {
  // Sprites are drawn back to front; the coin-bar top goes after the coins so its picture covers
  // them.
  borders.Draw();
  coinBar.Draw();
  helpButton.Draw();
  bag.Draw();
  bagMoney.Draw();
  if (bag.visible || bagMoney.visible) bagMoney.DrawText();
  for (int i = 0; i < state.coins; ++i) {
    // Each coin is drawn a third of a coin's height above the previous one, starting 32 px above
    // the bar's bottom, so the coins overlap and the stack grows upward.
    coinPicture.DrawAt(coinBar.x + 1,
                       coinBar.y + coinBar.height - 32 - i * (coinPicture.height / 3));
  }
  coinBarTop.Draw();
  const float ledStep = roundLeds.width + kLedGap;
  // The row of LEDs is centred on x = 400. For example, LEDs 20 px wide with the 10 px gap give a
  // 30 px step, and 5 rounds start at 400 - 75 = 325.
  const float ledX = 400 - state.roundCount * ledStep / 2;
  for (int i = 0; i < state.roundCount; ++i) {
    // Rounds before the current one get frame 2, the current round gets frame 1, and later rounds
    // get frame 0. For example, with round 3 of 5 the frames are 2, 2, 1, 0, 0.
    const unsigned frame = i < state.round - 1 ? 2 : i == state.round - 1 ? 1 : 0;
    roundLeds.DrawFrameAt(frame, ledX + i * ledStep, kRoundLedY);
  }
  if (state.phase == 0) {
    if (options.usestop) {
      stopButton.Draw();
      if (stopButton.hovered) stopButton.DrawOutline(false);
    }
    startButton.Draw();
  }
  if (state.phase == 7 && options.showcorrect) showCorrectMarker.Draw();
  // The extra marker is drawn only when extraframe is set, which is the only case where Load gives
  // it a picture.
  if ((state.phase == 0 || state.phase == 3) && options.extraframe) extraMarker.Draw();
  if (options.visual) {
    visualFrame.Draw();
    visualCue.Draw();
  }
  directionSign.Draw();
  if (state.surprise) surpriseSprite.Draw();
  if (state.infoOverlay) infoText.DrawTextOnBand(Area::kWidth);
}
