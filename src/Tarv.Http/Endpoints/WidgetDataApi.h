#pragma once
// The list one widget of the UI kit shows.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/WidgetDataRecord497.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_WIDGET_DATA_API_ENDPOINTS(X, G) \
  X(G, Get497, Endpoint<Get, Fixed<kWidgetData497>, NoBody, ListOf<WidgetDataRecord497>>)

namespace WidgetDataApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_WIDGET_DATA_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, WidgetDataApi)
}  // namespace WidgetDataApiOps

class WidgetDataApi : public ApiClient {
 public:
  TARV_WIDGET_DATA_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, WidgetDataApi)
};

}  // namespace Tarv::Http
