#pragma once
// One effect play of the audio player: the source it took and the play's id. It stops that
// play only while the source has not been taken for a later one.
// Owned by: a value. Thread: main thread.

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {

struct SoundHandle {
  Engine::Ref<Engine::AudioSource> source;
  std::int32_t id = 0;

  // The source lives and the id is one that was issued (never 0).
  bool IsValid() const { return source && id != 0; }
};

}  // namespace Tarv::Core
