/*
 * Runs one opponent slot of a battle: it holds HP, energy and the defeated flag itself, and asks
 * the visual's UnitBehaviour for stats, action picks and animations. LoadVisualAsync fetches a
 * prefab and ends in AttachVisual, which initialises the behaviour and fills both pools from its
 * stats. Until a visual is attached, stat getters and action calls throw, while unset widgets are
 * skipped. A turn goes through OnTurnStart and ChooseAction, and its progress comes back through
 * the end and hit callbacks installed on the behaviour.
 */
#include "Tarv.DataGame/Battle/EnemyUnit.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/World/UnitHighlight.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::DataGame {
namespace Keys = Config::BattleKeys;

namespace {

// The readiness wait polls the behaviour's busy flag this often.
constexpr float kBusyPollSeconds = 0.2f;
// Canvases under the unit sort this far above its group.
constexpr std::int32_t kCanvasOffset = 2;

}  // namespace

EnemyUnit::EnemyUnit() = default;
EnemyUnit::~EnemyUnit() = default;

// ---- set-up ------------------------------------------------------------------------------

void EnemyUnit::Place(std::string_view sideKey, std::int32_t position) {
  // Only an exact FlipSideKey mirrors the unit. What is stored is the facing text, not the key
  // passed in, so GetSideKey answers with FacingTextA or FacingTextB.
  const bool flipped = sideKey == Keys::FlipSideKey;
  sideKey_ = std::string(flipped ? Keys::FacingTextA : Keys::FacingTextB);
  slotNumber_ = position;
  // Positions count from 1 and the index from 0, so position 1 gives index 0. Subtracting in 64
  // bits lets the lowest 32-bit position clamp instead of overflowing.
  slotIndex_ = Engine::ClampToInt32(static_cast<std::int64_t>(position) - 1);
  if (visualRoot_) {
    auto scale = visualRoot_->LocalScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of -1.5 stays -1.5
    // when flipped again and becomes 1.5 on the other side.
    scale.x = flipped ? -std::fabs(scale.x) : std::fabs(scale.x);
    visualRoot_->SetLocalScale(scale);
  }
}

Engine::Task<void> EnemyUnit::LoadVisualAsync(std::string key, StatsModifier modifier) {
  // The unit may be destroyed while the coroutine waits for the prefab, so this reference is
  // tested after the wait before a member is touched.
  Engine::Ref<EnemyUnit> self(this);
  // Each load takes the next number. If load 1 is still waiting when load 2 starts, the counter
  // reads 2 and load 1 leaves without attaching anything.
  const std::uint64_t generation = ++loadGeneration_;
  // Whatever the load brings is held by the unit's object: released when it is destroyed.
  auto scope = Core::AssetLeaseScope::ForGameObject(GetGameObject());
  // Kept in a named local so that it lives until the coroutine ends; a temporary would be gone
  // before the load begins.
  auto restorer = scope->Enter();

  GetGameObject()->SetActive(true);
  if (visual_) Engine::Object::Destroy(visual_);
  // Both references are cleared before the wait, so calls made during the load find no behaviour
  // instead of reaching into a visual that is being destroyed.
  visual_ = Engine::Ref<Engine::GameObject>();
  behaviour_ = Engine::Ref<UnitBehaviour>();
  // A reused slot starts standing again. The pools stay at 0 during the load and are filled by
  // AttachVisual, which does not touch the defeated flag.
  defeated_ = false;
  hp_ = 0;
  energy_ = 0;

  const bool alternative = UnitBehaviour::HasFixedAffix(key);
  // One co_await per statement: g++ 12 mishandles the temporaries of a co_await inside a
  // conditional expression (the loaded prefab's reference was released twice).
  Engine::Ref<Engine::GameObject> prefab;
  if (alternative) {
    prefab = co_await Services::ContentGetters::GetAltUnitPrefabAsync(key);
  } else {
    prefab = co_await Services::ContentGetters::GetUnitPrefabAsync(key);
  }
  // Destroyed meanwhile, or overtaken by a newer load: the result is dropped.
  if (!self || loadGeneration_ != generation) co_return;
  // Tested after the check for an overtaken load, so only a load that is still current reports a
  // missing prefab.
  if (!prefab) {
    throw Engine::InvalidOperationError("EnemyUnit.LoadVisualAsync: no unit prefab for " + key);
  }
  auto visual = Engine::Object::Instantiate(prefab, VisualParent(), false);
  AttachVisual(visual, modifier, alternative);
}

Engine::Ref<Engine::Transform> EnemyUnit::VisualParent() const {
  return visualRoot_ ? visualRoot_ : GetTransform();
}

// Both checks come before any member changes, so a rejected visual leaves the present one in
// place.
void EnemyUnit::AttachVisual(const Engine::Ref<Engine::GameObject>& visual, StatsModifier modifier,
                             bool alternative) {
  if (!visual) throw Engine::ArgumentNullError("EnemyUnit.AttachVisual: visual");
  auto behaviour = visual->GetComponent<UnitBehaviour>();
  if (!behaviour) {
    throw Engine::ArgumentError("EnemyUnit.AttachVisual: " + visual->Name() +
                                " carries no UnitBehaviour");
  }
  // The visual already in place may be attached again; only a different one is destroyed.
  if (visual_ && visual_ != visual) Engine::Object::Destroy(visual_);
  visual_ = visual;
  behaviour_ = behaviour;
  const auto transform = visual->GetTransform();
  if (transform->Parent() != VisualParent()) transform->SetParent(VisualParent(), false);
  // Position and scale are relative to the parent, so they follow the parenting. Mirroring sits on
  // the visual root, so overwriting the visual's own scale does not undo what Place did.
  transform->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
  transform->SetLocalScale(behaviour->GetDisplayScale());

  // Handed over before Init, so the behaviour already has the battle's stream while it
  // initialises.
  behaviour->SetRandomStream(random_);
  behaviour->Init(this, modifier);

  // The label and both pools read the stats, so they must come after Init; Stats throws if there
  // are none by then.
  RefreshNameLabel();
  hp_ = Stats().MaxHp;
  energy_ = Stats().MaxEnergy;
  RefreshHpBar();
  active_ = true;

  Engine::Ref<EnemyUnit> self(this);
  // The unit's OnClicked is looked up at the click, so a handler set after attaching still works.
  // The captured reference makes a click after the unit's destruction do nothing.
  behaviour->OnClicked = [self, alternative] {
    if (alternative || !self) return;
    if (self->OnClicked) self->OnClicked();
  };
}

// A second call does nothing until active_ is set again. That flag is separate from the object's
// own active state: this class's SetActive changes the flag alone.
void EnemyUnit::Despawn() {
  if (!active_) return;
  if (visual_) Engine::Object::Destroy(visual_);
  GetGameObject()->SetActive(false);
  active_ = false;
  HideTargetMarker();
}

// Stored as well as passed on, so it may be called before or after a visual is attached. The
// pointer is not owned.
void EnemyUnit::SetRandomStream(Engine::RandomStream* random) {
  random_ = random;
  if (behaviour_) behaviour_->SetRandomStream(random);
}

// The unit's own stream is made at the first roll without a battle stream and then kept, so its
// sequence continues if the battle stream is taken away later.
Engine::RandomStream& EnemyUnit::Random() {
  if (random_ != nullptr) return *random_;
  if (!ownRandom_) ownRandom_ = std::make_unique<Engine::RandomStream>();
  return *ownRandom_;
}

// ---- class operations --------------------------------------------------------------------

std::shared_ptr<EnemyStats> EnemyUnit::GetDefinition() const {
  // The lenient counterpart of Stats: it answers null without a behaviour, for callers that may
  // ask before a visual is there.
  return behaviour_ ? behaviour_->Stats() : nullptr;
}

const EnemyStats& EnemyUnit::Stats() const {
  if (!behaviour_) throw Engine::NullReferenceError("EnemyUnit " + id_ + ": no unit behaviour");
  const auto& stats = behaviour_->Stats();
  if (!stats) throw Engine::NullReferenceError("EnemyUnit " + id_ + ": no stats");
  return *stats;
}

UnitBehaviour& EnemyUnit::RequireBehaviour() const {
  if (!behaviour_) throw Engine::NullReferenceError("EnemyUnit " + id_ + ": no unit behaviour");
  return *behaviour_;
}

Engine::Ref<Engine::GameObject> EnemyUnit::GetBehaviourObject() const {
  return behaviour_ ? behaviour_->GetGameObject() : Engine::Ref<Engine::GameObject>();
}

std::shared_ptr<DefinitionEntry> EnemyUnit::ChooseAction(bool basic) {
  auto& behaviour = RequireBehaviour();
  auto entry = basic ? behaviour.PickBasicAction() : behaviour.PickAction();
  if (!entry) return nullptr;
  // The cooldown starts when the entry is chosen, not when its animation ends. The entry is then
  // remembered so that PlayAction can play it without picking again.
  behaviour.SetCooldownById(entry->Id, entry->Cooldown);
  chosenForPlay_ = entry;
  behaviour.PlayActionAnimation(entry->AnimKey);
  return entry;
}

std::shared_ptr<DefinitionEntry> EnemyUnit::PickBasicAction() {
  return RequireBehaviour().PickBasicAction();
}

// Each call replaces the previous end action. It lives on the behaviour, so a newly attached
// visual needs it installed again.
void EnemyUnit::SetActionEndCallback(Callback callback) {
  Engine::Ref<EnemyUnit> self(this);
  RequireBehaviour().OnActionEnd = [self, callback = std::move(callback)] {
    // The completion callback is read when the action ends, so one set after this call
    // still replaces the continuation.
    if (self && self->completionCallback_) {
      self->completionCallback_();
    } else if (callback) {
      callback();
    }
  };
}

void EnemyUnit::SetHitCallback(Callback callback) {
  RequireBehaviour().OnHit = std::move(callback);
}

void EnemyUnit::PlayAction(Callback onEnd) {
  // Installed before the animation starts, so that even an end reported at once reaches the
  // callback.
  SetActionEndCallback(std::move(onEnd));
  if (!chosenForPlay_) {
    throw Engine::InvalidOperationError("EnemyUnit " + id_ + ".PlayAction: no action was chosen");
  }
  RequireBehaviour().PlayActionAnimation(chosenForPlay_->AnimKey);
}

void EnemyUnit::RunWhenIdle(Callback callback) {
  if (RequireBehaviour().Busy()) {
    WaitWhileBusy(std::move(callback));
  } else if (callback) {
    callback();
  }
}

// Polls by scheduling itself again while the behaviour is busy. If the flag clears after 0.5 s,
// the callback runs at the check at about 0.6 s; if the behaviour is idle on entry, it runs before
// this method returns. Each scheduled step hands the callback on to the next, so it runs once.
void EnemyUnit::WaitWhileBusy(Callback callback) {
  if (!RequireBehaviour().Busy()) {
    if (callback) callback();
    return;
  }
  Engine::Ref<EnemyUnit> self(this);
  Core::CoroutineHost::RunAfter(
      [self, callback = std::move(callback)]() mutable {
        // A unit destroyed meanwhile has nobody left to wait for.
        if (self) self->WaitWhileBusy(std::move(callback));
      },
      kBusyPollSeconds);
}

void EnemyUnit::MarkAndContinue(const Callback& callback) {
  // Set before the callback runs, so the callback already sees the unit as marked.
  marked_ = true;
  if (callback) callback();
}

void EnemyUnit::RefreshNameLabel() {
  const auto& stats = Stats();
  if (!widgets_.NameLabel) return;
  widgets_.NameLabel->FitSingleLine();
  // The same level-and-name text as every other unit's label ("Lv.5 Brannoc").
  widgets_.NameLabel->SetText(std::string(DataGame::DataGameTexts::kLevelLabelPrefix) +
                              std::to_string(static_cast<std::uint32_t>(stats.Level)) +
                              std::string(DataGame::DataGameTexts::kLevelLabelSeparator) +
                              stats.DisplayName);
}

// 25 HP of 100 fill the bar to 0.25. The ratio is not limited here, so a raw HP above the maximum
// passes a value over 1.
void EnemyUnit::RefreshHpBar() {
  const auto max = static_cast<float>(Stats().MaxHp);
  if (!widgets_.HpBar) return;
  // A maximum of 0 or below would fill the bar with an infinity or NaN: it shows empty.
  widgets_.HpBar->SetFill(max > 0.0f ? static_cast<float>(hp_) / max : 0.0f);
}

// The order read here is the one RestoreSortingOrder returns to. Start calls this, so a sorting
// widget set later needs another call, or the base order stays 0.
void EnemyUnit::InitSorting() {
  if (!widgets_.Sorting) return;
  baseSortingOrder_ = widgets_.Sorting->Order();
  widgets_.Sorting->SyncChildCanvases(kCanvasOffset);
}

// ---- TraitRoller --------------------------------------------------------------------------

bool EnemyUnit::RollTrait(std::string_view key, Engine::RandomStream& random) {
  return RequireBehaviour().RollTrait(key, random);
}

bool EnemyUnit::RollTrait(std::string_view key) {
  return RequireBehaviour().RollTrait(key, Random());
}

// ---- BattleUnit ---------------------------------------------------------------------------

std::int32_t EnemyUnit::GetSpeed() const { return Stats().Speed; }
std::int64_t EnemyUnit::GetMaxHp() const { return Stats().MaxHp; }
std::int64_t EnemyUnit::GetMaxEnergy() const { return Stats().MaxEnergy; }
float EnemyUnit::GetCleanseChance() const { return static_cast<float>(Stats().RecoveryChance); }
float EnemyUnit::GetEvasionChance() const { return static_cast<float>(Stats().EvasionChance); }
float EnemyUnit::GetCritChance() const { return static_cast<float>(Stats().CritChance); }
float EnemyUnit::GetReflectChance() const { return static_cast<float>(Stats().ReflectChance); }
float EnemyUnit::GetAccuracy() const { return static_cast<float>(Stats().Accuracy); }

// The cap is applied before the floor, so even a negative maximum ends at 0. With 30 of 50, a
// delta of 40 gives 50 and a delta of -40 gives 0.
void EnemyUnit::AddEnergy(std::int64_t delta) {
  const std::int64_t max = GetMaxEnergy();
  energy_ = std::max<std::int64_t>(0, std::min(Engine::SaturatingAdd(energy_, delta), max));
}

// From 30 HP, a delta of -50 gives -20, which becomes 0 with the defeated flag set, or 1 when the
// unit is being kept alive. Healing does not clear the flag, and the defeat animation is left to
// the caller.
void EnemyUnit::AddHp(std::int64_t delta) {
  const std::int64_t max = GetMaxHp();
  hp_ = Engine::SaturatingAdd(hp_, delta);
  if (hp_ > max) hp_ = max;
  // Tested after the cap too: a unit whose maximum is 0 or below must fall, not stand at 0.
  if (hp_ < 1) {
    // The guided first battle holds its opponent at 1 until the guide reaches its last step.
    const bool guided =
        Managers::SessionValues::GuidedBattle() && !Managers::SessionValues::GuidedFinish();
    // Two separate rules hold the unit at 1: the guided battle before its last step, and
    // KeepUnitsAlive as long as LetOpponentsFall is off.
    if (guided ||
        (Managers::SessionValues::KeepUnitsAlive() && !Managers::SessionValues::LetOpponentsFall())) {
      hp_ = 1;
    } else {
      hp_ = 0;
      defeated_ = true;
    }
  }
  RefreshHpBar();
}

Engine::Ref<Engine::RectTransform> EnemyUnit::GetHpBarRect() const {
  // The cast gives null both for an unset bar and for a bar of another type, so either case
  // answers with no rectangle.
  const auto* bar = dynamic_cast<const GroupUnitBar*>(widgets_.HpBar.get());
  if (bar == nullptr || !bar->Graphic()) return {};
  return bar->Graphic()->GetTransform().As<Engine::RectTransform>();
}

Engine::Ref<Engine::RectTransform> EnemyUnit::GetHpTextRect() const {
  const auto* label = dynamic_cast<const GroupUnitLabel*>(widgets_.NameLabel.get());
  if (label == nullptr || !label->Label()) return {};
  return label->Label()->GetTransform().As<Engine::RectTransform>();
}

// Neither limits the value nor decides a defeat: SetHp(0) empties the bar but leaves the defeated
// flag as it was.
void EnemyUnit::SetHp(std::int64_t value) {
  hp_ = value;
  RefreshHpBar();
}

void EnemyUnit::ShowPopup(const std::string& message, const std::string& style) {
  auto presenter = Core::SceneReferenceRegistry::GetSlot2();
  if (presenter) presenter->ShowText(popupAnchor_, message, style);
}

void EnemyUnit::ShowDamageNumber(const std::string& number) {
  auto presenter = Core::SceneReferenceRegistry::GetSlot2();
  if (presenter) presenter->ShowNumber(numberAnchor_, number, std::string(Keys::EnemyNumberStyle));
}

void EnemyUnit::ShowCriticalNumber(const std::string& number) {
  auto presenter = Core::SceneReferenceRegistry::GetSlot2();
  if (presenter) {
    presenter->ShowCriticalNumber(numberAnchor_, number, std::string(Keys::EnemyNumberStyle));
  }
}

Engine::Ref<Engine::GameObject> EnemyUnit::GetVisualObject() const { return GetBehaviourObject(); }

Engine::Ref<Engine::GameObject> EnemyUnit::GetGameObject() const {
  // Qualified on purpose: the plain name would call this override again without end.
  return Engine::Component::GetGameObject();
}

// Puts the visual back under its home parent at the origin after it was moved elsewhere. Its scale
// is not reset.
void EnemyUnit::ReturnToHome() {
  if (!behaviour_) return;
  const auto transform = behaviour_->GetTransform();
  transform->SetParent(VisualParent(), false);
  transform->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
}

void EnemyUnit::ReturnToIdle() {
  // A defeated unit keeps its fallen pose, as idling would stand it up again.
  if (!defeated_ && behaviour_) behaviour_->PlayIdle();
}

void EnemyUnit::PlayHurt() { RequireBehaviour().PlayReactionC(); }
void EnemyUnit::PlayDefeat() { RequireBehaviour().PlayReactionA(); }
void EnemyUnit::PlayEvade() { RequireBehaviour().PlayWait(); }

Engine::Vector2 EnemyUnit::GetLocalPosition() const {
  // The slot's own transform, not the visual's, so the answer does not shift while the visual is
  // away from home.
  const auto position = GetTransform()->LocalPosition();
  return Engine::Vector2(position.x, position.y);
}

void EnemyUnit::ShowVisual() {
  if (auto object = GetBehaviourObject()) object->SetActive(true);
}

void EnemyUnit::HideVisual() {
  if (auto object = GetBehaviourObject()) object->SetActive(false);
}

void EnemyUnit::OnTurnStart() {
  auto& behaviour = RequireBehaviour();
  // Cooldowns move on first, so the turn hooks see them as they stand for this turn.
  behaviour.TickCooldowns();
  behaviour.RunTurnHooks();
}

void EnemyUnit::ShowTargetMarker() {
  if (widgets_.TargetMarker) widgets_.TargetMarker->SetShown(true);
}

void EnemyUnit::HideTargetMarker() {
  if (widgets_.TargetMarker) widgets_.TargetMarker->SetShown(false);
}

void EnemyUnit::SetSortingOrder(std::int32_t order) {
  if (!widgets_.Sorting) return;
  // The order is set first because the canvases are placed relative to it: order 10 puts them at
  // 12. The remembered base order is not changed.
  widgets_.Sorting->SetOrder(order);
  widgets_.Sorting->SyncChildCanvases(kCanvasOffset);
}

void EnemyUnit::RestoreSortingOrder() { SetSortingOrder(baseSortingOrder_); }

std::pair<std::string, Engine::Ref<Engine::Object>> EnemyUnit::ShowStatusView() {
  if (!widgets_.StatusView) return {std::string(), nullptr};
  return widgets_.StatusView->Show(hp_, GetMaxHp(), energy_, GetMaxEnergy(), {});
}

bool EnemyUnit::HideStatusView() {
  return widgets_.StatusView ? widgets_.StatusView->Hide() : false;
}

void EnemyUnit::ExtendCooldowns(std::int32_t amount, std::int32_t skillGroup) {
  // An enemy's action set has no skill groups: only the "any group" value reaches it.
  if (skillGroup == -1) RequireBehaviour().AddCooldownToRandomEntry(amount);
}

void EnemyUnit::ShowTargetHighlight() { UnitHighlight::Set(GetBehaviourObject(), false, true); }
// Both flags are passed on each call, so this switches the turn highlight off along with the
// target one.
void EnemyUnit::HideTargetHighlight() { UnitHighlight::Set(GetBehaviourObject(), false, false); }

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::EnemyUnit)
