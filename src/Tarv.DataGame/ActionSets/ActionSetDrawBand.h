#pragma once
// Set 063's draw band: the unit is drawn in front of the other units of its side while one
// of its six action animations plays and behind them otherwise. The band (one below the
// lowest, one above the highest sorting order of at least two other active units of the
// same side that have a sorting group) is computed once; until it can be, every frame
// searches again. Then each frame the owner's sorting order follows the Animator's layer-0
// state (short name hash).
// Owned by: its GameObject (the unit object). Thread: main thread.

#include <array>
#include <cstdint>

#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingGroup.h"

namespace Tarv::DataGame::ActionSets {

class DrawBandSet : public ActionSetBase {
  ENGINE_ABSTRACT_COMPONENT(DrawBandSet, ActionSetBase)

 public:
  // The state hashes of the six action animations (the keys of the set's six entries).
  static const std::array<std::int32_t, 6>& ActionStateHashes();

  // The builder's first steps: the enemy unit on this object or its nearest ancestor, and
  // that unit's sorting group (both may be empty).
  void LookUpDrawOwner();
  // The binding's last step: the Animator of this object (may be empty).
  void KeepStateAnimator();
  // True once the band is known; computes it when at least two other units count.
  bool EnsureDrawBand();
  // Once a frame: nothing without a sorting group, an Animator or a band; else the owner's
  // order is the upper band in an action state, the lower one otherwise.
  void UpdateDrawOrder();

  const Engine::Ref<EnemyUnit>& OwnerUnit() const { return ownerUnit_; }
  const Engine::Ref<Engine::SortingGroup>& OwnerSortingGroup() const { return ownerSortingGroup_; }
  const Engine::Ref<Engine::Animator>& StateAnimator() const { return stateAnimator_; }
  std::int32_t DrawBandBelow() const { return drawBandBelow_; }
  std::int32_t DrawBandAbove() const { return drawBandAbove_; }
  bool DrawBandReady() const { return drawBandReady_; }

 protected:
  DrawBandSet() = default;

 private:
  Engine::Ref<EnemyUnit> ownerUnit_;
  Engine::Ref<Engine::SortingGroup> ownerSortingGroup_;
  Engine::Ref<Engine::Animator> stateAnimator_;
  std::int32_t drawBandBelow_ = 0;
  std::int32_t drawBandAbove_ = 0;
  bool drawBandReady_ = false;
};

// ---- what the declaration of a draw-band set names
void LookUpDrawOwner(ActionSetBase& set);
void KeepStateAnimator(ActionSetBase& set);
void UpdateDrawOrder(ActionSetBase& set);

}  // namespace Tarv::DataGame::ActionSets
