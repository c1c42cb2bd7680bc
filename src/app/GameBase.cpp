/*
 * Behaviour shared by every scene: the constructor links both target rings to the main window so
 * they can move and click the pointer, and Load keeps the borrowed back buffer, bitmap and
 * profile. Each frame, Update steps the ring that SteppedRing returns and the intro speech, then
 * returns nextScene. DrawFrame draws the scene and then a highlight on that ring's target. The
 * default input handlers accept every message, and only the key handlers change keyLatch.
 */
#include "app/GameBase.h"

#include "data/Profile.h"
#include "graphics/ScanHighlight.h"

CGameBase::CGameBase(const SceneServices& services)
    : platform(services.platform),
      switches(services.switches),
      window(services.window),
      visits(services.visits),
      targetRing(services.platform.clock),
      startRing(services.platform.clock),
      scanTick(services.platform.audio) {
  targetRing.SetWindow(&window);
  startRing.SetWindow(&window);
}

int CGameBase::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  backGraphics = back;
  backBitmap = bitmap;
  profile = trainee;
  return 1;
}

SceneId CGameBase::Update() {
  if (TargetRing* ring = SteppedRing()) {
    const unsigned steps = ring->AutomaticSteps();
    ring->Tick();
    ring->Follow();
    // The count taken before Tick shows whether Tick took an automatic step. Only such a step
    // plays the tick, and only while a profile is loaded with sound on.
    if (ring->AutomaticSteps() != steps && profile && profile->options.sound) PlayScanTick();
  }
  if (introSpeech) introSpeech->Tick();
  return nextScene;
}

void CGameBase::PlayScanTick() {
  // Opened on the first automatic step: most trainees never scan.
  if (scanTick.Count() == 0) scanTick.Open(L"sfx\\scantick.wav");
  scanTick.Play(0);
}

void CGameBase::DrawFrame() {
  Draw();
  if (TargetRing* ring = SteppedRing()) {
    // The highlight goes on after Draw so that it lies on top of the scene. It follows the same
    // ring that Update steps.
    if (const Sprite* target = ring->CurrentTarget()) ScanHighlight::Draw(backGraphics, *target);
  }
}

int CGameBase::MouseDown(int, int, int) {
  return 1;
}
int CGameBase::MouseUp(int, int, int) {
  return 1;
}
int CGameBase::MouseMove(int, int, int) {
  return 1;
}

int CGameBase::KeyDown(int, int) {
  keyLatch = true;
  return 1;
}

int CGameBase::KeyUp(int, int) {
  keyLatch = false;
  return 1;
}

// This always works on targetRing, even when a subclass's SteppedRing returns startRing.
bool CGameBase::StepOrActivateRing(int key) {
  if (key == Key::Space) {
    targetRing.Next();
  } else if (key == Key::Return) {
    targetRing.Activate();
  } else {
    return false;
  }
  return true;
}

int CGameBase::TextInput(const std::string&) {
  return 1;
}

bool CGameBase::PlayIntro(SceneId id) {
  if (!profile || id < 0 || id >= Scene::kCount) return false;
  // Only the demo profile, recognised by its name in the profile's language, gets a welcome.
  if (profile->name != profile->Text(TextId::DemoProfile)) return false;
  introSpeech = std::make_unique<IntroSpeech>(platform.audio, platform.clock);
  // Each successful call counts a visit. The first call for a scene prepares visit 0, the second
  // visit 1, and so on. Any earlier speech is replaced.
  const int visit = visits[id]++;
  introSpeech->Prepare(id, profile->Language(), visit);
  return true;
}
