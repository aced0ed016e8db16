#pragma once
// ChatListView: the one chat list of the live screens (the room lobby's room chat and the
// lobby chat panel's session chat). A pool of 50 line items made once; every change redraws the
// whole list after the canvases were brought up to date, showing the newest 50 lines when there
// are more (the oldest beyond the pool are left out, so the view never scrolls down onto
// hidden lines); 0.1 s later (scaled) the view scrolls to the bottom unless the reader has
// scrolled up; a send starts a 3.0 s (scaled) cooldown of the send button.
// Owned by: the panel that shows the list (its host behaviour runs the coroutines and holds the
// references). Thread: main thread.

#include <cstddef>
#include <string>
#include <vector>

#include "Tarv.Models/Wire/WireTypes.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Live {

class ChatListView {
 public:
  static constexpr std::size_t kPoolSize = 50;
  static constexpr float kScrollDelaySeconds = 0.1f;
  static constexpr float kSendCooldownSeconds = 3.0f;

  struct Parts {
    Engine::Ref<Engine::Scrollbar> scrollbar;
    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::Transform> content;
    Engine::Ref<Engine::Text> linePrefab;
  };

  ChatListView() = default;
  // The scrollbar's listener points at this view: a copy would share it, and the view takes it
  // off the scrollbar when it goes, so that a scroll after its host is gone calls nothing.
  ChatListView(const ChatListView&) = delete;
  ChatListView& operator=(const ChatListView&) = delete;
  ~ChatListView();

  // Binds the view to its host and parts; adds the scrollbar listener once.
  void Bind(Engine::Behaviour& host, Parts parts);
  // Appends kPoolSize line items to lines: instances of the line prefab under the content
  // (world position kept), inactive, at scale 1 and the local origin.
  void FillPool(std::vector<Engine::Ref<Engine::Text>>& lines) const;

  // The full redraw onto the pool, then the delayed scroll.
  void Rebuild(std::vector<Engine::Ref<Engine::Text>>& pool,
               const std::vector<Models::TextOrNil>& lines);
  // The scrollbar's listener.
  void OnScrolled(float value);
  void ScrollToBottom();
  // The send button is not interactable until the cooldown ends.
  void StartCooldown(const Engine::Ref<Engine::Button>& sendButton);
  // Stops the running cooldown and delayed scroll (the handles are kept).
  void StopRoutines();

  bool UserScrolledUp() const { return userScrolledUp_; }
  bool SuppressScrollTracking() const { return suppressScrollTracking_; }
  bool ScrollPending() const { return scrollRoutine_.IsRunning(); }
  bool CoolingDown() const { return sendCooldown_.IsRunning(); }

  // Which lines a pool of poolSize shows: the index of the first one.
  static std::size_t FirstShown(std::size_t lineCount, std::size_t poolSize);

 private:
  Engine::Coroutine ScrollAfter(Engine::Ref<Engine::Behaviour> host);
  Engine::Coroutine SendCooldown(Engine::Ref<Engine::Behaviour> host,
                                 Engine::Ref<Engine::Button> sendButton);

  Engine::Ref<Engine::Behaviour> host_;
  Parts parts_;
  bool bound_ = false;
  bool suppressScrollTracking_ = false;
  bool userScrolledUp_ = false;
  Engine::CoroutineHandle scrollRoutine_;
  Engine::CoroutineHandle sendCooldown_;
  // The scrollbar the listener was added to, and the listener (to remove the same one).
  Engine::Ref<Engine::Scrollbar> listenedBar_;
  Engine::Delegate<float> scrollListener_;
};

}  // namespace Tarv::UI::Live
