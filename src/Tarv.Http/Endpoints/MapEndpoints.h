#pragma once
// The endpoints of the map screens (src/Tarv.UI/Maps): the map hub's state and link lookup,
// the node map's board state (also read by the hub's board action), its node counts and the
// paid refill.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <string_view>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"
#include "Tarv.Http/Endpoints/MapRecords.h"

namespace Tarv::Http {

namespace MapPaths {
inline constexpr std::string_view kHubState = "map/hub-state";
inline constexpr std::string_view kHubLink = "map/hub-link";
inline constexpr std::string_view kBoardState = "map/board-state";
inline constexpr std::string_view kNodeCounts = "map/node-counts";
inline constexpr std::string_view kBoardRefill = "map/board-refill";
}  // namespace MapPaths

// One row per operation: X(class, operation, declaration).
#define TARV_MAP_API_ENDPOINTS(X, G)                                                      \
  X(G, GetHubState, Endpoint<Get, Fixed<kHubState>, NoBody, RecordOf<MapHubState>>)       \
  X(G, GetHubLink, Endpoint<Get, Fixed<kHubLink>, NoBody, RecordOf<LinkResult>>)          \
  X(G, GetBoardState, Endpoint<Get, Fixed<kBoardState>, NoBody, RecordOf<NodeMapState>>)  \
  X(G, GetNodeCounts, Endpoint<Get, Fixed<kNodeCounts>, NoBody, RecordOf<NodeCountList>>) \
  X(G, PostRefill, Endpoint<Post, Fixed<kBoardRefill>, Fill<RefillRequest>>)

namespace MapApiOps {
using namespace EndpointRules;
using namespace MapPaths;
using namespace Dto;
TARV_MAP_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, MapApi)
}  // namespace MapApiOps

class MapApi : public ApiClient {
 public:
  TARV_MAP_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, MapApi)
};

}  // namespace Tarv::Http
