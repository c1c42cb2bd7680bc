#pragma once

// A scene's number. 0..18 index the scene table, 19 means "stay", and any
// other value (the scenes use 20) ends the program.
using SceneId = int;

namespace Scene {
constexpr SceneId Menu = 0;
constexpr SceneId Cans = 1;
constexpr SceneId Treasure = 2;
constexpr SceneId ParisWheel = 3;
constexpr SceneId TheCircle = 4;
constexpr SceneId ThePond = 5;
constexpr SceneId GhostHouse = 6;
constexpr SceneId Space = 7;
constexpr SceneId Paint = 8;
constexpr SceneId Zoo = 9;
constexpr SceneId Diploma = 10;
constexpr SceneId DiplomaPrinter = 11;
constexpr SceneId Login = 12;
constexpr SceneId NewProfile = 13;
constexpr SceneId EnterPassword = 14;
constexpr SceneId NumberTest = 15;
constexpr SceneId Settings = 16;
constexpr SceneId Stats = 17;
constexpr SceneId SelectGame = 18;
constexpr SceneId Stay = 19;
constexpr SceneId Quit = 20;
constexpr int kCount = 19;

// The folder name of a scene's intro speech ("menu", "cans", ...); empty outside 0..18.
const wchar_t* Name(SceneId id);
}  // namespace Scene
