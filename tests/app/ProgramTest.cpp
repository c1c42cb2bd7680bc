/*
 * Drives the program's run loop end to end on the headless platform, with scenes that follow rules
 * set by each test. Each Program gets the platform services, the switches, a scene maker that
 * turns an id into a scene or nullptr, and a splash maker for the first scene. Run then plays
 * turns until a scene or a message ends it. ScriptedScene and ClickingScene write to one shared
 * Log, so the order of building, loading, destroying, clicks and keys across scenes can be
 * compared as one vector. Afterwards the tests read the display, pointer and dialog records that
 * the headless platform kept.
 */
#include "app/Program.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "data/TextFileRead.h"
#include "graphics/Sprite.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// What happened, in order, across all scenes of a run.
using Log = std::vector<std::string>;

// A scene whose Update follows a rule given by the test, and which logs its
// life and the input it receives.
class ScriptedScene : public CGameBase {
 public:
  // Logs at construction, so the log shows a new scene built while the one it replaces still
  // exists.
  ScriptedScene(const SceneServices& services, std::string name, Log& log,
                std::function<SceneId(int turn)> rule)
      : CGameBase(services), name_(std::move(name)), log_(log), rule_(std::move(rule)) {
    log_.push_back(name_ + " built");
  }
  ~ScriptedScene() override { log_.push_back(name_ + " destroyed"); }
  // The base Load runs first; the scene then always reports success.
  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override {
    CGameBase::Load(back, bitmap, trainee);
    log_.push_back(name_ + " loaded");
    return 1;
  }
  // The rule gets the turn before the increment, so the first Update passes 0. With a Plan of 3
  // turns, turns 0, 1 and 2 return Stay and turn 3 returns the next id, which makes four updates
  // in all.
  SceneId Update() override {
    CGameBase::Update();
    return rule_(turn_++);
  }
  // Paints the whole back surface, so PresentsTheScenesDrawing can find this colour in the window
  // after presenting.
  int Draw() override {
    ++draws;
    cairo_set_source_rgb(backGraphics, 0, 0, 1);
    cairo_paint(backGraphics);
    return 1;
  }
  // turn_ here counts the Updates already run, which lets TakesOneMessagePerTurn tell in which
  // turn each message was handled.
  int MouseDown(int, int x, int y) override {
    log_.push_back(name_ + " click " + std::to_string(x) + "," + std::to_string(y) + " turn " +
                   std::to_string(turn_));
    return 1;
  }
  // The key is logged and still passed to the base, so the base handling of keys is not changed.
  int KeyDown(int key, int data) override {
    log_.push_back(name_ + " key " + std::to_string(key));
    return CGameBase::KeyDown(key, data);
  }
  int draws = 0;

 private:
  std::string name_;
  // Refers to the fixture's log, so a scene must not outlive the fixture.
  Log& log_;
  std::function<SceneId(int)> rule_;
  int turn_ = 0;
};

class ProgramTest : public testing::Test {
 protected:
  // Scenes by id: each stays for `turns` turns and then names `next`.
  struct Plan {
    int turns;
    SceneId next;
  };
  // The plans are captured by value, so the map lives inside the maker. An id missing from the map
  // gets nullptr. Scene names carry the numeric id, as scene12 and scene0 in the handover log
  // show.
  SceneMaker Maker(std::map<SceneId, Plan> plans) {
    return [this, plans](SceneId id, const SceneServices& services) -> std::unique_ptr<CGameBase> {
      auto it = plans.find(id);
      if (it == plans.end()) return nullptr;
      const Plan plan = it->second;
      return std::make_unique<ScriptedScene>(
          services, "scene" + std::to_string(id), log,
          [plan](int turn) { return turn < plan.turns ? Scene::Stay : plan.next; });
    };
  }
  // The splash stays for `turns` updates and then names `next`. With turns 0, it asks for `next`
  // on its first update.
  SplashMaker Splash(int turns, SceneId next) {
    return [this, turns, next](const SceneServices& services) {
      return std::make_unique<ScriptedScene>(services, "splash", log, [turns, next](int turn) {
        return turn < turns ? Scene::Stay : next;
      });
    };
  }
  // With no splash there is no first scene, so Run has nothing to play.
  SplashMaker NoSplash() {
    return [](const SceneServices&) { return nullptr; };
  }

  // Start-up writes the built-in profiles into the working folder.
  TestFolder folder;
  // Tests change the display's modes and events before they construct the Program, because Run
  // reads them during start-up and during the loop.
  HeadlessPlatform platform;
  Switches switches;
  Log log;
};

// With no scene at all, the test expects Run to return 0, no frame presented, and the window shown
// and returned to the desktop mode.
TEST_F(ProgramTest, WithoutAnyScenesTheProgramEndsInOrder) {
  Program program(platform.services, switches, Maker({}), NoSplash());
  EXPECT_EQ(program.Run(), 0);
  EXPECT_TRUE(platform.display.windowed);  // no 800 x 600 mode on this display
  EXPECT_TRUE(platform.display.shown);
  EXPECT_TRUE(platform.display.resetToDesktop);
  EXPECT_EQ(platform.display.presentedFrames, 0);
}

// Splash: updates 0 and 1 stay, update 2 names Login. Login: three still turns, then Menu. Menu:
// two still turns, then Quit.
TEST_F(ProgramTest, HandsOverFromSceneToSceneAndDestroysTheLastAtTheEnd) {
  Program program(platform.services, switches,
                  Maker({{Scene::Login, {3, Scene::Menu}}, {Scene::Menu, {2, Scene::Quit}}}),
                  Splash(2, Scene::Login));
  EXPECT_EQ(program.Run(), 0);
  // A new scene is built before the old one goes (so an id without a scene
  // can leave the old one in place), but loaded only after the old one has
  // stored what it changed.
  const Log expected = {"splash built",      "splash loaded",  "scene12 built",
                        "splash destroyed",  "scene12 loaded", "scene0 built",
                        "scene12 destroyed", "scene0 loaded",  "scene0 destroyed"};
  EXPECT_EQ(log, expected);
  // Each still scene is presented once (the splash also at start-up); a
  // switching turn draws nothing.
  EXPECT_EQ(platform.display.presentedFrames, 1 + 1 + 1 + 1);
}

// The first two instances keep returning their own id, and each return builds a new instance
// rather than keeping the running one. So the third instance, which returns Quit, is the last, and
// builds ends at 3.
TEST_F(ProgramTest, ReturningItsOwnIdBuildsAFreshInstance) {
  int builds = 0;
  SceneMaker maker = [&](SceneId id, const SceneServices& services) -> std::unique_ptr<CGameBase> {
    if (id != Scene::Menu) return nullptr;
    const int instance = ++builds;
    return std::make_unique<ScriptedScene>(services, "menu", log, [instance](int) {
      return instance < 3 ? Scene::Menu : Scene::Quit;
    });
  };
  Program program(platform.services, switches, maker, Splash(0, Scene::Menu));
  program.Run();
  EXPECT_EQ(builds, 3);
}

// Quit, a negative id and a large id are each named by the splash after one still turn. Each time
// the splash's destruction must be the last thing logged.
TEST_F(ProgramTest, AnIdOutsideTheTableEndsTheProgramAfterDestroyingTheOldScene) {
  for (SceneId id : {Scene::Quit, -1, 1000}) {
    log.clear();
    Program program(platform.services, switches, Maker({}), Splash(1, id));
    EXPECT_EQ(program.Run(), 0);
    EXPECT_EQ(log.back(), "splash destroyed") << "id " << id;
  }
}

// A scene that asks for the scene `target` when clicked, and ends the program
// after `turns` turns.
class ClickingScene : public CGameBase {
 public:
  ClickingScene(const SceneServices& services, std::string name, Log& log, SceneId target,
                int turns)
      : CGameBase(services), name_(std::move(name)), log_(log), target_(target), turns_(turns) {}
  SceneId Update() override {
    // The counter goes up before the check. With turns_ = 200, Updates 1 to 200 go to the base and
    // Update 201 returns Quit.
    if (++turn_ > turns_) return Scene::Quit;
    return CGameBase::Update();
  }
  int Draw() override {
    ++draws;
    return 1;
  }
  int MouseDown(int, int x, int y) override {
    log_.push_back(name_ + " click " + std::to_string(x) + "," + std::to_string(y));
    // A click's request reaches the program only through the base Update called above, which reads
    // the nextScene set here.
    nextScene = target_;
    return 1;
  }
  int MouseUp(int, int, int) override {
    log_.push_back(name_ + " release");
    return 1;
  }
  int draws = 0;

 private:
  std::string name_;
  Log& log_;
  SceneId target_;
  int turns_;
  int turn_ = 0;
};

// Messages that do nothing, so the clock passes before the next real one.
void PassTurns(HeadlessPlatform& platform, int turns) {
  // Each default-constructed event takes one turn. With the default 10 ms interval, 60 of them
  // pass 600 ms.
  for (int i = 0; i < turns; ++i) platform.display.events.push_back({});
}

// The splash runs for 200 turns, long enough for both clicks. Each click is three messages, so the
// two presses land near messages 62 and 125.
TEST_F(ProgramTest, ASceneThatDoesNotExistYetLeavesTheUserWhereTheyAre) {
  // Clicking asks for the diploma, which has no scene; the second click, a
  // while later, asks again and the scene still answers.
  SplashMaker makeSplash = [&](const SceneServices& services) {
    return std::make_unique<ClickingScene>(services, "splash", log, Scene::Diploma, 200);
  };
  PassTurns(platform, 60);
  platform.Click(10, 20);
  PassTurns(platform, 60);
  platform.Click(30, 40);
  Program program(platform.services, switches, Maker({}), makeSplash);
  program.Run();
  EXPECT_EQ(log,
            (Log{"splash click 10,20", "splash release", "splash click 30,40", "splash release"}));
  EXPECT_EQ(platform.display.presentedFrames, 1 + 1) << "a still scene, refusals or not";
  using enum CursorShape;
  EXPECT_EQ(platform.pointer.cursors, (std::vector{Wait, Wait, Arrow, Wait, Arrow, Wait}))
      << "the wait for each refused switch ends at once";
}

// The first press switches to the menu. Its release and the second click of the double click go to
// neither scene; splash release is never logged. The click 300 ms later is also dropped. Only the
// click 600 ms later reaches the menu, so the settling time must lie between those two delays.
TEST_F(ProgramTest, ANewSceneTakesNoClickThatBeganBeforeItOrWithinTheSettlingTime) {
  SceneMaker maker = [&](SceneId id, const SceneServices& services) -> std::unique_ptr<CGameBase> {
    if (id != Scene::Menu) return nullptr;
    // With Stay as the target, clicks on the menu ask for no switch; the menu quits after 300
    // turns.
    return std::make_unique<ClickingScene>(services, "menu", log, Scene::Stay, 300);
  };
  SplashMaker makeSplash = [&](const SceneServices& services) {
    return std::make_unique<ClickingScene>(services, "splash", log, Scene::Menu, 1000);
  };
  // Turns are 10 ms apart: a double click, then clicks 300 ms and 600 ms
  // after the menu was shown.
  PassTurns(platform, 60);
  platform.Click(10, 20);  // the menu is shown at the press
  platform.Click(10, 20);
  PassTurns(platform, 24);
  platform.Click(50, 60);
  PassTurns(platform, 27);
  platform.Click(70, 80);
  Program program(platform.services, switches, maker, makeSplash);
  program.Run();
  EXPECT_EQ(log, (Log{"splash click 10,20", "menu click 70,80", "menu release"}));
}

// A scene whose caption changes on given turns.
class CaptionScene : public CGameBase {
 public:
  CaptionScene(const SceneServices& services, std::function<void(int turn, Sprite&)> change)
      : CGameBase(services), change_(std::move(change)) {}
  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override {
    CGameBase::Load(back, bitmap, trainee);
    caption_.SetSurface(back);
    caption_.SetText(L"still");
    return 1;
  }
  SceneId Update() override {
    // The check comes before the change, so the callback sees turns 0 to 99 only.
    if (turn_ == 100) return Scene::Quit;
    change_(turn_++, caption_);
    return Scene::Stay;
  }
  int Draw() override {
    caption_.DrawText();
    return 1;
  }

 private:
  std::function<void(int, Sprite&)> change_;
  Sprite caption_;
  int turn_ = 0;
};

// At turns 20 and 40 the drawing itself changes. At turn 60 only the display's needsFrame flag is
// raised, and that alone must cause another present.
TEST_F(ProgramTest, AStillSceneIsPresentedOnceAndEveryChangeAgain) {
  SplashMaker makeSplash = [&](const SceneServices& services) {
    return std::make_unique<CaptionScene>(services, [&](int turn, Sprite& caption) {
      if (turn == 20) caption.SetText(L"changed");
      if (turn == 40) caption.SetTextPosition(10, 10);
      // The screen lost its picture: an expose, or a question drawn over it.
      platform.display.needsFrame = turn == 60;
    });
  };
  Program program(platform.services, switches, Maker({}), makeSplash);
  program.Run();
  // Start-up, the first turn, the new text, the move, the lost picture.
  EXPECT_EQ(platform.display.presentedFrames, 1 + 1 + 3);
}

// The first click's press is message 2, handled after one update (turn 1). The key takes messages
// 4 and 5. The second click's press is message 7 (turn 6). The presses at (-5, 300) and (100, 600)
// are never logged.
TEST_F(ProgramTest, TakesOneMessagePerTurnAndSwallowsClicksOnTheBackdrop) {
  // A gap longer than kSettleMs keeps every click here from being dropped as one that came too
  // soon after the scene was shown.
  switches.frameIntervalMs =
      MainWindow::kSettleMs + 1;  // every message comes after the settling time
  platform.Click(10, 20);         // three messages: move, down, up
  platform.PressKey(Key::Space);
  platform.Click(700, 500);
  platform.display.events.push_back({InputEvent::Type::MouseDown, -5, 300, 0, {}});
  platform.display.events.push_back({InputEvent::Type::MouseDown, 100, 600, 0, {}});
  Program program(platform.services, switches, Maker({}), Splash(20, Scene::Quit));
  program.Run();
  Log input;
  for (const std::string& line : log) {
    if (line.find("click") != std::string::npos || line.find("key") != std::string::npos) {
      input.push_back(line);
    }
  }
  // Message k is handled in turn k, after k - 1 updates.
  EXPECT_EQ(input,
            (Log{"splash click 10,20 turn 1", "splash key 32", "splash click 700,500 turn 6"}));
}

// The splash would stay for 1000 turns, so only the Quit message can end this run early.
TEST_F(ProgramTest, QuitMessageEndsTheLoopAndStillDestroysTheScene) {
  platform.display.events.push_back({InputEvent::Type::Quit, 0, 0, 0, {}});
  Program program(platform.services, switches, Maker({}), Splash(1000, Scene::Quit));
  EXPECT_EQ(program.Run(), 0);
  EXPECT_EQ(log.back(), "splash destroyed");
}

// There is no 16-bit mode, so 24 bits is next. The 75 Hz mode fails its test and the 60 Hz mode is
// applied; the 32-bit mode is never needed. The original mode is restored at the end.
TEST_F(ProgramTest, ChoosesThe800x600ModeBy16Then24Then32BitsThenWithoutRefreshRate) {
  platform.display.modes = {{800, 600, 24, 60}, {800, 600, 24, 75}, {800, 600, 32, 60}};
  platform.display.failingTests = {{800, 600, 24, 75}};
  Program program(platform.services, switches, Maker({}), NoSplash());
  program.Run();
  ASSERT_EQ(platform.display.applied.size(), 1u);
  EXPECT_EQ(platform.display.applied[0].first, (DisplayMode{800, 600, 24, 60}));
  EXPECT_FALSE(platform.display.windowed);
  EXPECT_TRUE(platform.display.restored);
}

TEST_F(ProgramTest, SecondRoundLeavesTheRefreshRateOut) {
  platform.display.modes = {{800, 600, 16, 60}};
  switches.noTopFrequency = false;
  // A display that refuses every mode with its refresh rate.
  struct PickyDisplay : HeadlessDisplay {
    // The base TestMode still runs, so the test is recorded, but the answer is "no" whenever the
    // refresh rate is included.
    bool TestMode(const DisplayMode& mode, bool withRefresh) override {
      HeadlessDisplay::TestMode(mode, withRefresh);
      return !withRefresh;
    }
  } picky;
  picky.modes = platform.display.modes;
  // The same platform parts, with only the display replaced by picky.
  Platform services{platform.clock, platform.pointer, platform.dialogs, picky, platform.audio,
                    platform.printer};
  Program program(services, switches, Maker({}), NoSplash());
  program.Run();
  ASSERT_EQ(picky.applied.size(), 1u);
  EXPECT_FALSE(picky.applied[0].second);
  EXPECT_FALSE(picky.windowed);
}

// With the window switch set, no mode is even tested, and nothing needs restoring at the end.
TEST_F(ProgramTest, WindowSwitchNeverChangesTheMode) {
  platform.display.modes = {{800, 600, 16, 60}};
  switches.windowMode = true;
  Program program(platform.services, switches, Maker({}), NoSplash());
  program.Run();
  EXPECT_TRUE(platform.display.tested.empty());
  EXPECT_TRUE(platform.display.windowed);
  EXPECT_TRUE(platform.display.resetToDesktop);
  EXPECT_FALSE(platform.display.restored);
}

// Paced, the clock is expected to reach 100 × 40 = 4000 ms. With fullFps set, the clock is never
// advanced.
TEST_F(ProgramTest, PacesTurnsToTheFrameIntervalUnlessFullFps) {
  for (bool fullFps : {false, true}) {
    platform.clock.now = 0;
    switches.fullFps = fullFps;
    switches.frameIntervalMs = 40;
    Program program(platform.services, switches, Maker({}), Splash(100, Scene::Quit));
    program.Run();
    EXPECT_EQ(platform.clock.now, fullFps ? 0u : 100u * 40u) << "fullfps " << fullFps;
  }
}

// Wait at start-up, Wait for the switch to the menu, Arrow once the menu is shown, and Wait again
// as the program ends.
TEST_F(ProgramTest, ShowsTheWaitCursorWhileSwitchingAndTheArrowAfter) {
  Program program(platform.services, switches, Maker({{Scene::Menu, {1, Scene::Quit}}}),
                  Splash(0, Scene::Menu));
  program.Run();
  const std::vector<CursorShape> expected = {CursorShape::Wait, CursorShape::Wait,
                                             CursorShape::Arrow, CursorShape::Wait};
  EXPECT_EQ(platform.pointer.cursors, expected);
}

// Samples the pixel at (400, 300), indexed row by row in an 800-wide window, after the splash's
// single Draw was presented.
TEST_F(ProgramTest, PresentsTheScenesDrawing) {
  Program program(platform.services, switches, Maker({}), Splash(1, Scene::Quit));
  program.Run();
  cairo_surface_flush(platform.display.window);
  const auto* pixels =
      reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(platform.display.window));
  EXPECT_EQ(pixels[300 * 800 + 400], 0xFF0000FFu);
}

}  // namespace

namespace {

// Collects lines until ReadLine reports no more, so a file ending in a line break gives a final
// empty entry.
std::vector<std::wstring> LinesOf(const std::wstring& path) {
  CTextFileRead file(path);
  std::vector<std::wstring> lines;
  std::wstring line;
  while (file.ReadLine(line)) lines.push_back(line);
  return lines;
}

// Text ids 50 and 51 supply the names Demo and Guest. Guest already has a password, a level of 3
// and a statistics value of 5, all of which start-up must replace with fresh values.
TEST_F(ProgramTest, StartUpWritesTheDemoAndGuestProfilesAfresh) {
  std::string texts;
  for (int id = 0; id < 50; ++id) texts += "text\r\n";
  folder.Write("data/lang/english.txt", texts + "Demo\r\nGuest");
  folder.Write("data/profiles/Guest.pro", "Guest\r\nsecret\r\n3");
  folder.Write("data/profiles/Guest.sta", "5");

  Program program(platform.services, switches, Maker({}), NoSplash());
  program.Run();

  for (const wchar_t* name : {L"Demo", L"Guest"}) {
    const auto pro = LinesOf(L"data\\profiles\\" + std::wstring(name) + L".pro");
    ASSERT_EQ(pro.size(), 67u) << name;  // 66 lines and the empty one after the last line end
    EXPECT_EQ(pro[0], name);
    EXPECT_EQ(pro[1], L"") << "no password";
    EXPECT_EQ(pro[2], L"2") << "level";
    EXPECT_EQ(pro[33], L"1") << "the first training day";
    EXPECT_EQ(pro[64], L"9") << "rounds";
    EXPECT_EQ(LinesOf(L"data\\profiles\\" + std::wstring(name) + L".sta")[0], L"0");
    EXPECT_EQ(LinesOf(L"data\\profiles\\" + std::wstring(name) + L".opt").size(), 23u);
  }
}

}  // namespace

namespace {

// Id 72 is "Avbryt", and ids 89 and 90 are "Ja" and "Nej". The file has no word for ok, so the
// dialogs keep "OK".
TEST_F(ProgramTest, DialogsAnswerInTheLanguageOfTheTextsWhereTheyHaveTheWords) {
  std::string texts;
  for (int id = 0; id < 89; ++id) texts += (id == 72 ? "Avbryt" : "text") + std::string("\r\n");
  folder.Write("data/lang/english.txt", texts + "Ja\r\nNej");
  Program program(platform.services, switches, Maker({}), NoSplash());
  program.Run();
  EXPECT_EQ(platform.dialogs.words.yes, L"Ja");
  EXPECT_EQ(platform.dialogs.words.no, L"Nej");
  EXPECT_EQ(platform.dialogs.words.ok, L"OK") << "not in the file";
  EXPECT_EQ(platform.dialogs.words.cancel, L"Avbryt");
}

}  // namespace
