/*
 * Runs the battle's action bar: it ties skill keys to item cells and action buttons, tracks a
 * count for each key and turns clicks into commands. PrepareAsync empties the bar; LoadSkillsAsync
 * and LoadPartyActionsAsync then fill the shared skill list, slot map and count map, while
 * SetUpAsync loads the main skill. The main button follows the turn record and is redrawn by
 * UpdateMainButton whenever something it depends on changes. Clicks are checked against lock and
 * counts before Command is raised, and AddChoiceHandler translates those commands into board
 * choices. Coroutines hold a reference to the bar and test it after waiting, since the bar may be
 * destroyed meanwhile.
 */
#include "Tarv.UI/Live/BattleActionBar.h"

#include "Tarv.DataGame/Battle/SkillSetBuilder.h"
#include "Tarv.DataGame/DataGameTexts.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Services/ContentGetters.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace {

using ActionKeys = Config::KeyTexts::MainActionKeys;

// False for a missing record or a record without a key, so callers need no null checks of their
// own.
bool TurnIs(const BattleActionBar::TurnRecord& turn, std::string_view key) {
  return turn && turn->Text0 && *turn->Text0 == key;
}

// An empty string stands for a null skill as well as one without a key; the loading code treats it
// as no action.
std::string KeyOf(const BattleActionBar::Skill& skill) {
  return skill && skill->SkillId() ? *skill->SkillId() : std::string();
}

// A missing definition still gives a usable record with its key, just without a name.
BattleActionBar::Skill SkillFrom(const std::string& key, const Engine::Ref<Data::DataDefinition>& definition) {
  auto skill = std::make_shared<Data::SkillRecord>();
  skill->SetSkillId(key);
  if (definition) skill->SetName(definition->Name);
  return skill;
}

}  // namespace

// ---- slots

void BattleActionBar::ActionBarSlot::MakeUnavailable() const {
  // Exactly one of the two widgets applies, chosen by isCell; a slot whose widget is gone does
  // nothing. The method is const because it changes the widget, not the slot entry.
  if (isCell) {
    if (cell) cell->ShowStateA();
  } else if (button) {
    button->SetLocked(true);
  }
}

void BattleActionBar::ActionBarSlot::MakeAvailable() const {
  if (isCell) {
    if (cell) cell->ShowStateB();
  } else if (button) {
    button->SetLocked(false);
  }
}

// The same number goes to different places: a cell shows it as its count, a button as its lock
// level.
void BattleActionBar::ActionBarSlot::ShowCount(std::int32_t n) const {
  if (isCell) {
    if (cell) cell->SetCount(n);
  } else if (button) {
    button->SetLockLevel(n);
  }
}

// ---- set-up

void BattleActionBar::SetParts(std::vector<Engine::Ref<InventoryItemCell>> cells,
                               Engine::Ref<Engine::GameObject> first,
                               Engine::Ref<Engine::GameObject> second,
                               Engine::Ref<Engine::GameObject> third,
                               Engine::Ref<LockableButton> mainButton,
                               Engine::Ref<Engine::GameObject> highlight,
                               std::vector<Engine::Ref<ButtonStateView>> actionButtons) {
  itemCells_ = std::move(cells);
  firstPanel_ = std::move(first);
  secondPanel_ = std::move(second);
  thirdPanel_ = std::move(third);
  mainButton_ = std::move(mainButton);
  mainHighlight_ = std::move(highlight);
  actionButtons_ = std::move(actionButtons);
  // The collected controls belong to the previous second panel. Clearing the flag makes the next
  // Refresh search the new one.
  controlsCollected_ = false;
  controls_.clear();
}

void BattleActionBar::OnRegistered() {
  Core::SceneReferenceRegistry::SetSlot12(Core::SlotRef<Core::IFeaturePanelSlot>(this));
}

void BattleActionBar::OnDestroy() {
  // The slot is cleared only while it still holds this bar.
  if (Core::SceneReferenceRegistry::GetSlot12().Get() == this) {
    Core::SceneReferenceRegistry::SetSlot12({});
  }
  SingletonBehaviour::OnDestroy();
}

// Hover messages are received only while the bar is enabled; each pair here needs its match in
// OnDisable.
void BattleActionBar::OnEnable() {
  Core::TypeEventBus::Subscribe<HoverStartedMessage>(
      Core::TypeEventBus::Handler<HoverStartedMessage>::Bind(this, &BattleActionBar::OnWatchMessage));
  Core::TypeEventBus::Subscribe<HoverEndedMessage>(
      Core::TypeEventBus::Handler<HoverEndedMessage>::Bind(this, &BattleActionBar::OnWatchEndMessage));
}

void BattleActionBar::OnDisable() {
  // Unsubscribe is given a newly bound handler, not a kept token, so object and method must stay
  // the same as in OnEnable.
  Core::TypeEventBus::Unsubscribe<HoverStartedMessage>(
      Core::TypeEventBus::Handler<HoverStartedMessage>::Bind(this, &BattleActionBar::OnWatchMessage));
  Core::TypeEventBus::Unsubscribe<HoverEndedMessage>(
      Core::TypeEventBus::Handler<HoverEndedMessage>::Bind(this, &BattleActionBar::OnWatchEndMessage));
  // No hover end can arrive once unsubscribed, so listeners are told here that the watch state is
  // over.
  ActiveChanged.Invoke(false);
}

void BattleActionBar::SetPanelsActive(bool active) {
  for (const auto* panel : {&firstPanel_, &secondPanel_, &thirdPanel_}) {
    if (*panel) (*panel)->SetActive(active);
  }
}

// ---- show, hide, lock

void BattleActionBar::Show() {
  // Set before UpdateMainButton, which shows the button only on a shown bar.
  shown_ = true;
  SetPanelsActive(true);
  Refresh();
  UpdateMainButton();
}

void BattleActionBar::Hide() {
  // Cleared first, so UpdateMainButton hides the main button and its highlight; listeners hear of
  // the end before the panels go dark.
  shown_ = false;
  UpdateMainButton();
  ActiveChanged.Invoke(false);
  SetPanelsActive(false);
}

void BattleActionBar::SetLocked(bool value) {
  // Setting the same value again changes nothing and skips the repaint.
  if (value == locked_) return;
  locked_ = value;
  // A locked bar stays on screen with its slots unavailable and its controls dimmed; locking does
  // not hide it.
  if (shown_) SetPanelsActive(true);
  Refresh();
  UpdateMainButton();
}

// Tests the turn record alone; the bar's own lock and busy state play no part in the answer.
bool BattleActionBar::CanUseFreeAction() const {
  return turn_ && TurnIs(turn_, ActionKeys::FreeKey()) && !turn_->Flag1 && turn_->Flag3;
}

void BattleActionBar::CollectControls() {
  // The flag is set only once there is a panel, so a call made before SetParts does not use up the
  // one search.
  if (controlsCollected_ || !secondPanel_) return;
  controlsCollected_ = true;
  for (const auto& button : secondPanel_->GetComponentsInChildren<Engine::Button>(true)) {
    const auto& click = button->OnClick();
    if (click.GetPersistentEventCount() < 1) continue;
    // The controls are recognised by the method name of their first persistent listener, so
    // renaming that method without changing the text constants would leave them undimmed.
    const std::string& method = click.GetPersistentMethodName(0);
    if (method != ActionBarTexts::kDimmedMethodA && method != ActionBarTexts::kDimmedMethodB) continue;
    // The canvas group lets Refresh fade the whole button through one alpha value.
    auto group = button->GetComponent<Engine::CanvasGroup>();
    if (!group) group = button->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    controls_.emplace_back(button, group);
  }
}

void BattleActionBar::Refresh() {
  if (locked_) {
    for (const auto& [key, slot] : slots_) slot.MakeUnavailable();
  }
  // The parameter is taken by value, so the member is copied before it is assigned back to itself.
  ApplyDisabledKeys(disabledKeys_);
  CollectControls();
  for (const auto& [button, group] : controls_) {
    if (!button) continue;
    // Locking both blocks and fades these controls; unlocking restores full alpha.
    button->SetInteractable(!locked_);
    if (group) group->SetAlpha(locked_ ? kLockedAlpha : 1.0f);
  }
}

// Paints in passes where the later one wins: counts, then disabled keys, then the lock. A key with
// count 2 that is also disabled first shows 2 and is then made unavailable.
void BattleActionBar::ApplyDisabledKeys(std::vector<std::string> keys) {
  disabledKeys_ = std::move(keys);
  for (const auto& [key, slot] : slots_) {
    auto count = counts_.find(key);
    // A key without a count entry is treated like one at zero: available.
    if (count != counts_.end() && count->second >= 1) {
      slot.ShowCount(count->second);
    } else {
      slot.MakeAvailable();
    }
  }
  for (const auto& key : disabledKeys_) {
    if (key.empty()) continue;
    if (auto slot = slots_.find(key); slot != slots_.end()) slot->second.MakeUnavailable();
  }
  // Last on purpose, since the first pass may just have made slots available.
  if (locked_) {
    for (const auto& [key, slot] : slots_) slot.MakeUnavailable();
  }
}

void BattleActionBar::UpdateMainButton() {
  if (!mainButton_) return;
  // All four must hold: the bar is shown, the main skill is loaded, there is a turn, and the
  // turn's key is the main skill's key.
  const bool visible = shown_ && mainSkill_ && turn_ && TurnIs(turn_, KeyOf(mainSkill_));
  if (mainHighlight_) mainHighlight_->SetActive(visible);
  mainButton_->SetVisible(visible);
  if (!visible) return;
  // The watch action is drawn unlocked at level 0 whatever the flags say; it reacts to hovering,
  // and OnMainButtonClicked ignores clicks on it.
  if (TurnIs(turn_, ActionKeys::WatchKey())) {
    mainButton_->SetLockLevel(0);
    mainButton_->SetLocked(false);
    return;
  }
  // A negative Int2 is shown as 0. The lock below uses the flag and busy conditions that the click
  // handler tests again.
  mainButton_->SetLockLevel(std::max(0, turn_->Int2));
  mainButton_->SetLocked(!turn_->Flag3 || turn_->Flag1 || busy_);
}

// ---- clicks

void BattleActionBar::Send(std::string_view command, Skill skill) {
  Command.Invoke(std::string(command), std::move(skill));
}

void BattleActionBar::Notice(std::string_view text) {
  // Without a panel in that registry slot the notice is dropped silently.
  if (auto panel = Core::SceneReferenceRegistry::GetSlot5()) panel->ShowText(std::string(text));
}

void BattleActionBar::OnMainButtonClicked(Engine::Ref<Data::DataDefinition> definition) {
  (void)definition;
  // The passed definition is ignored; the action comes from mainSkill_. An Int2 of 1 or more
  // blocks the click even though the button's look shows it only as a level.
  if (!mainSkill_ || !turn_ || !shown_ || !turn_->Flag3 || turn_->Flag1 || busy_ ||
      turn_->Int2 >= 1) {
    return;
  }
  const std::string key = KeyOf(mainSkill_);
  if (key == ActionKeys::WatchKey()) return;
  // The free action is the one main action that still works on a locked bar.
  if (locked_ && key != ActionKeys::FreeKey()) return;
  Send(ActionBarTexts::kUseCommand, mainSkill_);
  // The presenter hides the bar when it accepts the action; a bar still shown is not busy.
  busy_ = !shown_;
}

// A locked bar or an item without an id is ignored without a notice. Otherwise a missing slot is
// reported first, then a running count, and only then is the skill sent.
void BattleActionBar::OnItemCellClicked(Engine::Ref<Data::DataDefinition> item) {
  if (locked_ || !item || !item->Id) return;
  const std::string& key = *item->Id;
  if (!slots_.contains(key)) {
    Notice(ActionBarTexts::kNoSlotNotice);
    return;
  }
  if (auto count = counts_.find(key); count != counts_.end() && count->second >= 1) {
    Notice(ActionBarTexts::kCoolingNotice);
    return;
  }
  // The slot map does not hold the record, so it is looked up by key; if none is found, nothing is
  // sent.
  if (auto skill = FindSkill(key)) Send(ActionBarTexts::kUseCommand, skill);
}

void BattleActionBar::OnActionButtonClicked(Skill skill) {
  if (locked_) return;
  // A button without an action placed on it arrives here as a null skill and is answered with a
  // notice.
  if (!skill) {
    Notice(ActionBarTexts::kNoRecordNotice);
    return;
  }
  const std::string key = KeyOf(skill);
  if (!slots_.contains(key)) {
    Notice(ActionBarTexts::kNoSlotNotice);
    return;
  }
  // The slot is known to exist here; a key without a count gets one at 0 and passes the test.
  auto& count = counts_[key];
  if (count >= 1) {
    Notice(ActionBarTexts::kCoolingNotice);
    return;
  }
  Send(ActionBarTexts::kUseCommand, skill);
}

void BattleActionBar::SendCommandA() {
  if (!locked_) Send(ActionBarTexts::kCommandA, nullptr);
}

// Sent even on a locked bar, unlike commands A and C.
void BattleActionBar::SendCommandB() { Send(ActionBarTexts::kCommandB, nullptr); }

void BattleActionBar::SendCommandC() {
  if (!locked_) Send(ActionBarTexts::kCommandC, nullptr);
}

void BattleActionBar::AskConfirm() {
  if (!confirmPopup_) return;
  // The popup may answer long after this call, so the callback holds a reference and tests it.
  // Without a popup no command is sent at all.
  Engine::Ref<BattleActionBar> self(this);
  confirmPopup_->ShowWithCallback(std::string(ActionBarTexts::kConfirmMessage), [self] {
    if (self) self->Send(ActionBarTexts::kConfirmedCommand, nullptr);
  });
}

// ---- counts

void BattleActionBar::TickCounts() {
  // Each call lowers the running counts by one and stops at zero: 2, 1, 0. Entries already at zero
  // are skipped and not redrawn.
  for (auto& [key, count] : counts_) {
    if (count < 1) continue;
    --count;
    if (auto slot = slots_.find(key); slot != slots_.end()) slot->second.ShowCount(count);
  }
}

// Keys without a slot are ignored and get no count entry, so the map gains nothing that cannot be
// shown.
void BattleActionBar::SetCount(const std::string& key, std::int32_t n) {
  auto slot = slots_.find(key);
  if (slot == slots_.end()) return;
  slot->second.ShowCount(n);
  counts_[key] = n;
}

void BattleActionBar::SetCellTime(const std::string& key, std::int64_t value) {
  auto slot = slots_.find(key);
  // Action buttons have no such value; the call affects item cells only.
  if (slot == slots_.end() || !slot->second.isCell || !slot->second.cell) return;
  slot->second.cell->SetCost(value);
}

// Repaints this one slot and leaves disabledKeys_ alone, so the next Refresh draws the slot from
// that list, the counts and the lock again.
void BattleActionBar::SetSlotDisabled(const std::string& key, bool disabled) {
  auto slot = slots_.find(key);
  if (slot == slots_.end()) return;
  if (disabled) {
    slot->second.MakeUnavailable();
  } else {
    slot->second.MakeAvailable();
  }
}

// An empty result means the key is unknown, which differs from a known key whose count is 0.
std::optional<std::int32_t> BattleActionBar::CountOf(const std::string& key) const {
  auto found = counts_.find(key);
  if (found == counts_.end()) return std::nullopt;
  return found->second;
}

// The first match wins if a key was added more than once.
BattleActionBar::Skill BattleActionBar::FindSkill(const std::string& key) const {
  for (const auto& skill : skills_) {
    if (KeyOf(skill) == key) return skill;
  }
  return nullptr;
}

// The position in the kind list is also the index of the sprite. An unknown kind, or one beyond
// the end of a shorter sprite list, gets the default.
Engine::Ref<Engine::Sprite> BattleActionBar::GetKindSprite(const std::string& kind) const {
  for (std::size_t i = 0; i < 4; ++i) {
    if (kind == ActionBarTexts::kKinds[i]) {
      return i < kindSprites_.size() ? kindSprites_[i] : defaultKindSprite_;
    }
  }
  return defaultKindSprite_;
}

// ---- the board's choice

std::optional<BattleActionBar::BoardChoice> BattleActionBar::ChoiceOf(std::string_view command,
                                                                     const Skill& skill) {
  namespace Board = Game::BoardTexts;
  // Commands A and B have fixed board kinds and need no skill. Other commands apart from the use
  // command give no choice, so the handler is not called for them.
  if (command == ActionBarTexts::kCommandA) return BoardChoice{std::string(Board::kKindC), {}};
  if (command == ActionBarTexts::kCommandB) return BoardChoice{std::string(Board::kKindD), {}};
  if (command != ActionBarTexts::kUseCommand || !skill) return std::nullopt;
  const std::string key = KeyOf(skill);
  if (key.empty()) return std::nullopt;
  // The main actions are tested before the general case, so they reach the board under their own
  // kinds and not as a skill with an id.
  if (key == Config::KeyTexts::kMainActionKeys[0].DefinitionKey)
    return BoardChoice{std::string(Board::kBasicActionKind), {}};
  if (key == Config::KeyTexts::kMainActionKeys[2].DefinitionKey)
    return BoardChoice{std::string(Board::kKindC), {}};
  if (key == ActionKeys::FreeKey()) return BoardChoice{std::string(Board::kKindD), {}};
  Game::Board::BoardSkillChoice choice;
  choice.id = key;
  return BoardChoice{std::string(Board::kSkillKind), choice};
}

void BattleActionBar::AddChoiceHandler(ActionChoiceHandler handler) {
  // A later call replaces the handler but keeps the single subscription; a second one would report
  // each choice twice.
  choiceHandler_ = std::move(handler);
  if (choiceSubscribed_) return;
  choiceSubscribed_ = true;
  Engine::Ref<BattleActionBar> self(this);
  choiceToken_ = Command.Add([self](const std::string& command, Skill skill) {
    if (!self || !self->choiceHandler_) return;
    const auto choice = ChoiceOf(command, skill);
    if (!choice) return;
    // Copied: the handler may start a new battle that replaces it.
    ActionChoiceHandler handler = self->choiceHandler_;
    // The skill pointer refers to a local value and is valid only during the call; it is null for
    // choices without a skill.
    handler(choice->kind, choice->skill ? &*choice->skill : nullptr);
  });
}

// A new turn record also ends the busy state left by the last main action.
void BattleActionBar::SetTurnRecord(TurnRecord record) {
  turn_ = std::move(record);
  busy_ = false;
  UpdateMainButton();
}

void BattleActionBar::ClearBusy() {
  busy_ = false;
  UpdateMainButton();
}

void BattleActionBar::PlaceAction(std::size_t index, Skill skill, Engine::Ref<Engine::Sprite> icon) {
  if (index >= actionButtons_.size() || !actionButtons_[index] || !skill) return;
  const auto& button = actionButtons_[index];
  skills_.push_back(skill);
  // Kept the same length as the button list, so a button's index finds its action.
  if (buttonSkills_.size() < actionButtons_.size()) buttonSkills_.resize(actionButtons_.size());
  buttonSkills_[index] = skill;
  button->SetIcon(std::move(icon));
  button->SetLockLevel(0);
  button->SetVisible(true);
  // The button's click carries its record; the bar answers with the action placed on it now
  // (one listener a button, however often the party is loaded).
  auto record = std::make_shared<ButtonStateRecord>();
  record->title = skill->Name();
  button->SetRecord(std::move(record));
  if (actionTokens_.size() < actionButtons_.size()) actionTokens_.resize(actionButtons_.size());
  // The token doubles as the mark that this button already has its listener.
  if (!actionTokens_[index]) {
    actionTokens_[index] = button->Selected.Add(
        [self = Engine::Ref<BattleActionBar>(this), index](std::shared_ptr<ButtonStateRecord>) {
          if (!self) return;
          // Looks up the action at click time. PrepareAsync empties the list, hence the size test;
          // a button without an action passes a null skill on.
          self->OnActionButtonClicked(index < self->buttonSkills_.size() ? self->buttonSkills_[index]
                                                                         : Skill());
        });
  }
  const std::string key = KeyOf(skill);
  // Overwrites an earlier entry for the same key, so if two places share a key, the last one
  // placed receives the counts and states.
  slots_[key] = ActionBarSlot{{}, button, false};
  counts_[key] = 0;
}

// ---- the party's actions

namespace {

// The members come by value, so the coroutine owns them across its waits.
Engine::Task<BattleActionBar::PartyActions> BuildPartyActions(
    std::vector<BattleActionBar::PartyMember> members) {
  std::vector<DataGame::SkillSetBuilder::Item> items;
  for (auto& member : members) {
    auto item = std::make_shared<DataGame::EquippedItem>();
    item->Id = member.id;
    item->Kind = member.role;
    for (auto& [key, level] : member.entries) item->SkillLevels.push_back({key, level});
    items.push_back(std::move(item));
  }
  DataGame::SkillSet set = co_await DataGame::SkillSetBuilder::BuildAsync(std::move(items), 0);
  BattleActionBar::PartyActions actions;
  actions.hasContent = set.HasMainItem || set.HasSideItems;
  actions.first = std::move(set.MainSkills);
  actions.second = std::move(set.SideSkills);
  for (const auto& [key, text] : set.SkillDescriptions) actions.details[key] = text;
  // Icons are fetched one after another, and a key whose icon is already known is skipped. A skill
  // without an icon gets no entry, and its button is later given an empty sprite.
  for (const auto* list : {&actions.first, &actions.second}) {
    for (const auto& skill : *list) {
      const std::string key = KeyOf(skill);
      if (key.empty() || actions.icons.contains(key)) continue;
      auto definition =
          (co_await Services::ContentGetters::GetSkillDefinitionAsync(key)).As<Data::DataDefinition>();
      if (definition && definition->Icon) actions.icons[key] = definition->Icon;
    }
  }
  co_return actions;
}

Engine::Task<std::string> MemberKind(std::string memberId) {
  auto definition =
      (co_await Services::ContentGetters::GetUnitDefinitionAsync(memberId)).As<Data::DataDefinition>();
  co_return definition && definition->KindKey ? *definition->KindKey : std::string();
}

}  // namespace

Engine::Task<void> BattleActionBar::LoadPartyActionsAsync(std::vector<PartyMember> members) {
  // An empty party leaves the bar as it is, including actions placed earlier.
  if (members.empty()) co_return;
  Engine::Ref<BattleActionBar> self(this);
  // A builder or kind source set on the bar takes precedence; the functions above are the
  // defaults.
  const PartyActionsBuilder build = partyBuilder_ ? partyBuilder_ : PartyActionsBuilder(BuildPartyActions);
  const MemberKindSource kinds = memberKinds_ ? memberKinds_ : MemberKindSource(MemberKind);
  // Passes a copy, because the member list is searched again below for the lead.
  PartyActions actions = co_await build(members);
  if (!self) co_return;
  if (actions.hasContent) {
    // The lead is the first member with the main role. Without one, the kind icon keeps its
    // present sprite.
    const auto lead = std::find_if(members.begin(), members.end(), [](const PartyMember& m) {
      return m.role == DataGame::DataGameTexts::kMainItemKind;
    });
    if (lead != members.end()) {
      const std::string kind = co_await kinds(lead->id);
      if (!self) co_return;
      if (kindIcon_) kindIcon_->SetSprite(GetKindSprite(kind));
    }
  }
  // All buttons are hidden before any is filled, so no action of an earlier party stays visible.
  for (const auto& button : actionButtons_) {
    if (button) button->SetVisible(false);
  }
  // Each group has four places: the first fills buttons 0 to 3, the second 4 to 7, and further
  // skills are dropped.
  auto place = [&](const std::vector<Skill>& group, std::size_t first) {
    std::size_t index = first;
    for (const Skill& skill : group) {
      if (index >= first + 4 || index >= actionButtons_.size()) break;
      if (!skill) continue;
      const std::string key = KeyOf(skill);
      // A null skill or one outside the group is skipped without using a place, while a keyless
      // one still advances the index. A group of a, keyless, b puts a on button 0 and b on button
      // 2.
      if (!key.empty() && !skill->IsKindInGroup()) continue;
      // An action without a key (a level the member lacks) keeps its place, hidden.
      if (!key.empty()) {
        const auto icon = actions.icons.find(key);
        PlaceAction(index, skill, icon != actions.icons.end() ? icon->second : Engine::Ref<Engine::Sprite>());
        const auto detail = actions.details.find(key);
        if (detail != actions.details.end() && actionButtons_[index]) {
          actionButtons_[index]->SetDescription(detail->second);
        }
      }
      ++index;
    }
  };
  place(actions.first, 0);
  place(actions.second, 4);
}

// ---- loading

Engine::Task<void> BattleActionBar::PrepareAsync() {
  skills_.clear();
  slots_.clear();
  counts_.clear();
  buttonSkills_.clear();
  turn_.reset();
  mainSkill_.reset();
  locked_ = false;
  busy_ = false;
  if (mainButton_) {
    // The old listener is removed before the new one is added, so repeated preparation still
    // handles each click once.
    if (mainSubscribed_) mainButton_->Selected.Remove(mainToken_);
    mainToken_ = mainButton_->Selected.Add(
        [self = Engine::Ref<BattleActionBar>(this)](Engine::Ref<Data::DataDefinition> definition) {
          if (self) self->OnMainButtonClicked(std::move(definition));
        });
    mainSubscribed_ = true;
  }
  // Cleared before the redraw, so the main button is hidden; the rest mirrors Hide.
  shown_ = false;
  UpdateMainButton();
  ActiveChanged.Invoke(false);
  SetPanelsActive(false);
  co_return;
}

Engine::Task<void> BattleActionBar::SetUpAsync(std::string mainKey, TurnRecord initialTurn) {
  // Dropped before the load begins, so the button stays hidden and the last main action cannot be
  // sent while waiting.
  mainSkill_.reset();
  turn_ = std::move(initialTurn);
  busy_ = false;
  UpdateMainButton();
  // A key that is not one of the main actions leaves the bar without a main skill, and the button
  // stays hidden.
  if (!ActionKeys::IsDefinitionKey(mainKey)) co_return;
  Engine::Ref<BattleActionBar> self(this);
  auto loaded = co_await Services::ContentGetters::GetSkillDefinitionAsync(mainKey);
  if (!self || !loaded) co_return;
  auto definition = loaded.As<Data::DataDefinition>();
  mainSkill_ = SkillFrom(mainKey, definition);
  if (mainButton_ && definition) {
    mainButton_->SetDefinition(definition);
    mainButton_->SetIcon(definition->Icon);
  }
  // Only now can the button appear, once skill, definition and icon are in place.
  UpdateMainButton();
}

Engine::Task<void> BattleActionBar::LoadSkillsAsync(std::vector<std::string> keys) {
  Engine::Ref<BattleActionBar> self(this);
  std::vector<Engine::Ref<Engine::ScriptableObject>> loaded;
  loaded.reserve(keys.size());
  // Every definition is awaited before the bar is touched, so one test of the reference is enough
  // and the bar is not left half filled. The results line up with the keys by index.
  for (const auto& key : keys) loaded.push_back(co_await Services::ContentGetters::GetSkillDefinitionAsync(key));
  if (!self) co_return;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    auto definition = loaded[i].As<Data::DataDefinition>();
    auto skill = SkillFrom(keys[i], definition);
    skills_.push_back(skill);
    // Key i belongs to cell i. Keys beyond the cells still get a skill and a count but no slot
    // entry.
    if (i < itemCells_.size() && itemCells_[i]) {
      itemCells_[i]->SetItem(definition);
      slots_[keys[i]] = ActionBarSlot{itemCells_[i], {}, true};
    }
    counts_[keys[i]] = 0;
  }
}

// ---- watch messages

void BattleActionBar::OnWatchMessage(const HoverStartedMessage& message) {
  const std::string key =
      message.definition && message.definition->Id ? *message.definition->Id : std::string();
  Engine::Debug::Log(Engine::Format(ActionBarTexts::kWatchLog, key,
                                    turn_ && turn_->Text0 ? *turn_->Text0 : std::string(), shown_,
                                    ActiveChanged.Count() > 0));
  // Starts the watch state only when all three agree: the bar is shown, the turn is a watch turn,
  // and the hovered definition is the watch action.
  if (shown_ && TurnIs(turn_, ActionKeys::WatchKey()) && key == ActionKeys::WatchKey()) ActiveChanged.Invoke(true);
}

void BattleActionBar::OnWatchEndMessage(const HoverEndedMessage& message) {
  // Tests neither the turn nor shown_, so the watch state ends even if the turn changed while the
  // pointer was still over the action.
  if (message.definition && message.definition->Id && *message.definition->Id == ActionKeys::WatchKey()) {
    ActiveChanged.Invoke(false);
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::BattleActionBar)
