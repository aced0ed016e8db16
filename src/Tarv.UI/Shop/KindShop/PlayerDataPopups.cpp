/*
 * Loads a popup's data through ScreenAction, turns the records into text lines and shows them in
 * the window. Both popups copy their data key when opened and end in the shared ShowLines, which
 * stores the lines, writes the text and activates the objects. Popup A formats its rows directly,
 * while popup B may first have to load content to name its rewards. Callbacks test a Ref to the
 * popup before touching it, since it may be gone when the read ends.
 */
#include "Tarv.UI/Shop/KindShop/PlayerDataPopups.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "Tarv.Http/Endpoints/PlayerDataApi.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"

namespace Tarv::UI {

void PlayerDataPopupBase::Close() { GetGameObject()->SetActive(false); }

void PlayerDataPopupBase::ShowLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  if (linesText_) {
    std::string joined;
    // The break goes in front of each line once there is text, so "a" and "b" give "a\nb" with no
    // break at the end.
    for (const std::string& line : lines_) joined += (joined.empty() ? "" : "\n") + line;
    linesText_->SetText(joined.empty() ? std::string(kNothingText) : joined);
  }
  GetGameObject()->SetActive(true);
  // Close switches off just the popup's own object, while IsShown needs both objects active, so
  // both are switched on here.
  if (window_) window_->SetActive(true);
}

Engine::Task<void> PlayerDataPopupA::OpenAsync() {
  ++openCount_;
  Engine::Ref<PlayerDataPopupA> self(this);
  using Rows = std::optional<std::vector<std::shared_ptr<Dto::PlayerDataRecord746>>>;
  // The request captures a copy of the key, so a SetDataKey during the read does not affect it.
  return ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kLoadAction)).FailWithHandle(),
      [key = DataKey()] { return Http::PlayerDataApi::Get746(key); },
      [self](Rows rows) {
        if (!self) return;
        std::vector<std::string> lines;
        for (const auto& row : rows.value_or(Rows::value_type())) {
          if (!row) continue;
          // A key "wins" named "Wins" with values 3 and 10 gives "Wins: 3 of 10"; a row without a
          // key has an empty name.
          lines.push_back(self->NameOf(row->key.value_or(std::string())) + ": " +
                          std::to_string(row->valueA) + std::string(kOf) +
                          std::to_string(row->valueB));
        }
        self->ShowLines(std::move(lines));
      });
}

std::string PlayerDataPopupA::NameOf(const std::string& key) const {
  const auto named = std::find_if(keyNames_.begin(), keyNames_.end(),
                                  [&](const PlayerDataKeyName& entry) { return entry.key == key; });
  // The first entry with the key decides; if its name is empty, the key itself is shown.
  return named == keyNames_.end() || named->name.empty() ? key : named->name;
}

Engine::Task<std::string> PlayerDataPopupB::LineOfAsync(std::string kind, std::string id,
                                                        std::int32_t amount) {
  const std::string count = " x" + std::to_string(amount);
  // Currencies return here without a content lookup, and their id is ignored.
  for (const KindName& currency : kKindNames) {
    if (currency.kind == kind) co_return std::string(currency.name) + count;
  }
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  // Without a player state or profile the player counts as variant B.
  const bool variantB = !(state && state->Profile) || state->Profile->IsVariantB();
  const std::string resolved =
      Services::ContentGetters::ResolveVariantId(kind, id, variantB).value_or(id);
  Services::ContentGetters::Item item =
      co_await Services::ContentGetters::GetItemAsync(kind, resolved);
  if (item && item->IsAlive() && item->Name && !item->Name->empty()) co_return *item->Name + count;
  // No usable name was found: the id stands in, or the kind if the id is empty too.
  co_return (id.empty() ? kind : id) + count;
}

Engine::Task<void> PlayerDataPopupB::OpenAsync() {
  ++openCount_;
  Engine::Ref<PlayerDataPopupB> self(this);
  return ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(kLoadAction)).FailWithHandle(),
      [key = DataKey()] { return Http::PlayerDataApi::Get750(key); },
      [self](std::shared_ptr<Dto::PlayerDataRecord750> table) -> Engine::Task<void> {
        // These pointers reach into the table's lists; the table parameter keeps them valid across
        // the await below.
        std::vector<const Dto::PlayerDataRecord751*> rewards;
        if (table) {
          for (const auto* list : {&table->listA, &table->listB, &table->listC}) {
            if (!*list) continue;
            for (const Dto::PlayerDataRecord751& reward : **list) rewards.push_back(&reward);
          }
        }
        // A long table ends in a count of what the window leaves out; only the shown rewards
        // are named.
        const std::size_t shown = rewards.size() > kMaxLines ? kMaxLines - 1 : rewards.size();
        std::vector<Engine::Task<std::string>> names;
        names.reserve(shown);
        for (std::size_t i = 0; i < shown; ++i) {
          names.push_back(LineOfAsync(rewards[i]->Kind.value_or(std::string()),
                                      rewards[i]->Id.value_or(std::string()), rewards[i]->Amount));
        }
        std::vector<std::string> lines = co_await Engine::WhenAll(std::move(names));
        if (rewards.size() > kMaxLines) {
          lines.push_back("+" + std::to_string(rewards.size() - shown) + std::string(kMoreSuffix));
        }
        if (self) self->ShowLines(std::move(lines));
      });
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PlayerDataPopupBase)
ENGINE_DEFINE_FIELDS(Tarv::UI::PlayerDataPopupA)
