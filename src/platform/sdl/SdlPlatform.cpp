#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cstring>

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Without a screen SDL falls back to drivers that show nothing. A child would
// face a program running where no one can see it, so they count as no
// display unless asked for by name (the tests do).
bool ShowsNothing(const char* driver) {
  if (!driver) return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked && *asked) return false;
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
         std::strcmp(driver, "evdev") == 0;
}

}  // namespace

SdlPlatform::Subsystems::~Subsystems() {
  SDL_QuitSubSystem(kSubsystems);
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(std::string& error) {
  // A full-screen program that minimises itself whenever a helper window
  // (a file chooser) takes the focus would leave the child in front of the
  // desktop. The environment can still ask for it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
    error = "no display";
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  std::unique_ptr<SdlDisplay> display = SdlDisplay::Create(error);
  if (!display) {
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(display)));
}

SdlPlatform::SdlPlatform(std::unique_ptr<SdlDisplay> display)
    : display_(std::move(display)),
      pointer_(*display_),
      dialogs_(*display_, pointer_, clock_),
      services_{clock_, pointer_, dialogs_, *display_, audio_, printer_} {}
