/*
 * Checks the pure conversions from SDL keys and events to the program's own key codes and
 * InputEvent values. The helpers build zero-filled SDL records with only the fields the converters
 * read, and each table row goes through VirtualKey or ToInputEvent and is compared field by field.
 * Letters map to upper-case ASCII, digits to their characters, keypad digits to 0x60 through 0x69,
 * and keys without a mapping, such as Shift, Caps Lock and Ctrl, map to 0.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

namespace {

// The scancode defaults to unknown, so most cases convert by keycode alone. The digit-row cases
// pass a scancode to show that it wins over the symbol the layout types.
SDL_Keysym Sym(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Keysym key{};
  key.sym = sym;
  key.scancode = scancode;
  return key;
}

TEST(SdlInput, KeysBecomeVirtualKeyCodes) {
  struct Case {
    SDL_Keysym key;
    int expected;
  };
  // F12 maps to Key::F1 + 11, which shows the function keys form one run starting at F1. Keypad
  // Enter maps to the same Return key as the main Enter key.
  const Case cases[] = {
      {Sym(SDLK_a), 'A'},
      {Sym(SDLK_z), 'Z'},
      {Sym(SDLK_0), '0'},
      {Sym(SDLK_9), '9'},
      // French layouts type '&' on the digit row's first key: it is still "1".
      {Sym(SDLK_AMPERSAND, SDL_SCANCODE_1), '1'},
      {Sym(SDLK_RIGHTPAREN, SDL_SCANCODE_0), '0'},
      {Sym(SDLK_RETURN), Key::Return},
      {Sym(SDLK_KP_ENTER), Key::Return},
      {Sym(SDLK_ESCAPE), Key::Escape},
      {Sym(SDLK_SPACE), Key::Space},
      {Sym(SDLK_TAB), Key::Tab},
      {Sym(SDLK_BACKSPACE), Key::Back},
      {Sym(SDLK_DELETE), Key::Delete},
      {Sym(SDLK_LEFT), Key::Left},
      {Sym(SDLK_UP), Key::Up},
      {Sym(SDLK_RIGHT), Key::Right},
      {Sym(SDLK_DOWN), Key::Down},
      {Sym(SDLK_HOME), Key::Home},
      {Sym(SDLK_END), Key::End},
      {Sym(SDLK_F1), Key::F1},
      {Sym(SDLK_F12), Key::F1 + 11},
      {Sym(SDLK_KP_PLUS), Key::NumpadAdd},
      {Sym(SDLK_KP_MINUS), Key::NumpadSubtract},
      {Sym(SDLK_KP_0), 0x60},
      {Sym(SDLK_KP_9), 0x69},
      {Sym(SDLK_LSHIFT), 0},
      {Sym(SDLK_CAPSLOCK), 0},
  };
  for (const Case& c : cases) {
    // SDL_GetKeyName labels a failing row with the key's name.
    EXPECT_EQ(VirtualKey(c.key), c.expected) << SDL_GetKeyName(c.key.sym);
  }
}

// Only type, button and position are set; every other field stays zero from the `{}` initialiser.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, bool repeat) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  // SDL's repeat field is a small integer flag. A key-down that has it set must convert to None.
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

TEST(SdlInput, EventsBecomeInputEvents) {
  using Type = InputEvent::Type;
  struct Case {
    const char* what;
    SDL_Event event;
    Type type;
    int x, y, key;
  };
  // Motion carries its position in the motion member of the union, not the button member, so it is
  // built by hand.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 799;
  motion.motion.y = 599;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  // The right button gives the same MouseDown and MouseUp as the left, while the middle button
  // gives None. A negative x on the border passes through unclamped, and a window event gives None
  // with every field zero.
  const Case cases[] = {
      {"left down", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), Type::MouseDown, 10, 20,
       0},
      {"right down acts like left", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6),
       Type::MouseDown, 5, 6, 0},
      {"right up", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 5, 6), Type::MouseUp, 5, 6, 0},
      {"middle ignored", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 6), Type::None, 0, 0, 0},
      // A click on the black border around the area keeps its outside position.
      {"border click", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, -30, 640), Type::MouseDown, -30,
       640, 0},
      {"motion", motion, Type::MouseMove, 799, 599, 0},
      {"key down", KeyEvent(SDL_KEYDOWN, SDLK_SPACE, false), Type::KeyDown, 0, 0, Key::Space},
      {"held key repeats are dropped", KeyEvent(SDL_KEYDOWN, SDLK_SPACE, true), Type::None, 0, 0,
       0},
      {"key up", KeyEvent(SDL_KEYUP, SDLK_RETURN, false), Type::KeyUp, 0, 0, Key::Return},
      {"unused key", KeyEvent(SDL_KEYDOWN, SDLK_LCTRL, false), Type::None, 0, 0, 0},
      {"quit", quit, Type::Quit, 0, 0, 0},
      {"window event", window, Type::None, 0, 0, 0},
  };
  // Each field is checked on its own and tagged with the case name, so a failure shows both the
  // row and the field.
  for (const Case& c : cases) {
    const InputEvent out = ToInputEvent(c.event);
    EXPECT_EQ(out.type, c.type) << c.what;
    EXPECT_EQ(out.x, c.x) << c.what;
    EXPECT_EQ(out.y, c.y) << c.what;
    EXPECT_EQ(out.key, c.key) << c.what;
  }
}

TEST(SdlInput, TextArrivesAsUtf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // SDL_strlcpy is bounded by the event's text buffer. The multi-byte UTF-8 reaches
  // InputEvent::text unchanged.
  SDL_strlcpy(event.text.text, "\xC3\xA5\xC3\xA4\xC3\xB6", sizeof(event.text.text));  // åäö
  const InputEvent out = ToInputEvent(event);
  EXPECT_EQ(out.type, InputEvent::Type::Text);
  EXPECT_EQ(out.text, "\xC3\xA5\xC3\xA4\xC3\xB6");
}

}  // namespace
