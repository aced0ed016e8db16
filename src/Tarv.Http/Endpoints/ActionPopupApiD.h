#pragma once
// The list an action popup shows.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/ActionPopupRecord1190.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_POPUP_API_D_ENDPOINTS(X, G) \
  X(G, Get1190, Endpoint<Get, Fixed<kActionPopupD1190>, NoBody, ListOf<ActionPopupRecord1190>>)

namespace ActionPopupApiDOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_POPUP_API_D_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPopupApiD)
}  // namespace ActionPopupApiDOps

class ActionPopupApiD : public ApiClient {
 public:
  TARV_ACTION_POPUP_API_D_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPopupApiD)
};

}  // namespace Tarv::Http
