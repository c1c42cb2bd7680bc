/*
 * Pairs each output path with the function that renders it and, for some, a peak level other than
 * the default. Building the list only stores the functions, so nothing is rendered until make is
 * called. IsSafeAssetPath checks a path character by character without touching the filesystem.
 */
#include "SoundCatalogue.h"

#include <cctype>

#include "effects/Effects.h"

std::vector<SoundAsset> SoundCatalogue() {
  // make takes no arguments, so sounds with numbered variants bind their index in a lambda.
  // SnakeHiss serves two paths, one at the default level and one at -3 dB.
  return {
      {"sfx/intro/splash.wav", SplashJingle},
      {"sfx/start.wav", StartChime},
      {"sfx/coin00.wav", [] { return CoinClink(0); }},
      {"sfx/coin01.wav", [] { return CoinClink(1); }},
      {"sfx/coin02.wav", [] { return CoinClink(2); }},
      {"sfx/click.wav", ShowClick, -3.0},
      {"sfx/wrong.wav", WrongOops, -3.0},
      {"sfx/cans/tinright.wav", TinRight, -2.0},
      {"sfx/intro/cans.wav", CansIntro},
      {"sfx/end/cans.wav", CansEnd},
      {"sfx/cans/rewards/cactus.wav", CactusReward},
      {"sfx/cans/rewards/stars.wav", StarsReward},
      {"sfx/intro/treasure.wav", TreasureIntro},
      {"sfx/end/treasure.wav", TreasureEnd},
      {"sfx/treasure/rewards/rabbit.wav", TreasureRabbitReward},
      {"sfx/treasure/rewards/bat.wav", TreasureBatReward},
      {"sfx/treasure/rewards/snake.wav", TreasureSnakeReward},
      {"sfx/intro/ghosthouse.wav", GhostHouseIntro},
      {"sfx/end/ghosthouse.wav", GhostHouseEnd},
      {"sfx/ghosthouse/spooky00.wav", SpookyChord},
      {"sfx/ghosthouse/spooky01.wav", DoorCreak},
      {"sfx/ghosthouse/rewards/pumpkin.wav", PumpkinReward},
      {"sfx/ghosthouse/rewards/spider.wav", SpiderReward},
      {"sfx/ghosthouse/rewards/wave.wav", WaveReward},
      {"sfx/space/ufo.wav", UfoHum, -3.0},
      {"sfx/intro/space.wav", SpaceIntro},
      {"sfx/end/space.wav", SpaceEnd},
      {"sfx/space/rewards/normal.wav", [] { return SpaceReward(0); }},
      {"sfx/space/rewards/upsidedown.wav", [] { return SpaceReward(1); }},
      {"sfx/space/rewards/goingup.wav", [] { return SpaceReward(2); }},
      {"sfx/thecircle/instruments/05marimba.wav",
       [] { return InstrumentSound(InstrumentKind::Marimba); }},
      {"sfx/thecircle/instruments/06bells.wav",
       [] { return InstrumentSound(InstrumentKind::Bells); }},
      {"sfx/thecircle/instruments/07harp.wav",
       [] { return InstrumentSound(InstrumentKind::Harp); }},
      {"sfx/thecircle/instruments/08trumpet.wav",
       [] { return InstrumentSound(InstrumentKind::Trumpet); }},
      {"sfx/thecircle/instruments/09flute.wav",
       [] { return InstrumentSound(InstrumentKind::Flute); }},
      {"sfx/intro/thecircle.wav", CircleIntro},
      {"sfx/end/thecircle.wav", CircleEnd},
      {"sfx/thecircle/rewards/snake.wav", SnakeHiss},
      {"sfx/intro/menu00.wav", [] { return MenuTune(0); }},
      {"sfx/intro/menu01.wav", [] { return MenuTune(1); }},
      {"sfx/intro/menu02.wav", [] { return MenuTune(2); }},
      {"sfx/correct.wav", CorrectDing, -2.0},
      {"sfx/intro/pariswheel.wav", ParisWheelIntro},
      {"sfx/end/pariswheel.wav", ParisWheelEnd},
      {"sfx/pariswheel/wheelmusic00.wav", [] { return WheelMusic(0); }, -6.0},
      {"sfx/pariswheel/wheelmusic01.wav", [] { return WheelMusic(1); }, -6.0},
      {"sfx/pariswheel/wheelmusic02.wav", [] { return WheelMusic(2); }, -6.0},
      {"sfx/pariswheel/rewards/fireworks.wav", FireworksReward},
      {"sfx/thepond/bubbles.wav", BubbleBloops, -3.0},
      {"sfx/intro/thepond.wav", ThePondIntro},
      {"sfx/end/thepond.wav", ThePondEnd},
      {"sfx/thepond/rewards/crab.wav", CrabReward},
      {"sfx/thepond/rewards/star.wav", StarfishReward},
      {"sfx/intro/zoo.wav", ZooIntro},
      {"sfx/end/zoo.wav", ZooEnd},
      {"sfx/zoo/parrot.wav", ParrotSquawk, -3.0},
      {"sfx/zoo/snake.wav", SnakeHiss, -3.0},
      {"sfx/click/click0.wav", ButtonClick, -4.0},
      {"sfx/scantick.wav", ScanTick, -12.0},
      {"sfx/paint/brush.wav", BrushStrokes, -3.0},
      {"sfx/intro/paint.wav", PaintIntro},
      {"sfx/end/paint.wav", PaintEnd},
  };
}

bool IsSafeAssetPath(const std::string& path) {
  const std::string suffix = ".wav";
  // Requires at least one character before the suffix, so ".wav" alone fails.
  if (path.size() <= suffix.size() || !path.ends_with(suffix)) return false;
  const std::string stem = path.substr(0, path.size() - suffix.size());
  // partStart is true at the start and after each '/', while the current part is still empty.
  bool partStart = true;
  for (char c : stem) {
    if (c == '/') {
      if (partStart) return false;  // empty part or leading '/'
      partStart = true;
      continue;
    }
    // The unsigned char cast keeps bytes above 127 from reaching std::isalnum as negative values,
    // which is undefined. '.' is never allowed, so no part can be "." or "..".
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    partStart = false;
  }
  // Traced: "sfx/coin00.wav" gives the stem "sfx/coin00". Each '/' follows a letter and the stem
  // ends on '0', so the result is true. "sfx/.wav" ends on '/', and "a//b.wav" meets '/' twice in
  // a row, so both are false.
  return !partStart;
}
