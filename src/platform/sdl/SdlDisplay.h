#pragma once
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Display.h"

// The program's one SDL window and its renderer. The 800 x 600 drawing area
// is a logical size: full screen in an 800 x 600 mode it fills the screen;
// windowed, the window covers the desktop and the area sits centred (integer
// scaled) on black, which is the backdrop. SDL converts mouse events to area
// pixels, so clicks on the backdrop arrive outside 0..799 / 0..599.
// Frames are copied from the Cairo buffer to a streaming texture in the
// window's own pixel format where it has the same memory layout, so the
// upload is a plain copy. A frame identical to the one on screen is not sent
// again, and the black around the area is cleared only when the window was
// exposed, resized or changed mode (or every frame where the renderer's
// buffers do not keep their content). The window starts hidden; the frame
// loop shows it.
class SdlDisplay : public Display {
 public:
  // Opens the hidden window; nullptr, with SDL's reason in error, when there
  // is no display. SDL's video subsystem must be initialised.
  static std::unique_ptr<SdlDisplay> Create(std::string& error);
  ~SdlDisplay() override;
  SdlDisplay(const SdlDisplay&) = delete;
  SdlDisplay& operator=(const SdlDisplay&) = delete;

  std::vector<DisplayMode> Modes() override;
  DisplayMode CurrentMode() override;
  bool TestMode(const DisplayMode& mode, bool withRefresh) override;
  bool ApplyMode(const DisplayMode& mode, bool withRefresh) override;
  bool RestoreMode(const DisplayMode& previous) override;
  void ResetToDesktopMode() override;
  void ShowWindowed() override;
  void ShowWindow() override;
  bool PollEvent(InputEvent& event) override;
  void Present(cairo_surface_t* backBuffer) override;
  bool NeedsFrame() const override { return mustRefresh_ || !showsLastFrame_; }

  // Shows a frame without taking it as the last presented one (the question box's frames).
  void Show(cairo_surface_t* frame);
  // The frame most recently given to Present, or null; kept alive by a reference.
  cairo_surface_t* LastFrame() const { return lastFrame_; }
  // Keeps the renderer working across system events (a lost render device),
  // and the window's content whole after it was exposed or resized.
  void Notice(const SDL_Event& event);
  // How many frames went to the screen (read by tests).
  int FramesSent() const { return framesSent_; }

  // Area pixels <-> window coordinates (SDL's pointer warp and global
  // position are not converted by the logical size).
  void AreaToWindow(int x, int y, int& windowX, int& windowY) const;
  void WindowToArea(int windowX, int windowY, int& x, int& y) const;
  SDL_Window* Window() const { return window_; }

  // The modes as SDL lists them, reordered so that those of one size and
  // depth come in rising refresh rate; exact duplicates are dropped.
  static std::vector<DisplayMode> InRisingRefresh(std::vector<DisplayMode> modes);

 private:
  SdlDisplay(SDL_Window* window, SDL_Renderer* renderer);
  bool CreateTexture();
  // Uploads and presents frame.
  void Send(cairo_surface_t* frame);
  int DisplayIndex() const;
  // The SDL mode matching size and depth, and the refresh rate when withRefresh.
  std::optional<SDL_DisplayMode> FindMode(const DisplayMode& mode, bool withRefresh) const;
  bool InExclusiveFullScreen() const;
  void LeaveExclusiveFullScreen();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  cairo_surface_t* lastFrame_ = nullptr;
  // The pixels on screen, to recognise an unchanged frame.
  std::vector<unsigned char> onScreen_;
  bool mustRefresh_ = true;      // the window lost or changed its content
  bool showsLastFrame_ = false;  // the screen shows the frame last presented
  bool keepsContent_ = false;    // the renderer's buffer survives a present
  int framesSent_ = 0;
};
