#pragma once
// The item spend screen: the player picks an entry of the backend's list by its label button
// and spends 1, 5 or 10 units of the spend item (a stackable) on it; the backend answers with
// what it granted, which is credited and shown in the reward list dialog while the spent units
// come off the inventory. The entry's notice key picks which object group shows. The details
// button opens the paged reward preview of the picked entry: the entry's two reward lists,
// each resolved in parallel and paged in its own grid; a fill that a later one overtook
// changes nothing.
// Owned by: its prefab. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord750.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/GenerationCounter.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Actions/GrantPresets.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "Tarv.UI/Kit/Lists/ListButtons.h"
#include "Tarv.UI/Rewards/Events/SummaryPanels.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// An entry of the spend list.
struct SpendEntry {
  std::string Id;
  std::string Name;
  std::string NoticeKey;
};

// A reward of the preview with its definition (none for the kinds drawn by kind).
struct ResolvedReward {
  GrantEntry Entry;
  Services::ContentGetters::Item Definition;
};

class PagedRewardView final : public Engine::Behaviour {
  ENGINE_COMPONENT(PagedRewardView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, cellsA_, cellsB_, pagerA_, pagerB_)

 public:
  // The two lists resolved, then page 1 of each shown; a fill a later one overtook stops
  // before it touches the grids.
  Engine::Task<void> Fill(std::string title, Dto::PlayerDataRecord750 lists);
  void ShowPageA(std::int32_t page);
  void ShowPageB(std::int32_t page);
  // ceil(items / cells); 0 for no items, and for no cells.
  static std::int32_t PageCount(std::size_t items, std::size_t cells);

  const std::vector<ResolvedReward>& ItemsA() const { return itemsA_; }
  const std::vector<ResolvedReward>& ItemsB() const { return itemsB_; }
  const GenerationCounter& Generation() const { return generation_; }

 private:
  void SetUp();
  void ShowPage(std::int32_t page, const std::vector<Engine::Ref<RewardCellView>>& cells,
                const std::vector<Engine::Ref<Engine::GameObject>>& slots,
                const std::vector<ResolvedReward>& items);
  static Engine::Task<std::vector<ResolvedReward>> Resolve(std::vector<GrantEntry> entries);
  static Engine::Task<std::optional<ResolvedReward>> ResolveOne(GrantEntry entry, bool variant);

  Engine::Ref<Engine::Text> titleText_;
  std::vector<Engine::Ref<RewardCellView>> cellsA_;
  std::vector<Engine::Ref<RewardCellView>> cellsB_;
  Engine::Ref<PagerControl> pagerA_;
  Engine::Ref<PagerControl> pagerB_;
  std::vector<ResolvedReward> itemsA_;
  std::vector<ResolvedReward> itemsB_;
  std::vector<Engine::Ref<Engine::GameObject>> slotsA_;
  std::vector<Engine::Ref<Engine::GameObject>> slotsB_;
  GenerationCounter generation_;
  bool setUp_ = false;
  Engine::Ref<Engine::Sprite> statusIcon_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> overlaySprite_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
};

class PagedRewardPreview final : public Engine::Behaviour {
  ENGINE_COMPONENT(PagedRewardPreview, Engine::Behaviour)
  ENGINE_INVOKABLE(Reload, Close)

 public:
  void Show(const SpendEntry& entry);
  void Reload();
  void Close();
  const SpendEntry& Entry() const { return entry_; }

 protected:
  void Awake() override { EnsureParts(); }

 private:
  // The preview is first shown while its object is still inactive (before its Awake).
  void EnsureParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  SpendEntry entry_;
  Engine::Ref<PagedRewardView> view_;
};

class ItemSpendView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemSpendView, Engine::Behaviour)
  ENGINE_FIELDS(titleText_, countText_, entryButtons_, spendOneButton_, spendFiveButton_,
                spendTenButton_, detailsButton_, preview_, groups_)

 public:
  void Bind(std::vector<SpendEntry> entries, const std::string& noticeKey);
  void SelectByName(const std::string& name);
  void ApplyGroups(std::string_view key);
  // From the spend item's inventory entry: its count, and each spend button interactable
  // while the count reaches its amount.
  void RefreshButtons();
  void SetSpendButtonsInteractable(bool interactable);
  void RequestSpend(std::int32_t count);
  void ConfirmSpend();
  void ShowDetails();
  void SpendOne() { RequestSpend(1); }
  void SpendFive() { RequestSpend(5); }
  void SpendTen() { RequestSpend(10); }

  // The spend item's owned count (0 without an entry).
  static std::int64_t OwnedCount();
  const SpendEntry* Selected() const;
  const std::vector<SpendEntry>& Entries() const { return entries_; }

  std::function<void(const std::string& entryId, std::int32_t count)> spend;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowTitle();

  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> countText_;
  std::vector<Engine::Ref<KeyLabelButton>> entryButtons_;
  Engine::Ref<Engine::Button> spendOneButton_;
  Engine::Ref<Engine::Button> spendFiveButton_;
  Engine::Ref<Engine::Button> spendTenButton_;
  Engine::Ref<Engine::Button> detailsButton_;
  Engine::Ref<PagedRewardPreview> preview_;
  Engine::Ref<NoticeKindGroups> groups_;
  std::vector<SpendEntry> entries_;
  std::ptrdiff_t selected_ = -1;
  std::int32_t pending_ = 0;
};

class ItemSpendScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(ItemSpendScreen, Engine::Behaviour)
  ENGINE_INVOKABLE(Close, Reload)

 public:
  void Show(const std::string& noticeKey);
  void Reload();
  void Close();
  void Spend(const std::string& entryId, std::int32_t count);
  // The granted entries credited and shown (started by the spend, not awaited by it).
  Engine::Task<void> ShowGrants(std::vector<GrantEntry> granted);

 protected:
  void Awake() override { EnsureParts(); }

 private:
  // The router opens the screen while its placed object is still inactive (before its Awake).
  void EnsureParts();

  Engine::Ref<AnimatedShowHide> showHide_;
  GrantIcons icons_;
  std::string noticeKey_;
  Engine::Ref<ItemSpendView> view_;
};

}  // namespace Tarv::UI
