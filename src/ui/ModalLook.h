#pragma once
#include <cairo.h>

#include <string>

// The look the program's modal boxes share (the yes/no question, the path
// box): the frozen frame dimmed behind them, a paper box under a warm title
// bar, pressable buttons marked with a check or a cross, and the yellow focus
// ring that keyboard and switch users follow. Sizes are pixels of the
// 800 x 600 area. Text is measured and drawn with the same options, so what
// was fitted once at layout stays fitted when drawn.
namespace ModalLook {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

constexpr int kBoxWidth = 560;
constexpr int kPadding = 28;
constexpr int kTitleHeight = 50;
constexpr int kButtonWidth = 220;
constexpr int kButtonHeight = 78;
constexpr int kButtonRadius = 20;
constexpr double kTextSize = 22;

struct Rgb {
  double r, g, b;
};
constexpr Rgb kInk{0.23, 0.16, 0.12};  // the warm dark brown of every outline and text

enum class Mark { Check, Cross };

// A button's word fitted to the room beside its mark: UTF-8 and its font size.
struct Label {
  std::string text;
  double size = 0;
};

// A 1 x 1 surface with the drawing's text options, for measuring at layout time.
class Measure {
 public:
  Measure();
  ~Measure();
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  cairo_t* Context() const { return cr_; }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

void SetColour(cairo_t* cr, const Rgb& c, double alpha = 1);
void UseTextOptions(cairo_t* cr);
void UseFont(cairo_t* cr, double size, bool bold);
double Width(cairo_t* cr, const std::wstring& text);
// text shortened with an ellipsis until it fits maxWidth.
std::wstring Fit(cairo_t* cr, std::wstring text, double maxWidth);
// word in the largest label size that fits a button, shortened only at the smallest.
Label FitLabel(cairo_t* cr, const std::wstring& word);
void CentredText(cairo_t* cr, const std::string& text, double centreX, double baseline);
// The baseline that centres the current font's capitals on centreY.
double Baseline(cairo_t* cr, double centreY);

// Two buttons side by side, centred in box, their tops at top.
void ButtonRow(const Rect& box, int top, Rect& left, Rect& right);

// The frozen frame dimmed (black when null): the box is clearly the only
// thing to attend to.
void DrawBackdrop(cairo_t* cr, cairo_surface_t* frozenFrame);
// The paper box with its title bar holding caption (UTF-8).
void DrawBox(cairo_t* cr, const Rect& box, const std::string& caption);
void DrawButton(cairo_t* cr, const Rect& button, Mark mark, const Label& label, bool hovered);
// Yellow between two dark rims around target, whose corners have cornerRadius.
void DrawFocusRing(cairo_t* cr, const Rect& target, double cornerRadius);

}  // namespace ModalLook
