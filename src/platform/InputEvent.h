#pragma once
#include <string>

// Virtual key codes. Scenes name keys by these values, which are the classic
// desktop virtual-key numbers, so letter and digit keys are their upper-case
// ASCII codes ('A' = 0x41, '1' = 0x31).
namespace Key {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Delete = 0x2E;
constexpr int NumpadAdd = 0x6B;
constexpr int NumpadSubtract = 0x6D;
constexpr int F1 = 0x70;
}  // namespace Key

// One input message from the window, in the program's own terms. Mouse
// positions are pixels of the 800 x 600 drawing area.
struct InputEvent {
  enum class Type { None, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, Text, Quit };
  Type type = Type::None;
  int x = 0;
  int y = 0;
  int key = 0;       // virtual key code, for KeyDown and KeyUp
  std::string text;  // UTF-8, for Text
};
