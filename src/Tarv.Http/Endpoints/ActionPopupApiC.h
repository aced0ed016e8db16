#pragma once
// An action popup's four posts: one with a number, three with one shared text body.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/ActionPopupRecord718.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest718.h"
#include "Tarv.Dto/Endpoints/ActionPopupRequest719.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_POPUP_API_C_ENDPOINTS(X, G)                                       \
  X(G, Post718,                                                                       \
    Endpoint<Post, Fixed<kActionPopupC718>, Fill<ActionPopupRequest718>,              \
             RecordOf<ActionPopupRecord718>>)                                         \
  X(G, Post719, Endpoint<Post, Fixed<kActionPopupC719>, Fill<ActionPopupRequest719>>) \
  X(G, Post720, Endpoint<Post, Fixed<kActionPopupC720>, Fill<ActionPopupRequest719>>) \
  X(G, Post721, Endpoint<Post, Fixed<kActionPopupC721>, Fill<ActionPopupRequest719>>)

namespace ActionPopupApiCOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_POPUP_API_C_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPopupApiC)
}  // namespace ActionPopupApiCOps

class ActionPopupApiC : public ApiClient {
 public:
  TARV_ACTION_POPUP_API_C_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPopupApiC)
};

}  // namespace Tarv::Http
