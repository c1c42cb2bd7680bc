#include "app/GameBase.h"

#include "data/Profile.h"

namespace {
// The guest profile's name is language text 50; only it hears intro speech.
constexpr int kGuestProfileText = 50;
}  // namespace

CGameBase::CGameBase(const SceneServices& services)
    : platform(services.platform), switches(services.switches), window(services.window) {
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
  if (TargetRing* ring = SteppedRing()) ring->Tick();
  return nextScene;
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

bool CGameBase::PlayIntro(SceneId id) {
  if (!profile || id < 0 || id >= Scene::kCount) return false;
  if (profile->name != profile->Text(kGuestProfileText)) return false;
  introSpeech = std::make_unique<IntroSpeech>();
  const int visit = profile->visitCounts[id]++;
  introSpeech->Prepare(id, profile->language, visit);
  return true;
}
