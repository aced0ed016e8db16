#pragma once
// The endpoints the mode lobby's service calls: the lobby state of one mode, the claim of a
// track entry and the entry refill. Paths carry the mode's key (encoded); members are plain
// JSON names.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"
#include "engine/records/Record.h"

namespace Tarv::Dto {

struct LobbyRewardWire {
  std::optional<std::string> kind;
  std::optional<std::string> id;
  std::int64_t amount = 0;
};
ENGINE_RECORD(LobbyRewardWire, (kind), (id), (amount));

struct LobbyTrackEntryWire {
  std::int32_t threshold = 0;
  std::shared_ptr<LobbyRewardWire> reward;
  bool claimed = false;
};
ENGINE_RECORD(LobbyTrackEntryWire, (threshold), (reward), (claimed));

struct ModeLobbyStateWire {
  bool open = false;
  std::int32_t entries = 0;
  std::int32_t maxEntries = 0;
  std::int32_t progress = 0;
  std::optional<std::string> title;
  std::int64_t totalA = 0;
  std::int64_t totalB = 0;
  std::optional<std::vector<std::shared_ptr<LobbyRewardWire>>> rewards;
  std::optional<std::vector<std::shared_ptr<LobbyTrackEntryWire>>> track;
};
ENGINE_RECORD(ModeLobbyStateWire, (open), (entries), (maxEntries), (progress), (title), (totalA),
              (totalB), (rewards), (track));

struct LobbyClaimRequest {
  std::int32_t threshold = 0;
};
ENGINE_RECORD(LobbyClaimRequest, (threshold));

}  // namespace Tarv::Dto

namespace Tarv::Http {

namespace ModeLobbyPaths {
inline constexpr std::string_view kState = "modes/{0}/state";
inline constexpr std::string_view kClaim = "modes/{0}/claim";
inline constexpr std::string_view kRefill = "modes/{0}/refill";
}  // namespace ModeLobbyPaths

// One row per operation: X(class, operation, declaration). Arguments: the mode key, then the
// body's members.
#define TARV_MODE_LOBBY_API_ENDPOINTS(X, G)                                                    \
  X(G, GetState, Endpoint<Get, Formatted<kState, Text>, NoBody, RecordOf<ModeLobbyStateWire>>) \
  X(G, PostClaim, Endpoint<Post, Formatted<kClaim, Text>, Fill<LobbyClaimRequest>>)            \
  X(G, PostRefill, Endpoint<Post, Formatted<kRefill, Text>, Empty>)

namespace ModeLobbyApiOps {
using namespace EndpointRules;
using namespace ModeLobbyPaths;
using namespace Dto;
TARV_MODE_LOBBY_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, ModeLobbyApi)
}  // namespace ModeLobbyApiOps

class ModeLobbyApi : public ApiClient {
 public:
  TARV_MODE_LOBBY_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, ModeLobbyApi)
};

}  // namespace Tarv::Http
