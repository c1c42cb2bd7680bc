#pragma once
#include "app/DisplayModeSwitcher.h"
#include "app/FrameGate.h"
#include "app/FrameReport.h"
#include "app/MainWindow.h"
#include "app/SceneFactory.h"
#include "app/Switches.h"
#include "data/Profile.h"
#include "graphics/BackBuffer.h"
#include "graphics/FrameTimer.h"
#include "platform/Platform.h"

// The running program: start-up, the frame loop and the orderly shutdown.
// The loop is the only loop and runs on the only thread. Each turn it takes at
// most one input message, updates the current scene and then either draws it
// or replaces it by the scene its Update named.
class Program {
 public:
  Program(Platform& platform, const Switches& switches, SceneMaker makeScene,
          SplashMaker makeSplash);
  ~Program();

  // Runs until the window closes or a scene names an id outside the scene
  // table; returns the exit code.
  int Run();

  Profile& GetProfile() { return profile_; }
  const BackBuffer& GetBackBuffer() const { return backBuffer_; }

 private:
  void StartUp();
  void WriteBuiltInProfiles();
  void TranslateDialogs();
  void SelectDisplayMode();
  // Replaces the current scene by the scene of id. A scene that does not
  // exist yet leaves the current one in place; false when no scene is left.
  bool SwitchTo(SceneId id, const SceneArguments& arguments);
  // One turn of the loop; false when the program is to end.
  bool Turn();
  void Pace(uint32_t turnStartMs);
  void ShutDown();

  Platform& platform_;
  Switches switches_;
  MainWindow window_;
  SceneVisits visits_{};
  SceneServices services_;
  SceneFactory factory_;
  SplashMaker makeSplash_;
  Profile profile_;
  BackBuffer backBuffer_;
  FrameTimer timer_;
  DisplayModeSwitcher modeSwitcher_;
  FrameGate gate_;
  FrameReport report_;
  bool windowed_ = false;
};
