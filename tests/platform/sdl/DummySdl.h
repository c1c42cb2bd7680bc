#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/sdl/SdlPlatform.h"

// The real SDL services on SDL's dummy video and audio drivers: no X server or
// sound card needed. Its desktop is 1024 x 768, so the windowed 800 x 600 area
// sits at (112, 84).
inline std::unique_ptr<SdlPlatform> MakeDummySdlPlatform() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::string error;
  return SdlPlatform::Create(error);
}

inline void PushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}
