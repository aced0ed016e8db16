#include "Tarv.Http/Endpoints/BattleRulesApi.h"

#include "Tarv.Http/Endpoints/EndpointRun.h"

TARV_BATTLE_RULES_API_ENDPOINTS(TARV_ENDPOINT_INSTANTIATE, BattleRulesApi)
