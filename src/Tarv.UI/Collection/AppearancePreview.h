#pragma once
// The player's character beside the collection: it wears the saved appearance when the scene
// starts, then tries on one part at a time. Parts are content prefabs that may have to be
// downloaded first, so requests overlap; per part kind (the definition's class) only the
// newest request installs its part, whatever order the loads finish in. The busy indicator
// shows while any part's content is really being downloaded (the kit's request tracker, one
// key per kind); a part served from memory never shows it. Disabling or destroying the
// preview makes every request in flight stale and hides the indicator.
// Owned by: its GameObject (one per scene); the prefab loaders are statics, reset with them.
// Thread: main thread.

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
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class AppearancePreview final : public Core::SingletonBehaviour<AppearancePreview> {
  ENGINE_COMPONENT(AppearancePreview, Core::SingletonBehaviour<AppearancePreview>)
  ENGINE_FIELDS(appearance_, busyIndicator_)

 public:
  using Definition = Engine::Ref<Data::DataDefinition>;
  using Kind = std::type_index;
  using PrefabLoad = Engine::Task<Engine::Ref<Engine::GameObject>>;
  // (id, told when the content has to be downloaded first)
  using PrefabLoader = std::function<PrefabLoad(std::string id, std::function<void()> onDownload)>;

  // The prefab getter of each part kind (the content's by default; tests complete loads by hand).
  struct Loaders {
    PrefabLoader twoSided;
    PrefabLoader tinted;
    PrefabLoader baseVisual;
    PrefabLoader bodyPart;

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

  bool IsBusy() const { return tracker_ && tracker_->IsBusy(); }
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
  struct Request {
    // Built member by member: a braced temporary inside the coroutine lost the busy token.
    Request(Engine::Ref<AppearancePreview> owner, Kind partKind, std::int32_t requestToken)
        : preview(std::move(owner)), kind(partKind), token(requestToken) {}
    Engine::Ref<AppearancePreview> preview;
    Kind kind;
    std::int32_t token = 0;
    std::int32_t busyToken = 0;
  };

  void Initialise();
  void Shutdown();
  static Engine::Task<void> RunApply(Engine::Ref<AppearancePreview> self, Definition definition,
                                     Kind kind, std::int32_t token);
  static Engine::Task<void> LoadPartAsync(Engine::Ref<AppearancePreview> self,
                                          Definition definition, Kind kind, std::int32_t token);
  static void OnDownloadStarted(Request& request);

  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  Engine::Ref<Engine::GameObject> busyIndicator_;
  std::optional<PendingRequestTracker<Kind>> tracker_;
  std::unordered_map<Kind, std::int32_t> latestTokens_;
  std::int32_t requestCounter_ = 0;
};

}  // namespace Tarv::UI
