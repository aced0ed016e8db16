#pragma once
// Exchanges the Steam Web API ticket (hexadecimal text) for a backend sign-in.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/PlatformTicketRecord1163.h"
#include "Tarv.Dto/Endpoints/PlatformTicketRequest1163.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_PLATFORM_TICKET_API_ENDPOINTS(X, G)                                \
  X(G, Post1163,                                                                \
    Endpoint<Post, Fixed<kPlatformTicket1163>, Fill<PlatformTicketRequest1163>, \
             RecordOf<PlatformTicketRecord1163>>)

namespace PlatformTicketApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_PLATFORM_TICKET_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, PlatformTicketApi)
}  // namespace PlatformTicketApiOps

class PlatformTicketApi : public ApiClient {
 public:
  TARV_PLATFORM_TICKET_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, PlatformTicketApi)
};

}  // namespace Tarv::Http
