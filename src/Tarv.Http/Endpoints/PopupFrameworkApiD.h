#pragma once
// A popup's list read and one-text write.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/PopupFrameworkRecord1269.h"
#include "Tarv.Dto/Endpoints/PopupFrameworkRequest1270.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_POPUP_FRAMEWORK_API_D_ENDPOINTS(X, G)                                        \
  X(G, Get1269,                                                                           \
    Endpoint<Get, Fixed<kPopupFrameworkD1269>, NoBody, ListOf<PopupFrameworkRecord1269>>) \
  X(G, Post1270, Endpoint<Post, Fixed<kPopupFrameworkD1270>, Fill<PopupFrameworkRequest1270>>)

namespace PopupFrameworkApiDOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_POPUP_FRAMEWORK_API_D_ENDPOINTS(TARV_ENDPOINT_DECLARE, PopupFrameworkApiD)
}  // namespace PopupFrameworkApiDOps

class PopupFrameworkApiD : public ApiClient {
 public:
  TARV_POPUP_FRAMEWORK_API_D_ENDPOINTS(TARV_ENDPOINT_MEMBER, PopupFrameworkApiD)
};

}  // namespace Tarv::Http
