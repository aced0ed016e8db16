#pragma once
// The signed-in account and its player values: sign-in, the account and state records, the
// entry lists, item trades, settings and one state-committing submission.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <cstdint>

#include "Tarv.Dto/Endpoints/AccountRecord387.h"
#include "Tarv.Dto/Endpoints/AccountRecord388.h"
#include "Tarv.Dto/Endpoints/AccountRecord391.h"
#include "Tarv.Dto/Endpoints/AccountRecord392.h"
#include "Tarv.Dto/Endpoints/AccountRecord393.h"
#include "Tarv.Dto/Endpoints/AccountRecord395.h"
#include "Tarv.Dto/Endpoints/AccountRecord398.h"
#include "Tarv.Dto/Endpoints/AccountRecord399.h"
#include "Tarv.Dto/Endpoints/AccountRecord400.h"
#include "Tarv.Dto/Endpoints/AccountRecord401.h"
#include "Tarv.Dto/Endpoints/AccountRecord415.h"
#include "Tarv.Dto/Endpoints/AccountRecord416.h"
#include "Tarv.Dto/Endpoints/AccountRecord417.h"
#include "Tarv.Dto/Endpoints/AccountRecord418.h"
#include "Tarv.Dto/Endpoints/AccountRequest390.h"
#include "Tarv.Dto/Endpoints/AccountRequest392.h"
#include "Tarv.Dto/Endpoints/AccountRequest394.h"
#include "Tarv.Dto/Endpoints/AccountRequest397.h"
#include "Tarv.Dto/Endpoints/AccountRequest399.h"
#include "Tarv.Dto/Endpoints/AccountRequest402.h"
#include "Tarv.Dto/Endpoints/AccountRequest403.h"
#include "Tarv.Dto/Endpoints/AccountRequest404.h"
#include "Tarv.Dto/Endpoints/AccountRequest407.h"
#include "Tarv.Dto/Endpoints/AccountRequest408.h"
#include "Tarv.Dto/Endpoints/AccountRequest412.h"
#include "Tarv.Dto/Endpoints/AccountRequest413.h"
#include "Tarv.Dto/Endpoints/AccountRequest414.h"
#include "Tarv.Dto/Endpoints/AccountRequest415.h"
#include "Tarv.Dto/Endpoints/AccountRequest417.h"
#include "Tarv.Dto/Endpoints/AccountRequest419.h"
#include "Tarv.Dto/Endpoints/ItemTradeRequest.h"
#include "Tarv.Dto/Endpoints/ItemUseRequest.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_ACCOUNT_API_ENDPOINTS(X, G)                                                        \
  X(G, Get387, Endpoint<Get, Fixed<kAccount387>, NoBody, RecordOf<AccountRecord387>>)           \
  X(G, Get388, Endpoint<Get, Fixed<kAccount388>, NoBody, ListOf<AccountRecord388>>)             \
  X(G, Delete389, Endpoint<Delete, Joined<kAccount389, Number<std::uint64_t>>, NoBody, True>)   \
  X(G, PostSignIn,                                                                              \
    Endpoint<Post, Fixed<kAccountSignIn>, Fill<AccountRequest390, M<0>>,                        \
             RecordOf<AccountRecord387>>)                                                       \
  X(G, GetState, Endpoint<Get, Fixed<kAccountState>, NoBody, RecordOf<AccountRecord391>>)       \
  X(G, Post392,                                                                                 \
    Endpoint<Post, Fixed<kAccount388>, Pass<AccountRequest392>, RecordOf<AccountRecord392>>)    \
  X(G, Get393, Endpoint<Get, Fixed<kAccount393>, NoBody, RecordOf<AccountRecord393>>)           \
  X(G, Patch394, Endpoint<Patch, Fixed<kAccount394>, Pass<AccountRequest394>>)                  \
  X(G, GetEntries, Endpoint<Get, Fixed<kAccountEntries>, NoBody, ListOf<AccountRecord395>>)     \
  X(G, Get396, Endpoint<Get, Joined<kAccount396, Text>, NoBody, ListOf<AccountRecord395>>)      \
  X(G, Post397,                                                                                 \
    Endpoint<Post, Fixed<kAccount397>, Fill<AccountRequest397>, RecordOf<AccountRecord395>>)    \
  X(G, Get398, Endpoint<Get, Fixed<kAccount398>, NoBody, RecordOf<AccountRecord398>>)           \
  X(G, Post399,                                                                                 \
    Endpoint<Post, Fixed<kAccount399>, Fill<AccountRequest399>, RecordOf<AccountRecord399>>)    \
  X(G, Get400, Endpoint<Get, Fixed<kAccount400>, NoBody, RecordOf<AccountRecord400>>)           \
  X(G, Post401, Endpoint<Post, Fixed<kAccount400>, Empty, RecordOf<AccountRecord401>>)          \
  X(G, Patch402, Endpoint<Patch, Fixed<kAccount402>, Fill<AccountRequest402>, True>)            \
  X(G, Patch403, Endpoint<Patch, Fixed<kAccount403>, Fill<AccountRequest403>, True>)            \
  X(G, Post404, Endpoint<Post, Fixed<kAccount404>, Fill<AccountRequest404>, True>)              \
  X(G, Post405, Endpoint<Post, Fixed<kAccount405>, Fill<AccountRequest404>, True>)              \
  X(G, Post406, Endpoint<Post, Fixed<kAccount406>, Fill<AccountRequest404>, True>)              \
  X(G, Post407, Endpoint<Post, Fixed<kAccount407>, Fill<AccountRequest407>>)                    \
  X(G, Post408, Endpoint<Post, Fixed<kAccount408>, Fill<AccountRequest408>>)                    \
  X(G, Post409, Endpoint<Post, Fixed<kAccount409>, Empty>)                                      \
  X(G, Post410, Endpoint<Post, Fixed<kAccount410>, Empty>)                                      \
  X(G, Post411, Endpoint<Post, Fixed<kAccount411>, Empty>)                                      \
  X(G, Post412, Endpoint<Post, Fixed<kAccount412>, Fill<AccountRequest412>>)                    \
  X(G, Patch413, Endpoint<Patch, Fixed<kAccount413>, Fill<AccountRequest413>>)                  \
  X(G, Post414,                                                                                 \
    Endpoint<Post, Fixed<kAccount414>, Fill<AccountRequest414>, RecordOf<PlayerDataRecord742>>) \
  /* (a, b, entries, c, d, amount); extra stays absent. */                                      \
  X(G, Post415,                                                                                 \
    Endpoint<Post, Fixed<kAccount415>,                                                          \
             Fill<AccountRequest415, M<2>, M<6>, M<5>, M<1>, M<0>, M<3>>,                       \
             RecordOf<AccountRecord415>, CommitState, Required<5>>)                             \
  X(G, Get416, Endpoint<Get, Fixed<kAccount416>, NoBody, RecordOf<AccountRecord416>>)           \
  /* (text, number), written number first. */                                                   \
  X(G, Post417,                                                                                 \
    Endpoint<Post, Fixed<kAccount416>, Fill<AccountRequest417, M<1>, M<0>>,                     \
             ListOf<AccountRecord417>>)                                                         \
  X(G, Get418, Endpoint<Get, Fixed<kAccount418>, NoBody, RecordOf<AccountRecord418>>)           \
  X(G, Post419, Endpoint<Post, Fixed<kAccount419>, Fill<AccountRequest419>>)                    \
  /* (id): one use of a stackable item in battle. */                                            \
  X(G, ReportItemUse, Endpoint<Post, Fixed<kAccountItemUse>, Fill<ItemUseRequest>>)             \
  /* (item id, quantity): the shop's purchase and sale; true once the call returned. */         \
  X(G, PostBuyItem, Endpoint<Post, Fixed<kAccountItemBuy>, Fill<ItemTradeRequest>, True>)       \
  X(G, PostSellItem, Endpoint<Post, Fixed<kAccountItemSell>, Fill<ItemTradeRequest>, True>)

namespace AccountApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_ACCOUNT_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, AccountApi)
}  // namespace AccountApiOps

class AccountApi : public ApiClient {
 public:
  TARV_ACCOUNT_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, AccountApi)
};

}  // namespace Tarv::Http
