#include "Tarv.Http/Endpoints/SessionStateStore.h"

#include <string>
#include <utility>

#include "Tarv.Http/Endpoints/EndpointTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Http {
namespace {

std::shared_ptr<SessionStateStore::Store>& Slot() {
  static std::shared_ptr<SessionStateStore::Store> store =
      std::make_shared<SessionStateStore::Store>();
  return store;
}

}  // namespace

ENGINE_STATIC_RESET("Tarv::Http::SessionStateStore",
                    { Slot() = std::make_shared<SessionStateStore::Store>(); });

std::shared_ptr<SessionStateStore::Store> SessionStateStore::Current() { return Slot(); }

std::shared_ptr<SessionStateStore::Store> SessionStateStore::Require() {
  std::shared_ptr<Store> store = Slot();
  if (!store) throw Engine::NullReferenceError(std::string(EndpointTexts::kNoStateStore));
  return store;
}

void SessionStateStore::Install(std::shared_ptr<Store> store) { Slot() = std::move(store); }

}  // namespace Tarv::Http
