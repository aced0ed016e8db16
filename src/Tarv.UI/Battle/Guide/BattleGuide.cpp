/*
 * Leads the player through a guided battle one step at a time, each shown as a spotlight over the
 * command panel or the opponent. A turn event starts a short coroutine that finds the panel and
 * runs RefreshBody, which skips steps that no longer apply, sets the awaited action and presents
 * the step. The panel's action or the continue button then clears that state and moves
 * currentStep_ on. Steps 0 and 2 go on at once through the button, while the action steps wait for
 * the next turn event. The watched opponent and its measured damage are kept between steps for the
 * last one.
 */
#include "Tarv.UI/Battle/Guide/BattleGuide.h"

#include <algorithm>
#include <string_view>

#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Game/Battle/BattleController.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Battle/Command/BattleCommandPanel.h"
#include "Tarv.UI/Battle/Command/CommandPanelTexts.h"
#include "Tarv.UI/Battle/Guide/GuideTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = GuideTexts;
namespace CommandTexts = CommandPanelTexts;
using G = GuideSpotlightGeometry;

// A step of the action kind ends when the player performs the awaited command; one of the confirm
// kind ends with the continue button.
constexpr std::int32_t kAction = 0;
constexpr std::int32_t kConfirm = GuideStep::kConfirmKind;
// The second hole of the guide's steps is a rounded rectangle.
constexpr std::int32_t kSecondShape = G::kShapeRounded;

// A step's position in the table must equal its number, because Present looks it up by index.
// Steps 0 and 2 are the confirm steps, the same two that OnContinue accepts.
const std::array<GuideStep, GuideStepTable::kCount>& StepTable() {
  static const std::array<GuideStep, GuideStepTable::kCount> table = {
      GuideStep(0, std::string(Texts::kTitleIntro), std::string(Texts::kBodyIntro), G::kSideAbove,
                G::kShapeRounded, kConfirm),
      GuideStep(1, std::string(Texts::kTitleSkill), std::string(Texts::kBodyUseSkill),
                G::kSideAbove, G::kShapeBars, kAction),
      GuideStep(2, std::string(Texts::kTitleSkill), std::string(Texts::kBodyCooldown),
                G::kSideAbove, G::kShapeBars, kConfirm),
      GuideStep(3, std::string(Texts::kTitleGuard), std::string(Texts::kBodyGuard), G::kSideAbove,
                G::kShapeCircle, kAction),
      GuideStep(4, std::string(Texts::kTitleAttack), std::string(Texts::kBodyAttack),
                G::kSideAbove, G::kShapeCircle, kAction),
      GuideStep(5, std::string(Texts::kTitleSkill), std::string(Texts::kBodyFinish), G::kSideAbove,
                G::kShapeBars, kAction),
  };
  return table;
}

bool ActiveInHierarchy(const Engine::Ref<Engine::Component>& component) {
  return component && component->GetGameObject() && component->GetGameObject()->ActiveInHierarchy();
}

// The unit's HP bar and the label over it, whichever kind of unit it is.
Engine::Ref<Engine::RectTransform> HpBarRectOf(const Engine::Ref<Engine::Behaviour>& unit) {
  if (auto enemy = unit.As<DataGame::EnemyUnit>()) return enemy->GetHpBarRect();
  if (auto party = unit.As<DataGame::PartyUnit>()) return party->GetHpBarRect();
  return {};
}
Engine::Ref<Engine::RectTransform> HpTextRectOf(const Engine::Ref<Engine::Behaviour>& unit) {
  if (auto enemy = unit.As<DataGame::EnemyUnit>()) return enemy->GetHpTextRect();
  if (auto party = unit.As<DataGame::PartyUnit>()) return party->GetHpTextRect();
  return {};
}

// The opponents the battle itself fights: the live controller's list, as unit components.
std::vector<Engine::Ref<Engine::Behaviour>> ControllerOpponents() {
  std::vector<Engine::Ref<Engine::Behaviour>> opponents;
  Engine::Ref<Game::BattleController> controller = Game::BattleController::TryGetInstance();
  if (!controller) return opponents;
  for (DataGame::BattleUnit* unit : controller->GetOpponents()) {
    // The list holds BattleUnit pointers, while the guide needs components, so the cast goes
    // across to Behaviour and leaves out a unit that is not one.
    if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(unit)) opponents.emplace_back(behaviour);
  }
  return opponents;
}

// Without a controller: the units on a side other than the player's. The player's side is
// that of the player's own unit; a party without one counts every party unit's side (a
// companion fighting beside the party is an enemy unit on a party unit's side).
std::vector<Engine::Ref<Engine::Behaviour>> SideOpponents() {
  const auto partyUnits = Engine::Object::FindObjectsByType<DataGame::PartyUnit>();
  std::vector<std::string> playerSides;
  for (const auto& unit : partyUnits) {
    const auto profile = unit->GetProfile();
    if (profile && profile->IsOwnUnit) playerSides.push_back(unit->GetSideKey());
  }
  if (playerSides.empty()) {
    for (const auto& unit : partyUnits) playerSides.push_back(unit->GetSideKey());
  }
  const auto onPlayerSide = [&](const std::string& side) {
    return std::find(playerSides.begin(), playerSides.end(), side) != playerSides.end();
  };
  std::vector<Engine::Ref<Engine::Behaviour>> opponents;
  // Enemy units go in before party units, and FindEnemy takes the first active match, so an enemy
  // unit is preferred to a party unit within the same scene pass.
  for (const auto& enemy : Engine::Object::FindObjectsByType<DataGame::EnemyUnit>()) {
    if (!onPlayerSide(enemy->GetSideKey())) opponents.emplace_back(enemy);
  }
  for (const auto& unit : partyUnits) {
    if (!onPlayerSide(unit->GetSideKey())) opponents.emplace_back(unit);
  }
  return opponents;
}

}  // namespace

const GuideStep& GuideStepTable::Get(std::int32_t index) {
  // The check comes before the cast to size_t, which would turn a negative index into a huge one.
  if (index < 0 || index >= kCount) {
    throw Engine::ArgumentOutOfRangeError("GuideStepTable: no step " + std::to_string(index));
  }
  return StepTable()[static_cast<std::size_t>(index)];
}

// The buffers get their fixed sizes here. Present only overwrites their elements, so these sizes
// cap how many targets and providers it can pass on.
BattleGuide::BattleGuide()
    : softTargetBuffer_(kSoftTargets), hardTargetBuffer_(kHardTargets),
      softProviderBuffer_(kSoftProviders) {}

// ---- engine messages

void BattleGuide::Awake() {
  // The filter carries this guide's pointer, by which ReleasePanel later tells its own filter from
  // another one.
  actionFilter_ = ActionFilterOf{this};
  continueCallback_ = [this] { OnContinue(); };
  enemyRectProvider_ = [this] { return GetEnemyScreenRect(); };
  HideOverlay();
}

void BattleGuide::OnEnable() {
  // OnDisable removes the same two bindings, so each enable must be paired with a disable to keep
  // a single subscription.
  Core::GameEventHub::AddEvent6(Engine::Delegate<>::Bind(this, &BattleGuide::OnTurnReady));
  Core::GameEventHub::AddEvent7(Engine::Delegate<>::Bind(this, &BattleGuide::OnBattleChanged));
}

void BattleGuide::OnDisable() {
  Core::GameEventHub::RemoveEvent6(Engine::Delegate<>::Bind(this, &BattleGuide::OnTurnReady));
  Core::GameEventHub::RemoveEvent7(Engine::Delegate<>::Bind(this, &BattleGuide::OnBattleChanged));
  // The waiting run is stopped before the panel is released; otherwise it could resume later and
  // attach the filter and handler again.
  StopPendingRun();
  ReleasePanel();
}

// ---- events

void BattleGuide::OnTurnReady() {
  // kFinished is final here: once it is set, further turn events start nothing.
  if (!Managers::SessionValues::GuidedBattle() || currentStep_ == kFinished) return;
  // A second event before the waiting run resumes replaces that run, so the step is refreshed once
  // and not twice.
  StopPendingRun();
  pendingRun_ = StartCoroutine(RunDelayed());
}

void BattleGuide::OnBattleChanged() {
  // currentStep_ is left alone, so the next turn event takes the guide up at the same step.
  StopPendingRun();
  HideOverlay();
}

void BattleGuide::StopPendingRun() {
  if (pendingRun_.IsRunning()) StopCoroutine(pendingRun_);
  pendingRun_ = {};
}

Engine::Coroutine BattleGuide::RunDelayed() {
  // Yields once before looking for the panel, so the step is not set up inside the event call
  // itself.
  co_yield nullptr;
  // The handle is dropped before the work starts, so a StopPendingRun reached from here on does
  // not try to stop the coroutine that is running.
  pendingRun_ = {};
  // The guide never makes the panel: without one in the battle there is nothing to guide.
  commandPanel_ = BattleCommandPanel::HasInstance() ? BattleCommandPanel::TryGetInstance()
                                                    : Engine::Ref<BattleCommandPanel>();
  if (!commandPanel_) {
    Finish();
    co_return;
  }
  RefreshBody();
}

bool BattleGuide::IsExpectedAction(const std::string& key) const {
  // An empty expectation matches no key, so no panel action can complete a confirm step.
  return expectedAction_.has_value() && *expectedAction_ == key;
}

void BattleGuide::OnPanelAction(const std::string& key) {
  // Actions other than the awaited one leave the step as it is.
  if (!awaitingAction_ || !IsExpectedAction(key)) return;
  // The awaited state is cleared and the handler removed before the step moves on, so one step
  // cannot be completed twice.
  awaitingAction_ = false;
  expectedAction_.reset();
  ReleasePanel();
  HideOverlay();
  // Only the step number changes here; the new step is shown by the next turn event. Step 5 has no
  // successor and ends the guide through the default case.
  switch (currentStep_) {
    case 1: currentStep_ = 2; break;
    case 3: currentStep_ = 4; break;
    case 4: currentStep_ = 5; break;
    default: Finish(); break;
  }
}

void BattleGuide::OnContinue() {
  // Only the two confirm steps may go on this way, and only while one is being awaited, so a
  // repeated click does nothing.
  if (!awaitingAction_ || (currentStep_ != 0 && currentStep_ != 2)) return;
  awaitingAction_ = false;
  expectedAction_.reset();
  ReleasePanel();
  HideOverlay();
  currentStep_ = currentStep_ == 0 ? 1 : 3;
  // No command was performed, so there is no turn event to wait for and the next step is shown
  // right away: 0 leads to 1, and 2 leads to 3.
  Refresh();
}

// ---- steps

void BattleGuide::Refresh() {
  // The same lookup as in RunDelayed, without the wait. The panel is fetched again because the
  // reference kept from the step before may no longer be valid.
  commandPanel_ = BattleCommandPanel::HasInstance() ? BattleCommandPanel::TryGetInstance()
                                                    : Engine::Ref<BattleCommandPanel>();
  if (!commandPanel_) {
    Finish();
    return;
  }
  RefreshBody();
}

std::string BattleGuide::FirstSkillKey() const {
  // Needs a panel in commandPanel_. With no skill in slot 0 the key is the bare prefix.
  return std::string(CommandTexts::kSkillPrefix) + commandPanel_->GetSkillId(0).value_or(std::string());
}

// Callers must have set commandPanel_, since it is dereferenced without a check.
void BattleGuide::RefreshBody() {
  BattleCommandPanel& panel = *commandPanel_;
  DataGame::BattleUnit* opponent = WatchedUnit();
  // Measures what the skill of step 1 took off the opponent: 100 HP at the start and 70 now gives
  // 30. An opponent with more HP than before counts as 0. Once a positive value is found it is
  // kept, so later losses do not change it.
  if (damageDealt_ < 1 && opponent != nullptr && enemyHpAtStart_ > 0 &&
      (currentStep_ == 2 || currentStep_ == 3)) {
    damageDealt_ = std::max<std::int64_t>(0, enemyHpAtStart_ - opponent->GetHp());
  }
  // The order of these checks lets one pass skip several steps: without an opponent step 0 becomes
  // 1, and if the first skill cannot be paid for, that becomes 3 at once.
  if (currentStep_ == 0 && !FindEnemy()) currentStep_ = 1;
  if (currentStep_ == 1 && !panel.CanAffordSkill(0)) currentStep_ = 3;
  if (currentStep_ == 2 && !panel.IsSkillCoolingDown(0)) currentStep_ = 3;
  // The last step asks for the first skill, so it is passed over when that skill is cooling down
  // or cannot be paid for. The switch below then ends the guide through its default case.
  if (currentStep_ == 5 && (panel.IsSkillCoolingDown(0) || !panel.CanAffordSkill(0))) {
    currentStep_ = kFinished;
  }

  switch (currentStep_) {
    case 0:
      ExpectAction(std::nullopt);
      // The opponent is a unit in the world, so no target rect is given and its place on screen
      // comes from the provider instead.
      Present(0, {}, {}, std::string(), continueCallback_, enemyRectProvider_);
      return;
    case 1: {
      const Engine::Ref<Engine::RectTransform> cell = panel.GetCellRect(0);
      if (cell) {
        FindEnemy();
        // Taken before the skill is used, as the starting point for the damage measured in step 2
        // or 3. Without a watched unit it is 0, which turns that measurement off.
        enemyHpAtStart_ = WatchedUnit() != nullptr ? WatchedUnit()->GetHp() : 0;
        damageDealt_ = 0;
        ExpectAction(FirstSkillKey());
        Present(1, cell, {}, std::string(), nullptr, nullptr);
        return;
      }
      // Without a skill cell there is nothing to point at. Breaking out of the switch shows step 3
      // in the same pass, and the number must be set first so that OnPanelAction goes on to 4.
      currentStep_ = 3;
      break;
    }
    case 2: {
      const Engine::Ref<Engine::RectTransform> cell = panel.GetCellRect(0);
      if (cell) {
        ExpectAction(std::nullopt);
        Present(2, cell, {}, std::string(), continueCallback_, nullptr);
        return;
      }
      currentStep_ = 3;
      break;
    }
    case 4: {
      const Engine::Ref<Engine::RectTransform> button =
          panel.FindCommandButtonRect(CommandTexts::kCommandA);
      ExpectAction(std::string(CommandTexts::kCommandA));
      if (button) Present(4, button, GetEnemyBarRect(), std::string(), nullptr, nullptr);
      return;
    }
    case 5: {
      const Engine::Ref<Engine::RectTransform> cell = panel.GetCellRect(0);
      if (!cell) {
        Finish();
        return;
      }
      Managers::SessionValues::SetGuidedFinish(true);
      // Without measured damage the opponent's HP stays as it is.
      if (DataGame::BattleUnit* held = WatchedUnit(); held != nullptr && damageDealt_ > 0) {
        const auto cap =
            static_cast<std::int64_t>(static_cast<float>(damageDealt_) * kFinishShare);
        // Lowers the opponent's HP to a share of the measured damage, so that the same skill can
        // be expected to finish it. HP already at or under the cap is not raised. The cast cuts
        // off fractions, so a product of 0.6 gives a cap of 0, and the max then leaves 1 HP.
        if (held->GetHp() > cap) held->SetHp(std::max<std::int64_t>(1, cap));
      }
      ExpectAction(FirstSkillKey());
      Present(5, cell, GetEnemyBarRect(), std::string(), nullptr, nullptr);
      return;
    }
    case 3: break;
    default: Finish(); return;
  }

  // Step 3, reached directly or by falling through from 1 or 2.
  const Engine::Ref<Engine::RectTransform> button = panel.FindCommandButtonRect(CommandTexts::kCommandB);
  // Lack of energy is named as the reason only if there is a skill cell at all; with no cell the
  // ordinary guard hint is used.
  const bool unaffordable = static_cast<bool>(panel.GetCellRect(0)) && !panel.CanAffordSkill(0);
  ExpectAction(std::string(CommandTexts::kCommandB));
  if (!button) return;
  const Engine::Ref<Engine::RectTransform> second = FindWorldTarget();
  // The hint belongs to the second target, so without one the text stays empty.
  const std::string text =
      second ? std::string(unaffordable ? Texts::kHintNoEnergy : Texts::kHintGuard) : std::string();
  Present(3, button, second, text, nullptr, nullptr);
}

void BattleGuide::Finish() {
  // However the guide ends (its last step, a skipped last step, no panel to guide), the
  // opponent it held may fall from now on: a guide that ended without its last step must not
  // leave a battle that cannot be won.
  if (Managers::SessionValues::GuidedBattle()) Managers::SessionValues::SetGuidedFinish(true);
  // Makes OnTurnReady return early from now on. Since Finish only sets and clears state, it can be
  // reached more than once.
  currentStep_ = kFinished;
  awaitingAction_ = false;
  expectedAction_.reset();
  ReleasePanel();
  HideOverlay();
}

bool BattleGuide::PanelAlive() const { return static_cast<bool>(commandPanel_); }

DataGame::BattleUnit* BattleGuide::WatchedUnit() const {
  // The unit is held as a Behaviour, so its battle side is reached by a cast; the result is null
  // when nothing is watched, which callers must check.
  return dynamic_cast<DataGame::BattleUnit*>(watchedEnemy_.Get());
}

// An empty key stands for a step that only the continue button can end. Each call replaces the
// expectation of the step before.
void BattleGuide::ExpectAction(std::optional<std::string> key) {
  expectedAction_ = std::move(key);
  awaitingAction_ = true;
  if (PanelAlive()) {
    commandPanel_->ActionFilter = actionFilter_;
    const auto handler = Engine::Delegate<const std::string&>::Bind(this, &BattleGuide::OnPanelAction);
    // Removing first keeps the handler registered once when steps follow each other without a
    // release; added twice, it would be called twice for one action.
    commandPanel_->ActionPerformed.Remove(handler);
    commandPanel_->ActionPerformed.Add(handler);
  }
  // Raised last, so listeners already find the new expectation and the panel's filter in place.
  Core::GameEventHub::RaiseEvent2();
}

void BattleGuide::ReleasePanel() {
  if (!PanelAlive()) return;
  commandPanel_->ActionPerformed.Remove(
      Engine::Delegate<const std::string&>::Bind(this, &BattleGuide::OnPanelAction));
  // The panel has a single filter slot. It is cleared only if it holds an ActionFilterOf made for
  // this guide, so a filter set by someone else stays.
  const ActionFilterOf* mine = commandPanel_->ActionFilter.target<ActionFilterOf>();
  if (mine != nullptr && mine->guide == this) commandPanel_->ActionFilter = nullptr;
}

void BattleGuide::HideOverlay() {
  if (spotlight_) spotlight_->Hide();
}

void BattleGuide::Present(std::int32_t index, Engine::Ref<Engine::RectTransform> target,
                          Engine::Ref<Engine::RectTransform> secondTarget, const std::string& text,
                          std::function<void()> buttonCallback, RectProvider targetProvider) {
  if (!spotlight_) return;
  std::int32_t hardCount = 0;
  if (PanelAlive()) {
    // Emptied first, so that entries from an earlier step do not remain behind the ones collected
    // now.
    std::fill(hardTargetBuffer_.begin(), hardTargetBuffer_.end(), Engine::Ref<Engine::RectTransform>());
    hardCount = static_cast<std::int32_t>(commandPanel_->CollectHighlightTargets(hardTargetBuffer_));
  }
  for (std::size_t i = 0; i < softTargetBuffer_.size(); ++i) {
    // Slots beyond the fixed targets are set to empty references, since the whole buffer is passed
    // on without a count.
    softTargetBuffer_[i] = i < fixedTargets_.size() ? fixedTargets_[i] : Engine::Ref<Engine::RectTransform>();
  }
  std::size_t filled = 0;
  const auto addProvider = [&](const Engine::Ref<Engine::Component>& object) {
    if (filled >= softProviderBuffer_.size()) return;
    // The provider shares ownership of its projector, which therefore lives as long as any copy of
    // that provider does.
    auto projector = std::make_shared<WorldMarkerProjector>(object);
    softProviderBuffer_[filled++] = [projector] { return projector->GetScreenRect(); };
  };
  // Party units are added first, so when the buffer is full it is enemy units that are left out
  // before them.
  for (const auto& unit : Engine::Object::FindObjectsByType<DataGame::PartyUnit>()) addProvider(unit);
  for (const auto& unit : Engine::Object::FindObjectsByType<DataGame::EnemyUnit>()) addProvider(unit);
  for (std::size_t i = filled; i < softProviderBuffer_.size(); ++i) softProviderBuffer_[i] = nullptr;

  // The spotlight gets pointers to this guide's own buffers, not to locals, so they outlast this
  // call.
  spotlight_->SetAvoidTargets(&softTargetBuffer_, &softProviderBuffer_, &hardTargetBuffer_, hardCount);
  spotlight_->Show(GuideStepTable::Get(index), std::move(target), std::move(secondTarget), text,
                   kSecondShape, std::move(buttonCallback), std::move(targetProvider), nullptr);
}

bool BattleGuide::FindEnemy() {
  // An opponent that is still active is kept, so the HP at the start and the damage measured later
  // belong to the same unit.
  if (watchedEnemy_ && ActiveInHierarchy(watchedEnemy_)) return true;
  // The battle's own list first; the sides when it names no live unit.
  Engine::Ref<Engine::Behaviour> chosen;
  const Engine::Scene own = GetGameObject()->GetScene();
  for (const auto& opponents : {ControllerOpponents(), SideOpponents()}) {
    // Within each list the first pass accepts only units of the guide's own scene and the second
    // any scene. A controller opponent in another scene therefore still comes before a side
    // opponent in this one.
    for (const bool ownScene : {true, false}) {
      for (const auto& opponent : opponents) {
        if (!ActiveInHierarchy(opponent)) continue;
        if (ownScene && opponent->GetGameObject()->GetScene() != own) continue;
        chosen = opponent;
        break;
      }
      if (chosen) break;
    }
    if (chosen) break;
  }
  // Reference and projector change together, and both are emptied when no unit is found, so the
  // projector always belongs to the watched unit.
  watchedEnemy_ = chosen;
  enemyProjector_ = chosen ? std::make_shared<WorldMarkerProjector>(chosen) : nullptr;
  return static_cast<bool>(chosen);
}

Engine::Ref<Engine::RectTransform> BattleGuide::FindWorldTarget() const {
  Engine::Ref<Engine::RectTransform> any;
  const Engine::Scene own = GetGameObject()->GetScene();
  for (const auto& anchor : Engine::Object::FindObjectsByType<GuideHintAnchor>()) {
    if (!ActiveInHierarchy(anchor)) continue;
    Engine::Ref<Engine::RectTransform> rect = anchor->GetTransform().As<Engine::RectTransform>();
    if (!rect) continue;
    // The first active anchor in the guide's own scene wins at once; the first one from another
    // scene is only remembered in case none follows.
    if (anchor->GetGameObject()->GetScene() == own) return rect;
    if (!any) any = rect;
  }
  return any;
}

Engine::Ref<Engine::RectTransform> BattleGuide::GetEnemyBarRect() {
  // May switch to another opponent if the watched one is no longer active, so the bar belongs to a
  // unit that is.
  if (!FindEnemy()) return {};
  return HpBarRectOf(watchedEnemy_);
}

Engine::Rect BattleGuide::GetEnemyScreenRect() {
  // Does not search for a new opponent; without a watched one the rect is empty. Otherwise it also
  // takes in the HP bar and its label.
  if (!watchedEnemy_ || !enemyProjector_) return {};
  return enemyProjector_->GetScreenRectWithUi(HpTextRectOf(watchedEnemy_),
                                              HpBarRectOf(watchedEnemy_));
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::BattleGuide)
