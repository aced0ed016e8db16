#pragma once
// An action popup's read and post on one path.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/ActionPopupRecord711.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest712.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_POPUP_API_B_ENDPOINTS(X, G)                                                \
  X(G, Get711, Endpoint<Get, Fixed<kActionPopupB711>, NoBody, RecordOf<ActionPopupRecord711>>) \
  X(G, Post712, Endpoint<Post, Fixed<kActionPopupB711>, Fill<ActionPopupRequest712>>)

namespace ActionPopupApiBOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_POPUP_API_B_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPopupApiB)
}  // namespace ActionPopupApiBOps

class ActionPopupApiB : public ApiClient {
 public:
  TARV_ACTION_POPUP_API_B_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPopupApiB)
};

}  // namespace Tarv::Http
