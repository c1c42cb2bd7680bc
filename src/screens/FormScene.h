#pragma once
#include <string>
#include <vector>

#include "app/GameBase.h"
#include "graphics/Sprite.h"

class TextField;

// A screen with text fields, a cancel and an OK button: the new-profile and
// password screens. The keyboard belongs to one field at a time, or to the target ring
// when no field has it. Tab moves it on from field to field, then to the ring
// and back to the first field; in a field Enter confirms the form, and in
// the ring Space steps and Enter clicks as everywhere. Escape cancels. Text
// typed while a field has the keyboard goes into that field.
class CFormScene : public CGameBase {
 public:
  int KeyDown(int key, int keyData) override;
  int TextInput(const std::string& utf8) override;

 protected:
  explicit CFormScene(const SceneServices& services) : CGameBase(services) {}

  // Fields in Tab order; the first one added has the keyboard.
  void AddField(TextField& field);
  // A click inside a field gives it the keyboard, a click on cancel or OK
  // answers the form; true when one of them was hit.
  bool ClickFormControls(int x, int y);
  void DrawFields() const;

  virtual void Confirm() = 0;
  virtual void Cancel() = 0;

  Sprite cancelButton, okButton;

 private:
  TextField* FocusedField() const;
  void FocusOn(size_t index);

  std::vector<TextField*> fields_;
  size_t focused_ = 0;  // an index into fields_; fields_.size() means the ring
};
