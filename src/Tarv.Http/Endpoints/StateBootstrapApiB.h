#pragma once
// One list fetch and two small posts of the boot flow (twin of StateBootstrapApi).
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord1146.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRequest986.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_STATE_BOOTSTRAP_API_B_ENDPOINTS(X, G)                                        \
  X(G, Get1146,                                                                           \
    Endpoint<Get, Fixed<kStateBootstrapB1146>, NoBody, ListOf<StateBootstrapRecord1146>>) \
  X(G, Post1147, Endpoint<Post, Fixed<kStateBootstrapB1147>, Fill<MenuListRequest524>>)   \
  X(G, Post1148, Endpoint<Post, Fixed<kStateBootstrapB1148>, Fill<StateBootstrapRequest986>>)

namespace StateBootstrapApiBOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_STATE_BOOTSTRAP_API_B_ENDPOINTS(TARV_ENDPOINT_DECLARE, StateBootstrapApiB)
}  // namespace StateBootstrapApiBOps

class StateBootstrapApiB : public ApiClient {
 public:
  TARV_STATE_BOOTSTRAP_API_B_ENDPOINTS(TARV_ENDPOINT_MEMBER, StateBootstrapApiB)
};

}  // namespace Tarv::Http
