#pragma once
// The one grant applier: a screen picks a rule table (a preset of GrantPresets.h, or its
// own) and hands it the granted entries of a result; the applier credits them in response
// order (CurrencyGrantRouter is its credit step), builds one display line per shown entry
// (entries are never merged) and shows the lines in the reward list dialog (sorting order
// 20, the awaited show completing when the cells are built). A failure part way keeps the
// credits made before it: nothing is rolled back.
// Owned by: stateless. Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Game/Grants/CurrencyGrantRouter.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

// One granted entry as the applier reads it (kind, id, amount widened to 64 bits).
struct GrantEntry {
  std::string Kind;
  std::string Id;
  std::int64_t Amount = 0;
};

// The entries of a granting endpoint's answer: records with Kind, Id (optional texts) and
// Amount, in the answer's order; absent records and an absent list give none.
template <class Record>
std::vector<GrantEntry> GrantEntriesOf(
    const std::optional<std::vector<std::shared_ptr<Record>>>& records) {
  std::vector<GrantEntry> entries;
  if (!records) return entries;
  for (const std::shared_ptr<Record>& record : *records) {
    if (!record) continue;
    entries.push_back(GrantEntry{record->Kind.value_or(std::string()),
                                 record->Id.value_or(std::string()),
                                 static_cast<std::int64_t>(record->Amount)});
  }
  return entries;
}

// How an entry whose kind matches a rule is shown.
enum class GrantShow {
  ByKind,  // one line with the rule's icon (and picture), an empty id and no asset key
  AsItem,  // looked up as an item, shown and added to the inventory (after the credit)
  Hidden,  // credited, no line
};

struct GrantRule {
  std::string kind;
  Game::GrantCredit credit = Game::GrantCredit::None;
  GrantShow show = GrantShow::ByKind;
  Engine::Ref<Engine::Sprite> icon;
  Engine::Ref<Engine::Sprite> picture;  // drawn over the icon (the status kind's picture)
};

// What an item entry whose definition is missing does.
enum class MissingDefinition {
  FailAction,       // the action fails: later entries are not applied, no dialog
  SkipWithError,    // an error line naming the kind and the id; the entry is skipped
  SkipWithWarning,  // a warning line naming the kind and the id; the entry is skipped
};

struct GrantRules {
  // First matching kind wins; an entry no rule names is an item.
  std::vector<GrantRule> rules;
  MissingDefinition missing = MissingDefinition::FailAction;
  // Item ids are resolved for the player's variant first (ContentGetters::ResolveVariantId,
  // the flag PlayerProfile::IsVariantB, true without a profile).
  bool resolveVariant = false;
  // Whether the lines are shown in the reward list dialog.
  bool showDialog = true;
  // Item lines carry the definition's extra picture (its fourth field) as their overlay.
  bool itemOverlayFromDefinition = false;
  // Items are looked up by the whole id (ContentGetters::GetItemByCompositeIdAsync, after the
  // variant resolution when resolveVariant) instead of by kind and id.
  bool lookupByCompositeId = false;
  // Amounts below 1 are applied as 1 (a grant never debits).
  bool raiseToOne = false;
  // Whether entries no rule names are items (looked up and added); when false they are left
  // alone.
  bool creditsItems = true;
  // When given: the id an item entry is looked up under (in place of resolveVariant).
  std::function<std::optional<std::string>(std::string_view kind, std::optional<std::string> id)>
      itemId;
  // When given: loads an item entry's definition by its id, in place of the lookup by the
  // kind's category (a screen whose items all come from one content family).
  std::function<Engine::Task<std::shared_ptr<Data::DataDefinition>>(std::optional<std::string> id)>
      lookup;
  // Whether an item found is added to the inventory; when false it is only shown (the backend
  // keeps it).
  bool addsItems = true;

  const GrantRule* Find(std::string_view kind) const;
};

// The routed one-entry form: the kind's counter through CurrencyGrantRouter::Apply (balance,
// wallets B and C; other kinds change nothing there), the display line from
// ContentGetters::GetRewardItemAsync (an item kind without a definition fails the form, after
// the credit), the reward list dialog on `sortingLayer` at order 20, awaited until its cells
// are built, then PlayerInventory::AddById for every kind not in `creditedOnly`.
struct RoutedGrant {
  std::vector<std::string> creditedOnly;
  std::string sortingLayer;
  // When given: the dialog's close callback, and the one listener of its close event (every
  // other listener removed).
  std::function<void()> onDialogClosed;
};

class GrantApplier {
 public:
  GrantApplier() = delete;

  // Credits every entry in order and answers the display lines.
  static Engine::Task<std::vector<Services::RewardDisplayEntry>> ApplyAsync(
      GrantRules rules, std::vector<GrantEntry> entries);
  // The reward list dialog by its name, sorting order 20, awaited until its cells are built.
  // A missing dialog is logged and shows nothing.
  static Engine::Task<void> ShowAsync(std::vector<Services::RewardDisplayEntry> lines);
  // ApplyAsync, then ShowAsync when the rules show a dialog. The rules are read at once and
  // copied only when the work outlives the call (an item looked up, a dialog shown): a
  // screen's table is its own member, handed over on every action.
  static Engine::Task<void> ApplyAndShowAsync(const GrantRules& rules,
                                              std::vector<GrantEntry> entries);
  // The routed form for one entry. A missing dialog is logged; the add by id still follows.
  static Engine::Task<void> ApplyRoutedAsync(GrantEntry entry, RoutedGrant form);
};

}  // namespace Tarv::UI
