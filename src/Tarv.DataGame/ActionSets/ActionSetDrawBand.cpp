/*
 * Switches a unit between two sorting orders according to its Animator state. Two hooks cache the
 * owner's sorting group and the Animator, and the per-frame update does nothing until both are
 * there. The update computes the two orders from the other units of the side, then picks one each
 * frame. Once computed, the pair stays fixed for this set, even if units join, leave or change
 * their order later.
 */
#include "Tarv.DataGame/ActionSets/ActionSetDrawBand.h"

#include <algorithm>
#include <limits>

#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame::ActionSets {

namespace {

DrawBandSet& AsDrawBandSet(ActionSetBase& set) {
  auto* band = dynamic_cast<DrawBandSet*>(&set);
  if (!band) throw Engine::InvalidOperationError("ActionSet: the set has no draw band");
  return *band;
}

}  // namespace

const std::array<std::int32_t, 6>& DrawBandSet::ActionStateHashes() {
  namespace K = ActionSetKeys;
  // Hashed on the first call and shared by every draw-band set afterwards, so the per-frame test
  // compares integers instead of texts.
  static const std::array<std::int32_t, 6> hashes = {
      Engine::Animator::StringToHash(K::Anim01), Engine::Animator::StringToHash(K::Anim02),
      Engine::Animator::StringToHash(K::Anim03), Engine::Animator::StringToHash(K::Anim04),
      Engine::Animator::StringToHash(K::Anim05), Engine::Animator::StringToHash(K::Anim06)};
  return hashes;
}

void DrawBandSet::LookUpDrawOwner() {
  ownerUnit_ = GetComponentInParent<EnemyUnit>();
  ownerSortingGroup_ = ownerUnit_ ? ownerUnit_->GetComponent<Engine::SortingGroup>()
                                  : Engine::Ref<Engine::SortingGroup>();
}

void DrawBandSet::KeepStateAnimator() { stateAnimator_ = GetComponent<Engine::Animator>(); }

bool DrawBandSet::EnsureDrawBand() {
  if (drawBandReady_) return true;
  // The start values are reversed on purpose: the first counted order replaces both.
  std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
  std::int32_t highest = std::numeric_limits<std::int32_t>::min();
  int count = 0;
  // Only ever called with an owner (UpdateDrawOrder checks its sorting group first).
  const std::string ownSide = ownerUnit_ ? ownerUnit_->GetSideKey() : std::string();
  for (const Engine::Ref<EnemyUnit>& unit : Engine::Object::FindObjectsByType<EnemyUnit>()) {
    // The owner is left out because UpdateDrawOrder rewrites its order; counting it would mix the
    // result into the input.
    if (!unit || unit.Get() == ownerUnit_.Get()) continue;
    if (unit->GetSideKey() != ownSide) continue;
    const auto group = unit->GetComponent<Engine::SortingGroup>();
    if (!group) continue;
    lowest = std::min(lowest, group->SortingOrder());
    highest = std::max(highest, group->SortingOrder());
    ++count;
  }
  if (count < 2) return false;
  // The extremes of a 32-bit order stay inside the range rather than wrap.
  drawBandBelow_ = lowest == std::numeric_limits<std::int32_t>::min() ? lowest : lowest - 1;
  // Counted orders 3 and 7 give 2 below and 8 above; two units sharing order 5 give 4 and 6.
  drawBandAbove_ = highest == std::numeric_limits<std::int32_t>::max() ? highest : highest + 1;
  drawBandReady_ = true;
  return true;
}

void DrawBandSet::UpdateDrawOrder() {
  if (!ownerSortingGroup_ || !stateAnimator_) return;
  if (!EnsureDrawBand()) return;
  const std::int32_t hash = stateAnimator_->GetCurrentAnimatorStateInfo(0).ShortNameHash();
  const auto& hashes = ActionStateHashes();
  // A state outside the six, such as AnimDefault, counts as not acting and puts the unit behind.
  const bool acting = std::find(hashes.begin(), hashes.end(), hash) != hashes.end();
  const std::int32_t order = acting ? drawBandAbove_ : drawBandBelow_;
  // Written only on a change, so a steady state causes no repeated writes to the sorting group.
  if (ownerSortingGroup_->SortingOrder() != order) ownerSortingGroup_->SetSortingOrder(order);
}

void LookUpDrawOwner(ActionSetBase& set) { AsDrawBandSet(set).LookUpDrawOwner(); }

void KeepStateAnimator(ActionSetBase& set) { AsDrawBandSet(set).KeepStateAnimator(); }

void UpdateDrawOrder(ActionSetBase& set) { AsDrawBandSet(set).UpdateDrawOrder(); }

}  // namespace Tarv::DataGame::ActionSets
