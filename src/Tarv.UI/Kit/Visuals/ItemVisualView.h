#pragma once
// ItemVisualView: the one component through which every item and reward cell shows an item.
// A cell hands it a static icon and, optionally, a richer visual (a prefab held directly or
// the key of one); the icon shows at once, the prefab is loaded in the background, spawned
// under the cell's anchor and then hides the icon. One version counter guards every step: a
// reset or a newer load makes an older run drop its result and touch nothing. The loaded
// asset stays leased exactly as long as the spawned visual exists; a keyed visual is given
// back while the cell is disabled and loaded again when it is enabled.
// Cells fetch it from their own object with GetOrAdd; it is never a prefab field.
// Owned by: its GameObject; it owns its lease scope. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ItemVisualCuller;
class SpawnedVisualHost;

class ItemVisualView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemVisualView, Engine::Behaviour)

 public:
  // Loads a prefab by key inside the ambient lease scope; none when nothing could be had.
  using PrefabLoader =
      std::function<Engine::Task<Engine::Ref<Engine::GameObject>>(const std::string& key)>;

  ItemVisualView() = default;

  // The component on the object, added on first use. NullReferenceError for no object.
  static Engine::Ref<ItemVisualView> GetOrAdd(const Engine::Ref<Engine::GameObject>& object);

  // The loader every view uses; the asset cache's by default. Tests put a controllable one
  // here (reset with the engine's statics); an empty one restores the default.
  static void SetLoader(PrefabLoader loader);

  // ---- Commands ----
  // Binds the cell's parts and shows an item; every argument after the anchor may be absent.
  void Setup(Engine::Ref<Engine::Image> iconImage, Engine::Ref<Engine::GameObject> anchor,
             Engine::Ref<Engine::Sprite> sprite, Engine::Ref<Engine::GameObject> prefab,
             std::optional<std::string> key, Engine::Ref<Engine::GameObject> statusObject,
             Engine::Ref<Engine::Behaviour> extraBehaviour);
  // Drops the current item; the part references stay.
  void Reset();
  // Requests the static icon instead of the visual; always false while a host holds it.
  void SetPreferImage(bool value);
  void ApplyPreference();
  // From the failure state, when active and enabled: loads again.
  void Retry();
  // Starts the background load (nobody awaits it).
  void StartLoad();
  void ShowFailed();
  Engine::Ref<SpawnedVisualHost> FindHost();

  // ---- State ----
  bool Failed() const { return failed_; }
  bool PreferImage() const { return preferImage_; }
  bool Adopted() const { return adopted_; }
  bool Loading() const { return loadingVersion_ == version_ && loadingVersion_ >= 0; }
  std::int32_t Version() const { return version_; }
  const Engine::Ref<Engine::GameObject>& SpawnedVisual() const { return spawned_; }
  const std::string& Key() const { return key_; }
  const Engine::Ref<Engine::GameObject>& Prefab() const { return prefab_; }
  const Engine::Ref<Engine::Image>& IconImage() const { return iconImage_; }
  const Engine::Ref<Engine::GameObject>& Anchor() const { return anchor_; }
  // The lease handed over with the shown visual; none otherwise.
  const std::shared_ptr<Core::AssetLeaseScope>& Lease() const { return lease_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> LoadRun();
  bool IsCurrent(std::int32_t runVersion) const;

  Engine::Ref<Engine::Image> iconImage_;
  Engine::Ref<Engine::Behaviour> extraBehaviour_;
  Engine::Ref<Engine::GameObject> anchor_;
  Engine::Ref<Engine::GameObject> statusObject_;
  Engine::Ref<Engine::GameObject> prefab_;
  Engine::Ref<Engine::GameObject> spawned_;
  std::string key_;
  std::shared_ptr<Core::AssetLeaseScope> lease_;
  std::int32_t version_ = 0;
  std::int32_t loadingVersion_ = -1;
  bool failed_ = false;
  Engine::Ref<Engine::Text> statusText_;
  Engine::Ref<Engine::Behaviour> statusAnimation_;
  Engine::Ref<ItemVisualCuller> culler_;
  bool preferImage_ = false;
  Engine::Ref<SpawnedVisualHost> host_;
  bool adopted_ = false;
};

}  // namespace Tarv::UI
