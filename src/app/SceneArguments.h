#pragma once
#include <array>

#include "app/SceneId.h"

// What a scene hands the scene it asks for, so that nothing about the way
// between two screens has to live in the trainee's record or in a global.
// Each field is read by the one scene it names.
struct SceneArguments {
  // The password screen: where the right password leads. The menu after a
  // log-in; the login screen after a deletion, which the password confirms.
  SceneId afterPassword = Scene::Menu;
  // The menu: show the training day at the top for its first seconds (the
  // first visit after logging in).
  bool showDayLabel = false;
};

// How often each scene was entered in this run of the program; the demo
// profile's intro speech says less on later visits.
using SceneVisits = std::array<int, Scene::kCount>;
