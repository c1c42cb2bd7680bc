#include "app/SceneFactory.h"
#include "screens/Splash.h"

// Each scene class joins the table here as it is written.
std::unique_ptr<CGameBase> MakeScene(SceneId, const SceneServices&) {
  return nullptr;
}

std::unique_ptr<CGameBase> MakeSplash(const SceneServices& services) {
  return std::make_unique<CSplash>(services);
}
