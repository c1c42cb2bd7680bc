/*
 * Checks TextField, a single-line text box that edits at a caret. KeyDown handles editing and
 * caret keys and reports whether it used them, InsertText adds UTF-8 text, and Click focuses the
 * field and places the caret. The millisecond times passed to these calls and to Draw drive the
 * caret's blinking. Most tests start from FocusedField, which sets the bounds, text and focus in
 * that order. The drawing tests paint a grey picture, draw the field and compare pixels inside and
 * outside its rectangle.
 */
#include "ui/TextField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/InputEvent.h"

namespace {

// A focused login-sized field at (40, 20), focused at time 0.
TextField FocusedField(const std::wstring& text = L"") {
  // The bounds span x 40 to 164 and y 20 to 44, the rectangle that the drawing tests scan.
  TextField field;
  field.SetBounds(40, 20, 125, 25);
  // SetText leaves the caret at the end of the text.
  field.SetText(text);
  // Focusing at 0 starts the blink: the drawing tests expect the caret shown at 0 and hidden at
  // kBlinkMs.
  field.SetFocus(true, 0);
  return field;
}

struct EditCase {
  const char* name;
  std::wstring start;     // the caret starts at its end
  std::vector<int> keys;  // pressed in turn
  std::string typed;      // then typed
  std::wstring text;
  size_t caret;
};

void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.name;
}

class TextFieldEditing : public testing::TestWithParam<EditCase> {};

TEST_P(TextFieldEditing, KeysAndTextEditAtTheCaret) {
  TextField field = FocusedField(GetParam().start);
  // The field must consume every key in a case, including Space, which edits nothing by itself.
  for (int key : GetParam().keys) EXPECT_TRUE(field.KeyDown(key, 100));
  // Text arrives after the keys, at the caret they left.
  field.InsertText(GetParam().typed, 200);
  EXPECT_EQ(field.Text(), GetParam().text);
  EXPECT_EQ(field.Caret(), GetParam().caret);
}

// Lengths and carets count characters. In LeftThenInsert, "Asa" has its caret at 3, two Lefts move
// it to 1, and "x" goes in there, giving "Axsa" with the caret at 2. Some byte strings are split
// into adjacent literals so that a following letter is not read as part of a hex escape.
INSTANTIATE_TEST_SUITE_P(
    Table, TextFieldEditing,
    testing::Values(
        EditCase{"TypingAppends", L"", {}, "Anna", L"Anna", 4},
        EditCase{"NonAsciiIsOneCharacterEach",
                 L"",
                 {},
                 "\xC3\x85sa Zo\xC3\xAB",
                 L"\u00C5sa Zo\u00EB",
                 7},
        EditCase{"EmojiIsOneCharacter", L"", {Key::Space}, "\xF0\x9F\x98\x80!", L"\U0001F600!", 2},
        EditCase{"BackspaceRemovesOneCharacter", L"Zo\u00EB", {Key::Back}, "", L"Zo", 2},
        EditCase{"BackspaceRemovesTheEmojiWhole", L"a\U0001F600", {Key::Back}, "", L"a", 1},
        EditCase{"LeftThenInsert", L"Asa", {Key::Left, Key::Left}, "x", L"Axsa", 2},
        EditCase{"HomeThenInsert", L"sa", {Key::Home}, "\xC3\x85", L"\u00C5sa", 1},
        EditCase{"HomeThenDelete", L"Zoe", {Key::Home, Key::Delete}, "", L"oe", 0},
        EditCase{"EndAfterHome", L"Zoe", {Key::Home, Key::Right, Key::End}, "!", L"Zoe!", 4},
        EditCase{"BackspaceAtTheStartDoesNothing", L"Bo", {Key::Home, Key::Back}, "", L"Bo", 0},
        EditCase{"DeleteAtTheEndDoesNothing", L"Bo", {Key::Delete}, "", L"Bo", 2},
        EditCase{"LeftStopsAtTheStart", L"Bo", {Key::Left, Key::Left, Key::Left}, "", L"Bo", 0},
        EditCase{"RightStopsAtTheEnd", L"Bo", {Key::Right}, "", L"Bo", 2},
        EditCase{"ControlCharactersAreDropped",
                 L"",
                 {},
                 "a\tb\r\nc\x7F"
                 "d\xC2\x85",
                 L"abcd",
                 4},
        EditCase{"BytesOfNoCharacterAreDropped",
                 L"",
                 {},
                 "a\xED\xA0\x80"
                 "b\xF4\x90\x80\x80"
                 "c\xFF\xF0\x9F\x98\x80",
                 L"abc\U0001F600",
                 4},
        EditCase{"SpaceKeyIsSwallowedTheTextTypesIt", L"Bo", {Key::Space}, " ", L"Bo ", 3}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

TEST(TextField, TextBeyondTheMaximumIsCutOff) {
  TextField field = FocusedField(std::wstring(TextField::kMaxLength - 2, L'a'));
  field.KeyDown(Key::Home, 0);
  // With kMaxLength - 2 characters already in, only two of the four inserted at the start fit. The
  // other two are dropped, leaving two before the first 'a' and the caret at 2.
  field.InsertText("\xC3\x85\xC3\x85\xC3\x85\xC3\x85", 0);
  EXPECT_EQ(field.Text().size(), TextField::kMaxLength);
  EXPECT_EQ(field.Text().substr(0, 3), L"\u00C5\u00C5a");
  EXPECT_EQ(field.Caret(), 2u);
  // A full field ignores further text.
  field.InsertText("b", 0);
  EXPECT_EQ(field.Text().size(), TextField::kMaxLength);

  // SetText cuts an overlong text to the maximum and puts the caret at its end.
  field.SetText(std::wstring(TextField::kMaxLength + 40, L'z'));
  EXPECT_EQ(field.Text().size(), TextField::kMaxLength);
  EXPECT_EQ(field.Caret(), TextField::kMaxLength);

  TextField shortField = FocusedField(L"");
  // SetMaxLength lowers the limit for both InsertText and SetText.
  shortField.SetMaxLength(3);
  shortField.InsertText("abcd", 0);
  EXPECT_EQ(shortField.Text(), L"abc");
  shortField.SetText(L"wxyz");
  EXPECT_EQ(shortField.Text(), L"wxy");
}

TEST(TextField, WithoutFocusKeysAndTextAreLeftToTheScene) {
  TextField field;
  field.SetText(L"Bo");
  for (int key : {Key::Back, Key::Delete, Key::Left, Key::Home, Key::Space}) {
    // Without focus, KeyDown returns false for every key so the scene can use it, and InsertText
    // changes nothing.
    EXPECT_FALSE(field.KeyDown(key, 0));
  }
  field.InsertText("x", 0);
  EXPECT_EQ(field.Text(), L"Bo");
  EXPECT_EQ(field.Caret(), 2u);
}

TEST(TextField, FocusedFieldLeavesOtherKeysToTheScene) {
  TextField field = FocusedField(L"Bo");
  // Return, Escape, Tab, Up, Down, letters and function keys are not consumed; letters reach the
  // field only as text.
  for (int key : {Key::Return, Key::Escape, Key::Tab, Key::Up, Key::Down, int{'A'}, Key::F1}) {
    EXPECT_FALSE(field.KeyDown(key, 0)) << key;
  }
  EXPECT_EQ(field.Text(), L"Bo");
}

TEST(TextField, ClickFocusesAndPutsTheCaretOnTheNearestBoundary) {
  TextField field;
  field.SetBounds(40, 20, 125, 25);
  field.SetText(L"WWWW");
  // (30, 30) is left of the field, so the click does not focus it.
  field.Click(30, 30, 0);  // outside: the scene decides
  EXPECT_FALSE(field.Focused());

  // Sweep clicks across the field and note where the caret moves on.
  std::vector<int> steps;
  size_t caret = 0;
  // Sweeps every column of the field. The caret may only stay or move on by one, and each x where
  // it moves is recorded.
  for (int x = 40; x < 165; ++x) {
    field.Click(x, 30, 0);
    ASSERT_TRUE(field.Focused());
    ASSERT_TRUE(field.Caret() == caret || field.Caret() == caret + 1) << x;
    if (field.Caret() != caret) steps.push_back(x);
    caret = field.Caret();
  }
  // Four letters give four boundaries after the first, so four steps, and their equal spacing
  // shows each W has the same width.
  ASSERT_EQ(steps.size(), 4u);
  const int letter = steps[1] - steps[0];
  EXPECT_EQ(steps[2] - steps[1], letter);
  EXPECT_EQ(steps[3] - steps[2], letter);
  // Nearest, not the one before: the caret passes a letter at its middle.
  EXPECT_NEAR(steps[0] - (40 + 4), letter / 2.0, 1.0);
}

// Renders a field on a grey 200 x 60 picture and reads pixels back.
class TextFieldDrawing : public testing::Test {
 protected:
  TextFieldDrawing()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 60)),
        cr_(cairo_create(surface_)) {}
  ~TextFieldDrawing() override {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  // Paints mid grey, which reads back as 0xFF808080, draws the field, and copies the pixels out
  // row by row using cairo's stride.
  std::vector<uint32_t> Render(const TextField& field, uint32_t nowMs) {
    cairo_set_source_rgb(cr_, 0.5, 0.5, 0.5);
    cairo_paint(cr_);
    field.Draw(cr_, nowMs);
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<uint32_t> pixels(200 * 60);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 200; ++x) {
        pixels[y * 200 + x] = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      }
    }
    return pixels;
  }
  // All three colour channels must be below 0x60.
  static bool Dark(uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) < 0x60 && ((pixel >> 8) & 0xFF) < 0x60 && (pixel & 0xFF) < 0x60;
  }
  // Columns where two renderings differ inside the field's rectangle.
  static std::vector<int> ChangedColumns(const std::vector<uint32_t>& a,
                                         const std::vector<uint32_t>& b) {
    // Scans columns 40 to 164 and rows 20 to 44, recording a column at its first differing pixel.
    std::vector<int> columns;
    for (int x = 40; x < 165; ++x) {
      for (int y = 20; y < 45; ++y) {
        if (a[y * 200 + x] != b[y * 200 + x]) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }

  cairo_surface_t* surface_;
  cairo_t* cr_;
};

TEST_F(TextFieldDrawing, TextIsDarkOnWhiteInsideTheField) {
  TextField field = FocusedField(L"Anna");
  const std::vector<uint32_t> pixels = Render(field, 0);
  int dark = 0;
  // The area scanned lies 2 pixels in from each edge of the field.
  for (int y = 22; y < 43; ++y) {
    for (int x = 42; x < 163; ++x) dark += Dark(pixels[y * 200 + x]);
  }
  EXPECT_GT(dark, 30);
  // Row 40, column 150 lies right of the short text, on the field's white face.
  EXPECT_EQ(pixels[40 * 200 + 150], 0xFFFFFFFFu);  // the white face right of the text
  // Outside the field and its focus ring the picture is untouched.
  EXPECT_EQ(pixels[5 * 200 + 5], 0xFF808080u);
  EXPECT_EQ(pixels[50 * 200 + 180], 0xFF808080u);
}

TEST_F(TextFieldDrawing, CaretBlinksAndShowsAgainAfterTyping) {
  TextField field = FocusedField(L"Bo");
  // The caret is shown at 100, hidden at 100 + kBlinkMs and shown again at 100 + 2 * kBlinkMs.
  const auto on = Render(field, 100);
  const auto off = Render(field, 100 + TextField::kBlinkMs);
  const auto onAgain = Render(field, 100 + 2 * TextField::kBlinkMs);
  // Only the caret differs between the shown and hidden phases, so the changed columns locate it,
  // at most 3 pixels wide.
  const std::vector<int> caret = ChangedColumns(on, off);
  ASSERT_FALSE(caret.empty());
  EXPECT_LE(caret.size(), 3u);
  EXPECT_EQ(onAgain, on);
  // Row 32 lies mid-field, across the caret.
  EXPECT_TRUE(Dark(on[32 * 200 + caret.front()]));

  // Typing in the hidden phase shows the caret at once, after the new letter.
  const uint32_t typedAt = 100 + TextField::kBlinkMs;
  // Typed during the hidden phase; the render at the same moment shows the caret again, now right
  // of where it was.
  field.InsertText("b", typedAt);
  const auto typed = Render(field, typedAt);
  const std::vector<int> moved =
      ChangedColumns(typed, Render(field, typedAt + TextField::kBlinkMs));
  ASSERT_FALSE(moved.empty());
  EXPECT_GT(moved.front(), caret.back());
  EXPECT_TRUE(Dark(typed[32 * 200 + moved.front()]));
}

TEST_F(TextFieldDrawing, FocusRingOnlyWhileFocused) {
  TextField field = FocusedField(L"Bo");
  // At kBlinkMs the caret is hidden, so only the focus ring tells the two renderings apart.
  const auto focused = Render(field, TextField::kBlinkMs);  // caret hidden
  field.SetFocus(false, 0);
  const auto unfocused = Render(field, TextField::kBlinkMs);
  // Row 19 is just above the field's top edge at 20.
  const uint32_t ring = focused[19 * 200 + 100];  // just above the field
  EXPECT_GT(ring & 0xFF, 0xC0u);                  // blue
  EXPECT_LT((ring >> 16) & 0xFF, 0x40u);
  EXPECT_EQ(unfocused[19 * 200 + 100], 0xFF808080u);
}

TEST_F(TextFieldDrawing, LongTextScrollsToKeepTheCaretInside) {
  // Eighty m's are wider than the field, so keeping the caret at the end in view needs the text
  // scrolled.
  TextField field = FocusedField(std::wstring(80, L'm'));
  auto caretColumns = [&] {
    return ChangedColumns(Render(field, 0), Render(field, TextField::kBlinkMs));
  };
  const std::vector<int> atEnd = caretColumns();
  ASSERT_FALSE(atEnd.empty());
  // At the end of the text, the caret lies in the field's right half and more than 2 pixels from
  // its right edge.
  EXPECT_GT(atEnd.front(), 40 + 125 / 2);
  EXPECT_LT(atEnd.back(), 40 + 125 - 2);

  field.KeyDown(Key::Home, 0);
  const std::vector<int> atStart = caretColumns();
  ASSERT_FALSE(atStart.empty());
  // After Home, the caret lies within 8 pixels of the left edge and at least 2 pixels inside it.
  EXPECT_LT(atStart.back(), 40 + 8);
  EXPECT_GE(atStart.front(), 40 + 2);

  // Text never spills out of the field.
  const auto pixels = Render(field, 0);
  // Columns 10 and 190 lie outside the field in every row, so any text drawn beyond the bounds
  // would show there.
  for (int y = 0; y < 60; ++y) {
    EXPECT_EQ(pixels[y * 200 + 190], 0xFF808080u);
    EXPECT_EQ(pixels[y * 200 + 10], 0xFF808080u);
  }
}

}  // namespace
