#pragma once
// The player's character beside the collection: it wears the saved appearance when the scene
// starts, then tries on one part at a time (PartTryOn: per part kind only the newest request
// installs its part). The busy indicator shows while any part's content is really being
// downloaded. Disabling or destroying the preview makes every request in flight stale and
// hides the indicator.
// Owned by: its GameObject (one per scene); the prefab loaders are statics, reset with them.
// Thread: main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Shop/Store/PartTryOn.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class AppearancePreview final : public Core::SingletonBehaviour<AppearancePreview> {
  ENGINE_COMPONENT(AppearancePreview, Core::SingletonBehaviour<AppearancePreview>)
  ENGINE_FIELDS(appearance_, busyIndicator_)

 public:
  using Definition = PartTryOn::Definition;
  using Kind = PartTryOn::Kind;
  using PrefabLoad = PartTryOn::PrefabLoad;
  // (id, told when the content has to be downloaded first)
  using PrefabLoader = PartTryOn::PrefabLoader;

  // The prefab getter of each part kind (the content's by default; tests complete loads by hand).
  struct Loaders : PartTryOn::Loaders {
    static Loaders& Current();
    static Loaders Defaults();
  };
  static void ResetLoaders();

  AppearancePreview() = default;

  // Dresses the character in the saved appearance; a failure reaches the awaiter.
  Engine::Task<void> ApplySavedAppearanceAsync();
  // Fire-and-forget try-on; a failed load is logged and the character keeps its part.
  void Apply(Definition definition);
  bool IsCurrent(Kind kind, std::int32_t token) const;

  bool IsBusy() const { return tryOn_ && tryOn_->IsBusy(); }
  const Engine::Ref<DataGame::CharacterAppearance>& Appearance() const { return appearance_; }
  const Engine::Ref<Engine::GameObject>& BusyIndicator() const { return busyIndicator_; }
  // For previews built in code: set before the object wakes.
  void Wire(Engine::Ref<DataGame::CharacterAppearance> appearance,
            Engine::Ref<Engine::GameObject> busyIndicator) {
    appearance_ = std::move(appearance);
    busyIndicator_ = std::move(busyIndicator);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Initialise();
  void Shutdown();

  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<Engine::GameObject> busyIndicator_;
  std::shared_ptr<PartTryOn> tryOn_;
};

}  // namespace Tarv::UI
