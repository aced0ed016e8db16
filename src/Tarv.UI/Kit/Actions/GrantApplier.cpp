#include "Tarv.UI/Kit/Actions/GrantApplier.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
// The applier's steps (named, so that no neighbour in a combined build sees them twice).
namespace GrantApplierSteps {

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

using Lines = std::vector<Services::RewardDisplayEntry>;

// A rule table that never debits raises every amount below 1 to 1.
void RaiseAmounts(const GrantRules& rules, std::vector<GrantEntry>& entries) {
  if (!rules.raiseToOne) return;
  for (GrantEntry& entry : entries) entry.Amount = std::max<std::int64_t>(entry.Amount, 1);
}
// Whether the entry is credited by its kind's rule alone (no definition to look up).
const GrantRule* PlainRule(const GrantRules& rules, const GrantEntry& entry) {
  const GrantRule* rule = rules.Find(entry.Kind);
  return rule != nullptr && rule->show != GrantShow::AsItem ? rule : nullptr;
}

// Credits one entry its rule handles alone; its line only when someone will read the lines.
inline void ApplyPlain(const GrantRule& rule, const GrantEntry& entry, Lines* lines) {
  Game::CurrencyGrantRouter::Credit(rule.credit, entry.Id, entry.Amount);
  if (rule.show == GrantShow::ByKind && lines != nullptr) lines->push_back(ByKindLine(rule, entry));
}

// Every entry in order. The lines are built only into `lines` when given: a caller that never
// shows them pays for no strings and no sprite handles. Both references outlive the task
// (its callers own them and await it).
Engine::Task<void> ApplyEntries(const GrantRules& rules, const std::vector<GrantEntry>& entries,
                                Lines* lines) {
  for (const GrantEntry& entry : entries) {
    const GrantRule* rule = rules.Find(entry.Kind);
    if (rule) {
      if (rule->show != GrantShow::AsItem) {
        ApplyPlain(*rule, entry, lines);
        continue;
      }
      Game::CurrencyGrantRouter::Credit(rule->credit, entry.Id, entry.Amount);
    }
    // An item: looked up, shown, added to the inventory.
    if (!rule && !rules.creditsItems) continue;
    std::optional<std::string> id = entry.Id;
    if (rules.itemId) {
      id = rules.itemId(entry.Kind, std::move(id));
    } else if (rules.resolveVariant) {
      id = Services::ContentGetters::ResolveVariantId(entry.Kind, id, VariantFlag());
    }
    Engine::Task<std::shared_ptr<Data::DataDefinition>> lookup =
        rules.lookup                 ? rules.lookup(id)
        : rules.lookupByCompositeId ? Services::ContentGetters::GetItemByCompositeIdAsync(id)
                                    : Services::ContentGetters::GetItemAsync(entry.Kind, id);
    std::shared_ptr<Data::DataDefinition> item = co_await std::move(lookup);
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
    if (rules.showDialog && lines != nullptr) {
      Services::RewardDisplayEntry line;
      line.Kind = entry.Kind;
      line.Id = id.value_or(std::string());
      line.Amount = entry.Amount;
      line.Icon = item->Icon;
      line.AlternativeIcon = item->Image2.As<Engine::Sprite>();
      line.AssetKey = Data::DataDefinition::GetAssetKey(definition);
      if (rules.itemOverlayFromDefinition) line.Overlay = item->Extra.As<Engine::Sprite>();
      lines->push_back(std::move(line));
    }
    if (!rules.addsItems) continue;
    Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
    // Without a manager or an inventory the add raises the null-reference error, which fails
    // the action: the credits before it stay.
    if (!state || !state->Inventory) {
      throw Engine::NullReferenceError("GrantApplier: no player inventory to add the item to");
    }
    state->Inventory->Add(definition, entry.Amount);
  }
}

}  // namespace GrantApplierSteps

const GrantRule* GrantRules::Find(std::string_view kind) const {
  // Kinds are a few letters: compared here a byte at a time rather than through a memcmp
  // call for every rule of the same length, on every entry of every answer.
  const std::size_t size = kind.size();
  for (const GrantRule& rule : rules) {
    if (rule.kind.size() != size) continue;
    std::size_t i = 0;
    while (i < size && rule.kind[i] == kind[i]) ++i;
    if (i == size) return &rule;
  }
  return nullptr;
}

Engine::Task<std::vector<Services::RewardDisplayEntry>> GrantApplier::ApplyAsync(
    GrantRules rules, std::vector<GrantEntry> entries) {
  GrantApplierSteps::RaiseAmounts(rules, entries);
  GrantApplierSteps::Lines lines;
  Engine::Task<void> applied = GrantApplierSteps::ApplyEntries(rules, entries, &lines);
  co_await std::move(applied);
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

namespace GrantApplierSteps {

// The rule of every entry when each is credited by its rule alone (none is looked up), for at
// most kInlineEntries entries; false otherwise.
constexpr std::size_t kInlineEntries = 16;
using PlainRules = std::array<const GrantRule*, kInlineEntries>;

bool AllPlain(const GrantRules& rules, const std::vector<GrantEntry>& entries, PlainRules& found) {
  if (entries.size() > kInlineEntries) return false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    found[i] = PlainRule(rules, entries[i]);
    if (found[i] == nullptr) return false;
  }
  return true;
}

Engine::Task<void> ApplyThenShow(GrantRules rules, std::vector<GrantEntry> entries) {
  const bool show = rules.showDialog;
  Lines lines;
  Lines* shown = show ? &lines : nullptr;
  PlainRules found{};
  if (AllPlain(rules, entries, found)) {
    for (std::size_t i = 0; i < entries.size(); ++i) ApplyPlain(*found[i], entries[i], shown);
  } else {
    Engine::Task<void> applied = ApplyEntries(rules, entries, shown);
    co_await std::move(applied);
  }
  if (!show) co_return;
  Engine::Task<void> dialog = GrantApplier::ShowAsync(std::move(lines));
  co_await std::move(dialog);
}

}  // namespace GrantApplierSteps

Engine::Task<void> GrantApplier::ApplyAndShowAsync(const GrantRules& rules,
                                                   std::vector<GrantEntry> entries) {
  GrantApplierSteps::RaiseAmounts(rules, entries);
  // Currencies credited without a dialog (the common answer of a screen's action): done here,
  // with no line built and no coroutine started; a failure is the task's, as in the coroutine.
  GrantApplierSteps::PlainRules found{};
  if (!rules.showDialog && GrantApplierSteps::AllPlain(rules, entries, found)) {
    try {
      for (std::size_t i = 0; i < entries.size(); ++i)
        GrantApplierSteps::ApplyPlain(*found[i], entries[i], nullptr);
    } catch (...) {
      Engine::TaskCompletionSource<void> failed;
      failed.SetException(std::current_exception());
      return failed.GetTask();
    }
    return Engine::CompletedTask();
  }
  // The coroutine keeps its own copy: the caller's table may be gone before it ends.
  return GrantApplierSteps::ApplyThenShow(rules, std::move(entries));
}

}  // namespace Tarv::UI

namespace Tarv::UI {

Engine::Task<void> GrantApplier::ApplyRoutedAsync(GrantEntry entry, RoutedGrant form) {
  // The router and the content getters take 32-bit amounts; a wider one is clamped, never
  // wrapped into a debit.
  const auto amount = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(entry.Amount, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
  Game::CurrencyGrantRouter::Apply(entry.Kind, amount);
  Services::RewardDisplayEntry line =
      co_await Services::ContentGetters::GetRewardItemAsync(entry.Kind, entry.Id, amount);
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<RewardListDialog> dialog =
      registry ? registry->GetByName<RewardListDialog>(PopupNames::kRewardListDialog)
               : Engine::Ref<RewardListDialog>();
  if (dialog) {
    dialog->SetSorting(form.sortingLayer, UiKitTexts::kRewardDialogSortingOrder);
    std::vector<Services::RewardDisplayEntry> lines;
    lines.push_back(std::move(line));
    // The dialog closes either way (its OK button notifies its close callback, Close raises
    // its close event), so the step is both: each close runs it once.
    Engine::Task<void> shown =
        RewardListDialog::ShowAsync(dialog, std::move(lines), form.onDialogClosed);
    co_await std::move(shown);
    if (form.onDialogClosed && dialog) {
      dialog->OnClose().RemoveAllListeners();
      dialog->OnClose().AddListener(Engine::Delegate<>(std::move(form.onDialogClosed)));
    }
  } else {
    Engine::Debug::LogError(UiKitTexts::kNoRewardDialogLog);
  }
  const bool creditedOnly = std::find(form.creditedOnly.begin(), form.creditedOnly.end(),
                                      entry.Kind) != form.creditedOnly.end();
  if (creditedOnly) co_return;
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state || !state->Inventory) {
    throw Engine::NullReferenceError("GrantApplier: no player inventory to add the item to");
  }
  state->Inventory->AddById(entry.Id, entry.Kind, entry.Amount);
}

}  // namespace Tarv::UI
