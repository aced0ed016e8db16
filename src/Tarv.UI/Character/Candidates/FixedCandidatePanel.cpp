/*
 * Joins the content's candidate definitions with the backend's level and price records by id,
 * fills the cells from the result and turns a click into a purchase. LoadAsync binds the cells and
 * hands each one in use a handler; a click then goes through OnCellClicked's checks and a
 * confirmation dialog to BuyAsync. The pick list and the level live in PlayerStateManager and are
 * read again at each bind, refresh and click, so a purchase updates that manager first and then
 * calls RefreshStates.
 */
#include "Tarv.UI/Character/Candidates/FixedCandidatePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Http/Endpoints/ActionPanelApi.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/ManagerTexts.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Candidates/CandidateHubPanel.h"
#include "Tarv.UI/Character/Candidates/CandidateTexts.h"
#include "Tarv.UI/Character/Candidates/FixedCandidateTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Widgets/AnimatedPanel.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI::Panels {
namespace {

namespace FixedShared = CandidateTexts;
namespace FixedTexts = FixedCandidateTexts;
using Services::ContentGetters;

void ShowFixedAlert(std::string_view title, std::string_view message) {
  if (auto alert = PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
    alert->Show(std::string(title), std::string(message));
  }
}

std::int64_t FixedPlayerLevel() { return Managers::PlayerStateManager::Instance()->WalletValueE(); }

// A missing pick list counts as an empty one, so nothing is marked as listed.
bool IsPicked(std::int64_t id) {
  const auto& list = Managers::PlayerStateManager::Instance()->PickList;
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// ---- FixedCandidateCell

void FixedCandidateCell::Awake() {
  // The listener looks up clicked at click time, so the panel can set, replace or clear the
  // handler after Awake without subscribing again; with none set, a click does nothing.
  if (!button_) return;
  Engine::Ref<FixedCandidateCell> self(this);
  button_->OnClick().AddListener(Engine::Delegate<>([self] {
    if (self && self->clicked) self->clicked(self);
  }));
}

// Leaves the listed state to SetListed, which has to follow: listed marker A is not touched here,
// and the available marker shows for an unlocked candidate even if it is listed.
void FixedCandidateCell::Bind(Engine::Ref<Data::CandidateDefinition> definition,
                              std::int32_t requiredValue, std::int32_t price) {
  definition_ = std::move(definition);
  requiredValue_ = requiredValue;
  price_ = price;
  SetShown(lockedMarker_, false);
  SetShown(availableMarker_, true);
  SetShown(listedMarkerB_, false);
  if (definition_) {
    if (nameText_) nameText_->SetText(definition_->Name.value_or(std::string()));
    if (icon_) icon_->SetSprite(definition_->Icon);
    if (tierBadge_) tierBadge_->SetTier(definition_->Tier);
  }
  if (requiredText_) requiredText_->SetText(std::to_string(requiredValue_));
  if (priceText_) priceText_->SetText(std::to_string(price_));
  const bool locked = FixedPlayerLevel() < requiredValue_;
  SetShown(lockedMarker_, locked);
  SetShown(availableMarker_, !locked);
}

// Too low a level hides the available marker whatever the listed flag says. With 20 required,
// level 19 hides it, while level 20 shows it unless the candidate is listed.
void FixedCandidateCell::SetListed(bool listed) {
  SetShown(availableMarker_, FixedPlayerLevel() < requiredValue_ ? false : !listed);
  SetShown(listedMarkerA_, listed);
  SetShown(listedMarkerB_, listed);
}

// ---- FixedCandidatePanel

FixedCandidatePanel::RecordTable FixedCandidatePanel::BuildRecordTable(const Records& records) {
  RecordTable table;
  if (!records) {
    Engine::Debug::LogError(std::string(FixedTexts::kNoList));
    return table;
  }
  for (const auto& record : *records) {
    if (record) table.insert_or_assign(record->id, *record);
  }
  return table;
}

Engine::Task<void> FixedCandidatePanel::LoadAsync() {
  Engine::Ref<FixedCandidatePanel> self(this);
  // The list request runs while the content is prepared and the definitions load.
  Engine::Task<Records> request = Http::ActionPanelApi::Get945();
  std::vector<std::string> keys;
  for (std::string_view id : FixedTexts::kIds) {
    keys.push_back(ContentGetters::CandidateDefinitionKey(std::string(id)));
  }
  Engine::Task<bool> preparation = Core::ContentPreparer::PrepareAsync(std::move(keys), {}, {}, true);
  (void)co_await std::move(preparation);
  std::vector<Engine::Task<Engine::Ref<Data::CandidateDefinition>>> loads;
  for (std::string_view id : FixedTexts::kIds) {
    loads.push_back(ContentGetters::GetCandidateDefinitionAsync(std::string(id)));
  }
  Engine::Task<std::vector<Engine::Ref<Data::CandidateDefinition>>> all =
      Engine::WhenAll(std::move(loads));
  std::vector<Engine::Ref<Data::CandidateDefinition>> definitions = co_await std::move(all);
  Records records = co_await std::move(request);
  // The panel may have been destroyed during the waits, so its members are touched only after this
  // test. No wait follows it, so no click can arrive while the cells are half rebuilt.
  if (!self) co_return;
  const RecordTable table = BuildRecordTable(records);

  shown_.clear();
  for (const auto& definition : definitions) {
    // Keeps only candidates that have both a definition and a record; the table.at calls below
    // rely on that, since at throws for an unknown id.
    if (definition && table.count(definition->Id) != 0) shown_.push_back(definition);
  }
  std::vector<Engine::Ref<Data::CandidateDefinition>> ordered = shown_;
  // The sort must be stable to keep equal levels in their fixed order: required levels 10, 30, 10
  // for 8101, 8102, 8103 give 8102, 8101, 8103.
  std::stable_sort(ordered.begin(), ordered.end(), [&table](const auto& a, const auto& b) {
    return table.at(a->Id).required > table.at(b->Id).required;
  });
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Engine::Ref<FixedCandidateCell>& cell = cells_[i];
    if (!cell) continue;
    // Cleared before the range check so that a cell left unused keeps no handler from an earlier
    // load. With eight cells and five candidates, the last three cells are hidden.
    cell->clicked = nullptr;
    if (i >= ordered.size()) {
      cell->GetGameObject()->SetActive(false);
      continue;
    }
    const Dto::ActionPanelRecord945& record = table.at(ordered[i]->Id);
    cell->GetGameObject()->SetActive(true);
    cell->Bind(ordered[i], record.required, record.price);
    cell->SetListed(IsPicked(ordered[i]->Id));
    cell->clicked = [self](Engine::Ref<FixedCandidateCell> clicked) {
      if (self) self->OnCellClicked(std::move(clicked));
    };
  }
}

void FixedCandidatePanel::RefreshStates() {
  for (const auto& cell : cells_) {
    if (cell && cell->Definition()) cell->SetListed(IsPicked(cell->Definition()->Id));
  }
}

void FixedCandidatePanel::OnCellClicked(Engine::Ref<FixedCandidateCell> cell) {
  if (!cell || !cell->Definition()) return;
  const std::int64_t id = cell->Definition()->Id;
  // The first check that fails answers alone, so a locked candidate reports its level even when
  // the list is full as well.
  if (FixedPlayerLevel() < cell->RequiredValue()) {
    ShowFixedAlert(FixedShared::kLockedTitle, FixedTexts::kRequiredMessage);
    return;
  }
  const std::string status = Managers::PlayerStateManager::Instance()->GetPickLabel(id);
  if (status == Managers::ManagerTexts::kPickListFull) {
    ShowFixedAlert(FixedShared::kFullTitle, FixedShared::kFullMessage);
    return;
  }
  if (status == Managers::ManagerTexts::kPickListPicked) {
    ShowFixedAlert(FixedShared::kListedTitle, FixedTexts::kListedMessage);
    return;
  }
  // A balance equal to the price is enough: 300 pays for 300, 299 brings the alert.
  if (Managers::AccountManager::Instance()->Balance < cell->Price()) {
    ShowFixedAlert(FixedTexts::kShortfallTitle, FixedTexts::kShortfallMessage);
    return;
  }
  auto dialog = PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog) return;
  // One confirmation, one purchase: the dialog's one-shot confirmation is dropped when it
  // closes unconfirmed, so neither a declined question nor a failed purchase leaves a
  // listener that a later confirmation elsewhere would fire.
  Engine::Ref<FixedCandidatePanel> self(this);
  // Definition and price are taken from the cell now, because a reload could bind it to another
  // candidate while the dialog is open; the purchase stays with the one the question was about.
  Engine::Ref<Data::CandidateDefinition> definition = cell->Definition();
  const std::int32_t price = cell->Price();
  dialog->ShowWithConfirm(std::string(FixedTexts::kBuyTitle), std::string(FixedTexts::kBuyMessage),
                          [self, definition, price] { BuyAsync(self, definition, price); });
}

void FixedCandidatePanel::BuyAsync(Engine::Ref<FixedCandidatePanel> panel,
                                   Engine::Ref<Data::CandidateDefinition> definition,
                                   std::int32_t price) {
  if (!panel || !definition) return;
  const std::int64_t id = definition->Id;
  // The request carries only the id. The price is used after success, for the local balance: 250
  // adds -250.
  ScreenAction::Run(
      panel, ScreenActionOptions().Id(std::string(FixedTexts::kBuyAction)).FailWithReport(),
      [id] { return Http::ActionPanelApi::Post946(id); },
      [panel, id, price] {
        // The id has to be in the pick list before RefreshStates, which reads that list to mark
        // the cell. Hub, banner and panel may each be absent by now; the pick list and balance are
        // updated regardless.
        Managers::PlayerStateManager::Instance()->AddPickedId(id);
        if (auto hub = CandidateHubPanel::TryGetInstance()) hub->RefreshListCountText();
        if (auto banner = AnimatedPanel::TryGetInstance()) {
          banner->ShowTimed(std::string(FixedShared::kListedBanner), FixedShared::kBannerSeconds);
        }
        if (panel) panel->RefreshStates();
        // A price below 0 is a broken record, never a credit.
        Managers::AccountManager::Instance()->AddBalance(
            -std::max<std::int64_t>(0, static_cast<std::int64_t>(price)));
      })
      .Forget();
}

}  // namespace Tarv::UI::Panels

ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::FixedCandidateCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::Panels::FixedCandidatePanel)
