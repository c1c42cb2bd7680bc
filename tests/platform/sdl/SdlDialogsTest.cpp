#include "platform/sdl/SdlDialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/QuestionBox.h"
#include "platform/sdl/DummySdl.h"

namespace {

constexpr const wchar_t* kQuestion = L"Do you want to stop?";
constexpr const wchar_t* kCaption = L"Velmora";

// The question loop of the real dialogs, fed with events pushed in advance.
class SdlDialogsTest : public testing::Test {
 protected:
  void SetUp() override {
    platform_ = MakeDummySdlPlatform();
    ASSERT_TRUE(platform_);
    Services().display.ShowWindowed();
    Services().display.ShowWindow();
    InputEvent event;
    while (Services().display.PollEvent(event)) {
    }
  }
  Platform& Services() { return platform_->Services(); }
  // A closing window ends any loop that the pushed input failed to end.
  bool Ask() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return Services().dialogs.AskYesNo(kQuestion, kCaption);
  }
  // What the frame loop receives in its next turns. SDL ends a round of
  // polling where it last pumped, so this takes a few rounds.
  std::vector<InputEvent> Remaining() {
    std::vector<InputEvent> events;
    InputEvent event;
    for (int round = 0; round < 3; ++round) {
      while (Services().display.PollEvent(event)) {
        if (event.type != InputEvent::Type::None) events.push_back(event);
      }
    }
    return events;
  }
  void PushClick(QuestionBox::Choice choice) {
    const QuestionBox::Rect r = QuestionBox(kQuestion, kCaption).ButtonRect(choice);
    int x = 0, y = 0;
    platform_->GetDisplay().AreaToWindow(r.x + r.width / 2, r.y + r.height / 2, x, y);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = SDL_GetWindowID(platform_->GetDisplay().Window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }

  std::unique_ptr<SdlPlatform> platform_;
};

TEST_F(SdlDialogsTest, KeysAnswerAndTheRestWaitsForTheFrameLoop) {
  PushKey(SDL_KEYDOWN, SDLK_RIGHT);
  PushKey(SDL_KEYUP, SDLK_RIGHT);
  PushKey(SDL_KEYDOWN, SDLK_RETURN);
  PushKey(SDL_KEYDOWN, SDLK_SPACE);  // after the answer: the scene's
  EXPECT_TRUE(Ask());
  const std::vector<InputEvent> rest = Remaining();
  ASSERT_EQ(rest.size(), 3u);
  EXPECT_EQ(rest[0].type, InputEvent::Type::KeyDown);
  EXPECT_EQ(rest[0].key, Key::Space);
  EXPECT_EQ(rest[1].type, InputEvent::Type::Quit);
  // The release seen during the question is handed back for the scene's key latch.
  EXPECT_EQ(rest[2].type, InputEvent::Type::KeyUp);
  EXPECT_EQ(rest[2].key, Key::Right);
}

TEST_F(SdlDialogsTest, EnterTakesThePreselectedNoAndEscapeMeansNo) {
  PushKey(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_FALSE(Ask());
  Remaining();
  PushKey(SDL_KEYDOWN, SDLK_RIGHT);
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  EXPECT_FALSE(Ask());
}

TEST_F(SdlDialogsTest, ClickOnYesInTheWindowedBackdrop) {
  PushClick(QuestionBox::Choice::Yes);
  EXPECT_TRUE(Ask());
  Remaining();
  PushClick(QuestionBox::Choice::No);
  EXPECT_FALSE(Ask());
}

TEST_F(SdlDialogsTest, ClosingTheWindowAnswersNoAndStillEndsTheProgram) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PushKey(SDL_KEYDOWN, SDLK_RIGHT);
  PushKey(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_FALSE(Services().dialogs.AskYesNo(kQuestion, kCaption));
  const std::vector<InputEvent> rest = Remaining();
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(rest.back().type, InputEvent::Type::Quit);
}

}  // namespace
