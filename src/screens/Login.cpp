/*
 * Lists the saved profiles page by page, each as a row with its picture and name, and lets the
 * trainee choose one, log in, create, delete or repicture a profile, export all of them, or quit.
 * Selecting a row writes its name into the shared profile, so the buttons then act on
 * profile->name. The target ring holds pointers into the rows vector and is rebuilt by LayOut;
 * whatever changes the rows or the page must call LayOut afterwards. Logging in or deleting a
 * profile with a password goes through the password screen, which finishes the job.
 */
#include "screens/Login.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/Profile.h"
#include "data/ProfileName.h"
#include "data/TextFileException.h"
#include "data/TextFileRead.h"
#include "platform/FileUtil.h"
#include "platform/NativePath.h"
#include "screens/ScreenButtons.h"

namespace {

constexpr int kButtonSize = 55;
constexpr int kButtonSpacing = 69;
constexpr int kPageButtonSize = 31;
constexpr float kRowWidth = 244;
constexpr float kPictureSize = 50;
constexpr float kNameGap = 5;
constexpr uint32_t kBlack = 0xFF000000;

// The file name endings copied for each profile by ExportProfiles; a profile need not have all of
// them.
constexpr const wchar_t* kProfileFileExtensions[] = {L".pro", L".opt", L".sta", L".png", L".0dp",
                                                     L".1dp", L".2dp", L".3dp", L".4dp", L".csv"};

}  // namespace

CLogin::CLogin(const SceneServices& services) : CGameBase(services) {}

int CLogin::Load(cairo_t* back, cairo_surface_t* bitmap, Profile* trainee) {
  CGameBase::Load(back, bitmap, trainee);
  platform.pointer.SetCursor(CursorShape::Arrow);
  backdrop.LoadPicture(ScreenButtons::kBackdrop, back, Sprite::Drawing::Cached, 0);
  ScreenButtons::LoadCentred(window, L"gfx\\login\\window.png", back);
  const float wx = window.x, wy = window.y;

  for (int i = 0; i < kButtons; ++i) {
    // The main buttons are stacked down the window's right side, kButtonSpacing pixels apart.
    ScreenButtons::MakeArea(buttons[i], back, wx + 309, wy + 20 + kButtonSpacing * i, kButtonSize);
    // Nth gives the texts in order from TextId::LogIn, one for each button.
    ScreenButtons::LabelAbove(buttons[i], profile->Text(Nth(TextId::LogIn, i)));
  }
  ScreenButtons::MakeArea(pageUp, back, wx + 110, wy + 355, kPageButtonSize);
  ScreenButtons::MakeArea(pageDown, back, wx + 162, wy + 355, kPageButtonSize);
  endButton.LoadPicture(L"gfx\\login\\end.png", back, Sprite::Drawing::Cached, 0);
  endButton.SetPosition(wx + 28, wy + 357);
  ScreenButtons::LabelAbove(endButton, profile->Text(TextId::Quit));
  exportButton.LoadPicture(L"gfx\\login\\saveas.png", back, Sprite::Drawing::Cached, 0);
  exportButton.SetPosition(wx + 248, wy + 357);
  ScreenButtons::LabelAbove(exportButton, profile->Text(TextId::ExportProfiles));
  marker.LoadPicture(L"gfx\\login\\selected.png", back, Sprite::Drawing::Cached, 0);
  marker.visible = false;

  // Rows are added before LayOut, so no pointer in the ring points into the vector before it is
  // done growing.
  for (const std::wstring& name : ListedNames()) AddRow(name);
  LayOut();
  const int scanSeconds = ScanSeconds();
  targetRing.SetStepInterval(static_cast<float>(scanSeconds));
  // The dialogs take the same step time, but in milliseconds.
  platform.dialogs.SetScanInterval(scanSeconds * 1000);
  return 1;
}

std::vector<std::wstring> CLogin::ListedNames() const {
  CFileUtil listing;
  listing.List(profile->profilesFolder + L"*.pro");
  std::vector<std::wstring> names;
  for (int i = 0; i < listing.Count(); ++i) {
    const std::wstring file = listing.File(i);
    // Cuts the folder in front and the four characters of .pro behind: with folder "p\", the file
    // "p\Ann.pro" gives "Ann".
    const std::wstring name = file.substr(profile->profilesFolder.size(),
                                          file.size() - profile->profilesFolder.size() - 4);
    // A name the profile could not use for its files is not offered.
    if (ProfileName::StaysInFolder(name)) names.push_back(name);
  }
  return names;
}

// The options in memory are those of whoever logged in last, or nobody's
// defaults after the start: a one-switch trainee could not get past this
// screen. So it also scans when a listed profile is set for one switch, at
// the slowest step time among them, which every one of them can follow.
int CLogin::ScanSeconds() const {
  // The profile in memory counts only when it is set for one switch; the result stays 0 when no
  // profile is.
  int seconds = profile->options.onecontact ? profile->options.scantime : 0;
  for (const Row& row : rows) {
    Options stored;
    CTextFileRead file;
    // A profile without an options file, or with one that cannot be read, is skipped rather than
    // ending the scan.
    if (!file.Open(profile->profilesFolder + row.name + L".opt")) continue;
    try {
      FieldReader fields(file);
      stored.Read(fields);
    } catch (const CTextFileException&) {
      continue;
    }
    // Example: a current value of 2 and listed profiles with 3 and 5 seconds give 5.
    if (stored.onecontact) seconds = std::max(seconds, stored.scantime);
  }
  return seconds;
}

void CLogin::AddRow(const std::wstring& name) {
  // emplace_back returns the new row, which is then filled in place.
  LoadRowPicture(rows.emplace_back(Row{name, Sprite()}));
}

void CLogin::LoadRowPicture(Row& listed) {
  const std::wstring& name = listed.name;
  Sprite& row = listed.sprite;
  // Clearing first lets ChangePicture load a row's picture again over the old one.
  row.Clear();
  row.SetSurface(backGraphics);
  // A profile's own picture is optional; without one it shows the default.
  const std::wstring own = profile->profilesFolder + name + L".png";
  if (!CFileUtil::Exists(own) ||
      !row.LoadPicture(own, backGraphics, Sprite::Drawing::Transformed, 0)) {
    row.LoadPicture(L"gfx\\login\\default.png", backGraphics, Sprite::Drawing::Transformed, 0);
  }
  // Every picture takes a picture's place, however large the file was.
  row.SetSize(kPictureSize, kPictureSize);
  row.SetFont(20);
  row.SetTextColor(kBlack);
  // Names from older profiles may be longer than the row.
  row.SetTextFitted(name, kRowWidth - kPictureSize - kNameGap);
  row.SetOutlineColor(kBlack);
  row.SetOutlineWidth(2);
  row.SetOutlineMargin(2);
}

void CLogin::LayOut() {
  const float wx = window.x, wy = window.y;
  float y = wy + 35;
  const int first = page * kRowsPerPage;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    Sprite& row = rows[i].sprite;
    // Rows of other pages are neither drawn nor clicked.
    row.visible = i >= first && i < first + kRowsPerPage;
    if (!row.visible) continue;
    row.SetPosition(wx + 35, y);
    // The hit box spans the picture and the name, so a click on the name also selects the row.
    row.SetHitBox(0, 0, kRowWidth, kPictureSize);
    row.SetTextPosition(row.x + row.width + kNameGap, row.y);
    // Each row is placed its height plus 10 pixels below the one before.
    y += row.height + 10;
  }
  marker.visible = first < static_cast<int>(rows.size());
  // Each layout selects the page's first row, which also sets profile->name; with no rows on the
  // page the name stays as it was.
  if (marker.visible) Select(rows[first]);
  // The ring is refilled on each layout, so it never points at rows of another page or at rows
  // that were erased.
  FillTargetRing();
}

void CLogin::Select(const Row& row) {
  profile->name = row.name;
  marker.SetPosition(window.x + 20, row.sprite.y - 2);
}

// The rows of the page come first, so keyboard and switch users can choose
// any profile, not only the first of a page.
void CLogin::FillTargetRing() {
  targetRing.Clear();
  const int first = page * kRowsPerPage;
  for (int i = first; i < static_cast<int>(rows.size()) && i < first + kRowsPerPage; ++i) {
    targetRing.Add(&rows[i].sprite);
  }
  for (Sprite& button : buttons) targetRing.Add(&button);
  for (Sprite* button : {&pageUp, &pageDown, &endButton, &exportButton}) targetRing.Add(button);
}

CLogin::Row* CLogin::FindRow(const std::wstring& name) {
  for (Row& row : rows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::vector<std::wstring> CLogin::RowNames() const {
  std::vector<std::wstring> names;
  for (const Row& row : rows) names.push_back(row.name);
  return names;
}

int CLogin::MouseDown(int, int x, int y) {
  const float px = static_cast<float>(x), py = static_cast<float>(y);
  for (const Row& row : rows) {
    // A click on a row only selects it; logging in needs the button.
    if (row.sprite.visible && row.sprite.HitTest(px, py)) {
      Select(row);
      return 1;
    }
  }
  if (buttons[kLogIn].HitTest(px, py)) {
    LogIn();
  } else if (buttons[kNewProfile].HitTest(px, py)) {
    nextScene = Scene::NewProfile;
  } else if (buttons[kDelete].HitTest(px, py)) {
    DeleteSelected();
  } else if (buttons[kNewPicture].HitTest(px, py)) {
    ChangePicture();
  } else if (buttons[kNumberTest].HitTest(px, py)) {
    nextScene = Scene::NumberTest;
  } else if (endButton.HitTest(px, py)) {
    nextScene = Scene::Quit;
  } else if (exportButton.HitTest(px, py)) {
    ExportProfiles();
  } else if (pageUp.HitTest(px, py)) {
    if (page > 0) {
      --page;
      LayOut();
    }
  } else if (pageDown.HitTest(px, py)) {
    // The next page is offered only when it would hold at least one row.
    if ((page + 1) * kRowsPerPage < static_cast<int>(rows.size())) {
      ++page;
      LayOut();
    }
  }
  return 1;
}

void CLogin::LogIn() {
  // The chosen profile's files are read fresh before the day advances.
  profile->ResetForLoading();
  profile->Load(true, true, true);
  profile->AdvanceDay();
  nextArguments.showDayLabel = true;
  // With a password, the password screen decides; the demo settings below are then not applied.
  if (!profile->password.empty()) {
    nextArguments.afterPassword = Scene::Menu;
    nextScene = Scene::EnterPassword;
    return;
  }
  if (profile->name == profile->Text(TextId::DemoProfile)) {
    profile->options.sound = 0;
    profile->options.music = 0;
    // The demo profile starts without sound and music and with all visit counts cleared.
    visits.fill(0);
  }
  nextScene = Scene::Menu;
}

void CLogin::DeleteSelected() {
  const std::wstring name = profile->name;
  // Built-in profiles are never deleted, nor a name that has no row.
  if (profile->IsBuiltInName(name) || !FindRow(name)) return;
  const std::wstring question = profile->Text(TextId::DeleteQuestion) + L" " + name + L"?";
  if (!platform.dialogs.AskYesNo(question, question)) return;
  profile->ResetForLoading();
  // The profile is loaded only to learn whether it has a password.
  profile->Load(true, true, true);
  if (!profile->password.empty()) {
    nextArguments.afterPassword = Scene::Login;
    nextScene = Scene::EnterPassword;
    return;
  }
  // The row goes first, then the files and the profile's state in memory.
  std::erase_if(rows, [&name](const Row& row) { return row.name == name; });
  profile->Delete(true, true, true);
  profile->Reset();
  // The page may have become empty.
  while (page > 0 && page * kRowsPerPage >= static_cast<int>(rows.size())) --page;
  LayOut();
}

void CLogin::ChangePicture() {
  const std::wstring name = profile->name;
  Row* row = FindRow(name);
  if (profile->IsBuiltInName(name) || !row) return;
  const auto chosen = platform.dialogs.ChooseFileToOpen(
      profile->Text(TextId::NewPicture),
      {{L"Pictures", L"*.png *.jpg *.jpeg *.bmp"}, {L"Bitmap", L"*.bmp"}, {L"Jpeg", L"*.jpg"}});
  if (!chosen) return;

  // A picture the user chose is drawn at 50 x 50 into the corner of the default canvas, and the
  // canvas is saved as the profile's own PNG.
  Sprite picture;
  // A file that is no picture leaves the old picture in place.
  if (!picture.LoadPicture(FromUtf8(chosen->string()), backGraphics, Sprite::Drawing::Transformed,
                           0))
    return;
  Sprite canvas;
  if (!canvas.LoadPicture(L"gfx\\login\\boy.png", backGraphics, Sprite::Drawing::Transformed, 0))
    return;
  picture.SetSize(kPictureSize, kPictureSize);
  picture.SetPosition(0, 0);
  canvas.DrawSpriteInto(picture);
  const std::wstring path = profile->FilePath(L".png");
  // A profile without a file path, or a failed save, leaves the row as it was.
  if (path.empty() || !Sprite::SavePicture(canvas.FramePicture(0), path, Sprite::Encoder::Png)) {
    return;
  }
  LoadRowPicture(*row);
  // LayOut selects the page's first row again, so the changed row is selected afterwards.
  LayOut();
  Select(*row);
}

void CLogin::ExportProfiles() {
  const auto chosen = platform.dialogs.ChooseFileToSave(profile->Text(TextId::ExportProfiles),
                                                        L"export.pro", {{L"Profiles", L"*.pro"}});
  if (!chosen) return;
  // Only the folder of the chosen file is used; every file keeps its own name there.
  const std::filesystem::path target = chosen->parent_path();
  for (const std::wstring& name : ListedNames()) {
    for (const wchar_t* extension : kProfileFileExtensions) {
      const std::wstring copyName = name + extension;
      // Each copy fails on its own, for example when that profile has no file with this ending,
      // and does not stop the others.
      std::error_code ignored;
      std::filesystem::copy_file(NativePath(profile->profilesFolder + copyName),
                                 target / ToUtf8(copyName),
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
  }
}

int CLogin::MouseMove(int, int x, int y) {
  bool over = ScreenButtons::HoverAny({&buttons[0], &buttons[1], &buttons[2], &buttons[3],
                                       &buttons[4], &pageUp, &pageDown, &endButton, &exportButton},
                                      x, y);
  for (Row& row : rows) {
    if (!row.sprite.visible) continue;
    // HoverTest comes before the || so it runs for every visible row, not just until one is found.
    over = row.sprite.HoverTest(static_cast<float>(x), static_cast<float>(y)) || over;
  }
  platform.pointer.SetCursor(over ? CursorShape::Hand : CursorShape::Arrow);
  return 1;
}

int CLogin::KeyDown(int key, int) {
  if (keyLatch) return 1;
  keyLatch = true;
  if (key == Key::Escape) {
    // Escape quits the program from this screen.
    nextScene = Scene::Quit;
  } else {
    StepOrActivateRing(key);
  }
  return 1;
}

int CLogin::Draw() {
  backdrop.Draw();
  window.Draw();
  // The marker is drawn before the rows, so the rows lie on top of it.
  marker.Draw();
  for (const Row& listed : rows) {
    const Sprite& row = listed.sprite;
    if (!row.visible) continue;
    row.Draw();
    row.DrawOutline(false);
    row.DrawText();
  }
  for (const Sprite& button : buttons) ScreenButtons::DrawLabelIfHovered(button);
  ScreenButtons::DrawLabelIfHovered(endButton);
  ScreenButtons::DrawLabelIfHovered(exportButton);
  endButton.Draw();
  exportButton.Draw();
  return 1;
}
