#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A single-line text field the program draws itself, where a name, a
// password or a path is typed: white with a sunken edge, black text, and
// while it has the keyboard a blinking caret and a blue focus ring, so a
// keyboard user sees where the typing goes. Typed text arrives as UTF-8 from
// the window's text input; the editing keys arrive as key presses. Text wider
// than the field scrolls so the caret stays in view. Editing updates the
// scroll position; Draw only shows the state.
class TextField {
 public:
  static constexpr size_t kMaxLength = 260;  // characters, unless the field is given another
  static constexpr uint32_t kBlinkMs = 530;  // the caret shows this long, then hides as long

  TextField();

  // The field's rectangle in area pixels; the font size follows the height.
  void SetBounds(int x, int y, int width, int height);
  bool Contains(int px, int py) const;
  // The most characters the field takes; set before any text.
  void SetMaxLength(size_t characters) { maxLength_ = characters; }
  // Focusing restarts the caret blink.
  void SetFocus(bool focused, uint32_t nowMs);
  bool Focused() const { return focused_; }
  // Editing keys of a focused field: Key::Back, Key::Delete, Key::Left,
  // Key::Right, Key::Home, Key::End, and Key::Space (the space itself arrives
  // as text; the key is only swallowed so that the scene does not treat it as
  // "step to the next target"). True when the field used the key; false when
  // unfocused or for other keys.
  bool KeyDown(int key, uint32_t nowMs);
  // Inserts typed UTF-8 text at the caret (only when focused); control
  // characters and bytes that encode no character are dropped; text beyond
  // the maximum length is cut off.
  void InsertText(const std::string& utf8, uint32_t nowMs);
  // A click at (px, py) inside the field focuses it and puts the caret on the
  // nearest character boundary. A click outside changes nothing: the scene
  // decides where the focus goes.
  void Click(int px, int py, uint32_t nowMs);

  const std::wstring& Text() const { return text_; }
  // The same cleaning as typed text; the caret goes to the end.
  void SetText(const std::wstring& text);
  size_t Caret() const { return caret_; }
  // Whether the blinking caret is on at nowMs (never while unfocused).
  bool CaretShown(uint32_t nowMs) const;

  void Draw(cairo_t* cr, uint32_t nowMs) const;

 private:
  // Inserts already cleaned characters at the caret.
  void Insert(const std::wstring& clean);
  void Erase(size_t index);
  // The distance from the start of the text to the boundary before character index.
  double Offset(size_t index) const;
  void ScrollToCaret();
  void RestartBlink(uint32_t nowMs) { blinkFrom_ = nowMs; }

  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
  // The font of the current height, measured once; copies of a field share it.
  std::shared_ptr<cairo_scaled_font_t> font_;
  double baseline_ = 0, ascent_ = 0, descent_ = 0;

  size_t maxLength_ = kMaxLength;
  std::wstring text_;
  std::string utf8_;              // text_ as drawn
  std::vector<double> advances_;  // the width of each character of text_
  size_t caret_ = 0;
  double scroll_ = 0;  // how far the text is shifted left to keep the caret in view
  bool focused_ = false;
  uint32_t blinkFrom_ = 0;
};
