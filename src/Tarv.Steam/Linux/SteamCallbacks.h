#pragma once
// Delivers the callbacks that the game store's manual dispatch yields to the handlers
// registered for their kind. A registration is a move-only token: dropping it unregisters at
// once, so a response that arrives afterwards reaches nobody.
// Owned by: static state (the handlers), emptied by the static reset. Thread: main thread.

#include <cstdint>
#include <functional>

#include "engine/platform/SteamApi.h"

namespace Tarv::Steam {

class SteamCallbacks {
 public:
  SteamCallbacks() = delete;

  using Handler = std::function<void(const Engine::SteamApi::CallbackMsg&)>;

  class [[nodiscard]] Registration {
   public:
    Registration() = default;
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { Release(); }
    void Release();
    bool IsActive() const { return id_ != 0; }

   private:
    friend class SteamCallbacks;
    explicit Registration(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
  };

  static Registration Register(std::int32_t callbackId, Handler handler);
  // Hands one callback to every handler of its kind registered when it arrived.
  static void Dispatch(const Engine::SteamApi::CallbackMsg& message);
  static std::size_t HandlerCount();
  static void Clear();
};

}  // namespace Tarv::Steam
