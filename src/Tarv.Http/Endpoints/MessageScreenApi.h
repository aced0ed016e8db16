#pragma once
// The result view's and the live game-state views' records.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/MessageScreenRecord857.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord858.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord859.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord860.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord861.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord862.h"
#include "Tarv.Dto/Endpoints/MessageScreenRecord863.h"
#include "Tarv.Dto/Endpoints/MessageScreenRequest859.h"
#include "Tarv.Dto/Endpoints/MessageScreenRequest860.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_MESSAGE_SCREEN_API_ENDPOINTS(X, G)                                                    \
  X(G, Get857, Endpoint<Get, Fixed<kMessageScreen857>, NoBody, RecordOf<MessageScreenRecord857>>)  \
  X(G, Post858, Endpoint<Post, Fixed<kMessageScreen858>, Empty, RecordOf<MessageScreenRecord858>>) \
  X(G, Post859,                                                                                    \
    Endpoint<Post, Fixed<kMessageScreen859>, Fill<MessageScreenRequest859>,                        \
             RecordOf<MessageScreenRecord859>>)                                                    \
  X(G, Post860,                                                                                    \
    Endpoint<Post, Fixed<kMessageScreen860>, Fill<MessageScreenRequest860>,                        \
             RecordOf<MessageScreenRecord860>>)                                                    \
  X(G, Post861, Endpoint<Post, Fixed<kMessageScreen861>, Empty, RecordOf<MessageScreenRecord861>>) \
  X(G, Post862, Endpoint<Post, Fixed<kMessageScreen862>, Empty, RecordOf<MessageScreenRecord862>>) \
  X(G, Get863,                                                                                     \
    Endpoint<Get, Joined<kMessageScreen863, Text>, NoBody, RecordOf<MessageScreenRecord863>>)

namespace MessageScreenApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_MESSAGE_SCREEN_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, MessageScreenApi)
}  // namespace MessageScreenApiOps

class MessageScreenApi : public ApiClient {
 public:
  TARV_MESSAGE_SCREEN_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, MessageScreenApi)
};

}  // namespace Tarv::Http
