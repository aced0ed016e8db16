#pragma once
// PickPoolPopup shows what the pick screen can give: a header row of entries and two reward
// pools, each a paged list of ten cells with its own pager. ShowAsync loads the three lists
// with one call and fills the first page of each; a pager's page change hides that pool's
// cells and fills them again (page size 10, whatever the number of cells). Kinds A, B and D
// are drawn by kind (the kind D picture, and in the header a kind A amount from 1000 on);
// other kinds are items, a pool cell without a definition stays hidden. A header longer than
// its cells shows what fits and warns.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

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
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI {

class PickPoolPopup : public Engine::Behaviour {
  ENGINE_COMPONENT(PickPoolPopup, Engine::Behaviour)
  ENGINE_FIELDS(headerCells_, poolACells_, poolBCells_, kindBIcon_, kindAIcon_, kindDIcon_,
                picture_, contentObject_, pagerA_, pagerB_, poolId_, closeButton_)
  ENGINE_INVOKABLE(Close)

 public:
  PickPoolPopup();

  void ShowAsync();
  void SetSorting(std::string layerName, std::int32_t order);
  void Close();
  void SetPoolId(std::string id) { poolId_ = std::move(id); }
  void OnPageA(std::int32_t page);
  void OnPageB(std::int32_t page);
  static void HideCells(const std::vector<Engine::Ref<RewardCellView>>& cells);
  static Engine::Task<void> ShowPageAsync(Engine::Ref<PickPoolPopup> popup, std::int32_t page,
                                          std::vector<Engine::Ref<RewardCellView>> cells,
                                          std::vector<GrantEntry> entries);
  // Whether an entry shown by kind carries the picture: kind D always; kind A only in the
  // header and from 1000 on.
  static bool WithPicture(std::string_view kind, std::int64_t amount, bool header);
  static Engine::Task<void> ShowHeaderAsync(Engine::Ref<PickPoolPopup> popup,
                                            std::vector<GrantEntry> entries,
                                            std::vector<Engine::Ref<RewardCellView>> cells);

  const std::string& PoolId() const { return poolId_; }
  std::int32_t PageA() const { return pageA_; }
  std::int32_t PageB() const { return pageB_; }
  const std::vector<Engine::Ref<RewardCellView>>& HeaderCells() const { return headerCells_; }
  const std::vector<Engine::Ref<RewardCellView>>& PoolACells() const { return poolACells_; }
  const std::vector<Engine::Ref<RewardCellView>>& PoolBCells() const { return poolBCells_; }
  const Engine::Ref<PagerControl>& PagerA() const { return pagerA_; }
  const Engine::Ref<PagerControl>& PagerB() const { return pagerB_; }
  const Engine::Ref<Engine::GameObject>& ContentObject() const { return contentObject_; }
  const Engine::Ref<Engine::Canvas>& PopupCanvas() const { return canvas_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Sprite> IconFor(std::string_view kind) const;

  std::vector<Engine::Ref<RewardCellView>> headerCells_;
  std::vector<Engine::Ref<RewardCellView>> poolACells_;
  std::vector<Engine::Ref<RewardCellView>> poolBCells_;
  Engine::Ref<Engine::Sprite> kindBIcon_;
  Engine::Ref<Engine::Sprite> kindAIcon_;
  Engine::Ref<Engine::Sprite> kindDIcon_;
  Engine::Ref<Engine::Sprite> picture_;
  Engine::Ref<Engine::GameObject> contentObject_;
  Engine::Ref<PagerControl> pagerA_;
  Engine::Ref<PagerControl> pagerB_;
  std::string poolId_;
  // Wired to Close in code: the popup is closed by its own button.
  Engine::Ref<Engine::Button> closeButton_;

  Engine::Ref<Engine::Canvas> canvas_;
  std::int32_t pageA_ = 1;
  std::int32_t pageB_ = 1;
  std::vector<GrantEntry> headerEntries_;
  std::vector<GrantEntry> poolAEntries_;
  std::vector<GrantEntry> poolBEntries_;
};

}  // namespace Tarv::UI
