/*
 * Shows the chosen catalogue entry and takes the player into its battle. SetEntry picks the entry
 * that Enter acts on. Enter first writes the entry's key and level to the shared stores, then
 * hands a live entry to LiveEntryLauncher. For any other entry it fetches the battle record,
 * prepares the content, leaves the record for CatalogueBattleScene and opens the scene.
 */
#include "Tarv.UI/Battle/Catalogue/CatalogueEntryDetail.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Core/Content/DownloadProgressView.h"
#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Game/BattlePrep/BattleContent.h"
#include "Tarv.Game/Errors/ApiErrorHandler.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueBattleScene.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueEntryCell.h"
#include "Tarv.UI/Battle/Catalogue/CatalogueTexts.h"
#include "Tarv.UI/Battle/Catalogue/LiveEntryLauncher.h"
#include "engine/runtime/Errors.h"

namespace Tarv::UI::Panels {
namespace {

void HideDownloadProgress() {
  // The view may not exist, and then there is nothing to hide.
  if (Engine::Ref<Core::DownloadProgressView> view = Core::DownloadProgressView::TryGetInstance()) {
    view->Hide();
  }
}

}  // namespace

void CatalogueEntryDetail::SetEntry(Engine::Ref<CatalogueEntry> entry) {
  shownEntry_ = std::move(entry);
  // A null entry makes Enter do nothing, but the labels keep the texts of the entry before.
  if (!shownEntry_) return;
  nameLabel_->SetText(shownEntry_->Name);
  levelLabel_->SetText(std::to_string(shownEntry_->Level));
  descriptionLabel_->SetText(shownEntry_->Description);
  SetCount(shownEntry_->Count);
  valueALabel_->SetText(std::to_string(shownEntry_->ValueA));
  valueBLabel_->SetText(std::to_string(shownEntry_->ValueB));
  valueCLabel_->SetText(CatalogueEntryCellView::ValueCText(shownEntry_->ValueC));
}

void CatalogueEntryDetail::SetCount(std::int64_t value) {
  countLabel_->SetText(std::string(CatalogueTexts::kCountPrefix) + std::to_string(value));
}

void CatalogueEntryDetail::Close() { GetGameObject()->SetActive(false); }

void CatalogueEntryDetail::Enter() {
  // The action below is given busy_, so a second press while it runs is dropped.
  if (busy_ || !shownEntry_) return;
  // Copied, because the steps below run later, when SetEntry may already have put another entry in
  // shownEntry_.
  const std::string key = shownEntry_->Key;
  const std::int32_t level = shownEntry_->Level;
  // CatalogueBattleScene::Begin reads its context key from here and goes back to the home scene
  // when it is empty. The hand-over below must use the same key, or the scene will not find its
  // record.
  Managers::ScreenStateStore::SectionText = key;
  Managers::ScreenStateStore::SectionNumber = level;
  Managers::SessionValues::SetSelectionKey(key);
  Managers::SessionValues::SetSelectionNumber(level);
  if (shownEntry_->Live) {
    LiveEntryLauncher::Open(key);
    return;
  }

  // Set by the success step once the content is ready: the scene opens after the clean-up,
  // with the overlay shown again over the scene change.
  auto ready = std::make_shared<bool>(false);
  ScreenAction::Run(
      this,
      ScreenActionOptions()
          .Id("catalogue enter")
          .Busy(busy_)
          .FailWith(
              [](std::exception_ptr error) {
                // Needed here as well, since a failure during the preparation skips the hide at
                // the end of the success step.
                HideDownloadProgress();
                Game::ApiErrorHandler::Handle(std::move(error));
              },
              ActionFailure::Handle)
          .AfterExit([ready] {
            // Still false after a failure, so the player stays on this panel without the overlay
            // coming back.
            if (!*ready) return;
            Core::LoadingOverlay::ShowShared();
            Core::ScreenNavigator::OpenReloadTargetScene();
          }),
      [key] { return Http::AccountApi::Post414(key); },
      [key, ready](std::shared_ptr<Dto::PlayerDataRecord742> record) -> Engine::Task<void> {
        // Ends the step before any content is prepared, and goes to the failure handler above.
        if (!record) throw Engine::NullReferenceError("CatalogueEntryDetail: no battle record");
        // Only the opponents' ids are passed on. A record without opponents leaves the list empty.
        std::vector<std::shared_ptr<const Game::BattlePrep::OpponentIdRecord>> overrides;
        if (record->opponents) {
          for (const Dto::OpponentStatEntry& opponent : *record->opponents) {
            auto id = std::make_shared<Game::BattlePrep::OpponentIdRecord>();
            id->Id = opponent.id;
            overrides.push_back(std::move(id));
          }
        }
        Core::ContentKeySet keys =
            co_await Game::BattlePrep::BattleContent::PrepareStageForRecordsAsync(
                key, std::move(overrides), {});
        // Added before PrepareAsync, so the extra content is prepared in the same pass as the
        // stage's.
        keys.Add(CatalogueTexts::kBattleExtraKey);
        co_await keys.PrepareAsync({}, std::string(CatalogueTexts::kProgressLabelPrefix) + key);
        HideDownloadProgress();
        // Comes after the preparation, because the battle scene skips its own preload for a record
        // it was handed. Set earlier, a failed preparation would leave a record pending whose
        // content is not ready.
        CatalogueBattleScene::SetPending(key, std::move(record));
        *ready = true;
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::CatalogueEntryDetail)
