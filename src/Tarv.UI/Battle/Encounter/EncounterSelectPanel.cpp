/*
 * Takes the player from the encounter counts to the opened battle scene. Awake wires the buttons
 * and hides what has no content yet; Start then loads the counts, and after them the rows and the
 * first encounter's detail, because a row prints its count. Page changes and row clicks start
 * further loads that can overlap, so the row refresh compares the page and the detail compares its
 * version after waiting, and outdated results are dropped. shownKey_ links the detail to the
 * start: StartSelected reads it, and a failed click clears it.
 */
#include "Tarv.UI/Battle/Encounter/EncounterSelectPanel.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Core/Content/DownloadProgressView.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/MarkerPanelApiC.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Actions/PresenceHelper.h"
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"
#include "Tarv.UI/Battle/Encounter/EncounterBattleScene.h"
#include "Tarv.UI/Battle/Encounter/EncounterTable.h"
#include "Tarv.UI/Battle/Encounter/EncounterTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI::Panels {
namespace {

namespace SelectTexts = EncounterTexts;
using Services::ContentGetters;

// Used for the page arithmetic and for the slice of entries alike. If fewer row objects are
// placed, the refresh fills only those that exist.
constexpr std::int32_t kRowsPerPage = 5;

void SetObjectShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
// Switches the whole game object, so a button or cell vanishes instead of merely being disabled;
// an unset reference is skipped.
template <class C>
void SetComponentShown(const Engine::Ref<C>& component, bool shown) {
  if (component) component->GetGameObject()->SetActive(shown);
}

// The level that RequiredLevel is compared with is wallet value E, read at each refresh and not
// kept by the panel.
std::int64_t SelectPlayerLevel() {
  return Managers::PlayerStateManager::Instance()->WalletValueE();
}

}  // namespace

void EncounterSelectPanel::Awake() {
  if (exitButton_) exitButton_->OnClick().AddListener(Engine::Delegate<>(&EncounterSelectPanel::ExitToHub));
  if (startButton_) {
    startButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &EncounterSelectPanel::StartSelected));
  }
  if (hubButton_) hubButton_->OnClick().AddListener(Engine::Delegate<>(&EncounterSelectPanel::OpenHub));
  // Each known key starts at 0, so a start attempted before the counts arrive is refused by the
  // count check.
  for (std::string_view key : SelectTexts::kKeys) counts_[std::string(key)] = 0;
  initialKey_ = std::string(SelectTexts::kKeys[0]);
  Core::LoadingOverlay::Instance()->Show();
  for (const auto& cell : rewardCells_) SetComponentShown(cell, false);
  SetObjectShown(extraElement_, false);
  SetComponentShown(firstHighlightedCell_, false);
  SetDetailButtonsShown(false);
}

void EncounterSelectPanel::Start() {
  if (pager_) {
    // The listener holds a Ref and tests it, so a page event that comes after the panel's
    // destruction does nothing.
    Engine::Ref<EncounterSelectPanel> self(this);
    pager_->OnPageChanged().AddListener(Engine::Delegate<std::int32_t>([self](std::int32_t page) {
      if (self) self->OnPageChanged(page);
    }));
  }
  // The presence text is not needed for the screen: its failure is logged and the load below still
  // runs.
  try {
    PresenceHelper::SetTexts(SelectTexts::kPresenceText, SelectTexts::kPresenceText);
  } catch (const std::exception& error) {
    Engine::Debug::Log(std::string(SelectTexts::kPresenceFailed) + error.what());
  }
  LoadAsync().Forget();
}

// Both buttons belong to a finished detail: they are hidden while one loads and after a failed
// click, and shown again as the last step of ShowDetailsAsync.
void EncounterSelectPanel::SetDetailButtonsShown(bool shown) {
  SetComponentShown(startButton_, shown);
  SetComponentShown(hubButton_, shown);
}

Engine::Task<void> EncounterSelectPanel::LoadAsync() {
  Engine::Ref<EncounterSelectPanel> self(this);
  // The overlay came up in Awake; the load takes it down however it ends.
  Engine::Task<void> action = ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(SelectTexts::kLoadAction)).OverlayShownByCaller()
          .FailWithReport(),
      [] { return Http::MarkerPanelApiC::Get1033(); },
      [self](std::shared_ptr<Dto::MarkerPanelRecord1033> counts) -> Engine::Task<void> {
        if (!self) co_return;
        // An empty answer is treated as a default-constructed record and not as a failure.
        const Dto::MarkerPanelRecord1033 none;
        const Dto::MarkerPanelRecord1033& record = counts ? *counts : none;
        // Position matters: values[i] is stored under kKeys[i]. Exchanging two fields would put
        // one encounter's count on another's row and let that count decide whether it can start.
        const std::int32_t values[8] = {record.countA, record.countB, record.countC,
                                        record.countD, record.countE, record.countF,
                                        record.countG, record.countH};
        for (std::size_t i = 0; i < 8; ++i) {
          self->counts_[std::string(SelectTexts::kKeys[i])] = values[i];
        }
        // Only this first refresh sets the pager's page and total; later ones answer the pager's
        // own event and leave it alone.
        co_await self->RefreshPageAsync(true);
        // The panel may have been destroyed during the wait, so the Ref is tested again before its
        // members are used.
        if (!self) co_return;
        co_await self->ShowDetailsAsync(self->initialKey_);
      });
  co_await std::move(action);
}

// The pager counts pages from 1 while currentPage_ counts from 0. Requests outside the range are
// clamped, and a request for the page already shown loads nothing.
void EncounterSelectPanel::OnPageChanged(std::int32_t page) {
  const auto n = static_cast<std::int32_t>(EncounterTable::Entries().size());
  if (n <= kRowsPerPage) {
    Engine::Debug::Log(std::string(SelectTexts::kPageLog) + std::to_string(page) + ": one page");
    return;
  }
  // With 8 entries the last index is (8 - 1) / 5 = 1, so pager page 2 gives 1, page 9 is clamped
  // to 1 and page 0 to 0.
  const std::int32_t last = std::max(0, (n - 1) / kRowsPerPage);
  const std::int32_t target = std::clamp(page - 1, 0, last);
  if (target == currentPage_) {
    Engine::Debug::Log(std::string(SelectTexts::kPageLog) + std::to_string(page) + ": unchanged");
    return;
  }
  Engine::Debug::Log(std::string(SelectTexts::kPageLog) + std::to_string(page) + " -> " +
                     std::to_string(target));
  // Must be set before the refresh starts: the refresh takes its slice from currentPage_ and later
  // compares against it to recognise an outdated load.
  currentPage_ = target;
  RefreshPageAsync(false).Forget();
}

// Hides the rows, loads the definitions of the current page together and fills the rows once all
// have arrived. Rows therefore stay hidden during the load instead of showing the former page.
Engine::Task<void> EncounterSelectPanel::RefreshPageAsync(bool updatePager) {
  Engine::Ref<EncounterSelectPanel> self(this);
  const std::vector<EncounterEntry> entries = EncounterTable::Entries();
  const std::int64_t level = SelectPlayerLevel();
  Engine::Debug::Log(std::string(SelectTexts::kRefreshLog) + (updatePager ? "yes" : "no") +
                     ", page " + std::to_string(currentPage_) + ", " +
                     std::to_string(entries.size()) + " entries, " + std::to_string(rows_.size()) +
                     " rows)");
  for (const auto& row : rows_) {
    if (!row) continue;
    row->GetGameObject()->SetActive(false);
    // Rows are reused from page to page. Without this removal a click would also fire the listener
    // of the encounter the row showed before.
    if (row->Chip()) row->Chip()->Clicked().RemoveAllListeners();
  }
  // On page index 1 the slice begins at entry 5; with 8 entries it holds entries 5, 6 and 7, and
  // the remaining two rows stay hidden.
  const std::size_t first = static_cast<std::size_t>(currentPage_) * kRowsPerPage;
  std::vector<EncounterEntry> pageEntries;
  for (std::size_t i = first; i < entries.size() && pageEntries.size() < kRowsPerPage; ++i) {
    pageEntries.push_back(entries[i]);
  }
  // Remembered because currentPage_ can change while the definitions load.
  const std::int32_t requestedPage = currentPage_;
  // Limits the loop to entries that have a row and rows that have an entry, so the indexing below
  // stays within both lists.
  const std::size_t k = std::min(pageEntries.size(), rows_.size());
  std::vector<Engine::Task<Engine::Ref<Data::EncounterDefinition>>> loads;
  for (std::size_t i = 0; i < k; ++i) {
    loads.push_back(ContentGetters::GetEncounterDefinitionAsync(pageEntries[i].Id));
  }
  Engine::Task<std::vector<Engine::Ref<Data::EncounterDefinition>>> all =
      Engine::WhenAll(std::move(loads));
  const std::vector<Engine::Ref<Data::EncounterDefinition>> definitions = co_await std::move(all);
  // A newer page change decides what the rows show.
  if (!self || currentPage_ != requestedPage) co_return;
  for (std::size_t i = 0; i < k; ++i) {
    const Engine::Ref<ProfileGroupRow>& row = rows_[i];
    const EncounterEntry& entry = pageEntries[i];
    if (!row) continue;
    const Engine::Ref<Data::EncounterDefinition>& definition = definitions[i];
    // An entry without a definition leaves its row hidden; the other rows are still filled.
    if (!definition) {
      Engine::Debug::LogWarning(std::string(SelectTexts::kMissingDefinition) + entry.Id);
      continue;
    }
    const auto found = counts_.find(entry.Id);
    const std::int32_t count = found == counts_.end() ? 0 : found->second;
    row->Set(definition->Name.value_or(std::string()), std::to_string(definition->RequiredLevel),
             entry.GroupKey, count);
    row->GetGameObject()->SetActive(true);
    if (!row->Chip()) continue;
    // A row above the player's level stays visible but locked, and gets no click listener. A
    // required level of 10 locks at level 9 and opens at level 10.
    if (level < static_cast<std::int64_t>(definition->RequiredLevel)) {
      row->Chip()->SetLocked(true);
      continue;
    }
    // Copied for the listener, since the entry list is gone by the time of a click.
    const std::string key = entry.Id;
    row->Chip()->Clicked().AddListener(Engine::Delegate<std::string>([self, key](std::string) {
      if (self) self->OnEntryClicked(key).Forget();
    }));
    // Within the player's level the row is open, whatever its count.
    row->Chip()->SetLocked(false);
  }
  if (updatePager && pager_) {
    const auto n = static_cast<std::int32_t>(entries.size());
    // Rounds up to whole pages: 8 entries give (8 + 4) / 5 = 2. The page is passed as index + 1
    // because the pager counts from 1.
    pager_->SetPage(currentPage_ + 1, (n + kRowsPerPage - 1) / kRowsPerPage);
  }
}

// Replaces the detail with the given encounter's. All loads are started before the first wait, and
// the cells, texts and preview are touched only after the last one, so a superseded request never
// writes half of its content.
Engine::Task<void> EncounterSelectPanel::ShowDetailsAsync(std::string key) {
  // Also true while that key is still loading, so a second click on the same row does not load it
  // twice.
  if (shownKey_ && *shownKey_ == key) co_return;
  Engine::Ref<EncounterSelectPanel> self(this);
  // Each accepted request takes a new number; after the waits, a differing detailVersion_ means
  // that a later request has taken over.
  const std::int32_t version = ++detailVersion_;
  shownKey_ = key;
  SetDetailButtonsShown(false);
  for (const auto& cell : rewardCells_) SetComponentShown(cell, false);
  const std::vector<std::string> listed = EncounterTable::ListedItems(key);
  const std::vector<std::string> highlighted = EncounterTable::HighlightedItems(key);

  Engine::Task<Engine::Ref<Data::EncounterDefinition>> definitionLoad =
      ContentGetters::GetEncounterDefinitionAsync(key);
  // With no highlighted item the getter is given nullopt, so the sequence of waits is the same for
  // every encounter.
  Engine::Task<Engine::Ref<ContentGetters::EquipmentADefinition>> firstLoad =
      ContentGetters::GetEquipmentADefinitionAsync(
          highlighted.empty() ? std::nullopt : std::optional<std::string>(highlighted[0]));
  Engine::Task<Engine::Ref<Engine::GameObject>> previewLoad =
      ContentGetters::GetEncounterPreviewPrefabAsync(key);
  std::vector<Engine::Task<Engine::Ref<ContentGetters::StackableDefinition>>> itemLoads;
  for (const std::string& name : listed) {
    itemLoads.push_back(ContentGetters::GetStackableDefinitionAsync(name));
  }
  Engine::Task<std::vector<Engine::Ref<ContentGetters::StackableDefinition>>> itemsLoad =
      Engine::WhenAll(std::move(itemLoads));
  Engine::Task<Engine::Ref<ContentGetters::EquipmentADefinition>> secondLoad =
      ContentGetters::GetEquipmentADefinitionAsync(
          highlighted.size() > 1 ? std::optional<std::string>(highlighted[1]) : std::nullopt);
  // Awaited one after the other: all of them are already running.
  const Engine::Ref<Data::EncounterDefinition> definition = co_await std::move(definitionLoad);
  const auto firstItem = co_await std::move(firstLoad);
  const Engine::Ref<Engine::GameObject> preview = co_await std::move(previewLoad);
  const auto items = co_await std::move(itemsLoad);
  const auto secondItem = co_await std::move(secondLoad);
  // A newer detail, or a destroyed panel, owns what is shown.
  if (!self || version != detailVersion_) co_return;

  // Stops at the shorter list: items beyond the available cells are not shown, and spare cells
  // stay hidden from the step above.
  for (std::size_t i = 0; i < items.size() && i < rewardCells_.size(); ++i) {
    const Engine::Ref<RewardCellView>& cell = rewardCells_[i];
    if (!cell) continue;
    cell->GetGameObject()->SetActive(true);
    cell->Show(items[i], SelectTexts::kListedKind, 1);
    cell->HideValue();
  }
  if (firstHighlightedCell_) {
    firstHighlightedCell_->GetGameObject()->SetActive(true);
    firstHighlightedCell_->Show(firstItem, SelectTexts::kHighlightedKind, 1);
  }
  if (secondHighlightedCell_) {
    if (highlighted.size() > 1) {
      secondHighlightedCell_->GetGameObject()->SetActive(true);
      secondHighlightedCell_->Show(secondItem, SelectTexts::kHighlightedKind, 1);
    } else {
      // This cell is not hidden when a detail change begins, so an encounter with fewer than two
      // highlighted items must switch it off here.
      secondHighlightedCell_->GetGameObject()->SetActive(false);
    }
  }
  if (definition) {
    if (titleText_) titleText_->SetText(definition->Description.value_or(std::string()));
    if (firstNumberText_) firstNumberText_->SetText(std::to_string(definition->NumberB));
    if (secondNumberText_) secondNumberText_->SetText(std::to_string(definition->NumberA));
  }
  // The old model goes even when the new encounter has no preview, otherwise it would stand beside
  // another encounter's texts.
  if (previewInstance_) Engine::Object::Destroy(previewInstance_);
  previewInstance_ = {};
  if (preview && previewParent_) {
    previewInstance_ = Engine::Object::Instantiate(preview, previewParent_->GetTransform());
  }
  SetDetailButtonsShown(true);
}

// Wraps the detail load for a click whose task nobody awaits: a failure is caught here, logged and
// shown to the player.
Engine::Task<void> EncounterSelectPanel::OnEntryClicked(std::string key) {
  Engine::Ref<EncounterSelectPanel> self(this);
  std::exception_ptr failure;
  try {
    co_await ShowDetailsAsync(key);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error);
  } catch (...) {
  }
  Game::ApiErrorHandler::ReportAndShow(failure);
  // Only the failed key is cleared; if a newer click has replaced it, that selection stays.
  // Without the reset, the same-key return in ShowDetailsAsync would make another click on this
  // row do nothing.
  if (self && self->shownKey_ && *self->shownKey_ == key) {
    self->shownKey_.reset();
    self->SetDetailButtonsShown(false);
  }
}

// Checks the selection, then preloads the encounter and opens its scene. The scene is opened from
// AfterExit and not from the success step, so that the action's own clean-up cannot take down the
// overlay shown for the scene change.
void EncounterSelectPanel::StartSelected() {
  if (busy_) return;
  if (!shownKey_) {
    if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
      alert->Show(std::string(SelectTexts::kAlertTitle), std::string(SelectTexts::kNoSelectionMessage));
    }
    return;
  }
  const auto found = counts_.find(*shownKey_);
  // A count of 0 ends the start without a message; 1 is enough to go on.
  if (found == counts_.end() || found->second < 1) return;
  const std::string key = *shownKey_;
  // Tied to the panel's destruction, so leaving the screen cancels a preload still under way.
  Engine::CancellationToken cancellation = DestroyCancellationToken();
  // Shared between the success step and AfterExit, both of which can run after this method has
  // returned. It stays false on failure or cancellation, and then no scene is opened.
  auto prepared = std::make_shared<bool>(false);
  // The overlay stays up into the encounter scene: the step after the clean-up shows it
  // again and opens the scene in the same call chain. A cancelled start (the panel went)
  // only hides the overlay.
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id(std::string(SelectTexts::kStartAction))
          .Busy(busy_, startGeneration_)
          .AfterExit([prepared] {
            if (!*prepared) return;
            Core::LoadingOverlay::ShowShared();
            Core::ScreenNavigator::OpenDownloadDetailScene();
          })
          // A cancellation is the panel going away, not a fault: it writes no line and tells
          // nothing.
          .FailWithOwnLog(
              [](std::exception_ptr error) {
                try {
                  std::rethrow_exception(error);
                } catch (const Engine::OperationCanceledError&) {
                  return;
                } catch (...) {
                }
                Engine::Debug::LogException(error);
                Game::ApiErrorHandler::Handle(error);
              },
              ActionFailure::Handle),
      [key, cancellation] { return EncounterBattleScene::PreloadEncounterAsync(key, cancellation); },
      [key, cancellation, prepared] {
        // Tested before anything is changed, so a panel destroyed during the preload neither
        // alters the selected encounter nor opens the scene.
        cancellation.ThrowIfCancellationRequested();
        if (auto progress = Core::DownloadProgressView::TryGetInstance()) progress->Hide();
        // Has to be in place before the scene opens, because the battle scene takes its encounter
        // from the section text and matches the preloaded record against it.
        Managers::ScreenStateStore::SectionText = key;
        *prepared = true;
      })
      .Forget();
}

void EncounterSelectPanel::ExitToHub() {
  // The overlay goes up before the scene change so that it covers the loading.
  Core::LoadingOverlay::Instance()->Show();
  Core::ScreenNavigator::OpenHomeScene();
}

void EncounterSelectPanel::OpenHub() {
  // Does nothing when no hub panel exists.
  if (auto hub = CandidateHubPanel::TryGetInstance()) hub->Open();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::EncounterSelectPanel)
