#pragma once
// An action popup's read and body-less post.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/ActionPopupRecord564.h"
#include "Tarv.Dto/Endpoints/ActionPopupRecord565.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_POPUP_API_A_ENDPOINTS(X, G)                                                \
  X(G, Get564, Endpoint<Get, Fixed<kActionPopupA564>, NoBody, RecordOf<ActionPopupRecord564>>) \
  X(G, Post565, Endpoint<Post, Fixed<kActionPopupA565>, NoBody, RecordOf<ActionPopupRecord565>>)

namespace ActionPopupApiAOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_POPUP_API_A_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPopupApiA)
}  // namespace ActionPopupApiAOps

class ActionPopupApiA : public ApiClient {
 public:
  TARV_ACTION_POPUP_API_A_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPopupApiA)
};

}  // namespace Tarv::Http
