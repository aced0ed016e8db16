/*
 * Runs the leader's command panel in battle: it loads the usable skills, checks each press and
 * hands accepted ones to the battle controller. ReloadAsync rebuilds slots_, keyed by skill id and
 * shared by cells and equipment buttons, while the special skill keeps a record and countdown of
 * its own. A cell or equipment press passes the filter, special mode and the controller's checks
 * before the cost check, and only then starts its cooldown. TickCooldowns counts the cooldowns
 * down and the cooldown events shift them. Loads that await compare generation numbers afterwards,
 * so an outdated one changes nothing.
 */
#include "Tarv.UI/Battle/Command/BattleCommandPanel.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "Tarv.Core/Hubs/GameEventHub.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Core/StatusEntry.h"
#include "Tarv.DataGame/Battle/AutoSkillPicker.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Battle/Command/CommandPanelTexts.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "Tarv.UI/Kit/Scenes/SceneLinkTexts.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/scene/Debug.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::Panels {

namespace T = CommandPanelTexts;

namespace {

// The four command handlers as the prefab's buttons name them, with the key each stands for.
struct CommandHandlerName {
  std::string_view method;
  std::string_view key;
};
// The method strings must equal the persistent method names stored on the prefab's buttons. The
// compiler cannot check this: a handler renamed on one side only leaves its command without a
// rectangle in FindCommandButtonRect. The order here is also the order in which
// CollectHighlightTargets lists the commands.
constexpr CommandHandlerName kCommandHandlers[] = {{"OnCommandA", T::kCommandA},
                                                   {"OnCommandB", T::kCommandB},
                                                   {"OnCommandC", T::kCommandC},
                                                   {"OnCommandD", T::kCommandD}};

// Looked up anew for each use instead of being kept in a field. The result can be null, so every
// caller tests it before use.
Core::IBattleControllerSlot* Controller() { return Core::SceneReferenceRegistry::GetSlot0().Get(); }

// The id a skill definition is known by: its skill id, else its definition id.
std::string CommandSkillIdOf(const Data::DataDefinition& definition) {
  // An empty SkillId counts as missing: SkillId "" with Id "s1" gives "s1". With neither present
  // the result is an empty string, not an error.
  if (const auto* skill = dynamic_cast<const DataGame::PartySkillDefinition*>(&definition)) {
    if (skill->SkillId && !skill->SkillId->empty()) return *skill->SkillId;
  }
  return definition.Id.value_or(std::string());
}

// Overwriting the record's id keeps FirstRecordWithId in step with slots_; otherwise a skill known
// only by its definition id could have a slot but no matching record.
std::shared_ptr<Data::SkillRecord> CommandRecordOf(const DataGame::PartySkillDefinition& definition) {
  std::shared_ptr<Data::SkillRecord> record = definition.ToRecord();
  // The panel's id is the one the slots are keyed by.
  record->SetSkillId(CommandSkillIdOf(definition));
  return record;
}

// A definition that is not a party skill costs 0. The two helpers below fall back in the same way,
// to a cooldown of 0 and to no category, so the press handlers need no type test.
std::int64_t CommandCostOf(const Data::DataDefinition& definition) {
  const auto* skill = dynamic_cast<const DataGame::PartySkillDefinition*>(&definition);
  return skill ? skill->Cost : 0;
}

std::int32_t CommandCooldownOf(const Data::DataDefinition& definition) {
  const auto* skill = dynamic_cast<const DataGame::PartySkillDefinition*>(&definition);
  // Slots count in 32 bits, so a larger cooldown is held at 2147483647 instead of wrapping to a
  // negative count, which would read as ready.
  return skill ? Engine::ClampToInt32(skill->Cooldown) : 0;
}

std::optional<std::string> CommandCategoryOf(const Data::DataDefinition& definition) {
  const auto* skill = dynamic_cast<const DataGame::PartySkillDefinition*>(&definition);
  return skill ? skill->TypeKey : std::nullopt;
}

// A missing category is not unrestricted, so a skill without one is refused while the leader is
// restricted.
bool IsUnrestrictedCategory(const std::optional<std::string>& category) {
  return category && (*category == T::kCategories[0] || *category == T::kCategories[1]);
}

// The loaded definition as a skill definition; a missing one fails the load.
Engine::Ref<DataGame::PartySkillDefinition> RequireSkillDefinition(
    const Engine::Ref<Engine::ScriptableObject>& loaded, const std::string& id) {
  // A null asset and an asset of another type both end in an empty reference here, and so in the
  // same exception naming the id.
  Engine::Ref<DataGame::PartySkillDefinition> definition =
      loaded ? loaded.As<DataGame::PartySkillDefinition>() : Engine::Ref<DataGame::PartySkillDefinition>();
  if (!definition) throw Engine::KeyNotFoundError(Engine::Format(T::kMissingDefinition, id));
  return definition;
}

}  // namespace

// ---- CommandSlotEntry

void CommandSlotEntry::ShowCount(std::int32_t n) const {
  // A button shows the count as its lock level, a cell as a number. An entry whose control is
  // missing keeps counting in slots_ and merely displays nothing.
  if (isButton) {
    if (button) button->SetLockLevel(n);
  } else if (cell) {
    cell->SetCount(n);
  }
}

void CommandSlotEntry::SetButtonLocked(bool locked) const {
  // Cell slots are passed over on purpose: ApplySpecialMode changes their look through ShowStateA
  // and SetCount.
  if (isButton && button) button->SetLocked(locked);
}

// ---- keys

bool BattleCommandPanel::IsSpecialKey(std::string_view key) {
  if (key.empty()) return false;
  return std::find(T::kSpecialKeys.begin(), T::kSpecialKeys.end(), key) != T::kSpecialKeys.end();
}

// Tells which ids the press handlers check against usedFlags_ and mark there after use; other
// skills are limited by their cooldown or countdown alone.
bool BattleCommandPanel::IsOncePerBattleKey(std::string_view key) {
  if (key.empty()) return false;
  return std::find(T::kOncePerBattleKeys.begin(), T::kOncePerBattleKeys.end(), key) !=
         T::kOncePerBattleKeys.end();
}

// ---- lifecycle

void BattleCommandPanel::OnRegistered() {
  Core::SceneReferenceRegistry::SetSlot12(Core::SlotRef<Core::IFeaturePanelSlot>(this));
}

// Subscribes to the controls once for the panel's whole life, so reloads only exchange the data
// behind them. OnDestroy undoes this by index, which is why the token lists must stay parallel to
// the control lists.
void BattleCommandPanel::Awake() {
  SingletonBehaviour::Awake();
  EnsureGreyedMaterials();
  // One token per cell and per button (an empty one where the prefab left a gap).
  for (std::size_t i = 0; i < skillCells_.size(); ++i) {
    if (!skillCells_[i]) {
      cellTokens_.emplace_back();
      continue;
    }
    // The handler holds a reference and tests it, so a click that arrives after the panel is gone
    // does nothing.
    Engine::Ref<BattleCommandPanel> self(this);
    cellTokens_.push_back(skillCells_[i]->Clicked().Add(
        [self](Engine::Ref<Data::DataDefinition> definition) {
          if (self) self->OnSkillCellPressed(definition);
        }));
  }
  // Sized like the button list, so that index i means the same button in both; ReloadAsync
  // restores this size each time.
  equipmentRecords_.assign(equipmentButtons_.size(), nullptr);
  for (std::size_t i = 0; i < equipmentButtons_.size(); ++i) {
    if (!equipmentButtons_[i]) {
      buttonTokens_.emplace_back();
      continue;
    }
    Engine::Ref<BattleCommandPanel> self(this);
    buttonTokens_.push_back(
        equipmentButtons_[i]->Selected.Add([self, i](std::shared_ptr<ButtonStateRecord>) {
          // The record is looked up at the time of the press, not captured, so the button follows
          // whatever the latest load put at this index. A null record means that the button has no
          // skill, and the press is ignored.
          if (self && i < self->equipmentRecords_.size() && self->equipmentRecords_[i]) {
            self->OnEquipmentPressed(self->equipmentRecords_[i]);
          }
        }));
  }
  if (specialButton_) {
    Engine::Ref<BattleCommandPanel> self(this);
    specialToken_ = specialButton_->Selected.Add([self](Engine::Ref<Data::DataDefinition> definition) {
      if (self) self->OnSpecialPressed(definition);
    });
  }
}

// These subscriptions last only while the panel is enabled, and OnDisable has to mirror each one.
// A handler added here and not removed there would run twice per event after the panel is disabled
// and enabled again.
void BattleCommandPanel::OnEnable() {
  Core::TypeEventBus::Subscribe<DataGame::PartyCooldownsReduced>(
      Core::TypeEventBus::Handler<DataGame::PartyCooldownsReduced>::Bind(
          this, &BattleCommandPanel::OnCooldownsReduced));
  Core::TypeEventBus::Subscribe<DataGame::PartyCooldownsExtended>(
      Core::TypeEventBus::Handler<DataGame::PartyCooldownsExtended>::Bind(
          this, &BattleCommandPanel::OnCooldownsRaised));
  Core::TypeEventBus::Subscribe<SpecialSkillEvent>(
      Core::TypeEventBus::Handler<SpecialSkillEvent>::Bind(
          this, &BattleCommandPanel::OnSpecialSkillChanged));
  Engine::Ref<BattleCommandPanel> self(this);
  // This event takes a lambda returning a task, so it is removed by token, whereas the other
  // handlers are removed by binding the same object and method again.
  reloadToken_ = Core::GameEventHub::AddEvent10([self]() -> Engine::Task<void> {
    if (!self) return Engine::CompletedTask();
    return self->ReloadAsync();
  });
  Core::GameEventHub::AddEvent6(Core::GameEventHub::Handler::Bind(this, &BattleCommandPanel::ShowForTurn));
  Core::GameEventHub::AddEvent7(
      Core::GameEventHub::Handler::Bind(this, &BattleCommandPanel::OnBattleStateChanged));
  Core::GameEventHub::AddEvent8(Core::GameEventHub::Handler::Bind(this, &BattleCommandPanel::TickCooldowns));
}

void BattleCommandPanel::OnDisable() {
  Core::TypeEventBus::Unsubscribe<DataGame::PartyCooldownsReduced>(
      Core::TypeEventBus::Handler<DataGame::PartyCooldownsReduced>::Bind(
          this, &BattleCommandPanel::OnCooldownsReduced));
  Core::TypeEventBus::Unsubscribe<DataGame::PartyCooldownsExtended>(
      Core::TypeEventBus::Handler<DataGame::PartyCooldownsExtended>::Bind(
          this, &BattleCommandPanel::OnCooldownsRaised));
  Core::TypeEventBus::Unsubscribe<SpecialSkillEvent>(
      Core::TypeEventBus::Handler<SpecialSkillEvent>::Bind(
          this, &BattleCommandPanel::OnSpecialSkillChanged));
  Core::GameEventHub::RemoveEvent10(reloadToken_);
  // Reset so that a second OnDisable does not hand in the old token again.
  reloadToken_ = {};
  Core::GameEventHub::RemoveEvent6(Core::GameEventHub::Handler::Bind(this, &BattleCommandPanel::ShowForTurn));
  Core::GameEventHub::RemoveEvent7(
      Core::GameEventHub::Handler::Bind(this, &BattleCommandPanel::OnBattleStateChanged));
  Core::GameEventHub::RemoveEvent8(
      Core::GameEventHub::Handler::Bind(this, &BattleCommandPanel::TickCooldowns));
}

void BattleCommandPanel::OnDestroy() {
  // Bounded by both lists, because the tokens exist only once Awake has run; with no tokens the
  // loop does nothing.
  for (std::size_t i = 0; i < skillCells_.size() && i < cellTokens_.size(); ++i) {
    if (skillCells_[i]) skillCells_[i]->Clicked().Remove(cellTokens_[i]);
  }
  for (std::size_t i = 0; i < equipmentButtons_.size() && i < buttonTokens_.size(); ++i) {
    if (equipmentButtons_[i]) equipmentButtons_[i]->Selected.Remove(buttonTokens_[i]);
  }
  if (specialButton_) specialButton_->Selected.Remove(specialToken_);
  // The dialog belongs to the popup registry and can outlive the panel, so a listener still
  // waiting for an answer has to be taken off here.
  StopListeningForLeaveAnswer();
  // The slot is cleared only while it still holds this panel.
  if (Core::SceneReferenceRegistry::GetSlot12().Get() == this) {
    Core::SceneReferenceRegistry::SetSlot12({});
  }
  SingletonBehaviour::OnDestroy();
}

// The locked and special-mode looks grey the icons through a material of the greyed shader;
// the prefab (a built-in document) cannot name a material, so the panel gives its caches one.
void BattleCommandPanel::EnsureGreyedMaterials() {
  // One material is made at the first cache that lacks one and then shared by all the others.
  // Caches that already have a base material keep it, which also makes a repeated call harmless.
  // If the shader is not found, the caches stay as they are.
  std::vector<Engine::Ref<MaterialSwapCache>> caches =
      GetGameObject()->GetComponentsInChildren<MaterialSwapCache>(true);
  for (const Engine::Ref<MaterialSwapCache>& cache : caches) {
    if (!cache || cache->BaseMaterial()) continue;
    if (!greyedMaterial_) {
      Engine::Ref<Engine::Shader> shader = Engine::Shader::Find(kGreyShader);
      if (!shader) return;
      greyedMaterial_ = Engine::Material::Create(shader);
    }
    cache->SetBaseMaterial(Engine::Ref<Engine::Material>(greyedMaterial_));
  }
}

// Numbers run from 1 to 4, not from 0; any other number gives an empty reference.
Engine::Ref<Engine::GameObject> BattleCommandPanel::Section(std::int32_t number) const {
  switch (number) {
    case 1: return section1_;
    case 2: return section2_;
    case 3: return section3_;
    case 4: return section4_;
    default: return {};
  }
}

// ---- guards

bool BattleCommandPanel::IsBlockedByFilter(const std::string& key) {
  // Without a filter every action is allowed. A filter returns true for what it allows, so this
  // method's result is the reverse: true means that the press was refused and the text has been
  // shown.
  if (!ActionFilter || ActionFilter(key)) return false;
  Refuse(T::kFilterText);
  return true;
}

bool BattleCommandPanel::IsBlockedBySpecialMode(std::string_view key) {
  // In special mode only kSpecial2 passes. OnCommandA and OnCommandB hand in an empty key, which
  // does not match it, so they are blocked for as long as the mode is on; OnCommandC and
  // OnCommandD do not ask.
  if (!specialMode_ || key == T::kSpecial2) return false;
  Refuse(T::kSpecialModeText);
  return true;
}

// The controller first turns the base cost into the leader's actual cost, and that figure is what
// must be affordable. With no controller the answer is no, so skill presses are refused, while
// commands A to C still report their action. Since a failure shows a message, this belongs after
// the silent checks.
bool BattleCommandPanel::CanPay(std::int64_t baseCost) {
  Core::IBattleControllerSlot* controller = Controller();
  if (controller != nullptr &&
      controller->CanLeaderAfford(controller->GetLeaderActionCost(baseCost))) {
    return true;
  }
  Refuse(T::kNotAffordableText);
  return false;
}

// The text is kept even when no AnimatedPanel exists to show it. The method returns nothing, which
// lets void handlers write "return Refuse(...)" to report and stop in one statement.
void BattleCommandPanel::Refuse(std::string_view text) {
  lastRefusal_ = std::string(text);
  if (Engine::Ref<AnimatedPanel> panel = AnimatedPanel::TryGetInstance()) {
    panel->Show(lastRefusal_);
  }
}

// For callers that rely on the slot being there: a missing id throws, where FindSlot returns null.
// The reference points into slots_, so it must not be used after a reload has cleared the list.
CommandSlotEntry& BattleCommandPanel::RequireSlot(const std::string& id) {
  for (auto& [key, entry] : slots_) {
    if (key == id) return entry;
  }
  throw Engine::KeyNotFoundError(Engine::Format(T::kNoSlot, id));
}

const CommandSlotEntry* BattleCommandPanel::FindSlot(std::string_view id) const {
  for (const auto& [key, entry] : slots_) {
    if (key == id) return &entry;
  }
  return nullptr;
}

// Ids are unique across cells and equipment buttons, because the lookups stop at the first match.
// A repeated id throws before anything is added and so ends the load that brought it; the slots
// added earlier remain.
void BattleCommandPanel::AddSlot(const std::string& id, CommandSlotEntry entry) {
  if (FindSlot(id) != nullptr) throw Engine::ArgumentError(Engine::Format(T::kRepeatedId, id));
  slots_.emplace_back(id, std::move(entry));
}

// Searches the loadout before the special skill, so a skill present in both yields the loadout's
// record. Equipment records are not searched. A record without an id matches nothing, not even an
// empty id.
std::shared_ptr<Data::SkillRecord> BattleCommandPanel::FirstRecordWithId(const std::string& id) const {
  for (const auto& record : loadoutRecords_) {
    if (record && record->SkillId() == id) return record;
  }
  if (specialRecord_ && specialRecord_->SkillId() == id) return specialRecord_;
  return nullptr;
}

// An id that was never marked counts as unused, and the lookup does not insert it.
bool BattleCommandPanel::WasUsed(std::string_view id) const {
  const auto found = usedFlags_.find(id);
  return found != usedFlags_.end() && found->second;
}

// ---- commands

void BattleCommandPanel::OnCommandA() {
  const std::string key(T::kCommandA);
  // The filter comes first, so its text is the one shown when several reasons would block the
  // press.
  if (IsBlockedByFilter(key) || IsBlockedBySpecialMode({})) return;
  Core::IBattleControllerSlot* controller = Controller();
  if (controller != nullptr && controller->IsCommandABlocked()) return Refuse(T::kCommandABlockedText);
  if (controller != nullptr) controller->PerformLeaderAction(key, nullptr);
  // Raised even when there is no controller to act; only a refusal suppresses it.
  RaiseActionPerformed(key);
}

void BattleCommandPanel::OnCommandB() {
  const std::string key(T::kCommandB);
  if (IsBlockedByFilter(key) || IsBlockedBySpecialMode({})) return;
  Core::IBattleControllerSlot* controller = Controller();
  if (controller != nullptr) {
    // The order decides which text the player sees: a leader who is both sealed and held gets the
    // sealed text.
    if (controller->IsLeaderSealed()) return Refuse(T::kSealedTextB);
    if (controller->IsCommandBHeld()) return Refuse(T::kHeldText);
    if (controller->IsCommandBBlocked()) return Refuse(T::kBlockedTextB);
    controller->PerformLeaderAction(key, nullptr);
  }
  RaiseActionPerformed(key);
}

void BattleCommandPanel::OnCommandC() {
  const std::string key(T::kCommandC);
  // Special mode is not checked here, so this command stays usable while A and B are blocked.
  if (IsBlockedByFilter(key)) return;
  if (Core::IBattleControllerSlot* controller = Controller()) {
    controller->PerformLeaderAction(key, nullptr);
  }
  RaiseActionPerformed(key);
}

// The leave question: the controller pauses the leader's countdown while it is asked; yes
// leaves the battle, closing it goes on with the turn.
void BattleCommandPanel::OnCommandD() {
  const std::string key(T::kCommandD);
  if (IsBlockedByFilter(key)) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<MessageDialog> dialog =
      registry ? registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)
               : Engine::Ref<MessageDialog>();
  if (dialog) {
    // The close listener is added only once per question. Pressing the command again while the
    // flag is set shows the dialog anew without a second listener, so one close gives one answer.
    if (!leaveAsked_) {
      dialog->OnClose().AddListener(
          Engine::Delegate<>::Bind(this, &BattleCommandPanel::OnLeaveDialogClosed));
      leaveAsked_ = true;
    }
    Engine::Ref<BattleCommandPanel> self(this);
    dialog->ShowWithConfirm(std::string(T::kLeaveTitle), std::string(T::kLeaveMessage), [self] {
      if (self) self->OnLeaveConfirmed();
    });
  }
  if (Core::IBattleControllerSlot* controller = Controller()) {
    controller->PerformLeaderAction(key, nullptr);
  }
}

// Clears the flag and removes the listener together, so a later question can add it again. The
// binding must name the same object and method as in OnCommandD, or the listener would stay on the
// dialog. Without a pending question it returns at once, which lets OnDestroy call it at any time.
void BattleCommandPanel::StopListeningForLeaveAnswer() {
  if (!leaveAsked_) return;
  leaveAsked_ = false;
  if (Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance()) {
    if (auto dialog = registry->GetByName<MessageDialog>(PopupNames::kMessageDialog)) {
      dialog->OnClose().RemoveListener(
          Engine::Delegate<>::Bind(this, &BattleCommandPanel::OnLeaveDialogClosed));
    }
  }
}

void BattleCommandPanel::OnLeaveConfirmed() {
  // Must come before the escape request: once the listener is gone and the flag is cleared, a
  // close that follows the yes is not taken for a cancel.
  StopListeningForLeaveAnswer();
  if (Core::IBattleControllerSlot* controller = Controller()) controller->RequestEscape();
}

void BattleCommandPanel::OnLeaveDialogClosed() {
  // Only the close of the panel's own question answers it.
  if (!leaveAsked_) return;
  StopListeningForLeaveAnswer();
  if (Core::IBattleControllerSlot* controller = Controller()) controller->CancelEscape();
}

// ---- skills

void BattleCommandPanel::OnSkillCellPressed(const Engine::Ref<Data::DataDefinition>& definition) {
  if (!definition) return;
  const std::string id = CommandSkillIdOf(*definition);
  // The filter sees the id with the skill prefix, while special mode compares the bare id; a
  // kSpecial2 skill placed in a loadout cell therefore stays usable in special mode.
  if (IsBlockedByFilter(std::string(T::kSkillPrefix) + id) || IsBlockedBySpecialMode(id)) return;
  if (IsOncePerBattleKey(id) && WasUsed(id)) return Refuse(T::kAlreadyUsedText);
  Core::IBattleControllerSlot* controller = Controller();
  if (controller != nullptr) {
    // A locked leader ignores the press without a message, unlike the sealed and restricted cases,
    // which tell the player why.
    if (controller->IsLeaderSkillLocked()) return;
    if (controller->IsLeaderSealed()) return Refuse(T::kSealedText);
    if (controller->IsLeaderRestricted() && !IsUnrestrictedCategory(CommandCategoryOf(*definition))) {
      return Refuse(T::kRestrictedText);
    }
  }
  CommandSlotEntry& slot = RequireSlot(id);
  // Tests the flag, not the count: a skill with cooldown 0, or one raised by 0, has count 0 and is
  // still unavailable until the next tick.
  if (slot.cooling) return;
  if (!CanPay(CommandCostOf(*definition))) return;

  // The cooldown starts only after every check has passed, so a refused press changes nothing.
  // With a cooldown of 3 the ticks leave 2, 1 and 0, and the skill is free again at the third. The
  // slot is written before the controller acts and not touched afterwards, so a reload during the
  // action cannot leave this code using a cleared slot.
  slot.count = CommandCooldownOf(*definition);
  slot.cooling = true;
  if (slot.cell) {
    slot.cell->ShowStateA();
    slot.cell->SetCount(slot.count);
  }
  if (controller != nullptr) {
    // FirstRecordWithId supplies the record that was built at load time, with the id already
    // matched to the slot.
    controller->PerformLeaderAction(std::string(T::kSkillActionKind), FirstRecordWithId(id));
  }
  if (IsOncePerBattleKey(id)) usedFlags_[id] = true;
  RaiseActionPerformed(std::string(T::kSkillPrefix) + id);
}

// The special skill has no entry in slots_, so its limits are specialCountdown_ and the
// once-per-battle mark instead of a cooldown slot. The checks otherwise follow the order used for
// the cells.
void BattleCommandPanel::OnSpecialPressed(const Engine::Ref<Data::DataDefinition>& definition) {
  if (!definition) return;
  const std::string id = CommandSkillIdOf(*definition);
  if (IsBlockedByFilter(std::string(T::kSkillPrefix) + id)) return;
  // This special cannot be triggered by hand; the press ends here without a message.
  if (id == T::kSpecial3) return;
  if (specialCountdown_ > 0) return Refuse(T::kNotReadyText);
  if (IsOncePerBattleKey(id) && WasUsed(id)) return Refuse(T::kAlreadyUsedText);
  Core::IBattleControllerSlot* controller = Controller();
  if (controller != nullptr) {
    if (controller->IsLeaderSkillLocked()) return;
    // kSpecial2 skips the sealed and restricted checks. It is the one action that special mode
    // waits for, so refusing it here would leave the player unable to end the mode by using it.
    if (id != T::kSpecial2) {
      if (controller->IsLeaderSealed()) return Refuse(T::kSealedText);
      if (controller->IsLeaderRestricted() &&
          !IsUnrestrictedCategory(CommandCategoryOf(*definition))) {
        return Refuse(T::kRestrictedText);
      }
    }
  }
  if (!CanPay(CommandCostOf(*definition))) return;
  if (controller != nullptr) {
    controller->PerformLeaderAction(std::string(T::kSkillActionKind), FirstRecordWithId(id));
  }
  // The mode ends only after the action was handed on. The flag is cleared before the looks are
  // restored, so presses and looks agree again.
  if (id == T::kSpecial2 && specialMode_) {
    specialMode_ = false;
    ApplySpecialMode(false);
  }
  if (IsOncePerBattleKey(id)) {
    usedFlags_[id] = true;
    // A used special is locked visibly as well; the mark in usedFlags_ is what refuses a later
    // press.
    if (specialButton_) specialButton_->SetLocked(true);
  }
}

void BattleCommandPanel::OnEquipmentPressed(const std::shared_ptr<Data::SkillRecord>& record) {
  if (!record) return;
  // A record without an id is treated as having an empty one, just as LoadEquipmentSkillsAsync
  // does when it adds the slot, so both sides look for the same key.
  const std::string id = record->SkillId().value_or(std::string());
  if (IsBlockedByFilter(std::string(T::kEquipmentPrefix) + id) || IsBlockedBySpecialMode(id)) {
    return;
  }
  Core::IBattleControllerSlot* controller = Controller();
  if (controller != nullptr && controller->IsLeaderSkillLocked()) return;
  CommandSlotEntry& slot = RequireSlot(id);
  if (slot.cooling) return;
  if (!CanPay(record->Cost())) return;
  // Works as for the cells: a cost that cannot be paid leaves the slot unchanged, and a cooldown
  // of 2 shows lock level 2, then 1, then 0 over the next two ticks. Equipment is not subject to
  // the sealed and restricted checks.
  slot.count = Engine::ClampToInt32(record->Cooldown());
  slot.cooling = true;
  if (slot.button) slot.button->SetLockLevel(slot.count);
  if (controller != nullptr) controller->PerformLeaderAction(std::string(T::kSkillActionKind), record);
  RaiseActionPerformed(std::string(T::kEquipmentPrefix) + id);
}

// ---- cooldowns

void BattleCommandPanel::TickCooldowns() {
  for (auto& [id, slot] : slots_) {
    if (slot.count <= 0) {
      // A raise by 0 marks a resting skill as cooling; the next tick frees it again (left
      // marked, the skill could never be used again).
      slot.cooling = false;
      continue;
    }
    --slot.count;
    slot.ShowCount(slot.count);
    if (slot.count == 0) slot.cooling = false;
  }
  StepSpecialCountdown();
}

void BattleCommandPanel::StepSpecialCountdown() {
  if (specialCountdown_ < 1) return;
  // The first tick after a load only arms the countdown, so a countdown of 3 needs four ticks to
  // reach 0: one to arm it, then 2, 1 and 0. LoadSpecialSkillAsync disarms it again for each
  // special it loads.
  if (!countdownArmed_) {
    countdownArmed_ = true;
    return;
  }
  --specialCountdown_;
  if (specialButton_) specialButton_->SetLockLevel(specialCountdown_);
}

namespace {

// Whether a cell slot's skill belongs to a cooldown event's group: 0 every skill, 1 to 7 the
// category of that number, any other group none.
bool InCommandGroup(const std::shared_ptr<Data::SkillRecord>& record, std::int32_t group) {
  if (group == 0) return true;
  // Groups count from 1 and the table from 0, so group 1 compares with kCategories[0]. The range
  // check must come first, as it keeps a group such as -1 or 8 from indexing outside the table.
  if (group < 1 || group > static_cast<std::int32_t>(T::kCategories.size())) return false;
  return record && record->TypeKey() &&
         *record->TypeKey() == T::kCategories[static_cast<std::size_t>(group - 1)];
}

}  // namespace

void BattleCommandPanel::ReduceCooldowns(std::int32_t amount, std::int32_t group) {
  for (auto& [id, slot] : slots_) {
    // Equipment buttons are left alone, and so are resting skills. A skill marked as cooling with
    // count 0 also keeps its mark until the next tick.
    if (slot.isButton || slot.count <= 0) continue;
    if (group != 0 && !InCommandGroup(FirstRecordWithId(id), group)) continue;
    // Computed in 64 bits and held at 0: a count of 2 reduced by 5 gives -3 and is stored as 0,
    // which frees the skill at once.
    slot.count = Engine::ClampToInt32(std::max<std::int64_t>(0, std::int64_t{slot.count} - amount));
    slot.ShowCount(slot.count);
    if (slot.count == 0) slot.cooling = false;
  }
}

void BattleCommandPanel::RaiseCooldowns(std::int32_t amount, std::int32_t group) {
  // Group -1 means one cell skill chosen at random, whether it is cooling or not. InCommandGroup
  // would accept no skill for -1, so this case has to be handled before the loop.
  if (group == -1) {
    std::vector<CommandSlotEntry*> candidates;
    for (auto& [id, slot] : slots_) {
      // The pointers stay valid because slots_ is not changed before the chosen one is used.
      if (!slot.isButton) candidates.push_back(&slot);
    }
    if (candidates.empty()) return;
    const std::int32_t pick =
        Engine::Random::Range(0, static_cast<std::int32_t>(candidates.size()));
    CommandSlotEntry& slot = *candidates[static_cast<std::size_t>(pick)];
    slot.count = Engine::ClampToInt32(std::max<std::int64_t>(0, std::int64_t{slot.count} + amount));
    // Here an amount of 0 leaves a resting skill usable, because the flag follows the count; the
    // group branch below would mark it as cooling.
    slot.cooling = slot.count > 0;
    slot.ShowCount(slot.count);
    return;
  }
  for (auto& [id, slot] : slots_) {
    if (slot.isButton) continue;
    if (!InCommandGroup(FirstRecordWithId(id), group)) continue;
    // A running cooldown is extended: count 2 raised by 3 becomes 5. A negative amount shortens
    // it, but not below 0, and the skill is freed if it gets there.
    if (slot.count > 0) {
      slot.count = Engine::ClampToInt32(std::max<std::int64_t>(0, std::int64_t{slot.count} + amount));
      slot.cooling = slot.count > 0;
    } else {
      // Even an amount of 0 marks it: the next tick clears the mark. A negative amount never
      // makes a negative count (one no tick would bring back).
      slot.count = std::max(0, amount);
      slot.cooling = true;
    }
    slot.ShowCount(slot.count);
  }
}

void BattleCommandPanel::OnCooldownsReduced(const DataGame::PartyCooldownsReduced& event) {
  ReduceCooldowns(event.Amount, event.SkillGroup);
}

void BattleCommandPanel::OnCooldownsRaised(const DataGame::PartyCooldownsExtended& event) {
  RaiseCooldowns(event.Amount, event.SkillGroup);
}

// ---- loading

Engine::Task<void> BattleCommandPanel::ReloadAsync() {
  Engine::Ref<BattleCommandPanel> self(this);
  // Every reload takes a new number. LoadSkillsAsync and the end of this method compare theirs
  // with the current one after waiting, so when a second reload starts during the first, the first
  // adds no slots to the lists that the second has cleared.
  const std::int64_t generation = ++reloadGeneration_;
  // All lists built from the previous load are emptied before the loaders start, because AddSlot
  // rejects an id that is still present. The used marks are not cleared here; only those of the
  // special keys go, in LoadSpecialSkillAsync.
  slots_.clear();
  loadoutRecords_.clear();
  specialRecord_ = nullptr;
  equipmentRecords_.assign(equipmentButtons_.size(), nullptr);
  lastRefusal_.clear();
  Hide();
  // Each loader's failure is logged by Guarded: the battle waits for this load and must start
  // with whatever did load.
  std::vector<Engine::Task<void>> loads;
  loads.push_back(Guarded(LoadSkillsAsync(generation)));
  loads.push_back(Guarded(LoadEquipmentSkillsAsync(generation)));
  loads.push_back(Guarded(LoadSpecialAsync(generation)));
  co_await Engine::WhenAll(std::move(loads));
  if (!self || self->reloadGeneration_ != generation) co_return;
  // Runs after all three loaders have ended, failed ones included, so every slot that did load
  // gets its count displayed.
  self->RefreshCounterDisplays();
}

// Turns a failed load into a log line, so WhenAll in ReloadAsync sees each loader succeed and one
// failure does not hide the results of the others. It also serves loads that nobody awaits, as in
// OnSpecialSkillChanged.
Engine::Task<void> BattleCommandPanel::Guarded(Engine::Task<void> load) {
  try {
    co_await std::move(load);
  } catch (const std::exception& error) {
    Engine::Debug::LogError(Engine::Format(T::kLoadFailedLog, error.what()));
  }
}

Engine::Task<void> BattleCommandPanel::LoadSkillsAsync(std::int64_t generation) {
  Engine::Ref<BattleCommandPanel> self(this);
  std::vector<std::string> ids;
  const std::string& context = Managers::ScreenStateStore::SectionText;
  // The tutorial brings its own fixed loadout; otherwise the player's saved ids are used. With no
  // state manager or no loadout the list stays empty, and all cells are then hidden.
  if (!context.empty() && context == SceneLinkTexts::kTutorialContextKey) {
    ids.assign(T::kTutorialLoadout.begin(), T::kTutorialLoadout.end());
  } else if (Engine::Ref<Managers::PlayerStateManager> state =
                 Managers::PlayerStateManager::TryGetInstance()) {
    if (state->Loadout()) ids = state->Loadout()->IdList;
  }
  std::vector<Services::ContentGetters::Load<Engine::ScriptableObject>> loads;
  loads.reserve(ids.size());
  for (const std::string& id : ids) loads.push_back(Services::ContentGetters::GetSkillDefinitionAsync(id));
  std::vector<Engine::Ref<Engine::ScriptableObject>> loaded = co_await Engine::WhenAll(std::move(loads));
  if (!self || self->reloadGeneration_ != generation) co_return;

  // Bound in cell order: the cells that fit, then the load fails for the rest.
  const std::size_t cells = self->skillCells_.size();
  // With 5 ids and 4 cells, four skills are bound and usable, and the exception at the end then
  // reports the surplus. Throwing earlier would cost the player the skills that do fit.
  const std::size_t bound = std::min(ids.size(), cells);
  for (std::size_t i = 0; i < bound; ++i) {
    Engine::Ref<DataGame::PartySkillDefinition> definition = RequireSkillDefinition(loaded[i], ids[i]);
    const std::string id = CommandSkillIdOf(*definition);
    CommandSlotEntry entry;
    entry.cell = self->skillCells_[i];
    // Added before the record and the cell's content, so a repeated id throws before its second
    // cell is given an item.
    self->AddSlot(id, entry);
    // Inserted before the special skill's record, whichever load finished first.
    self->loadoutRecords_.push_back(CommandRecordOf(*definition));
    if (entry.cell) entry.cell->SetItem(Engine::Ref<Data::DataDefinition>(definition));
    if (i < self->skillNames_.size() && self->skillNames_[i]) {
      self->skillNames_[i]->SetText(
          definition->SkillName.value_or(definition->Name.value_or(std::string())));
    }
  }
  // A cell the loadout leaves empty is not shown: it would stand there as a blank that does
  // nothing when pressed.
  for (std::size_t i = 0; i < cells; ++i) {
    if (self->skillCells_[i]) self->skillCells_[i]->GetGameObject()->SetActive(i < bound);
  }
  if (ids.size() > cells) {
    throw Engine::ArgumentOutOfRangeError(Engine::Format(T::kTooManyIds, ids.size(), cells));
  }
}

bool BattleCommandPanel::EquippedEntryMatches() const {
  return equipment_ && equipment_->EquippedEntryId &&
         *equipment_->EquippedEntryId == T::kEquippedEntryId;
}

Engine::Task<void> BattleCommandPanel::LoadEquipmentSkillsAsync(std::int64_t generation) {
  (void)generation;
  // A local share of the set keeps it alive and unchanged as a choice for this whole load, even if
  // equipment_ is later pointed at another one.
  const std::shared_ptr<const EquipmentSkillSet> set = equipment_;
  if (set && set->Active && set->EquippedEntryId && typeImage_) {
    typeImage_->SetSprite(GetTypeSprite(set->TypeText));
    // An image without a sprite would draw a plain white square.
    typeImage_->SetEnabled(static_cast<bool>(typeImage_->Sprite()));
  }
  // All buttons are hidden first, and fill shows those that receive a skill. A button used by the
  // previous load therefore does not stay visible without a record.
  for (const Engine::Ref<ButtonStateView>& button : equipmentButtons_) {
    if (button) button->SetVisible(false);
  }
  if (!set || !set->Active) co_return;
  // Places one group in its own range of buttons, starting at first and at most
  // kEquipmentGroupSize long, so surplus records of group A cannot run into group B's buttons.
  const auto fill = [&](const SkillList& records, std::size_t first) {
    std::size_t index = first;
    for (const std::shared_ptr<Data::SkillRecord>& record : records) {
      if (index >= first + kEquipmentGroupSize || index >= equipmentButtons_.size()) return;
      if (!record || !record->IsKindInGroup()) continue;
      // The position is taken before the level is tested, so a level 0 skill keeps its place as a
      // gap: levels 1, 0, 2 show the first and third buttons. Null records and records outside the
      // kind group were skipped above and take no place.
      const std::size_t at = index++;
      if (record->Level() == 0) continue;
      const Engine::Ref<ButtonStateView>& button = equipmentButtons_[at];
      if (!button) continue;
      const std::string id = record->SkillId().value_or(std::string());
      CommandSlotEntry entry;
      entry.button = button;
      entry.isButton = true;
      // Comes before the button is filled and shown, so a record with a repeated id ends the load
      // without leaving a visible button that has no slot of its own.
      AddSlot(id, entry);
      equipmentRecords_[at] = record;
      const auto icon = set->Icons.find(id);
      button->SetIcon(icon != set->Icons.end() ? icon->second : Engine::Ref<Engine::Sprite>());
      button->SetRecord(std::make_shared<ButtonStateRecord>());
      const auto description = set->Descriptions.find(id);
      if (description != set->Descriptions.end()) button->SetDescription(description->second);
      button->SetLockLevel(0);
      button->SetVisible(true);
    }
  };
  fill(set->GroupA, 0);
  fill(set->GroupB, kEquipmentGroupSize);
  co_return;
}

Engine::Ref<Engine::Sprite> BattleCommandPanel::GetTypeSprite(
    const std::optional<std::string>& typeText) const {
  if (typeText) {
    // Text i pairs with sprite i. The loop stops at the shorter list, so a known text whose sprite
    // is not assigned also gets the default sprite.
    for (std::size_t i = 0; i < T::kTypeTexts.size() && i < typeSprites_.size(); ++i) {
      if (*typeText == T::kTypeTexts[i]) return typeSprites_[i];
    }
  }
  return defaultTypeSprite_;
}

Engine::Task<void> BattleCommandPanel::LoadSpecialAsync(std::int64_t generation) {
  (void)generation;
  // An id received through a SpecialSkillEvent is kept in specialId_ and takes precedence over the
  // profile's on every later reload. An empty result is passed on and hides the special.
  std::string id = specialId_;
  if (id.empty()) {
    if (Engine::Ref<Managers::PlayerStateManager> state =
            Managers::PlayerStateManager::TryGetInstance()) {
      if (state->Profile) id = state->Profile->SpecialKey.value_or(std::string());
    }
  }
  co_await LoadSpecialSkillAsync(std::move(id));
}

void BattleCommandPanel::OnSpecialSkillChanged(const SpecialSkillEvent& event) {
  // Remembered before loading, so the next ReloadAsync loads the same special even if this load
  // fails.
  specialId_ = event.SkillId;
  Guarded(LoadSpecialSkillAsync(event.SkillId)).Forget();
}

Engine::Task<void> BattleCommandPanel::LoadSpecialSkillAsync(std::string id) {
  Engine::Ref<BattleCommandPanel> self(this);
  // The newest special load wins: an older one that finishes later is dropped.
  const std::int64_t generation = ++specialGeneration_;
  specialRecord_ = nullptr;
  // Not loaded until this load ends: a failed load leaves no special to press.
  specialLoaded_ = false;
  // A newly loaded special starts unused. Only the marks of the special keys are erased, so
  // once-per-battle skills outside that list stay used.
  for (const std::string_view key : T::kSpecialKeys) usedFlags_.erase(std::string(key));
  if (id.empty()) {
    if (specialButton_) {
      specialButton_->SetLockLevel(0);
      specialButton_->SetVisible(false);
    }
    if (section4_) section4_->SetActive(false);
    co_return;
  }
  Engine::Ref<Engine::ScriptableObject> loaded =
      co_await Services::ContentGetters::GetSkillDefinitionAsync(id);
  if (!self || self->specialGeneration_ != generation) co_return;
  Engine::Ref<DataGame::PartySkillDefinition> definition = RequireSkillDefinition(loaded, id);
  self->specialRecord_ = CommandRecordOf(*definition);
  self->specialLoaded_ = true;
  // Only kSpecial4 starts with a waiting time; any other special can be pressed as soon as it has
  // loaded.
  self->specialCountdown_ = id == T::kSpecial4 ? T::kSpecial4Countdown : 0;
  self->countdownArmed_ = false;
  if (self->specialButton_) {
    self->specialButton_->SetDefinition(Engine::Ref<Data::DataDefinition>(definition));
    self->specialButton_->SetIcon(definition->Icon);
    self->specialButton_->SetLockLevel(self->specialCountdown_);
    self->specialButton_->SetVisible(true);
  }
  if (self->section4_) {
    // The button's section appears only if section 1 is showing, meaning that the turn display is
    // up. Otherwise it stays hidden until ShowForTurn, which reads specialLoaded_.
    self->section4_->SetActive(self->section1_ && self->section1_->ActiveSelf());
  }
}

void BattleCommandPanel::RefreshCounterDisplays() {
  for (const auto& [id, slot] : slots_) slot.ShowCount(slot.count);
}

// ---- turn display

void BattleCommandPanel::SetSectionsActive(bool active) {
  for (const auto& section : {section1_, section2_, section3_}) {
    if (section) section->SetActive(active);
  }
}

// Special mode is applied last because RefreshEquipmentAvailability may unlock a button; in the
// other order that button would look usable during the mode.
void BattleCommandPanel::ShowForTurn() {
  RefreshCosts();
  SetSectionsActive(true);
  if (section4_) section4_->SetActive(specialLoaded_);
  RefreshEquipmentAvailability();
  RefreshBadges();
  if (specialMode_) ApplySpecialMode(true);
}

void BattleCommandPanel::Hide() {
  SetSectionsActive(false);
  if (section4_) section4_->SetActive(false);
}

void BattleCommandPanel::OnBattleStateChanged() { Hide(); }

void BattleCommandPanel::RefreshCosts() {
  Core::IBattleControllerSlot* controller = Controller();
  if (controller == nullptr) return;
  for (const auto& [id, slot] : slots_) {
    if (slot.isButton || !slot.cell) continue;
    // Costs are recalculated for each turn from the record's base cost, through the same
    // controller call that CanPay uses, so the shown price and the checked price follow one rule.
    if (const std::shared_ptr<Data::SkillRecord> record = FirstRecordWithId(id)) {
      slot.cell->SetCost(controller->GetLeaderActionCost(record->Cost()));
    }
  }
}

void BattleCommandPanel::RefreshBadges() {
  Core::IBattleControllerSlot* controller = Controller();
  const std::shared_ptr<Core::StatusEntry> entry =
      controller != nullptr ? controller->FindLeaderDebuff(std::string(T::kLockStatus)) : nullptr;
  if (entry) {
    for (const auto& [id, slot] : slots_) {
      // Only cells with no count running get the badge, so it does not compete with a displayed
      // cooldown.
      if (!slot.isButton && slot.cell && slot.count < 1) slot.cell->ShowBadge(entry->Count);
    }
    badgesShown_ = true;
  } else if (badgesShown_) {
    for (const auto& [id, slot] : slots_) {
      if (!slot.isButton && slot.cell) slot.cell->HideBadge();
    }
    badgesShown_ = false;
  }
}

void BattleCommandPanel::RefreshEquipmentAvailability() {
  if (!EquippedEntryMatches()) return;
  Core::IBattleControllerSlot* controller = Controller();
  // A missing controller counts as not enabled, so the button is locked.
  const bool enabled = controller != nullptr && controller->IsEquipmentActionEnabled();
  for (const auto& [id, slot] : slots_) {
    // Affects only the slot of kEquipSlotKey. While that slot is cooling its lock display belongs
    // to the cooldown, so it is left alone.
    if (id == T::kEquipSlotKey && !slot.cooling) slot.SetButtonLocked(!enabled);
  }
}

// ---- special mode

bool BattleCommandPanel::HasPendingSpecial() {
  // The awaited special counts wherever it was loaded: the special button or a loadout cell.
  if (WasUsed(T::kSpecial2)) return false;
  for (const std::shared_ptr<Data::SkillRecord>& record : SkillRecords()) {
    if (record && record->SkillId() == T::kSpecial2) return true;
  }
  return false;
}

void BattleCommandPanel::SetSpecialMode(bool on) {
  // Setting the current state again does nothing, so the looks are not applied twice.
  if (on == specialMode_) return;
  specialMode_ = on;
  ApplySpecialMode(on);
}

// Changes only looks and interactability; specialMode_ is what the press handlers read. It can be
// called again with the same value, as ShowForTurn does each turn while the mode is on.
void BattleCommandPanel::ApplySpecialMode(bool on) {
  for (const auto& [id, slot] : slots_) {
    if (slot.isButton) {
      slot.SetButtonLocked(on);
    } else if (slot.cell) {
      if (on) {
        slot.cell->ShowStateA();
      } else {
        // Leaving the mode writes the real count back, so a skill with 2 ticks left shows 2 again,
        // not the look it had during the mode.
        slot.cell->SetCount(slot.count);
      }
    }
  }
  for (const DimTarget& target : dimTargets_) {
    if (target.swap) target.swap->Apply(target.graphic, on, MaterialSwapCache::kStateAmount);
    if (target.selectable) target.selectable->SetInteractable(!on);
  }
}

// ---- the guide's queries

BattleCommandPanel::SkillList BattleCommandPanel::SkillRecords() const {
  // A copy, so callers may change it freely. The special comes last, an order that RecordAt and
  // SkillRecordCount also keep.
  SkillList records = loadoutRecords_;
  if (specialRecord_) records.push_back(specialRecord_);
  return records;
}

std::size_t BattleCommandPanel::SkillRecordCount() const {
  return loadoutRecords_.size() + (specialRecord_ ? 1 : 0);
}

Engine::Ref<Engine::RectTransform> BattleCommandPanel::GetCellRect(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= skillCells_.size()) return {};
  const Engine::Ref<InventoryItemCell>& cell = skillCells_[static_cast<std::size_t>(index)];
  if (!cell) return {};
  return cell->GetTransform().As<Engine::RectTransform>();
}

std::shared_ptr<Data::SkillRecord> BattleCommandPanel::RecordAt(std::int32_t index) const {
  if (index < 0) return nullptr;
  const auto at = static_cast<std::size_t>(index);
  if (at < loadoutRecords_.size()) return loadoutRecords_[at];
  // With 4 loadout records, indexes 0 to 3 are theirs, index 4 is the special, which may be null,
  // and 5 onwards gives null.
  if (at == loadoutRecords_.size()) return specialRecord_;
  return nullptr;
}

std::optional<std::string> BattleCommandPanel::GetSkillId(std::int32_t index) const {
  const std::shared_ptr<Data::SkillRecord> record = RecordAt(index);
  // Special keys are withheld wherever they sit, so for such an index IsSkillCoolingDown and
  // CanAffordSkill both answer false.
  if (!record || !record->SkillId() || IsSpecialKey(*record->SkillId())) return std::nullopt;
  return record->SkillId();
}

bool BattleCommandPanel::IsSkillCoolingDown(std::int32_t index) const {
  const std::optional<std::string> id = GetSkillId(index);
  if (!id) return false;
  const CommandSlotEntry* slot = FindSlot(*id);
  // Looks at the count and not at the cooling flag, so a skill marked with count 0 is reported as
  // not cooling down although a press is still ignored until the next tick.
  return slot != nullptr && slot->count > 0;
}

bool BattleCommandPanel::CanAffordSkill(std::int32_t index) const {
  const std::optional<std::string> id = GetSkillId(index);
  if (!id) return false;
  Core::IBattleControllerSlot* controller = Controller();
  if (controller == nullptr) return false;
  // The special skill's record follows the loadout's (GetSkillId answers for it too).
  const std::shared_ptr<Data::SkillRecord> record = RecordAt(index);
  // RecordAt cannot return null here, because GetSkillId has already found an id at the same
  // index. The check shows no message, unlike CanPay.
  return controller->CanLeaderAfford(controller->GetLeaderActionCost(record->Cost()));
}

Engine::Ref<Engine::RectTransform> BattleCommandPanel::FindCommandButtonRect(
    std::string_view commandKey) {
  if (!commandMapBuilt_) {
    // The search through the buttons runs only on the first call, and its result is kept even if
    // it found nothing. Buttons added or rewired later are therefore not noticed.
    commandMapBuilt_ = true;
    for (const Engine::Ref<Engine::Button>& button :
         GetGameObject()->GetComponentsInChildren<Engine::Button>(true)) {
      if (!button) continue;
      const auto& click = button->OnClick();
      for (std::int32_t i = 0; i < click.GetPersistentEventCount(); ++i) {
        const std::string& method = click.GetPersistentMethodName(i);
        for (const CommandHandlerName& handler : kCommandHandlers) {
          if (method != handler.method) continue;
          // The first button found for a command wins.
          commandButtons_.emplace(std::string(handler.key),
                                  button->GetTransform().As<Engine::RectTransform>());
        }
      }
    }
  }
  const auto found = commandButtons_.find(commandKey);
  return found != commandButtons_.end() ? found->second : Engine::Ref<Engine::RectTransform>();
}

// The buffer's size is the limit and is not changed: with 3 places and all four command buttons
// found, commands A, B and C are written and 3 is returned. Commands come first, then the cells
// visible in the scene. Places beyond the returned number keep their old content, so callers must
// go by that number.
std::size_t BattleCommandPanel::CollectHighlightTargets(
    std::vector<Engine::Ref<Engine::RectTransform>>& buffer) {
  std::size_t written = 0;
  for (const CommandHandlerName& handler : kCommandHandlers) {
    if (written >= buffer.size()) return written;
    if (Engine::Ref<Engine::RectTransform> rect = FindCommandButtonRect(handler.key)) {
      buffer[written++] = rect;
    }
  }
  for (const Engine::Ref<InventoryItemCell>& cell : skillCells_) {
    if (written >= buffer.size()) return written;
    if (!cell || !cell->GetGameObject()->ActiveInHierarchy()) continue;
    if (Engine::Ref<Engine::RectTransform> rect = cell->GetTransform().As<Engine::RectTransform>()) {
      buffer[written++] = rect;
    }
  }
  return written;
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::BattleCommandPanel)
