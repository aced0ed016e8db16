#pragma once
// The live session views' reads and one post.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/SessionViewRecord377.h"
#include "Tarv.Dto/Endpoints/SessionViewRecord378.h"
#include "Tarv.Dto/Endpoints/SessionViewRequest379.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_SESSION_VIEW_API_ENDPOINTS(X, G)                                                 \
  X(G, Get377, Endpoint<Get, Fixed<kSessionView377>, NoBody, ListOf<SessionViewRecord377>>)   \
  X(G, Get378, Endpoint<Get, Fixed<kSessionView378>, NoBody, RecordOf<SessionViewRecord378>>) \
  X(G, Post379, Endpoint<Post, Fixed<kSessionView379>, Fill<SessionViewRequest379>>)

namespace SessionViewApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_SESSION_VIEW_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, SessionViewApi)
}  // namespace SessionViewApiOps

class SessionViewApi : public ApiClient {
 public:
  TARV_SESSION_VIEW_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, SessionViewApi)
};

}  // namespace Tarv::Http
