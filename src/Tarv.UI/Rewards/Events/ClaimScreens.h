#pragma once
// The two claim screens the two-choice prompt leads to:
//   GrantClaimScreen  the event's grants sorted by the progress they require (highest first),
//                     one GrantCell each, claimed, locked or claimable; a claim credits the
//                     grant through the routed one-entry form (the reward list dialog, then the
//                     inventory unless it is the balance or wallet B), then fetches the list
//                     again. Cells without a grant are hidden.
//   CellClaimScreen   a fixed row of claim cells (RewardListView), one model each; a claim
//                     sends the cell's id, marks the cell claimed and credits its reward by
//                     plain routing. Cells without a model are hidden; an id the claim's
//                     32-bit body cannot carry is refused before anything is sent.
// Owned by: their prefabs. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/GrantClaimRecord704.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord745.h"
#include "Tarv.UI/Rewards/Activities/RewardListView.h"
#include "Tarv.UI/Rewards/Events/EventRecords.h"
#include "Tarv.UI/Kit/Lists/ListCells.h"
#include "Tarv.UI/Kit/Lists/ListRecords.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class GrantClaimView final : public Engine::Behaviour {
  ENGINE_COMPONENT(GrantClaimView, Engine::Behaviour)
  ENGINE_FIELDS(progressText_, cells_)

 public:
  void Bind(const Dto::GrantClaimRecord704& response);
  // Highest requirement first.
  static void SortByRequirement(std::vector<ProgressGrantRecord>& grants);
  const std::vector<Engine::Ref<GrantCell>>& Cells() const { return cells_; }

  std::function<void(const ProgressGrantRecord&)> claimClicked;

 private:
  Engine::Ref<Engine::Text> progressText_;
  std::vector<Engine::Ref<GrantCell>> cells_;
};

class GrantClaimScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(GrantClaimScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Close)

 public:
  void Show(const std::string& eventKey);
  void Open(bool show);
  void Close();
  void OnClaim(const ProgressGrantRecord& grant);

 protected:
  void Awake() override { EnsureParts(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The router opens the screen while its placed object is still inactive (before its Awake).
  void EnsureParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  std::string eventKey_;
  Engine::Ref<GrantClaimView> view_;
};

// A claim cell's reward and state, as the cell keeps it.
struct ClaimCellModel {
  std::int64_t CellId = 0;
  std::string Kind;
  std::string ItemId;
  std::int32_t Amount = 0;
  bool Claimable = false;
  bool Claimed = false;

  // The answer's first flag is the claimed one, its second the claimable one.
  static ClaimCellModel From(const Dto::PlayerDataRecord745& record);
};

class CellClaimView final : public Engine::Behaviour {
  ENGINE_COMPONENT(CellClaimView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, cells_)

 public:
  void Bind(const PooledEventStatus* status, const std::vector<ClaimCellModel>& models);
  void BindCells(const std::vector<ClaimCellModel>& models);
  // The model cell i was filled with; none for a cell without one.
  const ClaimCellModel* ModelOf(const Engine::Ref<RewardListView>& cell) const;
  const std::vector<Engine::Ref<RewardListView>>& Cells() const { return cells_; }

  std::function<void(Engine::Ref<RewardListView>)> cellClicked;

 private:
  Engine::Ref<Engine::Text> titleText_;
  std::vector<Engine::Ref<RewardListView>> cells_;
  std::vector<std::optional<ClaimCellModel>> models_;
  std::vector<bool> connected_;
};

class CellClaimScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(CellClaimScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Hide)

 public:
  void Show(const std::string& eventKey, std::shared_ptr<PooledEventStatus> status);
  void Hide();
  void Refresh();
  void OnCellClicked(Engine::Ref<RewardListView> cell);
  // Whether the id fits the claim's 32-bit body.
  static bool ClaimableId(std::int64_t cellId);

 protected:
  void Awake() override { EnsureParts(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureParts();

  std::shared_ptr<PooledEventStatus> status_;
  Engine::Ref<AnimatedShowHide> showHide_;
  std::string eventKey_;
  Engine::Ref<CellClaimView> view_;
};

}  // namespace Tarv::UI
