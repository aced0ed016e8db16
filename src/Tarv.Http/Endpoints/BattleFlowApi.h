#pragma once
// The player's battle state: read through the shared versioned store, and changed by posts
// whose answers are applied to the store by key.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include <memory>
#include <variant>

#include "Tarv.Core/StoreToken.h"
#include "Tarv.Dto/Endpoints/BattleFlowRecord1097.h"
#include "Tarv.Dto/Endpoints/BattleFlowRecord1098.h"
#include "Tarv.Dto/Endpoints/BattleFlowRecord1102.h"
#include "Tarv.Dto/Endpoints/BattleFlowRequest1100.h"
#include "Tarv.Dto/Endpoints/BattleFlowRequest1101.h"
#include "Tarv.Dto/Endpoints/BattleFlowRequest1102.h"
#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"

namespace Tarv::Http {

namespace EndpointRules {

// Get1097: with the answer's list present, commits its first selected state (or none).
struct CommitFlagged {
  static constexpr bool kUsesStore = true;
  static void After(SessionStateStore::Store& store, const Core::StoreToken& token,
                    const std::shared_ptr<Dto::BattleFlowRecord1097>& answer,
                    const std::monostate&);
};
// Post1098: commits the answer's state when its key is the request's, else
// InvalidOperationError; the success flag is not read.
struct CommitIfSameKey {
  static constexpr bool kUsesStore = true;
  static void After(SessionStateStore::Store& store, const Core::StoreToken& token,
                    const std::shared_ptr<Dto::BattleFlowRecord1098>& answer,
                    const Dto::BattleFlowRequest1100& request);
};
// Post1099, Post1100: the state of the request's key is gone.
struct ClearIfKey {
  static constexpr bool kUsesStore = true;
  static void After(SessionStateStore::Store& store, const Core::StoreToken& token,
                    const Dto::BattleFlowRequest1100& request);
};
// Post1101: the stored state of the key gets the request's text as its variant.
struct SetFieldIfKey {
  static constexpr bool kUsesStore = true;
  static void After(SessionStateStore::Store& store, const Core::StoreToken& token,
                    const Dto::BattleFlowRequest1101& request);
};
// Post1102: the stored state of the answer's key gets the answer's list; an absent answer,
// another key or a missing list is an InvalidOperationError.
struct SetListIfKey {
  static constexpr bool kUsesStore = true;
  static void After(SessionStateStore::Store& store, const Core::StoreToken& token,
                    const std::shared_ptr<Dto::BattleFlowRecord1102>& answer,
                    const Dto::BattleFlowRequest1102& request);
};

// The state a successful BattleFlowRecord1098 carries; InvalidOperationError otherwise.
struct SuccessfulState {
  using Type = std::shared_ptr<Dto::DataModel>;
};

// Call1096: VersionedStore::GetAsync of the shared store with Loader as its loader.
template <class Loader>
struct LoadThroughStore {
  using LoaderDecl = Loader;
  using Args = TypeList<>;
  using ResultType = std::shared_ptr<Dto::DataModel>;
  template <class... A>
  static Engine::Task<ResultType> Run(A... args);
};

}  // namespace EndpointRules

namespace BattleFlowApiOps {
// The loader of Call1096 (not an operation of its own).
using Loader1096 = EndpointRules::Endpoint<EndpointRules::Get,
                                           EndpointRules::Fixed<EndpointPaths::kBattleFlow1096>,
                                           EndpointRules::NoBody, EndpointRules::SuccessfulState>;
}  // namespace BattleFlowApiOps

// One row per operation: X(class, operation, declaration).
#define TARV_BATTLE_FLOW_API_ENDPOINTS(X, G)                                                      \
  /* The state through the store: its clone when valid, else the loader (or the load that */      \
  /* already runs). */                                                                            \
  X(G, Call1096, LoadThroughStore<Loader1096>)                                                    \
  X(G, Get1097,                                                                                   \
    Endpoint<Get, Fixed<kBattleFlow1097>, NoBody, RecordOf<BattleFlowRecord1097>, CommitFlagged>) \
  X(G, Post1098,                                                                                  \
    Endpoint<Post, Fixed<kBattleFlow1098>, Fill<BattleFlowRequest1100>,                           \
             RecordOf<BattleFlowRecord1098>, CommitIfSameKey>)                                    \
  X(G, Post1099,                                                                                  \
    Endpoint<Post, Fixed<kBattleFlow1099>, Fill<BattleFlowRequest1100>, Nothing, ClearIfKey>)     \
  X(G, Post1100,                                                                                  \
    Endpoint<Post, Fixed<kBattleFlow1100>, Fill<BattleFlowRequest1100>, Nothing, ClearIfKey>)     \
  X(G, Post1101,                                                                                  \
    Endpoint<Post, Fixed<kBattleFlow1101>, Fill<BattleFlowRequest1101>, Nothing, SetFieldIfKey>)  \
  X(G, Post1102,                                                                                  \
    Endpoint<Post, Fixed<kBattleFlow1102>, Fill<BattleFlowRequest1102>,                           \
             RecordOf<BattleFlowRecord1102>, SetListIfKey>)

namespace BattleFlowApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_BATTLE_FLOW_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, BattleFlowApi)
}  // namespace BattleFlowApiOps

class BattleFlowApi : public ApiClient {
 public:
  TARV_BATTLE_FLOW_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, BattleFlowApi)
};

}  // namespace Tarv::Http
