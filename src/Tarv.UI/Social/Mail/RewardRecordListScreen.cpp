/*
 * Loads the player's reward records once per Start or Show and fills a fixed set of cells with
 * them. Load converts the answer into records_, FillCells binds one record to each cell, and each
 * cell's Bind looks up its reward on its own. Load waits for all the binds before it takes the
 * overlay down and pops the window in, so the rewards are in place when the list appears. Icons
 * are loaded separately and are not waited for.
 */
#include "Tarv.UI/Social/Mail/RewardRecordListScreen.h"

#include <memory>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/KeyedImageLoader.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord1190.h"
#include "Tarv.Http/Endpoints/ActionPopupApiD.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Mail/MailTexts.h"
#include "Tarv.UI/Social/Mail/MailboxScreen.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Keys = Config::KeyTexts;
namespace RecordTexts = MailTexts;

void SetRecordText(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

// Absent texts become empty strings, while Date stays optional and is tested in Bind. An empty
// IconKey later means that no icon is loaded.
RewardRecord RewardRecord::From(const Dto::ActionPopupRecord1190& record) {
  RewardRecord out;
  out.RewardType = record.RewardType.value_or(std::string());
  out.RewardId = record.RewardId.value_or(std::string());
  out.RewardAmount = record.RewardAmount;
  out.IconKey = record.IconKey.value_or(std::string());
  out.Title = record.Title.value_or(std::string());
  out.Number = record.Number;
  out.Date = record.Date;
  return out;
}

bool RewardRecord::Alternate() const {
  // Both comparisons use RewardId; RewardType plays no part in the choice of look.
  return RewardId == Keys::kGrantStatusA || RewardId == Keys::kRewardRecordAlternateId;
}

// ---- RewardRecordCell

Engine::Task<void> RewardRecordCell::Bind(RewardRecord record, bool alternate) {
  // The texts and marks are set before the first wait, the reward after one or two lookups. The
  // record is taken by value, so it stays valid while the coroutine waits, whatever happens to
  // records_.
  Engine::Ref<RewardRecordCell> self(this);
  GetGameObject()->SetActive(true);
  if (alternateMark_) alternateMark_->SetActive(alternate);
  if (normalMark_) normalMark_->SetActive(!alternate);
  SetRecordText(titleLabel_, record.Title);
  SetRecordText(numberLabel_, std::to_string(record.Number));
  SetRecordText(dateLabel_, record.Date ? FormatMailDate(*record.Date, RecordTexts::kRewardRecordDateFormat) : std::string());
  if (!record.IconKey.empty()) LoadIcon(record.IconKey);
  Engine::Task<Services::RewardDisplayEntry> lookup =
      Services::ContentGetters::GetRewardItemAsync(record.RewardType, record.RewardId, record.RewardAmount);
  Services::RewardDisplayEntry entry = co_await std::move(lookup);
  // The cell can be destroyed during a lookup, so it and its reward cell are tested after each
  // wait.
  if (!self || !self->rewardCell_) co_return;
  // These three kinds are drawn from the icon and overlay the first lookup returned. Other kinds
  // need the full definition, hence the second lookup.
  if (entry.Kind == Keys::kGrantWalletB || entry.Kind == Keys::kGrantBalance || entry.Kind == Keys::kGrantStatusA) {
    self->rewardCell_->ShowByKind(entry.Kind, entry.Icon, {}, entry.Amount, entry.Overlay, std::nullopt);
    co_return;
  }
  Engine::Task<Services::ContentGetters::Item> item = Services::ContentGetters::GetItemAsync(entry.Kind, entry.Id);
  Services::ContentGetters::Item definition = co_await std::move(item);
  if (self && self->rewardCell_) self->rewardCell_->Show(definition, entry.Kind, entry.Amount);
}

void RewardRecordCell::LoadIcon(std::string key) {
  if (GetGameObject()->ActiveInHierarchy()) {
    Core::KeyedImageLoader::Load(std::move(key), icon_).Forget();
    return;
  }
  // A cell that is not shown yet loads its icon a little later, once the window is up.
  Engine::Ref<RewardRecordCell> self(this);
  // The callback owns the key and tests the cell, because the cell may be gone when the delay
  // ends.
  Core::CoroutineHost::RunAfterUnscaled(
      [self, key = std::move(key)] {
        if (self) Core::KeyedImageLoader::Load(key, self->icon_).Forget();
      },
      RecordTexts::kRewardIconDelaySeconds);
}

// ---- RewardRecordListScreen

void RewardRecordListScreen::Awake() {
  PopupScreen::Awake();
  HookPopupClose();
}

void RewardRecordListScreen::Start() { Load(); }

void RewardRecordListScreen::Show() { Load(); }

void RewardRecordListScreen::Load() {
  Engine::Ref<RewardRecordListScreen> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id("reward records").HideInline().FailWithHandle(),
      [] { return Http::ActionPopupApiD::Get1190(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::ActionPopupRecord1190>>> answer,
             ScreenActionScope& scope) -> Engine::Task<void> {
        if (!self) co_return;
        // Emptied even when there is no answer, so a reload without records shows no old ones.
        self->records_.clear();
        if (answer) {
          for (const std::shared_ptr<Dto::ActionPopupRecord1190>& record : *answer) {
            if (record) self->records_.push_back(RewardRecord::From(*record));
          }
        }
        Engine::Task<void> filled = self->FillCells();
        // Awaited before the overlay is hidden and the window shown; the screen is tested again
        // afterwards because it may have gone meanwhile.
        co_await std::move(filled);
        scope.HideOverlay();
        if (!self) co_return;
        self->GetGameObject()->SetActive(true);
        self->popup_->Show();
      })
      .Forget();
}

Engine::Task<void> RewardRecordListScreen::FillCells() {
  // All cells are hidden first, since Bind activates just those that receive a record.
  for (const Engine::Ref<RewardRecordCell>& cell : cells_) {
    if (cell) cell->GetGameObject()->SetActive(false);
  }
  if (records_.size() > cells_.size()) {
    Engine::Debug::LogWarningFormat(RecordTexts::kRewardRecordsTooManyLog, records_.size(), cells_.size());
  }
  // The binds are collected and awaited together, so the lookups can overlap and the total wait
  // follows the slowest cell rather than the sum.
  std::vector<Engine::Task<void>> binds;
  for (std::size_t i = 0; i < records_.size() && i < cells_.size(); ++i) {
    if (!cells_[i]) continue;
    binds.push_back(cells_[i]->Bind(records_[i], records_[i].Alternate()));
  }
  Engine::Task<void> all = Engine::WhenAll(std::move(binds));
  co_await std::move(all);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardRecordCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::RewardRecordListScreen)
