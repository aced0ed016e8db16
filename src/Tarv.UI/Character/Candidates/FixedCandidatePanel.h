#pragma once
// The candidate hub's fixed page: eight candidates from the content, each with the level it
// requires and its price from the backend's fixed list, ranked by required level (highest
// first, equal levels in the fixed order). A confirmed click buys the candidate into the
// player's two-slot pick list and pays its price from the balance. The checks (level, list
// full or already listed, balance) are answered with alerts before any request.
// Owned by: their GameObjects (the panel sits on the hub's fixed page). Thread: main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Tarv.Data/CandidateDefinition.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord945.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class FixedCandidateCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(FixedCandidateCell, Engine::Behaviour)
  ENGINE_FIELDS(button_, nameText_, requiredText_, priceText_, tierBadge_, icon_, lockedMarker_,
                availableMarker_, listedMarkerA_, listedMarkerB_)

 public:
  FixedCandidateCell() = default;

  void Bind(Engine::Ref<Data::CandidateDefinition> definition, std::int32_t requiredValue,
            std::int32_t price);
  void SetListed(bool listed);

  const Engine::Ref<Data::CandidateDefinition>& Definition() const { return definition_; }
  std::int32_t RequiredValue() const { return requiredValue_; }
  std::int32_t Price() const { return price_; }
  const Engine::Ref<Engine::Button>& GetButton() const { return button_; }
  const Engine::Ref<Engine::Text>& NameText() const { return nameText_; }
  const Engine::Ref<Engine::GameObject>& LockedMarker() const { return lockedMarker_; }
  const Engine::Ref<Engine::GameObject>& AvailableMarker() const { return availableMarker_; }
  const Engine::Ref<Engine::GameObject>& ListedMarkerA() const { return listedMarkerA_; }
  const Engine::Ref<Engine::GameObject>& ListedMarkerB() const { return listedMarkerB_; }

  // The one handler the panel sets (assigned, never added to).
  std::function<void(Engine::Ref<FixedCandidateCell>)> clicked;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> requiredText_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<TierBadge> tierBadge_;
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::GameObject> lockedMarker_;
  Engine::Ref<Engine::GameObject> availableMarker_;
  Engine::Ref<Engine::GameObject> listedMarkerA_;
  Engine::Ref<Engine::GameObject> listedMarkerB_;

  Engine::Ref<Data::CandidateDefinition> definition_;
  std::int32_t requiredValue_ = 0;
  std::int32_t price_ = 0;
};

class FixedCandidatePanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(FixedCandidatePanel, Engine::Behaviour)
  ENGINE_FIELDS(cells_)

 public:
  using Records = std::optional<std::vector<std::shared_ptr<Dto::ActionPanelRecord945>>>;
  using RecordTable = std::map<std::int64_t, Dto::ActionPanelRecord945>;

  FixedCandidatePanel() = default;

  // Rebuilds every cell; any failure (the list, the preparation, a definition load) faults
  // the task and leaves the cells as they were. The owner reports it.
  Engine::Task<void> LoadAsync();
  // By id; a later record with the same id replaces an earlier one. No list: an error line
  // and an empty table.
  static RecordTable BuildRecordTable(const Records& records);
  void RefreshStates();
  void OnCellClicked(Engine::Ref<FixedCandidateCell> cell);

  const std::vector<Engine::Ref<FixedCandidateCell>>& Cells() const { return cells_; }
  const std::vector<Engine::Ref<Data::CandidateDefinition>>& Shown() const { return shown_; }

 private:
  static void BuyAsync(Engine::Ref<FixedCandidatePanel> panel,
                       Engine::Ref<Data::CandidateDefinition> definition, std::int32_t price);

  std::vector<Engine::Ref<FixedCandidateCell>> cells_;
  std::vector<Engine::Ref<Data::CandidateDefinition>> shown_;
};

}  // namespace Tarv::UI::Panels
