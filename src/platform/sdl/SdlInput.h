#pragma once
#include <SDL.h>

#include "platform/InputEvent.h"

// Turns SDL's input into the program's own terms, so nothing above the
// platform layer sees SDL: keys become the classic virtual-key numbers, both
// mouse buttons act alike, and a held key is one press (its repeats are dropped).

// The virtual key code of a key, 0 for keys the program does not use.
int VirtualKey(const SDL_Keysym& key);
// The input event of an SDL event; Type::None for events the program ignores.
InputEvent ToInputEvent(const SDL_Event& event);
