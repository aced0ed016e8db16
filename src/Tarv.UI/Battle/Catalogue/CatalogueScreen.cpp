/*
 * Runs the catalogue screen from its start request to the detail of a chosen entry. Awake raises
 * the overlay and finds the catalogue, then Start launches Init, which stores the counts and
 * flags, preloads the entries and fills the party slots, in that order. After that, control comes
 * from the view's calls: a category is selected, its list is opened, and a clicked entry replaces
 * the list with the detail. The views are sibling objects switched on and off, and the selected
 * key decides which list is read. Work that outlives a wait holds a reference to the screen and
 * checks it before touching members again.
 */
#include "Tarv.UI/Battle/Catalogue/CatalogueScreen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/UnitEntryWire.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTable.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = CatalogueTexts;

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

std::string TeamDefinitionKey(std::string_view label) {
  std::string key(Texts::kTeamPrefix);
  key += label;
  key += Texts::kTeamSuffix;
  return key;
}

// Which list a category key opens: the three named categories the second to fourth, any other
// key the first.
std::size_t ListIndexOf(std::string_view key) {
  for (std::size_t k = 1; k < CatalogueTable::kKinds.size(); ++k) {
    if (key == CatalogueTable::kKinds[k]) return k;
  }
  return 0;
}

// One static delegate serves every caller, and it binds a static method, so it holds no reference
// to a screen instance.
const Engine::Delegate<>& BackCallback() {
  static const Engine::Delegate<> callback(&CatalogueScreen::OnBackPressed);
  return callback;
}

}  // namespace

void CatalogueScreen::Awake() {
  Core::SingletonBehaviour<CatalogueScreen>::Awake();
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  catalogue_ = GetComponent<EntryCatalogue>();
  PresenceHelper::SetTexts(Texts::kPresenceDetails, Texts::kPresenceState);
}

void CatalogueScreen::Start() {
  Init();
  if (backButton_) backButton_->OnClick().AddListener(BackCallback());
}

void CatalogueScreen::OnBackPressed() {
  if (Engine::Ref<Core::LoadingOverlay> overlay = Core::LoadingOverlay::Instance()) overlay->Show();
  Core::ScreenNavigator::OpenHomeScene();
}

// The overlay is already up from Awake, which the options tell ScreenAction. An empty answer is
// not an error: the catalogue then loads with empty counts.
void CatalogueScreen::Init() {
  Engine::Ref<CatalogueScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("catalogue start").OverlayShownByCaller().FailWithHandle(),
      [] { return Http::AccountApi::Get393(); },
      [self](std::shared_ptr<Dto::AccountRecord393> answer) -> Engine::Task<void> {
        if (!self) co_return;
        if (answer) {
          // A repeated name or key keeps its last value.
          if (answer->counts) {
            for (const Dto::EntryCount393& entry : *answer->counts) {
              if (entry.name) self->counts_[*entry.name] = entry.count;
            }
          }
          if (answer->blocked) {
            for (const Dto::EntryBlocked393& entry : *answer->blocked) {
              if (entry.key) self->blocked_[*entry.key] = entry.blocked;
            }
          }
        }
        if (!self->catalogue_) throw Engine::NullReferenceError("CatalogueScreen: no catalogue");
        // The counts must be stored before this call, since the preload takes them as input.
        co_await self->catalogue_->PreloadAsync(self->counts_);
        if (!self) co_return;
        co_await self->RefreshPartyAsync();
      })
      .Forget();
}

// Ids without a label are skipped. The returned number tells RefreshPartyAsync how many slots are
// taken, so it counts only definitions that really loaded.
Engine::Task<std::int32_t> CatalogueScreen::ShowLabelledDefinitionsAsync() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  std::vector<std::string> labels;
  if (state && state->PickList) {
    for (std::int64_t id : *state->PickList) {
      if (!Managers::LabelLookup::Contains(id)) continue;
      if (std::optional<std::string> text = Managers::LabelLookup::GetText(id)) {
        labels.push_back(std::move(*text));
      }
    }
  }
  // Returning 0 leaves both slots to the player's units.
  if (labels.empty()) co_return 0;
  std::vector<std::string> keys;
  for (const std::string& label : labels) {
    keys.push_back(TeamDefinitionKey(label));
    keys.push_back(CatalogueTeamDefinition::FigureKey(label));
  }
  Engine::Ref<CatalogueScreen> self(this);
  // Content for all labels is prepared in one call before any definition is loaded from the cache.
  co_await Core::ContentPreparer::PrepareAsync(std::move(keys), {}, {}, true);
  std::vector<Engine::Task<Engine::Ref<CatalogueTeamDefinition>>> loads;
  for (const std::string& label : labels) {
    loads.push_back(Core::AssetCache::LoadAsync<CatalogueTeamDefinition>(TeamDefinitionKey(label)));
  }
  std::vector<Engine::Ref<CatalogueTeamDefinition>> loaded =
      co_await Engine::WhenAll(std::move(loads));
  std::vector<Engine::Ref<CatalogueTeamDefinition>> definitions;
  // The results are matched to the labels by index, so the loads must be started in label order.
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    // A member the content does not define is left out, as the player's units would be.
    if (!loaded[i]) {
      Engine::Debug::LogWarning("CatalogueScreen: no team definition for " + labels[i]);
      continue;
    }
    definitions.push_back(loaded[i]);
  }
  // The slots belong to the screen, so they are left alone once it is gone; the caller makes the
  // same check and stops.
  if (!self) co_return static_cast<std::int32_t>(definitions.size());
  std::vector<Engine::Task<void>> shows;
  if (definitions.size() == 1) {
    shows.push_back(partySlotA_->ShowDefinitionAsync(definitions[0]));
  } else if (definitions.size() == 2) {
    shows.push_back(partySlotA_->ShowDefinitionAsync(definitions[0]));
    shows.push_back(partySlotB_->ShowDefinitionAsync(definitions[1]));
  }
  co_await Engine::WhenAll(std::move(shows));
  co_return static_cast<std::int32_t>(definitions.size());
}

// Team members take slot A first and units fill what is left. With two members shown, no units are
// fetched and the manager is not refreshed.
Engine::Task<void> CatalogueScreen::RefreshPartyAsync() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state || !state->PickList || state->PickList->empty()) co_return;
  Engine::Ref<CatalogueScreen> self(this);
  const std::int32_t k = co_await ShowLabelledDefinitionsAsync();
  if (!self || k == 2) co_return;
  std::optional<std::vector<std::shared_ptr<Dto::AccountRecord395>>> answer =
      co_await Http::AccountApi::GetEntries();
  const std::vector<Game::BattlePrep::UnitEntryPtr> entries =
      Game::BattlePrep::UnitEntriesFromWire(answer);
  Game::BattlePrep::BattlePrep::ProfileList units =
      co_await Game::BattlePrep::BattlePrep::BuildUnitsAsync(&entries);
  if (!self) co_return;
  std::vector<Engine::Task<void>> shows;
  // With k = 1, slot A already holds a member, so the first unit goes to slot B and a second unit
  // gets no slot. With k = 0, units fill A and then B.
  if (units.size() == 1 && k == 0) {
    shows.push_back(partySlotA_->ShowUnitAsync(units[0]));
  } else if (units.size() == 1 && k == 1) {
    shows.push_back(partySlotB_->ShowUnitAsync(units[0]));
  } else if (units.size() == 2 && k == 0) {
    shows.push_back(partySlotA_->ShowUnitAsync(units[0]));
    shows.push_back(partySlotB_->ShowUnitAsync(units[1]));
  } else if (units.size() == 2 && k == 1) {
    shows.push_back(partySlotB_->ShowUnitAsync(units[0]));
  }
  co_await Engine::WhenAll(std::move(shows));
  // The manager is looked up again after the waits. It receives the whole built list, including a
  // unit that found no slot.
  if (Engine::Ref<Managers::PlayerStateManager> manager =
          Managers::PlayerStateManager::TryGetInstance()) {
    manager->RefreshFrom(&units);
  }
}

// This only stores the key and swaps the menu for the category view; OpenCategoryList fills the
// list later from the stored key. A key the header does not know leaves its old picture and label.
void CatalogueScreen::SelectCategory(std::string key) {
  selectedCategory_ = std::move(key);
  if (header_) header_->SetKind(selectedCategory_);
  SetShown(menuObject_, false);
  SetShown(categoryObject_, true);
}

void CatalogueScreen::ShowCategoryMenu() {
  SetShown(categoryObject_, false);
  SetShown(listObject_, false);
  SetShown(detailObject_, false);
  SetShown(menuObject_, true);
}

const EntryCatalogue::Entries& CatalogueScreen::SelectedList() const {
  // The method returns a reference, so the empty result must outlive the call.
  static const EntryCatalogue::Entries kNone;
  if (!catalogue_) return kNone;
  return catalogue_->List(ListIndexOf(selectedCategory_));
}

void CatalogueScreen::OpenCategoryList() {
  if (selectedCategory_.empty()) return;
  // A copy is taken now, so choosing another category during the delay does not change what this
  // call shows.
  EntryCatalogue::Entries list = SelectedList();
  // Showing the list comes before filling it, because the pager resets its page when it is
  // enabled. A list that was already visible is not enabled again and keeps its page.
  SetShown(listObject_, true);
  SetShown(detailObject_, false);
  Engine::Ref<CatalogueScreen> self(this);
  Core::CoroutineHost::RunAfter(
      [self, list = std::move(list)]() mutable {
        if (!self || !self->listObject_) return;
        if (Engine::Ref<CatalogueEntryPager> pager =
                self->listObject_->GetComponent<CatalogueEntryPager>()) {
          // The flags are read when the delay ends and copied by the pager, so flags that arrive
          // later show only after another SetEntries.
          pager->SetEntries(std::move(list), 0, &self->blocked_);
        }
      },
      Texts::kListFillDelaySeconds);
}

// An object that is not a CatalogueEntry returns before anything is switched, so the list stays
// visible.
void CatalogueScreen::ShowEntryDetail(Engine::Ref<Engine::Object> entry) {
  Engine::Ref<CatalogueEntry> shown = entry.As<CatalogueEntry>();
  if (!shown) return;
  SetShown(listObject_, false);
  SetShown(detailObject_, true);
  if (!detailObject_) return;
  if (Engine::Ref<CatalogueEntryDetail> detail =
          detailObject_->GetComponent<CatalogueEntryDetail>()) {
    detail->SetEntry(shown);
  }
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CatalogueScreen)
