#include "Tarv.UI/Activities/ActivityStandins.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

// ---- RewardListView

void RewardListView::Awake() {
  if (claimButton_) {
    claimButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &RewardListView::RequestClaim));
  }
}

Engine::Task<void> RewardListView::FillAsync(RewardTrackEntry entry) {
  if (kindText_) kindText_->SetText(entry.kind);
  if (itemText_) itemText_->SetText(entry.itemId);
  if (amountText_) amountText_->SetText(std::to_string(entry.amount));
  entry_ = std::move(entry);
  if (contentObject_) contentObject_->SetActive(true);
  if (emptyObject_) emptyObject_->SetActive(false);
  co_return;
}

void RewardListView::ShowEmpty() {
  entry_.reset();
  if (kindText_) kindText_->SetText(std::string());
  if (itemText_) itemText_->SetText(std::string());
  if (amountText_) amountText_->SetText(std::string());
  if (contentObject_) contentObject_->SetActive(false);
  if (emptyObject_) emptyObject_->SetActive(true);
}

void RewardListView::RequestClaim() {
  if (claimRequested) claimRequested(Engine::Ref<RewardListView>(this));
}

}  // namespace Tarv::UI
