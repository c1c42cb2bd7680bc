/*
 * The scene table. MakeScene asks the training game registry first and then a switch over the
 * screen classes. SceneIsBuilt answers the same question without building anything. MakeSplash
 * builds the opening screen outside the table.
 */
#include "app/SceneFactory.h"
#include "games/NumberTest.h"
#include "screens/Diploma.h"
#include "screens/DiplomaPrinter.h"
#include "screens/EnterPassword.h"
#include "screens/Login.h"
#include "screens/MainSettingsMenu.h"
#include "screens/Menu.h"
#include "screens/NewProfile.h"
#include "screens/SelectGame.h"
#include "screens/Splash.h"
#include "screens/StatScreen.h"
#include "training/GameRegistry.h"
#include "training/TrainingGame.h"

// Each scene class joins the table here as it is written.
std::unique_ptr<CGameBase> MakeScene(SceneId id, const SceneServices& services) {
  // An id the registry knows always becomes a CTrainingGame with its entry, before the switch is
  // consulted.
  if (const GameEntry* game = FindTrainingGame(id)) {
    return std::make_unique<CTrainingGame>(services, *game);
  }
  switch (id) {
    case Scene::Menu:
      return std::make_unique<CMenu>(services);
    case Scene::Login:
      return std::make_unique<CLogin>(services);
    case Scene::NewProfile:
      return std::make_unique<CNewProfile>(services);
    case Scene::EnterPassword:
      return std::make_unique<CEnterPassword>(services);
    case Scene::NumberTest:
      return std::make_unique<CNumberTest>(services);
    case Scene::Settings:
      return std::make_unique<CMainSettingsMenu>(services);
    case Scene::SelectGame:
      return std::make_unique<CSelectGame>(services);
    case Scene::Diploma:
      return std::make_unique<CDiploma>(services);
    case Scene::DiplomaPrinter:
      return std::make_unique<CDiplomaPrinter>(services);
    case Scene::Stats:
      return std::make_unique<CStatScreen>(services);
    // nullptr makes SceneFactory report NotBuilt, so the current scene stays.
    default:
      return nullptr;
  }
}

// This must list the same ids as MakeScene. Otherwise screens offer an id that cannot be built, or
// hide one that can.
bool SceneIsBuilt(SceneId id) {
  if (FindTrainingGame(id)) return true;
  switch (id) {
    case Scene::Menu:
    case Scene::Login:
    case Scene::NewProfile:
    case Scene::EnterPassword:
    case Scene::NumberTest:
    case Scene::Settings:
    case Scene::SelectGame:
    case Scene::Diploma:
    case Scene::DiplomaPrinter:
    case Scene::Stats:
      return true;
    default:
      return false;
  }
}

// This always builds a splash, so StartUp shows it before it chooses the display mode.
std::unique_ptr<CGameBase> MakeSplash(const SceneServices& services) {
  return std::make_unique<CSplash>(services);
}
