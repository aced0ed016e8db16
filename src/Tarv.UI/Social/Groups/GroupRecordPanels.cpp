/*
 * Paints the session's group record onto labels, level indicators and one toggled object, and
 * never writes to that record. A repaint comes either from a direct Refresh call or from a bus
 * message. The message handlers ignore the payload and read the store again, so the store has to
 * hold the new value before its message goes out. The countdown differs: it works from its own
 * copy of the end time and the clock. Button clicks lead to the upgrade and refill panels, which
 * are looked up at the moment of the click.
 */
#include "Tarv.UI/Social/Groups/GroupRecordPanels.h"

#include <memory>
#include <string>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Ui/UiTime.h"
#include "Tarv.Game/Grants/ModeSessionState.h"
#include "Tarv.UI/Social/Groups/GroupPanelTargets.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Debug.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/TimeSpan.h"

namespace Tarv::UI {
namespace {

using Bus = Core::TypeEventBus;
namespace Texts = GroupTexts;

// The reference is only as good as the record the store holds now, so callers fetch it anew on
// each refresh and don't keep it. Without a record this throws, so a refresh before the group is
// loaded fails instead of painting zeros.
Game::ModeStatusRecord& Group() {
  const std::shared_ptr<Game::ModeStatusRecord>& group = Game::ModeSessionState::Status();
  if (!group) throw Engine::NullReferenceError("group panels: no group record");
  return *group;
}

// An unassigned label is skipped, so a panel may carry only some of them. The text is still built
// first, so a missing group record throws even then.
void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Event is deduced from the handler's parameter, so a handler's signature alone picks its message.
// The binding is built afresh for each call; removal therefore depends on the same panel and
// method being passed as at subscription.
template <class Event, class Panel>
void Follow(bool subscribe, Panel* panel, void (Panel::*handler)(const Event&)) {
  auto bound = Bus::Handler<Event>::Bind(panel, handler);
  if (subscribe) {
    Bus::Subscribe<Event>(std::move(bound));
  } else {
    Bus::Unsubscribe<Event>(bound);
  }
}

}  // namespace

// ---- GroupFacilitiesPanel

void GroupFacilitiesPanel::Start() {
  Engine::Ref<GroupFacilitiesPanel> self(this);
  // Stops at the shorter list: with six indicators only the first four get a click, with three the
  // fourth key has none.
  for (std::size_t k = 0; k < indicators_.size() && k < Texts::kFacilityKeys.size(); ++k) {
    if (!indicators_[k]) continue;
    const std::string_view key = Texts::kFacilityKeys[k];
    indicators_[k]->Clicked = [self, key] {
      if (self) self->OpenDetail(key);
    };
  }
}

void GroupFacilitiesPanel::OnEnable() { Follow(true, this, &GroupFacilitiesPanel::OnLevels); }
void GroupFacilitiesPanel::OnDisable() { Follow(false, this, &GroupFacilitiesPanel::OnLevels); }

void GroupFacilitiesPanel::Refresh() {
  const Game::ModeStatusRecord& group = Group();
  for (std::size_t k = 0; k < indicators_.size() && k < group.KeyedValues.size(); ++k) {
    if (indicators_[k]) indicators_[k]->Show(group.KeyedValues[k]);
  }
}

// The key's position is the index of its level, so the third key reads KeyedValues[2]; reordering
// either list alone would show wrong levels. A caller can't tell an unknown key from a stored
// level of 0.
std::int64_t GroupFacilitiesPanel::LevelOf(std::string_view key) {
  const Game::ModeStatusRecord& group = Group();
  for (std::size_t k = 0; k < Texts::kFacilityKeys.size(); ++k) {
    if (Texts::kFacilityKeys[k] == key) return group.KeyedValues[k];
  }
  return 0;
}

void GroupFacilitiesPanel::OpenDetail(std::string_view key) {
  const std::int64_t level = LevelOf(key);
  GroupLevelUpgradeTarget* panel = FindPlacedPanel<GroupLevelUpgradeTarget>(upgradePanel_);
  if (panel == nullptr) {
    Engine::Debug::LogError("GroupFacilitiesPanel: no level upgrade panel to open");
    return;
  }
  panel->Open(key, level);
}

// ---- GroupStatusPanel

void GroupStatusPanel::OnEnable() { Follow(true, this, &GroupStatusPanel::OnSlotF); }
void GroupStatusPanel::OnDisable() { Follow(false, this, &GroupStatusPanel::OnSlotF); }

// Counter6 is the one value here with a message of its own; the two linked values and the flag are
// repainted along with it or by a direct call.
void GroupStatusPanel::Refresh() {
  const Game::ModeStatusRecord& group = Group();
  SetText(slotFLabel_, std::to_string(group.Counter6));
  SetText(valueALabel_, std::to_string(Game::ModeSessionState::LinkedA()));
  SetText(valueBLabel_, std::to_string(Game::ModeSessionState::LinkedB()));
  if (flagObject_) flagObject_->SetActive(group.Flag);
}

// ---- GroupSummaryPanel

void GroupSummaryPanel::OnEnable() { Follow(true); }
void GroupSummaryPanel::OnDisable() { Follow(false); }

void GroupSummaryPanel::Follow(bool subscribe) {
  // The UI:: prefix is needed: inside the class, plain Follow finds the one-argument member and
  // hides the template. Keeping one list for both directions means a message added here is also
  // removed on disable.
  UI::Follow(subscribe, this, &GroupSummaryPanel::OnSlotE);
  UI::Follow(subscribe, this, &GroupSummaryPanel::OnSlotB);
  UI::Follow(subscribe, this, &GroupSummaryPanel::OnSlotA);
  UI::Follow(subscribe, this, &GroupSummaryPanel::OnSlotsCD);
  UI::Follow(subscribe, this, &GroupSummaryPanel::OnNumber1);
  UI::Follow(subscribe, this, &GroupSummaryPanel::OnNumber2);
}

// OnEnable subscribes but paints nothing itself, so the labels rely on this call for a full set of
// values.
void GroupSummaryPanel::RefreshAll() {
  RefreshName();
  RefreshSlotE();
  RefreshSlotsCD();
  RefreshSlotB();
  RefreshSlotA();
  RefreshNumber2();
}

void GroupSummaryPanel::RefreshName() {
  const Game::ModeStatusRecord& group = Group();
  // A group "Wolves" with SmallValue1 7 reads "Wolves  No. 7"; a missing name leaves just the
  // separator and the number.
  SetText(nameLabel_, group.Text1.value_or(std::string()) + std::string(Texts::kNameSeparator) +
                          std::to_string(group.SmallValue1));
}
void GroupSummaryPanel::RefreshSlotE() { SetText(slotELabel_, std::to_string(Group().Counter1)); }
void GroupSummaryPanel::RefreshSlotsCD() {
  const Game::ModeStatusRecord& group = Group();
  // Two counters share one label, so 12 and 30 read "12/30" and both are rewritten together.
  SetText(slotsCDLabel_, std::to_string(group.Counter2) + std::string(Texts::kFractionSeparator) +
                             std::to_string(group.Counter3));
}
void GroupSummaryPanel::RefreshSlotB() { SetText(slotBLabel_, std::to_string(Group().Counter5)); }
void GroupSummaryPanel::RefreshSlotA() { SetText(slotALabel_, std::to_string(Group().Counter4)); }
void GroupSummaryPanel::RefreshNumber2() {
  SetText(number2Label_, std::to_string(Group().SmallValue2));
}

// ---- GroupCountdownLabel

void GroupCountdownLabel::LoadEndTime() {
  const std::shared_ptr<Game::ModeEntry>& entry = Game::ModeSessionState::CurrentEntry();
  if (entry) {
    endTime_ = entry->Timestamp;
  } else {
    // Dropping the old moment keeps the label from counting on towards an entry that is gone.
    endTime_.reset();
  }
}

void GroupCountdownLabel::Refresh() {
  if (!endTime_) return;
  // Both moments in UTC: the span is the same as between the local times.
  const Engine::TimeSpan remaining = *endTime_ - Engine::Clock::UtcNow();
  // With 49 hours, 30 minutes and 40 seconds left the labels read 2, 1 and 30. Seconds are
  // dropped, so the last minute shows three zeros.
  SetText(daysLabel_, std::to_string(remaining.Days()));
  SetText(hoursLabel_, std::to_string(remaining.Hours()));
  SetText(minutesLabel_, std::to_string(remaining.Minutes()));
}

void GroupCountdownLabel::Update() {
  if (Core::UiTime::Throttle(nextUpdate_, 1.0f)) Refresh();
}

// ---- GroupOverviewPanel

void GroupOverviewPanel::Start() {
  // The listener holds a Ref instead of a bare this, so a click that arrives after the panel is
  // destroyed does nothing.
  Engine::Ref<GroupOverviewPanel> self(this);
  if (refillButton_) {
    refillButton_->OnClick().AddListener(Engine::Delegate<>([self] {
      if (self) self->OpenRefill();
    }));
  }
}

void GroupOverviewPanel::OpenRefill() {
  GroupEnergyRefillTarget* panel = FindPlacedPanel<GroupEnergyRefillTarget>(refillPanel_);
  if (panel == nullptr) {
    Engine::Debug::LogError("GroupOverviewPanel: no energy refill panel to open");
    return;
  }
  // The figures are filled in while the panel may still be inactive, so it doesn't appear with
  // those of its last opening.
  panel->RefreshCounter();
  panel->RefreshCap();
  panel->GetGameObject()->SetActive(true);
}

Engine::Task<void> GroupOverviewPanel::RefreshAsync() {
  // Taken before the first suspension and kept in the coroutine's frame; after the await, this
  // alone could not tell whether the panel still exists.
  const Engine::Ref<GroupOverviewPanel> self(this);
  if (memberStatus_) co_await memberStatus_->RefreshAsync();
  // A panel destroyed meanwhile leaves the summary and the countdown alone.
  if (!self) co_return;
  if (summary_) summary_->RefreshAll();
  if (countdown_) {
    // Refresh reads the stored end time, so loading has to come first; the other way round would
    // paint the previous entry's remaining time.
    countdown_->LoadEndTime();
    countdown_->Refresh();
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::GroupFacilitiesPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupStatusPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupSummaryPanel)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupCountdownLabel)
ENGINE_DEFINE_FIELDS(Tarv::UI::GroupOverviewPanel)
