/*
 * Puts a unit's prefab instance under its root and passes actions, poses and status changes on to
 * it. The visual is either a SummonActionView or a UnitBehaviour, and the methods branch on which
 * one is held. SpawnAsync loads the content, Configure checks and stores the request, Spawn builds
 * the instance, and InitVisualOnce finishes it once the object is active. An action runs through
 * ResolveAction, PrepareAction and PlayAction; ReturnHome then undoes the changes to parent, pose
 * and sorting. actionSorting_ is filled from PrepareAction to that return and so marks an action
 * under way. Despawn clears the visual, after which the unit can be spawned again.
 */
#include "Tarv.DataGame/Board/BoardUnit.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/SummonActionView.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/World/SortingUtil.h"
#include "Tarv.DataGame/World/TextFitting.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;
using Services::ContentGetters;

constexpr std::int32_t kChildCanvasOffset = 2;
// Used only for summons, whose two popup anchors are placed on their own in ResortCanvases.
constexpr std::int32_t kAnchorCanvasOffset = 3;

// The match is exact; Configure rejects a request of any other kind.
bool IsKnownKind(const std::string& kind) {
  return kind == Keys::SummonKind || kind == Keys::AltUnitKind || kind == Keys::StandardKind;
}

}  // namespace

// ---- ActionSpec and ActionCatalog

bool ActionSpec::IsAllEnemies() const {
  // Two spellings of the style count as the same target.
  return TargetStyle == Keys::TargetAllEnemies || TargetStyle == Keys::TargetAllEnemiesAlias;
}
bool ActionSpec::IsOwnerAimed() const { return TargetStyle == Keys::TargetOwner; }
bool ActionSpec::IsSelfAimed() const { return TargetStyle == Keys::TargetSelf; }

// Takes the number after the prefix and builds the state name from it: the prefix followed by 12
// gives SkillAnimationKey(12). An id without the prefix, or with a rest that does not parse as a
// 32-bit number, gives none.
std::optional<std::string> ActionCatalog::AnimationKeyForSkillId(const std::string& id) {
  const std::string_view prefix = Keys::SkillIdPrefix;
  if (id.empty() || !id.starts_with(prefix)) return std::nullopt;
  const std::optional<std::int32_t> number =
      Engine::NumberFormat::TryParseInt32(std::string_view(id).substr(prefix.size()));
  if (!number) return std::nullopt;
  return SummonSkillDefinition::SkillAnimationKey(*number);
}

// ---- spawning

void BoardUnit::SetReferences(const References& references) {
  // The root is the one reference Spawn insists on. The others may stay empty: label, bar and
  // marker are then skipped, and popups fall back to the unit's own transform.
  root_ = references.root;
  label_ = references.label;
  fillImage_ = references.fillImage;
  popupAnchor_ = references.popupAnchor;
  numberAnchor_ = references.numberAnchor;
  marker_ = references.marker;
}

Engine::Task<void> BoardUnit::SpawnAsync(BoardSpawnRequest request, bool trackCounters) {
  // Tested after the loads, because the unit can be destroyed while they run; the spawn is then
  // dropped without an error.
  Engine::Ref<BoardUnit> self(this);
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(GetGameObject());
  Core::LeaseScopeRestorer entered = scope->Enter();
  if (request.Kind == Keys::SummonKind) {
    // Both loads are requested before either is awaited, so the prefab request does not have to
    // wait for the definition to arrive.
    ContentGetters::Load<ContentGetters::OtherDefinition> definitionLoad =
        ContentGetters::GetSummonDefinitionAsync(request.ContentKey);
    ContentGetters::Load<Engine::GameObject> prefabLoad =
        ContentGetters::GetSummonPrefabAsync(request.ContentKey);
    Engine::Ref<ContentGetters::OtherDefinition> definition = co_await std::move(definitionLoad);
    Engine::Ref<Engine::GameObject> prefab = co_await std::move(prefabLoad);
    if (!self) co_return;
    // The cast is not checked here; Spawn throws for an empty definition or one with another Id.
    Spawn(request, trackCounters, definition.As<SummonDefinition>(), prefab);
    co_return;
  }
  // One co_await per statement: g++ 12 miscounts what a conditional of two awaits holds.
  Engine::Ref<Engine::GameObject> prefab;
  // The key decides which prefab is loaded, not request.Kind.
  if (Data::TextUtil::HasFixedAffix(request.ContentKey)) {
    prefab = co_await ContentGetters::GetAltUnitPrefabAsync(request.ContentKey);
  } else {
    prefab = co_await ContentGetters::GetUnitPrefabAsync(request.ContentKey);
  }
  if (!self) co_return;
  Spawn(request, trackCounters, nullptr, prefab);
}

// Reuses the stored unit id, so the unit must have been configured before, and it must hold no
// visual, or Configure throws. Despawn fits in between: it drops the visual but keeps the id.
Engine::Task<void> BoardUnit::SpawnAltAsync(std::string key, std::string name, std::int32_t level) {
  BoardSpawnRequest request;
  request.Kind = std::string(Keys::AltUnitKind);
  request.ContentKey = std::move(key);
  request.Name = std::move(name);
  request.Level = level;
  request.UnitId = unitId_;
  return SpawnAsync(std::move(request), false);
}

// All checks come before the first assignment, so a rejected request changes nothing. No visual is
// made here, so this can also run ahead of Spawn, which calls it again.
void BoardUnit::Configure(const BoardSpawnRequest& request, bool trackCounters) {
  if (HasVisual()) throw Engine::InvalidOperationError(std::string(Texts::kBoardUnitSpawnedTwice));
  if (request.UnitId.empty() || request.ContentKey.empty() || !IsKnownKind(request.Kind)) {
    throw Engine::ArgumentError(std::string(Texts::kBoardUnitBadRequest) + request.Kind);
  }
  kind_ = request.Kind;
  unitId_ = request.UnitId;
  extra_ = request.Extra;
  contentKey_ = request.ContentKey;
  trackCounters_ = trackCounters;
  // Only summons take their fill and counters from the request; other units get a full bar at the
  // end of Spawn.
  if (IsSummonKind()) {
    SetFill(request.Fill);
    if (trackCounters_) {
      SetCounters(request.CounterA, request.CounterB);
    } else {
      SetCounters(std::nullopt, std::nullopt);
    }
  }
}

void BoardUnit::Spawn(const BoardSpawnRequest& request, bool trackCounters,
                      const Engine::Ref<SummonDefinition>& definition,
                      const Engine::Ref<Engine::GameObject>& prefab) {
  if (!root_ || !prefab) {
    throw Engine::InvalidOperationError(std::string(Texts::kBoardUnitNoPrefab) +
                                        request.ContentKey);
  }
  if (HasVisual()) throw Engine::InvalidOperationError(std::string(Texts::kBoardUnitSpawnedTwice));
  // Has to run before the checks below, since IsSummonKind reads the kind stored here. If one of
  // them throws, the unit is configured but still has no visual, so another Spawn is possible.
  Configure(request, trackCounters);
  const bool summon = IsSummonKind();
  if (summon) {
    if (!definition || definition->Id != request.ContentKey) {
      throw Engine::ArgumentError(std::string(Texts::kBoardUnitWrongDefinition) +
                                  request.ContentKey);
    }
    // Tested on the prefab rather than on the copy, so that a wrong prefab leaves no instance
    // behind in the scene.
    if (!prefab->GetComponent<SummonActionView>()) {
      throw Engine::ArgumentError(std::string(Texts::kBoardUnitNotASummon) + request.ContentKey);
    }
  } else if (!prefab->GetComponent<UnitBehaviour>()) {
    throw Engine::ArgumentError(std::string(Texts::kBoardUnitNotAUnit) + request.ContentKey);
  }
  definition_ = definition;
  Engine::Ref<Engine::GameObject> instance =
      Engine::Object::Instantiate(prefab, root_->GetTransform(), false);
  if (summon) {
    summonView_ = instance->GetComponent<SummonActionView>();
    summonView_->SetDefinition(definition);
    // The visual can be parented elsewhere when the unit goes, so the handlers test their
    // reference before using it.
    summonView_->OnReturned = [self = Engine::Ref<BoardUnit>(this)] {
      if (self) self->OnVisualReturned();
    };
    // The parent at the place of arrival may have another scale, so the size is corrected there.
    summonView_->OnArrived = [self = Engine::Ref<BoardUnit>(this)] {
      if (self) self->KeepWorldScale();
    };
  } else {
    behaviour_ = instance->GetComponent<UnitBehaviour>();
    behaviour_->OnClicked = [self = Engine::Ref<BoardUnit>(this)] {
      if (self) self->visualEvent_.Invoke();
    };
  }
  // Needs summonView_ or behaviour_ to be set already; without a visual it returns at once.
  ReturnHome();
  if (label_) {
    FitSingleLine(*label_);
    label_->SetText(std::string(Texts::kLevelLabelPrefix) + std::to_string(request.Level) +
                    std::string(Texts::kLevelLabelSeparator) + request.Name);
  }
  if (!summon) SetFill(1.0f);
  HideMarker();
  ResortCanvases();
  // Does nothing while the object is inactive, as it is after Despawn. InitVisualOnce then has to
  // be called again once the unit is active.
  InitVisualOnce();
}

void BoardUnit::InitVisualOnce() {
  // visualReady_ is set only at the end, so a call that comes too early can be repeated and a call
  // after success has no effect.
  if (visualReady_ || !HasVisual() || !GetGameObject()->ActiveInHierarchy()) return;
  if (summonView_) {
    summonView_->Setup();
  } else {
    Engine::Ref<Engine::Animator> animator =
        behaviour_->GetGameObject()->GetComponent<Engine::Animator>();
    if (animator && behaviour_->PlayIdleOnStart()) {
      animator->Play(std::string(Keys::IdleState), 0, 0.0f);
    }
    behaviour_->BindClickButton();
  }
  visualReady_ = true;
}

void BoardUnit::Despawn() {
  // The HasVisual test matters: without a visual, VisualObject returns the unit's own object, and
  // that would be destroyed instead.
  if (Engine::Ref<Engine::GameObject> visual = HasVisual() ? VisualObject() : nullptr) {
    Engine::Object::Destroy(visual);
  }
  summonView_.Reset();
  behaviour_.Reset();
  definition_.Reset();
  // Cleared directly, because SetDefeated cannot take a summon's defeat back.
  defeated_ = false;
  visualReady_ = false;
  hasFill_ = false;
  SetCounters(std::nullopt, std::nullopt);
  HideMarker();
  GetGameObject()->SetActive(false);
}

void BoardUnit::OnDestroy() {
  // The handlers are dropped first, so that a visual still playing does not call into a unit that
  // is going away.
  if (behaviour_) {
    behaviour_->OnClicked = nullptr;
    behaviour_->OnHit = nullptr;
    behaviour_->OnActionEnd = nullptr;
  }
  if (summonView_) {
    summonView_->OnHit = nullptr;
    summonView_->OnFinished = nullptr;
    summonView_->OnReturned = nullptr;
    summonView_->OnArrived = nullptr;
  }
  // A visual lent to the stage is no longer under this unit: it would outlive it.
  const Engine::Ref<Engine::Transform> own = GetTransform();
  auto destroyIfAway = [&](const Engine::Ref<Engine::GameObject>& visual) {
    if (visual && !visual->GetTransform()->IsChildOf(own)) Engine::Object::Destroy(visual);
  };
  if (summonView_) destroyIfAway(summonView_->GetGameObject());
  if (behaviour_) destroyIfAway(behaviour_->GetGameObject());
}

// ---- actions

std::shared_ptr<SummonSkillRecord> BoardUnit::FindSummonSkill(const std::string& key) const {
  if (!definition_) return nullptr;
  // Empty list entries are skipped and the first matching id wins. Each call builds a new record
  // around the shared definition.
  for (const Engine::Ref<SummonSkillDefinition>& skill : definition_->SkillDefinitions) {
    if (skill && skill->SkillIdText() == key) return std::make_shared<SummonSkillRecord>(skill);
  }
  return nullptr;
}

// A summon's action comes from its definition's skills. For other units a catalog entry wins, and
// failing that a state name derived from the key. None means that the unit has no such action.
std::optional<ActionSpec> BoardUnit::ResolveAction(const std::string& key) const {
  if (IsSummonKind()) {
    std::shared_ptr<SummonSkillRecord> skill = FindSummonSkill(key);
    if (!skill) return std::nullopt;
    ActionSpec action;
    action.Key = key;
    action.Name = skill->Name().value_or(std::string());
    action.AnimationState = skill->AnimationKey();
    if (skill->PresentationKey()) action.PresentationKey = *skill->PresentationKey();
    action.TargetStyle = skill->TargetStyle();
    // Moved last, since the lines above still read through the pointer.
    action.Skill = std::move(skill);
    return action;
  }
  if (!behaviour_) return std::nullopt;
  Engine::Ref<EnemyStatsSource> settings = behaviour_->Settings();
  if (Engine::Ref<ActionCatalog> catalog =
          behaviour_->GetGameObject()->GetComponent<ActionCatalog>()) {
    for (const ActionSpec& entry : catalog->Actions) {
      // An entry without an animation state does not end the search: a later entry with the same
      // key, or the derived state below, can still serve.
      if (entry.Key != key || entry.AnimationState.empty()) continue;
      ActionSpec action = entry;
      action.Skill = nullptr;
      if (settings) action.Name = settings->FindText(key, action.Name);
      return action;
    }
  }
  std::optional<std::string> derived = ActionCatalog::AnimationKeyForSkillId(key);
  Engine::Ref<Engine::Animator> animator = behaviour_->Animator();
  // The derived name follows a pattern only, so it is accepted only if layer 0 of the animator
  // really has that state.
  if (!derived || !animator || !animator->RuntimeAnimatorController() ||
      !animator->HasState(0, Engine::Animator::StringToHash(*derived))) {
    return std::nullopt;
  }
  ActionSpec action;
  action.Key = key;
  action.Name = settings ? settings->FindText(key, key) : key;
  action.AnimationState = *derived;
  return action;
}

// Saves the visual's scale and sorting, then lifts it above the target. ReturnHome or
// RestoreActionSorting belongs between two calls; otherwise the raised values would be saved as
// the original ones.
void BoardUnit::PrepareAction(const ActionSpec& action,
                              const Engine::Ref<Engine::GameObject>& target) {
  if (!target) throw Engine::ArgumentNullError("BoardUnit.PrepareAction: no target");
  Engine::Ref<Engine::GameObject> visual = VisualObject();
  // Taken before the visual is moved to another parent; KeepWorldScale works from it.
  savedWorldScale_ = visual->GetTransform()->LossyScale();
  Engine::Ref<Engine::SortingGroup> group = visual->GetComponent<Engine::SortingGroup>();
  if (!group) {
    group = visual->AddComponent<Engine::SortingGroup>();
    // A group added here starts disabled, so the state saved next is "off" and restoring turns it
    // off again.
    group->SetEnabled(false);
  }
  actionSorting_ = SavedSorting{group, group->SortingLayerID(), group->SortingOrder(),
                                group->SortAtRoot(), group->Enabled()};
  if (Engine::Ref<Engine::SortingGroup> above =
          target->GetComponentInParent<Engine::SortingGroup>(true)) {
    group->SetEnabled(true);
    group->SetSortAtRoot(true);
    group->SetSortingLayerID(above->SortingLayerID());
    // One above the target's group: a target at order 10 puts the visual at 11 in the same layer.
    // If the target has no group, the sorting stays as it was.
    group->SetSortingOrder(above->SortingOrder() + 1);
  }
  if (summonView_ && action.Skill) summonView_->BeginAction(action.Skill.get(), sideKey_);
}

void BoardUnit::KeepWorldScale() {
  // The saved scale only means something during an action, and a filled actionSorting_ is the sign
  // of one.
  if (!HasVisual() || !actionSorting_) return;
  Engine::Ref<Engine::Transform> visual = VisualObject()->GetTransform();
  Engine::Ref<Engine::Transform> parent = visual->Parent();
  const Engine::Vector3 parentScale =
      parent ? parent->LossyScale() : Engine::Vector3(1.0f, 1.0f, 1.0f);
  const Engine::Vector3 base = BaseScale();
  // Dividing by the parent's scale cancels it: a saved 2 under a parent of 0.5 becomes a local 4,
  // and a saved -2 under -1 becomes 2. A parent scale of 0 cannot be divided by, so that axis
  // takes the base scale.
  visual->SetLocalScale({parentScale.x == 0.0f ? base.x : savedWorldScale_.x / parentScale.x,
                         parentScale.y == 0.0f ? base.y : savedWorldScale_.y / parentScale.y,
                         1.0f});
}

void BoardUnit::PlayAction(const ActionSpec& action) {
  if (summonView_) {
    summonView_->PlayAction(action.AnimationState, action.TargetStyle == Keys::TargetOwner,
                            sideKey_);
  } else if (behaviour_) {
    behaviour_->PlayActionAnimation(action.AnimationState);
  }
}

// A bare state name carries no target style, so the flag that PlayAction derives from it is always
// false here.
void BoardUnit::PlayState(const std::string& name) {
  if (summonView_) {
    summonView_->PlayAction(name, false, sideKey_);
  } else if (behaviour_) {
    behaviour_->PlayActionAnimation(name);
  }
}

// Plays at the unit's own place, even if the visual was lent out. It does not set defeated_; that
// takes SetDefeated or UpdateFromState.
void BoardUnit::PlayDefeat() {
  ReturnHome();
  if (summonView_) {
    summonView_->PlayDefeat();
  } else if (behaviour_) {
    behaviour_->PlayReactionA();
  }
}

// Unlike PlayDefeat, this and PlayHurt leave the visual where it stands, so they can play in the
// middle of an action.
void BoardUnit::PlayEvade() {
  if (summonView_) {
    summonView_->PlayEvade();
  } else if (behaviour_) {
    behaviour_->PlayWait();
  }
}

void BoardUnit::PlayHurt() {
  if (summonView_) {
    summonView_->PlayHurt();
  } else if (behaviour_) {
    behaviour_->PlayReactionC();
  }
}

void BoardUnit::ResetPose() {
  // A defeated unit keeps its last pose instead of going back to idle.
  if (defeated_) return;
  ReturnHome();
  if (summonView_) {
    summonView_->ResetPose();
  } else if (behaviour_) {
    behaviour_->PlayIdle();
  }
}

// Also ends the action: once the sorting is restored, KeepWorldScale has no effect until the next
// PrepareAction.
void BoardUnit::ReturnHome() {
  if (!HasVisual()) return;
  // Runs before the transform is written, so the values set below are the ones that remain.
  if (summonView_) summonView_->RestoreHome();
  Engine::Ref<Engine::Transform> visual = VisualObject()->GetTransform();
  if (root_) visual->SetParent(root_->GetTransform(), false);
  visual->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  visual->SetLocalRotation(Engine::Quaternion::Identity());
  visual->SetLocalScale(BaseScale());
  RestoreActionSorting();
}

// ---- state shown

void BoardUnit::UpdateFromState(const BoardUnitState& state) {
  // Checked first, so a state meant for another unit changes nothing here.
  if (state.UnitId != unitId_) {
    throw Engine::ArgumentError(std::string(Texts::kBoardUnitForeignState) + state.UnitId);
  }
  // For a summon, defeat sticks: after one state with Defeated true, a later one with false still
  // leaves it defeated until Despawn. Other units follow the state both ways.
  defeated_ = IsSummonKind() ? (state.Defeated || defeated_) : state.Defeated;
  SetFill(defeated_ ? 0.0f : state.Fill);
  if (trackCounters_) {
    SetCounters(state.CounterA, state.CounterB);
  } else {
    SetCounters(std::nullopt, std::nullopt);
  }
}

void BoardUnit::SetFill(float value) {
  hasFill_ = true;
  // Held between 0 and 1, so 1.3 becomes 1 and -0.2 becomes 0, while a defeated unit shows 0
  // whatever is passed. The value is kept even without a bar image.
  fillValue_ = defeated_ ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  if (fillImage_) {
    fillImage_->SetEnabled(true);
    fillImage_->SetFillAmount(fillValue_);
  }
}

void BoardUnit::SetDefeated(bool value) {
  // Leaves the bar alone; the next SetFill or UpdateFromState brings it to 0.
  defeated_ = IsSummonKind() ? (value || defeated_) : value;
}

void BoardUnit::SetSideText(std::string text) {
  sideKey_ = std::string(text == Texts::kFlipSideKey ? Texts::kFacingTextA : Texts::kFacingTextB);
  // The flip key mirrors the root on x, and the visual beneath it turns along. The summon view
  // gets the new side key only with the next action, so the side should be set before one starts.
  if (root_) {
    root_->GetTransform()->SetLocalScale(
        Engine::Vector3(text == Texts::kFlipSideKey ? -1.0f : 1.0f, 1.0f, 1.0f));
  }
  sideText_ = std::move(text);
}

void BoardUnit::ShowMarker() {
  // Summons never show the marker, though HideMarker works for either kind.
  if (marker_ && !IsSummonKind()) marker_->SetActive(true);
}

void BoardUnit::HideMarker() {
  if (marker_) marker_->SetActive(false);
}

void BoardUnit::SetInteractable(bool value) {
  // Only a UnitBehaviour can be clicked; for a summon this has no effect.
  if (behaviour_) behaviour_->SetClickable(value);
}

void BoardUnit::AttachVisualTo(const Engine::Ref<Engine::Transform>& parent) {
  // The local values are kept, so the visual takes the same offset under the new parent.
  // ReturnHome brings it back.
  if (HasVisual()) VisualObject()->GetTransform()->SetParent(parent, false);
}

void BoardUnit::SetActionSortingOrder(std::int32_t order) {
  if (actionSorting_ && actionSorting_->group) actionSorting_->group->SetSortingOrder(order);
}

void BoardUnit::RestoreActionSorting() {
  if (!actionSorting_) return;
  // The group may have gone with its object; the saved record is dropped all the same. Once it is
  // dropped, a second restore does nothing.
  if (const Engine::Ref<Engine::SortingGroup>& group = actionSorting_->group) {
    group->SetSortingLayerID(actionSorting_->layer);
    group->SetSortingOrder(actionSorting_->order);
    group->SetSortAtRoot(actionSorting_->sortAtRoot);
    group->SetEnabled(actionSorting_->enabled);
  }
  actionSorting_.reset();
}

void BoardUnit::ShowVisual() {
  if (HasVisual()) VisualObject()->SetActive(true);
}

void BoardUnit::HideVisual() {
  // Without the test, VisualObject would return the unit itself and the whole unit would be
  // switched off.
  if (HasVisual()) VisualObject()->SetActive(false);
}

// The handler goes onto the current visual, so call this after the spawn, and again after a new
// one. It reads the stored callback when the event comes.
void BoardUnit::SetOnFinished(Callback callback) {
  finishedCallback_ = std::move(callback);
  Callback handler = [self = Engine::Ref<BoardUnit>(this)] {
    if (!self) return;
    // Swallows a single finish event and clears the flag, so the next one reaches the callback.
    if (self->skipNextFinished_) {
      self->skipNextFinished_ = false;
      return;
    }
    if (self->finishedCallback_) self->finishedCallback_();
  };
  if (summonView_) {
    summonView_->OnFinished = std::move(handler);
  } else if (behaviour_) {
    behaviour_->OnActionEnd = std::move(handler);
  }
}

// Given directly to the visual and not kept here: without a visual the callback is dropped, and a
// new visual needs it set again.
void BoardUnit::SetOnHit(Callback callback) {
  if (summonView_) {
    summonView_->OnHit = std::move(callback);
  } else if (behaviour_) {
    behaviour_->OnHit = std::move(callback);
  }
}

Engine::Ref<Engine::Transform> BoardUnit::AnchorOr(
    const Engine::Ref<Engine::Transform>& anchor) const {
  return anchor ? anchor : GetTransform();
}

void BoardUnit::ShowPopup(const std::string& text, const std::string& style) {
  // Unlike BoardPlayerView, a unit without a registered presenter shows no popup and raises no
  // error.
  if (auto presenter = Core::SceneReferenceRegistry::GetSlot2()) {
    presenter->ShowText(AnchorOr(popupAnchor_), text, style);
  }
}

void BoardUnit::ShowNumberPopup(std::int64_t value) {
  if (auto presenter = Core::SceneReferenceRegistry::GetSlot2()) {
    presenter->ShowNumber(AnchorOr(numberAnchor_), std::to_string(value),
                          std::string(Texts::kGaugeStyleText));
  }
}

void BoardUnit::ShowCriticalNumberPopup(std::int64_t value) {
  if (auto presenter = Core::SceneReferenceRegistry::GetSlot2()) {
    presenter->ShowCriticalNumber(AnchorOr(numberAnchor_), std::to_string(value),
                                  std::string(Texts::kGaugeStyleText));
  }
}

void BoardUnit::ResortCanvases() {
  const Engine::Ref<Engine::Component> self(this);
  // Summon canvases are synced with offset 0, and their two anchors are then lifted on their own.
  // The kind decides this, so Configure must have run first.
  SortingUtil::SyncChildCanvases(self, IsSummonKind() ? 0 : kChildCanvasOffset);
  if (!IsSummonKind()) return;
  Engine::Ref<Engine::SortingGroup> group = GetComponent<Engine::SortingGroup>();
  if (numberAnchor_) SortingUtil::PlaceCanvasAbove(numberAnchor_, group, kAnchorCanvasOffset);
  if (popupAnchor_) SortingUtil::PlaceCanvasAbove(popupAnchor_, group, kAnchorCanvasOffset);
}

// ---- accessors

Engine::Ref<Engine::GameObject> BoardUnit::VisualObject() const {
  if (summonView_) return summonView_->GetGameObject();
  if (behaviour_) return behaviour_->GetGameObject();
  // The fallback is the unit itself, so callers that destroy, hide or move the result have to test
  // HasVisual first.
  return GetGameObject();
}

Engine::Ref<Engine::Transform> BoardUnit::RootTransform() const {
  return root_ ? root_->GetTransform() : nullptr;
}

bool BoardUnit::HasVisual() const { return summonView_ || behaviour_; }

// Reads the stored kind, not the visual: it is already true after Configure and stays true after
// Despawn.
bool BoardUnit::IsSummonKind() const { return kind_ == Keys::SummonKind; }

// The size at rest, which ReturnHome sets and KeepWorldScale falls back on.
Engine::Vector3 BoardUnit::BaseScale() const {
  if (summonView_) return summonView_->BaseScaleVector();
  if (behaviour_) return behaviour_->GetDisplayScale();
  return {1.0f, 1.0f, 1.0f};
}

void BoardUnit::SetCounters(std::optional<std::int32_t> a, std::optional<std::int32_t> b) {
  counterA_ = a;
  counterB_ = b;
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ActionCatalog)
ENGINE_DEFINE_FIELDS(Tarv::DataGame::BoardUnit)
