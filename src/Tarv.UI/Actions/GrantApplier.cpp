#include "Tarv.UI/Actions/GrantApplier.h"

#include <memory>
#include <string>
#include <utility>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/PopupNames.h"
#include "Tarv.UI/Popups/PopupRegistry.h"
#include "Tarv.UI/Popups/RewardListDialog.h"
#include "Tarv.UI/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

bool VariantFlag() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (!state || !state->Profile) return true;
  return state->Profile->IsVariantB();
}

Services::RewardDisplayEntry ByKindLine(const GrantRule& rule, const GrantEntry& entry) {
  Services::RewardDisplayEntry line;
  line.Kind = entry.Kind;
  line.Amount = entry.Amount;
  line.Icon = rule.icon;
  line.Overlay = rule.picture;
  return line;
}

}  // namespace

const GrantRule* GrantRules::Find(std::string_view kind) const {
  for (const GrantRule& rule : rules) {
    if (rule.kind == kind) return &rule;
  }
  return nullptr;
}

Engine::Task<std::vector<Services::RewardDisplayEntry>> GrantApplier::ApplyAsync(
    GrantRules rules, std::vector<GrantEntry> entries) {
  std::vector<Services::RewardDisplayEntry> lines;
  for (const GrantEntry& entry : entries) {
    const GrantRule* rule = rules.Find(entry.Kind);
    if (rule) {
      Game::CurrencyGrantRouter::Credit(rule->credit, entry.Id, entry.Amount);
      if (rule->show == GrantShow::Hidden) continue;
      if (rule->show == GrantShow::ByKind) {
        lines.push_back(ByKindLine(*rule, entry));
        continue;
      }
    }
    // An item: looked up, shown, added to the inventory.
    std::optional<std::string> id = entry.Id;
    if (rules.resolveVariant) {
      id = Services::ContentGetters::ResolveVariantId(entry.Kind, id, VariantFlag());
    }
    std::shared_ptr<Data::DataDefinition> item =
        co_await Services::ContentGetters::GetItemAsync(entry.Kind, id);
    if (!item) {
      const std::string shownId = id.value_or(std::string());
      switch (rules.missing) {
        case MissingDefinition::FailAction:
          throw Engine::InvalidOperationError(
              Engine::Format(UiKitTexts::kMissingItemFailure, entry.Kind, shownId));
        case MissingDefinition::SkipWithError:
          Engine::Debug::LogErrorFormat(UiKitTexts::kMissingItemErrorLog, entry.Kind, shownId);
          continue;
        case MissingDefinition::SkipWithWarning:
          Engine::Debug::LogWarningFormat(UiKitTexts::kMissingItemWarningLog, entry.Kind, shownId);
          continue;
      }
    }
    const Engine::Ref<Data::DataDefinition> definition(item.get());
    Services::RewardDisplayEntry line;
    line.Kind = entry.Kind;
    line.Id = id.value_or(std::string());
    line.Amount = entry.Amount;
    line.Icon = item->Icon;
    line.AlternativeIcon = item->Image2.As<Engine::Sprite>();
    line.AssetKey = Data::DataDefinition::GetAssetKey(definition);
    if (rules.showDialog) lines.push_back(std::move(line));
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    // Without a manager or an inventory the add raises the null-reference error, which fails
    // the action: the credits before it stay.
    if (!state || !state->Inventory) {
      throw Engine::NullReferenceError("GrantApplier: no player inventory to add the item to");
    }
    state->Inventory->Add(definition, entry.Amount);
  }
  co_return lines;
}

Engine::Task<void> GrantApplier::ShowAsync(std::vector<Services::RewardDisplayEntry> lines) {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<RewardListDialog> dialog =
      registry ? registry->GetByName<RewardListDialog>(PopupNames::kRewardListDialog)
               : Engine::Ref<RewardListDialog>();
  if (!dialog) {
    Engine::Debug::LogError(UiKitTexts::kNoRewardDialogLog);
    co_return;
  }
  dialog->SetSortingOrder(UiKitTexts::kRewardDialogSortingOrder);
  Engine::Task<void> shown = RewardListDialog::ShowAsync(dialog, std::move(lines), nullptr);
  co_await std::move(shown);
}

Engine::Task<void> GrantApplier::ApplyAndShowAsync(GrantRules rules,
                                                   std::vector<GrantEntry> entries) {
  const bool show = rules.showDialog;
  std::vector<Services::RewardDisplayEntry> lines =
      co_await ApplyAsync(std::move(rules), std::move(entries));
  if (!show) co_return;
  Engine::Task<void> shown = ShowAsync(std::move(lines));
  co_await std::move(shown);
}

}  // namespace Tarv::UI
