#pragma once
#include <memory>
#include <string>

#include "SceneTestBed.h"
#include "TestFolder.h"
#include "TestPictures.h"
#include "data/Profile.h"
#include "training/TrainingGame.h"

// A working folder for the login, password and new-profile screens: language
// texts, one-colour stand-ins for their pictures, an empty profiles folder,
// and the Profile of the run on a fixed date.
struct ProfileScreenTestBed : SceneTestBed {
  // Written before the Profile is made, since making it reads the texts.
  struct Files {
    explicit Files(TestFolder& folder) {
      std::string texts = "\xEF\xBB\xBF";
      for (int id = 0; id <= 88; ++id) {
        std::string text = "text " + std::to_string(id);
        if (id == 50) text = "Demo";
        if (id == 51) text = "Guest";
        if (id == 78) text = "Delete the profile";
        texts += text + (id < 88 ? "\r\n" : "");
      }
      folder.Write("data/lang/english.txt", texts);
      folder.MakeFolder("data/profiles");
      WritePicture(folder, "gfx/login/window.png", 390, 430, 0.9, 0.9, 0.8);
      WritePicture(folder, "gfx/login/password.png", 410, 150, 0.2, 0.2, 0.6);
      WritePicture(folder, "gfx/newprofile/background.png", 400, 300, 0.2, 0.3, 0.6);
      WritePicture(folder, "gfx/login/boy.png", 50, 50, 0, 0, 1);
      WritePicture(folder, "gfx/login/girl.png", 50, 50, 1, 0, 0);
      WritePicture(folder, "gfx/login/default.png", 50, 50, 0.5, 0.5, 0.5);
      for (const char* name : {"end", "saveas"}) {
        WritePicture(folder, std::string("gfx/login/") + name + ".png", 55, 55, 0, 0.5, 0);
      }
    }
  };

  ProfileScreenTestBed() {
    profile.now = [] { return std::time_t{1797076800}; };
  }

  // A stored profile with default content, the given password and coins.
  void StoreProfile(const std::wstring& name, const std::wstring& password = L"", int coins = 0) {
    Profile stored;
    stored.name = name;
    stored.password = password;
    stored.coinBalance = coins;
    stored.Save(true, true, true);
  }

  // Builds the scene of a training game and loads it on the test bed.
  std::unique_ptr<CTrainingGame> OpenGame(SceneId id) { return OpenGame(*FindTrainingGame(id)); }
  std::unique_ptr<CTrainingGame> OpenGame(const GameEntry& entry) {
    auto game = std::make_unique<CTrainingGame>(services, entry);
    window.SetScene(game.get());
    game->Load(back.Graphics(), back.Bitmap(), &profile);
    return game;
  }

  // Builds a scene, hands it the arguments and loads it on the test bed.
  template <typename Scene>
  std::unique_ptr<Scene> Open(const SceneArguments& arguments = {}) {
    auto scene = std::make_unique<Scene>(services);
    scene->TakeArguments(arguments);
    window.SetScene(scene.get());
    scene->Load(back.Graphics(), back.Bitmap(), &profile);
    return scene;
  }

  // Delivers the queued input to the scene, as the frame loop would.
  void DeliverInput() {
    InputEvent event;
    while (platform.display.PollEvent(event)) window.Dispatch(event);
  }

  TestFolder folder;
  Files files{folder};
  Profile profile;
};
