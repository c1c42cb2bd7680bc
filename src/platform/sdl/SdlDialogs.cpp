#include "platform/sdl/SdlDialogs.h"

#include <SDL.h>

#include <vector>

#include "platform/QuestionBox.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlInput.h"

namespace {

constexpr int kWaitMs = 10;           // the box keeps the frame loop's pace
constexpr uint32_t kRepaintMs = 500;  // unchanged, it is still repainted now and then

// An 800 x 600 Cairo surface with its drawing context.
struct Canvas {
  Canvas()
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SdlDisplay::kWidth,
                                           SdlDisplay::kHeight)),
        cr(cairo_create(surface)) {}
  ~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_surface_t* surface;
  cairo_t* cr;
};

}  // namespace

bool SdlDialogs::AskYesNo(const std::wstring& question, const std::wstring& caption) {
  QuestionBox box(question, caption);
  box.SetScanInterval(scanIntervalMs_);

  // The scene may draw into its buffer again before the next frame: keep a copy.
  Canvas frozen, canvas;
  cairo_surface_t* background = nullptr;
  if (cairo_surface_t* last = display_.LastFrame()) {
    cairo_set_operator(frozen.cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(frozen.cr, last, 0, 0);
    cairo_paint(frozen.cr);
    background = frozen.surface;
  }

  int x = 0, y = 0;
  pointer_.Position(x, y);
  box.HandleEvent({InputEvent::Type::MouseMove, x, y, 0, {}});

  // Key releases belong to the scene too: its one-press latch waits for them.
  std::vector<SDL_Event> releases;
  bool quit = false;
  bool dirty = true;
  uint32_t drawnAt = 0;
  auto handle = [&](const SDL_Event& event) {
    display_.Notice(event);
    if (event.type == SDL_QUIT) quit = true;
    if (event.type == SDL_KEYUP) releases.push_back(event);
    if (event.type == SDL_WINDOWEVENT) dirty = true;
    const auto focus = box.Focus();
    const auto hovered = box.Hovered();
    box.HandleEvent(ToInputEvent(event));
    if (box.Focus() != focus || box.Hovered() != hovered) dirty = true;
  };

  while (!box.Answered()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kWaitMs)) {
      // Everything waiting is handled now, but nothing after the answer:
      // that belongs to the frame loop.
      do {
        handle(event);
      } while (!box.Answered() && SDL_PollEvent(&event));
    }
    if (box.Answered()) break;
    const auto focus = box.Focus();
    const uint32_t now = clock_.Milliseconds();
    box.Tick(now);
    pointer_.SetCursor(box.Hovered() ? CursorShape::Hand : CursorShape::Arrow);
    if (dirty || box.Focus() != focus || now - drawnAt >= kRepaintMs) {
      box.Draw(canvas.cr, background);
      display_.Show(canvas.surface);
      drawnAt = now;
      dirty = false;
    }
  }

  for (SDL_Event& release : releases) SDL_PushEvent(&release);
  if (quit) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }
  return box.Answer();
}

// File choosers are not offered yet: every choice is cancelled.
std::optional<std::filesystem::path> SdlDialogs::ChooseFileToOpen(const std::wstring&,
                                                                  const std::vector<FileFilter>&) {
  return std::nullopt;
}

std::optional<std::filesystem::path> SdlDialogs::ChooseFileToSave(const std::wstring&,
                                                                  const std::wstring&,
                                                                  const std::vector<FileFilter>&) {
  return std::nullopt;
}
