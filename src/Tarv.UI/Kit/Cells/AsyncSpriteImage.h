#pragma once
// AsyncSpriteImage: one content item as an icon with an amount label. The requirement form
// (SetSpriteAsync) writes the required amount and colours it by whether the held amount is
// enough (white for a requirement of 0); the holding form (SetFromEntryAsync) writes an
// inventory entry's amount and leaves the colour. A missing definition keeps the sprite and
// still writes the label. Each call takes a generation: only the newest call on the component
// writes, so a slow first load can no longer overwrite a later one; Clear counts as a call.
// Failures of the content getter fault the returned task.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::Managers {
struct InventoryEntry;
}  // namespace Tarv::Managers

namespace Tarv::UI {

class AsyncSpriteImage final : public Engine::Behaviour {
  ENGINE_COMPONENT(AsyncSpriteImage, Engine::Behaviour)
  ENGINE_FIELDS(image_, amountLabel_)

 public:
  AsyncSpriteImage() = default;

  void Clear();
  Engine::Task<void> SetSpriteAsync(std::string id, std::int64_t required, std::int64_t held);
  Engine::Task<void> SetFromEntryAsync(const Managers::InventoryEntry& entry);

  void SetTargets(Engine::Ref<Engine::Image> image, Engine::Ref<Engine::Text> amountLabel) {
    image_ = std::move(image);
    amountLabel_ = std::move(amountLabel);
  }
  const Engine::Ref<Engine::Image>& IconImage() const { return image_; }
  const Engine::Ref<Engine::Text>& AmountLabel() const { return amountLabel_; }

 private:
  Engine::Ref<Engine::Image> image_;
  Engine::Ref<Engine::Text> amountLabel_;
  std::uint64_t generation_ = 0;
};

}  // namespace Tarv::UI
