/*
 * Keeps a form's text fields in Tab order and an index to the one that has the keyboard; the index
 * one past the last field means the target ring. Clicks, key presses and typed text are sent to
 * the focused field or to the form's buttons, and the concrete screen supplies Confirm and Cancel.
 * FocusOn is the only place that changes the focus, and it tells every field whether it has it.
 */
#include "screens/FormScene.h"

#include "ui/TextField.h"

void CFormScene::AddField(TextField& field) {
  fields_.push_back(&field);
  // Every call puts the keyboard back on the first field, so the first field added keeps it.
  FocusOn(0);
}

TextField* CFormScene::FocusedField() const {
  // With the ring's index, or before any field exists, there is no focused field.
  return focused_ < fields_.size() ? fields_[focused_] : nullptr;
}

void CFormScene::FocusOn(size_t index) {
  const uint32_t now = platform.clock.Milliseconds();
  focused_ = index;
  // The same time is passed to every field; an index past the last field takes the focus from all
  // of them.
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i]->SetFocus(i == focused_, now);
}

bool CFormScene::ClickFormControls(int x, int y) {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Fields are checked before the buttons and the first field hit wins.
    if (!fields_[i]->Contains(x, y)) continue;
    FocusOn(i);
    fields_[i]->Click(x, y, platform.clock.Milliseconds());
    return true;
  }
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  if (cancelButton.HitTest(px, py)) {
    Cancel();
  } else if (okButton.HitTest(px, py)) {
    Confirm();
  } else {
    return false;
  }
  return true;
}

int CFormScene::KeyDown(int key, int) {
  if (keyLatch) return 1;
  keyLatch = true;
  if (key == Key::Escape) {
    Cancel();
  } else if (key == Key::Tab) {
    // The focus cycles through the fields and then the ring: with one field, Tab goes 0, 1 (the
    // ring), 0.
    FocusOn((focused_ + 1) % (fields_.size() + 1));
    if (!FocusedField()) {
      // On entering the ring a target is chosen if none is; otherwise the existing one is jumped
      // to again.
      if (targetRing.current < 0) {
        targetRing.Next();
      } else {
        targetRing.JumpToCurrent();
      }
    }
  } else if (TextField* field = FocusedField()) {
    // Enter in a field confirms the whole form; every other key is the field's own.
    if (key == Key::Return) {
      Confirm();
    } else {
      field->KeyDown(key, platform.clock.Milliseconds());
    }
  } else {
    StepOrActivateRing(key);
  }
  return 1;
}

int CFormScene::TextInput(const std::string& utf8) {
  // Text typed while the ring has the keyboard is dropped.
  if (TextField* field = FocusedField()) field->InsertText(utf8, platform.clock.Milliseconds());
  return 1;
}

void CFormScene::DrawFields() const {
  const uint32_t now = platform.clock.Milliseconds();
  for (const TextField* field : fields_) field->Draw(backGraphics, now);
}
