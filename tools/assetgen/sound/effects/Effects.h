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

// A right item that stays in its place: a light bell "ding-ding".
Audio CorrectDing();
// The space game: a saucer's wobbling swoop as it lights up, the opening and
// closing tunes, and the surprises, 0 landing, 1 looping, 2 going up.
Audio UfoHum();
Audio SpaceIntro();
Audio SpaceEnd();
Audio SpaceReward(int kind);
// Instruments the program makes itself (the others are recordings): each
// a short phrase that shows what it sounds like.
enum class InstrumentKind { Marimba, Bells, Harp, Trumpet, Flute };
Audio InstrumentSound(InstrumentKind kind);
// The circle game: its opening waltz and closing run, and the snake
// surprise's hiss (the bird and the cat surprises are recordings).
Audio CircleIntro();
Audio CircleEnd();
Audio SnakeHiss();
// The menu's calm welcome tunes, 0 to 2; the menu picks one at random.
Audio MenuTune(int variant);
