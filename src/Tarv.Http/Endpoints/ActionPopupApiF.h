#pragma once
// An action popup's reads and its claim of one granted entry.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/ActionPopupRecord1259.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord1260.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_POPUP_API_F_ENDPOINTS(X, G)                                                   \
  X(G, Get1259, Endpoint<Get, Fixed<kActionPopupF1259>, NoBody, RecordOf<ActionPopupRecord1259>>) \
  X(G, Get1260, Endpoint<Get, Fixed<kActionPopupF1260>, NoBody, ListOf<ActionPopupRecord1260>>)   \
  X(G, Post1261, Endpoint<Post, Fixed<kActionPopupF1259>, Empty, RecordOf<PlayerDataRecord751>>)

namespace ActionPopupApiFOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_POPUP_API_F_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPopupApiF)
}  // namespace ActionPopupApiFOps

class ActionPopupApiF : public ApiClient {
 public:
  TARV_ACTION_POPUP_API_F_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPopupApiF)
};

}  // namespace Tarv::Http
