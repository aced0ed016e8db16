#pragma once
// An action popup's post of an empty JSON object.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_POPUP_API_E_ENDPOINTS(X, G) \
  X(G, Post1194, Endpoint<Post, Fixed<kActionPopupE1194>, Empty>)

namespace ActionPopupApiEOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_POPUP_API_E_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPopupApiE)
}  // namespace ActionPopupApiEOps

class ActionPopupApiE : public ApiClient {
 public:
  TARV_ACTION_POPUP_API_E_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPopupApiE)
};

}  // namespace Tarv::Http
