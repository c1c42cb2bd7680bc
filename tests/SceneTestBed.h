#pragma once
#include "app/GameBase.h"
#include "app/MainWindow.h"
#include "graphics/BackBuffer.h"
#include "platform/headless/HeadlessPlatform.h"

// Everything a scene needs to run headless: the recording services, the main
// window, the switches and the back buffer to draw on. Scene test fixtures
// derive from it.
struct SceneTestBed {
  HeadlessPlatform platform;
  Switches switches;
  MainWindow window{platform.pointer, platform.clock};
  SceneVisits visits{};
  SceneServices services{platform.services, window, switches, visits};
  BackBuffer back;
};
