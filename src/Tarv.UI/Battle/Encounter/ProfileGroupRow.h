#pragma once
// One row of the encounter list: a name, two prefixed labels (the required level and the
// count left), a lockable chip that is locked when the count is 0, and the icon of the
// row's group. Registered as ProfileGroupRow (the group panel owns GroupEntryRow).
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarv.UI/Battle/Catalogue/CataloguePager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI::Panels {

class ProfileGroupRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(ProfileGroupRow, Engine::Behaviour)
  ENGINE_FIELDS(nameLabel_, secondLabel_, thirdLabel_, chip_, groupIcon_, groupSprite1_,
                groupSprite2_, groupSprite3_, groupSprite4_)

 public:
  ProfileGroupRow() = default;

  // An unknown group key keeps the icon as it is.
  void Set(std::string_view name, std::string_view text, std::string_view groupKey,
           std::int32_t count);

  const Engine::Ref<LockableChip>& Chip() const { return chip_; }
  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& ThirdLabel() const { return thirdLabel_; }

 private:
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> secondLabel_;
  Engine::Ref<Engine::Text> thirdLabel_;
  Engine::Ref<LockableChip> chip_;
  Engine::Ref<Engine::Image> groupIcon_;
  Engine::Ref<Engine::Sprite> groupSprite1_;
  Engine::Ref<Engine::Sprite> groupSprite2_;
  Engine::Ref<Engine::Sprite> groupSprite3_;
  Engine::Ref<Engine::Sprite> groupSprite4_;
};

}  // namespace Tarv::UI::Panels
