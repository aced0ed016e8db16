#pragma once
// A content loader for the reaction tests: every load waits until the test finishes it with
// an asset, nothing, or a failure; loads and releases are counted per key.
// Owned by: the test (shared with the scope's loader). Thread: main thread.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Game/Board/ReactionContentScope.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game::Board::PartsTest {

class TestContentLoader : public std::enable_shared_from_this<TestContentLoader> {
 public:
  struct Pending {
    std::string key;
    Engine::TaskCompletionSource<ReactionContentScope::Loaded> source;
  };

  // Loads of these keys finish at once with the asset.
  std::map<std::string, Engine::Ref<Engine::Object>> ready;

  ReactionContentScope::Loader Loader() {
    std::shared_ptr<TestContentLoader> self = shared_from_this();
    return [self](std::string key) -> Engine::Task<ReactionContentScope::Loaded> {
      ++self->loads[key];
      auto found = self->ready.find(key);
      if (found != self->ready.end()) return Immediate(self->Loaded(key, found->second));
      self->pending.push_back(Pending{key, {}});
      return self->pending.back().source.GetTask();
    };
  }

  ReactionContentScope::Loaded Loaded(const std::string& key, Engine::Ref<Engine::Object> asset) {
    std::weak_ptr<TestContentLoader> weak = weak_from_this();
    return {std::move(asset), [weak, key] {
              if (auto self = weak.lock()) {
                ++self->releases[key];
                self->releaseOrder.push_back(key);
              }
            }};
  }

  // Finishes the oldest load of the key (false when none waits).
  bool Finish(const std::string& key, Engine::Ref<Engine::Object> asset) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      if (it->key != key) continue;
      Engine::TaskCompletionSource<ReactionContentScope::Loaded> source = it->source;
      pending.erase(it);
      source.SetResult(Loaded(key, std::move(asset)));
      return true;
    }
    return false;
  }
  bool Fail(const std::string& key) {
    for (auto it = pending.begin(); it != pending.end(); ++it) {
      if (it->key != key) continue;
      Engine::TaskCompletionSource<ReactionContentScope::Loaded> source = it->source;
      pending.erase(it);
      source.SetException(
          std::make_exception_ptr(Engine::InvalidOperationError("test load failed: " + key)));
      return true;
    }
    return false;
  }

  std::map<std::string, int> loads;
  std::map<std::string, int> releases;
  std::vector<std::string> releaseOrder;
  std::vector<Pending> pending;

 private:
  static Engine::Task<ReactionContentScope::Loaded> Immediate(ReactionContentScope::Loaded value) {
    co_return value;
  }
};

}  // namespace Tarv::Game::Board::PartsTest
