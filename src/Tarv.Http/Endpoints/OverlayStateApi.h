#pragma once
// The share-code popup's reads and post, a gauge view's read and an overlay panel's post
// without retries.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <cstdint>

#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord925.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord926.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord927.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord928.h"
#include "Tarv.Dto/Endpoints/OverlayStateRecord929.h"
#include "Tarv.Dto/Endpoints/OverlayStateRequest927.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_OVERLAY_STATE_API_ENDPOINTS(X, G)                                                  \
  X(G, Get925, Endpoint<Get, Fixed<kOverlayState925>, NoBody, RecordOf<OverlayStateRecord925>>) \
  X(G, Get926,                                                                                  \
    Endpoint<Get, Formatted<kOverlayState926, Number<std::int32_t>>, NoBody,                    \
             RecordOf<OverlayStateRecord926>>)                                                  \
  X(G, Post927,                                                                                 \
    Endpoint<Post, Fixed<kOverlayState927>, Fill<OverlayStateRequest927>,                       \
             RecordOf<OverlayStateRecord927>>)                                                  \
  X(G, Get928, Endpoint<Get, Fixed<kOverlayState928>, NoBody, RecordOf<OverlayStateRecord928>>) \
  X(G, PostOnce929,                                                                             \
    Endpoint<PostOnce, Fixed<kOverlayState929>, Fill<MenuListRequest524>,                       \
             RecordOf<OverlayStateRecord929>>)

namespace OverlayStateApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_OVERLAY_STATE_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, OverlayStateApi)
}  // namespace OverlayStateApiOps

class OverlayStateApi : public ApiClient {
 public:
  TARV_OVERLAY_STATE_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, OverlayStateApi)
};

}  // namespace Tarv::Http
