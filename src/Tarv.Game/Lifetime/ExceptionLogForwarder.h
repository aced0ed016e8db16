#pragma once
// Turns every logged exception into one error line (condition, stack trace and log type);
// other log types, that error line included, are left alone, so nothing repeats.
// Owned by: its GameObject, kept across scene loads. Thread: main thread (the log event
// arrives there).

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game {

class ExceptionLogForwarder final : public Engine::Behaviour {
  ENGINE_COMPONENT(ExceptionLogForwarder, Engine::Behaviour)

 public:
  ExceptionLogForwarder() = default;

  void OnLogMessage(const std::string& condition, const std::string& stackTrace,
                    Engine::LogType type);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::EventToken subscription_;
};

}  // namespace Tarv::Game
