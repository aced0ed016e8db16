/*
 * Fills the two log tabs from the backend: opening a tab marks the old rows for destruction and
 * starts the subclass's load, whose answer handler rebuilds entries_ and then makes the rows
 * through MakeRow. The answer may come after the panel is gone, so the handler holds the panel
 * through a Ref and stops when that Ref tests empty. Entries are converted before any row is made,
 * so entries_ is complete even when no row can be built.
 */
#include "Tarv.UI/Social/Groups/GroupLogPanels.h"

#include <memory>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/MenuActionsRecord598.h"
#include "Tarv.Dto/Endpoints/MenuActionsRecord599.h"
#include "Tarv.Http/Endpoints/MenuActionsApi.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Social/Groups/GroupTexts.h"
#include "engine/scene/Object.h"

namespace Tarv::UI {

void LogListPanel::Open() {
  ClearRows();
  LoadAsync();
}

void LogListPanel::ClearRows() {
  if (!rowContainer_) return;
  // Destroy takes effect at the end of the frame, so the child count and the indices stay put
  // during this loop. If children left at once, counting up would skip every second one.
  for (std::int32_t i = 0; i < rowContainer_->ChildCount(); ++i) {
    Engine::Object::Destroy(rowContainer_->GetChild(i)->GetGameObject());
  }
}

Engine::Ref<Engine::GameObject> LogListPanel::MakeRow() {
  if (!rowPrefab_ || !rowContainer_) return {};
  Engine::Ref<Engine::GameObject> row = Engine::Object::Instantiate(rowPrefab_, rowContainer_, false);
  // The row template may sit inactive in the panel's document.
  if (row) row->SetActive(true);
  return row;
}

void GroupContributionLogPanel::LoadAsync() {
  Engine::Ref<GroupContributionLogPanel> self(this);
  ScreenAction::Run(
      this,
      ScreenActionOptions().Id(std::string(GroupTexts::LogPanels::kContributionActionId)).FailWithHandle(),
      [] { return Http::MenuActionsApi::Get598(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::MenuActionsRecord598>>> answer) {
        if (!self) return;
        // Emptied before the answer is looked at, so an absent answer leaves an empty list and not
        // the entries of the load before.
        self->entries_.clear();
        if (answer) {
          for (const auto& entry : *answer) {
            if (entry) self->entries_.push_back(GroupContributionEntry::From(*entry));
          }
        }
        for (const GroupContributionEntry& entry : self->entries_) {
          Engine::Ref<Engine::GameObject> row = self->MakeRow();
          if (!row) continue;
          if (auto cell = row->GetComponent<GroupContributionCell>()) cell->Set(entry);
        }
      })
      .Forget();
}

void GroupHistoryLogPanel::LoadAsync() {
  Engine::Ref<GroupHistoryLogPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(GroupTexts::LogPanels::kHistoryActionId)).FailWithHandle(),
      [] { return Http::MenuActionsApi::Get599(); },
      [self](std::optional<std::vector<std::shared_ptr<Dto::MenuActionsRecord599>>> answer) {
        if (!self) return;
        self->entries_.clear();
        if (answer) {
          for (const auto& entry : *answer) {
            // Null entries are dropped here: an answer of three with a null in the middle gives
            // two entries and two rows.
            if (entry) self->entries_.push_back(GroupHistoryEntry::From(*entry));
          }
        }
        for (const GroupHistoryEntry& entry : self->entries_) {
          Engine::Ref<Engine::GameObject> row = self->MakeRow();
          if (!row) continue;
          if (auto cell = row->GetComponent<GroupHistoryCell>()) cell->Set(entry);
        }
      })
      .Forget();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::LogListPanel)
