#pragma once
// RewardPreviewSlot: one reward given as kind, id and amount. The three currency-like kinds
// (KeyTexts::kPreviewCurrencyKinds) are drawn at once from the shared icons, before Show
// returns; the definition kind and every item kind are loaded in the background, each load
// under an asset lease of its own that the slot holds only while that load is the current
// one: a new Show, a disable or a destroy disposes it, and the stale load draws nothing.
// The slot also lifts the sorting groups inside its cells above its canvas.
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconCell.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class RewardPreviewSlot final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardPreviewSlot, Engine::Behaviour)
  ENGINE_FIELDS(cell_, definitionCell_, countText_)

 public:
  using Definition = std::shared_ptr<Data::DataDefinition>;
  // The two loads, run inside the ambient lease scope of the slot's current load. The
  // content getters by default; tests put controllable ones here (reset with the engine's
  // statics); empty ones restore the default.
  struct Loaders {
    std::function<Engine::Task<Definition>(std::string id)> definition;
    std::function<Engine::Task<Definition>(std::string kind, std::string id)> item;
  };
  static void SetLoaders(Loaders loaders);

  RewardPreviewSlot() = default;

  void Show(const std::string& kind, const std::string& id, std::int32_t amount);
  // The slot exists, is active and enabled, and generation is still the current one.
  bool IsCurrent(std::int32_t generation) const;
  // Diagnostics: one log line about what a view shows.
  static void LogState(const Engine::Ref<Engine::Behaviour>& view, const std::string& kind,
                       const std::string& id, std::int32_t amount);
  static void CopyCanvasSorting(const Engine::Ref<Engine::Component>& view,
                                const Engine::Ref<Engine::Canvas>& canvas);

  std::int32_t Generation() const { return generation_; }
  const std::shared_ptr<Core::AssetLeaseScope>& Lease() const { return lease_; }

  Engine::Ref<RewardCellView> cell_;
  Engine::Ref<ItemIconCell> definitionCell_;
  Engine::Ref<Engine::Text> countText_;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> LoadAsync(std::string kind, std::string id, std::int32_t amount,
                               std::int32_t generation,
                               std::shared_ptr<Core::AssetLeaseScope> lease);
  void WarnIfNoVisual(const Data::DataDefinition& definition, const std::string& kind,
                      const std::string& id) const;
  std::string ParentName() const;
  void DisposeLease();

  std::shared_ptr<Core::AssetLeaseScope> lease_;
  std::int32_t generation_ = 0;
  // A run-time definition belongs to whoever holds it: kept while it is shown.
  Definition shown_;
};

}  // namespace Tarv::UI
