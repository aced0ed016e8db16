#pragma once
// SpawnedVisualView: shows one unit or character visual (a model prefab, by content id and
// an optional variant) inside a panel of the interface. While the prefab loads a status panel
// shows a loading text and a busy indicator; a failed load shows the same panel with a
// failure text and a retry button. The loaded prefab stays leased exactly as long as its
// visual exists. A version counter (raised by every clear, so by every new request) makes
// a load that finishes for an older request touch nothing but its own lease.
// Screens find it on their prefab with Require, which also sets its sorting.
// Owned by: its GameObject; it owns the visual it spawned and its lease.
// Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class SpawnedVisualView final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpawnedVisualView, Engine::Behaviour)
  ENGINE_FIELDS(statusPanel_, busyIndicator_, statusText_, retryButton_, loadingText_, failureText_)

 public:
  // Loads a model prefab by content id inside the ambient lease scope; none when there is
  // no such asset.
  using PrefabLoader =
      std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(const std::string& key)>;
  // Puts a variant on a spawned instance; a failure faults the task.
  using VariantApplier =
      std::function<Engine::Task<void>(const Engine::Ref<Engine::GameObject>& instance,
                                       const std::string& key, const std::string& variant)>;

  SpawnedVisualView();

  // The view on the host's object (never added), initialised with the sorting.
  // ArgumentNullError without a host; InvalidOperationError, ending with the object's
  // name, when the object has no view; Initialise's errors.
  static Engine::Ref<SpawnedVisualView> Require(const Engine::Ref<Engine::Component>& host,
                                                const std::string& sortingLayerName,
                                                std::int32_t sortingOrder);

  // What every view loads and applies with: the model getter and the sprite swap variants by
  // default. Tests put controllable ones here (reset with the engine's statics); an empty one
  // restores the default.
  static void SetLoader(PrefabLoader loader);
  static void SetVariantApplier(VariantApplier applier);

  // ---- Commands ----
  // Once: checks the panel's parts and the object's SortingGroup (InvalidOperationError
  // when one is missing), sets the sorting, wires the retry button, hides the panel.
  void Initialise(const std::string& sortingLayerName, std::int32_t sortingOrder);
  // True once the visual for these arguments is shown; never faults. The same key and
  // variant again answer true at once while shown, or the load in flight.
  Engine::Task<bool> LoadAsync(std::string key, float scale, Engine::Vector3 offset,
                               std::optional<std::string> variant = std::nullopt);
  // Drops the visual and any load in flight.
  void Clear();
  void DestroyVisual();
  void ShowState(const std::string& text, bool retryable);
  // The retry button's handler: loads the stored request again.
  void Retry();

  // ---- State ----
  bool Initialised() const { return initialised_; }
  const Engine::Ref<Engine::GameObject>& Visual() const { return visual_; }
  const std::optional<std::string>& Key() const { return key_; }
  const std::optional<std::string>& Variant() const { return variant_; }
  std::uint32_t Version() const { return version_; }
  // The lease held for the shown visual; none otherwise.
  const std::shared_ptr<Core::AssetLeaseScope>& Lease() const { return lease_; }

  // Fields (set in the prefab).
  Engine::Ref<Engine::GameObject> statusPanel_;
  Engine::Ref<Engine::GameObject> busyIndicator_;
  Engine::Ref<Engine::Text> statusText_;
  Engine::Ref<Engine::Button> retryButton_;
  std::string loadingText_;
  std::string failureText_;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> LoadRun(std::uint32_t runVersion, Engine::TaskCompletionSource<bool> done);
  bool IsCurrent(std::uint32_t runVersion) const;

  std::shared_ptr<Core::AssetLeaseScope> lease_;
  Engine::Ref<Engine::GameObject> visual_;
  bool initialised_ = false;
  std::optional<std::string> key_;
  std::optional<std::string> variant_;
  float scale_ = 1.0f;
  Engine::Vector3 offset_{0.0f, 0.0f, 0.0f};
  std::uint32_t version_ = 0;
  std::optional<Engine::TaskCompletionSource<bool>> pending_;
};

}  // namespace Tarv::UI
