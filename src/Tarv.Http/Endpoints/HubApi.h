#pragma once
// The hub list and three posts on its entries.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/HubRecord1167.h"
#include "Tarv.Dto/Endpoints/HubRequest1168.h"
#include "Tarv.Dto/Endpoints/HubRequest1169.h"
#include "Tarv.Dto/Endpoints/HubRequest1170.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_HUB_API_ENDPOINTS(X, G)                                           \
  X(G, Get1167, Endpoint<Get, Fixed<kHub1167>, NoBody, ListOf<HubRecord1167>>) \
  X(G, Post1168, Endpoint<Post, Fixed<kHub1168>, Fill<HubRequest1168>>)        \
  X(G, Post1169, Endpoint<Post, Fixed<kHub1169>, Fill<HubRequest1169>>)        \
  X(G, Post1170, Endpoint<Post, Fixed<kHub1170>, Fill<HubRequest1170>>)

namespace HubApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_HUB_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, HubApi)
}  // namespace HubApiOps

class HubApi : public ApiClient {
 public:
  TARV_HUB_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, HubApi)
};

}  // namespace Tarv::Http
