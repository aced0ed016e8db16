/*
 * Turns a key into a display text or a sprite by linear search over small fixed tables, with a
 * fallback for unknown keys.
 */
#include "Tarv.UI/Kit/Controls/KeyedViews.h"

#include <cstddef>
#include <utility>

#include "engine/ui/Image.h"

namespace Tarv::UI {

namespace {

struct KeyedText {
  std::string_view key;
  std::string_view text;
};

// The picker keys the sheet shows as words.
constexpr KeyedText kDictionary[] = {
    {"guardian", "Guardian"}, {"seeker", "Seeker"}, {"wanderer", "Wanderer"}};

}  // namespace

std::string KeyedTextWidget::TextOf(std::string_view key) {
  for (const KeyedText& entry : kDictionary) {
    if (entry.key == key) return std::string(entry.text);
  }
  // An unknown key is shown as it is: "seeker" gives "Seeker", but "Seeker" itself matches nothing
  // and comes back unchanged.
  return std::string(key);
}

void KeyedTextWidget::SetKey(std::string_view key) {
  if (text_) text_->SetText(TextOf(key));
}

void KeyedSpriteView::SetKey(std::string_view key) {
  key_ = std::string(key);
  Engine::Ref<Engine::Sprite> chosen = defaultSprite_;
  const auto& keys = kKeyedSpriteKeys;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) {
      // Sprites pair with keys by position; a known key beyond the end of the list keeps the
      // default.
      if (i < sprites_.size()) chosen = sprites_[i];
      break;
    }
  }
  if (Engine::Ref<Engine::Image> image = GetComponent<Engine::Image>()) image->SetSprite(chosen);
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedTextWidget)
ENGINE_DEFINE_FIELDS(Tarv::UI::KeyedSpriteView)
