#pragma once
// The ranking screen: two rankings on two keyed tabs, each fetched whole (the first tab from
// PooledListApiA.Get994, the season tab from Get995) and rebuilt row by row from the row
// prefab on every load, the player's own row below each list under the profile's name. The
// season tab counts down to its season's end in days, hours, minutes and seconds, once a
// second of real time. Choosing the current tab again loads nothing; disabling the screen
// destroys both tabs' rows and stops the countdown. The rewards button opens the reward tier
// popup with the screen's tiers.
// RewardTierPopup lists reward tiers by rank range, one row per tier, each reward a cell: the
// balance and wallet-B kinds by their shared icons, any other kind by its item definition (a
// reward whose definition is missing is left out with an error line).
// Owned by: their prefabs (UI/PooledLists/RankingScreen, UI/PooledLists/RewardTierPopup).
// Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PooledListRecord994.h"
#include "Tarv.Dto/Endpoints/PooledListRecord995.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Controls/Countdowns.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "Tarv.UI/Kit/Widgets/KeyedToggleGroup.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct RankingRowData {
  std::int32_t rank = 0;
  std::string name;
  std::int32_t score = 0;
  std::string imageKey;

  static RankingRowData From(const Dto::PooledListRecord994Entry& entry);
};

// One reward of a tier: amount before id, as the tier tables list them.
struct RankingTierReward {
  std::string kind;
  std::int32_t amount = 0;
  std::string id;
};

struct RankingRewardTier {
  std::int32_t lower = 0;
  std::int32_t upper = 0;
  std::vector<RankingTierReward> rewards;
};

class RewardTierRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardTierRow, Engine::Behaviour)
  ENGINE_FIELDS(rangeLabel_, cellPrefab_, content_)

 public:
  // The rank range: one rank when upper < 1 or both are equal, else smaller to larger.
  static std::string FormatRange(const RankingRewardTier* tier);
  Engine::Task<void> SetupAsync(RankingRewardTier tier);

 private:
  Engine::Ref<Engine::Text> rangeLabel_;
  Engine::Ref<Engine::GameObject> cellPrefab_;
  Engine::Ref<Engine::GameObject> content_;
};

class RewardTierPopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(RewardTierPopup, OverlayPopupBase)
  ENGINE_FIELDS(showHide_, rowPrefab_, content_)
  ENGINE_INVOKABLE(Close)

 public:
  void ShowTiers(const std::vector<RankingRewardTier>& tiers);
  void Close();

 private:
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<Engine::GameObject> content_;
};

class SeasonRankingRowView final : public Engine::Behaviour {
  ENGINE_COMPONENT(SeasonRankingRowView, Engine::Behaviour)
  ENGINE_FIELDS(rankText_, nameText_, scoreText_, image_, defaultSprite_)

 public:
  // An image key loads its picture (the latest request per image wins); none shows the
  // default sprite.
  void Set(const RankingRowData& data);

 private:
  Engine::Ref<Engine::Text> rankText_;
  Engine::Ref<Engine::Text> nameText_;
  Engine::Ref<Engine::Text> scoreText_;
  Engine::Ref<Engine::Image> image_;
  Engine::Ref<Engine::Sprite> defaultSprite_;
};

class RankingRowCell final : public Engine::Behaviour {
  ENGINE_COMPONENT(RankingRowCell, Engine::Behaviour)
  ENGINE_FIELDS(view_)

 public:
  void Set(const RankingRowData& data);

 private:
  Engine::Ref<SeasonRankingRowView> view_;
};

class RankingPanels final : public Engine::Behaviour {
  ENGINE_COMPONENT(RankingPanels, Engine::Behaviour)
  ENGINE_FIELDS(tabAPanel_, tabBPanel_, containerA_, containerB_, rewardsButton_, countdownText_)

 public:
  void ShowTab(const std::string& key);
  // Every row of the tab, destroyed at the end of the frame.
  void ClearListA();
  void ClearListB();
  void SetRewardsOnClick(std::function<void()> action);
  void SetCountdownText(const std::string& text);

  const Engine::Ref<Engine::GameObject>& ContainerA() const { return containerA_; }
  const Engine::Ref<Engine::GameObject>& ContainerB() const { return containerB_; }

 private:
  Engine::Ref<Engine::GameObject> tabAPanel_;
  Engine::Ref<Engine::GameObject> tabBPanel_;
  Engine::Ref<Engine::GameObject> containerA_;
  Engine::Ref<Engine::GameObject> containerB_;
  Engine::Ref<Engine::Button> rewardsButton_;
  Engine::Ref<Engine::Text> countdownText_;
};

// The season tab's countdown: the kit's ticker, on real time, in days, hours, minutes and
// seconds; it ends (and stops) at zero.
class RankingSeasonCountdown final : public CountdownTicker {
  ENGINE_COMPONENT(RankingSeasonCountdown, CountdownTicker)
  ENGINE_FIELDS(panels_)

 public:
  void CountTo(const Engine::DateTime& seasonEndUtc);
  void Stop();

 protected:
  void WriteValue(std::string_view text) override;
  std::string TickText() const override;
  bool TickEnded(std::string_view text) const override;
  bool TickOnRealTime() const override { return true; }

 private:
  Engine::Ref<RankingPanels> panels_;
};

class RankingScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(RankingScreen, Engine::Behaviour)
  ENGINE_FIELDS(tabs_, rowPrefab_, ownRowA_, ownRowB_, countdown_)
  ENGINE_INVOKABLE(Open, Reload, Close)

 public:
  void Open();
  void Close();
  void OnTabSelected(const std::string& key);
  void Reload();
  void ShowRewardTiers();
  // The tiers the rewards button lists (by default the screen's own table).
  void SetRewardTiers(std::vector<RankingRewardTier> tiers) { rewardTiers_ = std::move(tiers); }
  const std::vector<RankingRewardTier>& RewardTiers() const { return rewardTiers_; }

  void FillTabA(const std::shared_ptr<Dto::PooledListRecord994>& answer);
  void FillTabB(const std::shared_ptr<Dto::PooledListRecord995>& answer);
  // The own entry under the profile's name (the answer's when the profile has none).
  static RankingRowData MakeOwnRow(const Dto::PooledListRecord994Entry& own);
  // The season's end in UTC: kept when the text says UTC, taken as local time otherwise;
  // none for a missing or unreadable text.
  static std::optional<Engine::DateTime> SeasonEndUtc(const std::optional<std::string>& text);
  static std::vector<RankingRewardTier> DefaultRewardTiers();

  const std::optional<std::string>& CurrentKey() const { return currentKey_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindParts();
  void LoadTabA();
  void LoadTabB();
  void StopCountdown();
  void FillRows(const Engine::Ref<Engine::GameObject>& container,
                const std::optional<std::vector<Dto::PooledListRecord994Entry>>& entries);
  static void SetOwnRow(const Engine::Ref<RankingRowCell>& row,
                        const std::optional<Dto::PooledListRecord994Entry>& own);

  Engine::Ref<KeyedToggles::KeyedToggleGroup> tabs_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<RankingRowCell> ownRowA_;
  Engine::Ref<RankingRowCell> ownRowB_;
  Engine::Ref<RankingSeasonCountdown> countdown_;
  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<RankingPanels> panels_;
  std::optional<std::string> currentKey_;
  std::vector<RankingRewardTier> rewardTiers_ = DefaultRewardTiers();
  Engine::EventToken tabToken_;
  bool tabSubscribed_ = false;
};

}  // namespace Tarv::UI
