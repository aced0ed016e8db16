#pragma once
// A popup's read and claim on one path; the claim answers a converted granted entry.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Dto/Endpoints/PopupFrameworkModel1140.h"
#include "Tarv.Dto/Endpoints/PopupFrameworkRecord1139.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_POPUP_FRAMEWORK_API_B_ENDPOINTS(X, G)                                          \
  X(G, Get1139,                                                                             \
    Endpoint<Get, Fixed<kPopupFrameworkB1139>, NoBody, RecordOf<PopupFrameworkRecord1139>>) \
  X(G, Post1140,                                                                            \
    Endpoint<Post, Fixed<kPopupFrameworkB1139>, NoBody,                                     \
             Converted<PlayerDataRecord751, PopupFrameworkModel1140>>)

namespace PopupFrameworkApiBOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_POPUP_FRAMEWORK_API_B_ENDPOINTS(TARV_ENDPOINT_DECLARE, PopupFrameworkApiB)
}  // namespace PopupFrameworkApiBOps

class PopupFrameworkApiB : public ApiClient {
 public:
  TARV_POPUP_FRAMEWORK_API_B_ENDPOINTS(TARV_ENDPOINT_MEMBER, PopupFrameworkApiB)
};

}  // namespace Tarv::Http
