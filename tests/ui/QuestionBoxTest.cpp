/*
 * Checks a QuestionBox that asks a yes or no question: which keys, clicks, quit events and
 * scanning ticks move its focus and give an answer, and how it lays out and draws. HandleEvent
 * takes InputEvent values without a time. Tick takes a millisecond count that drives scanning once
 * SetScanInterval is set. The focus starts on No, Answered() stays true once a choice is taken,
 * and Answer() is true only for Yes. The drawing tests render onto cairo image surfaces and
 * compare pixels.
 */
#include "platform/Area.h"
#include "ui/QuestionBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Choice = QuestionBox::Choice;
using Type = InputEvent::Type;

InputEvent KeyDown(int key) {
  return {Type::KeyDown, 0, 0, key, {}};
}
// Pointer events carry a position and no key.
InputEvent Mouse(Type type, int x, int y) {
  return {type, x, y, 0, {}};
}

// Returns the middle of r as a zero-sized rect; only its x and y are used.
QuestionBox::Rect Centre(const QuestionBox::Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2, 0, 0};
}

struct KeyCase {
  const char* name;
  std::vector<int> keys;
  bool answered;
  bool yes;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

class QuestionBoxKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(QuestionBoxKeys, AnswerFollowsTheKeys) {
  QuestionBox box(L"Do you want to stop?", L"Velmora");
  for (int key : GetParam().keys) {
    // Each key press is followed by its release, and the expectations hold for the pair.
    box.HandleEvent(KeyDown(key));
    box.HandleEvent({Type::KeyUp, 0, 0, key, {}});
  }
  EXPECT_EQ(box.Answered(), GetParam().answered);
  EXPECT_EQ(box.Answer(), GetParam().yes);
}

// Only Return and Escape answer. Any one of Right, Left, Tab, Space, Up and Down moves the focus
// to the other button, so two moves come back to No: Right, Tab, Return answers No.
INSTANTIATE_TEST_SUITE_P(
    Table, QuestionBoxKeys,
    testing::Values(KeyCase{"NothingPressed", {}, false, false},
                    KeyCase{"EnterChoosesThePreselectedNo", {Key::Return}, true, false},
                    KeyCase{"RightThenEnter", {Key::Right, Key::Return}, true, true},
                    KeyCase{"LeftThenEnter", {Key::Left, Key::Return}, true, true},
                    KeyCase{"TabThenEnter", {Key::Tab, Key::Return}, true, true},
                    KeyCase{"SpaceThenEnter", {Key::Space, Key::Return}, true, true},
                    KeyCase{"UpThenEnter", {Key::Up, Key::Return}, true, true},
                    KeyCase{"DownThenEnter", {Key::Down, Key::Return}, true, true},
                    KeyCase{
                        "TwoStepsComeBackToNo", {Key::Right, Key::Tab, Key::Return}, true, false},
                    KeyCase{"EscapeMeansNoEvenOnYes", {Key::Right, Key::Escape}, true, false},
                    KeyCase{"MovingAloneAnswersNothing", {Key::Right, Key::Space}, false, false},
                    KeyCase{"OtherKeysAreIgnored", {'Y', 'N', Key::F1, Key::Back}, false, false},
                    KeyCase{"KeysAfterTheAnswerChangeNothing",
                            {Key::Escape, Key::Right, Key::Return},
                            true,
                            false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST(QuestionBox, ClickOnAButtonChoosesIt) {
  for (Choice choice : {Choice::Yes, Choice::No}) {
    QuestionBox box(L"Delete the profile?", L"Velmora");
    const auto c = Centre(box.ButtonRect(choice));
    // The pointer moves onto the button before the press, as it does in a real click.
    box.HandleEvent(Mouse(Type::MouseMove, c.x, c.y));
    box.HandleEvent(Mouse(Type::MouseDown, c.x, c.y));
    EXPECT_TRUE(box.Answered());
    EXPECT_EQ(box.Answer(), choice == Choice::Yes);
  }
}

TEST(QuestionBox, ClicksBesideTheButtonsAndReleasesAnswerNothing) {
  QuestionBox box(L"Delete the profile?", L"Velmora");
  const QuestionBox::Rect yes = box.ButtonRect(Choice::Yes);
  const QuestionBox::Rect frame = box.BoxRect();
  // The release of the click that opened the question may land on a button.
  box.HandleEvent(Mouse(Type::MouseUp, yes.x + 5, yes.y + 5));
  box.HandleEvent(Mouse(Type::MouseDown, frame.x + 5, frame.y + 5));
  box.HandleEvent(Mouse(Type::MouseDown, -20, -20));  // the black border of the window
  // yes.x - 1 lies just left of Yes, outside the button.
  box.HandleEvent(Mouse(Type::MouseDown, yes.x - 1, yes.y));
  EXPECT_FALSE(box.Answered());
}

TEST(QuestionBox, HoverHighlightsWithoutMovingTheFocus) {
  QuestionBox box(L"Delete the profile?", L"Velmora");
  const auto c = Centre(box.ButtonRect(Choice::Yes));
  box.HandleEvent(Mouse(Type::MouseMove, c.x, c.y));
  ASSERT_TRUE(box.Hovered().has_value());
  EXPECT_EQ(*box.Hovered(), Choice::Yes);
  // A pointer that happens to rest on Yes must not turn Enter into Yes.
  box.HandleEvent(KeyDown(Key::Return));
  EXPECT_FALSE(box.Answer());

  QuestionBox other(L"Delete the profile?", L"Velmora");
  other.HandleEvent(Mouse(Type::MouseMove, c.x, c.y));
  // (5, 5) lies away from both buttons, so the hover clears.
  other.HandleEvent(Mouse(Type::MouseMove, 5, 5));
  EXPECT_FALSE(other.Hovered().has_value());
}

TEST(QuestionBox, QuitAnswersNo) {
  QuestionBox box(L"Stop?", L"Velmora");
  // Quit answers No even though Right has moved the focus to Yes.
  box.HandleEvent(KeyDown(Key::Right));
  box.HandleEvent({Type::Quit, 0, 0, 0, {}});
  EXPECT_TRUE(box.Answered());
  EXPECT_FALSE(box.Answer());
}

TEST(QuestionBox, ScanningStepsTheFocusEveryInterval) {
  QuestionBox box(L"Stop?", L"Velmora");
  box.SetScanInterval(2000);
  // With a 2000 ms interval counted from 1000, the steps come at 3000, 5000 and 7000, turning No
  // into Yes, then No, then Yes.
  box.Tick(1000);  // the interval starts at the first tick
  box.Tick(2999);
  EXPECT_EQ(box.Focus(), Choice::No);
  box.Tick(3000);
  EXPECT_EQ(box.Focus(), Choice::Yes);
  box.Tick(4999);
  EXPECT_EQ(box.Focus(), Choice::Yes);
  box.Tick(5000);
  EXPECT_EQ(box.Focus(), Choice::No);
  // This is the third step, leaving Yes focused for the Return below.
  box.Tick(7000);
  // The single switch acts as Enter and takes the focused answer.
  box.HandleEvent(KeyDown(Key::Return));
  EXPECT_TRUE(box.Answer());
}

TEST(QuestionBox, ScanningWaitsAFullIntervalAfterAManualMove) {
  QuestionBox box(L"Stop?", L"Velmora");
  box.SetScanInterval(1000);
  box.Tick(0);
  box.Tick(900);
  // Space at 900 moves the focus by hand. HandleEvent takes no time, and the expectations put the
  // next step at 2000: one interval after the tick at 1000, not at 1900.
  box.HandleEvent(KeyDown(Key::Space));
  EXPECT_EQ(box.Focus(), Choice::Yes);
  box.Tick(1000);  // would have stepped without the manual move
  box.Tick(1999);
  EXPECT_EQ(box.Focus(), Choice::Yes);
  box.Tick(2000);
  EXPECT_EQ(box.Focus(), Choice::No);
}

TEST(QuestionBox, ScanningSurvivesTheWrapOfTheTickCount) {
  QuestionBox box(L"Stop?", L"Velmora");
  box.SetScanInterval(1000);
  // Scanning starts at 0xFFFFFF00; 0xFFFFFFF0 is only 240 ms later, too soon for a step.
  box.Tick(0xFFFFFF00u);
  box.Tick(0xFFFFFFF0u);
  EXPECT_EQ(box.Focus(), Choice::No);
  // 256 ms reach the wrap and 744 more follow, 1000 in all, so the elapsed time is counted across
  // the wrap.
  box.Tick(0x000002E8u);  // 1000 ms after the start, past the wrap
  EXPECT_EQ(box.Focus(), Choice::Yes);
}

TEST(QuestionBox, WithoutScanningTheFocusStays) {
  QuestionBox box(L"Stop?", L"Velmora");
  // Without SetScanInterval, 200 ticks over 100 seconds leave the focus on No.
  for (uint32_t t = 0; t < 100000; t += 500) box.Tick(t);
  EXPECT_EQ(box.Focus(), Choice::No);
}

TEST(QuestionBox, LongQuestionsStayInsideTheArea) {
  std::wstring longQuestion;
  for (int i = 0; i < 200; ++i) longQuestion += L"word ";
  longQuestion += std::wstring(300, L'x');  // one word wider than a line
  QuestionBox box(longQuestion, std::wstring(200, L'C'));
  // A long Yes label next to a short No label gives buttons of uneven widths.
  box.SetLabels(L"A very long yes label indeed", L"Nej");
  const QuestionBox::Rect frame = box.BoxRect();
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.y + frame.height, Area::kHeight);
  for (Choice choice : {Choice::Yes, Choice::No}) {
    const QuestionBox::Rect b = box.ButtonRect(choice);
    EXPECT_GE(b.x, frame.x);
    EXPECT_LE(b.x + b.width, frame.x + frame.width);
    EXPECT_LE(b.y + b.height, frame.y + frame.height);
  }
  // The centre of No lies outside Yes, so the buttons do not overlap.
  EXPECT_FALSE(
      box.ButtonRect(Choice::Yes)
          .Contains(Centre(box.ButtonRect(Choice::No)).x, Centre(box.ButtonRect(Choice::No)).y));
}

// Renders a box over a blue frame and reads pixels back.
class QuestionBoxDrawing : public testing::Test {
 protected:
  // frame_ is painted solid blue and stands for the picture behind the box; target_ receives the
  // drawing through cr_.
  QuestionBoxDrawing()
      : frame_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight)),
        target_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight)),
        cr_(cairo_create(target_)) {
    cairo_t* cr = cairo_create(frame_);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  ~QuestionBoxDrawing() override {
    cairo_destroy(cr_);
    cairo_surface_destroy(target_);
    cairo_surface_destroy(frame_);
  }
  // Flushes before each read so the drawing is in memory, then reads the pixel as one native
  // 32-bit ARGB word.
  uint32_t Pixel(int x, int y) {
    cairo_surface_flush(target_);
    const unsigned char* data = cairo_image_surface_get_data(target_);
    return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(target_) +
                                              x * 4);
  }
  // How many pixels of r differ between two renderings.
  int Changed(const std::vector<uint32_t>& before, const QuestionBox::Rect& r) {
    int changed = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
      // before is indexed with rows 800 pixels wide, the layout that Snapshot writes.
      for (int x = r.x; x < r.x + r.width; ++x) changed += Pixel(x, y) != before[y * 800 + x];
    }
    return changed;
  }
  // Copies all 800 by 600 pixels of target_, one Pixel call each.
  std::vector<uint32_t> Snapshot() {
    std::vector<uint32_t> pixels(800 * 600);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) pixels[y * 800 + x] = Pixel(x, y);
    }
    return pixels;
  }

  cairo_surface_t* frame_;
  cairo_surface_t* target_;
  cairo_t* cr_;
};

TEST_F(QuestionBoxDrawing, DrawsTheBoxOverTheDimmedFrame) {
  QuestionBox box(L"Do you want to stop the game now?", L"Velmora");
  box.Draw(cr_, frame_);
  const uint32_t corner = Pixel(2, 2);
  // 70 pixels below the box's top, in the middle column, falls inside the box.
  const uint32_t centre = Pixel(400, box.BoxRect().y + 70);
  // The frame shows through dimmed: still blue, darker than pure blue.
  EXPECT_EQ(corner >> 24, 0xFFu);
  EXPECT_GT(corner & 0xFF, 0x40u);
  EXPECT_LT(corner & 0xFF, 0xC0u);
  EXPECT_LT((corner >> 16) & 0xFF, 0x20u);
  EXPECT_LT((corner >> 8) & 0xFF, 0x20u);
  // The box is light and not blue.
  EXPECT_GT((centre >> 16) & 0xFF, 0xC0u);
  EXPECT_GT((centre >> 8) & 0xFF, 0xC0u);
}

TEST_F(QuestionBoxDrawing, WithoutAFrameTheBackdropIsBlack) {
  QuestionBox box(L"Stop?", L"Velmora");
  box.Draw(cr_, nullptr);
  const uint32_t corner = Pixel(2, 2);
  EXPECT_EQ(corner >> 24, 0xFFu);
  // All three colour channels below 0x30 on an opaque pixel mean a near-black backdrop.
  for (int shift : {0, 8, 16}) EXPECT_LT((corner >> shift) & 0xFF, 0x30u);
}

TEST_F(QuestionBoxDrawing, FocusAndHoverChangeOnlyTheirButton) {
  QuestionBox box(L"Stop?", L"Velmora");
  box.Draw(cr_, frame_);
  const auto noFocused = Snapshot();
  const QuestionBox::Rect yes = box.ButtonRect(Choice::Yes);
  const QuestionBox::Rect no = box.ButtonRect(Choice::No);
  // The ring lies around the button: look a little beyond it.
  auto around = [](QuestionBox::Rect r) {
    // A 14-pixel margin on every side takes in the focus ring.
    return QuestionBox::Rect{r.x - 14, r.y - 14, r.width + 28, r.height + 28};
  };

  // Right moves the focus from No to Yes, so both rings change: more than 500 pixels around each
  // button.
  box.HandleEvent(KeyDown(Key::Right));
  box.Draw(cr_, frame_);
  EXPECT_GT(Changed(noFocused, around(yes)), 500);
  EXPECT_GT(Changed(noFocused, around(no)), 500);
  const auto yesFocused = Snapshot();

  const auto c = Centre(no);
  box.HandleEvent(Mouse(Type::MouseMove, c.x, c.y));
  box.Draw(cr_, frame_);
  // Hovering No changes over 1000 pixels inside No and none around Yes, so hover leaves the focus
  // ring and the other button alone.
  EXPECT_GT(Changed(yesFocused, no), 1000);
  EXPECT_EQ(Changed(yesFocused, around(yes)), 0);
}

}  // namespace
