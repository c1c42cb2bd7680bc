#pragma once
#include <climits>

// a + b, held at the ends of int's range. Counts read from hand-edited
// files may sit at those ends; adding to them must not overflow.
inline int SaturatedAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? INT_MAX : INT_MIN;
}
