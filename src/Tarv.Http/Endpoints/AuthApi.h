#pragma once
// Name-and-password sign-in, registration and one account text change.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/AccountRecord387.h"
#include "Tarv.Dto/Endpoints/AccountRequest390.h"
#include "Tarv.Dto/Endpoints/AuthRecord488.h"
#include "Tarv.Dto/Endpoints/AuthRequest488.h"
#include "Tarv.Dto/Endpoints/AuthRequest489.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_AUTH_API_ENDPOINTS(X, G)                                              \
  /* (name, password): AccountRequest390's fourth and second members. */           \
  X(G, Post487,                                                                    \
    Endpoint<Post, Fixed<kAuth487>, Fill<AccountRequest390, M<3>, M<1>>,           \
             RecordOf<AccountRecord387>>)                                          \
  /* (name, password, mail, code): the record holds mail, password, name, code. */ \
  X(G, Post488,                                                                    \
    Endpoint<Post, Fixed<kAuth488>, Fill<AuthRequest488, M<2>, M<1>, M<0>, M<3>>,  \
             RecordOf<AuthRecord488>>)                                             \
  X(G, Post489, Endpoint<Post, Fixed<kAuth489>, Fill<AuthRequest489>>)

namespace AuthApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_AUTH_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, AuthApi)
}  // namespace AuthApiOps

class AuthApi : public ApiClient {
 public:
  TARV_AUTH_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, AuthApi)
};

}  // namespace Tarv::Http
