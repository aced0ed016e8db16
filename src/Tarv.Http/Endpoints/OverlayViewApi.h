#pragma once
// The live session views' overlay reads and posts.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/OverlayViewRecord357.h"
#include "Tarv.Dto/Endpoints/OverlayViewRecord358.h"
#include "Tarv.Dto/Endpoints/OverlayViewRecord360.h"
#include "Tarv.Dto/Endpoints/OverlayViewRequest357.h"
#include "Tarv.Dto/Endpoints/OverlayViewRequest359.h"
#include "Tarv.Dto/Endpoints/OverlayViewRequest360.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_OVERLAY_VIEW_API_ENDPOINTS(X, G)                                                 \
  X(G, Post357,                                                                               \
    Endpoint<Post, Fixed<kOverlayView357>, Fill<OverlayViewRequest357>,                       \
             RecordOf<OverlayViewRecord357>>)                                                 \
  X(G, Get358, Endpoint<Get, Fixed<kOverlayView358>, NoBody, RecordOf<OverlayViewRecord358>>) \
  X(G, Post359, Endpoint<Post, Fixed<kOverlayView359>, Fill<OverlayViewRequest359>>)          \
  X(G, Post360,                                                                               \
    Endpoint<Post, Fixed<kOverlayView360>, Fill<OverlayViewRequest360>,                       \
             RecordOf<OverlayViewRecord360>>)

namespace OverlayViewApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_OVERLAY_VIEW_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, OverlayViewApi)
}  // namespace OverlayViewApiOps

class OverlayViewApi : public ApiClient {
 public:
  TARV_OVERLAY_VIEW_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, OverlayViewApi)
};

}  // namespace Tarv::Http
