#pragma once
#include <functional>
#include <memory>

#include "app/GameBase.h"

// Builds the scene of an id, or nothing when the id has no scene.
using SceneMaker = std::function<std::unique_ptr<CGameBase>(SceneId, const SceneServices&)>;
// Builds the opening scene, or nothing.
using SplashMaker = std::function<std::unique_ptr<CGameBase>(const SceneServices&)>;

// The program's scene table: every scene class by its id.
std::unique_ptr<CGameBase> MakeScene(SceneId id, const SceneServices& services);
// True when the scene table has a scene for id; screens offer only those.
bool SceneIsBuilt(SceneId id);
// The opening scene, built outside the table; nullptr while there is none.
std::unique_ptr<CGameBase> MakeSplash(const SceneServices& services);

// Owns the current scene on behalf of the frame loop and replaces it by id.
class SceneFactory {
 public:
  SceneFactory(SceneMaker maker, const SceneServices& services);

  enum class Outcome {
    Built,     // the scene of id is current
    NotBuilt,  // id is in the table but has no scene class yet: the current scene stays
    NoScene,   // id is outside the table: no scene is left
  };
  // Replaces the current scene by a new scene of id, destroying the old one
  // before the new one becomes current; the new scene takes the arguments
  // before anything else.
  Outcome CreateScene(SceneId id, const SceneArguments& arguments);
  // Makes scene current without the table (the splash).
  void Adopt(std::unique_ptr<CGameBase> scene);
  void DestroyCurrent();
  CGameBase* Current() const { return current_.get(); }

 private:
  SceneMaker maker_;
  SceneServices services_;
  std::unique_ptr<CGameBase> current_;
};
