#include "data/Profile.h"

std::wstring Profile::Text(int id) const {
  if (id < 0 || id >= static_cast<int>(texts.size())) return L"TEXT ID MISSING";
  return texts[id];
}
