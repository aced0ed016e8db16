/*
 * Fills pooled chat lines and moves the list and panel around them. A panel first makes its lines
 * with FillPool, then calls Fill for each new list, which writes entries through ChatLineView::Set
 * and switches unused lines off. The ChatLines functions keep no state: pool, running tween and
 * scroll parts belong to the caller.
 */
#include "Tarv.UI/Social/Chat/ChatLineView.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Tarv.UI/Social/Chat/ChatTexts.h"
#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {

void ChatLineView::Set(std::string_view name, std::int32_t number, std::int32_t badge,
                       std::string_view message, bool flag) {
  if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
  if (nameLabel_) nameLabel_->SetText(std::string(name));
  if (numberLabel_) numberLabel_->SetText(std::string(ChatTexts::kNumberPrefix) + std::to_string(number));
  if (badgeSwitcher_) badgeSwitcher_->SetIndex(badge);
  if (messageLabel_) messageLabel_->SetText(std::string(message));
  if (markA_) markA_->SetActive(!flag);
  if (markB_) markB_->SetActive(flag);
}

// An absent text becomes an empty one, so a reused line does not keep the previous sender or
// message.
void ChatLineView::Set(const Models::ChannelFeedEntry& entry) {
  // Views of the entry's texts: each label copies its text once, no temporary before it.
  const std::string_view name = entry.Text1 ? std::string_view(*entry.Text1) : std::string_view();
  const std::string_view text = entry.Text5 ? std::string_view(*entry.Text5) : std::string_view();
  Set(name, entry.Int2, entry.Int3, text, entry.Flag4);
}

namespace ChatLines {

namespace {
constexpr float kSlideSeconds = 0.5f;
}  // namespace

void FillPool(std::vector<Engine::Ref<ChatLineView>>& pool, const Engine::Ref<ChatLineView>& prefab,
              const Engine::Ref<Engine::Transform>& parent, std::size_t count) {
  if (!prefab) return;
  for (std::size_t i = 0; i < count; ++i) {
    Engine::Ref<ChatLineView> line = Engine::Object::Instantiate(prefab, parent, true);
    // A failed copy is left out, so the pool can end up shorter than count.
    if (!line) continue;
    line->GetGameObject()->SetActive(false);
    line->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    line->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    pool.push_back(line);
  }
}

std::size_t FirstShown(std::size_t entryCount, std::size_t poolSize) {
  // The test also keeps the unsigned subtraction from wrapping. 120 entries in 100 lines start at
  // 20; 30 entries start at 0.
  return entryCount > poolSize ? entryCount - poolSize : 0;
}

std::size_t Fill(const std::vector<Engine::Ref<ChatLineView>>& pool, const Entries& entries,
                 std::size_t first) {
  std::size_t shown = 0;
  for (std::size_t line = 0; line < pool.size(); ++line) {
    const Engine::Ref<ChatLineView>& view = pool[line];
    if (!view) continue;
    const std::size_t index = first + line;
    const bool used = index < entries.size() && entries[index];
    if (used) {
      view->Set(*entries[index]);
      ++shown;
    } else if (view->GetGameObject()->ActiveSelf()) {
      view->GetGameObject()->SetActive(false);
    }
  }
  return shown;
}

// The near-zero test keeps a tiny float remainder at the bottom from counting as a scroll by the
// player.
bool ScrolledAway(float value) { return value > 0.0f && !Engine::Mathf::Approximately(value, 0.0f); }

void Slide(Engine::Tween& running, const Engine::Ref<Engine::RectTransform>& rect, Engine::Vector2 to,
           bool hideAtEnd, Engine::Ref<Engine::GameObject> root) {
  if (!rect) return;
  // Killed before the handle is overwritten, since the old slide could not be reached through it
  // afterwards. The second kill covers other tweens on the same rect.
  running.Kill();
  Engine::Tweens::Kill(rect);
  running = Engine::UiTweens::AnchoredPositionTo(rect, to, kSlideSeconds);
  running.SetEase(hideAtEnd ? Engine::Ease::InBack : Engine::Ease::OutBack).SetUnscaledTime(true);
  if (hideAtEnd) {
    // The callback holds its own reference and tests it, as the root may be destroyed during the
    // slide.
    running.OnComplete([root] {
      if (root) root->SetActive(false);
    });
  }
}

void ScrollToBottom(const Engine::Ref<Engine::Scrollbar>& scrollbar,
                    const Engine::Ref<Engine::ScrollRect>& scrollView) {
  // Layout is brought up to date first; otherwise the bottom would be set against the content's
  // old height.
  Engine::Canvas::ForceUpdateCanvases();
  if (scrollbar) scrollbar->SetValue(0.0f);
  if (scrollView) scrollView->SetVerticalNormalizedPosition(0.0f);
}

}  // namespace ChatLines

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::ChatLineView)
