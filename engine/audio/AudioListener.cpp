#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/StaticReset.h"

namespace Engine {

void AudioListener::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::ResetStatics() {
  paused_ = false;
  volume_ = 1.0f;
}

ENGINE_STATIC_RESET("Engine::AudioListener", { AudioListener::ResetStatics(); })

}  // namespace Engine
