#pragma once
// Least stand-ins for the mode lobby's neighbours that are not built yet: the lobby state
// records and the reward button (the controller's further neighbours are in
// ModeLobbyNeighbours.h). Each has the operations the lobby calls and records what it received.
// Owned by: their GameObjects; the records by whoever holds them. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"

namespace Tarv::UI {

// One reward: kind, id and amount (the granted entry the lobby credits after a claim).
struct LobbyRewardRecord {
  std::string kind;
  std::string id;
  std::int64_t amount = 0;
};

struct TrackEntry {
  std::int32_t threshold = 0;
  std::shared_ptr<LobbyRewardRecord> reward;
  bool claimed = false;
};

struct ModeLobbyState {
  struct Title {
    std::string text;
  };
  struct Totals {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::vector<std::shared_ptr<LobbyRewardRecord>> rewards;
  };
  bool open = false;
  std::int32_t entries = 0;
  std::int32_t maxEntries = 0;
  std::int32_t progress = 0;
  std::shared_ptr<Title> title;
  std::shared_ptr<Totals> totals;
  std::vector<std::shared_ptr<TrackEntry>> trackEntries;
};

// A button showing one reward record; its click carries the record.
class RewardCellButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardCellButton, Engine::Behaviour)

 public:
  using ClickedHandler = std::function<void(const std::shared_ptr<LobbyRewardRecord>&)>;

  RewardCellButton() = default;

  // Shows the record, or hides the button's object for none.
  static Engine::Task<void> FillPooledAsync(const Engine::Ref<RewardCellButton>& button,
                                            std::shared_ptr<LobbyRewardRecord> record);
  // Credits one granted entry through the grant applier's one-entry static form (no dialog)
  // and records it.
  static Engine::Task<void> ApplyGrantAsync(std::shared_ptr<LobbyRewardRecord> record);
  static std::vector<std::shared_ptr<LobbyRewardRecord>>& Granted();

  // Handlers are told apart by the token AddClicked answers.
  std::int32_t AddClicked(ClickedHandler handler);
  void RemoveClicked(std::int32_t token);
  // What a press does: raises Clicked with the shown record.
  void Click();

  const std::shared_ptr<LobbyRewardRecord>& Record() const { return record_; }
  std::size_t HandlerCount() const { return handlers_.size(); }

 private:
  std::shared_ptr<LobbyRewardRecord> record_;
  std::vector<std::pair<std::int32_t, ClickedHandler>> handlers_;
  std::int32_t nextToken_ = 1;
};

}  // namespace Tarv::UI
