#include "platform/sdl/SdlDialogs.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/Area.h"
#include "platform/UserFolders.h"
#include "platform/ZenityCommand.h"
#include "platform/sdl/ChildProcess.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/X11Window.h"
#include "ui/ModalLook.h"
#include "ui/PathBox.h"
#include "ui/QuestionBox.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 10;           // the modal loops keep the frame loop's pace
constexpr uint32_t kRepaintMs = 500;  // unchanged, the window is still repainted now and then

// An 800 x 600 Cairo surface with its drawing context.
struct Canvas {
  Canvas()
      : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Area::kWidth, Area::kHeight)),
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

// What every modal wait in the window shares: the last frame frozen behind
// it, the window's events taken in turn, and, at the end, what belongs to
// the frame loop handed back: a close of the window, and the key releases
// the scene's one-press latch waits for.
class ModalLoop {
 public:
  explicit ModalLoop(SdlDisplay& display) : display_(display) {
    // The scene may draw into its buffer again before the next frame: keep a copy.
    if (cairo_surface_t* last = display_.LastFrame()) {
      cairo_set_operator(frozen_.cr, CAIRO_OPERATOR_SOURCE);
      cairo_set_source_surface(frozen_.cr, last, 0, 0);
      cairo_paint(frozen_.cr);
      background_ = frozen_.surface;
    }
  }
  ~ModalLoop() {
    for (SDL_Event& release : releases_) SDL_PushEvent(&release);
    if (quit_) {
      SDL_Event event{};
      event.type = SDL_QUIT;
      SDL_PushEvent(&event);
    }
  }
  ModalLoop(const ModalLoop&) = delete;
  ModalLoop& operator=(const ModalLoop&) = delete;

  // Waits up to one frame for the window's events and hands every waiting
  // one to handle as the program's input, but nothing after done() turns
  // true: that belongs to the frame loop.
  template <class Handle, class Done>
  void Pump(Handle handle, Done done) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, kWaitMs)) return;
    do {
      display_.Notice(event);
      if (event.type == SDL_QUIT) quit_ = true;
      if (event.type == SDL_KEYUP) releases_.push_back(event);
      if (event.type == SDL_WINDOWEVENT) exposed_ = true;
      handle(ToInputEvent(event));
    } while (!done() && SDL_PollEvent(&event));
  }

  // True when the window wants its picture again (it changed, or a while has passed).
  bool Due(uint32_t nowMs) const { return exposed_ || nowMs - shownAt_ >= kRepaintMs; }
  cairo_t* Context() const { return canvas_.cr; }
  // The frozen frame; null when nothing was presented yet.
  cairo_surface_t* Background() const { return background_; }
  // Shows what was drawn into Context.
  void Show(uint32_t nowMs) {
    display_.Show(canvas_.surface);
    shownAt_ = nowMs;
    exposed_ = false;
  }

 private:
  SdlDisplay& display_;
  Canvas frozen_, canvas_;
  cairo_surface_t* background_ = nullptr;
  std::vector<SDL_Event> releases_;
  bool quit_ = false;
  bool exposed_ = true;
  uint32_t shownAt_ = 0;
};

fs::path Home() {
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) : fs::path("/");
}

// The user's documents folder when there is one, else the home folder.
fs::path StartFolder() {
  std::error_code error;
  const std::optional<fs::path> documents = DocumentsFolder();
  return documents && fs::is_directory(*documents, error) ? *documents : Home();
}

}  // namespace

bool SdlDialogs::AskYesNo(const std::wstring& question, const std::wstring& caption) {
  QuestionBox box(question, caption);
  box.SetLabels(words_.yes, words_.no);
  box.SetScanInterval(scanIntervalMs_);
  ModalLoop loop(display_);
  int x = 0, y = 0;
  pointer_.Position(x, y);
  box.HandleEvent({InputEvent::Type::MouseMove, x, y, 0, {}});

  while (!box.Answered()) {
    const auto focus = box.Focus();
    const auto hovered = box.Hovered();
    loop.Pump([&](const InputEvent& event) { box.HandleEvent(event); },
              [&] { return box.Answered(); });
    if (box.Answered()) break;
    const uint32_t now = clock_.Milliseconds();
    box.Tick(now);
    pointer_.SetCursor(box.Hovered() ? CursorShape::Hand : CursorShape::Arrow);
    if (loop.Due(now) || box.Focus() != focus || box.Hovered() != hovered) {
      box.Draw(loop.Context(), loop.Background());
      loop.Show(now);
    }
  }
  return box.Answer();
}

std::optional<fs::path> SdlDialogs::ChooseFileToOpen(const std::wstring& title,
                                                     const std::vector<FileFilter>& filters) {
  return ChooseFile({false, title, filters, StartFolder(), L""});
}

std::optional<fs::path> SdlDialogs::ChooseFileToSave(const std::wstring& title,
                                                     const std::wstring& suggestedName,
                                                     const std::vector<FileFilter>& filters) {
  return ChooseFile({true, title, filters, StartFolder(), suggestedName});
}

std::optional<fs::path> SdlDialogs::ChooseFile(const FileChoice& choice) {
  ChildProcess zenity;
  if (!zenity.Start(ZenityCommand::Arguments(choice, X11WindowId(display_.Window())),
                    ZenityCommand::Environment(environ))) {
    return AskForPath(choice);
  }
  {
    // The chooser has the user's attention: the window only stays drawn, dimmed.
    ModalLoop loop(display_);
    pointer_.SetCursor(CursorShape::Wait);
    // At least one turn, so what waits in the queue now is the chooser's too.
    do {
      loop.Pump([](const InputEvent&) {}, [] { return false; });
      const uint32_t now = clock_.Milliseconds();
      if (loop.Due(now)) {
        ModalLook::DrawBackdrop(loop.Context(), loop.Background());
        loop.Show(now);
      }
    } while (zenity.Poll());
  }
  pointer_.SetCursor(CursorShape::Arrow);
  if (ZenityCommand::CouldNotAsk(zenity.ExitCode())) return AskForPath(choice);
  return ZenityCommand::Answer(zenity.ExitCode(), zenity.Output());
}

std::optional<fs::path> SdlDialogs::AskForPath(const FileChoice& choice) {
  PathBox box(choice, Home(), clock_.Milliseconds(), words_);
  box.SetScanInterval(scanIntervalMs_);
  ModalLoop loop(display_);
  int x = 0, y = 0;
  pointer_.Position(x, y);
  box.HandleEvent({InputEvent::Type::MouseMove, x, y, 0, {}}, clock_.Milliseconds());

  bool caretShown = false;
  while (!box.Answered()) {
    const auto focus = box.Focus();
    bool changed = false;
    loop.Pump(
        [&](const InputEvent& event) {
          changed = true;
          box.HandleEvent(event, clock_.Milliseconds());
        },
        [&] { return box.Answered(); });
    if (box.Answered()) break;
    const uint32_t now = clock_.Milliseconds();
    box.Tick(now);
    pointer_.SetCursor(box.Hovered() ? CursorShape::Hand : CursorShape::Arrow);
    if (changed || loop.Due(now) || box.Focus() != focus ||
        box.Field().CaretShown(now) != caretShown) {
      box.Draw(loop.Context(), loop.Background(), now);
      loop.Show(now);
      caretShown = box.Field().CaretShown(now);
    }
  }
  return box.Answer();
}
