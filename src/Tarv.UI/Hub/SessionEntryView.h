#pragma once
// The hub's session entry button: it waits until the hub's entry refresh answers, then shows the
// entry code (codes below 10 with two digits), or a failure text when the refresh failed. A click
// on a ready view enters the entry's content scene when the entry is open, tells the player that
// there is none otherwise, and refuses players below level 10.
// Owned by: its GameObject (in the home scene). Thread: main thread.

#include <exception>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class MessageDialog;

class SessionEntryView final : public Engine::Behaviour {
  ENGINE_COMPONENT(SessionEntryView, Engine::Behaviour)
  ENGINE_FIELDS(codeText_, noEntryDialog_)

 public:
  SessionEntryView() = default;

  void SetReady();
  void SetNotReady();
  void SetFailed();
  // Shows a status text in the label with the code hidden; the ready state is kept.
  void SetStatusText(const std::string& text);
  bool IsReady() const { return ready_; }
  void OnClick();

  // A whole-text integer (invariant: no culture's signs or separators) below 10 in two digits;
  // any other text unchanged.
  static std::string FormatCode(const std::string& code);

  // The entry refresh, without an overlay: the stored entry and the ready view from the answer;
  // the no-entry refusal reads as "no entry"; any other failure shows the failure text. An
  // answer that arrives after the owner is gone changes nothing.
  static Engine::Task<void> RefreshEntry(Engine::Ref<Engine::Behaviour> owner,
                                         Engine::Ref<SessionEntryView> view);
  static void HandleEntryError(const Engine::Ref<SessionEntryView>& view, std::exception_ptr error);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Text> codeText_;
  Engine::Ref<MessageDialog> noEntryDialog_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Text> label_;
  bool ready_ = false;
};

}  // namespace Tarv::UI
