#pragma once
// The world markers' two reads (often in flight together) and one write.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/MarkerPanelRecord1054.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1055.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRequest1056.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MARKER_PANEL_API_D_ENDPOINTS(X, G)                                                   \
  X(G, Get1054, Endpoint<Get, Fixed<kMarkerPanelD1054>, NoBody, RecordOf<MarkerPanelRecord1054>>) \
  X(G, Get1055, Endpoint<Get, Fixed<kMarkerPanelD1055>, NoBody, ListOf<MarkerPanelRecord1055>>)   \
  X(G, Post1056, Endpoint<Post, Fixed<kMarkerPanelD1056>, Fill<MarkerPanelRequest1056>>)

namespace MarkerPanelApiDOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MARKER_PANEL_API_D_ENDPOINTS(TARV_ENDPOINT_DECLARE, MarkerPanelApiD)
}  // namespace MarkerPanelApiDOps

class MarkerPanelApiD : public ApiClient {
 public:
  TARV_MARKER_PANEL_API_D_ENDPOINTS(TARV_ENDPOINT_MEMBER, MarkerPanelApiD)
};

}  // namespace Tarv::Http
