/*
 * Turns the backend's lobby answers into the state the lobby screen draws, and sends claims and
 * refills under the same mode key. A load awaits the endpoint and passes the wire record through
 * StateOf, which fills in absent parts; claim and refill hand the endpoint's own task back to the
 * caller. The text passed between scenes lives in one static string, emptied by the static reset.
 */
#include "Tarv.UI/Battle/Modes/ModeLobbyNeighbours.h"

#include <utility>

#include "Tarv.UI/Battle/Modes/ModeLobbyEndpoints.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyTexts.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI {
namespace {

// A null record stays null, so a track entry without a reward carries a null reward that its
// readers must test for; an absent kind or id becomes an empty string.
std::shared_ptr<GrantEntry> RewardOf(const std::shared_ptr<Dto::LobbyRewardWire>& wire) {
  if (!wire) return nullptr;
  return std::make_shared<GrantEntry>(GrantEntry{
      wire->kind.value_or(std::string()), wire->id.value_or(std::string()), wire->amount});
}

// Title and totals are created before the null check, so they exist on every return path.
std::shared_ptr<ModeLobbyState> StateOf(const std::shared_ptr<Dto::ModeLobbyStateWire>& wire) {
  auto state = std::make_shared<ModeLobbyState>();
  state->title = std::make_shared<ModeLobbyState::Title>();
  state->totals = std::make_shared<ModeLobbyState::Totals>();
  if (!wire) return state;  // an empty answer: a closed mode with nothing to show
  state->open = wire->open;
  state->entries = wire->entries;
  state->maxEntries = wire->maxEntries;
  state->progress = wire->progress;
  state->title->text = wire->title.value_or(std::string());
  state->totals->a = wire->totalA;
  state->totals->b = wire->totalB;
  if (wire->rewards) {
    for (const std::shared_ptr<Dto::LobbyRewardWire>& reward : *wire->rewards) {
      if (reward) state->totals->rewards.push_back(RewardOf(reward));
    }
  }
  if (wire->track) {
    for (const std::shared_ptr<Dto::LobbyTrackEntryWire>& entry : *wire->track) {
      if (!entry) continue;
      auto made = std::make_shared<TrackEntry>();
      made->threshold = entry->threshold;
      made->reward = RewardOf(entry->reward);
      made->claimed = entry->claimed;
      state->trackEntries.push_back(std::move(made));
    }
  }
  return state;
}

// The key is taken by value: the coroutine keeps its own copy while the request is out, whatever
// happens to the service that started it.
Engine::Task<std::shared_ptr<ModeLobbyState>> LoadState(std::string modeKey) {
  std::shared_ptr<Dto::ModeLobbyStateWire> wire = co_await Http::ModeLobbyApi::GetState(modeKey);
  co_return StateOf(wire);
}

// A function-local static is built on first use, so it does not depend on the order in which other
// statics are initialised.
std::string& ModeEntryText() {
  static std::string text;
  return text;
}

}  // namespace

ENGINE_STATIC_RESET("SelectionState", { SelectionState::Reset(); })

// ---- ModeLobbyService

ModeLobbyService::ModeLobbyService(const Engine::Ref<ModeLobbySettings>& settings)
    : modeKey_(settings ? settings->ModeKey() : std::string(ModeLobbyTexts::kDefaultModeKey)) {}

Engine::Task<std::shared_ptr<ModeLobbyState>> ModeLobbyService::LoadStateAsync() {
  return LoadState(modeKey_);
}

Engine::Task<void> ModeLobbyService::ClaimAsync(std::int32_t threshold) {
  return Http::ModeLobbyApi::PostClaim(modeKey_, threshold);
}

Engine::Task<void> ModeLobbyService::RefillAsync() {
  return Http::ModeLobbyApi::PostRefill(modeKey_);
}

// ---- ModeSidePanel

Engine::Task<void> ModeSidePanel::OpenAsync(std::shared_ptr<ModeLobbyService> service) {
  opened_.push_back(std::move(service));
  return Engine::CompletedTask();
}

// ---- SelectionState

const std::string& SelectionState::ModeEntry() { return ModeEntryText(); }
void SelectionState::SetModeEntry(std::string value) { ModeEntryText() = std::move(value); }
void SelectionState::Reset() { ModeEntryText().clear(); }

}  // namespace Tarv::UI
