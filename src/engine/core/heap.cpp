#include "engine/core/heap.h"

#include <malloc.h>

#include <cstring>
#include <vector>

namespace modara {
namespace {

/// Blocks of a megabyte or more are pictures, decoded or on the GPU, and render targets, which no
/// frame makes anew: each has pages of its own, given back when it goes, since in the heap they
/// would leave holes that grow it from lap to lap of the level sequence.
constexpr int kOwnPagesFrom = 1 << 20;
/// Below that threshold, since a block of its own would be unmapped when freed.
constexpr std::size_t kBlock = kOwnPagesFrom / 2;

}  // namespace

/// Otherwise glibc gives the software renderer's scratch memory back to the kernel after every
/// frame and faults it in again, which more than doubles the frame time. Memory that is kept is
/// kept once: with an arena for each thread, what the decoding and drawing threads freed would be
/// held again beside the main thread's, some 40 MB, for no gain in speed.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
  mallopt(M_ARENA_MAX, 1);
}

HeapWarmUp::HeapWarmUp(std::size_t bytes) {
  // Before the thread's first allocation, so that it takes from the one arena and nothing is
  // trimmed.
  KeepFreedMemory();
  thread = std::jthread([bytes] {
    std::vector<void*> blocks;
    for (std::size_t made = 0; made < bytes; made += kBlock) {
      void* block = std::malloc(kBlock);
      if (!block) break;
      // Not zero, which the compiler may turn into a calloc that writes nothing.
      std::memset(block, 1, kBlock);
      blocks.push_back(block);
    }
    for (void* block : blocks) std::free(block);
  });
}

}  // namespace modara
