/*
 * Runs each request as a detached task that loads a prefab and installs it on the figure if the
 * request still counts. Request issues a token and starts RunRequest, which wraps LoadPartAsync in
 * an asset lease scope and logs what it throws. The token map is the shared state: IsCurrent reads
 * it when a load starts and again when it ends, so replacing or clearing a token is what cancels a
 * request; nothing here aborts the load itself.
 */
#include "Tarv.UI/Shop/Store/PartTryOn.h"

#include <exception>
#include <typeinfo>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

std::shared_ptr<PartTryOn> PartTryOn::Create(Engine::Ref<Engine::Behaviour> owner, FigureOf figure,
                                             PendingRequestTracker<Kind> tracker,
                                             std::string_view failureLog) {
  // The constructor is private, so make_shared cannot reach it; Request needs a shared_ptr owner
  // for shared_from_this.
  return std::shared_ptr<PartTryOn>(
      new PartTryOn(std::move(owner), std::move(figure), std::move(tracker), failureLog));
}

PartTryOn::PartTryOn(Engine::Ref<Engine::Behaviour> owner, FigureOf figure,
                     PendingRequestTracker<Kind> tracker, std::string_view failureLog)
    : owner_(std::move(owner)),
      figure_(std::move(figure)),
      tracker_(std::move(tracker)),
      failureLog_(failureLog) {}

bool PartTryOn::IsCurrent(Kind kind, std::int32_t token) const {
  if (!owner_ || !owner_->IsAlive() || !owner_->IsActiveAndEnabled() || !figure_()) return false;
  auto found = latestTokens_.find(kind);
  return found != latestTokens_.end() && found->second == token;
}

void PartTryOn::Stop() {
  tracker_.Clear();
  latestTokens_.clear();
}

void PartTryOn::Request(Definition definition, Route route) {
  if (!definition || !figure_()) return;
  // Keyed by the object's runtime class, so two definitions of one class compete even when their
  // ids differ.
  const Kind kind(typeid(*definition.Get()));
  // An earlier request of this kind no longer keeps the busy state up.
  tracker_.End(kind);
  // The kinds share this counter and Stop does not reset it, so a stale token cannot match a later
  // request. Two requests of one kind get 1 and 2; if load 1 ends last, 1 is compared with 2 and
  // nothing is installed.
  const std::int32_t token = ++requestCounter_;
  latestTokens_.insert_or_assign(kind, token);
  Engine::Task<void> run =
      RunRequest(shared_from_this(), std::move(definition), route, kind, token);
  run.Forget();
}

Engine::Task<void> PartTryOn::RunRequest(std::shared_ptr<PartTryOn> self, Definition definition,
                                         Route route, Kind kind, std::int32_t token) {
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  {
    auto restorer = scope->Enter();
    try {
      co_await LoadPartAsync(self, std::move(definition), route, kind, token);
    } catch (const std::exception& error) {
      Engine::Debug::LogError(self->failureLog_);
      const Engine::Ref<Engine::Behaviour>& owner = self->owner_;
      Engine::Debug::LogException(error, owner ? owner.Get() : nullptr);
    }
    if (Engine::Application::IsPlaying()) Core::AssetMemoryJanitor::Start();
  }
  // The installed part holds its own lease; what this request loaded besides goes here.
  scope->Dispose();
}

void PartTryOn::OnLoadStarted(Load& load) {
  const std::shared_ptr<PartTryOn> tryOn = load.tryOn.lock();
  if (!tryOn || !tryOn->IsCurrent(load.kind, load.token)) return;
  load.busyToken = tryOn->tracker_.Begin(load.kind);
}

Engine::Task<void> PartTryOn::LoadPartAsync(std::shared_ptr<PartTryOn> self, Definition definition,
                                            Route route, Kind kind, std::int32_t token) {
  if (route.loader == nullptr || !*route.loader || route.install == nullptr) co_return;
  auto load = std::make_shared<Load>(self, kind, token);
  // Named locals, not temporaries of the await expression: they live in the frame.
  const std::string id = definition->Id.value_or(std::string());
  const std::function<void()> onLoad = [load] { OnLoadStarted(*load); };
  std::exception_ptr failure;
  try {
    Engine::Ref<Engine::GameObject> prefab = co_await (*route.loader)(id, onLoad);
    if (self->IsCurrent(kind, token) && prefab && prefab->IsAlive()) {
      ((*self->figure_()).*route.install)(prefab);
    }
  } catch (...) {
    // Held back so that the busy state ends on failure too, then rethrown for RunRequest to log.
    failure = std::current_exception();
  }
  // Zero means OnLoadStarted began no busy state, so there is none to end.
  if (load->busyToken != 0) self->tracker_.EndIfCurrent(kind, load->busyToken);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Tarv::UI
