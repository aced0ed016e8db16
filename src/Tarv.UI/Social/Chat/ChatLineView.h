#pragma once
// ChatLineView: one line of a chat list (sender name, number, badge, message and the two marks
// a flag switches), filled in place by the chat panels that pool it. ChatLines holds the shared
// list steps of both panels: which entries a pool of lines shows and the scroll tracking.
// Owned by: its GameObject (a copy of the line prefab in a panel's pool). Thread: main thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Tarv.Models/Wire/ChannelFeedEntry.h"
#include "Tarv.UI/Kit/Controls/Switchers.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class ChatLineView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ChatLineView, Engine::Behaviour)
  ENGINE_FIELDS(markA_, markB_, nameLabel_, numberLabel_, badgeSwitcher_, messageLabel_)

 public:
  ChatLineView() = default;

  // Activates the line when it is off, then fills it; mark A shows for a false flag, mark B
  // for a true one.
  void Set(std::string_view name, std::int32_t number, std::int32_t badge,
           std::string_view message, bool flag);
  // The same from a feed entry (name Text1, number Int2, badge Int3, flag Flag4, text Text5).
  void Set(const Models::ChannelFeedEntry& entry);

  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& NumberLabel() const { return numberLabel_; }
  const Engine::Ref<Engine::Text>& MessageLabel() const { return messageLabel_; }
  const Engine::Ref<Engine::GameObject>& MarkA() const { return markA_; }
  const Engine::Ref<Engine::GameObject>& MarkB() const { return markB_; }

 private:
  Engine::Ref<Engine::GameObject> markA_;
  Engine::Ref<Engine::GameObject> markB_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> numberLabel_;
  Engine::Ref<ChildSwitcher> badgeSwitcher_;
  Engine::Ref<Engine::Text> messageLabel_;
};

namespace ChatLines {

using Entries = std::vector<std::shared_ptr<Models::ChannelFeedEntry>>;

// Makes `count` inactive copies of the prefab under the parent (world position kept, unit
// scale, zero local position) and appends them to the pool.
void FillPool(std::vector<Engine::Ref<ChatLineView>>& pool, const Engine::Ref<ChatLineView>& prefab,
              const Engine::Ref<Engine::Transform>& parent, std::size_t count);

// The index of the first entry a pool of `poolSize` lines shows: the newest entries are kept
// when there are more entries than lines.
std::size_t FirstShown(std::size_t entryCount, std::size_t poolSize);

// Fills lines 0.. with entries FirstShown.. in order and deactivates every line after them
// (absent entries leave their line off). Answers the number of lines shown.
std::size_t Fill(const std::vector<Engine::Ref<ChatLineView>>& pool, const Entries& entries,
                 std::size_t first);

// The player's scroll position from a scrollbar value: away from the bottom above 0.
bool ScrolledAway(float value);

// The panel's slide of its own rect to `to` over 0.5 s on unscaled time (OutBack in, InBack
// out): the running slide is killed first, so an earlier hide cannot complete afterwards and
// switch the root off; a slide out switches the root off when it completes.
void Slide(Engine::Tween& running, const Engine::Ref<Engine::RectTransform>& rect, Engine::Vector2 to,
           bool hideAtEnd, Engine::Ref<Engine::GameObject> root);

// Forces the canvases and puts the list at its bottom.
void ScrollToBottom(const Engine::Ref<Engine::Scrollbar>& scrollbar,
                    const Engine::Ref<Engine::ScrollRect>& scrollView);

}  // namespace ChatLines

}  // namespace Tarv::UI
