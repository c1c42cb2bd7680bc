#pragma once
#include "data/TextId.h"
#include "graphics/Sprite.h"
#include "screens/FormScene.h"
#include "ui/TextField.h"

// Creates a trainee profile: a name and an optional password typed into two
// text fields, and the choices of training level, rounds per game, plan
// length and boy or girl (which picks the profile picture). Choosing a level
// also chooses the rounds of its column. OK writes the new profile's files
// and returns to the login screen; a name that is empty, already taken or
// not a valid file name is silently left for correction. Cancel writes nothing.
class CNewProfile : public CFormScene {
 public:
  // As many characters as the login list shows beside a profile's picture.
  static constexpr size_t kNameMaxLength = 16;

  explicit CNewProfile(const SceneServices& services) : CFormScene(services) {}
  int Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) override;
  int Draw() override;
  int MouseDown(int keys, int x, int y) override;
  int MouseMove(int keys, int x, int y) override;

 protected:
  void Confirm() override;
  void Cancel() override { nextScene = Scene::Login; }

 private:
  // Three buttons of which one is chosen.
  struct Choice {
    Sprite buttons[3];
    // Frame 1 for the chosen button, 0 for the others.
    void Choose(int index);
    // The index of the button at (x, y), or -1.
    int HitIndex(float x, float y) const;
  };

  void MakeChoiceButton(Sprite& button, const std::wstring& name, float x, float y, TextId text);
  void SavePicture();

  Sprite backdrop, background, namePrompt, passwordPrompt;
  Choice levels, rounds, weeks;
  Sprite boy, girl;
  TextField nameField, passwordField;
};
