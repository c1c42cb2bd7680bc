#pragma once

// The training games are numbered 1..kGameCount; the number is also the
// game's scene id and its row in the profile's per-game values and the
// statistics (so per-game tables have kGameSlots entries, slot 0 unused).
constexpr int kGameCount = 9;
constexpr int kGameSlots = kGameCount + 1;
