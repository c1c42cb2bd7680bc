#pragma once
#include "app/GameBase.h"
#include "audio/SoundSet.h"
#include "graphics/Sprite.h"

// The opening picture: background, the language's title picture and the
// credit line, with a short tune, for about eight seconds; then the login.
// It takes no input; the frame loop builds it once at start-up.
class CSplash : public CGameBase {
 public:
  static constexpr uint32_t kStageMs = 4000;

  explicit CSplash(const SceneServices& services);
  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  SceneId Update() override;
  int Draw() override;

 private:
  Sprite background, title, credit;
  SoundSet sound;
  int stage = 0;
  uint32_t stageUntil = 0;
};
