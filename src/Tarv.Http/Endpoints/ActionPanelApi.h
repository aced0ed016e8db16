#pragma once
// The one-call actions of the action panels.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <cstdint>

#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord941.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord943.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord945.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord949.h"
#include "Tarv.Dto/Endpoints/ActionPanelRecord951.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest946.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest954.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest718.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_PANEL_API_ENDPOINTS(X, G)                                                   \
  X(G, Post941,                                                                                 \
    Endpoint<Post, Fixed<kActionPanel941>, Fill<AccountRequest397>,                             \
             RecordOf<ActionPanelRecord941>>)                                                   \
  X(G, Post942, Endpoint<Post, Fixed<kActionPanel942>, Fill<AccountRequest397>>)                \
  X(G, Post943,                                                                                 \
    Endpoint<Post, Fixed<kActionPanel943>, Fill<ActionPopupRequest718>,                         \
             ListOf<ActionPanelRecord943>>)                                                     \
  X(G, Post944, Endpoint<Post, Fixed<kActionPanel944>, Fill<AccountRequest397>>)                \
  X(G, Get945, Endpoint<Get, Fixed<kActionPanel945>, NoBody, ListOf<ActionPanelRecord945>>)     \
  X(G, Post946, Endpoint<Post, Fixed<kActionPanel946>, Fill<ActionPanelRequest946>>)            \
  X(G, Post947, Endpoint<Post, Fixed<kActionPanel947>, Empty>)                                  \
  /* A 32-bit value under the 64-bit bodies' member. */                                         \
  X(G, Post948,                                                                                 \
    Endpoint<Post, Fixed<kActionPanel948>, Fill<AccountRequest397, M<0, std::int32_t>>>)        \
  X(G, Post949,                                                                                 \
    Endpoint<Post, Fixed<kActionPanel949>, Fill<ActionPopupRequest718>,                         \
             RecordOf<ActionPanelRecord949>>)                                                   \
  X(G, Post950, Endpoint<Post, Fixed<kActionPanel950>, Fill<AccountRequest397>>)                \
  X(G, Post951, Endpoint<Post, Fixed<kActionPanel951>, NoBody, RecordOf<ActionPanelRecord951>>) \
  X(G, Post952, Endpoint<Post, Fixed<kActionPanel952>, Fill<AccountRequest397>>)                \
  X(G, Post953, Endpoint<Post, Fixed<kActionPanel953>, Empty>)                                  \
  X(G, Post954, Endpoint<Post, Fixed<kActionPanel954>, Fill<ActionPanelRequest954>>)

namespace ActionPanelApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_PANEL_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPanelApi)
}  // namespace ActionPanelApiOps

class ActionPanelApi : public ApiClient {
 public:
  TARV_ACTION_PANEL_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPanelApi)
};

}  // namespace Tarv::Http
