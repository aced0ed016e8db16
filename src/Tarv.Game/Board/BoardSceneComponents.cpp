/*
 * Switches a graphic's material, sets an image's alpha hit threshold and looks up objects by side
 * or kind for the scenes. The components share no state: they work on bound fields and on what
 * Initialise or Awake fetched. The material switch keeps its flag apart from what is shown, so a
 * changed flag takes effect once Apply runs, and a sorting order can be set after Awake has
 * fetched the group.
 */
#include "Tarv.Game/Board/BoardSceneComponents.h"

#include <string>

#include "Tarv.Game/Board/BoardTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/ui/Image.h"

namespace Tarv::Game::Board {

// ---- GraphicValueSwitch ----

void GraphicValueSwitch::Initialise() {
  // Read before Apply, which overwrites the material that the off state has to restore.
  captured_ = target_->Material();
  Apply();
}

bool GraphicValueSwitch::Toggle() {
  on_ = !on_;
  return on_;
}

void GraphicValueSwitch::Apply() { target_->SetMaterial(on_ ? alternative_ : captured_); }

// ---- AlphaHitImage ----

void AlphaHitImage::Awake() {
  Engine::Ref<Engine::Image> image = GetComponent<Engine::Image>();
  if (!image) {
    Engine::Debug::LogError(std::string(BoardTexts::kAlphaHitNoImage), this);
    return;
  }
  image->SetAlphaHitTestMinimumThreshold(kThreshold);
}

// ---- SideObjectLists ----

Engine::Ref<Engine::GameObject> SideObjectLists::Get(const std::string& side,
                                                     std::int32_t index) const {
  const bool second = side == BoardTexts::kSecondSideKey;
  // With an unknown side and index 7, element 0 of the first list is read; an empty first list
  // still throws below.
  if (side != BoardTexts::kFirstSideKey && !second) index = 0;
  const auto& list = second ? second_ : first_;
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    throw Engine::ArgumentOutOfRangeError("SideObjectLists::Get: index " + std::to_string(index) +
                                          " outside a list of " + std::to_string(list.size()));
  }
  return list[static_cast<std::size_t>(index)];
}

// ---- SortingAnchors ----

void SortingAnchors::Awake() { group_ = GetComponent<Engine::SortingGroup>(); }

Engine::Ref<Engine::GameObject> SortingAnchors::GetAnchor(std::int32_t kind) const {
  if (kind == 2) return second_;
  if (kind == 3) return third_;
  return first_;
}

void SortingAnchors::SetSortingOrder(std::int32_t order) { group_->SetSortingOrder(order); }

}  // namespace Tarv::Game::Board

ENGINE_DEFINE_FIELDS(Tarv::Game::Board::GraphicValueSwitch)
ENGINE_DEFINE_FIELDS(Tarv::Game::Board::SideObjectLists)
ENGINE_DEFINE_FIELDS(Tarv::Game::Board::SortingAnchors)
