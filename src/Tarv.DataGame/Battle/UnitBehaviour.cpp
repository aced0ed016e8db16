#include "Tarv.DataGame/Battle/UnitBehaviour.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/WeightedPick.h"
#include "Tarv.DataGame/Figures/SpriteSwap.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/anim/Animator.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Debug.h"
#include "engine/ui/Button.h"

namespace Tarv::DataGame {
namespace Keys = Config::BattleKeys;

namespace {

// The timed stand-ins of an action whose state does not play: the hit, then the end.
constexpr float kFallbackHitSeconds = 0.8f;
constexpr float kFallbackEndSeconds = 0.8f;
// Reactions: the wait when the state is missing (per reaction) or not animated at all.
constexpr float kReactionSeconds = 0.7f;
// Used by PlayReactionC when its animated flag is on but the state is missing; with the flag off
// it waits kReactionSeconds like the others.
constexpr float kHurtMissingSeconds = 1.0f;

}  // namespace

UnitBehaviour::UnitBehaviour() = default;
UnitBehaviour::~UnitBehaviour() = default;

bool UnitBehaviour::HasFixedAffix(std::string_view key) {
  return Data::TextUtil::HasFixedAffix(key);
}

// ---- anchors -------------------------------------------------------------------------------

namespace {

// An assigned registry wins over one on the unit's own object. The result can be null, in which
// case the four anchor methods do nothing.
template <typename Registry>
Engine::Ref<Registry> RegistryOf(const Engine::Ref<Registry>& set, const Engine::Behaviour& owner) {
  return set ? set : owner.GetComponent<Registry>();
}

}  // namespace

void UnitBehaviour::MoveToAnchor(std::string_view key) {
  if (auto registry = RegistryOf(anchorsA_, *this)) registry->MoveToAnchor(key);
}

void UnitBehaviour::UseAnchor(std::string_view key) {
  if (auto registry = RegistryOf(anchorsB_, *this)) registry->UseAnchor(key);
}

void UnitBehaviour::AttachToAnchorA() {
  if (auto registry = RegistryOf(anchorsA_, *this)) registry->AttachCurrent();
}

void UnitBehaviour::AttachToAnchorB() {
  if (auto registry = RegistryOf(anchorsB_, *this)) registry->AttachCurrent();
}

// ---- set-up ------------------------------------------------------------------------------

void UnitBehaviour::Init(EnemyUnit* unit, const StatsModifier& modifier) {
  animator_ = GetComponent<Engine::Animator>();
  actionSet_ = GetComponent<ContentDefinition>();
  unit_ = unit != nullptr ? Engine::Ref<EnemyUnit>(unit) : Engine::Ref<EnemyUnit>();

  // Without a settings asset the record starts empty; a modifier (the set-up screens' data)
  // then fills it.
  stats_ = settings_ ? EnemyStats::FromSource(*settings_, statsFlag_, useRotation_)
                     : std::make_shared<EnemyStats>();
  // FromSource takes both flags as arguments; the empty record needs them copied by hand. This
  // happens before the modifier runs, so the modifier sees them and has the last word.
  if (!settings_) {
    stats_->StatsFlag = statsFlag_;
    stats_->UseRotation = useRotation_;
  }
  // The returned record replaces the one passed in and may be a different object. A null result is
  // refused before stats_ is overwritten.
  if (modifier) {
    auto modified = modifier(stats_);
    if (!modified) {
      throw Engine::NullReferenceError("UnitBehaviour.Init: the stats modifier returned no record");
    }
    stats_ = std::move(modified);
  }

  if (!actionSet_) {
    throw Engine::NullReferenceError("UnitBehaviour.Init: no action set (ContentDefinition) on " +
                                     GetGameObject()->Name());
  }
  // The set receives the record only after the modifier has run; handed over earlier, it could
  // keep one that has since been replaced.
  actionSet_->SetStats(stats_);
  actionSet_->BuildEntries();

  PlayIdle();
  // Units whose key has the fixed affix get no click listener here.
  if (!HasFixedAffix(stats_->Key)) BindClickButton();
}

// Clears unit_ and leaves stats_ and the action set untouched, so PickAction and RunTurnHooks
// throw afterwards.
void UnitBehaviour::InitForDisplay() {
  animator_ = GetComponent<Engine::Animator>();
  unit_ = Engine::Ref<EnemyUnit>();
  PlayIdle();
  BindClickButton();
}

// The second path is tried only when the first child is absent. A first child without a Button
// ends the search, and the unit is then simply not clickable.
void UnitBehaviour::BindClickButton() {
  const auto transform = GetTransform();
  auto child = transform->Find(Keys::ButtonPathA);
  if (!child) child = transform->Find(Keys::ButtonPathB);
  clickButton_ = child ? child->GetComponent<Engine::Button>() : Engine::Ref<Engine::Button>();
  if (!clickButton_) return;
  clickButton_->OnClick().AddListener(
      Engine::UiEvent::Listener::Bind(this, &UnitBehaviour::RaiseClicked));
}

void UnitBehaviour::SetClickable(bool clickable) {
  if (clickButton_) clickButton_->SetInteractable(clickable);
}

// Hides the placeholder only when an appearance can be applied, because ApplyAppearanceAsync
// returns early without one and would never show it again. A child that was already inactive is
// not remembered, so it stays inactive later.
void UnitBehaviour::HideDefaultChild() {
  if (!HasAppearanceSource()) return;
  auto child = GetTransform()->Find(Keys::DefaultChildPath);
  if (!child || !child->GetGameObject()->ActiveSelf()) return;
  child->GetGameObject()->SetActive(false);
  hiddenChild_ = child;
}

bool UnitBehaviour::HasAppearanceSource() const {
  return settings_ && settings_->Appearance && settings_->Appearance->RuntimeKeyIsValid();
}

// The unit can be destroyed while the look loads, so members are touched after the await only
// through the self reference. A failure is held back until the placeholder is restored, then
// rethrown to the awaiting caller.
Engine::Task<void> UnitBehaviour::ApplyAppearanceAsync() {
  if (!HasAppearanceSource()) co_return;
  Engine::Ref<UnitBehaviour> self(this);
  auto host = GetComponent<SpriteSwapHost>();
  if (!host) host = GetGameObject()->AddComponent<SpriteSwapHost>();
  const auto reference = settings_->Appearance;
  std::exception_ptr failure;
  try {
    co_await host->ApplyReference(reference);
  } catch (...) {
    failure = std::current_exception();
  }
  // The placeholder comes back whatever the outcome, once the look is (or failed to be) on.
  if (self && hiddenChild_) hiddenChild_->GetGameObject()->SetActive(true);
  if (self) hiddenChild_ = Engine::Ref<Engine::Transform>();
  if (failure) std::rethrow_exception(failure);
}

// Hands no task back; a caller that needs the outcome awaits ApplyAppearanceAsync instead.
void UnitBehaviour::ApplyAppearance() { ApplyAppearanceAsync().Forget(); }

// An assigned stream comes first, and the unit does not own it, so it must outlive the draws made
// here. Otherwise a private stream is created at the first draw and kept.
Engine::RandomStream& UnitBehaviour::Random() {
  if (random_ != nullptr) return *random_;
  if (!ownRandom_) ownRandom_ = std::make_unique<Engine::RandomStream>();
  return *ownRandom_;
}

// ---- animation ---------------------------------------------------------------------------

bool UnitBehaviour::HasState(std::string_view state) const {
  return animator_ && animator_->HasState(0, Engine::Animator::StringToHash(state));
}

void UnitBehaviour::WarnMissingState(std::string_view state) {
  Engine::Debug::LogWarning(std::string(Keys::WarnMissingStatePrefix) + std::string(state) +
                                std::string(Keys::WarnMissingStateSuffix),
                            this);
}

void UnitBehaviour::PlayIdle() {
  // A visual without an animator has no idle to play; the battle does not need one.
  if (playIdleOnStart_ && animator_) animator_->Play(Keys::IdleState, 0, 0.0f);
}

// When the state plays, this method raises neither hit nor end itself. Otherwise it schedules
// both, with a warning only if animation was wanted and the state is missing.
void UnitBehaviour::PlayActionAnimation(std::string_view state) {
  // A play replaces the timed stand-ins of the one before, as the animator's Play replaces
  // its state: the action reports one hit and one end, whoever played it last.
  const std::uint64_t generation = ++playGeneration_;
  if (animateActions_ && HasState(state)) {
    currentState_ = std::string(state);
    animator_->Play(state, 0, 0.0f);
    return;
  }
  if (animateActions_) WarnMissingState(state);

  Engine::Ref<UnitBehaviour> self(this);
  // Example: a play at 0 s takes generation 5 and another at 0.5 s takes 6. The callback due at
  // 0.8 s finds 6 instead of 5 and stops, so only the second play reports, with its hit at 1.3 s
  // and its end at 2.1 s.
  Core::CoroutineHost::RunAfter(
      [self, generation] {
        if (!self || self->playGeneration_ != generation) return;
        if (self->OnHit) self->OnHit();
        Core::CoroutineHost::RunAfter(
            [self, generation] {
              // Checked again because the hit handler, or anything else in the wait between, may
              // have started another play or destroyed the unit.
              if (!self || self->playGeneration_ != generation) return;
              if (self->OnActionEnd) self->OnActionEnd();
            },
            kFallbackEndSeconds);
      },
      kFallbackHitSeconds);
}

// OnActionEnd is read when the time is up, so a handler assigned during the wait is the one
// called.
void UnitBehaviour::RaiseActionEndAfter(float seconds) {
  Engine::Ref<UnitBehaviour> self(this);
  Core::CoroutineHost::RunAfter(
      [self] {
        if (self) self->RaiseActionEnd();
      },
      seconds);
}

void UnitBehaviour::PlayStateOrFallback(std::string_view state, float fallbackSeconds) {
  if (HasState(state)) {
    animator_->Play(state, 0, 0.0f);
    return;
  }
  WarnMissingState(state);
  RaiseActionEndAfter(fallbackSeconds);
}

// Two different gaps are covered: a unit not animated for this reaction waits silently for the
// common time, while one that should have the state but lacks it logs a warning and waits
// missingSeconds.
void UnitBehaviour::PlayReaction(bool animated, std::string_view state, float missingSeconds) {
  if (animated) {
    PlayStateOrFallback(state, missingSeconds);
  } else {
    RaiseActionEndAfter(kReactionSeconds);
  }
}

void UnitBehaviour::PlayReactionA() {
  PlayReaction(hasReactionA_, Keys::DefeatState, kReactionSeconds);
}

void UnitBehaviour::PlayWait() { PlayReaction(hasWaitState_, Keys::WaitState, kReactionSeconds); }

void UnitBehaviour::PlayReactionC() {
  PlayReaction(hasReactionC_, Keys::HurtState, kHurtMissingSeconds);
}

void UnitBehaviour::StopAnimation() {
  if (animator_) animator_->StopPlayback();
}

void UnitBehaviour::RaiseHit() {
  if (OnHit) OnHit();
}

void UnitBehaviour::RaiseActionEnd() {
  if (OnActionEnd) OnActionEnd();
}

void UnitBehaviour::RaiseClicked() {
  if (OnClicked) OnClicked();
}

// Registry slot 3 may be empty, and then nothing is presented; FocusLeave follows the same rule.
void UnitBehaviour::FocusPresent() {
  auto focus = Core::SceneReferenceRegistry::GetSlot3();
  if (focus) focus->Present(GetGameObject());
}

void UnitBehaviour::FocusLeave() {
  auto focus = Core::SceneReferenceRegistry::GetSlot3();
  if (focus) focus->Leave(GetGameObject());
}

// ---- action choice and cooldowns --------------------------------------------------------

const ContentDefinition::EntryList& UnitBehaviour::Entries() const {
  if (!actionSet_) throw Engine::NullReferenceError("UnitBehaviour: no action set");
  return actionSet_->Entries();
}

// The basic action is whichever entry stands first, so the order of the set matters. Null means
// disabled or still cooling down, and chosenEntry_ then keeps the earlier pick. The disabled check
// comes first, so a disabled unit gets null even from an empty set.
std::shared_ptr<DefinitionEntry> UnitBehaviour::PickBasicAction() {
  if (IsDisabled()) return nullptr;
  const auto& entries = Entries();
  if (entries.empty()) {
    throw Engine::IndexOutOfRangeError("UnitBehaviour.PickBasicAction: the action set is empty");
  }
  const auto& first = entries.front();
  if (!first) throw Engine::NullReferenceError("UnitBehaviour.PickBasicAction: no first entry");
  if (first->CooldownLeft > 0) return nullptr;
  chosenEntry_ = first;
  return first;
}

// Tries a low-HP entry first, then filters the ready entries and lets the rotation or the weights
// decide. Null means nothing was eligible; chosenEntry_ is then left unchanged.
std::shared_ptr<DefinitionEntry> UnitBehaviour::PickAction() {
  if (!unit_) throw Engine::NullReferenceError("UnitBehaviour.PickAction: no battle unit");
  if (!stats_) throw Engine::NullReferenceError("UnitBehaviour.PickAction: no stats");
  const std::int64_t cur = unit_->GetHp();
  // Halved as an integer below: with a maximum of 101, 50 HP counts as low and 51 does not. The
  // extra cur < max test keeps a maximum of 0 from counting as low at 0 HP.
  const std::int32_t max = stats_->MaxHp;
  const auto& entries = Entries();

  // Low HP: the first ready low-HP entry wins outright, disabled or not.
  if (cur <= max / 2 && cur < max) {
    for (const auto& entry : entries) {
      if (entry && entry->LowHealth && entry->CooldownLeft < 1) {
        chosenEntry_ = entry;
        return entry;
      }
    }
  }

  const bool disabled = IsDisabled();
  // Strictly above 90%: with a maximum of 200, 180 HP is not near full but 181 is. Between half
  // and this limit, low-HP entries compete with the rest.
  const bool nearFull = static_cast<double>(cur) > static_cast<double>(max) * 0.9;
  DefinitionEntryList candidates;
  for (const auto& entry : entries) {
    if (!entry || entry->CooldownLeft >= 1) continue;
    // Being disabled narrows the choice rather than ending the turn: entries neither restricted
    // nor basic stay available.
    if (disabled && (entry->Restricted || entry->Basic)) continue;
    if (nearFull) {
      if (entry->LowHealth) continue;
      // One healing line is enough to drop the whole entry; an entry without an effect list
      // passes.
      if (entry->Effects &&
          std::any_of(entry->Effects->begin(), entry->Effects->end(),
                      [](const EntryRequirement& line) { return line.Key == Keys::HealEffect; })) {
        continue;
      }
    }
    candidates.push_back(entry);
  }
  if (candidates.empty()) return nullptr;

  // Only the weighted pick is given the random stream, so a unit on rotation does not advance it
  // here.
  auto result = stats_->UseRotation ? WeightedPick::PickByOrder(candidates)
                                    : WeightedPick::PickWeighted(&candidates, Random());
  chosenEntry_ = result;
  return result;
}

bool UnitBehaviour::IsDisabled() const {
  auto table = Core::SceneReferenceRegistry::GetSlot1();
  // Without a status table nothing can disable the unit (a visual outside the battle).
  if (!table) return false;
  // Required only once a status table exists, so a visual outside the battle gets its answer
  // without a unit.
  if (!unit_) throw Engine::NullReferenceError("UnitBehaviour.IsDisabled: no battle unit");
  const std::string id = unit_->GetId();
  for (const auto key : {Keys::DisablingDebuffA, Keys::DisablingDebuffB}) {
    auto entry = table->FindDebuff(id, std::string(key));
    // A listed debuff whose count has fallen to 0 no longer disables.
    if (entry && entry->Count > 0) return true;
  }
  return false;
}

// The first entry with the id is changed, and the value is stored as given, without a clamp. The
// returned entry is the set's own, and null means no entry has that id.
std::shared_ptr<DefinitionEntry> UnitBehaviour::SetCooldownById(std::int32_t id,
                                                                std::int32_t value) {
  for (const auto& entry : Entries()) {
    if (entry && entry->Id == id) {
      entry->CooldownLeft = value;
      return entry;
    }
  }
  return nullptr;
}

// Entries that are ready now are in the draw too, so a positive delta can put one on cooldown.
void UnitBehaviour::AddCooldownToRandomEntry(std::int32_t delta) {
  DefinitionEntryList open;
  for (const auto& entry : Entries()) {
    if (entry && !entry->Restricted && !entry->Basic) open.push_back(entry);
  }
  if (open.empty()) return;
  const auto& entry =
      open[static_cast<std::size_t>(Random().Range(0, static_cast<std::int32_t>(open.size())))];
  // Summed in 64 bits: a large delta must neither wrap nor pass the 32-bit range.
  const std::int64_t sum = static_cast<std::int64_t>(entry->CooldownLeft) + delta;
  // A cooldown of 2 with a delta of -5 gives -3 and is stored as 0; one already at 2147483647
  // stays there when raised.
  entry->CooldownLeft = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// Stops at 0, the value the picks treat as ready: an entry set to 2 can be picked again after two
// ticks.
void UnitBehaviour::TickCooldowns() {
  for (const auto& entry : Entries()) {
    if (entry && entry->CooldownLeft > 0) --entry->CooldownLeft;
  }
}

void UnitBehaviour::RunTurnHooks() {
  if (!actionSet_) throw Engine::NullReferenceError("UnitBehaviour.RunTurnHooks: no action set");
  if (!unit_) throw Engine::NullReferenceError("UnitBehaviour.RunTurnHooks: no battle unit");
  // Iterates over a copy, so a callback that changes the set's trigger list does not disturb the
  // loop.
  const ContentDefinition::TriggerList triggers = actionSet_->Triggers();
  for (const auto& trigger : triggers) {
    if (!trigger || trigger->Fired || !trigger->Callback) continue;
    // Fired is not set here; the callback gets the trigger itself and can mark it, and an unmarked
    // one runs again at the next call. HP and energy are read afresh per trigger, so later ones
    // see what earlier ones changed.
    trigger->Callback(TriggerInfo{unit_->GetHp(), unit_->GetEnergy()}, *trigger);
  }
}

// The first trait with the key decides, and later duplicates are not rolled. A missing trait fails
// without using the stream, which the caller supplies in place of the unit's own.
bool UnitBehaviour::RollTrait(std::string_view key, Engine::RandomStream& random) const {
  if (!stats_) throw Engine::NullReferenceError("UnitBehaviour.RollTrait: no stats");
  if (!stats_->Traits) return false;
  for (const auto& trait : *stats_->Traits) {
    if (trait.Key != key) continue;
    // 0 fails and 100 succeeds without a draw.
    return Libs::RandomUtil::RollPercentInt(random, trait.Chance);
  }
  return false;
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::UnitBehaviour)
