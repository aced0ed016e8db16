// Connects the store sign-in to the backend: the store glue sits below the API client, so the
// ticket exchange reaches it through its seam, installed here before the first scene loads.

#include <memory>
#include <string>

#include "Tarv.Http/Endpoints/PlatformTicketApi.h"
#include "Tarv.Steam/Linux/SteamTicketLogin.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/Task.h"

namespace Tarv::Bootstrap {
namespace {

Engine::Task<std::shared_ptr<Steam::PlatformTicketAnswer>> ExchangeTicket(std::string ticketHex) {
  std::shared_ptr<Dto::PlatformTicketRecord1163> record =
      co_await Http::PlatformTicketApi::Post1163(std::move(ticketHex));
  if (!record) co_return nullptr;
  auto answer = std::make_shared<Steam::PlatformTicketAnswer>();
  answer->TextA = record->TextA;
  answer->TextB = record->TextB;
  co_return answer;
}

void InstallTicketExchange() { Steam::SteamTicketLogin::SetTicketExchange(&ExchangeTicket); }

}  // namespace
}  // namespace Tarv::Bootstrap

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &Tarv::Bootstrap::InstallTicketExchange)
