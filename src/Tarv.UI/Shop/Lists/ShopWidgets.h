#pragma once
// The small views the shop screens are built from (with the catalogue cell,
// Kit/Cells/ProgressItemCell.h): the detail view of one definition (DefinitionDetailView), a badge
// whose sprite follows a category key (KeyedSpriteBadge) and a label of one amount
// (AmountLabel). Every reference is optional: a document leaves out what it does not show.
// Owned by: their GameObjects. Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Cells/ProgressItemCell.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

class DefinitionDetailView final : public Engine::Behaviour {
  ENGINE_COMPONENT(DefinitionDetailView, Engine::Behaviour)
  ENGINE_FIELDS(icon_, firstValue_, secondValue_, thirdValue_, description_, signedValue_,
                positiveObject_, negativeObject_)

 public:
  DefinitionDetailView() = default;

  // The icon, the first value (Value) and two further ones (Grade, RequiredLevel) as decimal
  // texts, the description, and the sell price as its magnitude with the sign object of its
  // sign. An absent definition changes nothing.
  void Set(const Engine::Ref<Data::DataDefinition>& definition);

  const Engine::Ref<Engine::Text>& FirstValue() const { return firstValue_; }
  const Engine::Ref<Engine::Text>& Description() const { return description_; }

 private:
  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::Text> firstValue_;
  Engine::Ref<Engine::Text> secondValue_;
  Engine::Ref<Engine::Text> thirdValue_;
  Engine::Ref<Engine::Text> description_;
  Engine::Ref<Engine::Text> signedValue_;
  Engine::Ref<Engine::GameObject> positiveObject_;
  Engine::Ref<Engine::GameObject> negativeObject_;
};

struct KeyedSprite {
  ENGINE_STRUCT_FIELDS(key, sprite, label)
  std::string key;
  Engine::Ref<Engine::Sprite> sprite;
  // The category's name for a player (empty: the label is left as it is).
  std::string label;
};

class KeyedSpriteBadge final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyedSpriteBadge, Engine::Behaviour)
  ENGINE_FIELDS(image_, sprites_, label_)

 public:
  KeyedSpriteBadge() = default;

  // The sprite (when the entry has one) and the label text kept for the key; a key the badge
  // does not keep changes nothing.
  void SetKey(const std::string& key);

  const Engine::Ref<Engine::Text>& Label() const { return label_; }

 private:
  Engine::Ref<Engine::Image> image_;
  std::vector<KeyedSprite> sprites_;
  // Shows the entry's label (optional).
  Engine::Ref<Engine::Text> label_;
};

class AmountLabel final : public Engine::Behaviour {
  ENGINE_COMPONENT(AmountLabel, Engine::Behaviour)
  ENGINE_FIELDS(text_)

 public:
  AmountLabel() = default;

  // The value in decimal (a minus sign, no grouping).
  void SetValue(std::int64_t value);

  const Engine::Ref<Engine::Text>& Text() const { return text_; }

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Text> text_;
};

}  // namespace Tarv::UI
