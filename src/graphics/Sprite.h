#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/PictureFile.h"

// Everything the program shows is a Sprite: a picture or a sequence of
// animation frames, moved, spun, orbited, grown and hit-tested, with an
// optional caption and outline. A sprite draws on a Cairo context that it
// borrows (normally the back buffer); static pictures are loaded "cached",
// converted once so drawing them is a plain copy, while pictures drawn scaled
// or rotated stay uncached.
class Sprite {
 public:
  enum class Encoder { Png, Bmp };
  // How a picture will be drawn: Cached pictures are converted once and drawn
  // unscaled at whole pixels; Transformed ones may be scaled or rotated.
  enum class Drawing { Cached, Transformed };
  enum class FontStyle { Regular, Bold, Italic, BoldItalic };
  enum class OutlineShape { Rectangle, Ellipse };
  // How an animation runs; the defaults play it once and stop on its last frame.
  struct Animation {
    bool loop = false;         // starts over after its end
    bool hideAtEnd = false;    // the sprite hides when the animation runs off its end
    bool pingPong = false;     // a looping animation turns back at each end
    bool rewindAtEnd = false;  // a finished animation rests on its first frame
    int step = 1;              // frames a step; negative runs backward
  };

  Sprite();
  ~Sprite();
  Sprite(Sprite&& other) noexcept;
  Sprite& operator=(Sprite&& other) noexcept;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // --- pictures -----------------------------------------------------------
  void SetSurface(cairo_t* target) { surface = target; }
  // Appends one frame; false (and width = height = 0) when the file is missing or unreadable.
  bool LoadPicture(const std::wstring& path, cairo_t* target, Drawing drawing, unsigned durationMs);
  // Appends one frame per file matching pattern (one '*'), in listing order. Always true.
  bool LoadFrameSequence(const std::wstring& pattern, cairo_t* target, Drawing drawing,
                         unsigned durationMs);
  void Clear();
  // Uses source's pictures without copying them; LoadPicture is then refused.
  void ShareFramesOf(const Sprite& source);
  int FrameCount() const;
  // The uncached frame at index, or nullptr.
  cairo_surface_t* FramePicture(int index) const;
  void SetFrameDuration(int index, unsigned durationMs);
  void SetFrameIndex(unsigned index) { frameIndex = index; }
  void GoToLastFrame() { frameIndex = static_cast<unsigned>(FrameCount() - 1); }
  bool IsOnLastFrame() const;
  void NextFrame();

  // --- placement and motion -----------------------------------------------
  void SetPosition(float newX, float newY) { x = newX, y = newY; }
  void SetSize(float newWidth, float newHeight) { width = newWidth, height = newHeight; }
  void SetHitBox(float offsetX, float offsetY, float boxWidth, float boxHeight);
  void SetVelocity(float vx, float vy) { velocityX = vx, velocityY = vy; }
  void SetSpinSpeed(float degreesPerSecond) { spinSpeed = degreesPerSecond; }
  void SetAngle(float degrees) { angle = degrees; }
  void SetGrowSpeed(float pixelsPerSecond) { growSpeed = pixelsPerSecond; }
  // Places the sprite on the orbit at once; startAngle is taken only when non-zero.
  void SetOrbit(float centerX, float centerY, float degreesPerSecond, float radius,
                float startAngle);
  float CenterX() const { return x + width / 2; }
  float CenterY() const { return y + height / 2; }
  void Freeze() { frozen = true; }
  // Unfreezes without a jump for the time spent frozen: time runs again from nowMs.
  void Resume(uint32_t nowMs);

  // --- animation ----------------------------------------------------------
  void StartAnimation(const Animation& how);
  void StopAnimation();

  // --- per frame ----------------------------------------------------------
  // Moves and animates by the time since the last Update; nowMs is the
  // platform clock's reading. The first Update only starts the sprite's time.
  void Update(uint32_t nowMs);
  bool TimeStarted() const { return timeStarted_; }
  void Draw() const;
  // Draws as if placed at (atX, atY).
  void DrawAt(float atX, float atY) const;
  // Draws frame index as if placed at (atX, atY): one sprite for a row of lamps.
  void DrawFrameAt(unsigned index, float atX, float atY) const;
  // Hit test that also stores its result in hovered.
  bool HoverTest(float px, float py);
  // Edges count as inside.
  bool HitTest(float px, float py) const;

  // --- outline ------------------------------------------------------------
  void DrawHoverOutline() const;
  void DrawOutline(bool aroundHitBox) const;
  void SetOutlineColor(uint32_t argb) { outlineColor = argb; }
  void SetOutlineWidth(int pixels) { outlineWidth = pixels; }
  void SetOutlineMargin(int pixels) { outlineMargin = pixels; }

  // --- caption ------------------------------------------------------------
  void SetText(const std::wstring& text);
  // The text, or as much of its beginning as fits in maxWidth pixels followed by "…".
  void SetTextFitted(const std::wstring& text, float maxWidth);
  void SetNumber(int value);
  // value with the given significant digits; twelve with 4 digits shows "12.0".
  void SetReal(float value, int digits);
  void SetFont(int pixelSize, FontStyle style = FontStyle::Regular);
  void SetFontFamily(const std::wstring& family);
  void SetTextColor(uint32_t argb);
  void SetTextColors(uint32_t background, uint32_t border);
  // Black text on pale yellow with a black border.
  void SetLabel(const std::wstring& text, int pixelSize);
  const std::wstring& GetText() const { return captionText; }
  void SetTextPosition(float textX, float textY) { captionX = textX, captionY = textY; }
  void SetTextPositionRelative(float dx, float dy) { captionX = x + dx, captionY = y + dy; }
  void CenterTextOnSprite();
  void CenterTextInWidth(float areaWidth);
  void DrawText() const;
  void DrawTextBackground() const;
  // The caption on a dark, see-through band as wide as the area, so small
  // light text stays readable on any picture (the debug lines).
  void DrawTextOnBand(float areaWidth) const;

  // --- composition and saving ---------------------------------------------
  // A context drawing into the current uncached frame; owned by the sprite.
  cairo_t* SurfaceOnFrame();
  // Draws other into this sprite's current picture (other's surface becomes that picture).
  void DrawSpriteInto(Sprite& other);
  static std::optional<Encoder> FindEncoder(const std::wstring& mimeType);
  static bool SavePicture(cairo_surface_t* picture, const std::wstring& path, Encoder encoder);

  // --- state, read and set by the scenes ------------------------------------
  bool visible = true;
  int hovered = 0;
  bool sharedFrames = false;
  std::wstring picturePath;
  float x = 0, y = 0;
  float width = 0, height = 0;
  float pictureWidth = 0, pictureHeight = 0;
  float hitX = 0, hitY = 0, hitWidth = 0, hitHeight = 0;
  bool useHitBox = false;
  float velocityX = 0, velocityY = 0;
  float spinSpeed = 0;
  float growSpeed = 0;
  float orbitSpeed = 0, orbitRadius = 0, orbitAngle = 0, orbitCenterX = 0, orbitCenterY = 0;
  cairo_t* surface = nullptr;
  bool frozen = false;
  bool animating = false, stopped = true, loop = false, pingPong = false;
  bool rewindAtEnd = false;
  bool hideAtEnd = false;
  unsigned frameIndex = 0;
  unsigned nextFrameDue = 0;
  int frameStep = 1;
  std::vector<unsigned> frameDurations;
  float angle = 0;
  OutlineShape outlineShape = OutlineShape::Rectangle;
  int outlineWidth = 4;
  int outlineMargin = 0;
  uint32_t outlineColor = 0xFFFFFFFF;
  std::wstring captionText;
  float captionX = 0, captionY = 0, captionWidth = 0, captionHeight = 0;
  std::wstring fontFamily = L"Arial";

 private:
  struct Caption;  // font, colours and the laid-out text, created on first use
  struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
  };
  struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
  };
  // A picture and the pattern that draws it, kept so drawing allocates nothing.
  struct Picture {
    CairoSurfacePtr surface;
    std::unique_ptr<cairo_pattern_t, PatternDeleter> pattern;
    int width = 0, height = 0;
    bool fromLibrary = false;  // shared with every sprite that loaded the same file
    // New for every picture a sprite takes and every time something is drawn
    // into it: what a frame's signature knows it by. (An address could be
    // reused by the next picture after this one is freed.)
    uint64_t serial = 0;
  };
  static Picture MakePicture(CairoSurfacePtr surface);
  void DrawFrame(float atX, float atY) const;
  void DrawFrame(unsigned frameIndex, float atX, float atY) const;
  void StrokeOutline(double left, double top, double boxWidth, double boxHeight) const;
  Caption& CaptionState();
  void LayOutCaption();

  // The time the last Update, and how much of it animations have seen.
  bool timeStarted_ = false;
  bool timeResumes_ = false;  // the next Update starts the time afresh
  uint32_t lastUpdateMs_ = 0;
  double elapsedMs_ = 0;

  std::vector<Picture> frames_;        // uncached: drawn scaled or rotated
  std::vector<Picture> cachedFrames_;  // converted once, drawn unscaled
  std::unique_ptr<Caption> caption_;
  std::unique_ptr<cairo_t, ContextDeleter> frameContext_;
  cairo_surface_t* frameContextTarget_ = nullptr;
};
