/*
 * Implements sprites: pictures come from the picture library into one of two lists, cached frames
 * drawn as plain whole-pixel copies and uncached frames drawn scaled or rotated through padded
 * patterns. Update advances position, spin, orbit, growth and the animation frame by the time
 * between platform clock readings; the first call after start or StopAnimation takes a zero step.
 * Every draw method either paints on the borrowed Cairo context or, when a DrawSignature is
 * attached to that context, only adds the values that decide its pixels. The caption is created on
 * first use, turned into glyphs once by LayOutCaption, and only shifted to its position at draw
 * time. SurfaceOnFrame hands out a context onto a private copy of the current uncached frame and
 * renumbers it so signatures notice the change.
 */
#include "graphics/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphics/BackBuffer.h"
#include "graphics/DrawSignature.h"
#include "graphics/PictureLibrary.h"
#include "platform/FileName.h"
#include "platform/FileUtil.h"
#include "platform/MissingFiles.h"
#include "platform/NativePath.h"

namespace {

// Longer paths are reported as missing without any attempt to load them, and the sprite's size is
// left as it was.
constexpr size_t kMaxPathLength = 258;
// Used for every degree-to-radian conversion: orbit, spin and the ellipse outline.
constexpr double kPi = 3.1415927;

struct ScaledFontDeleter {
  void operator()(cairo_scaled_font_t* font) const { cairo_scaled_font_destroy(font); }
};
using ScaledFontPtr = std::unique_ptr<cairo_scaled_font_t, ScaledFontDeleter>;

// Unpacks 0xAARRGGBB into Cairo's 0..1 components; 0x80FF0000 gives red 1, green 0, blue 0 and
// alpha 128/255, about 0.502.
void SetColor(cairo_t* cr, uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                        (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

// The family by name through fontconfig; a family it does not know resolves
// to its generic sans-serif. Null when there is no usable font at all.
ScaledFontPtr CreateFont(const std::wstring& family, int pixelSize, Sprite::FontStyle style) {
  using Style = Sprite::FontStyle;
  // BoldItalic sets both flags.
  const bool bold = style == Style::Bold || style == Style::BoldItalic;
  const bool italic = style == Style::Italic || style == Style::BoldItalic;
  std::string name = ToUtf8(family);
  if (name.empty()) name = "sans-serif";
  cairo_font_face_t* face = cairo_toy_font_face_create(
      name.c_str(), italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_matrix_t fontMatrix, ctm;
  // The font matrix scales unit glyphs to pixelSize, and the identity CTM keeps metrics in the
  // same pixels the sprite draws in.
  cairo_matrix_init_scale(&fontMatrix, pixelSize, pixelSize);
  cairo_matrix_init_identity(&ctm);
  // The back buffer's own options, so measured and drawn text agree.
  cairo_font_options_t* options = BackBuffer::CreateTextOptions();
  ScaledFontPtr font(cairo_scaled_font_create(face, &fontMatrix, &ctm, options));
  // The scaled font keeps its own reference to the face, so both the options and the face can be
  // released here.
  cairo_font_options_destroy(options);
  cairo_font_face_destroy(face);
  // A non-positive size or a failed font yields null; the unique_ptr destroys the failed font, and
  // a caption without a font lays out and draws nothing.
  if (pixelSize <= 0 || cairo_scaled_font_status(font.get()) != CAIRO_STATUS_SUCCESS) return {};
  return font;
}

// Numbers pictures 1, 2, 3 and so on, so a Picture's default serial of 0 never matches a real one.
uint64_t NextPictureSerial() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace

// Created lazily by CaptionState; the defaults are white text, black background and black border.
struct Sprite::Caption {
  ScaledFontPtr font;
  uint32_t textColor = 0xFFFFFFFF;
  uint32_t backgroundColor = 0xFF000000;
  uint32_t borderColor = 0xFF000000;
  // The text's glyphs relative to the caption's top-left corner, and room to
  // place them at the caption's position when drawing.
  std::vector<cairo_glyph_t> glyphs;
  // Sized to match glyphs by LayOutCaption, so DrawText fills it without allocating.
  std::vector<cairo_glyph_t> placed;
};

Sprite::Sprite() = default;

Sprite::~Sprite() {
  Clear();
}

Sprite::Sprite(Sprite&& other) noexcept = default;
Sprite& Sprite::operator=(Sprite&& other) noexcept = default;

// --- pictures --------------------------------------------------------------

Sprite::Picture Sprite::MakePicture(CairoSurfacePtr surface) {
  // Takes ownership of the surface and gives it a fresh serial.
  Picture picture;
  picture.serial = NextPictureSerial();
  picture.width = cairo_image_surface_get_width(surface.get());
  picture.height = cairo_image_surface_get_height(surface.get());
  picture.pattern.reset(cairo_pattern_create_for_surface(surface.get()));
  // Moved in only after its size and pattern have been read through surface.get().
  picture.surface = std::move(surface);
  return picture;
}

bool Sprite::LoadPicture(const std::wstring& path, cairo_t* target, Drawing drawing,
                         unsigned durationMs) {
  // A sprite that shows another sprite's frames keeps that list unchanged.
  if (!target || sharedFrames) return false;
  if (path.size() > kMaxPathLength) {
    ReportMissing("picture", path);
    return false;
  }
  // The target is kept even when decoding fails.
  surface = target;
  CairoSurfacePtr decoded = PictureLibrary::Load(path, drawing == Drawing::Cached);
  const int w = decoded ? cairo_image_surface_get_width(decoded.get()) : 0;
  const int h = decoded ? cairo_image_surface_get_height(decoded.get()) : 0;
  // The last picture loaded sets the size, even a failed one.
  width = pictureWidth = static_cast<float>(w);
  height = pictureHeight = static_cast<float>(h);
  // Nothing was decoded, so no frame or duration is added, but the size above is already zero.
  if (w == 0 && h == 0) return false;

  if (drawing == Drawing::Cached) {
    // Cached pictures keep Cairo's default extend, so painting leaves everything outside the
    // picture untouched.
    cachedFrames_.push_back(MakePicture(std::move(decoded)));
  } else {
    Picture picture = MakePicture(std::move(decoded));
    picture.fromLibrary = true;
    // Padding keeps scaled and rotated edges crisp; the filled rectangle bounds them.
    cairo_pattern_set_extend(picture.pattern.get(), CAIRO_EXTEND_PAD);
    frames_.push_back(std::move(picture));
  }
  // One duration per loaded frame of either kind; Update bounds frameIndex by this list's length.
  frameDurations.push_back(durationMs);
  // A running animation then advances on its next Update.
  nextFrameDue = 0;
  picturePath = path;
  return true;
}

bool Sprite::LoadFrameSequence(const std::wstring& pattern, cairo_t* target, Drawing drawing,
                               unsigned durationMs) {
  CFileUtil files;
  // An animation with no frames at all is a missing asset too.
  if (!files.List(pattern) && files.Count() == 0) ReportMissing("picture", pattern);
  for (int i = 0; i < files.Count(); ++i) LoadPicture(files.File(i), target, drawing, durationMs);
  return true;
}

void Sprite::ShareFramesOf(const Sprite& source) {
  // Clearing first means sharing replaces frames, caption and animation state; the position, size
  // and borrowed context stay.
  Clear();
  auto share = [](const std::vector<Picture>& from, std::vector<Picture>& to) {
    for (const Picture& picture : from) {
      // Each copy references the same surface but gets its own pattern and a new serial.
      Picture copy = MakePicture(CairoSurfacePtr(cairo_surface_reference(picture.surface.get())));
      // Keeping fromLibrary makes SurfaceOnFrame copy a shared picture before anything draws into
      // it.
      copy.fromLibrary = picture.fromLibrary;
      cairo_pattern_set_extend(copy.pattern.get(), cairo_pattern_get_extend(picture.pattern.get()));
      to.push_back(std::move(copy));
    }
  };
  share(source.frames_, frames_);
  share(source.cachedFrames_, cachedFrames_);
  frameDurations = source.frameDurations;
  width = pictureWidth = source.pictureWidth;
  height = pictureHeight = source.pictureHeight;
  picturePath = source.picturePath;
  // Set last because Clear resets it; LoadPicture then refuses this sprite.
  sharedFrames = true;
}

// Position, size, the borrowed context, captionText and picturePath survive; the caption's font
// and layout do not.
void Sprite::Clear() {
  // Pictures are reference counted, so dropping shared ones leaves the owner's intact.
  frames_.clear();
  cachedFrames_.clear();
  frameDurations.clear();
  caption_.reset();
  frameContext_.reset();
  frameContextTarget_ = nullptr;
  hovered = 0;
  animating = false;
  hideAtEnd = false;
  stopped = true;
  sharedFrames = false;
  frameIndex = 0;
}

int Sprite::FrameCount() const {
  // Uncached frames win; the cached count is used only when there are none.
  if (!frames_.empty()) return static_cast<int>(frames_.size());
  return static_cast<int>(cachedFrames_.size());
}

cairo_surface_t* Sprite::FramePicture(int index) const {
  // Only uncached frames are reachable here; cached ones give nullptr.
  if (index < 0 || index >= static_cast<int>(frames_.size())) return nullptr;
  return frames_[index].surface.get();
}

void Sprite::SetFrameDuration(int index, unsigned durationMs) {
  if (index >= 0 && index < static_cast<int>(frameDurations.size())) {
    frameDurations[index] = durationMs;
  }
}

bool Sprite::IsOnLastFrame() const {
  const int count = FrameCount();
  // A sprite without frames counts as being on its last frame.
  return count == 0 || frameIndex == static_cast<unsigned>(count - 1);
}

void Sprite::NextFrame() {
  const auto count = static_cast<unsigned>(FrameCount());
  // Wraps to 0 after the last frame, and stays at 0 when there are no frames.
  frameIndex = frameIndex + 1 < count ? frameIndex + 1 : 0;
}

// --- placement and motion ----------------------------------------------------

void Sprite::SetHitBox(float offsetX, float offsetY, float boxWidth, float boxHeight) {
  hitX = offsetX;
  hitY = offsetY;
  hitWidth = boxWidth;
  hitHeight = boxHeight;
  // From now on HitTest uses the box; only clearing useHitBox returns to the full rectangle.
  useHitBox = true;
}

void Sprite::SetOrbit(float centerX, float centerY, float degreesPerSecond, float radius,
                      float startAngle) {
  orbitCenterX = centerX;
  orbitCenterY = centerY;
  orbitSpeed = degreesPerSecond;
  orbitRadius = radius;
  if (startAngle != 0) orbitAngle = startAngle;
  // Example: angle 0, radius 100, centre (400, 300) and a 50x50 sprite place it at x 475, y 275.
  const double a = orbitAngle * kPi / 180;
  x = static_cast<float>(std::cos(a) * orbitRadius + (orbitCenterX - width / 2));
  y = static_cast<float>(std::sin(a) * orbitRadius + (orbitCenterY - height / 2));
}

void Sprite::Resume(uint32_t nowMs) {
  // Update keeps the clock running while frozen, so this reset only matters when Updates stopped
  // during the freeze.
  frozen = false;
  // The paused interval moves nothing.
  if (timeStarted_) lastUpdateMs_ = nowMs;
}

// --- animation ---------------------------------------------------------------

void Sprite::StartAnimation(const Animation& how) {
  loop = how.loop;
  hideAtEnd = how.hideAtEnd;
  pingPong = how.pingPong;
  rewindAtEnd = how.rewindAtEnd;
  frameStep = how.step;
  animating = true;
  stopped = false;
  visible = true;
  if (!frameDurations.empty()) {
    // Falls back to frame 0's duration when the index is past the list; elapsed 1000 with a
    // duration of 80 makes the frame due at 1080.
    const unsigned duration =
        frameIndex < frameDurations.size() ? frameDurations[frameIndex] : frameDurations[0];
    nextFrameDue = static_cast<unsigned>(elapsedMs_ + duration);
  }
}

void Sprite::StopAnimation() {
  stopped = true;
  // The next Update then takes a zero step, so the gap up to it moves nothing and ages no
  // animation.
  timeResumes_ = true;
}

// --- per frame ---------------------------------------------------------------

void Sprite::Update(uint32_t nowMs) {
  // Unsigned subtraction survives the 32-bit clock wrapping: last 4294967290 and now 6 give a 12
  // ms step.
  const uint32_t stepMs = timeStarted_ && !timeResumes_ ? nowMs - lastUpdateMs_ : 0;
  timeStarted_ = true;
  timeResumes_ = false;
  lastUpdateMs_ = nowMs;
  elapsedMs_ += stepMs;
  const float delta = static_cast<float>(stepMs) / 1000.0f;

  if (!frozen) {
    x += velocityX * delta;
    y += velocityY * delta;
    if (spinSpeed != 0) {
      angle += spinSpeed * delta;
      // Wrapping resets instead of taking a remainder, so the overshoot is dropped: 359 plus 5
      // becomes 0, not 4.
      if (angle > 360) angle = 0;
      if (angle < 0) angle = 360;
    }
    if (orbitRadius != 0) {
      orbitAngle += orbitSpeed * delta;
      // Only the upper bound wraps; negative speeds drive the angle below zero, which cos and sin
      // handle.
      if (orbitAngle > 360) orbitAngle = 0;
      const double a = orbitAngle * kPi / 180;
      x = static_cast<float>(std::cos(a) * orbitRadius + (orbitCenterX - width / 2));
      y = static_cast<float>(std::sin(a) * orbitRadius + (orbitCenterY - height / 2));
    }
    if (growSpeed != 0) {
      // Both sides grow by the same pixels, so the aspect ratio changes; neither drops below zero.
      width = std::max(0.0f, width + growSpeed * delta);
      height = std::max(0.0f, height + growSpeed * delta);
    }
  }

  if (!animating || stopped) return;
  const double elapsedMs = elapsedMs_;
  // At most one frame advances per Update, however many durations have passed.
  if (!(elapsedMs > nextFrameDue)) return;
  // Signed arithmetic: stepping back from frame 0 must land outside, not on a huge index.
  const long long next = static_cast<long long>(frameIndex) + frameStep;
  const auto count = static_cast<long long>(frameDurations.size());
  // Example: with 5 durations, index 4 and step 1, next is 5 and the animation has run off its
  // end.
  if (next >= 0 && next < count) {
    frameIndex = static_cast<unsigned>(next);
    nextFrameDue = static_cast<unsigned>(elapsedMs + frameDurations[frameIndex]);
    return;
  }
  // The animation ran off its end.
  if (hideAtEnd) visible = false;
  if (!loop) {
    stopped = true;
    // Without rewinding, the sprite rests on the last frame it reached.
    if (rewindAtEnd) frameIndex = 0;
  } else if (pingPong) {
    // Four frames at step 1: index 3 steps to 4, so it parks on 3 and the step becomes -1, and the
    // next Update shows 2.
    frameIndex = frameStep > 0 ? static_cast<unsigned>(std::max(count - 1, 0LL)) : 0;
    nextFrameDue = 0;  // the turning frame shows for one update only
    frameStep = -frameStep;
  } else {
    // A plain loop restarts at frame 0 with that frame's duration.
    frameIndex = 0;
    nextFrameDue =
        static_cast<unsigned>(elapsedMs + (frameDurations.empty() ? 0 : frameDurations[0]));
  }
}

void Sprite::Draw() const {
  DrawFrame(x, y);
}

void Sprite::DrawAt(float atX, float atY) const {
  DrawFrame(atX, atY);
}

void Sprite::DrawFrameAt(unsigned index, float atX, float atY) const {
  DrawFrame(index, atX, atY);
}

void Sprite::DrawFrame(float atX, float atY) const {
  DrawFrame(frameIndex, atX, atY);
}

// The parameter hides the member, so the other draw methods pick the frame.
void Sprite::DrawFrame(unsigned frameIndex, float atX, float atY) const {
  if (!visible || !surface) return;
  cairo_matrix_t place;
  // The copy path is taken only without spin and for an index in the cached list; cached frames
  // ignore width and height.
  if (spinSpeed == 0 && frameIndex < cachedFrames_.size()) {
    // Unscaled at whole pixels: Cairo turns this into a straight copy.
    const Picture& picture = cachedFrames_[frameIndex];
    const int left = static_cast<int>(atX);
    const int top = static_cast<int>(atY);
    // Records only what decides the pixels, the picture and its whole-pixel place, and paints
    // nothing.
    if (DrawSignature* signature = DrawSignature::Of(surface)) {
      signature->Add(picture.serial);
      signature->Add(left);
      signature->Add(top);
      return;
    }
    // The pattern matrix maps user space to the picture, so translating by minus the place puts
    // the picture's origin at (left, top).
    cairo_matrix_init_translate(&place, -left, -top);
    cairo_pattern_set_matrix(picture.pattern.get(), &place);
    cairo_set_source(surface, picture.pattern.get());
    cairo_paint(surface);
    return;
  }
  // Uncached drawing needs a positive size; an index past both lists draws nothing.
  if (frameIndex >= frames_.size() || width <= 0 || height <= 0) return;
  const Picture& picture = frames_[frameIndex];
  if (DrawSignature* signature = DrawSignature::Of(surface)) {
    signature->Add(picture.serial);
    // The angle counts only while spinning, matching the rotation below; SetAngle alone changes
    // nothing drawn.
    for (const float value : {atX, atY, width, height, spinSpeed != 0 ? angle : 0.0f}) {
      signature->Add(value);
    }
    return;
  }
  cairo_matrix_t saved;
  // Rotates about the sprite's centre and restores the matrix afterwards, so later drawing on the
  // borrowed context is not turned.
  if (spinSpeed != 0) {
    cairo_get_matrix(surface, &saved);
    const double centerX = atX + width / 2.0;
    const double centerY = atY + height / 2.0;
    cairo_translate(surface, centerX, centerY);
    cairo_rotate(surface, angle * kPi / 180);
    cairo_translate(surface, -centerX, -centerY);
  }
  // The pattern maps the rectangle (atX, atY, width, height) onto the whole picture.
  cairo_matrix_init_scale(&place, picture.width / width, picture.height / height);
  cairo_matrix_translate(&place, -atX, -atY);
  cairo_pattern_set_matrix(picture.pattern.get(), &place);
  cairo_set_source(surface, picture.pattern.get());
  // Drops any leftover path so the fill covers only this rectangle.
  cairo_new_path(surface);
  cairo_rectangle(surface, atX, atY, width, height);
  cairo_fill(surface);
  if (spinSpeed != 0) cairo_set_matrix(surface, &saved);
}

bool Sprite::HoverTest(float px, float py) {
  hovered = HitTest(px, py) ? 1 : 0;
  return hovered == 1;
}

bool Sprite::HitTest(float px, float py) const {
  if (useHitBox) {
    // The hit box is an offset from the sprite's position, and edges count as inside.
    return x + hitX <= px && px <= x + hitX + hitWidth && y + hitY <= py &&
           py <= y + hitY + hitHeight;
  }
  return x <= px && px <= x + width && y <= py && py <= y + height;
}

// --- outline -----------------------------------------------------------------

void Sprite::StrokeOutline(double left, double top, double boxWidth, double boxHeight) const {
  // Nothing is stroked without a context or a positive pen width.
  if (!surface || outlineWidth <= 0) return;
  if (DrawSignature* signature = DrawSignature::Of(surface)) {
    for (const double value : {left, top, boxWidth, boxHeight}) signature->Add(value);
    signature->Add(outlineWidth);
    signature->Add(outlineColor);
    signature->Add(outlineShape);
    return;
  }
  // An odd pen centred on whole pixels would smear over two rows.
  if (outlineWidth % 2 == 1) left += 0.5, top += 0.5;
  cairo_new_path(surface);
  if (outlineShape == OutlineShape::Rectangle) {
    cairo_rectangle(surface, left, top, boxWidth, boxHeight);
  } else {
    if (boxWidth <= 0 || boxHeight <= 0) return;  // a zero scale would break the context
    cairo_matrix_t saved;
    cairo_get_matrix(surface, &saved);
    // A unit circle scaled to half the box gives the ellipse inscribed in the box.
    cairo_translate(surface, left + boxWidth / 2, top + boxHeight / 2);
    cairo_scale(surface, boxWidth / 2, boxHeight / 2);
    cairo_arc(surface, 0, 0, 1, 0, 2 * kPi);
    cairo_set_matrix(surface, &saved);  // stroke unscaled so the pen stays round
  }
  SetColor(surface, outlineColor);
  cairo_set_line_width(surface, outlineWidth);
  cairo_stroke(surface);
}

void Sprite::DrawHoverOutline() const {
  if (hovered != 1) return;
  // Integer halving: a margin of 5 moves the box 2 left and up but widens it by 5, so the extra
  // pixel falls right and below; positions are truncated to whole pixels first.
  const int half = outlineMargin / 2;
  StrokeOutline(static_cast<int>(x) - half, static_cast<int>(y) - half,
                static_cast<int>(width) + outlineMargin, static_cast<int>(height) + outlineMargin);
}

void Sprite::DrawOutline(bool aroundHitBox) const {
  // Same halving as the hover outline, but positions stay fractional.
  const float half = static_cast<float>(outlineMargin / 2);
  if (aroundHitBox) {
    StrokeOutline(x + hitX - half, y + hitY - half, hitWidth + outlineMargin,
                  hitHeight + outlineMargin);
  } else {
    StrokeOutline(x - half, y - half, width + outlineMargin, height + outlineMargin);
  }
}

// --- caption -----------------------------------------------------------------

Sprite::Caption& Sprite::CaptionState() {
  // Setters that reach the caption allocate it; const draw methods return early while it is
  // absent.
  if (!caption_) caption_ = std::make_unique<Caption>();
  return *caption_;
}

// Turns the text into positioned glyphs once and measures them: the widest
// line's advance by the font's line height (ascent + descent) per line, with
// a sixth of the font size as padding left and right so that a label's
// border never touches its text.
void Sprite::LayOutCaption() {
  Caption& caption = CaptionState();
  caption.glyphs.clear();
  // Zeroed first, so a failed layout measures 0 by 0.
  captionWidth = captionHeight = 0;
  if (!caption.font || captionText.empty()) {
    caption.placed.clear();
    return;
  }
  cairo_font_extents_t font;
  cairo_scaled_font_extents(caption.font.get(), &font);
  const double lineHeight = font.ascent + font.descent;
  cairo_matrix_t fontMatrix;
  cairo_scaled_font_get_font_matrix(caption.font.get(), &fontMatrix);
  const double padding = std::round(fontMatrix.yy / 6);
  const std::string text = ToUtf8(captionText);
  double widest = 0;
  int lines = 0;
  // Runs once per line, including an empty one after a trailing newline: "a\n" counts 2 lines.
  for (size_t start = 0; start <= text.size(); ++lines) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t length = end - start;
    // A line ending in "\r\n" loses the '\r' as well.
    if (length > 0 && text[start + length - 1] == '\r') --length;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // Glyphs start at the left padding on each line's baseline; a line whose conversion fails adds
    // no glyphs but still counts toward the height.
    if (length > 0 && cairo_scaled_font_text_to_glyphs(
                          caption.font.get(), padding, font.ascent + lines * lineHeight,
                          text.data() + start, static_cast<int>(length), &glyphs, &count, nullptr,
                          nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      cairo_text_extents_t extents;
      cairo_scaled_font_glyph_extents(caption.font.get(), glyphs, count, &extents);
      widest = std::max(widest, extents.x_advance);
      caption.glyphs.insert(caption.glyphs.end(), glyphs, glyphs + count);
    }
    cairo_glyph_free(glyphs);
    start = end + 1;
  }
  caption.placed.resize(caption.glyphs.size());
  // Padding is added only when some line produced glyphs; example: widest 100 at 24 px gives
  // padding 4 and width 108.
  captionWidth = static_cast<float>(widest > 0 ? widest + 2 * padding : 0);
  captionHeight = static_cast<float>(lineHeight * lines);
}

void Sprite::SetText(const std::wstring& text) {
  captionText = text;
  Caption& caption = CaptionState();
  // The first text without a font gets 24 px regular in the current family.
  if (!caption.font) caption.font = CreateFont(fontFamily, 24, FontStyle::Regular);
  LayOutCaption();
}

void Sprite::SetTextFitted(const std::wstring& text, float maxWidth) {
  SetText(text);
  if (captionWidth <= maxWidth) return;
  // The longest beginning that fits with the ellipsis after it.
  size_t fits = 0, tooLong = text.size();
  while (tooLong - fits > 1) {
    // Each pass halves the range and ends with tooLong equal to fits + 1.
    const size_t middle = (fits + tooLong) / 2;
    SetText(text.substr(0, middle) + L"\u2026");
    (captionWidth <= maxWidth ? fits : tooLong) = middle;
  }
  SetText(text.substr(0, fits) + L"\u2026");
}

void Sprite::SetNumber(int value) {
  SetText(std::to_wstring(value));
}

void Sprite::SetReal(float value, int digits) {
  char text[64];
  // %g counts significant digits, clamped to 1..17.
  std::snprintf(text, sizeof text, "%.*g", std::clamp(digits, 1, 17), static_cast<double>(value));
  std::wstring shown = FromUtf8(text);
  // A whole number still shows one decimal: 12 reads "12.0".
  if (shown.find_first_of(L".eEnN") == std::wstring::npos) shown += L".0";
  SetText(shown);
}

void Sprite::SetFont(int pixelSize, FontStyle style) {
  CaptionState().font = CreateFont(fontFamily, pixelSize, style);
  // Lays out the existing text again with the new font.
  if (!captionText.empty()) LayOutCaption();
}

void Sprite::SetFontFamily(const std::wstring& family) {
  // Takes effect only at the next SetFont or at the first SetText that creates a font.
  fontFamily = family;
}

void Sprite::SetTextColor(uint32_t argb) {
  CaptionState().textColor = argb;
}

void Sprite::SetTextColors(uint32_t background, uint32_t border) {
  Caption& caption = CaptionState();
  caption.backgroundColor = background;
  caption.borderColor = border;
}

void Sprite::SetLabel(const std::wstring& text, int pixelSize) {
  // The font is set first so SetText lays out with it.
  SetFont(pixelSize);
  SetTextColor(0xFF000000);
  SetText(text);
  SetTextColors(0xFFFFFFE1, 0xFF000000);
}

void Sprite::CenterTextOnSprite() {
  // Uses the current caption size, so call it after setting the text.
  captionX = CenterX() - captionWidth / 2;
  captionY = CenterY() - captionHeight / 2;
}

void Sprite::CenterTextInWidth(float areaWidth) {
  // Centres horizontally in an area starting at x 0; captionY is left alone.
  captionX = areaWidth / 2 - captionWidth / 2;
}

void Sprite::DrawText() const {
  // Draws only a caption that was laid out into glyphs.
  if (!surface || !caption_ || !caption_->font || caption_->glyphs.empty()) return;
  Caption& caption = *caption_;
  // Whole-pixel origins keep the hinted glyphs crisp.
  const double left = std::round(captionX);
  const double top = std::round(captionY);
  if (DrawSignature* signature = DrawSignature::Of(surface)) {
    // The text, the font's identity, the colour and the rounded position decide the pixels.
    signature->Add(captionText);
    signature->Add(caption.font.get());
    signature->Add(caption.textColor);
    signature->Add(left);
    signature->Add(top);
    return;
  }
  for (size_t i = 0; i < caption.glyphs.size(); ++i) {
    caption.placed[i] = {caption.glyphs[i].index, caption.glyphs[i].x + left,
                         caption.glyphs[i].y + top};
  }
  // The font and colour stay set on the borrowed context afterwards.
  cairo_set_scaled_font(surface, caption.font.get());
  SetColor(surface, caption.textColor);
  cairo_show_glyphs(surface, caption.placed.data(), static_cast<int>(caption.placed.size()));
}

void Sprite::DrawTextOnBand(float areaWidth) const {
  if (!surface || !caption_) return;
  constexpr double kMargin = 2;
  if (DrawSignature* signature = DrawSignature::Of(surface)) {
    // The band's fixed colour is not recorded; the text adds its own entries through DrawText.
    signature->Add(areaWidth);
    signature->Add(std::round(captionY));
    signature->Add(std::round(captionHeight));
    DrawText();
    return;
  }
  cairo_new_path(surface);
  // The band spans the area's full width from x 0, reaching 2 px above and below the rounded
  // caption.
  cairo_rectangle(surface, 0, std::round(captionY) - kMargin, areaWidth,
                  std::round(captionHeight) + 2 * kMargin);
  cairo_set_source_rgba(surface, 0, 0, 0, 0.6);
  cairo_fill(surface);
  DrawText();
}

void Sprite::DrawTextBackground() const {
  if (!surface || !caption_) return;
  const double left = std::round(captionX);
  const double top = std::round(captionY);
  const double w = std::round(captionWidth);
  const double h = std::round(captionHeight);
  // An empty caption draws no background.
  if (w <= 0 || h <= 0) return;
  if (DrawSignature* signature = DrawSignature::Of(surface)) {
    for (const double value : {left, top, w, h}) signature->Add(value);
    signature->Add(caption_->backgroundColor);
    signature->Add(caption_->borderColor);
    return;
  }
  cairo_new_path(surface);
  cairo_rectangle(surface, left, top, w, h);
  SetColor(surface, caption_->backgroundColor);
  cairo_fill(surface);
  // A border needs at least 2 pixels in each direction.
  if (w < 2 || h < 2) return;
  // The 1-px border lies on the rectangle's outermost pixels.
  cairo_rectangle(surface, left + 0.5, top + 0.5, w - 1, h - 1);
  SetColor(surface, caption_->borderColor);
  cairo_set_line_width(surface, 1);
  cairo_stroke(surface);
}

// --- composition and saving --------------------------------------------------

cairo_t* Sprite::SurfaceOnFrame() {
  // With no uncached current frame the context is dropped and null returned, so a sprite drawn
  // through DrawSpriteInto draws nothing.
  if (frameIndex >= frames_.size()) {
    frameContext_.reset();
    frameContextTarget_ = nullptr;
    return nullptr;
  }
  Picture& frame = frames_[frameIndex];
  // The library's picture is shown by others too: draw into a copy of our own.
  if (frame.fromLibrary) {
    Picture copy = MakePicture(PictureFile::Copy(
        frame.surface.get(), cairo_image_surface_get_format(frame.surface.get())));
    cairo_pattern_set_extend(copy.pattern.get(), cairo_pattern_get_extend(frame.pattern.get()));
    // The library's picture is left unchanged; this frame now holds a private copy with the same
    // extend.
    frame = std::move(copy);
  }
  // Renumbered on every call, whether or not anything is then drawn.
  frame.serial = NextPictureSerial();  // what it shows is about to change
  cairo_surface_t* picture = frame.surface.get();
  // Reused while it still targets the same picture; replaced after a copy or a frame change.
  if (!frameContext_ || frameContextTarget_ != picture) {
    frameContext_.reset(cairo_create(picture));
    frameContextTarget_ = picture;
  }
  return frameContext_.get();
}

void Sprite::DrawSpriteInto(Sprite& other) {
  // The other sprite keeps this context as its target afterwards, tied to this sprite's current
  // frame.
  other.surface = SurfaceOnFrame();
  other.Draw();
}

std::optional<Sprite::Encoder> Sprite::FindEncoder(const std::wstring& mimeType) {
  // Matched case-insensitively; any other type has no encoder.
  if (EqualNoCase(mimeType, L"image/png")) return Encoder::Png;
  if (EqualNoCase(mimeType, L"image/bmp")) return Encoder::Bmp;
  return std::nullopt;
}

bool Sprite::SavePicture(cairo_surface_t* picture, const std::wstring& path, Encoder encoder) {
  // Every encoder other than Png is saved as BMP.
  return encoder == Encoder::Png ? PictureFile::SavePng(picture, path)
                                 : PictureFile::SaveBmp(picture, path);
}
