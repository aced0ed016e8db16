#pragma once
// One post with a 64-bit number of a state-driven panel.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/MarkerPanelRequest917.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MARKER_PANEL_API_A_ENDPOINTS(X, G) \
  X(G, Post917, Endpoint<Post, Fixed<kMarkerPanelA917>, Fill<MarkerPanelRequest917>>)

namespace MarkerPanelApiAOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MARKER_PANEL_API_A_ENDPOINTS(TARV_ENDPOINT_DECLARE, MarkerPanelApiA)
}  // namespace MarkerPanelApiAOps

class MarkerPanelApiA : public ApiClient {
 public:
  TARV_MARKER_PANEL_API_A_ENDPOINTS(TARV_ENDPOINT_MEMBER, MarkerPanelApiA)
};

}  // namespace Tarv::Http
