#pragma once
// The attempts check the spot panels run before entering a spot's content: with attempts
// left it answers yes; with none (or fewer) it shows the named recovery prompt, naming the time
// until the next recovery on the local clock and the refill of 100, and answers no at once,
// before the player answers. Confirming the prompt runs the caller's recovery action.
// A missing record is logged and answered no, without a prompt. The gate never changes the
// count: the backend counts attempts and the callers publish the new number.
// Owned by: stateless (the record: its scene). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

// The attempts the player has left, held by the calling panel's scene.
class AttemptsRecord final : public Engine::Behaviour {
  ENGINE_COMPONENT(AttemptsRecord, Engine::Behaviour)
  ENGINE_FIELDS(attemptsLeft)

 public:
  std::int32_t attemptsLeft = 0;
};

class AttemptsGate {
 public:
  AttemptsGate() = delete;

  static constexpr std::int32_t kRefillAttempts = 100;

  static bool CanEnter(const Engine::Ref<AttemptsRecord>& record, std::function<void()> recovery);
  // CanEnter; when it answers yes, the entry value goes to the content scene's arguments
  // before the spot's content scene is requested, so the scene finds it as it starts.
  static void TryEnter(const Engine::Ref<AttemptsRecord>& record, std::int32_t entryValue,
                       std::function<void()> recovery);
  static void ShowRecoveryPrompt(std::function<void()> recovery);
  // The prompt's message at the current local time.
  static std::string RecoveryMessage();
};

}  // namespace Tarv::UI
