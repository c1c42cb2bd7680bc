/*
 * Drives a PathBox with the same input a user gives, and checks where the keyboard focus goes,
 * which typed paths Enter takes or refuses, and how the box is laid out and drawn. Each test
 * builds the box with Box() over a TestFolder holding a start folder and a home folder. It then
 * feeds InputEvent values to HandleEvent, and millisecond times to Tick. Answered() turns true
 * once OK or Cancel is taken, Answer() holds a path only for OK, and Refused() marks a path that
 * Enter or OK would not take. The table tests list one case per row, each with a name, its input
 * and the expected result.
 */
#include "ui/PathBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/Area.h"
#include "platform/NativePath.h"

namespace {

namespace fs = std::filesystem;
using Target = PathBox::Target;
using Type = InputEvent::Type;

// Key presses carry only the key code, with no pointer position and no text.
InputEvent KeyDown(int key) {
  return {Type::KeyDown, 0, 0, key, {}};
}
// Typed characters arrive as UTF-8 in their own event, apart from the KeyDown of the key that made
// them.
InputEvent Text(const std::string& utf8) {
  return {Type::Text, 0, 0, 0, utf8};
}
// Aims the pointer at the middle of r: a rect at (100, 200) sized 80 by 30 gives (140, 215).
InputEvent Mouse(Type type, const PathBox::Rect& r) {
  return {type, r.x + r.width / 2, r.y + r.height / 2, 0, {}};
}

// A start folder holding photo.png and the folder sub, and a home folder
// holding home.png.
class PathBoxTest : public testing::Test {
 protected:
  PathBoxTest() {
    folder_.Write("start/photo.png");
    folder_.MakeFolder("start/sub");
    folder_.Write("home/home.png");
  }
  fs::path Start() const { return folder_.Root() / "start"; }
  fs::path Home() const { return folder_.Root() / "home"; }
  // Every box has the title Choose and one filter for png and jpg, and opens in Start(); a leading
  // tilde resolves against Home(). With save set, the box is in save mode and suggestedName
  // follows the folder in the field.
  PathBox Box(bool save, const std::wstring& suggestedName = L"") const {
    return PathBox({save, L"Choose", {{L"Pictures", L"*.png *.jpg"}}, Start(), suggestedName},
                   Home(), 0);
  }
  // Empties the field with Backspace, as a user would, and types text.
  static void Retype(PathBox& box, const std::string& text) {
    // End comes first, so each Backspace removes the character before a caret that sits at the
    // end. The count is taken once, before any deletion, so one Backspace per character empties
    // the field.
    box.HandleEvent(KeyDown(Key::End), 0);
    for (size_t n = box.Field().Text().size(); n > 0; --n) box.HandleEvent(KeyDown(Key::Back), 0);
    // An empty text is still sent, which leaves the field empty for the OpenRefusesNothing case.
    box.HandleEvent(Text(text), 0);
  }

  TestFolder folder_;
};

TEST_F(PathBoxTest, FieldStartsWithTheFolderAndTheSuggestedNameAndHasTheKeyboard) {
  const PathBox open = Box(false);
  // The field ends with a slash, so a typed file name joins the folder directly.
  EXPECT_EQ(open.Field().Text(), FromUtf8(Start().string()) + L"/");
  // The caret sits after the last character, ready for typing.
  EXPECT_EQ(open.Field().Caret(), open.Field().Text().size());
  EXPECT_EQ(open.Focus(), Target::Field);
  EXPECT_TRUE(open.Field().Focused());
  EXPECT_FALSE(open.Answered());

  // In save mode the suggested name, non-ASCII letters included, follows the folder and its slash.
  const PathBox save = Box(true, L"Diplom \u00C5sa.png");
  EXPECT_EQ(save.Field().Text(), FromUtf8(Start().string()) + L"/Diplom \u00C5sa.png");
}

// One row of the typed-path table: the field is emptied and retyped, then Enter is pressed.
struct TypedCase {
  const char* name;
  bool save;
  std::string typed;               // replaces the field's text
  std::optional<std::string> got;  // relative to the test folder; nothing: refused
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TypedCase& c, std::ostream* out) {
  *out << c.name;
}

class PathBoxTyped : public PathBoxTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(PathBoxTyped, EnterTakesAUsablePathAndRefusesOthers) {
  const TypedCase& c = GetParam();
  PathBox box = Box(c.save);
  // Placeholders for the test's own folders.
  std::string typed = c.typed;
  // A text starting with ROOT has those four letters replaced by the test folder's root, so
  // "ROOT/start/photo.png" becomes an absolute path into the start folder.
  if (typed.rfind("ROOT", 0) == 0) typed = folder_.Root().string() + typed.substr(4);
  Retype(box, typed);
  box.HandleEvent(KeyDown(Key::Return), 0);
  // In this table a refused path leaves the box open, so Answered() and Refused() come out
  // opposite in every row.
  ASSERT_EQ(box.Answered(), c.got.has_value());
  EXPECT_EQ(box.Refused(), !c.got.has_value());
  if (c.got) {
    ASSERT_TRUE(box.Answer().has_value());
    // The answer is absolute and normalised: "sub/../photo.png" typed in the start folder gives
    // Root/start/photo.png.
    EXPECT_EQ(*box.Answer(), folder_.Root() / *c.got);
  }
}

// Open needs an existing file, and save takes a new or existing file in an existing folder. Both
// refuse folders, and both refuse a tilde anywhere but at the front.
INSTANTIATE_TEST_SUITE_P(
    Table, PathBoxTyped,
    testing::Values(
        TypedCase{"OpenAnAbsolutePath", false, "ROOT/start/photo.png", "start/photo.png"},
        TypedCase{"OpenRelativeToTheStartFolder", false, "photo.png", "start/photo.png"},
        TypedCase{"OpenNormalised", false, "sub/../photo.png", "start/photo.png"},
        TypedCase{"OpenUnderHome", false, "~/home.png", "home/home.png"},
        TypedCase{"OpenRefusesAMissingFile", false, "nothere.png", std::nullopt},
        TypedCase{"OpenRefusesAFolder", false, "sub", std::nullopt},
        TypedCase{"OpenRefusesNothing", false, "", std::nullopt},
        TypedCase{"OpenRefusesATildeInTheMiddle", false, "ROOT/start/~/home.png", std::nullopt},
        TypedCase{"SaveANewFile", true, "new \xC3\x85sa.png", "start/new \xC3\x85sa.png"},
        TypedCase{"SaveOverAnExistingFile", true, "photo.png", "start/photo.png"},
        TypedCase{"SaveUnderHome", true, "~/diploma.png", "home/diploma.png"},
        TypedCase{"SaveRefusesAFolder", true, "sub", std::nullopt},
        TypedCase{"SaveRefusesAFolderName", true, "sub/", std::nullopt},
        TypedCase{"SaveRefusesAMissingFolder", true, "missing/x.png", std::nullopt}),
    [](const testing::TestParamInfo<TypedCase>& info) { return info.param.name; });

TEST_F(PathBoxTest, RefusalLastsUntilTheFieldIsUsedAgain) {
  PathBox box = Box(false);
  // The field holds only the start folder and its slash, which names a folder, so Enter refuses
  // it.
  box.HandleEvent(KeyDown(Key::Return), 0);  // the folder alone
  EXPECT_TRUE(box.Refused());
  // Tab moves the focus to OK; the refusal stays because the field's text is unchanged.
  box.HandleEvent(KeyDown(Key::Tab), 0);  // moving on is not using the field
  EXPECT_TRUE(box.Refused());
  // Up from OK goes back to the field, and typing there clears the refusal before Enter is
  // pressed.
  box.HandleEvent(KeyDown(Key::Up), 0);
  box.HandleEvent(Text("photo.png"), 0);
  EXPECT_FALSE(box.Refused());
  box.HandleEvent(KeyDown(Key::Return), 0);
  ASSERT_TRUE(box.Answer().has_value());
  EXPECT_EQ(*box.Answer(), Start() / "photo.png");
}

// One row of the key table: its events follow photo.png being typed into the field, then the focus
// and the answer are checked.
struct KeyCase {
  const char* name;
  std::vector<InputEvent> events;
  Target focus;
  bool answered;
  bool chosen;  // photo.png was taken
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class PathBoxKeys : public PathBoxTest, public testing::WithParamInterface<KeyCase> {};

// The field holds the start folder and photo.png, ready to be taken.
TEST_P(PathBoxKeys, KeysMoveTheFocusAndAnswer) {
  PathBox box = Box(false);
  box.HandleEvent(Text("photo.png"), 0);
  for (const InputEvent& event : GetParam().events) box.HandleEvent(event, 0);
  EXPECT_EQ(box.Focus(), GetParam().focus);
  // The field's own focus flag follows the box's focus, so the field shows the keyboard only while
  // it is the target.
  EXPECT_EQ(box.Field().Focused(), GetParam().focus == Target::Field);
  EXPECT_EQ(box.Answered(), GetParam().answered);
  // chosen differs from answered when Cancel, Escape or Quit closes the box without a path.
  EXPECT_EQ(box.Answer().has_value(), GetParam().chosen);
}

// The focus cycles Field, Ok, Cancel and back to Field. Tab and Down step forward, Up steps back,
// and Return acts on the focused target. For example, Tab then Return takes photo.png through Ok.
INSTANTIATE_TEST_SUITE_P(
    Table, PathBoxKeys,
    testing::Values(
        KeyCase{"EnterInTheFieldIsOk", {KeyDown(Key::Return)}, Target::Field, true, true},
        KeyCase{"EscapeCancels", {KeyDown(Key::Escape)}, Target::Field, true, false},
        KeyCase{"TabToOk", {KeyDown(Key::Tab), KeyDown(Key::Return)}, Target::Ok, true, true},
        KeyCase{"TabTabToCancel",
                {KeyDown(Key::Tab), KeyDown(Key::Tab), KeyDown(Key::Return)},
                Target::Cancel,
                true,
                false},
        KeyCase{"TabComesRoundToTheField",
                {KeyDown(Key::Tab), KeyDown(Key::Tab), KeyDown(Key::Tab)},
                Target::Field,
                false,
                false},
        KeyCase{"UpGoesBackToCancel", {KeyDown(Key::Up)}, Target::Cancel, false, false},
        KeyCase{"DownGoesOnToOk", {KeyDown(Key::Down)}, Target::Ok, false, false},
        // In the field Space, Left and Right edit; on a button they move the focus.
        KeyCase{"SpaceInTheFieldTypes",
                {KeyDown(Key::Space), Text(" "), KeyDown(Key::Return)},
                Target::Field,
                false,
                false},
        KeyCase{"LeftInTheFieldMovesTheCaret",
                {KeyDown(Key::Left), KeyDown(Key::Left)},
                Target::Field,
                false,
                false},
        KeyCase{"SpaceOnOkStepsToCancel",
                {KeyDown(Key::Tab), KeyDown(Key::Space)},
                Target::Cancel,
                false,
                false},
        KeyCase{"RightOnCancelStepsToTheField",
                {KeyDown(Key::Up), KeyDown(Key::Right)},
                Target::Field,
                false,
                false},
        KeyCase{"LeftOnOkStepsBackToTheField",
                {KeyDown(Key::Tab), KeyDown(Key::Left)},
                Target::Field,
                false,
                false},
        // Text typed while a button has the focus does not reach the field.
        KeyCase{"TextOnAButtonIsIgnored",
                {KeyDown(Key::Tab), Text("x"), KeyDown(Key::Tab), KeyDown(Key::Tab),
                 KeyDown(Key::Return)},
                Target::Field,
                true,
                true},
        KeyCase{"QuitCancels", {{Type::Quit, 0, 0, 0, {}}}, Target::Field, true, false},
        KeyCase{"NothingAfterTheAnswer",
                {KeyDown(Key::Escape), KeyDown(Key::Return)},
                Target::Field,
                true,
                false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(PathBoxTest, MouseClicksTheButtonsAndTheField) {
  PathBox ok = Box(false);
  ok.HandleEvent(Text("photo.png"), 0);
  // Hover and click both hit the centre of the rectangle that TargetRect reports.
  ok.HandleEvent(Mouse(Type::MouseMove, ok.TargetRect(Target::Ok)), 0);
  EXPECT_EQ(ok.Hovered(), Target::Ok);
  EXPECT_EQ(ok.Focus(), Target::Field);  // hovering does not take the keyboard
  // A click on OK takes the typed path without first moving the keyboard focus there.
  ok.HandleEvent(Mouse(Type::MouseDown, ok.TargetRect(Target::Ok)), 0);
  ASSERT_TRUE(ok.Answer().has_value());
  EXPECT_EQ(*ok.Answer(), Start() / "photo.png");

  PathBox cancel = Box(false);
  cancel.HandleEvent(Text("photo.png"), 0);
  cancel.HandleEvent(Mouse(Type::MouseDown, cancel.TargetRect(Target::Cancel)), 0);
  EXPECT_TRUE(cancel.Answered());
  EXPECT_FALSE(cancel.Answer().has_value());

  PathBox field = Box(false);
  field.HandleEvent(KeyDown(Key::Tab), 0);
  const PathBox::Rect frame = field.BoxRect();
  // Neither a click on the box's paper nor one outside the box moves the focus away from OK.
  field.HandleEvent({Type::MouseDown, frame.x + 5, frame.y + 60, 0, {}}, 0);  // the paper
  field.HandleEvent({Type::MouseDown, -20, -20, 0, {}}, 0);  // the window's black border
  EXPECT_EQ(field.Focus(), Target::Ok);
  const PathBox::Rect r = field.TargetRect(Target::Field);
  // One pixel inside the field's left edge is nearest the boundary before the first character, so
  // the caret lands at 0.
  field.HandleEvent({Type::MouseDown, r.x + 1, r.y + r.height / 2, 0, {}}, 0);
  EXPECT_EQ(field.Focus(), Target::Field);
  EXPECT_TRUE(field.Field().Focused());
  EXPECT_EQ(field.Field().Caret(), 0u);
  EXPECT_FALSE(field.Answered());
}

TEST_F(PathBoxTest, RefusedClickOnOkKeepsTheBoxOpen) {
  PathBox box = Box(false);
  box.HandleEvent(Text("nothere.png"), 0);
  // A refused OK click keeps the box open and marks the refusal, as Enter does.
  box.HandleEvent(Mouse(Type::MouseDown, box.TargetRect(Target::Ok)), 0);
  EXPECT_FALSE(box.Answered());
  EXPECT_TRUE(box.Refused());
}

TEST_F(PathBoxTest, ScanningStepsFieldOkCancelAndWaitsAfterTyping) {
  PathBox box = Box(false);
  // With a 1000 ms interval, the Tick at 0 starts the count. The focus then steps at 1000, 2000
  // and 3000, through Ok, Cancel and back to Field.
  box.SetScanInterval(1000);
  box.Tick(0);
  box.Tick(999);
  EXPECT_EQ(box.Focus(), Target::Field);
  box.Tick(1000);
  EXPECT_EQ(box.Focus(), Target::Ok);
  box.Tick(2000);
  EXPECT_EQ(box.Focus(), Target::Cancel);
  box.Tick(3000);
  EXPECT_EQ(box.Focus(), Target::Field);
  box.Tick(3900);
  // The next step comes at 5000, one full interval after the tick at 4000 that follows the typing,
  // and not at 4900.
  box.HandleEvent(Text("photo.png"), 3900);  // typing restarts the interval
  box.Tick(4000);
  box.Tick(4999);
  EXPECT_EQ(box.Focus(), Target::Field);
  box.Tick(5000);
  EXPECT_EQ(box.Focus(), Target::Ok);
  // The single switch acts as Enter on what is focused.
  box.HandleEvent(KeyDown(Key::Return), 5100);
  ASSERT_TRUE(box.Answer().has_value());
  EXPECT_EQ(*box.Answer(), Start() / "photo.png");
}

TEST_F(PathBoxTest, LayoutStaysInsideTheAreaWithoutOverlaps) {
  // A 300-character title and a 300-character filter description make the widest content the
  // layout must still fit.
  const PathBox box =
      PathBox({true, std::wstring(300, L'T'), {{std::wstring(300, L'D'), L"*.x"}}, Start(), L""},
              Home(), 0);
  const PathBox::Rect frame = box.BoxRect();
  EXPECT_GE(frame.y, 0);
  // Only the frame's vertical bounds are checked against the area; the targets are checked against
  // the frame.
  EXPECT_LE(frame.y + frame.height, Area::kHeight);
  for (Target t : {Target::Field, Target::Ok, Target::Cancel}) {
    const PathBox::Rect r = box.TargetRect(t);
    EXPECT_GE(r.x, frame.x);
    EXPECT_LE(r.x + r.width, frame.x + frame.width);
    EXPECT_LE(r.y + r.height, frame.y + frame.height);
  }
  const PathBox::Rect field = box.TargetRect(Target::Field);
  // The field lies above OK and OK lies left of Cancel, so no two targets overlap.
  EXPECT_LE(field.y + field.height, box.TargetRect(Target::Ok).y);
  EXPECT_LE(box.TargetRect(Target::Ok).x + box.TargetRect(Target::Ok).width,
            box.TargetRect(Target::Cancel).x);
}

// Counts strongly red pixels between the title bar and the field.
int RedHintPixels(const PathBox& box) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight);
  cairo_t* cr = cairo_create(surface);
  box.Draw(cr, nullptr, 0);
  // Cairo needs a flush before its pixel data is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const PathBox::Rect frame = box.BoxRect();
  const PathBox::Rect field = box.TargetRect(Target::Field);
  int red = 0;
  // The rows scanned start 4 pixels below the title bar and stop 10 pixels above the field, the
  // band that holds the hint.
  for (int y = frame.y + ModalLook::kTitleHeight + 4; y < field.y - 10; ++y) {
    for (int x = frame.x; x < frame.x + frame.width; ++x) {
      // Each ARGB32 pixel is one native 32-bit word, with red in bits 16 to 23, green in bits 8 to
      // 15 and blue in bits 0 to 7. A pixel counts when its red is above 0x90 and its green and
      // blue are both below 0x60.
      const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      red += ((p >> 16) & 0xFF) > 0x90 && ((p >> 8) & 0xFF) < 0x60 && (p & 0xFF) < 0x60;
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return red;
}

TEST_F(PathBoxTest, RefusedPathTurnsTheHintRed) {
  PathBox box = Box(false);
  EXPECT_EQ(RedHintPixels(box), 0);
  box.HandleEvent(KeyDown(Key::Return), 0);
  ASSERT_TRUE(box.Refused());
  // The unrefused box drew no such red; after the refusal, more than 100 pixels must be red.
  EXPECT_GT(RedHintPixels(box), 100);
}

}  // namespace
