#pragma once
// The stat bubble over one opposing unit on the online battle board: two value pairs and up to
// four skill icons. It sits among the unit view's children, hidden until the HUD fills it.
// Owned by: its GameObject (under the unit view). Thread: main thread.

#include <cstdint>
#include <vector>

#include "engine/content/ScriptableObject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class UnitStatBubble final : public Engine::Behaviour {
  ENGINE_COMPONENT(UnitStatBubble, Engine::Behaviour)
  ENGINE_FIELDS(firstPair_, secondPair_, icons_)

 public:
  static constexpr std::size_t kMaxIcons = 4;

  UnitStatBubble() = default;

  void SetAnchorIndex(std::int32_t index) { anchorIndex_ = index; }
  std::int32_t AnchorIndex() const { return anchorIndex_; }
  // Shows the values as "a/b" and "c/d" with the given icons (at most four).
  void Show(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
            const std::vector<Engine::Ref<Engine::ScriptableObject>>& icons);
  // The skill definitions' icons, in order; the other icon places hide.
  void SetIcons(const std::vector<Engine::Ref<Engine::ScriptableObject>>& definitions);
  void Hide();

  std::size_t IconCount() const { return iconCount_; }
  void SetParts(Engine::Ref<Engine::Text> firstPair, Engine::Ref<Engine::Text> secondPair,
                std::vector<Engine::Ref<Engine::Image>> icons);

 private:
  Engine::Ref<Engine::Text> firstPair_;
  Engine::Ref<Engine::Text> secondPair_;
  std::vector<Engine::Ref<Engine::Image>> icons_;
  std::int32_t anchorIndex_ = 0;
  std::size_t iconCount_ = 0;
};

}  // namespace Tarv::UI
