#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Player.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

std::vector<Ref<AudioSource>>& Sources() {
  static std::vector<Ref<AudioSource>> sources;
  return sources;
}

}  // namespace

void AudioOutput::Tick() {
  const double delta = Time::UnscaledDeltaTime();
  // A snapshot: a source may be destroyed or disabled by what another one's end sets off.
  const std::vector<Ref<AudioSource>> snapshot = Sources();
  for (const Ref<AudioSource>& source : snapshot) {
    if (source) source->Advance(delta);
  }
  std::erase_if(Sources(), [](const Ref<AudioSource>& source) { return !source; });
}

void AudioOutput::Add(AudioSource& source) {
  auto& sources = Sources();
  const bool present = std::any_of(sources.begin(), sources.end(),
                                   [&](const Ref<AudioSource>& s) { return s.Get() == &source; });
  if (!present) sources.emplace_back(&source);
}

void AudioOutput::Remove(AudioSource& source) {
  std::erase_if(Sources(), [&](const Ref<AudioSource>& s) {
    return s.Identity() == Ref<AudioSource>(&source).Identity();
  });
}

std::size_t AudioOutput::SourceCount() { return Sources().size(); }

void AudioOutput::Reset() { Sources().clear(); }

ENGINE_STATIC_RESET("Engine::AudioOutput", { AudioOutput::Reset(); })
ENGINE_PLAYER_LOOP_SYSTEM(Engine::PlayerLoopPhase::Render, &Engine::AudioOutput::Tick)

}  // namespace Engine
