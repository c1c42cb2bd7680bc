/*
 * Converts SDL events into the program's InputEvent, with keys as virtual-key numbers.
 * ToInputEvent switches on the SDL event type; for key events it calls VirtualKey, and for mouse,
 * text and quit events it copies the position or text. Any event it does not handle keeps the type
 * of a default-constructed InputEvent.
 */
#include "platform/sdl/SdlInput.h"

namespace {

// Numeric-pad digits map to kNumpad0 plus the digit, so keypad 5 gives kNumpad0 + 5; VirtualKey
// computes 1 to 9 from this base and takes 0 from the switch.
constexpr int kNumpad0 = 0x60;  // numeric-pad digits 0x60..0x69
constexpr int kPageUp = 0x21;
constexpr int kPageDown = 0x22;
constexpr int kInsert = 0x2D;
constexpr int kNumpadMultiply = 0x6A;
constexpr int kNumpadDecimal = 0x6E;
constexpr int kNumpadDivide = 0x6F;

}  // namespace

// Checks run in order: keysym letters and digits first, then the digit row by scancode, then
// function keys, numeric pad and the named keys.
int VirtualKey(const SDL_Keysym& key) {
  const SDL_Keycode sym = key.sym;
  // Letters come out upper case whatever the shift state, so the a key gives 'A'.
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  // The digit row gives its digits on every layout, also where the unshifted
  // keys type other characters (French layouts).
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9) {
    // Works by physical position; for example SDL_SCANCODE_4 gives '4'. The 0 key is tested on its
    // own because SDL numbers it after 9.
    return '1' + (key.scancode - SDL_SCANCODE_1);
  }
  if (key.scancode == SDL_SCANCODE_0) return '0';
  // Relies on the Key values for F1 to F12 following one another: F5 gives Key::F1 + 4.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return Key::F1 + (sym - SDLK_F1);
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return kNumpad0 + 1 + (sym - SDLK_KP_1);
  switch (sym) {
    // The main, numeric-pad and second return keys all act as one Return.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_RETURN2:
      return Key::Return;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Back;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_INSERT:
      return kInsert;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return kPageUp;
    case SDLK_PAGEDOWN:
      return kPageDown;
    case SDLK_KP_0:
      return kNumpad0;
    case SDLK_KP_PLUS:
      return Key::NumpadAdd;
    case SDLK_KP_MINUS:
      return Key::NumpadSubtract;
    case SDLK_KP_MULTIPLY:
      return kNumpadMultiply;
    case SDLK_KP_DIVIDE:
      return kNumpadDivide;
    case SDLK_KP_PERIOD:
      return kNumpadDecimal;
    default:
      // Zero makes ToInputEvent drop the key event.
      return 0;
  }
}

InputEvent ToInputEvent(const SDL_Event& event) {
  using Type = InputEvent::Type;
  // Starts as the default event, so a branch that sets no type yields an ignored event.
  InputEvent out;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other mouse buttons leave the type unset and are ignored; left and right give the same
      // events.
      if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
        out.type = event.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
        out.x = event.button.x;
        out.y = event.button.y;
      }
      break;
    case SDL_MOUSEMOTION:
      out.type = Type::MouseMove;
      out.x = event.motion.x;
      out.y = event.motion.y;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // One press is one action: a held key's repeats are not new presses.
      if (event.key.repeat) break;
      // The key is stored even when it is 0, but the type is only set for a used key, so unknown
      // keys are ignored.
      out.key = VirtualKey(event.key.keysym);
      if (out.key != 0) out.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
      break;
    case SDL_TEXTINPUT:
      out.type = Type::Text;
      out.text = event.text.text;
      break;
    case SDL_QUIT:
      out.type = Type::Quit;
      break;
    default:
      break;
  }
  return out;
}
