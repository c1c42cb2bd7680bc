#pragma once
#include <vector>

// The program's random numbers, all from the C library generator, which the
// program seeds once at start-up from the clock.

// A 15-bit pseudo-random number, 0..32767, whatever the C library's RAND_MAX.
int Random15();
// low + r mod (high - low + 1); 0 when that range is 0.
int RandomInRange(int low, int high);
// Uniform 0..count-1, widening the 15-bit numbers until they cover count values.
int RandomBelow(int count);
// count different numbers of 0..below-1 in random order; empty when there
// are fewer than count of them.
std::vector<int> RandomDistinct(int count, int below);
