/*
 * Shows the program's fixed-size area in an SDL window. Cairo frames are copied into a streaming
 * texture and presented, scaled by whole factors onto black. The last presented frame stays
 * referenced so that mode changes and window events can repaint it. mustRefresh_ marks that the
 * screen must be cleared and sent again even when the frame is unchanged. The class also lists,
 * tests and sets exclusive full-screen modes, switches to desktop full screen, feeds SDL events
 * through Notice, and converts between area and window coordinates.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "graphics/PictureFile.h"
#include "platform/Area.h"
#include "platform/NativePath.h"
#include "platform/sdl/SdlInput.h"

namespace {

DisplayMode ToDisplayMode(const SDL_DisplayMode& mode) {
  return {mode.w, mode.h, static_cast<int>(SDL_BITSPERPIXEL(mode.format)), mode.refresh_rate};
}

// The window icon, when the icon file is there; without it SDL's default stays.
void LoadIcon(SDL_Window* window) {
  const std::filesystem::path path = NativePath(L"gfx\\icons\\velmora.ico");
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return;
  if (SDL_Surface* icon = IMG_Load(path.string().c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Create(std::string& error) {
  // The window starts hidden; ApplyMode and ShowWindow are what show it.
  SDL_Window* window = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        Area::kWidth, Area::kHeight, SDL_WINDOW_HIDDEN);
  if (!window) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  std::unique_ptr<SdlDisplay> display(new SdlDisplay(window, renderer));
  // On failure, display's destructor releases the renderer and the window.
  if (!display->CreateTexture()) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, Area::kWidth, Area::kHeight);
  // The scale is a whole number: in a 2560 x 1440 window the 800 x 600 area gets the smaller
  // ratio, 2.4, rounded down to 2, and is centred at 1600 x 1200; in a 1920 x 1080 window the
  // scale stays at 1.
  SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
  LoadIcon(window);
  return display;
}

SdlDisplay::SdlDisplay(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
  // The software renderer draws into the window's own surface, which keeps
  // what was drawn; accelerated renderers swap buffers of unknown content.
  SDL_RendererInfo info;
  keepsContent_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlDisplay::~SdlDisplay() {
  if (lastFrame_) cairo_surface_destroy(lastFrame_);
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

bool SdlDisplay::CreateTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  // XRGB8888 has Cairo's memory layout (the alpha byte ignored): a window in
  // it takes the frame without a conversion. Other windows let SDL convert.
  const Uint32 windowFormat = SDL_GetWindowPixelFormat(window_);
  const Uint32 format =
      windowFormat == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, Area::kWidth,
                               Area::kHeight);
  // A new texture holds nothing yet, so the next Present must not skip an unchanged frame.
  mustRefresh_ = true;
  // The frame is opaque: copying it without blending is correct and cheaper.
  if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return texture_ != nullptr;
}

int SdlDisplay::DisplayIndex() const {
  // SDL returns a negative index on failure, and the first display is used then.
  return std::max(0, SDL_GetWindowDisplayIndex(window_));
}

// Largest sizes and depths come first, and within one of them the slowest refresh comes first:
// 1024x768@75, 800x600@60, 1024x768@60 become 1024x768@60, 1024x768@75, 800x600@60. Equal modes
// then sit side by side, which unique needs in order to drop repeats.
std::vector<DisplayMode> SdlDisplay::InRisingRefresh(std::vector<DisplayMode> modes) {
  std::stable_sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
    if (a.width != b.width) return a.width > b.width;
    if (a.height != b.height) return a.height > b.height;
    if (a.bitsPerPixel != b.bitsPerPixel) return a.bitsPerPixel > b.bitsPerPixel;
    return a.refreshRate < b.refreshRate;
  });
  modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
  return modes;
}

std::vector<DisplayMode> SdlDisplay::Modes() {
  const int display = DisplayIndex();
  std::vector<DisplayMode> modes;
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(ToDisplayMode(mode));
  }
  return InRisingRefresh(std::move(modes));
}

DisplayMode SdlDisplay::CurrentMode() {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) != 0) return {};
  return ToDisplayMode(mode);
}

std::optional<SDL_DisplayMode> SdlDisplay::FindMode(const DisplayMode& wanted,
                                                    bool withRefresh) const {
  const int display = DisplayIndex();
  const int count = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    const DisplayMode found = ToDisplayMode(mode);
    if (found.width != wanted.width || found.height != wanted.height ||
        found.bitsPerPixel != wanted.bitsPerPixel) {
      continue;
    }
    // Without a refresh rate, the first mode with that size and depth is taken.
    if (!withRefresh) {
      mode.refresh_rate = 0;  // SDL chooses
      return mode;
    }
    if (found.refreshRate == wanted.refreshRate) return mode;
  }
  return std::nullopt;
}

bool SdlDisplay::TestMode(const DisplayMode& mode, bool withRefresh) {
  return FindMode(mode, withRefresh).has_value();
}

bool SdlDisplay::ApplyMode(const DisplayMode& wanted, bool withRefresh) {
  const std::optional<SDL_DisplayMode> mode = FindMode(wanted, withRefresh);
  if (!mode || SDL_SetWindowDisplayMode(window_, &*mode) != 0) return false;
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) return false;
  // SDL changes the mode when a full-screen window is shown.
  SDL_ShowWindow(window_);
  // A mode SDL cannot set "succeeds" with the nearest one: trust only the size it gave.
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // The window goes back to the desktop mode and is hidden, so a failed try leaves no wrongly
  // sized window.
  if (width != Area::kWidth || height != Area::kHeight) {
    LeaveExclusiveFullScreen();
    SDL_HideWindow(window_);
    return false;
  }
  // After a mode change the screen's content is unknown, so the kept frame is sent again in full.
  mustRefresh_ = true;
  Show(lastFrame_);
  return true;
}

bool SdlDisplay::InExclusiveFullScreen() const {
  // FULLSCREEN_DESKTOP contains the FULLSCREEN bit plus one of its own, so masking with it and
  // comparing the result with FULLSCREEN tells exclusive full screen from desktop full screen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN;
}

void SdlDisplay::LeaveExclusiveFullScreen() {
  // Leaving full screen makes SDL put the desktop's mode back.
  if (InExclusiveFullScreen()) SDL_SetWindowFullscreen(window_, 0);
}

bool SdlDisplay::RestoreMode(const DisplayMode& previous) {
  LeaveExclusiveFullScreen();
  mustRefresh_ = true;
  const DisplayMode now = CurrentMode();
  // Depth and refresh rate are not compared.
  return now.width == previous.width && now.height == previous.height;
}

void SdlDisplay::ResetToDesktopMode() {
  LeaveExclusiveFullScreen();
  mustRefresh_ = true;
}

void SdlDisplay::ShowWindowed() {
  // One window over the whole desktop; the logical size centres the area on
  // black. Without a window manager SDL's desktop full screen only changes
  // its bookkeeping, so the window is first given the screen's place itself.
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(DisplayIndex(), &screen) == 0) {
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  mustRefresh_ = true;
  Show(lastFrame_);
}

void SdlDisplay::ShowWindow() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  mustRefresh_ = true;
  Show(lastFrame_);
}

bool SdlDisplay::PollEvent(InputEvent& event) {
  SDL_Event sdlEvent;
  if (!SDL_PollEvent(&sdlEvent)) return false;
  // Notice runs first so that a device or target reset is handled before the program sees the
  // event.
  Notice(sdlEvent);
  event = ToInputEvent(sdlEvent);
  return true;
}

void SdlDisplay::Notice(const SDL_Event& event) {
  // A device reset loses the texture, so a new one is created, which also sets mustRefresh_.
  if (event.type == SDL_RENDER_DEVICE_RESET) CreateTexture();
  if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET) mustRefresh_ = true;
}

void SdlDisplay::Present(cairo_surface_t* backBuffer) {
  // The frame is referenced, so it outlives the caller's release of it and can be shown again
  // later; passing the same surface again keeps just the one reference.
  if (backBuffer != lastFrame_) {
    if (lastFrame_) cairo_surface_destroy(lastFrame_);
    lastFrame_ = backBuffer ? cairo_surface_reference(backBuffer) : nullptr;
  }
  // A frame is skipped only when no refresh is pending and the screen already shows it, which
  // means equal byte counts and equal bytes.
  if (!mustRefresh_ && PictureFile::IsPixelImage(backBuffer)) {
    cairo_surface_flush(backBuffer);
    const size_t bytes = static_cast<size_t>(cairo_image_surface_get_stride(backBuffer)) *
                         static_cast<size_t>(cairo_image_surface_get_height(backBuffer));
    if (bytes == onScreen_.size() &&
        std::memcmp(cairo_image_surface_get_data(backBuffer), onScreen_.data(), bytes) == 0) {
      showsLastFrame_ = true;
      return;  // the screen shows this frame already
    }
  }
  Send(backBuffer);
  showsLastFrame_ = true;
}

void SdlDisplay::Show(cairo_surface_t* frame) {
  Send(frame);
  // A frame other than the kept one, such as a dialog's canvas, leaves showsLastFrame_ false.
  showsLastFrame_ = frame != nullptr && frame == lastFrame_;
}

void SdlDisplay::Send(cairo_surface_t* frame) {
  if (!texture_ || !PictureFile::IsPixelImage(frame)) return;
  cairo_surface_flush(frame);
  const unsigned char* pixels = cairo_image_surface_get_data(frame);
  if (!pixels) return;
  // A frame smaller than the area updates only its own part, and a larger one is cut down to the
  // area.
  const SDL_Rect area{0, 0, std::min(Area::kWidth, cairo_image_surface_get_width(frame)),
                      std::min(Area::kHeight, cairo_image_surface_get_height(frame))};
  const int stride = cairo_image_surface_get_stride(frame);
  SDL_UpdateTexture(texture_, &area, pixels, stride);
  // Clearing paints the borders around the scaled area black; a renderer that keeps its content
  // needs this only after a refresh request.
  if (mustRefresh_ || !keepsContent_) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
  // The bytes sent here are what the next Present compares against.
  onScreen_.assign(pixels, pixels + static_cast<size_t>(stride) *
                                        static_cast<size_t>(cairo_image_surface_get_height(frame)));
  mustRefresh_ = false;
  ++framesSent_;
}

namespace {

// Output pixels per window coordinate (above 1 on high-density screens).
void PixelDensity(SDL_Window* window, SDL_Renderer* renderer, double& x, double& y) {
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer, &outputWidth, &outputHeight);
  // A 1280-wide window with 2560-wide output gives 2; unknown sizes give 1.
  x = windowWidth > 0 && outputWidth > 0 ? static_cast<double>(outputWidth) / windowWidth : 1;
  y = windowHeight > 0 && outputHeight > 0 ? static_cast<double>(outputHeight) / windowHeight : 1;
}

}  // namespace

void SdlDisplay::AreaToWindow(int x, int y, int& windowX, int& windowY) const {
  SDL_Rect viewport;  // in area pixels
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  double densityX = 1, densityY = 1;
  PixelDensity(window_, renderer_, densityX, densityY);
  // Moves from area to window: add the viewport offset, scale up, then divide by density. With
  // viewport x 80, scale 2 and density 1, area x 100 becomes window x 360.
  windowX = static_cast<int>(std::lround((viewport.x + x) * scaleX / densityX));
  windowY = static_cast<int>(std::lround((viewport.y + y) * scaleY / densityY));
}

void SdlDisplay::WindowToArea(int windowX, int windowY, int& x, int& y) const {
  SDL_Rect viewport;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  double densityX = 1, densityY = 1;
  PixelDensity(window_, renderer_, densityX, densityY);
  if (scaleX <= 0) scaleX = 1;
  if (scaleY <= 0) scaleY = 1;
  // This is the inverse, and floor maps every window point inside one scaled pixel to that pixel:
  // window x 360 or 361, at scale 2 with viewport x 80, both give area x 100.
  x = static_cast<int>(std::floor(windowX * densityX / scaleX)) - viewport.x;
  y = static_cast<int>(std::floor(windowY * densityY / scaleY)) - viewport.y;
}
