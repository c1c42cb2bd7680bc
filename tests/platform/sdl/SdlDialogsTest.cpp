/*
 * Tests the SDL dialogs on the dummy drivers by pushing SDL events before a blocking call, so the
 * dialog's own loop reads them. SdlDialogsTest shows the window, drains the events that produces,
 * asks yes-or-no questions by key or click, and uses Remaining to see what input was left for the
 * frame loop. SdlFileChooserTest gives the chooser its own HOME, config folder and PATH. It either
 * puts a script named zenity on PATH that notes its arguments and environment, or leaves PATH
 * empty so the typed-path box is used.
 */
#include "platform/sdl/SdlDialogs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TestFolder.h"
#include "platform/sdl/DummySdl.h"
#include "ui/QuestionBox.h"

namespace {

// The same question and caption feed AskYesNo and the QuestionBox in PushClick, so the button
// rects computed there match the dialog that is drawn.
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
    // Draining the events from showing the window leaves only the input the tests push.
    InputEvent event;
    while (Services().display.PollEvent(event)) {
    }
  }
  Platform& Services() { return platform_->Services(); }
  // A closing window ends any loop that the pushed input failed to end.
  bool Ask() {
    // The quit goes behind the events the test already pushed, so it is only reached if they leave
    // the question open.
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
        // None events carry no input and are not collected.
        if (event.type != InputEvent::Type::None) events.push_back(event);
      }
    }
    return events;
  }
  void PushClick(QuestionBox::Choice choice) {
    // The button rect is in area coordinates, so its centre is mapped to window coordinates for
    // the click.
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
  // Right moves the selection from the preselected No to Yes, and Return answers; the Space after
  // the answer must stay queued.
  PushKey(SDL_KEYDOWN, SDLK_RIGHT);
  PushKey(SDL_KEYUP, SDLK_RIGHT);
  PushKey(SDL_KEYDOWN, SDLK_RETURN);
  PushKey(SDL_KEYDOWN, SDLK_SPACE);  // after the answer: the scene's
  EXPECT_TRUE(Ask());
  const std::vector<InputEvent> rest = Remaining();
  // Three events are left: the Space, the quit pushed by Ask, and last the Right release.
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
  // Escape answers No even after Right has moved the selection to Yes.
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
  // The quit comes before the keys, so the question ends with No before Right and Return are read,
  // and the quit is still passed on.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PushKey(SDL_KEYDOWN, SDLK_RIGHT);
  PushKey(SDL_KEYDOWN, SDLK_RETURN);
  EXPECT_FALSE(Services().dialogs.AskYesNo(kQuestion, kCaption));
  const std::vector<InputEvent> rest = Remaining();
  ASSERT_FALSE(rest.empty());
  // Only the last event is pinned down: it must be the quit.
  EXPECT_EQ(rest.back().type, InputEvent::Type::Quit);
}

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void PushText(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event is zeroed and at most size minus one bytes are copied, so the text keeps its
  // terminator.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  SDL_PushEvent(&event);
}

// The file choosers of the real dialogs in a home folder of their own, whose
// Documents folder holds photo.png. bin/ is the whole PATH: zenity is there
// only when a test puts a stand-in there.
class SdlFileChooserTest : public SdlDialogsTest {
 protected:
  // folder_ is declared before the ScopedEnv members, so it already exists when their initializers
  // call Root().
  SdlFileChooserTest()
      : home_("HOME", folder_.Root().string()),
        config_("XDG_CONFIG_HOME", (folder_.Root() / ".config").string()),
        path_("PATH", (folder_.Root() / "bin").string()) {
    folder_.Write("Documents/photo.png");
    // bin starts empty, so the PATH holds no zenity until FakeZenity writes one.
    folder_.MakeFolder("bin");
  }
  fs::path Documents() const { return folder_.Root() / "Documents"; }
  // A zenity that notes its arguments and environment, then answers.
  void FakeZenity(const std::string& answer, int exitCode) {
    const fs::path script = folder_.Root() / "bin" / "zenity";
    // The script writes one argument per line to args and the two silenced settings to env. It
    // then prints the answer with no newline added and exits with the given code. The answer is
    // put in single quotes, so it must not contain one.
    std::ofstream(script) << "#!/bin/sh\n"
                          << "printf '%s\\n' \"$@\" >\"" << (folder_.Root() / "args").string()
                          << "\"\n"
                          << "printf '%s %s' \"$GSETTINGS_BACKEND\" \"$NO_AT_BRIDGE\" >\""
                          << (folder_.Root() / "env").string() << "\"\n"
                          << "printf '%s' '" << answer << "'\n"
                          << "exit " << exitCode << "\n";
    // Without the execute bit the script could not be started as zenity.
    chmod(script.c_str(), 0755);
  }
  std::vector<std::string> ZenityArguments() const {
    std::vector<std::string> args;
    std::istringstream lines(Contents(folder_.Root() / "args"));
    // $@ leaves out the program name, so the lines start at the first option.
    for (std::string line; std::getline(lines, line);) args.push_back(line);
    return args;
  }

  TestFolder folder_;
  ScopedEnv home_, config_, path_;
};

TEST_F(SdlFileChooserTest, ZenityChoosesInTheDocumentsFolder) {
  FakeZenity(folder_.Root().string() + "/Documents/photo.png\n", 0);
  const auto chosen = Services().dialogs.ChooseFileToOpen(L"\u00D6ppna", {{L"Bilder", L"*.png"}});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, Documents() / "photo.png");
  EXPECT_EQ(ZenityArguments(), (std::vector<std::string>{"--file-selection", "--title=\xC3\x96ppna",
                                                         "--filename=" + Documents().string() + "/",
                                                         "--file-filter=Bilder | *.[pP][nN][gG]"}));
  // memory 1 shows the child ran with GSETTINGS_BACKEND=memory and NO_AT_BRIDGE=1.
  EXPECT_EQ(Contents(folder_.Root() / "env"), "memory 1");
}

TEST_F(SdlFileChooserTest, ZenitySavesUnderTheSuggestedName) {
  FakeZenity(Documents().string() + "/Diplom \xC3\x85sa.png\n", 0);
  // No folder is given, so the save starts in Documents and the suggested name, sent as UTF-8, is
  // added to it.
  const auto chosen = Services().dialogs.ChooseFileToSave(L"Spara", L"Diplom \u00C5sa.png", {});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, Documents() / "Diplom \xC3\x85sa.png");
  const std::vector<std::string> args = ZenityArguments();
  // Only the presence of the save options is checked, not their position.
  EXPECT_NE(std::find(args.begin(), args.end(), "--save"), args.end());
  EXPECT_NE(std::find(args.begin(), args.end(), "--confirm-overwrite"), args.end());
  EXPECT_NE(std::find(args.begin(), args.end(),
                      "--filename=" + Documents().string() + "/Diplom \xC3\x85sa.png"),
            args.end());
}

TEST_F(SdlFileChooserTest, WithoutADocumentsFolderZenityStartsAtHome) {
  fs::remove_all(Documents());
  FakeZenity("", 1);
  EXPECT_FALSE(Services().dialogs.ChooseFileToOpen(L"Open", {}).has_value());
  // The third argument shows that without Documents the chooser starts in HOME, with a trailing
  // slash.
  EXPECT_EQ(ZenityArguments().at(2), "--filename=" + folder_.Root().string() + "/");
}

TEST_F(SdlFileChooserTest, CancelledZenityChoosesNothing) {
  // Exit code 1 means cancelled, even though the script printed a path.
  FakeZenity(Documents().string() + "/photo.png\n", 1);
  EXPECT_FALSE(Services().dialogs.ChooseFileToOpen(L"Open", {}).has_value());
}

TEST_F(SdlFileChooserTest, WindowClosedWhileZenityIsOpenStillEndsTheProgram) {
  FakeZenity(Documents().string() + "/photo.png\n", 0);
  PushKey(SDL_KEYUP, SDLK_RETURN);  // the release of the key that opened the chooser
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);  // input meant for the chooser's window is ignored
  EXPECT_TRUE(Services().dialogs.ChooseFileToOpen(L"Open", {}).has_value());
  const std::vector<InputEvent> rest = Remaining();
  // The release queued before the call and the quit are kept, while the Escape is dropped, so two
  // events remain.
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0].type, InputEvent::Type::KeyUp);
  EXPECT_EQ(rest[0].key, Key::Return);
  EXPECT_EQ(rest[1].type, InputEvent::Type::Quit);
}

// Without zenity on PATH the program asks for the path itself.
TEST_F(SdlFileChooserTest, WithoutZenityTheTypedPathIsTaken) {
  // A bare typed name is taken relative to Documents, where the box starts.
  PushText("photo.png");
  PushKey(SDL_KEYDOWN, SDLK_RETURN);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);  // ends the box should the input above fail
  const auto chosen = Services().dialogs.ChooseFileToOpen(L"Open", {{L"Pictures", L"*.png"}});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, Documents() / "photo.png");
  const std::vector<InputEvent> rest = Remaining();
  // The typed text and Return were used by the box, so only the quit is left.
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].type, InputEvent::Type::Quit);
}

TEST_F(SdlFileChooserTest, WithoutZenityEnterSavesUnderTheSuggestedName) {
  // Return with nothing typed takes the suggested name in Documents.
  PushKey(SDL_KEYDOWN, SDLK_RETURN);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const auto chosen = Services().dialogs.ChooseFileToSave(L"Save", L"Diplom \u00C5sa.png", {});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, Documents() / "Diplom \xC3\x85sa.png");
}

TEST_F(SdlFileChooserTest, WithoutZenityClosingTheWindowCancelsAndEndsTheProgram) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PushText("photo.png");
  PushKey(SDL_KEYDOWN, SDLK_RETURN);
  // The quit comes before the typing, so the box is cancelled and the typed name and Return choose
  // nothing.
  EXPECT_FALSE(Services().dialogs.ChooseFileToOpen(L"Open", {}).has_value());
  const std::vector<InputEvent> rest = Remaining();
  ASSERT_FALSE(rest.empty());
  EXPECT_EQ(rest.back().type, InputEvent::Type::Quit);
}

}  // namespace
