#pragma once
// One step of a thread's spin while it waits for what another does in a few microseconds: the
// kernel's wake-up would cost more than the wait (a sleeping thread takes 5-40 us to run again
// on a machine of this kind, and waking three costs the waker about 13 us). The render threads'
// pool and the recording's helpers spin with it.

#include <thread>

namespace Engine::Raster {

inline void SpinPause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace Engine::Raster
