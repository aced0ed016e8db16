#pragma once
// The bodies and answers of the map screens' endpoints (MapEndpoints.h): the map hub's state
// and link lookup, the node map's board state, its per-node counts and the paid refill.
// Owned by: the call that builds or decodes them. Thread: any.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

// A stage of the map: before its start it counts down to startTime, once started to endTime.
struct MapStageRecord {
  bool started = false;
  std::optional<std::string> startTime;
  std::optional<std::string> endTime;
};
ENGINE_RECORD(MapStageRecord, (started), (startTime), (endTime));

struct CachedBoardRecord {
  std::int32_t mode = 0;
};
ENGINE_RECORD(CachedBoardRecord, (mode));

struct MapHubInfo {
  std::optional<std::string> key;
  std::optional<std::string> endTime;
  std::shared_ptr<CachedBoardRecord> cachedBoard;
};
ENGINE_RECORD(MapHubInfo, (key), (endTime), (cachedBoard));

struct MapHubProgress {
  std::int32_t counterValue = 0;
  bool showIntro = false;
  std::int32_t progressCount = 0;
};
ENGINE_RECORD(MapHubProgress, (counterValue), (showIntro), (progressCount));

struct MapHubContent {
  std::optional<std::string> stateKey;
  std::shared_ptr<MapStageRecord> current;
};
ENGINE_RECORD(MapHubContent, (stateKey), (current));

struct MapHubState {
  std::shared_ptr<MapHubInfo> info;
  std::shared_ptr<MapHubProgress> progress;
  std::shared_ptr<MapHubContent> content;
};
ENGINE_RECORD(MapHubState, (info), (progress), (content));

// The answer of the hub's link lookup: kinds 1 and 2 open the result panel, 3 the detail.
struct LinkResult {
  std::int32_t kind = 0;
  std::optional<std::string> payload;
  std::optional<std::string> detailText;
  std::int32_t first = 0;
  std::int32_t second = 0;
};
ENGINE_RECORD(LinkResult, (kind), (payload), (detailText), (first), (second));

// One node of the board: its reward and its two progress ratios a/b and c/d.
struct NodeRecord {
  std::int32_t index = 0;
  std::optional<std::string> id;
  std::optional<std::string> rewardKind;
  std::optional<std::string> rewardId;
  std::int32_t rewardAmount = 0;
  std::optional<std::string> stateKey;
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  std::int32_t d = 0;
};
ENGINE_RECORD(NodeRecord, (index), (id), (rewardKind), (rewardId), (rewardAmount), (stateKey), (a),
              (b), (c), (d));

struct NodeMapState {
  std::int32_t mode = 0;
  std::optional<std::string> eventName;
  std::optional<std::string> endTime;
  std::optional<std::int32_t> counterValue;
  std::shared_ptr<MapStageRecord> current;
  std::optional<std::vector<std::shared_ptr<NodeRecord>>> nodes;
  std::optional<std::int32_t> detailValue;
};
ENGINE_RECORD(NodeMapState, (mode), (eventName), (endTime), (counterValue), (current), (nodes),
              (detailValue));

// One node's live count (polled in mode 2).
struct NodeCount {
  std::int32_t index = 0;
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  std::int32_t d = 0;
  std::optional<std::string> stateKey;
  std::int64_t count = 0;
  std::optional<std::string> text;
};
ENGINE_RECORD(NodeCount, (index), (a), (b), (c), (d), (stateKey), (count), (text));

struct NodeCountList {
  std::optional<std::vector<std::shared_ptr<NodeCount>>> entries;
};
ENGINE_RECORD(NodeCountList, (entries));

struct RefillRequest {
  std::optional<std::string> requestId;
};
ENGINE_RECORD(RefillRequest, (requestId));

}  // namespace Tarv::Dto
