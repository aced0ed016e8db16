#include "Tarv.UI/ModeLobby/ModeLobbyStandins.h"

#include <algorithm>

#include "Tarv.UI/Actions/GrantApplier.h"
#include "Tarv.UI/Actions/GrantPresets.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

namespace {

Engine::Task<void> CreditStatic(std::vector<GrantEntry> entries) {
  GrantRules rules = GrantPresets::PlayerStatic();
  co_await GrantApplier::ApplyAsync(std::move(rules), std::move(entries));
}

}  // namespace

ENGINE_STATIC_RESET("RewardCellButton.Granted", { RewardCellButton::Granted().clear(); })

Engine::Task<void> RewardCellButton::FillPooledAsync(const Engine::Ref<RewardCellButton>& button,
                                                     std::shared_ptr<LobbyRewardRecord> record) {
  if (!button) return Engine::CompletedTask();
  button->GetGameObject()->SetActive(static_cast<bool>(record));
  button->record_ = std::move(record);
  return Engine::CompletedTask();
}

Engine::Task<void> RewardCellButton::ApplyGrantAsync(std::shared_ptr<LobbyRewardRecord> record) {
  if (!record) return Engine::CompletedTask();
  Granted().push_back(record);
  // The one-entry static form: balance, wallet B and ownership credited by kind, any other
  // kind an item resolved for the player's variant (a missing one skipped with an error
  // line); nothing is shown.
  std::vector<GrantEntry> entries{GrantEntry{record->kind, record->id, record->amount}};
  return CreditStatic(std::move(entries));
}

std::vector<std::shared_ptr<LobbyRewardRecord>>& RewardCellButton::Granted() {
  static std::vector<std::shared_ptr<LobbyRewardRecord>> granted;
  return granted;
}

std::int32_t RewardCellButton::AddClicked(ClickedHandler handler) {
  const std::int32_t token = nextToken_++;
  handlers_.emplace_back(token, std::move(handler));
  return token;
}

void RewardCellButton::RemoveClicked(std::int32_t token) {
  std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
}

void RewardCellButton::Click() {
  const auto handlers = handlers_;  // a handler may remove itself
  for (const auto& [token, handler] : handlers) {
    if (handler) handler(record_);
  }
}

}  // namespace Tarv::UI
