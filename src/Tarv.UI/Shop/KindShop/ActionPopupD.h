#pragma once
// Least stand-in for the action popups' notice list popup: OpenAsync shows the loading overlay,
// reads the popup's list (ActionPopupApiD::Get1190), writes how many entries came into its text
// and shows its window; a failure goes to ApiErrorHandler::Handle and leaves the window shut.
// The popup that replaces this one draws the entries themselves.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ActionPopupD final : public Engine::Behaviour {
  ENGINE_COMPONENT(ActionPopupD, Engine::Behaviour)
  ENGINE_FIELDS(window_, summaryText_)
  ENGINE_INVOKABLE(Close)

 public:
  static constexpr std::string_view kLoadAction = "action-popup-d-load";
  // The summary: the count, then this text.
  static constexpr std::string_view kSummarySuffix = " new notices";

  // Not awaited by its callers.
  Engine::Task<void> OpenAsync();
  void Close();

  bool IsShown() const { return GetGameObject()->ActiveSelf() && window_ && window_->ActiveSelf(); }
  std::int32_t EntryCount() const { return entryCount_; }
  std::int32_t OpenCount() const { return openCount_; }

 private:
  Engine::Ref<Engine::GameObject> window_;
  Engine::Ref<Engine::Text> summaryText_;
  std::int32_t entryCount_ = 0;
  std::int32_t openCount_ = 0;
};

}  // namespace Tarv::UI
