#pragma once
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/CupsPrinter.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/SdlDialogs.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlPointer.h"

// The real services on SDL2: the program's window, its input, the pointer,
// the in-window questions and the sound, with the system clock. While it
// lives SDL's video, event and audio subsystems are running.
class SdlPlatform {
 public:
  // Starts SDL and opens the (hidden) window; nullptr, with the reason in
  // error, when there is no display to open it on.
  static std::unique_ptr<SdlPlatform> Create(std::string& error);
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  Platform& Services() { return services_; }
  SdlDisplay& GetDisplay() { return *display_; }

 private:
  // Stops the subsystems after every member that uses them is gone.
  struct Subsystems {
    ~Subsystems();
  };

  explicit SdlPlatform(std::unique_ptr<SdlDisplay> display);

  Subsystems subsystems_;
  SystemClock clock_;
  std::unique_ptr<SdlDisplay> display_;
  SdlPointer pointer_;
  SdlDialogs dialogs_;
  MixerAudio audio_;
  CupsPrinter printer_;
  Platform services_;
};
