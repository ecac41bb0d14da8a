// ComputeTotalScore runs at every slider repaint: it must not touch the heap.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "model/score_sheet.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}
// Not inlined: GCC 12 at -Os, seeing free() meet a pointer from a new-expression, takes the
// pair for a mismatch (-Wmismatched-new-delete) though new above is malloc() too.
[[gnu::noinline]] void operator delete(void* p) noexcept {
  std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace triagon {
namespace {

TEST(ComputeTotalScoreAllocation, NoHeapAllocationPerCall) {
  ScoreSheet sheet = StartScoreSheet();
  sheet.agePoints = 24;
  sheet.chronicHealthPoints = 23;
  sheet.diagnosisWeightPercent = 178;
  sheet.acidBasePoints = 12;
  sheet.neuroPoints = 29;

  const long before = g_allocations.load();
  float sum = 0;
  for (int p = 0; p <= 100; ++p) {
    sheet.sliderPositions.fill(p);
    sum += ComputeTotalScore(sheet);
  }
  const long after = g_allocations.load();

  EXPECT_EQ(after - before, 0);
  EXPECT_GT(sum, 0.0f);

  // The counter itself works: a direct call of the allocation function is seen.
  void* volatile probe = ::operator new(16);
  ::operator delete(probe);
  EXPECT_EQ(g_allocations.load(), after + 1);
}

}  // namespace
}  // namespace triagon
