#pragma once
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/GameBase.h"
#include "app/MainWindow.h"
#include "data/Profile.h"
#include "graphics/BackBuffer.h"
#include "platform/NativePath.h"
#include "platform/headless/HeadlessPlatform.h"

// Scenes measured in the build's runtime folder, with its real pictures and
// sounds, on the headless services; the profile's files go to a temporary
// folder that goes again with the bed.
struct RuntimeBed {
  RuntimeBed() {
    if (chdir(VELMORA_RUNTIME_DIR) != 0) throw std::runtime_error("no runtime folder");
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    profile.profilesFolder = FromUtf8(folder.string()) + L"/";
  }
  ~RuntimeBed() { std::filesystem::remove_all(folder); }
  RuntimeBed(const RuntimeBed&) = delete;
  RuntimeBed& operator=(const RuntimeBed&) = delete;

  std::filesystem::path folder;
  Profile profile;
  HeadlessPlatform platform;
  Switches switches;
  MainWindow window{platform.pointer, platform.clock};
  SceneVisits visits{};
  SceneServices services{platform.services, window, switches, visits};
  BackBuffer back;
};
