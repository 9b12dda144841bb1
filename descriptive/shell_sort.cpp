#include "descriptive/shell_sort.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "common/check.h"

namespace orv {
namespace {

// One pass of insertion among the elements `gap` apart (indices from 0 here).
void gap_pass(std::span<double> x, std::size_t gap) {
  for (std::size_t i = 0; i + gap < x.size(); ++i) {
    std::size_t j = i + gap;
    double t = x[j];
    if (!(x[i] > t)) continue;
    std::size_t k = i;
    for (;;) {
      x[j] = x[k];
      j = k;
      if (k < gap) break;
      k -= gap;
      if (!(x[k] > t)) break;
    }
    x[j] = t;
  }
}

}  // namespace

int next_gap(int gap) {
  // Single precision, as the gap rule has always been computed; floor gives the integer
  // part below zero as well (gap 1 -> -1 + 1 = 0).
  float third = static_cast<float>(gap - 2) / 3.0f;
  return static_cast<int>(std::floor(third)) + 1;
}

void shell_sort(std::span<double> x) {
  if (x.size() == 2) {
    if (x[0] > x[1]) std::swap(x[0], x[1]);
    return;
  }
  if (x.size() < 2) return;
  int gap = static_cast<int>(x.size()) - 1;
  do {
    gap = next_gap(gap);
    if (gap >= 1) gap_pass(x, static_cast<std::size_t>(gap));
  } while (gap > 1);
}

void sort_observations(std::span<double> x) {
  bool negative_zero = false, positive_zero = false;
  for (double v : x) {
    ORV_CHECK(v == v);  // NaN
    if (v == 0) (std::signbit(v) ? negative_zero : positive_zero) = true;
  }
  // Equal values of the same bits cannot be told apart in any order; only a mix of -0 and
  // +0 could come out otherwise than the Shell sort leaves it.
  if (negative_zero && positive_zero) {
    shell_sort(x);
    return;
  }
  std::sort(x.begin(), x.end());
}

}  // namespace orv
