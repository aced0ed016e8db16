#pragma once
// The simulated audio output: no device, only the clock. Once a frame, after LateUpdate, it
// moves every enabled source on by the frame's unscaled time.
// Owned by: static state (the list of enabled sources), emptied by the static reset.
// Thread: main thread only.

#include <cstddef>

namespace Engine {

class AudioSource;

class AudioOutput {
 public:
  AudioOutput() = delete;

  // The player's loop system.
  static void Tick();
  // Sources enter while enabled and active.
  static void Add(AudioSource& source);
  static void Remove(AudioSource& source);
  static std::size_t SourceCount();
  static void Reset();
};

}  // namespace Engine
