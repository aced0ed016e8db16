#pragma once
// A popup's read and claim with a number; the claim answers a converted granted entry.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Dto/Endpoints/PopupFrameworkModel1140.h"
#include "Tarv.Dto/Endpoints/PopupFrameworkRecord1156.h"
#include "Tarv.Dto/Endpoints/PopupFrameworkRequest1157.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_POPUP_FRAMEWORK_API_C_ENDPOINTS(X, G)                                          \
  X(G, Get1156,                                                                             \
    Endpoint<Get, Fixed<kPopupFrameworkC1156>, NoBody, RecordOf<PopupFrameworkRecord1156>>) \
  X(G, Post1157,                                                                            \
    Endpoint<Post, Fixed<kPopupFrameworkC1157>, Fill<PopupFrameworkRequest1157>,            \
             Converted<PlayerDataRecord751, PopupFrameworkModel1140>>)

namespace PopupFrameworkApiCOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_POPUP_FRAMEWORK_API_C_ENDPOINTS(TARV_ENDPOINT_DECLARE, PopupFrameworkApiC)
}  // namespace PopupFrameworkApiCOps

class PopupFrameworkApiC : public ApiClient {
 public:
  TARV_POPUP_FRAMEWORK_API_C_ENDPOINTS(TARV_ENDPOINT_MEMBER, PopupFrameworkApiC)
};

}  // namespace Tarv::Http
