#pragma once
// The player's character with a chosen part tried on. The shop has it apply the current
// appearance once, then previews single part definitions as the player browses (PartTryOn:
// the newest request of a part kind wins). The highlight pulses while the content cache really
// loads something. Disabling the component drops every pending request: loads still in flight
// install nothing.
// Owned by: its GameObject (single instance); the prefab loaders are statics, reset with
// them. Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Shop/Store/PartTryOn.h"
#include "Tarv.UI/Shop/Store/PulseHighlight.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class TryOnPreview final : public Core::SingletonBehaviour<TryOnPreview> {
  ENGINE_COMPONENT(TryOnPreview, Core::SingletonBehaviour<TryOnPreview>)
  ENGINE_FIELDS(character_, highlight_)

 public:
  using Definition = PartTryOn::Definition;
  using Kind = PartTryOn::Kind;
  using PrefabLoad = PartTryOn::PrefabLoad;
  using PrefabLoader = PartTryOn::PrefabLoader;

  // The prefab getter of each part family (the content's by default).
  struct Loaders : PartTryOn::Loaders {
    static Loaders& Current();
    static Loaders Defaults();
  };
  static void ResetLoaders();

  TryOnPreview() = default;

  Engine::Task<void> ApplyCurrentAppearanceAsync();
  // Fire-and-forget: a failed load is logged and the character keeps its part.
  void Preview(Definition definition);
  void ResetPending();
  bool IsCurrent(Kind kind, std::int32_t token) const;

  bool IsBusy() const { return tryOn_ && tryOn_->IsBusy(); }
  const Engine::Ref<DataGame::CharacterAppearance>& Character() const { return character_; }
  void SetCharacter(Engine::Ref<DataGame::CharacterAppearance> character) {
    character_ = std::move(character);
  }
  void SetHighlight(Engine::Ref<PulseHighlight> highlight) { highlight_ = std::move(highlight); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::Ref<DataGame::CharacterAppearance> character_;
  Engine::Ref<PulseHighlight> highlight_;
  std::shared_ptr<PartTryOn> tryOn_;
};

}  // namespace Tarv::UI
