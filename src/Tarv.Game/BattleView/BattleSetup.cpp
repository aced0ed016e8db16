/*
 * Holds the units, markers, holders and anchors of a battle stage and answers for them by side
 * text and slot number. Initialize registers the stage and hides its slots. After that a focus
 * runs in steps: BeginFocus records the slots, the holder and the actor's home parent, the Focus
 * and Place methods move objects by that record, and ReturnHome and ClearFocus undo parents and
 * sorting. BeginFocus clears focusReference_, so a reference for raising objects has to be set
 * after it.
 */
#include "Tarv.Game/BattleView/BattleSetup.h"

#include <algorithm>
#include <cmath>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/LeaseScopeRestorer.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/World/SortingOverride.h"
#include "Tarv.DataGame/World/SortingUtil.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Game/Board/BoardUnitView.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Tarv::Game::BattleView {
namespace {

// Empty references are skipped, so the slot lists may contain gaps.
void SetActive(const Engine::Ref<Engine::Component>& component, bool active) {
  if (component) component->GetGameObject()->SetActive(active);
}

template <class List>
void SetAllActive(const List& list, bool active) {
  for (const auto& element : list) SetActive(element, active);
}

// A party unit takes part while its object is shown; an opponent-type unit carries its flag.
bool InBattle(const Engine::Ref<DataGame::PartyUnit>& unit) {
  // This asks for the whole hierarchy: a unit below a hidden parent is out of battle even if its
  // own object is switched on.
  return unit && unit->GetGameObject()->ActiveInHierarchy();
}
bool InBattle(const Engine::Ref<DataGame::EnemyUnit>& unit) { return unit && unit->Active(); }

// Returns the units in list order with the gaps closed, so a position in the result is no slot
// number: with slots 1 and 3 in battle, slot 3 is at index 1. The pointers don't own the units.
template <class List>
std::vector<DataGame::BattleUnit*> UnitsInBattle(const List& list) {
  std::vector<DataGame::BattleUnit*> units;
  for (const auto& unit : list) {
    if (InBattle(unit)) units.push_back(unit.Get());
  }
  return units;
}

// Checks only the index. An element inside the list can still be an empty reference, which the
// caller has to handle.
template <class List>
const typename List::value_type& At(const List& list, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    throw Engine::IndexOutOfRangeError("battle stage: slot index " + std::to_string(index) +
                                       " beyond a list of " + std::to_string(list.size()));
  return list[static_cast<std::size_t>(index)];
}

// With keepWorld the object stays where it is seen; without it, it goes to the parent's origin. An
// empty parent detaches it. The object itself isn't checked here, so callers do that first.
void Reparent(const Engine::Ref<Engine::GameObject>& object,
              const Engine::Ref<Engine::GameObject>& parent, bool keepWorld) {
  const Engine::Ref<Engine::Transform> transform = object->GetTransform();
  transform->SetParent(parent ? parent->GetTransform() : Engine::Ref<Engine::Transform>(),
                       keepWorld);
  if (!keepWorld) transform->SetLocalPosition(Engine::Vector3::Zero());
}

// Returns the object it checked, so the check can stand inside another call's arguments; `step`
// names the method in the message.
Engine::Ref<Engine::GameObject> Require(const Engine::Ref<Engine::GameObject>& object,
                                        const char* step) {
  if (!object) throw Engine::NullReferenceError(std::string("BattleSetup.") + step + ": no object");
  return object;
}

}  // namespace

// BeginFocus looks a layout kind up in the first set: kinds 1 and 2 use the group holders there,
// unless the focus is mirrored.
BattleSetup::BattleSetup()
    : groupRowKinds_{std::string(BoardTexts::kFormationKind1),
                     std::string(BoardTexts::kFormationKind2)},
      spreadRowKinds_{std::string(BoardTexts::kFormationKind3),
                      std::string(BoardTexts::kFormationKind4)} {}

BattleSetup::~BattleSetup() = default;

// The flag records that a list was given, even an empty one. Initialize hides the spares only of a
// side whose flag is set, so set them before it runs.
void BattleSetup::SetSpareSlots(bool secondSide, ComponentList spares) {
  (secondSide ? spares2_ : spares1_) = std::move(spares);
  (secondSide ? hasSpares2_ : hasSpares1_) = true;
}

void BattleSetup::Register() {
  Core::SceneReferenceRegistry::SetSlot3(
      Core::SlotRef<Core::IAnchorHandlerSlot>(static_cast<Core::IAnchorHandlerSlot*>(this)));
  if (!anchorA_ || !anchorB_)
    throw Engine::NullReferenceError("BattleSetup.Register: a stage anchor is missing");
  // ArrangeAnchors takes y and z from these base positions, so Register has to run before it. A
  // second Register takes the positions of that moment as the new base.
  anchorABase_ = anchorA_->GetTransform()->LocalPosition();
  anchorBBase_ = anchorB_->GetTransform()->LocalPosition();
}

void BattleSetup::Initialize() {
  Register();
  SetAllActive(partySlots_, false);
  SetAllActive(markers1_, false);
  SetAllActive(markers2_, false);
  if (hasSpares1_) SetAllActive(spares1_, false);
  if (hasSpares2_) SetAllActive(spares2_, false);
  SetAllActive(extraPartySlots_, false);
  // Runs after the whole list was hidden, so that the first party slot alone stays shown; before
  // that pass it would be hidden again.
  if (!partySlots_.empty()) SetActive(partySlots_.front(), true);
  SetAllActive(opponentSlots_, false);
  SetAllActive(altOpponentSlots_, false);
}

void BattleSetup::EnsureInitialized() {
  if (initialized_) return;
  // Set before the work, so a call made from within Initialize returns at once. It also means that
  // an Initialize that threw isn't tried again from here.
  initialized_ = true;
  Initialize();
}

void BattleSetup::OnDestroy() {
  viewRegistry_.Clear();
  SingletonBehaviour::OnDestroy();
}

std::vector<DataGame::BattleUnit*> BattleSetup::GetPartyUnits() const {
  return UnitsInBattle(partySlots_);
}
std::vector<DataGame::BattleUnit*> BattleSetup::GetOpponentUnits() const {
  return UnitsInBattle(opponentSlots_);
}
std::vector<DataGame::BattleUnit*> BattleSetup::GetExtraPartyUnits() const {
  return UnitsInBattle(extraPartySlots_);
}
std::vector<DataGame::BattleUnit*> BattleSetup::GetAltOpponentUnits() const {
  return UnitsInBattle(altOpponentSlots_);
}

// Any other text counts as the first side, a misspelt one too. The slot lookups therefore call
// SlotIndex first, which refuses unknown sides.
bool BattleSetup::IsSecondSide(const std::string& sideText) {
  return sideText == BoardTexts::kSecondSideKey;
}

// Turns slot 1..3 into index 0..2 after checking both arguments. It knows nothing of the lists'
// lengths, so slot 3 of a list of two passes here and is stopped by At.
std::int32_t BattleSetup::SlotIndex(const std::string& sideText, std::int32_t slot) {
  if (sideText != BoardTexts::kFirstSideKey && sideText != BoardTexts::kSecondSideKey)
    throw Engine::ArgumentError(std::string(BoardTexts::kErrorBadSide) + " (parameter " +
                                std::string(BoardTexts::kSideParameter) + ")");
  if (slot < 1 || slot > 3)
    throw Engine::ArgumentOutOfRangeError("battle stage: slot " + std::to_string(slot) +
                                          " outside 1..3 (parameter " +
                                          std::string(BoardTexts::kSlotParameter) + ")");
  return slot - 1;
}

Engine::Ref<Engine::Component> BattleSetup::GetUnitAt(const std::string& sideText,
                                                      std::int32_t slot) const {
  const std::int32_t index = SlotIndex(sideText, slot);
  // For the second side this method answers from the extra party units, not from an opponent list;
  // GetAltUnitAt is the one that reaches the alternative opponents.
  if (IsSecondSide(sideText)) return At(extraPartySlots_, index);
  return At(partySlots_, index);
}

Engine::Ref<DataGame::EnemyUnit> BattleSetup::GetAltUnitAt(const std::string& sideText,
                                                           std::int32_t slot) const {
  const std::int32_t index = SlotIndex(sideText, slot);
  if (IsSecondSide(sideText)) return At(altOpponentSlots_, index);
  // The extra party units start at slot 2 of the first side: slot 2 has index 1 and reads element
  // 0, slot 3 reads element 1. Slot 1 would give -1, so it is refused with an error of its own.
  if (slot == 1) throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorNoAltFirstSlot));
  return At(extraPartySlots_, index - 1);
}

Engine::Ref<Engine::Component> BattleSetup::GetMarkerAt(const std::string& sideText,
                                                        std::int32_t slot) const {
  const std::int32_t index = SlotIndex(sideText, slot);
  return At(IsSecondSide(sideText) ? markers2_ : markers1_, index);
}

Engine::Ref<Engine::Transform> BattleSetup::GetMarkerTransformAt(const std::string& sideText,
                                                                 std::int32_t slot) const {
  const Engine::Ref<Engine::Component> marker = GetMarkerAt(sideText, slot);
  if (!marker)
    throw Engine::NullReferenceError("BattleSetup.GetMarkerTransformAt: no marker there");
  return marker->GetTransform();
}

// Has a side effect: the spare found is hidden before its transform is returned. A short list or
// an empty element leads to SpareFallback instead of an error, but a bad side or slot still
// throws.
Engine::Ref<Engine::Transform> BattleSetup::GetSpareTransformAt(const std::string& sideText,
                                                                std::int32_t slot) {
  const std::int32_t index = SlotIndex(sideText, slot);
  const ComponentList& spares = IsSecondSide(sideText) ? spares2_ : spares1_;
  if (static_cast<std::size_t>(index) < spares.size()) {
    const Engine::Ref<Engine::Component>& spare = spares[static_cast<std::size_t>(index)];
    if (spare) {
      spare->GetGameObject()->SetActive(false);
      return spare->GetTransform();
    }
  }
  return SpareFallback(sideText, slot);
}

// Answers with an empty transform, so callers of GetSpareTransformAt must test the result.
Engine::Ref<Engine::Transform> BattleSetup::SpareFallback(const std::string&, std::int32_t) {
  return {};
}

Engine::Ref<Engine::GameObject> BattleSetup::SlotObject(const std::string& sideText,
                                                        std::int32_t slot) {
  // A slot that exists but holds no unit gives an empty object; an invalid side or slot throws in
  // GetUnitAt.
  const Engine::Ref<Engine::Component> unit = GetUnitAt(sideText, slot);
  return unit ? unit->GetGameObject() : Engine::Ref<Engine::GameObject>();
}

namespace {

// The unit at a slot from 1 of a list, or null outside it.
template <class List>
DataGame::BattleUnit* UnitAtSlot(const List& list, std::int32_t slot) {
  // Slots count from 1, so slot 1 reads element 0. Unlike GetUnitAt, a slot outside the list gives
  // null and no error.
  if (slot < 1 || static_cast<std::size_t>(slot) > list.size()) return nullptr;
  return list[static_cast<std::size_t>(slot - 1)].Get();
}

}  // namespace

DataGame::BattleUnit* BattleSetup::GetPartyUnitAt(const std::string& anchor, std::int32_t index) {
  return anchor == kLeaderAnchor ? UnitAtSlot(partySlots_, index) : nullptr;
}

DataGame::BattleUnit* BattleSetup::GetOpponentUnitAt(const std::string& anchor,
                                                     std::int32_t index) {
  // Reads the alternative opponents, whereas GetOpponentUnits lists opponentSlots_; the two can
  // answer with different units.
  return anchor == kOpponentAnchor ? UnitAtSlot(altOpponentSlots_, index) : nullptr;
}

// Both the object and the unit's own flag have to be cleared, because GetAltOpponentUnits goes by
// the flag and not by the object. Units whose flag is already off are left as they are.
void BattleSetup::ResetAltOpponents() {
  for (const auto& unit : altOpponentSlots_) {
    if (!unit || !unit->Active()) continue;
    unit->GetGameObject()->SetActive(false);
    unit->SetActive(false);
  }
}

// Side 0 is the party and side 1 the opponents, with slots from 1. If two anchors carry the same
// pair, the first in the list wins.
Engine::Ref<SlotAnchor> BattleSetup::FindEntry(std::int32_t side, std::int32_t slot) const {
  for (const auto& anchor : slotAnchors_) {
    if (anchor && anchor->Side() == side && anchor->Slot() == slot) return anchor;
  }
  return {};
}

// Finds the slot by object identity, searching the four unit lists in turn, then looks up the
// anchor for that side and slot. The result is empty for an unknown object and also for a slot
// without an anchor.
Engine::Ref<SlotAnchor> BattleSetup::FindSlotAnchor(
    const Engine::Ref<Engine::GameObject>& unitObject) const {
  if (!unitObject) return {};
  for (std::size_t i = 0; i < partySlots_.size(); ++i) {
    if (partySlots_[i] && partySlots_[i]->GetGameObject() == unitObject)
      return FindEntry(0, static_cast<std::int32_t>(i) + 1);
  }
  for (std::size_t j = 0; j < opponentSlots_.size(); ++j) {
    if (opponentSlots_[j] && opponentSlots_[j]->GetGameObject() == unitObject)
      return FindEntry(1, static_cast<std::int32_t>(j) + 1);
  }
  // A stage's opponents and the party's team members are opponent-type units: their slots are
  // the ones GetAltUnitAt answers (the team's first member stands at slot 2).
  for (std::size_t j = 0; j < altOpponentSlots_.size(); ++j) {
    if (altOpponentSlots_[j] && altOpponentSlots_[j]->GetGameObject() == unitObject)
      return FindEntry(1, static_cast<std::int32_t>(j) + 1);
  }
  for (std::size_t j = 0; j < extraPartySlots_.size(); ++j) {
    // Plus 2 reverses the lookup in GetAltUnitAt: element 0 is slot 2, element 1 is slot 3.
    if (extraPartySlots_[j] && extraPartySlots_[j]->GetGameObject() == unitObject)
      return FindEntry(0, static_cast<std::int32_t>(j) + 2);
  }
  return {};
}

// A unit without a slot anchor still gets an entry, with the anchor left empty; only a null record
// is refused.
UnitViewEntry BattleSetup::PairWithSlot(const std::shared_ptr<const UnitViewRecord>& unit) const {
  if (!unit) throw Engine::NullReferenceError("BattleSetup.PairWithSlot: no unit record");
  return UnitViewEntry{unit, FindSlotAnchor(unit->unitObject)};
}

Engine::Task<void> BattleSetup::SpawnUnitViewsAsync(
    std::vector<std::shared_ptr<const UnitViewRecord>> records,
    UnitViewRegistry::PrefabLoader loader, Engine::CancellationToken cancellation) {
  // The loads are leased to the stage's object, so its views keep their content.
  const std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  // Held in a local so that it lives across the co_await below; a temporary would be destroyed
  // before the first load.
  Core::LeaseScopeRestorer restorer = scope->Enter();
  for (const auto& anchor : slotAnchors_) {
    if (anchor) UnitViewRegistry::HideUnbound(anchor);
  }
  std::vector<UnitViewEntry> entries;
  entries.reserve(records.size());
  // All records are paired before spawning starts, so a null record throws before the registry has
  // been given anything.
  for (const auto& record : records) entries.push_back(PairWithSlot(record));
  co_await viewRegistry_.SpawnAsync(std::move(loader), std::move(entries), unitViewPrefab_,
                                    cancellation);
}

// ---- Focus

bool BattleSetup::MirroredSide() const { return IsSecondSide(sideText_); }

// Ends the previous focus, then records everything the later steps read. The target is needed as
// well as the actor: in both modes a missing target throws, only later than a missing actor.
void BattleSetup::BeginFocus(const std::string& layoutKind, const std::string& sideText,
                             const Engine::Ref<Engine::GameObject>& actor,
                             const Engine::Ref<Engine::GameObject>& target, bool mirror) {
  ClearFocus();
  sideText_ = sideText;
  layoutKind_ = layoutKind;
  if (!actor) throw Engine::NullReferenceError("BattleSetup.BeginFocus: no actor");
  if (boardMode_ != 0) {
    const Engine::Ref<Board::BoardUnitView> actorView = actor->GetComponent<Board::BoardUnitView>();
    const Engine::Ref<Board::BoardUnitView> targetView =
        target ? target->GetComponent<Board::BoardUnitView>() : Engine::Ref<Board::BoardUnitView>();
    if (!actorView || !targetView)
      throw Engine::InvalidOperationError(std::string(BoardTexts::kErrorFocusNeedsBoardViews));
    // Board views number their slots from 1 and the holder lists start at 0, so slot number 2
    // becomes 1.
    actorSlot_ = actorView->SlotNumber() - 1;
    targetSlot_ = targetView->SlotNumber() - 1;
    focusBody_ = actorView->RootObject();
  } else {
    // A dynamic_cast of a null pointer gives null, so an actor without a party unit component
    // simply goes on to the enemy unit lookup.
    auto* actorUnit =
        dynamic_cast<DataGame::BattleUnit*>(actor->GetComponent<DataGame::PartyUnit>().Get());
    if (actorUnit == nullptr)
      actorUnit =
          dynamic_cast<DataGame::BattleUnit*>(actor->GetComponent<DataGame::EnemyUnit>().Get());
    if (actorUnit == nullptr)
      throw Engine::NullReferenceError("BattleSetup.BeginFocus: the actor is no battle unit");
    auto* targetUnit =
        target
            ? dynamic_cast<DataGame::BattleUnit*>(target->GetComponent<DataGame::PartyUnit>().Get())
            : nullptr;
    if (targetUnit == nullptr && target)
      targetUnit =
          dynamic_cast<DataGame::BattleUnit*>(target->GetComponent<DataGame::EnemyUnit>().Get());
    if (targetUnit == nullptr)
      throw Engine::NullReferenceError("BattleSetup.BeginFocus: the target is no battle unit");
    // Used as a list index without subtracting 1, unlike the board views' slot numbers.
    actorSlot_ = actorUnit->GetSlotIndex();
    targetSlot_ = targetUnit->GetSlotIndex();
    focusBody_ = actorUnit->GetVisualObject();
  }
  // The home parent must be read before anything moves the body. If a focus begins while the body
  // still hangs under a holder, that holder becomes its home.
  const Engine::Ref<Engine::Transform> parent =
      focusBody_ ? focusBody_->GetTransform()->Parent() : Engine::Ref<Engine::Transform>();
  homeParent_ = parent ? parent->GetGameObject() : Engine::Ref<Engine::GameObject>();
  mirror_ = mirror;

  // A target with its own StageHolder decides the holder alone, even when that holder is empty.
  // Next comes a target tagged with the model kind; a tag of another kind falls through to the
  // lists.
  if (auto holder = target ? target->GetComponent<StageHolder>() : Engine::Ref<StageHolder>()) {
    focusHolder_ =
        holder->Holder() ? holder->Holder()->GetGameObject() : Engine::Ref<Engine::GameObject>();
    return;
  }
  if (auto tagged =
          target ? target->GetComponent<KindTaggedUnit>() : Engine::Ref<KindTaggedUnit>()) {
    if (tagged->Kind() == BattlePrep::BattleSideKeys::ModelKindKey) {
      focusHolder_ = tagged->Target();
      return;
    }
  }
  const bool mirrored = MirroredSide();
  const ObjectList* list = nullptr;
  // For kind 1, the second side and target slot 1 this picks groupHolders2_[1]; with `mirror` set
  // it picks mainHolders2_[1] instead.
  if (!mirror && groupRowKinds_.count(layoutKind) != 0) {
    list = mirrored ? &groupHolders2_ : &groupHolders1_;
  } else {
    list = mirrored ? &mainHolders2_ : &mainHolders1_;
  }
  focusHolder_ = At(*list, targetSlot_);
}

// Undoes the sorting only. Objects stay under the parent the focus gave them until ReturnHome or
// PlaceForLayout moves them.
void BattleSetup::ClearFocus() {
  for (const auto& sortOverride : sortingOverrides_) {
    if (sortOverride) sortOverride->Restore();
  }
  sortingOverrides_.clear();
  focusReference_ = Engine::Ref<Engine::GameObject>();
}

void BattleSetup::RaiseAbove(const Engine::Ref<Engine::GameObject>& object) {
  if (!focusReference_) return;
  Require(object, "RaiseAbove");
  // An override already in the list was raised in this focus, so the object isn't placed again and
  // ClearFocus restores it once. One that isn't in the list doesn't stop the raise.
  if (auto existing = object->GetComponent<DataGame::SortingOverride>()) {
    if (std::find(sortingOverrides_.begin(), sortingOverrides_.end(), existing) !=
        sortingOverrides_.end())
      return;
  }
  DataGame::SortingUtil::PlaceAbove(object, focusReference_);
  // Looked up again after PlaceAbove, so that an override present only since that call is recorded
  // for ClearFocus too.
  if (auto sortOverride = object->GetComponent<DataGame::SortingOverride>())
    sortingOverrides_.push_back(sortOverride);
}

// Kind 1 goes to the focus holder: the actor's body without a raise, `object` with one. Kinds 2 to
// 5 put `object` back under the home parent, and of these only kind 5 raises it. Other kinds
// change nothing.
void BattleSetup::PlaceForLayout(const Engine::Ref<Engine::GameObject>& object, bool withRaise) {
  Engine::Ref<Engine::GameObject> targetParent;
  if (layoutKind_ == BoardTexts::kFormationKind1) {
    if (!withRaise) {
      if (focusBody_) Reparent(focusBody_, focusHolder_, false);
      return;
    }
    RaiseAbove(object);
    targetParent = focusHolder_;
  } else if (layoutKind_ == BoardTexts::kFormationKind2 ||
             layoutKind_ == BoardTexts::kFormationKind3 ||
             layoutKind_ == BoardTexts::kFormationKind4 ||
             layoutKind_ == BoardTexts::kFormationKind5) {
    if (withRaise && layoutKind_ == BoardTexts::kFormationKind5) RaiseAbove(object);
    targetParent = homeParent_;
  } else {
    return;
  }
  Reparent(Require(object, "PlaceForLayout"), targetParent, false);
}

void BattleSetup::FocusAndMove(const Engine::Ref<Engine::GameObject>& object, float seconds,
                               Engine::Vector3 offset) {
  Require(object, "FocusAndMove");
  RaiseAbove(object);
  if (!focusHolder_) throw Engine::NullReferenceError("BattleSetup.FocusAndMove: no focus holder");
  // Keeps the world position, so the move starts where the object is seen; without that it would
  // jump to the holder at once.
  Reparent(object, focusHolder_, true);
  // Worked out once, at the start: if the holder moves later, the running move doesn't follow it.
  const Engine::Vector3 target = focusHolder_->GetTransform()->Position() + offset;
  StartCoroutine(StartMove(object, target, seconds));
}

void BattleSetup::FocusAndScale(const Engine::Ref<Engine::GameObject>& object,
                                Engine::Vector2 scale) {
  Require(object, "FocusAndScale");
  RaiseAbove(object);
  Reparent(object, focusHolder_, false);
  // Flipped only when the focus is mirrored and on the second side: a scale of (2, 3) becomes (-2,
  // 3) there and stays (2, 3) otherwise.
  const float x = mirror_ && MirroredSide() ? -scale.x : scale.x;
  object->GetTransform()->SetLocalScale(Engine::Vector3(x, scale.y, 1.0f));
}

void BattleSetup::FocusAtHolder(const Engine::Ref<Engine::GameObject>& object,
                                Engine::Vector2 scale, std::int32_t index) {
  const ObjectList& list = MirroredSide() ? mainHolders2_ : mainHolders1_;
  Engine::Ref<Engine::GameObject> holder;
  if (index >= 0 && static_cast<std::size_t>(index) < list.size())
    holder = list[static_cast<std::size_t>(index)];
  // An index outside the list and an empty holder both end at the focus holder. The flip for a
  // mirrored focus happens on that path only; below, the scale is applied as given.
  if (!holder) {
    FocusAndScale(object, scale);
    return;
  }
  Require(object, "FocusAtHolder");
  RaiseAbove(object);
  Reparent(object, holder, false);
  object->GetTransform()->SetLocalScale(Engine::Vector3(scale.x, scale.y, 1.0f));
}

void BattleSetup::FocusPlain(const Engine::Ref<Engine::GameObject>& object) {
  Require(object, "FocusPlain");
  RaiseAbove(object);
  Reparent(object, focusHolder_, false);
}

bool BattleSetup::Present(const Engine::Ref<Engine::GameObject>& object) {
  // A missing object is reported as false, where FocusPlain would throw.
  if (!object) return false;
  FocusPlain(object);
  return true;
}

// Uses the home parent of the latest BeginFocus and puts the object at that parent's origin, not
// at the local position it had earlier.
void BattleSetup::ReturnHome(const Engine::Ref<Engine::GameObject>& object) {
  Require(object, "ReturnHome");
  Reparent(object, homeParent_, false);
  if (auto sortOverride = object->GetComponent<DataGame::SortingOverride>())
    sortOverride->Restore();
}

Engine::Ref<Engine::GameObject> BattleSetup::GetActorHolder() const {
  // The sides are swapped compared with BeginFocus, as the actor stands opposite the target: on
  // the second side, actor slot 0 gives mainHolders1_[0].
  return At(MirroredSide() ? mainHolders1_ : mainHolders2_, actorSlot_);
}

Engine::Ref<Engine::GameObject> BattleSetup::EffectRoot() {
  return effectAnchor_ ? effectAnchor_->GetGameObject() : Engine::Ref<Engine::GameObject>();
}

void BattleSetup::ArrangeAnchors(std::int32_t countA, std::int32_t countB) {
  if (!anchorA_ || !anchorB_)
    throw Engine::NullReferenceError("BattleSetup.ArrangeAnchors: a stage anchor is missing");
  // One unit against one makes 2 and puts the anchors at x -1 and 1; one against two makes 3 and
  // puts them at 0.5 and -0.5. Height and depth come from the base positions.
  const bool few = countA + countB <= 2;
  anchorA_->GetTransform()->SetLocalPosition(
      Engine::Vector3(few ? -1.0f : 0.5f, anchorABase_.y, anchorABase_.z));
  anchorB_->GetTransform()->SetLocalPosition(
      Engine::Vector3(few ? 1.0f : -0.5f, anchorBBase_.y, anchorBBase_.z));
}

void BattleSetup::SetAnchorsX(float xA, float xB) {
  if (!anchorA_ || !anchorB_)
    throw Engine::NullReferenceError("BattleSetup.SetAnchorsX: a stage anchor is missing");
  // Keeps the current y and z, not the base ones, so this works without Register having run.
  const Engine::Vector3 a = anchorA_->GetTransform()->LocalPosition();
  const Engine::Vector3 b = anchorB_->GetTransform()->LocalPosition();
  anchorA_->GetTransform()->SetLocalPosition(Engine::Vector3(xA, a.y, a.z));
  anchorB_->GetTransform()->SetLocalPosition(Engine::Vector3(xB, b.y, b.z));
}

// Object and target are taken by value because the coroutine runs on after FocusAndMove has
// returned.
Engine::Coroutine BattleSetup::StartMove(Engine::Ref<Engine::GameObject> object,
                                         Engine::Vector3 target, float seconds) {
  if (!object) co_return;
  const float distance = Engine::Vector3::Distance(object->GetTransform()->Position(), target);
  // A distance of 4 in 0.5 seconds gives a speed of 8, so a frame of 0.1 seconds moves 0.8. For
  // zero or negative seconds the loop is skipped and the object jumps to the target.
  const float speed = seconds > 0.0f ? distance / seconds : 0.0f;
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    // Tested on every frame, since the object can be destroyed while the coroutine is waiting.
    if (!object) co_return;
    const float delta = Engine::Time::DeltaTime();
    elapsed += delta;
    const Engine::Ref<Engine::Transform> transform = object->GetTransform();
    transform->SetPosition(
        Engine::Vector3::MoveTowards(transform->Position(), target, speed * delta));
    co_yield nullptr;
  }
  // Sets the exact end point, whatever rounding or another mover left over.
  if (object) object->GetTransform()->SetPosition(target);
}

}  // namespace Tarv::Game::BattleView

ENGINE_DEFINE_FIELDS(Tarv::Game::BattleView::BattleSetup)
