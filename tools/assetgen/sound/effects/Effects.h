#pragma once
#include "Audio.h"

// The effects and tunes, one function each, listed in SoundCatalogue.cpp.

// The splash screen's opening jingle.
Audio SplashJingle();
