#include "app/SceneFactory.h"

#include "app/MainWindow.h"

SceneFactory::SceneFactory(SceneMaker maker, const SceneServices& services)
    : maker_(std::move(maker)), services_(services) {}

bool SceneFactory::CreateScene(SceneId id) {
  DestroyCurrent();
  if (id < 0 || id >= Scene::kCount) return false;
  Adopt(maker_(id, services_));
  return current_ != nullptr;
}

void SceneFactory::Adopt(std::unique_ptr<CGameBase> scene) {
  current_ = std::move(scene);
  services_.window.SetScene(current_.get());
}

void SceneFactory::DestroyCurrent() {
  // The window must never hold a scene that is being destroyed.
  services_.window.SetScene(nullptr);
  current_.reset();
}
