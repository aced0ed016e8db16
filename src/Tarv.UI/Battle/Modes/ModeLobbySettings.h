#pragma once
// ModeLobbySettings: the data asset that configures one play mode of the lobby: its key
// towards the backend, the key handed to the play scene, the price and size of an entry
// refill, a few preview rewards and two presentation switches. Content files name it
// {"type": "ModeLobbySettings", "fields": {...}}; fields not given keep the defaults below.
// Owned by: the content system or whoever created it. Thread: main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/ScriptableObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class ModeLobbySettings final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(ModeLobbySettings, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(modeKey_, handoffKey_, extraText_, refillAmount_, refillCost_,
                      previewEntries_, materialOn_, behaviourEnabled_, music_)

 public:
  static constexpr std::int32_t kDefaultRefillAmount = 8;
  static constexpr std::int32_t kDefaultRefillCost = 30;

  struct PreviewEntry {
    ENGINE_STRUCT_FIELDS(kind, id, amount)
    std::string kind;
    std::string id;
    std::int32_t amount = 1;
  };

  ModeLobbySettings();

  const std::string& ModeKey() const { return modeKey_; }
  const std::string& HandoffKey() const { return handoffKey_; }
  const std::string& ExtraText() const { return extraText_; }
  std::int32_t RefillAmount() const { return refillAmount_; }
  std::int32_t RefillCost() const { return refillCost_; }
  const std::vector<PreviewEntry>& PreviewEntries() const { return previewEntries_; }
  bool MaterialOn() const { return materialOn_; }
  bool BehaviourEnabled() const { return behaviourEnabled_; }
  const Engine::Ref<Engine::AudioClip>& Music() const { return music_; }

  // For code that makes a settings asset without a content file (tests, tools).
  void SetModeKey(std::string key) { modeKey_ = std::move(key); }
  void SetHandoffKey(std::string key) { handoffKey_ = std::move(key); }
  void SetRefill(std::int32_t amount, std::int32_t cost) {
    refillAmount_ = amount;
    refillCost_ = cost;
  }
  void SetSwitches(bool materialOn, bool behaviourEnabled) {
    materialOn_ = materialOn;
    behaviourEnabled_ = behaviourEnabled;
  }
  void SetMusic(Engine::Ref<Engine::AudioClip> clip) { music_ = std::move(clip); }

 private:
  std::string modeKey_;
  std::string handoffKey_;
  std::string extraText_;
  std::int32_t refillAmount_ = kDefaultRefillAmount;
  std::int32_t refillCost_ = kDefaultRefillCost;
  std::vector<PreviewEntry> previewEntries_;
  bool materialOn_ = true;
  bool behaviourEnabled_ = true;
  Engine::Ref<Engine::AudioClip> music_;
};

}  // namespace Tarv::UI
