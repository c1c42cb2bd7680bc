#pragma once
#include "app/SceneId.h"

// Where the password screen goes after a correct password: the menu after a
// login, the login screen after a deletion. Set by the login screen.
extern SceneId afterPasswordScene;
