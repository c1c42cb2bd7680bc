/*
 * Lets the user build a new profile in the shared Profile. Load wipes it, builds the choice
 * buttons and two text fields, and sets a starting selection. The three Choice groups (level,
 * rounds, plan length) and the boy and girl buttons show what is chosen by frame, frame 1 being
 * the chosen one. MouseDown writes each choice into the profile as it is clicked. Confirm checks
 * the name, saves the profile and a picture for it, then returns to the login screen.
 */
#include "screens/NewProfile.h"

#include "data/Profile.h"
#include "data/ProfileName.h"
#include "platform/FileUtil.h"
#include "platform/NativePath.h"
#include "screens/ScreenButtons.h"

namespace {

constexpr int kButtonSize = 55;
constexpr int kFieldWidth = 125, kFieldHeight = 25;
constexpr uint32_t kWhite = 0xFFFFFFFF;

}  // namespace

void CNewProfile::Choice::Choose(int index) {
  // Frame 1 marks the chosen button and frame 0 the others. An index outside 0..2 clears all
  // three.
  for (int i = 0; i < 3; ++i) buttons[i].SetFrameIndex(i == index ? 1 : 0);
}

int CNewProfile::Choice::HitIndex(float x, float y) const {
  for (int i = 0; i < 3; ++i) {
    // The first of the three buttons hit, or -1 for none.
    if (buttons[i].HitTest(x, y)) return i;
  }
  return -1;
}

void CNewProfile::MakeChoiceButton(Sprite& button, const std::wstring& name, float x, float y,
                                   TextId text) {
  button.SetSurface(backGraphics);
  // Frame 0 is the picture when not chosen, frame 1 when chosen.
  button.LoadPicture(L"gfx\\newprofile\\" + name + L"0.png", backGraphics, Sprite::Drawing::Cached,
                     0);
  button.LoadPicture(L"gfx\\newprofile\\" + name + L"1.png", backGraphics, Sprite::Drawing::Cached,
                     0);
  // Without its pictures a button still has its place.
  button.SetSize(kButtonSize, kButtonSize);
  button.SetPosition(x, y);
  button.SetLabel(profile->Text(text), ScreenButtons::kLabelPixels);
  // Every label shares one spot on the background and is drawn only while its button is hovered.
  button.SetTextPosition(background.x + 15, background.y + 75);
}

int CNewProfile::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  platform.pointer.SetCursor(CursorShape::Arrow);
  backdrop.LoadPicture(ScreenButtons::kBackdrop, back, Sprite::Drawing::Cached, 0);
  ScreenButtons::LoadCentred(background, L"gfx\\newprofile\\background.png", back);
  const float bx = background.x, by = background.y;

  for (int i = 0; i < 3; ++i) {
    const std::wstring number = std::to_wstring(i + 1);
    // Levels and rounds share three columns 65 pixels apart, so rounds.buttons[i] sits under
    // levels.buttons[i], which MouseDown relies on.
    MakeChoiceButton(levels.buttons[i], L"lev" + number + L"btn", bx + 15 + 65 * i, by + 165,
                     Nth(TextId::FirstLevel, i));
    MakeChoiceButton(rounds.buttons[i], std::to_wstring(8 + i) + L"rounds", bx + 15 + 65 * i,
                     by + 230, Nth(TextId::FirstRounds, i));
    MakeChoiceButton(weeks.buttons[i], std::to_wstring(3 + i) + L"weeks", bx + 210 + 60 * i,
                     by + 100, Nth(TextId::FirstPlanLength, i));
  }
  MakeChoiceButton(boy, L"boybtn", bx + 15, by + 100, TextId::Boy);
  MakeChoiceButton(girl, L"girlbtn", bx + 80, by + 100, TextId::Girl);
  ScreenButtons::MakeArea(cancelButton, back, bx + 270, by + 230, kButtonSize);
  cancelButton.SetLabel(profile->Text(TextId::Cancel), ScreenButtons::kLabelPixels);
  cancelButton.SetTextPosition(bx + 15, by + 75);
  ScreenButtons::MakeArea(okButton, back, bx + 330, by + 230, kButtonSize);
  okButton.SetLabel(profile->Text(TextId::CreateProfile), ScreenButtons::kLabelPixels);
  okButton.SetTextPosition(bx + 15, by + 75);

  for (auto [prompt, text, x] : {std::tuple{&namePrompt, TextId::NamePrompt, bx + 13},
                                 std::tuple{&passwordPrompt, TextId::PasswordPrompt, bx + 148}}) {
    prompt->SetSurface(back);
    prompt->SetFont(20);
    prompt->SetTextColor(kWhite);
    prompt->SetText(profile->Text(text));
    prompt->SetTextPosition(x, by + 47 - prompt->captionHeight);
  }
  nameField.SetBounds(static_cast<int>(bx + 13), static_cast<int>(by + 47), kFieldWidth,
                      kFieldHeight);
  passwordField.SetBounds(static_cast<int>(bx + 13) + 135, static_cast<int>(by + 47), kFieldWidth,
                          kFieldHeight);
  nameField.SetMaxLength(kNameMaxLength);
  AddField(nameField);
  AddField(passwordField);

  for (Choice* choice : {&levels, &rounds}) {
    for (Sprite& button : choice->buttons) targetRing.Add(&button);
  }
  targetRing.Add(&boy);
  targetRing.Add(&girl);
  for (Sprite& button : weeks.buttons) targetRing.Add(&button);
  targetRing.Add(&cancelButton);
  targetRing.Add(&okButton);
  if (profile->options.onecontact) targetRing.SetStepInterval(profile->options.scantime);

  // The starting picks are boy, first level, first rounds and third plan length. Only frames are
  // set here: the profile keeps the values Reset gives until a button is clicked.
  boy.SetFrameIndex(1);
  levels.Choose(0);
  rounds.Choose(0);
  weeks.Choose(2);

  // Wipes the shared profile so the new one starts from its defaults.
  profile->Reset();
  profile->AdvanceDay();
  return 1;
}

int CNewProfile::MouseDown(int keys, int x, int y) {
  if (ClickFormControls(x, y)) return 1;
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  if (const int level = levels.HitIndex(px, py); level >= 0) {
    levels.Choose(level);
    profile->level = static_cast<TrainingLevel>(level + 1);
    // A level comes with the rounds of its column.
    const Sprite& roundsBelow = rounds.buttons[level];
    // Clicks 5 pixels inside the rounds button below. For example, level index 1 sets level 2 and
    // also picks 9 rounds.
    MouseDown(keys, static_cast<int>(roundsBelow.x) + 5, static_cast<int>(roundsBelow.y) + 5);
  } else if (const int round = rounds.HitIndex(px, py); round >= 0) {
    rounds.Choose(round);
    // Index 0..2 gives 8..10 rounds. The plan lengths below give 15, 20 or 25 days.
    profile->roundsPerGame = 8 + round;
  } else if (const int week = weeks.HitIndex(px, py); week >= 0) {
    weeks.Choose(week);
    profile->planDays = 15 + 5 * week;
  } else if (boy.HitTest(px, py)) {
    boy.SetFrameIndex(1);
    girl.SetFrameIndex(0);
    profile->gender = L"M";
  } else if (girl.HitTest(px, py)) {
    boy.SetFrameIndex(0);
    girl.SetFrameIndex(1);
    profile->gender = L"F";
  }
  return 1;
}

void CNewProfile::Confirm() {
  const std::wstring& name = nameField.Text();
  // An invalid name, or one whose file already exists, ends here with no message, and the screen
  // stays.
  if (!ProfileName::IsValidForNewProfile(name)) return;
  // Compared as the files will be named; names differing only in case would
  // share their files on many disks.
  if (CFileUtil::Exists(profile->profilesFolder + FromUtf8(ToUtf8(name)) + L".pro")) return;
  profile->name = name;
  profile->password = passwordField.Text();
  profile->Save(true, true, true);
  SavePicture();
  nextScene = Scene::Login;
}

void CNewProfile::SavePicture() {
  Sprite picture;
  // Any gender but M gets the girl picture. If the picture cannot be loaded, no picture file is
  // written.
  const wchar_t* file = profile->gender == L"M" ? L"gfx\\login\\boy.png" : L"gfx\\login\\girl.png";
  if (!picture.LoadPicture(file, backGraphics, Sprite::Drawing::Transformed, 0)) return;
  Sprite::SavePicture(picture.FramePicture(0), profile->FilePath(L".png"), Sprite::Encoder::Png);
}

int CNewProfile::MouseMove(int, int x, int y) {
  bool over = ScreenButtons::HoverAny({&boy, &girl, &cancelButton, &okButton}, x, y);
  for (Choice* choice : {&levels, &rounds, &weeks}) {
    for (Sprite& button : choice->buttons) {
      // HoverTest comes first so it runs for every button and updates each hover flag, even once
      // over is true.
      over = button.HoverTest(static_cast<float>(x), static_cast<float>(y)) || over;
    }
  }
  platform.pointer.SetCursor(over ? CursorShape::Hand : CursorShape::Arrow);
  return 1;
}

int CNewProfile::Draw() {
  backdrop.Draw();
  background.Draw();
  for (const Choice* choice : {&levels, &rounds, &weeks}) {
    for (const Sprite& button : choice->buttons) button.Draw();
  }
  boy.Draw();
  girl.Draw();
  for (const Choice* choice : {&levels, &rounds, &weeks}) {
    for (const Sprite& button : choice->buttons) ScreenButtons::DrawLabelIfHovered(button);
  }
  for (const Sprite* button : {&boy, &girl, &cancelButton, &okButton}) {
    ScreenButtons::DrawLabelIfHovered(*button);
  }
  namePrompt.DrawText();
  passwordPrompt.DrawText();
  DrawFields();
  return 1;
}
