/*
 * Runs the backend operations of one menu entry, sending the definition's Id with every call. The
 * detail load awaits three reads and merges them with fixed data from the definition into one
 * MenuEntryDetail, while most other operations hand a single endpoint call through. The one state
 * kept between calls is offerId_: GetOfferAsync stores it and BuyOfferAsync sends it, so the offer
 * has to be fetched before it is bought.
 */
#include "Tarv.UI/Kit/MenuBar/MenuEntryService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/MenuBar/MenuTexts.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

// Resumes after each read and then still uses definition_, so the service must outlive the
// returned task. A failed read ends the load with no partial detail.
Engine::Task<MenuEntryDetail> MenuEntryService::LoadDetailAsync() {
  const std::string key = definition_.Id;
  // One after the other: the keyed rows only once the entry and its track have come.
  std::shared_ptr<Dto::PlayerDataRecord733> entry = co_await Http::PlayerDataApi::Get733(key);
  auto track = co_await Http::PlayerDataApi::Get745(key);
  auto keyed = co_await Http::PlayerDataApi::Get746(key);

  MenuEntryDetail detail;
  // An answer without its info or state part is tolerated: the entry then counts as inactive, and
  // counter and progress are 0.
  const bool hasInfo = entry && entry->info;
  const bool hasStatus = entry && entry->state;
  detail.Active = hasInfo && entry->info->open;
  detail.CounterA = hasStatus ? entry->state->remaining : 0;
  detail.Number = definition_.Number;
  detail.Progress = hasStatus ? entry->state->progress : 0;
  detail.Header.Title = definition_.Title;
  if (std::optional<Dto::PlayerDataRecord746> row = FindByCode(*this, keyed)) {
    detail.Keyed.ValueA = row->valueA;
    detail.Keyed.ValueB = row->valueB;
  }
  // Rewards come from the definition, not the backend, so they are filled even when no keyed row
  // matched.
  detail.Keyed.Rewards = ToGrantList(definition_.Rewards);
  if (track) {
    for (const std::shared_ptr<Dto::PlayerDataRecord745>& row : *track) {
      if (!row) continue;
      detail.Track.push_back(TrackStep{row->number,
                                       GrantEntry{row->kind.value_or(std::string()),
                                                  row->itemId.value_or(std::string()), row->amount},
                                       row->flagA});
    }
  }
  // The panel's order does not depend on the answer's: rows numbered 3, 1, 2 come out as 1, 2, 3.
  // Rows sharing a number have no guaranteed order among themselves.
  std::sort(detail.Track.begin(), detail.Track.end(),
            [](const TrackStep& a, const TrackStep& b) { return a.Step < b.Step; });
  if (hasInfo) detail.EndTime = entry->info->endTime;
  co_return detail;
}

Engine::Task<std::shared_ptr<Dto::PlayerDataRecord739>> MenuEntryService::GetCatalogueAsync() {
  return Http::PlayerDataApi::Get739(definition_.Id);
}

Engine::Task<void> MenuEntryService::ExchangeAsync(std::string id) {
  co_await Http::PlayerDataApi::Post740(definition_.Id, std::move(id));
}

Engine::Task<std::optional<std::string>> MenuEntryService::GetEndTimeAsync() {
  std::shared_ptr<Dto::PlayerDataRecord734> answer =
      co_await Http::PlayerDataApi::Get734(definition_.Id);
  // No answer and an answer without an end time look the same to the caller.
  if (!answer) co_return std::nullopt;
  co_return answer->endTime;
}

Engine::Task<EntryOffer> MenuEntryService::GetOfferAsync() {
  const std::string key = definition_.Id;
  auto offers = co_await Http::PlayerDataApi::Get748(key);
  if (offers) {
    for (const std::shared_ptr<Dto::PlayerDataRecord748>& row : *offers) {
      if (!row || row->category.value_or(std::string()) != Config::KeyTexts::kGrantOwned) continue;
      // Written only on a match, so a later call that throws leaves the previously found id in
      // place. The first matching row wins.
      offerId_ = row->id.value_or(std::string());
      co_return EntryOffer{offerId_, row->price, row->secondPrice, IsUnlocked(offerId_)};
    }
  }
  // Reached when the list is absent as well as when no row has the category.
  throw std::out_of_range(std::string(MenuTexts::kNoOfferPrefix) + key +
                          std::string(MenuTexts::kNoOfferSuffix));
}

Engine::Task<void> MenuEntryService::ClaimStepAsync(std::int32_t step) {
  return Http::PlayerDataApi::Post747(definition_.Id, step);
}

Engine::Task<void> MenuEntryService::RefillAsync() {
  return Http::PlayerDataApi::Post741(definition_.Id);
}

Engine::Task<void> MenuEntryService::BuyOfferAsync(bool flag) {
  (void)flag;
  return Http::PlayerDataApi::Post749(definition_.Id, offerId_);
}

bool MenuEntryService::IsUnlocked(const std::string& id) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Without a player state or inventory the id counts as not unlocked.
  if (!state || !state->Inventory) return false;
  return static_cast<bool>(state->Inventory->GetUnlock(id));
}

std::optional<Dto::PlayerDataRecord746> MenuEntryService::FindByCode(
    const MenuEntryService& service,
    const std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord746>>>& rows) {
  const std::string& code = service.definition_.Code;
  if (rows) {
    for (const std::shared_ptr<Dto::PlayerDataRecord746>& row : *rows) {
      // Returns a copy, so the result stays valid after the list is gone.
      if (row && row->key && *row->key == code) return *row;
    }
  }
  Engine::Debug::LogError(std::string(MenuTexts::kNoKeyedRowLog) + service.definition_.Id + " / " +
                          code);
  return std::nullopt;
}

std::vector<GrantEntry> MenuEntryService::ToGrantList(
    const std::vector<MenuEntryDefinition::Reward>& rows) {
  std::vector<GrantEntry> list;
  list.reserve(rows.size());
  for (const MenuEntryDefinition::Reward& row : rows) {
    list.push_back(GrantEntry{row.Kind, row.Id, row.Amount});
  }
  return list;
}

}  // namespace Tarv::UI
