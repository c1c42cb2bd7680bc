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

// The treasure game: the beach tune, the full chest's fanfare, and the three
// surprise animals.
Audio TreasureIntro();
Audio TreasureEnd();
Audio TreasureRabbitReward();
Audio TreasureBatReward();
Audio TreasureSnakeReward();

// The ghost house: the tiptoeing tune up to the house and its happy end,
// the spooky sounds when the horrors look out (a chord, a creaking door),
// and the three surprises.
Audio GhostHouseIntro();
Audio GhostHouseEnd();
Audio SpookyChord();
Audio DoorCreak();
Audio PumpkinReward();
Audio SpiderReward();
Audio WaveReward();

// The space game: a saucer's wobbling swoop as it lights up, the opening and
// closing tunes, and the surprises, 0 landing, 1 looping, 2 going up.
Audio UfoHum();
Audio SpaceIntro();
Audio SpaceEnd();
Audio SpaceReward(int kind);

// The paint game.
Audio BrushStrokes();
Audio PaintIntro();
Audio PaintEnd();
// Instruments the program makes itself (the others are recordings): each
// a short phrase that shows what it sounds like.
enum class InstrumentKind { Marimba, Bells, Harp, Trumpet, Flute };
Audio InstrumentSound(InstrumentKind kind);
// The circle game: its opening waltz and closing run, and the snake
// surprise's hiss (the bird and the cat surprises are recordings).
Audio CircleIntro();
Audio CircleEnd();
Audio SnakeHiss();
// The zoo: its opening march and closing run, and the parrot's squawk (the
// snake hisses like the circle's; the other calls are recordings).
Audio ZooIntro();
Audio ZooEnd();
Audio ParrotSquawk();
// The menu's calm welcome tunes, 0 to 2; the menu picks one at random.
Audio MenuTune(int variant);

// A right item in the games that share it: two bright notes going up.
Audio CorrectDing();

// The Paris wheel: the arrival fanfare, the closing phrase, three fairground
// waltzes (0 to 2) that play in turn while the wheel turns, and the fireworks.
Audio ParisWheelIntro();
Audio ParisWheelEnd();
Audio WheelMusic(int variant);
Audio FireworksReward();

// The pond: bubbles as a fish lights up, the opening and closing tunes, and
// the two surprises, the crab's dance and the hopping starfish.
Audio BubbleBloops();
Audio ThePondIntro();
Audio ThePondEnd();
Audio CrabReward();
Audio StarfishReward();
// A button of the settings screen pressed: a short wooden "tock".
Audio ButtonClick();
// One automatic step of switch scanning: a soft high tick.
Audio ScanTick();
