#include "Tarv.Core/Content/SoundCue.h"

#include "Tarv.Core/Audio/AudioPlayer.h"

namespace Tarv::Core {

void SoundCue::StopCurrent() {
  // A handle whose source went keeps its values until the next play overwrites them.
  if (!handle_.IsValid()) return;
  if (Engine::Ref<AudioPlayer> player = AudioPlayer::TryGetInstance()) player->StopSound(handle_);
  handle_ = SoundHandle{};
}

void SoundCue::Play() {
  StopCurrent();
  if (!playEnabled_) return;
  Engine::Ref<AudioPlayer> player = AudioPlayer::Instance();
  if (!player) return;
  handle_ = player->PlaySoundCore(clip_, volume_, 1.0f);
}

void SoundCue::Stop() { StopCurrent(); }

}  // namespace Tarv::Core

ENGINE_DEFINE_FIELDS(Tarv::Core::SoundCue)
