#pragma once
#include "platform/AudioBackend.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Display.h"
#include "platform/Pointer.h"
#include "platform/Printer.h"

// The services a scene may use from the operating system, each behind a narrow
// interface with a real (SDL) and a headless implementation.
struct Platform {
  Clock& clock;
  Pointer& pointer;
  Dialogs& dialogs;
  Display& display;
  AudioBackend& audio;
  Printer& printer;
};
