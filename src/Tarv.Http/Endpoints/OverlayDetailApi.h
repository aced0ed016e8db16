#pragma once
// Overlay panel reads, a nine-text update and one text submission.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/OverlayDetailRecord551.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRecord553.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRequest552.h"
#include "Tarv.Dto/Endpoints/OverlayDetailRequest554.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_OVERLAY_DETAIL_API_ENDPOINTS(X, G)                                                   \
  X(G, Get551, Endpoint<Get, Fixed<kOverlayDetail551>, NoBody, RecordOf<OverlayDetailRecord551>>) \
  X(G, Post552, Endpoint<Post, Fixed<kOverlayDetail552>, Fill<OverlayDetailRequest552>>)          \
  X(G, Get553, Endpoint<Get, Fixed<kOverlayDetail553>, NoBody, RecordOf<OverlayDetailRecord553>>) \
  /* ArgumentError, before anything is sent, unless texts holds exactly nine entries. */          \
  X(G, Patch554,                                                                                  \
    Endpoint<Patch, Fixed<kOverlayDetail554>, Fill<OverlayDetailRequest554>,                      \
             RecordOf<OverlayDetailRecord553>, NoEffect, ExactCount<0, 9>>)

namespace OverlayDetailApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_OVERLAY_DETAIL_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, OverlayDetailApi)
}  // namespace OverlayDetailApiOps

class OverlayDetailApi : public ApiClient {
 public:
  TARV_OVERLAY_DETAIL_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, OverlayDetailApi)
};

}  // namespace Tarv::Http
