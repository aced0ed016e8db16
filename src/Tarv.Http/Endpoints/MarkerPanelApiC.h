#pragma once
// The battle and session driven views: a read, a text post and a state-committing submission.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/AccountRequest415.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1033.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRecord1034.h"
#include "Tarv.Dto/Endpoints/MarkerPanelRequest1034.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord743.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MARKER_PANEL_API_C_ENDPOINTS(X, G)                                                   \
  X(G, Get1033, Endpoint<Get, Fixed<kMarkerPanelC1033>, NoBody, RecordOf<MarkerPanelRecord1033>>) \
  X(G, Post1034,                                                                                  \
    Endpoint<Post, Fixed<kMarkerPanelC1034>, Fill<MarkerPanelRequest1034>,                        \
             RecordOf<MarkerPanelRecord1034>>)                                                    \
  /* (a, b, entries, c, d, amount); extra stays absent. */                                        \
  X(G, Post1035,                                                                                  \
    Endpoint<Post, Fixed<kMarkerPanelC1035>,                                                      \
             Fill<AccountRequest415, M<2>, M<6>, M<5>, M<1>, M<0>, M<3>>,                         \
             RecordOf<PlayerDataRecord743>, CommitState, Required<5>>)

namespace MarkerPanelApiCOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MARKER_PANEL_API_C_ENDPOINTS(TARV_ENDPOINT_DECLARE, MarkerPanelApiC)
}  // namespace MarkerPanelApiCOps

class MarkerPanelApiC : public ApiClient {
 public:
  TARV_MARKER_PANEL_API_C_ENDPOINTS(TARV_ENDPOINT_MEMBER, MarkerPanelApiC)
};

}  // namespace Tarv::Http
