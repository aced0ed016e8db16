/*
 * Runs a chat panel that reloads its message list while it is open. Open loads once, then starts
 * the poll loop and the slide-in; the loop calls Refresh, which calls Load, which hands the
 * messages to ShowAnswer. The asynchronous steps are static and hold a reference to the panel,
 * which they test again after a wait because it may be gone by then. They share a few flags: open_
 * decides whether an answer is shown, busy_ holds back the next poll, and rebuilding_ keeps layout
 * changes from being taken for the player's scrolling.
 */
#include "Tarv.UI/Social/Chat/PolledChatPanel.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Scheduling/CoroutineHost.h"
#include "Tarv.Http/Endpoints/PooledListApi.h"
#include "Tarv.UI/Social/Chat/ChatTexts.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Debug.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {

void PolledChatPanel::Start() { EnsurePool(); }

// Called from both Start and ShowAnswer, whichever comes first. The flag keeps the second call
// from adding another set of lines.
void PolledChatPanel::EnsurePool() {
  if (!poolFilled_) ChatLines::FillPool(linePool_, linePrefab_, lineParent_, kPoolSize);
  poolFilled_ = true;
}

void PolledChatPanel::OnEnable() {
  if (closeButton_) closeButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PolledChatPanel::Close));
  if (sendButton_) sendButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &PolledChatPanel::SendMessageNow));
  if (scrollbar_) scrollbar_->OnValueChanged().AddListener(Engine::Delegate<float>::Bind(this, &PolledChatPanel::OnScrolled));
}

void PolledChatPanel::OnDisable() {
  // Cleared first, so a load still in flight finds the panel closed and shows nothing.
  open_ = false;
  StopPolling();
  if (closeButton_) closeButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &PolledChatPanel::Close));
  if (sendButton_) sendButton_->OnClick().RemoveListener(Engine::Delegate<>::Bind(this, &PolledChatPanel::SendMessageNow));
  if (scrollbar_) scrollbar_->OnValueChanged().RemoveListener(Engine::Delegate<float>::Bind(this, &PolledChatPanel::OnScrolled));
}

void PolledChatPanel::OnScrolled(float value) {
  // Refilling the lines moves the scrollbar by itself. Such changes are ignored, so scrolledAway_
  // keeps the player's last own position.
  if (rebuilding_) return;
  scrolledAway_ = ChatLines::ScrolledAway(value);
}

void PolledChatPanel::ScrollToBottom() {
  if (!scrolledAway_) ChatLines::ScrollToBottom(scrollbar_, scrollView_);
}

Engine::Task<void> PolledChatPanel::Open(Engine::Ref<PolledChatPanel> panel) {
  // A second Open on an open panel does nothing, so it neither loads nor slides again.
  if (!panel || panel->open_) co_return;
  // The registry keeps its copy inactive until it is shown; the poll runs on this object.
  if (!panel->GetGameObject()->ActiveSelf()) panel->GetGameObject()->SetActive(true);
  // Set before the load, because Load shows its answer only while the panel is open.
  panel->open_ = true;
  if (panel->panelRoot_) panel->panelRoot_->SetActive(true);
  Engine::Task<void> load = Load(panel, true);
  // Load catches and logs standard exceptions itself, so after a failed request the panel still
  // slides in and polling can try again.
  co_await std::move(load);
  // Closed while the first load ran: no polling and no slide-in for a closed panel.
  if (!panel || !panel->open_) co_return;
  panel->StartPolling();
  panel->Slide(kShownPosition, false);
}

void PolledChatPanel::Close() {
  open_ = false;
  StopPolling();
  // The root is switched off when the slide ends; Open switches it on again.
  Slide(kHiddenPosition, true);
}

void PolledChatPanel::Slide(Engine::Vector2 to, bool hideAtEnd) {
  // The registry's copy is a root canvas, whose rectangle the screen decides: what slides is the
  // panel root inside it (the component's own rectangle only when there is no panel root).
  Engine::Ref<Engine::RectTransform> moved =
      panelRoot_ ? panelRoot_->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
  if (!moved) moved = GetGameObject()->GetComponent<Engine::RectTransform>();
  ChatLines::Slide(slide_, moved, to, hideAtEnd, panelRoot_);
}

void PolledChatPanel::StartPolling() {
  // Opening, closing and reopening during the first load lets two Open calls reach this point.
  // Only one loop may run.
  if (poll_.IsRunning()) return;
  poll_ = StartCoroutine(PollLoop());
}

// Ends the loop only. A refresh already started runs on and clears busy_ itself.
void PolledChatPanel::StopPolling() {
  if (poll_.IsRunning()) StopCoroutine(poll_);
  poll_ = {};
}

Engine::Coroutine PolledChatPanel::PollLoop() {
  Engine::Ref<PolledChatPanel> self(this);
  const Engine::WaitForSecondsRealtime wait(kPollSeconds);
  while (self) {
    // Refresh comes before the wait, so the first one is not held back 15 s. It is not awaited,
    // and a tick that finds one running is skipped, not queued: if a refresh takes 20 s, the tick
    // at 15 s passes and the next comes at 30 s.
    if (!self->busy_) Refresh(self).Forget();
    co_yield wait;
  }
}

Engine::Task<void> PolledChatPanel::Refresh(Engine::Ref<PolledChatPanel> panel) {
  if (!panel) co_return;
  panel->busy_ = true;
  try {
    Engine::Task<void> load = Load(panel, false);
    co_await std::move(load);
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(ChatTexts::kRefreshFailedWarning) + error.what());
  }
  // Reached after a caught failure too, so one failed reload does not stop later polls.
  if (panel) panel->busy_ = false;
}

void PolledChatPanel::ShowAnswer(const ChatLines::Entries& messages) {
  // An answer may come before the first frame's start-up.
  EnsurePool();
  // The first messages in answer order; past the pool the rest are left out.
  ChatLines::Fill(linePool_, messages, 0);
  if (auto rect = lineParent_ ? lineParent_.As<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>()) {
    // Sizes the list for its new lines now, ahead of the delayed scroll below.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
  Engine::Ref<PolledChatPanel> self(this);
  Core::CoroutineHost::RunAfterUnscaled(
      [self] {
        if (!self) return;
        // Read when the delay ends. The flag below is cleared after the scroll, so value changes
        // raised during that scroll are still ignored.
        if (!self->scrolledAway_) ChatLines::ScrollToBottom(self->scrollbar_, self->scrollView_);
        self->rebuilding_ = false;
      },
      kScrollDelaySeconds);
}

Engine::Task<void> PolledChatPanel::Load(Engine::Ref<PolledChatPanel> panel, bool withHeader) {
  if (!panel) co_return;
  panel->rebuilding_ = true;
  try {
    auto request = Http::PooledListApi::Get1216();
    std::shared_ptr<Dto::PooledListRecord1216> answer = co_await std::move(request);
    if (!panel) co_return;
    // A missing answer is treated as an empty record: with no messages, every line goes off.
    if (!answer) answer = std::make_shared<Dto::PooledListRecord1216>();
    Engine::Debug::Log(std::string(ChatTexts::kLoadedLog) + (panel->open_ ? "true" : "false"));
    if (panel->open_) {
      // Not awaited, so a slow icon does not hold back the messages.
      if (withHeader) SetHeader(panel, answer->title.value_or(""), answer->iconId.value_or("")).Forget();
      static const ChatLines::Entries kNone;
      panel->ShowAnswer(answer->messages ? *answer->messages : kNone);
    }
  } catch (const std::exception& error) {
    Engine::Debug::LogWarning(std::string(ChatTexts::kLoadFailedWarning) + error.what());
  }
  // ShowAnswer is not called for a closed panel, so its delayed step will not clear the flag; it
  // is cleared here.
  if (panel && !panel->open_) panel->rebuilding_ = false;
}

void PolledChatPanel::SendMessageNow() { SendMessage(Engine::Ref<PolledChatPanel>(this)).Forget(); }

Engine::Task<void> PolledChatPanel::SendMessage(Engine::Ref<PolledChatPanel> panel) {
  if (!panel || !panel->messageInput_ || panel->messageInput_->Text().empty()) co_return;
  // A separate reference to the button lets the later steps enable it again without going through
  // the panel.
  Engine::Ref<Engine::Button> button = panel->sendButton_;
  if (button) button->SetInteractable(false);
  // Copied before the input is cleared, for the post and for putting it back after a failure.
  std::string text = panel->messageInput_->Text();
  panel->messageInput_->SetText("");
  bool sent = false;
  try {
    auto post = Http::PooledListApi::Post1217(text);
    co_await std::move(post);
    sent = true;
  } catch (const std::exception& error) {
    // The typed text is not lost and the button is not left disabled for good.
    Engine::Debug::LogWarning(std::string(ChatTexts::kSendFailedWarning) + error.what());
  }
  if (!sent) {
    // Restored only into an empty input, so anything the player typed during the post is kept.
    if (panel && panel->messageInput_ && panel->messageInput_->Text().empty()) panel->messageInput_->SetText(text);
    if (button) button->SetInteractable(true);
    co_return;
  }
  // Shows the sent message without waiting for the next poll.
  if (panel) Load(panel, false).Forget();
  // The block counts from the end of the post, not from the click: a post of 2 s keeps the button
  // off for about 5 s.
  Core::CoroutineHost::RunAfterUnscaled(
      [button] {
        if (button) button->SetInteractable(true);
      },
      kSendBlockSeconds);
}

Engine::Task<void> PolledChatPanel::SetHeader(Engine::Ref<PolledChatPanel> panel, std::string title, std::string iconId) {
  if (!panel) co_return;
  // Set before the icon load, so the title does not wait for it. "Guild" becomes "Guild chat".
  if (panel->headerTitle_) panel->headerTitle_->SetText(title + std::string(ChatTexts::kHeaderSuffix));
  Engine::Ref<Engine::Sprite> sprite;
  if (!iconId.empty()) {
    // A key the content does not hold is the same as no sprite: logged below, icon kept.
    try {
      auto load = Core::AssetCache::LoadAsync<Engine::Sprite>(std::string(ChatTexts::kIconFolder) + iconId);
      sprite = co_await std::move(load);
    } catch (const std::exception&) {
      sprite = {};
    }
  }
  // The panel may have been destroyed while the icon loaded.
  if (!panel) co_return;
  if (!sprite) {
    Engine::Debug::LogError(std::string(ChatTexts::kIconMissingError) + iconId);
    co_return;
  }
  if (panel->headerIcon_) panel->headerIcon_->SetSprite(sprite);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PolledChatPanel)
