#include "ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "graphics/BackBuffer.h"
#include "graphics/DrawSignature.h"
#include "platform/InputEvent.h"
#include "platform/NativePath.h"

namespace {

constexpr const char* kFont = "Arial";  // Liberation Sans on Debian: Arial's metrics
constexpr double kFontShare = 0.62;     // of the field's height: 15.5 px in a 25 px field
constexpr int kPadding = 4;             // between the edge and the text, on both sides
constexpr int kEdge = 2;                // the sunken edge's width
constexpr int kCaretWidth = 2;

std::shared_ptr<cairo_scaled_font_t> MakeFont(double size) {
  cairo_font_face_t* face =
      cairo_toy_font_face_create(kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t matrix, identity;
  cairo_matrix_init_scale(&matrix, size, size);
  cairo_matrix_init_identity(&identity);
  // The program's text options, so the measured advances are the drawn ones.
  cairo_font_options_t* options = BackBuffer::CreateTextOptions();
  cairo_scaled_font_t* font = cairo_scaled_font_create(face, &matrix, &identity, options);
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(face);
  return {font, cairo_scaled_font_destroy};
}

double Advance(cairo_scaled_font_t* font, wchar_t c) {
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font, ToUtf8(std::wstring(1, c)).c_str(), &extents);
  return extents.x_advance;
}

// Control characters, and what is no character at all: surrogates, values
// past U+10FFFF and the replacement the decoder leaves for broken bytes.
bool IsTypeable(wchar_t c) {
  const auto code = static_cast<uint32_t>(c);
  if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) return false;
  return IsUnicodeCharacter(c) && code != 0xFFFD;
}

// text with only typeable characters, at most room characters long.
std::wstring Clean(const std::wstring& text, size_t room) {
  std::wstring clean;
  for (wchar_t c : text) {
    if (clean.size() == room) break;
    if (IsTypeable(c)) clean += c;
  }
  return clean;
}

// One pixel wide lines along the rectangle's edges: grey level topLeft above
// and left, bottomRight below and right.
void Bevel(cairo_t* cr, int x, int y, int w, int h, double topLeft, double bottomRight) {
  cairo_set_source_rgb(cr, topLeft, topLeft, topLeft);
  cairo_rectangle(cr, x, y, w - 1, 1);
  cairo_rectangle(cr, x, y, 1, h - 1);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, bottomRight, bottomRight, bottomRight);
  cairo_rectangle(cr, x, y + h - 1, w, 1);
  cairo_rectangle(cr, x + w - 1, y, 1, h);
  cairo_fill(cr);
}

}  // namespace

TextField::TextField() {
  SetBounds(0, 0, 125, 25);
}

void TextField::SetBounds(int x, int y, int width, int height) {
  x_ = x;
  y_ = y;
  width_ = width;
  if (!font_ || height != height_) {
    height_ = height;
    font_ = MakeFont(height * kFontShare);
    for (size_t i = 0; i < text_.size(); ++i) advances_[i] = Advance(font_.get(), text_[i]);
  }
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(font_.get(), &extents);
  ascent_ = extents.ascent;
  descent_ = extents.descent;
  baseline_ = y_ + std::round((height_ - ascent_ - descent_) / 2 + ascent_);
  ScrollToCaret();
}

bool TextField::Contains(int px, int py) const {
  return px >= x_ && py >= y_ && px < x_ + width_ && py < y_ + height_;
}

void TextField::SetFocus(bool focused, uint32_t nowMs) {
  focused_ = focused;
  RestartBlink(nowMs);
}

bool TextField::KeyDown(int key, uint32_t nowMs) {
  if (!focused_) return false;
  switch (key) {
    case Key::Back:
      if (caret_ > 0) Erase(--caret_);
      break;
    case Key::Delete:
      if (caret_ < text_.size()) Erase(caret_);
      break;
    case Key::Left:
      if (caret_ > 0) --caret_;
      break;
    case Key::Right:
      if (caret_ < text_.size()) ++caret_;
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = text_.size();
      break;
    case Key::Space:
      break;
    default:
      return false;
  }
  ScrollToCaret();
  RestartBlink(nowMs);
  return true;
}

void TextField::InsertText(const std::string& utf8, uint32_t nowMs) {
  if (!focused_) return;
  Insert(Clean(FromUtf8(utf8), maxLength_ - std::min(maxLength_, text_.size())));
  RestartBlink(nowMs);
}

void TextField::Click(int px, int py, uint32_t nowMs) {
  if (!Contains(px, py)) return;
  focused_ = true;
  const double target = px - (x_ + kPadding) + scroll_;
  double boundary = 0;
  caret_ = 0;
  while (caret_ < advances_.size() && target >= boundary + advances_[caret_] / 2) {
    boundary += advances_[caret_++];
  }
  ScrollToCaret();
  RestartBlink(nowMs);
}

void TextField::SetText(const std::wstring& text) {
  text_.clear();
  advances_.clear();
  caret_ = 0;
  scroll_ = 0;
  Insert(Clean(text, maxLength_));
}

void TextField::Insert(const std::wstring& clean) {
  text_.insert(caret_, clean);
  for (wchar_t c : clean) {
    advances_.insert(advances_.begin() + static_cast<ptrdiff_t>(caret_++), Advance(font_.get(), c));
  }
  utf8_ = ToUtf8(text_);
  ScrollToCaret();
}

void TextField::Erase(size_t index) {
  text_.erase(index, 1);
  advances_.erase(advances_.begin() + static_cast<ptrdiff_t>(index));
  utf8_ = ToUtf8(text_);
}

double TextField::Offset(size_t index) const {
  double offset = 0;
  for (size_t i = 0; i < index; ++i) offset += advances_[i];
  return offset;
}

void TextField::ScrollToCaret() {
  const double room = width_ - 2 * kPadding;
  const double caret = Offset(caret_);
  if (caret - scroll_ > room) scroll_ = caret - room;
  // Moving left out of view, a third of the field shows what comes before.
  if (caret < scroll_) scroll_ = std::floor(caret - room / 3);
  // No empty room on the right while text is hidden on the left.
  scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, Offset(text_.size()) - room));
}

bool TextField::CaretShown(uint32_t nowMs) const {
  return focused_ && (nowMs - blinkFrom_) / kBlinkMs % 2 == 0;
}

void TextField::Draw(cairo_t* cr, uint32_t nowMs) const {
  if (DrawSignature* signature = DrawSignature::Of(cr)) {
    signature->Add(text_);
    for (const int value : {x_, y_, width_, height_}) signature->Add(value);
    signature->Add(focused_);
    signature->Add(CaretShown(nowMs));
    signature->Add(caret_);
    signature->Add(scroll_);
    return;
  }
  cairo_save(cr);
  if (focused_) {
    cairo_rectangle(cr, x_ - 1, y_ - 1, width_ + 2, height_ + 2);
    cairo_set_source_rgb(cr, 0.0, 0.40, 0.90);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, x_, y_, width_, height_);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
  // The classic sunken edge: shadow above and left, light below and right.
  Bevel(cr, x_, y_, width_, height_, 0.50, 1.0);
  Bevel(cr, x_ + 1, y_ + 1, width_ - 2, height_ - 2, 0.25, 0.83);

  cairo_rectangle(cr, x_ + kEdge, y_ + kEdge, width_ - 2 * kEdge, height_ - 2 * kEdge);
  cairo_clip(cr);
  const double left = x_ + kPadding - scroll_;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_scaled_font(cr, font_.get());
  cairo_move_to(cr, left, baseline_);
  cairo_show_text(cr, utf8_.c_str());
  if (CaretShown(nowMs)) {
    // Centred on the boundary between two characters.
    cairo_rectangle(cr, left + Offset(caret_) - kCaretWidth / 2, baseline_ - ascent_, kCaretWidth,
                    ascent_ + descent_);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}
