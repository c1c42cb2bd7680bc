#include "app/SceneFactory.h"

#include "app/MainWindow.h"

SceneFactory::SceneFactory(SceneMaker maker, const SceneServices& services)
    : maker_(std::move(maker)), services_(services) {}

SceneFactory::Outcome SceneFactory::CreateScene(SceneId id, const SceneArguments& arguments) {
  if (id < 0 || id >= Scene::kCount) {
    DestroyCurrent();
    return Outcome::NoScene;
  }
  // Built before the old scene goes, so a scene that does not exist yet
  // leaves the user where they are; loading comes after the old scene has
  // stored its progress.
  std::unique_ptr<CGameBase> scene = maker_(id, services_);
  if (!scene) return Outcome::NotBuilt;
  scene->TakeArguments(arguments);
  DestroyCurrent();
  Adopt(std::move(scene));
  return Outcome::Built;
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
