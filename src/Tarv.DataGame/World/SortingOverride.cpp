/*
 * Saves one group's sorting settings and writes them back; the held reference marks a save as
 * pending.
 */
#include "Tarv.DataGame/World/SortingOverride.h"

namespace Tarv::DataGame {

void SortingOverride::Save(Engine::Ref<Engine::SortingGroup> group) {
  group_ = std::move(group);
  // The group is read at once, so it must be present.
  savedLayerId_ = group_->SortingLayerID();
  savedOrder_ = group_->SortingOrder();
  savedEnabled_ = group_->Enabled();
  savedSortAtRoot_ = group_->SortAtRoot();
}

void SortingOverride::Restore() {
  if (!group_) return;
  group_->SetSortingLayerID(savedLayerId_);
  group_->SetSortingOrder(savedOrder_);
  group_->SetSortAtRoot(savedSortAtRoot_);
  group_->SetEnabled(savedEnabled_);
  // With the reference gone, a second Restore changes nothing.
  group_.Reset();
}

}  // namespace Tarv::DataGame
