/*
 * Every number here comes from std::rand masked to 15 bits, so the range is the same whatever the
 * C library's RAND_MAX is. RandomBelow chains those 15-bit draws, and RandomDistinct shuffles with
 * RandomBelow.
 */
#include "platform/Random.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

int Random15() {
  return std::rand() & 0x7FFF;
}

int RandomInRange(int low, int high) {
  const int range = high - low + 1;
  // Only the range 0 is guarded (for example low 0, high -1), which avoids a remainder by zero.
  if (range == 0) return 0;
  return low + Random15() % range;
}

int RandomBelow(int count) {
  if (count <= 1) return 0;
  uint64_t value = static_cast<uint64_t>(Random15());
  uint64_t span = 32768;
  // For count 100000, one draw spans only 32768, so a second draw widens value to 30 bits with
  // span 2^30 before the remainder is taken.
  while (span < static_cast<uint64_t>(count)) {
    value = value * 32768 + static_cast<uint64_t>(Random15());
    span *= 32768;
  }
  return static_cast<int>(value % static_cast<uint64_t>(count));
}

std::vector<int> RandomDistinct(int count, int below) {
  if (count < 0 || count > below) return {};
  std::vector<int> all(static_cast<size_t>(below));
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  // Shuffles 0..below-1 from the back, swapping each slot with a random one at or before it, then
  // keeps the first count.
  for (size_t i = all.size(); i > 1; --i) {
    std::swap(all[i - 1], all[static_cast<size_t>(RandomBelow(static_cast<int>(i)))]);
  }
  all.resize(static_cast<size_t>(count));
  return all;
}
