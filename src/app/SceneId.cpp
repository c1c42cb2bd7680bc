/*
 * Gives a scene id its intro speech folder name, from a table kept in SceneId order.
 */
#include "app/SceneId.h"

const wchar_t* Scene::Name(SceneId id) {
  static const wchar_t* const names[kCount] = {
      L"menu",       L"cans",           L"treasure", L"pariswheel", L"thecircle",
      L"thepond",    L"ghosthouse",     L"space",    L"paint",      L"zoo",
      L"diploma",    L"diplomaprinter", L"login",    L"newprofile", L"enterpassword",
      L"numbertest", L"settings",       L"stats",    L"selectgame"};
  // Stay, Quit and negative ids give an empty string.
  return id >= 0 && id < kCount ? names[id] : L"";
}
