/*
 * Shows chat lines in a fixed pool of text items and decides when the view follows the newest one.
 * Bind comes first, since FillPool and both coroutines work through the parts and host it stores.
 * Rebuild writes the lines into the pool and starts ScrollAfter, which moves to the bottom a
 * moment later. OnScrolled records whether the reader has scrolled up, except while a redraw has
 * tracking suppressed.
 */
#include "Tarv.UI/Live/ChatListView.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI::Live {

void ChatListView::Bind(Engine::Behaviour& host, Parts parts) {
  host_ = Engine::Ref<Engine::Behaviour>(&host);
  parts_ = std::move(parts);
  if (bound_) return;
  bound_ = true;
  if (parts_.scroll && parts_.scroll->VerticalScrollbar()) {
    listenedBar_ = parts_.scroll->VerticalScrollbar();
    scrollListener_ = Engine::Delegate<float>([this](float value) { OnScrolled(value); });
    listenedBar_->OnValueChanged().AddListener(scrollListener_);
  }
}

ChatListView::~ChatListView() {
  if (listenedBar_) listenedBar_->OnValueChanged().RemoveListener(scrollListener_);
}

// Appends without clearing, so a second call on the same vector would double the pool. Failed
// instances are skipped, so the pool can be smaller than kPoolSize; Rebuild goes by its actual
// size.
void ChatListView::FillPool(std::vector<Engine::Ref<Engine::Text>>& lines) const {
  if (!parts_.linePrefab || !parts_.content) return;
  for (std::size_t i = 0; i < kPoolSize; ++i) {
    Engine::Ref<Engine::Text> line = Engine::Object::Instantiate(parts_.linePrefab, parts_.content, true);
    if (!line) continue;
    line->GetGameObject()->SetActive(false);
    line->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    line->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    lines.push_back(line);
  }
}

std::size_t ChatListView::FirstShown(std::size_t lineCount, std::size_t poolSize) {
  return lineCount > poolSize ? lineCount - poolSize : 0;
}

void ChatListView::Rebuild(std::vector<Engine::Ref<Engine::Text>>& pool,
                           const std::vector<Models::TextOrNil>& lines) {
  // Set before the layout changes, because that can move the scrollbar and OnScrolled would take
  // it for the reader's doing.
  suppressScrollTracking_ = true;
  Engine::Canvas::ForceUpdateCanvases();
  for (auto& item : pool) {
    if (item) item->GetGameObject()->SetActive(false);
  }
  // The newest lines are the ones a reader following the chat needs: past the pool's size the
  // oldest are left out, never the newest.
  const std::size_t first = FirstShown(lines.size(), pool.size());
  for (std::size_t i = first, slot = 0; i < lines.size() && slot < pool.size(); ++i, ++slot) {
    auto& item = pool[slot];
    if (!item) continue;
    item->SetText(lines[i].value_or(std::string()));
    item->GetGameObject()->SetActive(true);
  }
  if (!host_) return;
  // Replacing the earlier wait makes a burst of messages end in one scroll, timed from the last
  // redraw.
  if (scrollRoutine_.IsRunning()) host_->StopCoroutine(scrollRoutine_);
  // A hidden panel runs no coroutine; its next redraw scrolls.
  if (!host_->IsActiveAndEnabled()) {
    suppressScrollTracking_ = false;
    return;
  }
  scrollRoutine_ = host_->StartCoroutine(ScrollAfter(host_));
}

Engine::Coroutine ChatListView::ScrollAfter(Engine::Ref<Engine::Behaviour> host) {
  co_yield Engine::WaitForSeconds(kScrollDelaySeconds);
  if (!host) co_return;
  if (!userScrolledUp_) ScrollToBottom();
  // Cleared after ScrollToBottom, whose own scrollbar changes must not count as the reader's.
  suppressScrollTracking_ = false;
}

void ChatListView::ScrollToBottom() {
  Engine::Canvas::ForceUpdateCanvases();
  if (parts_.scrollbar) parts_.scrollbar->SetValue(0.0f);
  if (parts_.scroll) parts_.scroll->SetVerticalNormalizedPosition(0.0f);
}

void ChatListView::OnScrolled(float value) {
  if (suppressScrollTracking_) return;
  // Zero is the bottom, and reaching it resumes following. A value of 0.3 stops it; a positive
  // value too close to zero to tell apart leaves the flag as it was.
  if (value <= 0.0f) {
    userScrolledUp_ = false;
  } else if (!Engine::Mathf::Approximately(value, 0.0f)) {
    userScrolledUp_ = true;
  }
}

void ChatListView::StartCooldown(const Engine::Ref<Engine::Button>& sendButton) {
  // The button is disabled only if the host can run the coroutine that enables it again.
  if (!host_ || !host_->IsActiveAndEnabled()) return;
  if (sendButton) sendButton->SetInteractable(false);
  if (sendCooldown_.IsRunning()) host_->StopCoroutine(sendCooldown_);
  sendCooldown_ = host_->StartCoroutine(SendCooldown(host_, sendButton));
}

Engine::Coroutine ChatListView::SendCooldown(Engine::Ref<Engine::Behaviour> host,
                                             Engine::Ref<Engine::Button> sendButton) {
  co_yield Engine::WaitForSeconds(kSendCooldownSeconds);
  if (!host || !sendButton) co_return;
  sendButton->SetInteractable(true);
}

void ChatListView::StopRoutines() {
  if (!host_) return;
  if (sendCooldown_.IsRunning()) host_->StopCoroutine(sendCooldown_);
  if (scrollRoutine_.IsRunning()) host_->StopCoroutine(scrollRoutine_);
  // A redraw cut short would otherwise leave the scroll tracking off for good.
  suppressScrollTracking_ = false;
}

}  // namespace Tarv::UI::Live
