#pragma once
#include "Audio.h"

// The effects and tunes, one function each (or one per small family), listed
// in SoundCatalogue.cpp.

// The splash screen's opening jingle.
Audio SplashJingle();

// Pressing start: a quick rising marimba arpeggio.
Audio StartChime();
// A coin dropping in: three bell-like variants, 0 to 2, so a run of coins
// does not repeat one sound.
Audio CoinClink(int variant);
// An item lighting up in a demonstration: a soft wooden pop.
Audio ShowClick();
// A wrong answer: a gentle falling "oops", never a buzzer.
Audio WrongOops();

// The cans game: a right can's tinny "tink", the opening shop tune and the
// closing fanfare, and the two surprise rewards.
Audio TinRight();
Audio CansIntro();
Audio CansEnd();
Audio CactusReward();
Audio StarsReward();

// The menu's calm welcome tunes, 0 to 2; the menu picks one at random.
Audio MenuTune(int variant);

// A button of the settings screen pressed: a short wooden "tock".
Audio ButtonClick();
// One automatic step of switch scanning: a soft high tick.
Audio ScanTick();
