/*
 * Keeps the shown definition, the number for its tooltip and a counting flag beside an icon view
 * that does the drawing. SetItem replaces the definition and the number together, the state
 * methods and SetCount move the flag, and OnClick and GetTooltipData only read them. The badge is
 * separate from all three.
 */
#include "Tarv.UI/Kit/Cells/InventoryItemCell.h"

#include <string>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "engine/runtime/Delegate.h"

namespace Tarv::UI {

// A relic (kind 6) scales its description by level and shows its second number; every
// definition's Value is its level, as the display record reads it.
std::int64_t InventoryItemCell::LevelOf(const Data::DataDefinition& record) { return record.Value; }

std::int64_t InventoryItemCell::NumberOf(const Data::DataDefinition& record) {
  // The cast gives null for the other kinds, so their number is 0.
  const auto* relic = dynamic_cast<const Data::DefinitionKind6*>(&record);
  return relic ? relic->Number2 : 0;
}

void InventoryItemCell::Awake() {
  TooltipTrigger::Awake();
  if (button_)
    button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &InventoryItemCell::OnClick));
}

// Undoes Awake in reverse order; the delegate is bound to the same object and method, so it
// matches the listener added there.
void InventoryItemCell::OnDestroy() {
  if (button_) {
    button_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &InventoryItemCell::OnClick));
  }
  TooltipTrigger::OnDestroy();
}

void InventoryItemCell::SetItem(const Engine::Ref<Data::DataDefinition>& record) {
  record_ = record;
  // Overwrites any cost given for the previous item, so SetCost has to be called after SetItem to
  // count.
  numberOverride_ = record ? std::optional<std::int64_t>(NumberOf(*record)) : std::nullopt;
  iconView_->Set(record);
}

// The count label is left as it is; only SetCount writes it.
void InventoryItemCell::ShowStateA() {
  iconView_->ShowStateA();
  counting_ = true;
}

void InventoryItemCell::ShowStateB() {
  iconView_->ShowStateB();
  counting_ = false;
}

void InventoryItemCell::SetCount(std::int64_t count) {
  // Only 0 ends counting: 12 shows "12" and blocks clicks, and a negative count would do the same.
  if (count != 0) {
    iconView_->ShowStateA();
    counting_ = true;
    if (countLabel_) {
      countLabel_->SetText(std::to_string(count));
      countLabel_->GetGameObject()->SetActive(true);
    }
    return;
  }
  iconView_->ShowStateB();
  if (countLabel_) {
    countLabel_->SetText(std::string());
    countLabel_->GetGameObject()->SetActive(false);
  }
  iconView_->ShowStateC();
  counting_ = false;
}

void InventoryItemCell::ShowBadge(std::int64_t count) {
  if (badgeObject_) badgeObject_->SetActive(true);
  if (badgeLabel_) badgeLabel_->SetText(std::to_string(count));
}

void InventoryItemCell::HideBadge() {
  if (badgeObject_) badgeObject_->SetActive(false);
  if (badgeLabel_) badgeLabel_->SetText(std::string());
}

void InventoryItemCell::OnClick() {
  if (!record_ || counting_) return;
  clicked_.Invoke(record_);
}

std::optional<Core::DisplayRecord> InventoryItemCell::GetTooltipData() {
  if (!record_) return std::nullopt;
  // The definition's own level is the fallback: with a Value of 3 and a WalletE of 7 the record is
  // built at 7, but at 3 while there is no manager or profile.
  std::int64_t level = LevelOf(*record_);
  if (Managers::PlayerStateManager::HasInstance()) {
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    if (state && state->Profile) level = state->Profile->WalletE;  // the player's level
  }
  // SetItem fills the override whenever it stores a definition, so this is that definition's
  // number until SetCost replaces it.
  const std::int64_t number = numberOverride_.value_or(NumberOf(*record_));
  Core::DisplayRecord shown = Core::DisplayRecord::FromDefinition(record_, number, level);
  // Shown as the battle's skill kind. No definition kind carries effect definitions, so the
  // fixed-effect flag the skill tooltips read stays off here.
  shown.Category = std::string(Config::BattleKeys::TargetKindDefault);
  return shown;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::InventoryItemCell)
