#pragma once

#include <cstddef>
#include <thread>

namespace modara {

/// Sets glibc's heap to keep what is freed. The engine does this as it starts; calling it sooner
/// does no harm.
void KeepFreedMemory();

/// Touches that much of the heap on a thread of its own, then hands it back to the allocator, which
/// keeps it, so that the first pictures are made in memory that is already there. A new page costs
/// the kernel a fault when it is first written, and the textures and buffers of a first screen are
/// some thousands of pages: tens of milliseconds on a busy machine, all on the main thread.
class HeapWarmUp {
 public:
  explicit HeapWarmUp(std::size_t bytes);

 private:
  std::jthread thread;
};

}  // namespace modara
