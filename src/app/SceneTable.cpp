#include "app/SceneFactory.h"

// Each scene class joins the table here as it is written.
std::unique_ptr<CGameBase> MakeScene(SceneId, const SceneServices&) {
  return nullptr;
}

std::unique_ptr<CGameBase> MakeSplash(const SceneServices&) {
  return nullptr;
}
