/*
 * Presents a summoned unit in battle and passes the battle's calls on to its SummonState and
 * SummonActionView. Bind subscribes to the state's HP event, so HP changed through AddHp,
 * TakeDamage or the state itself comes back as a refill of the HP bar. Layout places the view
 * under the home anchor, and RegisterView sets a new view up once the unit is active in play. For
 * an action, PrepareAction saves scale and sorting, KeepWorldScale uses that scale, and
 * RestoreSorting and ReturnHome undo the staging.
 */
#include "Tarv.DataGame/Battle/SummonedUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Tarv::DataGame {
namespace {

namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;

enum PopupKind { kText = 0, kNumber = 1, kCritical = 2 };

std::string LevelLabel(const std::string& name, std::int64_t level) {
  // Levels below 1, including the 0 Bind passes when there is no data, are shown as 1.
  return std::string(Texts::kLevelLabelPrefix) + std::to_string(std::max<std::int64_t>(1, level)) +
         std::string(Texts::kLevelLabelSeparator) + name;
}

float FillOf(std::int64_t hp, std::int64_t maxHp) {
  if (maxHp < 1) return 0.0f;
  // Divided in double, since float would drop digits of large 64-bit HP; only the quotient is
  // narrowed. 30 of 120 gives 0.25.
  const auto fill = static_cast<float>(static_cast<double>(hp) / static_cast<double>(maxHp));
  return std::clamp(fill, 0.0f, 1.0f);
}

}  // namespace

// ---- binding and layout ---------------------------------------------------------------------

void SummonedUnit::Bind(std::shared_ptr<SummonState> state) {
  // Drops the earlier subscription first: hpToken_ holds a single token, and the Add below
  // overwrites it.
  Unsubscribe();
  if (!state) throw Engine::ArgumentNullError("SummonedUnit.Bind: state");
  state_ = std::move(state);
  // The token belongs to this state's event, so the state is remembered beside it for Unsubscribe.
  subscribedState_ = state_;
  // A unit destroyed before its removal message (never awake) is skipped, not reached.
  Engine::Ref<SummonedUnit> self(this);
  hpToken_ = state_->HpChanged.Add([self] {
    if (self) self->OnHpChanged();
  });

  const auto data = state_->GetStateData();
  std::string name;
  // A blank custom name falls back to the definition's display name; with neither, the label shows
  // the level and an empty name.
  if (data && !Engine::Utf8::IsNullOrWhiteSpace(data->CustomName)) {
    name = data->CustomName;
  } else if (state_->Definition()) {
    name = state_->Definition()->DisplayName;
  }
  const std::int64_t level = data ? data->Level : 0;
  if (widgets_.NameLabel) {
    widgets_.NameLabel->FitSingleLine();
    widgets_.NameLabel->SetText(LevelLabel(name, level));
  }
  if (view_) view_->Bind(state_);
  // The event reports later changes only, so the HP the state already has is shown by hand.
  RefreshFill();
}

void SummonedUnit::SetView(Engine::Ref<SummonActionView> view) {
  if (!view) throw Engine::ArgumentNullError("SummonedUnit.SetView: view");
  if (!homeAnchor_)
    throw Engine::InvalidOperationError("SummonedUnit.SetView: the unit has no home anchor");
  view_ = std::move(view);
  // Parented before Layout runs, because Layout looks the view up again among the anchor's
  // children and would not find it elsewhere.
  view_->GetTransform()->SetParent(homeAnchor_, false);
  Layout();
  RegisterView();
}

void SummonedUnit::SetFacing(std::int32_t value) {
  facing_ = value;
  Layout();
}

void SummonedUnit::Layout() {
  CopySortingToCanvases();
  if (homeAnchor_) {
    // Facing 0 mirrors the anchor along x, and what hangs below it is mirrored too, so the view
    // keeps its own base scale.
    homeAnchor_->SetLocalScale(facing_ != 0 ? Engine::Vector3{1.0f, 1.0f, 1.0f}
                                            : Engine::Vector3{-1.0f, 1.0f, 1.0f});
    // Replaces view_ on each layout: with an anchor that has no view below it, view_ becomes
    // empty.
    view_ = homeAnchor_->GetComponentInChildren<SummonActionView>(true);
  }
  if (view_) {
    view_->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    view_->GetTransform()->SetLocalScale(view_->BaseScaleVector());
  }
}

void SummonedUnit::RegisterView() {
  // Setup runs only in play and only for a view other than the last one set up. A call that comes
  // too early does nothing, and Start tries again.
  if (!Engine::Application::IsPlaying() || !IsActiveAndEnabled()) return;
  if (!view_ || view_ == registeredView_) return;
  view_->Setup();
  registeredView_ = view_;
}

void SummonedUnit::Start() {
  Layout();
  RegisterView();
}

void SummonedUnit::OnDestroy() { Unsubscribe(); }

void SummonedUnit::Unsubscribe() {
  if (subscribedState_) subscribedState_->HpChanged.Remove(hpToken_);
  // Cleared after the removal, so a further call, such as OnDestroy after a failed Bind, has
  // nothing left to remove.
  subscribedState_.reset();
}

void SummonedUnit::OnHpChanged() { RefreshFill(); }

void SummonedUnit::RefreshFill() {
  if (state_) SetHpBar(state_->Hp(), state_->MaxHp());
}

void SummonedUnit::SetNameLabel(const std::string& name, std::int64_t level) {
  if (!widgets_.NameLabel) return;
  widgets_.NameLabel->FitSingleLine();
  widgets_.NameLabel->SetText(LevelLabel(name, level));
}

void SummonedUnit::SetHpBar(std::int64_t hp, std::int64_t maxHp) {
  if (widgets_.HpBar) widgets_.HpBar->SetFill(FillOf(hp, maxHp));
}

// ---- staging --------------------------------------------------------------------------------

void SummonedUnit::PrepareAction(const Engine::Ref<Engine::GameObject>& target) {
  if (!view_) throw Engine::NullReferenceError("SummonedUnit.PrepareAction: the unit has no view");
  // KeepWorldScale divides this by the scale of the view's parent at that time, so it has to be
  // read before the view moves to another parent.
  savedWorldScale_ = view_->GetTransform()->LossyScale();
  auto group = view_->GetComponent<Engine::SortingGroup>();
  if (!group) {
    group = view_->GetGameObject()->AddComponent<Engine::SortingGroup>();
    // A group added here starts disabled. That is the state saved below, so RestoreSorting leaves
    // it disabled again.
    group->SetEnabled(false);
  }
  // Saved even without a target, so RestoreSorting can follow in either case. Call it before the
  // next PrepareAction, or the staged values are saved as the ones to return to.
  actionSorting_ = ActionSorting{group, group->SortingLayerName(), group->SortingOrder(),
                                 group->SortAtRoot(), group->Enabled()};
  if (!target) return;
  const auto targetGroup = target->GetComponentInParent<Engine::SortingGroup>(true);
  if (!targetGroup) return;
  group->SetEnabled(true);
  group->SetSortAtRoot(true);
  group->SetSortingLayerName(targetGroup->SortingLayerName());
  // The target's layer and one order higher put the view in front of it: order 5 gives 6.
  group->SetSortingOrder(targetGroup->SortingOrder() + 1);
}

void SummonedUnit::KeepWorldScale() {
  if (!view_) return;
  const auto transform = view_->GetTransform();
  const auto parent = transform->Parent();
  const Engine::Vector3 parentScale = parent ? parent->LossyScale() : Engine::Vector3{1, 1, 1};
  const Engine::Vector3 base = view_->BaseScaleVector();
  // An axis the parent scales to 0 cannot be divided, so it takes the base scale. Otherwise a
  // saved 1.5 under a parent of 0.5 becomes 3, and under a mirrored parent of -1 it becomes -1.5,
  // which keeps the saved facing.
  const float x = parentScale.x == 0.0f ? base.x : savedWorldScale_.x / parentScale.x;
  const float y = parentScale.y == 0.0f ? base.y : savedWorldScale_.y / parentScale.y;
  transform->SetLocalScale({x, y, 1.0f});
}

void SummonedUnit::RestoreSorting() {
  if (!actionSorting_) return;
  // The group may be gone by now. The saved values are dropped either way, so a second call does
  // nothing.
  if (auto& group = actionSorting_->group) {
    group->SetSortingLayerName(actionSorting_->layer);
    group->SetSortingOrder(actionSorting_->order);
    group->SetSortAtRoot(actionSorting_->sortAtRoot);
    group->SetEnabled(actionSorting_->enabled);
  }
  actionSorting_.reset();
}

void SummonedUnit::ReturnHome() {
  if (!view_) return;
  // The view is asked first; the steps below place it by hand only when it answers false.
  if (view_->RestoreHome()) return;
  const auto transform = view_->GetTransform();
  if (homeAnchor_) transform->SetParent(homeAnchor_, false);
  // Set after the parent, since local values are relative to it.
  transform->SetLocalPosition({0.0f, 0.0f, 0.0f});
  transform->SetLocalRotation(Engine::Quaternion::Identity());
  transform->SetLocalScale(view_->BaseScaleVector());
}

bool SummonedUnit::ResetToIdle() {
  if (!view_) return false;
  view_->ReleaseProp();
  const bool restored = view_->RestoreHome();
  // ResetPose clears the busy state and plays the idle state when the view has one; the
  // prop and the pose are already back, so its own release and restore change nothing.
  view_->ResetPose();
  // With an idle state the reset counts as done; without one, the answer is whether the view was
  // restored home.
  return view_->HasIdleState ? true : restored;
}

void SummonedUnit::CopySortingToCanvases() {
  Engine::Ref<Engine::SortingGroup> chosen;
  Engine::Ref<Engine::SortingGroup> outermost;
  // Walks from the unit up to the root. The nearest enabled group that sorts at root wins and ends
  // the walk; otherwise the last enabled one found, the outermost, is used.
  for (auto transform = GetTransform(); transform; transform = transform->Parent()) {
    const auto group = transform->GetGameObject()->GetComponent<Engine::SortingGroup>();
    if (!group || !group->Enabled()) continue;
    if (group->SortAtRoot()) {
      chosen = group;
      break;
    }
    outermost = group;
  }
  if (!chosen) chosen = outermost;
  // Without an enabled group the canvases keep the sorting they have.
  if (!chosen) return;
  CopySortingToCanvas(labelCanvas_, *chosen);
  CopySortingToCanvas(fillCanvas_, *chosen);
}

void SummonedUnit::CopySortingToCanvas(const Engine::Ref<Engine::Canvas>& canvas,
                                       const Engine::SortingGroup& group) {
  if (!canvas) return;
  canvas->SetOverrideSorting(false);
  canvas->SetSortingLayerName(group.SortingLayerName());
  canvas->SetSortingOrder(group.SortingOrder());
}

// ---- BattleUnit -----------------------------------------------------------------------------

std::string SummonedUnit::GetSideKey() const {
  return std::string(facing_ != 0 ? Keys::FacingTextB : Keys::FacingTextA);
}

std::int32_t SummonedUnit::GetSpeed() const {
  const std::int64_t speed = state_ ? state_->Speed() : 0;
  // The state's speed is 64-bit. A missing state, 0 or a negative speed answers 1, and larger
  // values stop at the 32-bit maximum.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(speed, 1, std::numeric_limits<std::int32_t>::max()));
}

// A unit without a state has 0 HP and so counts as defeated.
bool SummonedUnit::IsDefeated() const { return GetHp() < 1; }

void SummonedUnit::SetDefeated(bool value) {
  // Only true has an effect; false does not revive the unit.
  if (value && state_) state_->SetHp(0);
}

std::int64_t SummonedUnit::GetMaxHp() const { return state_ ? state_->MaxHp() : 0; }
std::int64_t SummonedUnit::GetMaxEnergy() const { return state_ ? state_->MaxSecondPool() : 0; }
std::int64_t SummonedUnit::GetEnergy() const { return state_ ? state_->SecondPool : 0; }
std::int64_t SummonedUnit::GetHp() const { return state_ ? state_->Hp() : 0; }

std::int32_t SummonedUnit::GetLevel() const {
  // GetStateData copies the whole record to read one field, which costs more than the readers that
  // ask the state directly.
  const auto data = state_ ? state_->GetStateData() : nullptr;
  const std::int64_t level = data ? data->Level : 0;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(level, 1, std::numeric_limits<std::int32_t>::max()));
}

void SummonedUnit::AddEnergy(std::int64_t delta) {
  if (!state_) return;
  const std::int64_t current = state_->SecondPool;
  // Saturating: a huge delta must not wrap past the bounds.
  std::int64_t next = 0;
  // The sign of delta tells which bound was passed. Without overflow the last line does the
  // limiting: 90 of 100 plus 25 gives 100, and minus 200 gives 0.
  if (__builtin_add_overflow(current, delta, &next))
    next = delta > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
  // The max with 0 comes last, so a negative maximum ends at 0; std::clamp may not be given
  // crossed bounds.
  state_->SecondPool = std::max<std::int64_t>(0, std::min(state_->MaxSecondPool(), next));
}

void SummonedUnit::AddHp(std::int64_t delta) {
  // Heals only: a negative delta is ignored and does not act as damage.
  if (!state_ || delta <= 0) return;
  std::int64_t next = 0;
  if (__builtin_add_overflow(state_->Hp(), delta, &next))
    next = std::numeric_limits<std::int64_t>::max();
  state_->SetHp(next);
}

void SummonedUnit::TakeDamage(std::int64_t amount) {
  if (!state_ || amount < 1) return;
  // The difference may fall below 0: 30 HP minus 50 gives -20, which the state stores as 0.
  state_->SetHp(state_->Hp() - amount);  // Hp >= 0 and amount >= 1: no overflow.
}

void SummonedUnit::SetHp(std::int64_t value) {
  // Only raises HP. A value at or below the current one is ignored, so lowering it goes through
  // TakeDamage or SetDefeated.
  if (state_ && state_->Hp() < value) state_->SetHp(value);
}

void SummonedUnit::SetEnergy(std::int64_t value) {
  if (!state_) return;
  // This pool raises no event, unlike HP, so whoever displays it has to read it again.
  state_->SecondPool = std::max<std::int64_t>(0, std::min(state_->MaxSecondPool(), value));
}

void SummonedUnit::ShowAt(const Engine::Ref<Engine::Transform>& anchor, const std::string& text,
                          const std::string& style, int kind) const {
  // Looked up on each call and not kept; when the registry has none, the popup is dropped.
  auto presenter = Core::SceneReferenceRegistry::GetSlot2();
  if (!presenter) return;
  switch (kind) {
    case kText:
      presenter->ShowText(anchor, text, style);
      break;
    case kNumber:
      presenter->ShowNumber(anchor, text, style);
      break;
    // Takes every kind other than kText and kNumber, not just kCritical.
    default:
      presenter->ShowCriticalNumber(anchor, text, style);
      break;
  }
}

void SummonedUnit::ShowPopup(const std::string& message, const std::string& style) {
  ShowAt(popupAnchor_, message, style, kText);
}

void SummonedUnit::ShowDamageNumber(const std::string& number) {
  ShowAt(numberAnchor_, number, std::string(Texts::kGaugeStyleText), kNumber);
}

void SummonedUnit::ShowCriticalNumber(const std::string& number) {
  // Uses the same anchor and style as a plain damage number; the kind alone tells them apart.
  ShowAt(numberAnchor_, number, std::string(Texts::kGaugeStyleText), kCritical);
}

Engine::Ref<Engine::GameObject> SummonedUnit::GetVisualObject() const {
  return view_ ? view_->GetGameObject() : Engine::Ref<Engine::GameObject>();
}

Engine::Ref<Engine::GameObject> SummonedUnit::GetGameObject() const {
  // Qualified, since a plain GetGameObject() would call this function again without end.
  return Engine::Behaviour::GetGameObject();
}

// This and the next two only play the view's reaction. They leave HP alone and do nothing without
// a view.
void SummonedUnit::PlayHurt() {
  if (view_) view_->PlayHurt();
}
void SummonedUnit::PlayDefeat() {
  if (view_) view_->PlayDefeat();
}
void SummonedUnit::PlayEvade() {
  if (view_) view_->PlayEvade();
}

Engine::Vector2 SummonedUnit::GetLocalPosition() const {
  // Takes the transform's Position(), not its local position, and drops z.
  const Engine::Vector3 position = GetTransform()->Position();
  return {position.x, position.y};
}

std::int64_t SummonedUnit::GetAttack() const {
  // A negative stored attack reads as 0.
  return state_ ? std::max<std::int64_t>(0, state_->Attack()) : 0;
}

float SummonedUnit::GetEvasionChance() const {
  const auto data = state_ ? state_->GetStateData() : nullptr;
  // The stored chance is returned as it is, without limits; 0 stands in when no state is bound.
  return data ? data->EvasionChance : 0.0f;
}

float SummonedUnit::GetCritChance() const {
  const auto data = state_ ? state_->GetStateData() : nullptr;
  return data ? data->CritChance : 0.0f;
}

void SummonedUnit::ShowVisual() {
  if (view_) view_->GetGameObject()->SetActive(true);
}

void SummonedUnit::HideVisual() {
  // Switches off the view's object only. The unit keeps its state and its HP subscription, so the
  // bar still follows changes.
  if (view_) view_->GetGameObject()->SetActive(false);
}

}  // namespace Tarv::DataGame
