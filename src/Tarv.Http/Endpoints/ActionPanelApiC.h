#pragma once
// A read and a post on one resource of an action panel.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/ActionPanelRecord1122.h"
#include "Tarv.Dto/Endpoints/ActionPanelRequest1123.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACTION_PANEL_API_C_ENDPOINTS(X, G)                                                   \
  X(G, Get1122, Endpoint<Get, Fixed<kActionPanelC1122>, NoBody, RecordOf<ActionPanelRecord1122>>) \
  X(G, Post1123, Endpoint<Post, Fixed<kActionPanelC1122>, Fill<ActionPanelRequest1123>>)

namespace ActionPanelApiCOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACTION_PANEL_API_C_ENDPOINTS(TARV_ENDPOINT_DECLARE, ActionPanelApiC)
}  // namespace ActionPanelApiCOps

class ActionPanelApiC : public ApiClient {
 public:
  TARV_ACTION_PANEL_API_C_ENDPOINTS(TARV_ENDPOINT_MEMBER, ActionPanelApiC)
};

}  // namespace Tarv::Http
