#pragma once
// The player's character with a chosen part tried on. The shop has it apply the current
// appearance once, then previews single part definitions as the player browses. Each part
// kind (the definition's class) loads its prefab on its own; the newest request of a kind
// wins, so only the last chosen part of a kind is ever installed, whatever order the loads
// finish in. The highlight pulses while the content cache really loads something (a part
// served from memory never lights it). Disabling the component drops every pending request:
// loads still in flight install nothing.
// Owned by: its GameObject (single instance); the prefab loaders are statics, reset with
// them. Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Actions/PendingRequestTracker.h"
#include "Tarv.UI/Shop/PulseHighlight.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class TryOnPreview final : public Core::SingletonBehaviour<TryOnPreview> {
  ENGINE_COMPONENT(TryOnPreview, Core::SingletonBehaviour<TryOnPreview>)
  ENGINE_FIELDS(character_, highlight_)

 public:
  using Definition = Engine::Ref<Data::DataDefinition>;
  using Kind = std::type_index;
  using PrefabLoad = Engine::Task<Engine::Ref<Engine::GameObject>>;
  // (id, called only when the cache really starts a load)
  using PrefabLoader = std::function<PrefabLoad(std::string id, std::function<void()> onLoad)>;

  // The prefab getter of each part family (the content's by default).
  struct Loaders {
    PrefabLoader twoSided;
    PrefabLoader tinted;
    PrefabLoader baseVisual;
    PrefabLoader bodyPart;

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

  bool IsBusy() const { return tracker_ && tracker_->IsBusy(); }
  const Engine::Ref<DataGame::CharacterAppearance>& Character() const { return character_; }
  void SetCharacter(Engine::Ref<DataGame::CharacterAppearance> character) {
    character_ = std::move(character);
  }
  void SetHighlight(Engine::Ref<PulseHighlight> highlight) { highlight_ = std::move(highlight); }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  struct Request {
    Engine::Ref<TryOnPreview> preview;
    Kind kind;
    std::int32_t token = 0;
    std::int32_t tokenTaken = 0;
  };

  static Engine::Task<void> RunPreview(Engine::Ref<TryOnPreview> self, Definition definition,
                                       Kind kind, std::int32_t token);
  static Engine::Task<void> LoadPartAsync(Engine::Ref<TryOnPreview> self, Definition definition,
                                          Kind kind, std::int32_t token);
  static void MarkLoading(Request& request);

  Engine::Ref<DataGame::CharacterAppearance> character_;
  Engine::Ref<PulseHighlight> highlight_;
  std::optional<PendingRequestTracker<Kind>> tracker_;
  std::unordered_map<Kind, std::int32_t> tokens_;
  std::int32_t counter_ = 0;
};

}  // namespace Tarv::UI
