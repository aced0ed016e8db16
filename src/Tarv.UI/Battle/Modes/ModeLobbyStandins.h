#pragma once
// Least stand-ins for the mode lobby's neighbours that are not built yet: the lobby state
// records (the controller's further neighbours are in ModeLobbyNeighbours.h). The rewards are
// granted entries, shown by RewardCellButton.
// Owned by: whoever holds them. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Actions/GrantApplier.h"

namespace Tarv::UI {

struct TrackEntry {
  std::int32_t threshold = 0;
  std::shared_ptr<GrantEntry> reward;
  bool claimed = false;
};

struct ModeLobbyState {
  struct Title {
    std::string text;
  };
  struct Totals {
    std::int64_t a = 0;
    std::int64_t b = 0;
    std::vector<std::shared_ptr<GrantEntry>> rewards;
  };
  bool open = false;
  std::int32_t entries = 0;
  std::int32_t maxEntries = 0;
  std::int32_t progress = 0;
  std::shared_ptr<Title> title;
  std::shared_ptr<Totals> totals;
  std::vector<std::shared_ptr<TrackEntry>> trackEntries;
};

}  // namespace Tarv::UI
