/*
 * Runs one party unit in battle, joining a profile that holds its stats, a figure that plays its
 * animations, optional and required widgets, and the HP and energy kept here. Widgets, figure and
 * home anchor come first, then Init and Place, then SetProfileAsync, which fills the pools,
 * initialises the skill picker Place may have made and marks the unit ready. Traits are looked up
 * by rebuilding the effect list from the profile's three sources, leaving out source C while it is
 * suppressed. HP and energy changes of the player's own units are also published on the event bus.
 */
#include "Tarv.DataGame/Battle/PartyUnit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.Data/StatLine.h"
#include "Tarv.Data/WeaponDefinition.h"
#include "Tarv.DataGame/Battle/AutoSkillPicker.h"
#include "Tarv.DataGame/Battle/SkillSetBuilder.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.DataGame/Battle/UnitPopupTexts.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/UnitFigure.h"
#include "Tarv.DataGame/World/UnitHighlight.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::DataGame {
namespace {

// The weapon the item of the weapon slot (the profile's SourceC) makes: its attack numbers and
// presentation, the item's id as the effect prefab's content key; none for no item or an item
// that is no weapon (an empty slot's stand-in among them), which arms nobody.
std::optional<WeaponRecord> WeaponOfItem(const Data::EffectSource* source) {
  const auto* item = dynamic_cast<const Data::WeaponDefinition*>(source);
  if (item == nullptr) return std::nullopt;
  WeaponRecord weapon;
  weapon.BaseDamage = item->BaseDamage;
  weapon.LevelScaled = item->LevelScaled;
  weapon.RequiredLevel = item->RequiredLevel;
  // An item without an id still arms the unit, with an empty content key.
  weapon.ContentKey = item->Id.value_or(std::string());
  weapon.WeaponKind = item->WeaponKind;
  weapon.HasEffectPrefab = item->HasEffectPrefab;
  weapon.PresentationKey = item->PresentationKey;
  return weapon;
}

namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;

// Distances above the sorting group's order: with the group at 10, child canvases sit at 12 and
// popup canvases at 30, so popups cover the unit's other canvases.
constexpr std::int32_t kChildCanvasOffset = 2;
constexpr std::int32_t kPopupCanvasOffset = 20;
constexpr float kScaleOfFigure = 0.52f;
constexpr float kPausePollSeconds = 0.5f;

std::string Text(std::string_view view) { return std::string(view); }

// Builds names such as "PartyUnit.AddHp", so a shared helper's error still tells which operation
// needed the missing part.
std::string StepName(std::string_view step) { return "PartyUnit." + std::string(step); }

// The gain popup of an HP amount: a prefixed number from 0 on, the gain style above 0.
std::pair<std::string, std::string> HpGainPopupTexts(std::int32_t amount) {
  return UnitPopupTexts::HpGain(amount);
}

std::shared_ptr<Data::EffectRecord> RecordOf(const Engine::Ref<Data::EffectDefinition>& d) {
  // A destroyed definition stays in the list as a null element: callers skip it.
  if (!d) return nullptr;
  // Each call makes a new record, so changing the numbers in one leaves the definition and other
  // lists untouched.
  return std::make_shared<Data::EffectRecord>(d->Key, d->Turns, d->Value, d->Chance, d->ExtraA,
                                              d->ExtraB, d->Params, d->Tag);
}

void AppendRecords(Data::EffectRecordList& list, const Engine::Ref<Data::EffectSource>& source) {
  // A missing source adds nothing. Callers that cannot do without a source test for it before
  // coming here.
  if (!source) return;
  for (const auto& definition : source->Effects) list.push_back(RecordOf(definition));
}

// Looked up at each use, so a newly registered service is picked up at once and no reference to an
// old one is kept.
Core::IStatusTableSlot& StatusQuery(std::string_view step) {
  auto slot = Core::SceneReferenceRegistry::GetSlot1();
  if (!slot)
    throw Engine::NullReferenceError(StepName(step) +
                                     ": no status query service is registered (slot 1)");
  return *slot.Get();
}

BattleHost& Host(std::string_view step) {
  auto slot = Core::SceneReferenceRegistry::GetSlot0();
  // The slot may hold an object that is no BattleHost; it is then reported in the same way as an
  // empty slot.
  auto* host = slot ? dynamic_cast<BattleHost*>(slot.Get()) : nullptr;
  if (host == nullptr)
    throw Engine::NullReferenceError(StepName(step) + ": no battle host is registered (slot 0)");
  return *host;
}

}  // namespace

PartyUnit::PartyUnit() = default;
PartyUnit::~PartyUnit() = default;

// ==== scene setup ===========================================================================

void PartyUnit::SetFigure(Engine::Ref<Engine::Component> figure) {
  // A wrong component is refused here, where the mistake is made, and not at the first animation.
  // Null is accepted and clears the figure.
  if (figure && dynamic_cast<UnitFigure*>(figure.Get()) == nullptr)
    throw Engine::ArgumentError("PartyUnit.SetFigure: the component is no unit figure");
  figure_ = std::move(figure);
}

void PartyUnit::SetPopupAnchor(Engine::Ref<Engine::Transform> anchor) {
  popupAnchor_ = std::move(anchor);
}

void PartyUnit::SetNumberAnchor(Engine::Ref<Engine::Transform> anchor) {
  numberAnchor_ = std::move(anchor);
}

void PartyUnit::SetWidgets(UnitWidgets widgets) {
  widgets_ = std::move(widgets);
  // The order a unit goes back to is its group's own.
  if (widgets_.Sorting) savedSortingOrder_ = widgets_.Sorting->Order();
}

// Covers a picker that exists already; one made later receives the stored stream in
// ChooseAutomatically.
void PartyUnit::SetRandomStream(Engine::RandomStream* random) {
  random_ = random;
  if (skillPicker_) skillPicker_->SetRandomStream(random);
}

// ==== own operations ========================================================================

void PartyUnit::Init() {
  if (!widgets_.Sorting)
    throw Engine::NullReferenceError("PartyUnit.Init: the unit has no sorting group");
  savedSortingOrder_ = widgets_.Sorting->Order();
  ApplyCanvasSorting();
  HookButton();
}

void PartyUnit::Place(const std::string& sideText, std::int32_t position) {
  const bool flipped = sideText == Texts::kFlipSideKey;
  // The facing text is stored, not the side text passed in. A text other than kFlipSideKey counts
  // as unflipped.
  sideKey_ = Text(flipped ? Keys::FacingTextA : Keys::FacingTextB);
  slotNumber_ = position;
  slotIndex_ = position - 1;
  if (!homeAnchor_)
    throw Engine::NullReferenceError("PartyUnit.Place: the unit has no home anchor");
  // The mirroring is put on the home anchor and not on the figure, so the figure can keep a
  // positive scale. The absolute value keeps a second Place on the same side from flipping it
  // back.
  const auto home = homeAnchor_->GetTransform();
  Engine::Vector3 scale = home->LocalScale();
  scale.x = flipped ? -std::fabs(scale.x) : std::fabs(scale.x);
  home->SetLocalScale(scale);
  FigureTransform("Place")->SetLocalScale({kScaleOfFigure, kScaleOfFigure, 1.0f});
  // On the flipped side, position 1 gets no picker here while position 2 does; on the other side
  // position 1 gets one too. Code below tells the two kinds of unit apart by whether skillPicker_
  // is set.
  if (flipped && position == 1) return;  // the player's leader chooses by hand
  ChooseAutomatically();
}

// Reuses a picker already on the object, so repeated calls add no second one. SetProfileAsync is
// what initialises it, so this belongs before that call.
void PartyUnit::ChooseAutomatically() {
  skillPicker_ = Behaviour::GetGameObject()->GetComponent<AutoSkillPicker>();
  if (!skillPicker_) skillPicker_ = Behaviour::GetGameObject()->AddComponent<AutoSkillPicker>();
  skillPicker_->SetRandomStream(random_);
}

Engine::Task<void> PartyUnit::SetProfileAsync(std::shared_ptr<Managers::UnitProfile> profile) {
  // Stored before the figure is dressed, because everything after the wait reads the profile
  // through RequireProfile.
  profile_ = std::move(profile);
  co_await RequireFigure("SetProfileAsync").ApplyProfileAsync(profile_);
  auto& bound = RequireProfile("SetProfileAsync");
  // The unit starts with full pools. They are set before the bar is refreshed, which would
  // otherwise show the old HP against the new maximum.
  hp_ = bound.MaxHp;
  energy_ = bound.MaxEnergy;
  RefreshNameLabel();
  RefreshHpBar();
  if (!widgets_.Badge)
    throw Engine::NullReferenceError("PartyUnit.SetProfileAsync: the unit has no badge");
  widgets_.Badge->SetIndex(bound.BadgeIndex);
  // Gathered from all three sources with no regard to suppression, unlike GetEffectSources, which
  // decides about source C on each call.
  cachedDefinitions_ =
      StatFormulas::GatherEffects(bound.SourceC(), bound.SourceB(), bound.SourceA());
  weapon_ = WeaponOfItem(bound.SourceC().Get());
  // The picker is given this unit, so it is initialised only after the pools, cached definitions
  // and weapon are in place.
  if (skillPicker_) co_await skillPicker_->InitAsync(this);
  // Set after the last wait, so code testing the flag does not take a half prepared unit for a
  // ready one. An exception on the way leaves the flag as it was.
  isReady_ = true;
  UnitHighlight::Set(highlightObject_, false, false);
}

// Level 5 and the name Brannoc give "Lv.5 Brannoc". A profile without a name leaves the part after
// the separator empty.
void PartyUnit::RefreshNameLabel() {
  auto& profile = RequireProfile("RefreshNameLabel");
  if (!widgets_.NameLabel)
    throw Engine::NullReferenceError("PartyUnit.RefreshNameLabel: the unit has no name label");
  widgets_.NameLabel->FitSingleLine();
  widgets_.NameLabel->SetText(Text(Texts::kLevelLabelPrefix) + std::to_string(profile.Level) +
                              Text(Texts::kLevelLabelSeparator) + profile.Name.value_or(""));
  widgets_.NameLabel->ApplyColour(profile.ColourName);
}

void PartyUnit::RefreshHpBar() {
  auto& profile = RequireProfile("RefreshHpBar");
  if (!widgets_.HpBar)
    throw Engine::NullReferenceError("PartyUnit.RefreshHpBar: the unit has no HP bar");
  // A maximum below 1 (bad content) shows an empty bar rather than a division by zero.
  widgets_.HpBar->SetFill(
      profile.MaxHp < 1 ? 0.0f : static_cast<float>(hp_) / static_cast<float>(profile.MaxHp));
}

// Has to run again whenever the group's order changes, because the canvases are placed at offsets
// from the order the group has at that moment.
void PartyUnit::ApplyCanvasSorting() {
  if (!widgets_.Sorting)
    throw Engine::NullReferenceError("PartyUnit.ApplyCanvasSorting: the unit has no sorting group");
  widgets_.Sorting->SyncChildCanvases(kChildCanvasOffset);
  widgets_.Sorting->PlaceCanvasAbove(popupAnchor_, kPopupCanvasOffset);
  widgets_.Sorting->PlaceCanvasAbove(numberAnchor_, kPopupCanvasOffset);
}

void PartyUnit::HookButton() {
  // The button is optional. The handler holds a reference instead of a bare pointer, so a click
  // after the unit's destruction does nothing.
  if (!widgets_.ActionButton) return;
  Engine::Ref<PartyUnit> self(this);
  widgets_.ActionButton->AddClickHandler([self] {
    if (self) self->OnClicked();
  });
}

void PartyUnit::DisableButton() {
  if (widgets_.ActionButton) widgets_.ActionButton->Disable();
}

void PartyUnit::OnClicked() {
  // Read at the click, so the action can be set or replaced after the button was hooked up.
  if (clickAction_) clickAction_();
}

// ---- turn timer -----------------------------------------------------------------------------

void PartyUnit::StartTurnTimer(Callback onTimeout) {
  if (!widgets_.Timer)
    throw Engine::NullReferenceError("PartyUnit.StartTurnTimer: the unit has no timer display");
  // Only one countdown runs at a time, and the stopped one never calls its timeout.
  if (timerRoutine_.IsRunning()) StopCoroutine(timerRoutine_);
  // A pause left over from an earlier turn must not hold up the new countdown.
  timerPaused_ = false;
  widgets_.Timer->SetShown(true);
  widgets_.Timer->SetSeconds(timerSeconds_);
  timerRoutine_ = StartCoroutine(TimerRoutine(std::move(onTimeout)));
}

// The counter is lowered and shown before each wait. Starting from 20, it shows 19 at once, shows
// 0 during the last second, and times out after 20 waits.
Engine::Coroutine PartyUnit::TimerRoutine(Callback onTimeout) {
  std::int32_t counter = DefaultTimerSeconds;
  // Each second is waited for up to its due time, not for a full second from whatever frame
  // the last wait ended on: waits end on frame boundaries, and twenty of those overshoots
  // would move the timeout by twenty frames.
  double due = Engine::Time::ScaledTimeAsDouble();
  while (counter > 0) {
    // A pause is noticed between waits, so the second under way still runs out. The flag is then
    // polled, which means a resume can take effect up to half a second late.
    if (timerPaused_) {
      co_yield Engine::WaitForSeconds(kPausePollSeconds);
      // Moved along with the pause; otherwise the due time would lie in the past and the following
      // seconds would rush by to catch up.
      due = Engine::Time::ScaledTimeAsDouble();
      continue;
    }
    --counter;
    if (widgets_.Timer) widgets_.Timer->SetSeconds(counter);
    // If a wait due at 11.0 ends on a frame at 11.02, the next is due at 12.0 and lasts 0.98 s, so
    // the overshoot does not add up.
    due += 1.0;
    co_yield Engine::WaitForSeconds(static_cast<float>(due - Engine::Time::ScaledTimeAsDouble()));
  }
  // Hidden before the callback runs, so a callback that shows the display again is not undone.
  if (widgets_.Timer) widgets_.Timer->SetShown(false);
  if (onTimeout) onTimeout();
  co_yield nullptr;
}

// Stopping drops the timeout callback without calling it. It may be called with no timer running,
// and the cleared handle makes IsTurnTimerRunning answer false.
void PartyUnit::StopTurnTimer() {
  if (timerRoutine_.IsRunning()) StopCoroutine(timerRoutine_);
  timerRoutine_ = {};
  if (widgets_.Timer) widgets_.Timer->SetShown(false);
}

Engine::Ref<Engine::RectTransform> PartyUnit::GetHpBarRect() const {
  const auto* bar = dynamic_cast<const GroupUnitBar*>(widgets_.HpBar.get());
  if (bar == nullptr || !bar->Graphic()) return {};
  return bar->Graphic()->GetTransform().As<Engine::RectTransform>();
}

Engine::Ref<Engine::RectTransform> PartyUnit::GetHpTextRect() const {
  const auto* label = dynamic_cast<const GroupUnitLabel*>(widgets_.NameLabel.get());
  if (label == nullptr || !label->Label()) return {};
  return label->Label()->GetTransform().As<Engine::RectTransform>();
}

void PartyUnit::ShowTurnTimer() {
  // The display stays hidden while units are kept alive. This method only shows it; StartTurnTimer
  // starts the count.
  if (Managers::SessionValues::KeepUnitsAlive()) return;
  if (widgets_.Timer) widgets_.Timer->SetShown(true);
}

bool PartyUnit::IsTurnTimerRunning() const { return timerRoutine_.IsRunning(); }

// ---- items and heals ------------------------------------------------------------------------

void PartyUnit::UseItem(const BattleItemRecord& item) {
  auto& profile = RequireProfile("UseItem");
  // -1 means the item does not touch that pool. An unknown kind leaves both at -1, so only the use
  // animation plays.
  std::int64_t hp = -1;
  std::int64_t energy = -1;
  const float value = static_cast<float>(item.UseValue);
  auto percentOf = [value](std::int64_t maximum) {
    // A value of 50 on a maximum of 250 gives 125. The share is taken of the maximum, not of what
    // is missing.
    return Engine::SaturatingCast<std::int64_t>(value / 100.0f * static_cast<float>(maximum));
  };
  if (item.UseKind == Keys::ItemHealFlat) {
    hp = item.UseValue;
  } else if (item.UseKind == Keys::ItemEnergyFlat) {
    energy = item.UseValue;
  } else if (item.UseKind == Keys::ItemHealPercent) {
    hp = percentOf(profile.MaxHp);
  } else if (item.UseKind == Keys::ItemEnergyPercent) {
    energy = percentOf(profile.MaxEnergy);
  } else if (item.UseKind == Keys::ItemFullPercent) {
    hp = percentOf(profile.MaxHp);
    energy = percentOf(profile.MaxEnergy);
  }
  // HP goes through two stages, status boosts first and trait bonuses second. Energy has only the
  // trait stage.
  if (hp >= 0) HealWithBonus(BoostHeal(hp));
  if (energy >= 0) RestoreEnergyWithBonus(energy);
  RequireFigure("UseItem").PlayStateE();
}

std::int64_t PartyUnit::BoostHeal(std::int64_t amount) {
  auto& query = StatusQuery("BoostHeal");
  // The boosts compound, because the second works on the amount the first has raised: 100 with two
  // boosts of 50 becomes 150 and then 225.
  for (const auto key : {Keys::CleansingHealBoostA, Keys::CleansingHealBoostB}) {
    const auto entry = query.FindBuff(id_, Text(key));
    if (!entry) continue;
    amount = Engine::SaturatingAdd(amount, Engine::SaturatingCast<std::int64_t>(
                                               entry->Value / 100.0f * static_cast<float>(amount)));
  }
  return amount;
}

void PartyUnit::HealWithBonus(std::int64_t amount) {
  auto& profile = RequireProfile("HealWithBonus");
  // A blocking debuff cancels the whole heal, with no popup.
  if (Host("HealWithBonus").HasBlockingDebuff(id_)) return;
  // FindEffect returns the first match, so several records of one key do not add up here.
  const auto bonusA = FindEffect(Keys::HealBonusTraitA);
  const auto bonusB = FindEffect(Keys::HealBonusTraitB);
  const float a = bonusA ? bonusA->Value : 0.0f;
  const float b = bonusB ? bonusB->Value : 0.0f;
  // Bonus A is a percent and bonus B a flat amount added afterwards, so A does not raise B: a heal
  // of 200 with A at 50 and B at 10 gives 310.
  std::int64_t total =
      a > 0.0f ? Engine::SaturatingAdd(amount, Engine::SaturatingCast<std::int64_t>(
                                                   a / 100.0f * static_cast<float>(amount)))
               : amount;
  if (b > 0.0f) total = Engine::SaturatingAdd(total, Engine::SaturatingCast<std::int64_t>(b));
  const std::int32_t total32 = Engine::SaturatingCast<std::int32_t>(static_cast<double>(total));
  // Capped to the missing HP before the popup text is made, so the popup shows what is really
  // gained: at 90 of 100, a heal of 310 shows 10.
  const float room = static_cast<float>(Engine::SaturatingSub(profile.MaxHp, hp_));
  const std::int32_t gain =
      Engine::SaturatingCast<std::int32_t>(std::min(static_cast<float>(total32), room));
  // A unit at full HP, or a heal of 0, changes nothing and shows no popup.
  if (gain < 1) return;
  const auto popup = HpGainPopupTexts(gain);
  AddHp(gain);
  ShowPopup(popup.first, popup.second);
}

// Follows the same steps as HealWithBonus with a single percent bonus, but does not ask about a
// blocking debuff.
void PartyUnit::RestoreEnergyWithBonus(std::int64_t amount) {
  auto& profile = RequireProfile("RestoreEnergyWithBonus");
  std::int64_t boosted = amount;
  const auto bonus = FindEffect(Keys::EnergyRestoreTrait);
  if (bonus && bonus->Value > 0.0f)
    boosted = Engine::SaturatingAdd(
        boosted,
        Engine::SaturatingCast<std::int64_t>(bonus->Value / 100.0f * static_cast<float>(amount)));
  const float room = static_cast<float>(Engine::SaturatingSub(profile.MaxEnergy, energy_));
  const std::int64_t gain =
      Engine::SaturatingCast<std::int64_t>(std::min(static_cast<float>(boosted), room));
  if (gain < 1) return;
  // The upper bound is kept at 0 or more because std::clamp needs its lower bound not to exceed
  // the upper one.
  energy_ = std::clamp<std::int64_t>(Engine::SaturatingAdd(energy_, gain), 0,
                                     std::max<std::int64_t>(0, profile.MaxEnergy));
  // The pool was written directly and not through AddEnergy, so the change has to be announced
  // here.
  PublishEnergy();
  const auto popup = UnitPopupTexts::EnergyGain(std::to_string(gain));
  ShowPopup(popup.first, popup.second);
}

// ---- presentation -----------------------------------------------------------------------------

void PartyUnit::PlayItemUse() { RequireFigure("PlayItemUse").PlayStateE(); }
void PartyUnit::PlayEscape() { RequireFigure("PlayEscape").PlayStateF(); }
void PartyUnit::PlayState(std::string_view stateName) {
  RequireFigure("PlayState").Play(stateName);
}
void PartyUnit::PlayAttack(std::string_view animationKey) {
  RequireFigure("PlayAttack").Play(animationKey);
}
void PartyUnit::PlayAttack() { PlayAttack(AttackStateName); }
void PartyUnit::PlayCast() { RequireFigure("PlayCast").Play(CastStateName); }
// A guard turn flinches like an evade; its end raises event B, which the guard waits for.
void PartyUnit::PlayTurnSkipped() { RequireFigure("PlayTurnSkipped").PlayStateC(); }

// Clears the flag and stands the figure up, but gives no HP back; that is up to the caller.
void PartyUnit::Revive() {
  isDefeated_ = false;
  RequireFigure("Revive").PlayStateG();
}

void PartyUnit::SetAnimationEndAction(Callback callback) {
  Engine::Ref<PartyUnit> self(this);
  RequireFigure("SetAnimationEndAction").SetEventB([self, callback = std::move(callback)] {
    if (!self) return;
    // The drawing order goes back before the continuation runs, so a continuation that raises the
    // unit again is not undone. The canvases are synced because the group's order has just
    // changed.
    if (self->widgets_.Sorting) self->widgets_.Sorting->SetOrder(self->savedSortingOrder_);
    self->ApplyCanvasSorting();
    // Tested when the animation ends: a completion callback set by then runs instead of the one
    // passed in, not in addition to it.
    if (self->completionCallback_) {
      self->completionCallback_();
    } else if (callback) {
      callback();
    }
  });
}

void PartyUnit::SetAnimationHitAction(Callback callback) {
  RequireFigure("SetAnimationHitAction").SetEventC(std::move(callback));
}

void PartyUnit::MarkAndRun(const Callback& callback) {
  // Set first, so the callback already sees the action as run.
  actionRan_ = true;
  if (callback) callback();
}

AutoSkillChoice PartyUnit::ChooseAction(BattleUnit& target) {
  // A unit that chooses by hand has no picker, so this may be called only for units that choose
  // automatically.
  if (!skillPicker_)
    throw Engine::NullReferenceError("PartyUnit.ChooseAction: the unit has no skill picker");
  return skillPicker_->ChooseSkill(target);
}

// Returns at most four skills for the status view, taken from the picker when there is one and
// from the profile otherwise. Four or fewer come back in their own order; from five on, four
// random ones are drawn.
std::vector<Engine::Ref<Engine::Object>> PartyUnit::GetStatusSkills() const {
  std::vector<Engine::Ref<Engine::Object>> list;
  if (skillPicker_) {
    list = skillPicker_->GetDefinitions();
  } else {
    list = RequireProfile("GetStatusSkills").SkillAssets();
  }
  if (list.size() < 5) return list;
  // Which four show is presentation only: the shared generator, not the battle's stream.
  const auto length = static_cast<std::int32_t>(list.size());
  // The first four steps of a shuffle: slot i is swapped with a random slot from i to the end.
  // With 6 skills, step 0 draws from 0 to 5 and step 3 from 3 to 5, so no list slot is shown
  // twice. The upper bound must be exclusive, or the swap would reach past the list.
  for (std::int32_t i = 0; i < 4; ++i) {
    const std::int32_t j = Engine::Random::Range(i, length);
    std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
  }
  list.resize(4);
  return list;
}

std::int64_t PartyUnit::GetPowerValue() const { return RequireProfile("GetPowerValue").Points; }

// ==== roles =================================================================================

float PartyUnit::GetFollowUpChance() const {
  const auto& profile = RequireProfile("GetFollowUpChance");
  // Without a point in the attribute the traits count for nothing. With 10 points and a trait of
  // 5, the chance is 4 + 5 = 9.
  if (profile.AttributeB < 1) return 0.0f;
  float chance = static_cast<float>(profile.AttributeB) * 0.4f;
  for (const auto& record : GetEffectSources())
    if (record && record->Key == Keys::FollowUpTrait) chance += record->Value;
  return chance;
}

std::int32_t PartyUnit::GetHealBonusPercent() const {
  return RequireProfile("GetHealBonusPercent").AttributeD;
}

Engine::Ref<Engine::GameObject> PartyUnit::GetViewObject() { return Behaviour::GetGameObject(); }

// ==== BattleUnit: pools and stats ===========================================================

std::int32_t PartyUnit::GetSpeed() const { return RequireProfile("GetSpeed").Speed; }
std::int64_t PartyUnit::GetMaxHp() const { return RequireProfile("GetMaxHp").MaxHp; }
std::int64_t PartyUnit::GetMaxEnergy() const { return RequireProfile("GetMaxEnergy").MaxEnergy; }
float PartyUnit::GetCleanseChance() const {
  return RequireProfile("GetCleanseChance").RecoveryChance;
}
std::int32_t PartyUnit::GetLevel() const {
  // The profile's level can be wider than 32 bits, so it is saturated and not cut off.
  return Engine::SaturatingCast<std::int32_t>(
      static_cast<double>(RequireProfile("GetLevel").Level));
}
float PartyUnit::GetEvasionChance() const {
  return RequireProfile("GetEvasionChance").EvasionChance;
}
float PartyUnit::GetCritChance() const { return RequireProfile("GetCritChance").CritChance; }
float PartyUnit::GetReflectChance() const {
  // 25 points give a chance of 10.
  return static_cast<float>(RequireProfile("GetReflectChance").AttributeE) * 0.4f;
}

// Works out speed, recovery, crit and evasion anew from the attributes and writes them into the
// profile. As it never starts from the earlier results, it can run any number of times without
// stacking effects. The maxima are left alone.
void PartyUnit::RefreshStats() {
  auto& profile = RequireProfile("RefreshStats");
  const auto extras =
      SkillSetBuilder::CollectPassiveEffects(profile.Skills ? &*profile.Skills : nullptr);
  // While source C is suppressed, an empty source takes its place. The results are stored, so this
  // has to run again when the suppression begins or ends.
  const StatFormulas::Source sourceC =
      IsSourceCBlocked() ? StatFormulas::Source() : profile.SourceC();
  // Each stat gets its own records, as the preparation builds them.
  auto records = [&] {
    auto list = Data::EffectRecord::FromDefinitions(
        StatFormulas::GatherEffects(sourceC, profile.SourceB(), profile.SourceA()));
    list.insert(list.end(), extras.begin(), extras.end());
    return list;
  };
  const auto level = Engine::SaturatingCast<std::int32_t>(static_cast<double>(profile.Level));
  // 15 points at level 5 give a base of 15 + 5 + 10 = 30. The sum is made in 64 bits and clamped,
  // so a huge level cannot wrap it to a negative speed.
  const std::int32_t speedBase = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      static_cast<std::int64_t>(profile.AttributeA) + level + 10, INT32_MIN, INT32_MAX));
  auto speedRecords = records();
  profile.Speed = StatFormulas::ApplySpeedEffects(speedBase, &speedRecords);
  auto recoveryRecords = records();
  profile.RecoveryChance = StatFormulas::ApplyRecoveryEffects(
      static_cast<float>(profile.AttributeD) * 0.4f, &recoveryRecords);
  // Crit starts from a base of 5: 10 points give 4 + 5 = 9 before effects.
  auto critRecords = records();
  profile.CritChance = StatFormulas::ApplyCritEffects(
      static_cast<float>(profile.AttributeC) * 0.4f + 5.0f, &critRecords);
  // Attribute A counts twice, for speed above and for evasion here: 20 points give 8 + 5 = 13
  // before effects.
  auto evasionRecords = records();
  profile.EvasionChance = StatFormulas::ApplyEvasionEffects(
      static_cast<float>(profile.AttributeA) * 0.4f + 5.0f, &evasionRecords);
}

void PartyUnit::AddEnergy(std::int64_t delta) {
  const auto& profile = RequireProfile("AddEnergy");
  energy_ = Engine::SaturatingAdd(energy_, delta);
  // Cap first, floor second, so a negative maximum still ends at 0.
  if (energy_ > profile.MaxEnergy) energy_ = profile.MaxEnergy;
  if (energy_ < 0) energy_ = 0;
  PublishEnergy();
}

// From 40 HP, a delta of -60 gives -20, which becomes either 1 or a defeat at 0. A gain past the
// maximum stops at the maximum.
void PartyUnit::AddHp(std::int64_t delta) {
  const auto& profile = RequireProfile("AddHp");
  hp_ = Engine::SaturatingAdd(hp_, delta);
  if (hp_ > profile.MaxHp) {
    hp_ = profile.MaxHp;
  } else if (hp_ < 1) {
    // The guided first battle holds the units that are not the player's own at 1 until the
    // guide reaches its last step, as it holds enemy units: a stage may field its opponents
    // as party units.
    const bool guided = Managers::SessionValues::GuidedBattle() &&
                        !Managers::SessionValues::GuidedFinish() && !profile.IsOwnUnit;
    // The two rules cover opposite sides: the guide spares units that are not the player's own,
    // KeepUnitsAlive spares those that are.
    if (guided || (Managers::SessionValues::KeepUnitsAlive() && profile.IsOwnUnit)) {
      hp_ = 1;
    } else {
      isDefeated_ = true;
      hp_ = 0;
      // A fallen party unit loses its energy too, and that is published separately from the HP.
      energy_ = 0;
      PublishEnergy();
    }
  }
  // The bar and the event come after the limits, so neither sees the value in between, such as
  // -20.
  RefreshHpBar();
  PublishHp();
}

// Sets the value as given, with no limit and no defeat check; AddHp is the path that can bring a
// unit down.
void PartyUnit::SetHp(std::int64_t value) {
  hp_ = value;
  RefreshHpBar();
  PublishHp();
}

void PartyUnit::SetEnergy(std::int64_t value) {
  energy_ = value;
  PublishEnergy();
}

void PartyUnit::PublishHp() const {
  // The event is given the value alone, so a listener could not tell another unit's HP from that
  // of the player's own. Other units therefore stay silent.
  if (profile_ && profile_->IsOwnUnit) Core::TypeEventBus::Publish(PartyHpChanged{hp_});
}

void PartyUnit::PublishEnergy() const {
  if (profile_ && profile_->IsOwnUnit) Core::TypeEventBus::Publish(PartyEnergyChanged{energy_});
}

// Restores a quarter of the maximum energy plus bonuses counted in percent of the maximum. With a
// maximum of 200, a buff of 10 and a trait of 5, that is 50 + 20 + 10 = 80.
void PartyUnit::OnTurnStart() {
  auto& profile = RequireProfile("OnTurnStart");
  const float maxEnergy = static_cast<float>(profile.MaxEnergy);
  float regen = maxEnergy * 0.25f;
  if (const auto entry = StatusQuery("OnTurnStart").FindBuff(id_, Text(Keys::EnergyRegenBuff))) {
    const float bonus = entry->Value / 100.0f * maxEnergy;
    if (bonus > 0.0f) regen += bonus;
  }
  bool hpRegen = false;
  float hpPercent = 0.0f;
  for (const auto& record : GetEffectSources()) {
    if (!record) continue;
    if (record->Key == Keys::RegenBonusTrait) {
      regen += record->Value / 100.0f * maxEnergy;
    } else if (record->Key == Keys::RegenHpTrait) {
      // HP regeneration is only collected here and paid out in FinishRegeneration. Several records
      // add up.
      hpRegen = true;
      hpPercent += record->Value;
    }
  }
  // Cut to the room left so that the popup tells the real gain: at 150 of 200, a regeneration of
  // 80 becomes 50.
  if (static_cast<float>(energy_) + regen > maxEnergy)
    regen = static_cast<float>(Engine::SaturatingSub(profile.MaxEnergy, energy_));
  // The pool rises now, but the event and popup wait for the figure's event A, so the display
  // changes with the animation while the rules already see the new energy.
  energy_ = Engine::SaturatingAdd(energy_, Engine::SaturatingCast<std::int64_t>(regen));
  auto& figure = RequireFigure("OnTurnStart");
  figure.PlayStateA();
  Engine::Ref<PartyUnit> self(this);
  // The amounts are captured by value, so effects that change during the animation do not alter
  // what was worked out at the start of the turn.
  figure.SetEventA([self, regen, hpRegen, hpPercent] {
    if (self) self->FinishRegeneration(regen, hpRegen, hpPercent);
  });
}

void PartyUnit::FinishRegeneration(float regen, bool hpRegen, float hpPercent) {
  PublishEnergy();
  const auto gainPopup = UnitPopupTexts::EnergyGain(Engine::NumberFormat::ToString(regen));
  ShowPopup(gainPopup.first, gainPopup.second);
  // The debuff is asked about now and not at the start of the turn. It blocks only the HP part;
  // the energy has already been given.
  if (!hpRegen || Host("OnTurnStart").HasBlockingDebuff(id_)) return;
  const auto& profile = RequireProfile("OnTurnStart");
  std::int32_t amount =
      Engine::SaturatingCast<std::int32_t>(hpPercent / 100.0f * static_cast<float>(profile.MaxHp));
  // Measured at this point, because HP may have changed while the animation ran.
  const std::int64_t room = Engine::SaturatingSub(profile.MaxHp, hp_);
  if (amount > room) amount = static_cast<std::int32_t>(room);
  // Unlike HealWithBonus, this does not stop at 0, so a unit at full HP still gets its popup.
  const auto popup = HpGainPopupTexts(amount);
  AddHp(amount);
  ShowPopup(popup.first, popup.second);
}

// Adds up every record that matches, across the sources, where FindEffect stops at the first.
// Records of 10 and 5 give 15, and no match gives 0.
float PartyUnit::SumOfKeys(std::initializer_list<std::string_view> keys) const {
  float sum = 0.0f;
  for (const auto& record : GetEffectSources()) {
    if (!record) continue;
    for (const auto key : keys)
      if (record->Key == key) sum += record->Value;
  }
  return sum;
}

std::int64_t PartyUnit::GetCritDamageBonus() const {
  // 50 points give 40, and traits of the key are added on top.
  const float base = static_cast<float>(RequireProfile("GetCritDamageBonus").AttributeC) * 0.8f;
  return Engine::SaturatingCast<std::int64_t>(base + SumOfKeys({Keys::CritDamageTrait}));
}

float PartyUnit::GetAccuracy() const { return SumOfKeys({Keys::AccuracyTrait}); }

float PartyUnit::GetDamageBonusPercent() const {
  return SumOfKeys({Keys::DamageBonusTraitA, Keys::DamageBonusTraitB});
}

std::int64_t PartyUnit::GetFlatDamageReduction() const {
  const auto& profile = RequireProfile("GetFlatDamageReduction");
  // The share of HP left, in percent: 30 of 120 is 25.
  const float hpPercent = static_cast<float>(hp_) / static_cast<float>(profile.MaxHp) * 100.0f;
  double sum = 0.0;
  for (const auto& record : GetEffectSources()) {
    if (!record) continue;
    if (record->Key == Keys::TransfuseEffect) {
      sum += record->Value;
    } else if (record->Key == Keys::LowHpReductionTrait) {
      const auto line = Data::StatLine::Parse(record->Params);
      // Each record adds one of two numbers. With a threshold A of 30, a unit at 25 percent gets
      // D; at exactly 30 percent or above it gets the record's Value.
      sum += line.A > hpPercent ? static_cast<double>(line.D) : static_cast<double>(record->Value);
    }
  }
  return Engine::SaturatingCast<std::int64_t>(sum);
}

std::int64_t PartyUnit::GetDamageReductionPercent() const {
  double sum = 0.0;
  for (const auto& record : GetEffectSources())
    if (record && (record->Key == Keys::ReductionPercentTraitA ||
                   record->Key == Keys::ReductionPercentTraitB))
      sum += record->Value;
  return Engine::SaturatingCast<std::int64_t>(sum);
}

// ==== BattleUnit: effect definitions ==========================================================

bool PartyUnit::IsSourceCBlocked() const {
  // Fetched before the id is tested, so a missing status service is reported even for a unit that
  // has not entered the battle.
  auto& query = StatusQuery("IsSourceCBlocked");
  // Before the battle enters the unit (no id yet) it holds no status.
  if (id_.empty()) return false;
  try {
    return query.FindDebuff(id_, Text(Keys::Suppression)) != nullptr;
  } catch (const Engine::KeyNotFoundError&) {
    // The status table does not know the unit yet (its stats refresh before it is added).
    return false;
  }
}

// Builds a new list on each call, in the order A, B, C. Sources A and C must exist, though C is
// not looked at while suppressed; B may be missing. The list can contain null records, which
// callers have to skip.
Data::EffectRecordList PartyUnit::GetEffectSources() const {
  const auto& profile = RequireProfile("GetEffectSources");
  if (!profile.SourceA())
    throw Engine::NullReferenceError("PartyUnit.GetEffectSources: the profile has no source A");
  Data::EffectRecordList list;
  AppendRecords(list, profile.SourceA());
  AppendRecords(list, profile.SourceB());
  if (!IsSourceCBlocked()) {
    if (!profile.SourceC())
      throw Engine::NullReferenceError("PartyUnit.GetEffectSources: the profile has no source C");
    AppendRecords(list, profile.SourceC());
  }
  return list;
}

Data::EffectRecordList PartyUnit::GetSourceAEffects() const {
  const auto& profile = RequireProfile("GetSourceAEffects");
  if (!profile.SourceA())
    throw Engine::NullReferenceError("PartyUnit.GetSourceAEffects: the profile has no source A");
  Data::EffectRecordList list;
  AppendRecords(list, profile.SourceA());
  return list;
}

Data::EffectRecordList PartyUnit::GetSourceBEffects() const {
  Data::EffectRecordList list;
  AppendRecords(list, RequireProfile("GetSourceBEffects").SourceB());
  return list;
}

Data::EffectRecordList PartyUnit::GetSourceCEffects() const {
  const auto& profile = RequireProfile("GetSourceCEffects");
  // Suppression is tested before the source, so a suppressed unit answers with an empty list even
  // when it has no source C.
  if (IsSourceCBlocked()) return {};
  if (!profile.SourceC())
    throw Engine::NullReferenceError("PartyUnit.GetSourceCEffects: the profile has no source C");
  Data::EffectRecordList list;
  AppendRecords(list, profile.SourceC());
  return list;
}

std::shared_ptr<Data::EffectRecord> PartyUnit::FindEffect(std::string_view key) const {
  // The first match wins, so with the list's order a record of source A hides one with the same
  // key in B or C.
  for (const auto& record : GetEffectSources())
    if (record && record->Key == key) return record;
  return nullptr;
}

// Reads source C's definitions directly and does not ask about suppression, so it finds an effect
// that GetSourceCEffects would leave out.
std::shared_ptr<Data::EffectRecord> PartyUnit::FindSourceCEffect(std::string_view key) const {
  const auto& profile = RequireProfile("FindSourceCEffect");
  if (!profile.SourceC())
    throw Engine::NullReferenceError("PartyUnit.FindSourceCEffect: the profile has no source C");
  for (const auto& definition : profile.SourceC()->Effects)
    if (definition && definition->Key == key) return RecordOf(definition);
  return nullptr;
}

SkillRecordList PartyUnit::GetSkills() const {
  const auto& profile = RequireProfile("GetSkills");
  return profile.Skills ? *profile.Skills : SkillRecordList();
}

// ==== BattleUnit: presentation ==============================================================

void PartyUnit::ShowPopup(const std::string& message, const std::string& style) {
  // Popups are dropped without an error when no presenter is registered, so the battle rules can
  // run without a display.
  auto presenter = Core::SceneReferenceRegistry::GetSlot2();
  if (presenter) presenter->ShowText(popupAnchor_, message, style);
}

void PartyUnit::ShowDamageNumber(const std::string& number) {
  auto presenter = Core::SceneReferenceRegistry::GetSlot2();
  if (presenter) presenter->ShowNumber(numberAnchor_, number, Text(Keys::EnemyNumberStyle));
}

void PartyUnit::ShowCriticalNumber(const std::string& number) {
  auto presenter = Core::SceneReferenceRegistry::GetSlot2();
  if (presenter) presenter->ShowCriticalNumber(numberAnchor_, number, Text(Keys::EnemyNumberStyle));
}

Engine::Ref<Engine::GameObject> PartyUnit::GetVisualObject() const {
  if (!figure_)
    throw Engine::NullReferenceError("PartyUnit.GetVisualObject: the unit has no figure");
  return figure_->GetGameObject();
}

Engine::Ref<Engine::GameObject> PartyUnit::GetGameObject() const {
  return Behaviour::GetGameObject();
}

void PartyUnit::ReturnToHome() {
  if (!homeAnchor_)
    throw Engine::NullReferenceError("PartyUnit.ReturnToHome: the unit has no home anchor");
  // Only the parent changes here; the figure's local position and scale are not reset.
  FigureTransform("ReturnToHome")->SetParent(homeAnchor_->GetTransform(), false);
}

void PartyUnit::ReturnToIdle() {
  // Revive clears the flag before it plays this same state; until then a defeated unit stays down.
  if (!isDefeated_) RequireFigure("ReturnToIdle").PlayStateG();
}

void PartyUnit::PlayHurt() { RequireFigure("PlayHurt").PlayStateD(); }
void PartyUnit::PlayDefeat() { RequireFigure("PlayDefeat").PlayStateB(); }
void PartyUnit::PlayEvade() { RequireFigure("PlayEvade").PlayStateC(); }

Engine::Vector2 PartyUnit::GetLocalPosition() const {
  const Engine::Vector3 position = GetTransform()->LocalPosition();
  return {position.x, position.y};
}

// Switches the figure's object, not the unit's own, so a hidden unit remains active in the battle.
void PartyUnit::ShowVisual() { GetVisualObject()->SetActive(true); }
void PartyUnit::HideVisual() { GetVisualObject()->SetActive(false); }

void PartyUnit::ShowTargetMarker() {
  if (!widgets_.TargetMarker)
    throw Engine::NullReferenceError("PartyUnit.ShowTargetMarker: the unit has no target marker");
  widgets_.TargetMarker->SetShown(true);
}

void PartyUnit::HideTargetMarker() {
  if (!widgets_.TargetMarker)
    throw Engine::NullReferenceError("PartyUnit.HideTargetMarker: the unit has no target marker");
  widgets_.TargetMarker->SetShown(false);
}

void PartyUnit::SetSortingOrder(std::int32_t order) {
  if (!widgets_.Sorting)
    throw Engine::NullReferenceError("PartyUnit.SetSortingOrder: the unit has no sorting group");
  widgets_.Sorting->SetOrder(order);
  // Raising the group alone would leave its canvases at their old places. The saved order is not
  // changed, so RestoreSortingOrder still returns to the group's own.
  ApplyCanvasSorting();
}

void PartyUnit::RestoreSortingOrder() { SetSortingOrder(savedSortingOrder_); }

std::pair<std::string, Engine::Ref<Engine::Object>> PartyUnit::ShowStatusView() {
  // Answered before the profile is needed, so a unit without a status view may be asked before it
  // has a profile.
  if (!widgets_.StatusView) return {std::string(), nullptr};
  const auto& profile = RequireProfile("ShowStatusView");
  return widgets_.StatusView->Show(hp_, profile.MaxHp, energy_, profile.MaxEnergy,
                                   GetStatusSkills());
}

bool PartyUnit::HideStatusView() {
  return widgets_.StatusView ? widgets_.StatusView->Hide() : false;
}

void PartyUnit::ReduceCooldowns(std::int32_t amount, std::int32_t skillGroup) {
  // A unit with a picker has its cooldowns there. For one that chooses by hand, the request goes
  // out as an event to whoever keeps them.
  if (skillPicker_) {
    skillPicker_->ReduceCooldown(amount, skillGroup);
  } else {
    Core::TypeEventBus::Publish(PartyCooldownsReduced{amount, skillGroup});
  }
}

void PartyUnit::ExtendCooldowns(std::int32_t amount, std::int32_t skillGroup) {
  if (skillPicker_) {
    skillPicker_->AddCooldown(amount, skillGroup);
  } else {
    Core::TypeEventBus::Publish(PartyCooldownsExtended{amount, skillGroup});
  }
}

// The first flag is the turn highlight and the second the target one. Each call sets both, so
// showing one replaces the other and hiding either clears both.
void PartyUnit::ShowTurnHighlight() { UnitHighlight::Set(highlightObject_, true, false); }
void PartyUnit::HideTurnHighlight() { UnitHighlight::Set(highlightObject_, false, false); }
void PartyUnit::ShowTargetHighlight() { UnitHighlight::Set(highlightObject_, false, true); }
void PartyUnit::HideTargetHighlight() { UnitHighlight::Set(highlightObject_, false, false); }

// ==== helpers ===============================================================================

Managers::UnitProfile& PartyUnit::RequireProfile(std::string_view step) const {
  if (!profile_) throw Engine::NullReferenceError(StepName(step) + ": the unit has no profile");
  return *profile_;
}

UnitFigure& PartyUnit::RequireFigure(std::string_view step) const {
  // The figure is stored as a plain component, so its animation contract is recovered by a cast at
  // each use.
  auto* contract = figure_ ? dynamic_cast<UnitFigure*>(figure_.Get()) : nullptr;
  if (contract == nullptr)
    throw Engine::NullReferenceError(StepName(step) + ": the unit has no figure");
  return *contract;
}

Engine::Ref<Engine::Transform> PartyUnit::FigureTransform(std::string_view step) const {
  if (!figure_) throw Engine::NullReferenceError(StepName(step) + ": the unit has no figure");
  return figure_->GetTransform();
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::PartyUnit)
