#pragma once
// The read of one popup kind.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/PopupFrameworkRecord1091.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_POPUP_FRAMEWORK_API_A_ENDPOINTS(X, G) \
  X(G, Get1091,                                    \
    Endpoint<Get, Fixed<kPopupFrameworkA1091>, NoBody, RecordOf<PopupFrameworkRecord1091>>)

namespace PopupFrameworkApiAOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_POPUP_FRAMEWORK_API_A_ENDPOINTS(TARV_ENDPOINT_DECLARE, PopupFrameworkApiA)
}  // namespace PopupFrameworkApiAOps

class PopupFrameworkApiA : public ApiClient {
 public:
  TARV_POPUP_FRAMEWORK_API_A_ENDPOINTS(TARV_ENDPOINT_MEMBER, PopupFrameworkApiA)
};

}  // namespace Tarv::Http
