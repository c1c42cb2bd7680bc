#include "app/SceneFactory.h"
#include "games/Cans.h"
#include "screens/EnterPassword.h"
#include "screens/Login.h"
#include "screens/Menu.h"
#include "screens/NewProfile.h"
#include "screens/Splash.h"

// Each scene class joins the table here as it is written.
std::unique_ptr<CGameBase> MakeScene(SceneId id, const SceneServices& services) {
  switch (id) {
    case Scene::Menu:
      return std::make_unique<CMenu>(services);
    case Scene::Cans:
      return std::make_unique<CCans>(services);
    case Scene::Login:
      return std::make_unique<CLogin>(services);
    case Scene::NewProfile:
      return std::make_unique<CNewProfile>(services);
    case Scene::EnterPassword:
      return std::make_unique<CEnterPassword>(services);
    default:
      return nullptr;
  }
}

bool SceneIsBuilt(SceneId id) {
  switch (id) {
    case Scene::Menu:
    case Scene::Cans:
    case Scene::Login:
    case Scene::NewProfile:
    case Scene::EnterPassword:
      return true;
    default:
      return false;
  }
}

std::unique_ptr<CGameBase> MakeSplash(const SceneServices& services) {
  return std::make_unique<CSplash>(services);
}
