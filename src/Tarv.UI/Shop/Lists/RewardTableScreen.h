#pragma once
// The reward table: three lists of rewards for one table key, shown and never granted: a top
// list in a fixed set of cells (entries beyond the cells are left out with a warning), and two
// longer lists ten a page, each with its own pager. Currencies show by kind with the screen's
// icons (the shared kind icons where the document gives none), items through their content
// definitions with a count of 1.
// Owned by: its GameObject (single instance in its scene). Thread: main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Navigation/TabButton.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class RewardTableScreen final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardTableScreen, Engine::Behaviour)
  ENGINE_FIELDS(topViews_, firstPageViews_, secondPageViews_, walletBIcon_, balanceIcon_,
                statusIcon_, statusPicture_, contentRoot_, firstPager_, secondPager_, tableKey_,
                backButton_)

 public:
  using Views = std::vector<Engine::Ref<RewardCellView>>;

  RewardTableScreen() = default;

  void SetTableKey(std::string key) { tableKey_ = std::move(key); }
  void OnFirstPageChanged(std::int32_t page);
  void OnSecondPageChanged(std::int32_t page);
  void HideContent();
  static void HideAll(const Views& views);

  // ---- State (for the scene and tests)
  const std::vector<GrantEntry>& TopEntries() const { return top_; }
  const std::vector<GrantEntry>& FirstEntries() const { return first_; }
  const std::vector<GrantEntry>& SecondEntries() const { return second_; }
  const Views& TopViews() const { return topViews_; }
  const Views& FirstPageViews() const { return firstPageViews_; }
  const Views& SecondPageViews() const { return secondPageViews_; }
  const Engine::Ref<PagerControl>& FirstPager() const { return firstPager_; }
  const Engine::Ref<PagerControl>& SecondPager() const { return secondPager_; }
  const Engine::Ref<Engine::GameObject>& ContentRoot() const { return contentRoot_; }
  std::int32_t FirstPage() const { return firstPage_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LoadAsync();
  static Engine::Task<void> ShowTopAsync(Engine::Ref<RewardTableScreen> self,
                                         std::vector<GrantEntry> entries, Views views);
  static Engine::Task<void> ShowPageAsync(Engine::Ref<RewardTableScreen> self, std::int32_t page,
                                          Views views, std::vector<GrantEntry> entries);
  // Shows one entry; false for an item whose definition was not found.
  static Engine::Task<bool> ShowEntryAsync(Engine::Ref<RewardTableScreen> self,
                                           Engine::Ref<RewardCellView> view, GrantEntry entry,
                                           bool top);
  Engine::Ref<Engine::Sprite> IconOf(std::string_view kind) const;

  Views topViews_;
  Views firstPageViews_;
  Views secondPageViews_;
  Engine::Ref<Engine::Sprite> walletBIcon_;
  Engine::Ref<Engine::Sprite> balanceIcon_;
  Engine::Ref<Engine::Sprite> statusIcon_;
  Engine::Ref<Engine::Sprite> statusPicture_;
  Engine::Ref<Engine::GameObject> contentRoot_;
  Engine::Ref<PagerControl> firstPager_;
  Engine::Ref<PagerControl> secondPager_;
  std::string tableKey_;
  // The way back to the hub (optional).
  Engine::Ref<Engine::Button> backButton_;

  std::int32_t firstPage_ = 1;
  std::int32_t secondPage_ = 1;
  std::vector<GrantEntry> top_;
  std::vector<GrantEntry> first_;
  std::vector<GrantEntry> second_;
};

}  // namespace Tarv::UI
