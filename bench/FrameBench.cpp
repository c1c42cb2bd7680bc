// The cost of one busy frame: Update, Draw and present of a scene with a full
// background, 30 small alpha sprites, one spinning picture, two outlines and
// 20 captions, on the 800 x 600 back buffer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/BackBuffer.h"
#include "graphics/Sprite.h"
#include "platform/NativePath.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

namespace fs = std::filesystem;

// A round, shaded, outlined ball with transparent corners, like the game items.
void WriteBall(const fs::path& path, int size) {
  // ARGB32 keeps the area outside the filled circle transparent. The radial shade runs from a
  // small light spot, offset up and left, to the rim. For size 64, half is 32: the spot is centred
  // at (22.4, 22.4) with radius 2, and the outer circle is centred at (32, 32) with radius 32.
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(picture);
  const double half = size / 2.0;
  cairo_pattern_t* shade = cairo_pattern_create_radial(half * 0.7, half * 0.7, 2, half, half, half);
  cairo_pattern_add_color_stop_rgb(shade, 0, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgb(shade, 1, 0.9, 0.4, 0.1);
  // The radius is half - 2, so the 2.5-wide stroke, which reaches 1.25 beyond the path, stays
  // inside the picture.
  cairo_arc(cr, half, half, half - 2, 0, 2 * M_PI);
  cairo_set_source(cr, shade);
  // Preserving the path lets the stroke below outline the same circle that was filled.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.2, 0.1, 0.1);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(shade);
  cairo_destroy(cr);
  cairo_surface_write_to_png(picture, path.c_str());
  cairo_surface_destroy(picture);
}

void WriteBackground(const fs::path& path) {
  // The background is opaque and the size of the 800 x 600 back buffer, so drawing it first covers
  // the whole previous frame.
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  cairo_t* cr = cairo_create(picture);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 600);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.4, 0.7, 1);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.3, 0.8, 0.3);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  cairo_destroy(cr);
  cairo_surface_write_to_png(picture, path.c_str());
  cairo_surface_destroy(picture);
}

class Scene {
 public:
  Scene() {
    // mkdtemp replaces the XXXXXX in the buffer itself, so each Scene gets a fresh folder of its
    // own.
    std::string pattern = (fs::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    WriteBall(folder_ / "ball.png", 64);
    WriteBall(folder_ / "spinner.png", 96);
    WriteBackground(folder_ / "background.png");
    const std::wstring root = FromUtf8(folder_.string()) + L"\\";

    Load(background_, root + L"background.png", Sprite::Drawing::Cached);
    // The 30 balls form three rows of ten. For i = 13 the position is (20 + 3*76, 40 + 1*90) =
    // (248, 130), and the velocity is ((13 % 3) - 1, (13 % 2) * 0.5) = (0, 0.5).
    for (int i = 0; i < 30; ++i) {
      auto& sprite = sprites_.emplace_back(std::make_unique<Sprite>());
      Load(*sprite, root + L"ball.png", Sprite::Drawing::Cached);
      sprite->SetPosition(20.0f + (i % 10) * 76, 40.0f + (i / 10) * 90);
      sprite->SetVelocity((i % 3) - 1.0f, (i % 2) * 0.5f);
    }
    Load(spinner_, root + L"spinner.png", Sprite::Drawing::Transformed);
    spinner_.SetPosition(600, 400);
    spinner_.SetSpinSpeed(90);
    // These two flags are what DrawHoverOutline and DrawOutline in Frame draw.
    sprites_[0]->hovered = 1;
    sprites_[1]->outlineShape = Sprite::OutlineShape::Ellipse;

    // Captions load no picture, so each one is given the back buffer's graphics directly. Even
    // captions are labels with a background, odd ones are plain text. For i = 9 the text sits at
    // (20 + 1*190, 330 + 2*50) = (210, 430).
    for (int i = 0; i < 20; ++i) {
      auto& caption = captions_.emplace_back(std::make_unique<Sprite>());
      caption->surface = buffer_.Graphics();
      if (i % 2 == 0) {
        caption->SetLabel(L"Label number " + std::to_wstring(i), 18);
      } else {
        caption->SetText(L"Score: " + std::to_wstring(i * 137));
      }
      caption->SetTextPosition(20.0f + (i % 4) * 190, 330.0f + (i / 4) * 50);
    }
  }

  ~Scene() {
    std::error_code error;
    // The error_code overload keeps the destructor from throwing if the folder cannot be removed.
    fs::remove_all(folder_, error);
  }

  void Frame(bool present) {
    // The headless clock moves the same 10 ms each frame, so every run sees the same motion
    // whatever the wall time.
    platform_.clock.Advance(10);  // 100 frames a second
    const uint32_t now = platform_.clock.Milliseconds();
    background_.Update(now);
    for (auto& sprite : sprites_) sprite->Update(now);
    spinner_.Update(now);

    background_.Draw();
    for (auto& sprite : sprites_) sprite->Draw();
    spinner_.Draw();
    sprites_[0]->DrawHoverOutline();
    sprites_[1]->DrawOutline(false);
    for (size_t i = 0; i < captions_.size(); ++i) {
      if (i % 2 == 0) captions_[i]->DrawTextBackground();  // the labels
      captions_[i]->DrawText();
    }
    // The UpdateDrawOnly capture passes false here; comparing the two captures gives the cost of
    // presenting.
    if (present) platform_.display.Present(buffer_.Bitmap());
  }

 private:
  void Load(Sprite& sprite, const std::wstring& path, Sprite::Drawing drawing) {
    // Throwing on a missing picture stops the benchmark instead of timing a scene with nothing in
    // it.
    if (!sprite.LoadPicture(path, buffer_.Graphics(), drawing, 0)) {
      throw std::runtime_error("cannot load " + ToUtf8(path));
    }
  }

  HeadlessPlatform platform_;
  // buffer_ is declared before the sprites, so it is built before the constructor hands out its
  // graphics and destroyed after them.
  BackBuffer buffer_;
  fs::path folder_;
  Sprite background_, spinner_;
  std::vector<std::unique_ptr<Sprite>> sprites_, captions_;
};

void BM_Frame(benchmark::State& state, bool present) {
  // The scene is built outside the timed loop, so writing and loading the pictures is not
  // measured. The items count turns the result into frames per second.
  Scene scene;
  for (auto _ : state) scene.Frame(present);
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Frame, UpdateDrawPresent, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, UpdateDrawOnly, false)->Unit(benchmark::kMicrosecond);
