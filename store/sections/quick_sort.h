// The unstable quick sort of the section lists. It stays inside the array whatever the
// comparison answers, so that comparisons that are no strict order (the custom to-do order
// answers "after" on a full tie) cannot make it run off the ends.
#pragma once

#include <utility>

// order(a, b): negative when a goes first, positive when it goes after, 0 when equal.
template <typename T, typename Order>
void QuickSort(T* items, int count, const Order& order) {
  int lo = 0, hi = count - 1;
  // Iterative on the larger part, recursive on the smaller: the depth stays logarithmic.
  while (lo < hi) {
    T pivot = items[lo + (hi - lo) / 2];
    int i = lo, j = hi;
    while (i <= j) {
      while (i < hi && order(items[i], pivot) < 0) ++i;
      while (j > lo && order(items[j], pivot) > 0) --j;
      if (i <= j) std::swap(items[i++], items[j--]);
    }
    // Both parts are smaller than lo..hi: j < hi and i > lo, whatever the comparison said.
    if (j - lo < hi - i) {
      QuickSort(items + lo, j - lo + 1, order);
      lo = i;
    } else {
      QuickSort(items + i, hi - i + 1, order);
      hi = j;
    }
  }
}
