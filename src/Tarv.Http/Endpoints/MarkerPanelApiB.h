#pragma once
// The claim of a marker panel, which answers the granted entries.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord751.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MARKER_PANEL_API_B_ENDPOINTS(X, G)                        \
  X(G, Post1029,                                                       \
    Endpoint<Post, Fixed<kMarkerPanelB1029>, Fill<MenuListRequest524>, \
             ListOf<PlayerDataRecord751>>)

namespace MarkerPanelApiBOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MARKER_PANEL_API_B_ENDPOINTS(TARV_ENDPOINT_DECLARE, MarkerPanelApiB)
}  // namespace MarkerPanelApiBOps

class MarkerPanelApiB : public ApiClient {
 public:
  TARV_MARKER_PANEL_API_B_ENDPOINTS(TARV_ENDPOINT_MEMBER, MarkerPanelApiB)
};

}  // namespace Tarv::Http
