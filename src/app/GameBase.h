#pragma once
#include <cairo.h>

#include <memory>
#include <string>

#include "app/IntroSpeech.h"
#include "app/SceneArguments.h"
#include "app/SceneId.h"
#include "app/Switches.h"
#include "app/TargetRing.h"
#include "audio/SoundSet.h"
#include "platform/Platform.h"

class MainWindow;
class Profile;

// What the scene factory hands every scene it builds.
struct SceneServices {
  Platform& platform;
  MainWindow& window;
  const Switches& switches;
  SceneVisits& visits;
};

// The base of every screen and training game. The frame loop holds one scene:
// it calls Update each frame and, while Update returns Scene::Stay, Draw; any
// other id replaces the scene. Input arrives between frames through the
// mouse and key operations. A scene draws on the borrowed back buffer and
// reads and changes the borrowed Profile; it owns everything else it uses.
class CGameBase {
 public:
  explicit CGameBase(const SceneServices& services);
  virtual ~CGameBase() = default;
  CGameBase(const CGameBase&) = delete;
  CGameBase& operator=(const CGameBase&) = delete;

  virtual int Load(cairo_t* backGraphics, cairo_surface_t* backBitmap, Profile* profile);
  // Steps the keyboard ring (its pointer following a moving target) and the
  // intro speech; returns the next scene, Scene::Stay to remain.
  virtual SceneId Update();
  virtual void TrackPointer() {}
  virtual int Draw() = 0;
  // What the frame loop shows: the scene, then the ring around the target a
  // keyboard or switch user is on.
  void DrawFrame();
  virtual int MouseDown(int keys, int x, int y);
  virtual int MouseUp(int keys, int x, int y);
  virtual int MouseMove(int keys, int x, int y);
  // One press is one action: KeyDown sets keyLatch, which only KeyUp clears.
  virtual int KeyDown(int key, int keyData);
  virtual int KeyUp(int key, int keyData);
  // Typed text (UTF-8) for the scene's text fields.
  virtual int TextInput(const std::string& utf8);

  // The scene this one asked for does not exist yet: stay and take input as before.
  void StayAfterRefusedRequest() { nextScene = Scene::Stay; }
  // The frame loop hands a new scene, before Load, what the scene before it
  // set in nextArguments.
  void TakeArguments(const SceneArguments& handed) { arguments = handed; }
  const SceneArguments& ArgumentsForNext() const { return nextArguments; }

  // Prepares the intro speech of scene id for the built-in guest profile.
  bool PlayIntro(SceneId id);

 protected:
  // Space steps the target ring, Enter clicks its current target; true when
  // the key was one of these.
  bool StepOrActivateRing(int key);
  // The ring that Update steps automatically; the training games choose by phase.
  virtual TargetRing* SteppedRing() { return &targetRing; }
  void PlayScanTick();

  Platform& platform;
  const Switches& switches;
  cairo_t* backGraphics = nullptr;
  cairo_surface_t* backBitmap = nullptr;
  MainWindow& window;
  SceneVisits& visits;
  Profile* profile = nullptr;
  std::unique_ptr<IntroSpeech> introSpeech;
  int cursorX = 0, cursorY = 0;
  TargetRing targetRing, startRing;
  SoundSet scanTick;  // heard at each automatic step while sound is on
  SceneId nextScene = Scene::Stay;
  SceneArguments arguments;      // handed to this scene
  SceneArguments nextArguments;  // handed on with nextScene
  bool keyLatch = false;
};
