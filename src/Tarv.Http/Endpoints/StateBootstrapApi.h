#pragma once
// One list fetch and two small posts of the boot flow (twin of StateBootstrapApiB).
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord984.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRequest986.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_STATE_BOOTSTRAP_API_ENDPOINTS(X, G)                                                  \
  X(G, Get984, Endpoint<Get, Fixed<kStateBootstrap984>, NoBody, ListOf<StateBootstrapRecord984>>) \
  X(G, Post985, Endpoint<Post, Fixed<kStateBootstrap985>, Fill<MenuListRequest524>>)              \
  X(G, Post986, Endpoint<Post, Fixed<kStateBootstrap986>, Fill<StateBootstrapRequest986>>)

namespace StateBootstrapApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_STATE_BOOTSTRAP_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, StateBootstrapApi)
}  // namespace StateBootstrapApiOps

class StateBootstrapApi : public ApiClient {
 public:
  TARV_STATE_BOOTSTRAP_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, StateBootstrapApi)
};

}  // namespace Tarv::Http
