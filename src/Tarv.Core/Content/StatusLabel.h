#pragma once
// A text label that shows one line of status. It stands for the UI framework's text label
// (which measures and draws the text) in the transition scene until that lands.
// Owned by: its GameObject. Thread: main thread only.

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class StatusLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(StatusLabel, Engine::Behaviour)
  ENGINE_FIELDS(text_)

 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace Tarv::Core
