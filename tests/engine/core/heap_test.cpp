#include "engine/core/heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace modara {
namespace {

// A warm-up that the allocator unmapped or trimmed again would leave the first pictures to fault
// in their pages after all, and say nothing.
TEST(HeapWarmUpTest, LeavesItsMemoryWithTheAllocatorForWhatComesNext) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps no glibc heap";
#endif
  constexpr std::size_t kBytes = 48 << 20;
  const std::size_t before = mallinfo2().fordblks;
  { const HeapWarmUp heap(kBytes); }
  EXPECT_GE(mallinfo2().fordblks, before + kBytes);
}

}  // namespace
}  // namespace modara
