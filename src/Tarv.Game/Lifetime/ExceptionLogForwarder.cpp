#include "Tarv.Game/Lifetime/ExceptionLogForwarder.h"

#include "Tarv.Game/GameTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"

namespace Tarv::Game {

void ExceptionLogForwarder::Awake() {
  Engine::Ref<ExceptionLogForwarder> self(this);
  subscription_ = Engine::Application::LogMessageReceived().Add(
      [self](const std::string& condition, const std::string& stackTrace, Engine::LogType type) {
        if (self) self->OnLogMessage(condition, stackTrace, type);
      });
  Engine::Object::DontDestroyOnLoad(GetGameObject());
}

void ExceptionLogForwarder::OnDestroy() {
  // Removed here because the program's log outlives this component.
  Engine::Application::LogMessageReceived().Remove(subscription_);
}

void ExceptionLogForwarder::OnLogMessage(const std::string& condition,
                                         const std::string& stackTrace, Engine::LogType type) {
  if (type != Engine::LogType::Exception) return;
  Engine::Debug::LogError(Engine::Format(GameTexts::kExceptionLineFormat, condition, stackTrace,
                                         std::string(Engine::LogTypeName(type))));
}

}  // namespace Tarv::Game
