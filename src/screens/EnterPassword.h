#pragma once
#include "graphics/Sprite.h"
#include "screens/FormScene.h"
#include "ui/TextField.h"

// Asks for the password of the profile being opened or deleted on the login
// screen. The right password, exactly as stored, leads on to the scene the
// login screen chose (the menu, or back to the login screen after deleting
// the profile, as the login screen hands it on); a wrong one is silently left
// in the field for correction.
class CEnterPassword : public CFormScene {
 public:
  explicit CEnterPassword(const SceneServices& services) : CFormScene(services) {}
  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;

 protected:
  void Confirm() override;
  void Cancel() override { nextScene = Scene::Login; }

 private:
  Sprite backdrop, background, prompt;
  TextField field;
};
