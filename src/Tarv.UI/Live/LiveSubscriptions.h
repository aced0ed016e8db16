#pragma once
// LiveSubscriptions: the realtime client's events a live view follows while it is enabled or
// set up. Each Add subscribes one handler and keeps how to remove it; Clear removes them all,
// in the order they were added, from a client that still exists (one destroyed first has
// dropped its handlers with itself).
// Owned by: the view. Thread: main thread.

#include <functional>
#include <utility>
#include <vector>

#include "Tarv.Game/Realtime/RealtimeClient.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::Live {

class LiveSubscriptions {
 public:
  LiveSubscriptions() = default;
  LiveSubscriptions(const LiveSubscriptions&) = delete;
  LiveSubscriptions& operator=(const LiveSubscriptions&) = delete;
  ~LiveSubscriptions() { Clear(); }

  template <class... Args, class F>
  void Add(const Engine::Ref<Game::RealtimeClient>& client,
           Engine::Event<Args...> Game::RealtimeClient::*event, F&& handler) {
    if (!client) return;
    Engine::EventToken token =
        ((*client).*event).Add(std::function<void(Args...)>(std::forward<F>(handler)));
    removers_.push_back([client, event, token] {
      if (client) ((*client).*event).Remove(token);
    });
  }

  void Clear() {
    auto removers = std::move(removers_);
    removers_.clear();
    for (auto& remove : removers) remove();
  }
  bool Empty() const { return removers_.empty(); }

 private:
  std::vector<std::function<void()>> removers_;
};

}  // namespace Tarv::UI::Live
