#pragma once
// The battle rules' reports: a four-value report and the battle event record.
// Owned by: stateless (static operations, declared once in the table below).
// Thread: main thread.

#include "Tarv.Dto/Endpoints/BattleEventRecord.h"
#include "Tarv.Dto/Endpoints/BattleRulesRequest1047.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.Http/Endpoints/EndpointRules.h"

namespace Tarv::Http {

// One row per operation: X(class, operation, declaration).
#define TARV_BATTLE_RULES_API_ENDPOINTS(X, G)                                           \
  X(G, Post1047, Endpoint<Post, Fixed<kBattleRules1047>, Fill<BattleRulesRequest1047>>) \
  X(G, Post1048, Endpoint<Post, Fixed<kBattleRules1048>, Pass<BattleEventRecord>>)

namespace BattleRulesApiOps {
using namespace EndpointRules;
using namespace EndpointPaths;
using namespace Dto;
TARV_BATTLE_RULES_API_ENDPOINTS(TARV_ENDPOINT_DECLARE, BattleRulesApi)
}  // namespace BattleRulesApiOps

class BattleRulesApi : public ApiClient {
 public:
  TARV_BATTLE_RULES_API_ENDPOINTS(TARV_ENDPOINT_MEMBER, BattleRulesApi)
};

}  // namespace Tarv::Http
