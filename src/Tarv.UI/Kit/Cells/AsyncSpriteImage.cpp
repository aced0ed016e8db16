/*
 * Fills an icon and an amount label from a definition fetched asynchronously. Each fill and each
 * Clear raises generation_, and a fill compares its own number after the await before it writes.
 * The icon needs a live definition; the label needs none.
 */
#include "Tarv.UI/Kit/Cells/AsyncSpriteImage.h"

#include <optional>
#include <utility>

#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Cells/CellTexts.h"
#include "engine/scene/Math/ColorUtility.h"

namespace Tarv::UI {
namespace {

namespace Texts = CellTexts;

// With 5 required, 3 held gives the shortfall colour and 5 held the enough colour. Colour text
// that does not parse falls back to white.
Engine::Color AmountColour(std::int64_t required, std::int64_t held) {
  if (required == 0) return Engine::Color::White();
  const std::string_view html = held < required ? Texts::kShortfallColour : Texts::kEnoughColour;
  return Engine::ColorUtility::ParseHtmlString(html).value_or(Engine::Color::White());
}

}  // namespace

void AsyncSpriteImage::Clear() {
  // Raised before the label check, so a pending fill is dropped even without a label.
  ++generation_;
  if (!amountLabel_) return;
  amountLabel_->SetText(std::string(Texts::kClearedAmount));
  amountLabel_->SetColor(Engine::Color::White());
}

Engine::Task<void> AsyncSpriteImage::SetSpriteAsync(std::string id, std::int64_t required,
                                                    std::int64_t held) {
  Engine::Ref<AsyncSpriteImage> self(this);
  const std::uint64_t generation = ++generation_;
  auto definition = co_await Services::ContentGetters::GetStackableDefinitionAsync(std::move(id));
  // self is tested first, since the component may be destroyed during the await.
  if (!self || self->generation_ != generation) co_return;
  if (definition && definition->IsAlive() && self->image_) {
    self->image_->SetSprite(definition->Icon);
  }
  if (self->amountLabel_) {
    self->amountLabel_->SetText(std::to_string(required));
    self->amountLabel_->SetColor(AmountColour(required, held));
  }
}

Engine::Task<void> AsyncSpriteImage::SetFromEntryAsync(const Managers::InventoryEntry& entry) {
  Engine::Ref<AsyncSpriteImage> self(this);
  const std::uint64_t generation = ++generation_;
  // Copied before the await: the caller's entry may be gone when the coroutine resumes.
  const std::int64_t amount = entry.Amount;
  auto definition = co_await Services::ContentGetters::GetStackableDefinitionAsync(entry.Id);
  if (!self || self->generation_ != generation) co_return;
  if (definition && definition->IsAlive() && self->image_) {
    self->image_->SetSprite(definition->Icon);
  }
  if (self->amountLabel_) self->amountLabel_->SetText(std::to_string(amount));
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::AsyncSpriteImage)
