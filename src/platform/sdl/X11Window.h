#pragma once
#include <SDL.h>

// The X11 id of a window, for helper programs that put their own windows
// above it; 0 when SDL runs on another video driver. Kept apart from the
// rest of the SDL layer, whose names Xlib's macros would clash with.
unsigned long X11WindowId(SDL_Window* window);
