/*
 * Builds the password prompt over the login backdrop: a text field with a prompt above it, and
 * cancel and OK buttons whose labels show on hover. The field is registered with CFormScene, which
 * handles typing, Tab and Enter, while the target ring gets only the two buttons. Confirm compares
 * the typed text with the stored password and, when it matches, hands the login screen's arguments
 * on to the scene chosen there, deleting and resetting the profile first when that scene is the
 * login screen.
 */
#include "screens/EnterPassword.h"

#include "data/Profile.h"
#include "screens/ScreenButtons.h"

namespace {
constexpr int kButtonSize = 55;
constexpr float kLabelY = 255;
}  // namespace

int CEnterPassword::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  platform.pointer.SetCursor(CursorShape::Arrow);
  backdrop.LoadPicture(ScreenButtons::kBackdrop, back, Sprite::Drawing::Cached, 0);
  ScreenButtons::LoadCentred(background, L"gfx\\login\\password.png", back);
  const float bx = background.x, by = background.y;

  ScreenButtons::MakeArea(cancelButton, back, bx + 260, by + 45, kButtonSize);
  cancelButton.SetLabel(profile->Text(TextId::Cancel), ScreenButtons::kLabelPixels);
  // Both buttons' labels are centred on x = 400 at the same height; DrawLabelIfHovered shows at
  // most the one under the pointer.
  cancelButton.SetTextPosition(400 - cancelButton.captionWidth / 2, kLabelY);
  ScreenButtons::MakeArea(okButton, back, bx + 325, by + 45, kButtonSize);
  okButton.SetLabel(L"OK", ScreenButtons::kLabelPixels);
  okButton.SetTextPosition(400 - okButton.captionWidth / 2, kLabelY);

  // The field's top lies 15 pixels below the OK button's top, and the prompt sits right on top of
  // the field.
  const float fieldY = okButton.y + 15;
  prompt.SetSurface(back);
  prompt.SetFont(20);
  prompt.SetTextColor(0xFFFFFFFF);
  prompt.SetText(profile->Text(TextId::PasswordPrompt));
  prompt.SetTextPosition(bx + 70, fieldY - prompt.captionHeight);
  field.SetBounds(static_cast<int>(bx + 70), static_cast<int>(fieldY), 125, 25);
  // The one field gets the keyboard at once, so typing can start without a click.
  AddField(field);

  targetRing.Add(&cancelButton);
  targetRing.Add(&okButton);
  // Only the buttons are in the ring; the field is reached with Tab.
  if (profile->options.onecontact) targetRing.SetStepInterval(profile->options.scantime);
  return 1;
}

int CEnterPassword::MouseDown(int, int x, int y) {
  // Whether a control was hit does not matter here: a click elsewhere does nothing.
  ClickFormControls(x, y);
  return 1;
}

void CEnterPassword::Confirm() {
  const std::wstring& typed = field.Text();
  // An empty entry never confirms, and the match is exact, with no change of case or trimming.
  if (typed.empty() || typed != profile->password) return;
  if (arguments.afterPassword == Scene::Login) {
    // The login screen asks for the password before a deletion with afterPassword set to the login
    // screen, so the deletion happens only here, after the right password.
    profile->Delete(true, true, true);
    profile->Reset();
  }
  // The arguments are passed on, so the next scene gets what the login screen set, such as
  // showDayLabel.
  nextArguments = arguments;
  nextScene = arguments.afterPassword;
}

int CEnterPassword::MouseMove(int, int x, int y) {
  const bool over = ScreenButtons::HoverAny({&cancelButton, &okButton}, x, y);
  platform.pointer.SetCursor(over ? CursorShape::Hand : CursorShape::Arrow);
  return 1;
}

int CEnterPassword::Draw() {
  backdrop.Draw();
  background.Draw();
  ScreenButtons::DrawLabelIfHovered(cancelButton);
  ScreenButtons::DrawLabelIfHovered(okButton);
  prompt.DrawText();
  DrawFields();
  return 1;
}
