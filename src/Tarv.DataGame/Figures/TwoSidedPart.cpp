#include "Tarv.DataGame/Figures/TwoSidedPart.h"

#include "Tarv.DataGame/DataGameTexts.h"

namespace Tarv::DataGame {

void TwoSidedPart::Set(Engine::Ref<Engine::GameObject> sideA, Engine::Ref<Engine::GameObject> sideB,
                       bool twoSided) {
  sideAObject_ = std::move(sideA);
  sideBObject_ = std::move(sideB);
  isTwoSided_ = twoSided;
}

void TwoSidedPart::SetSide(std::string_view side) {
  // At once, not at the frame's end: the figure's sprites are gathered right after dressing.
  if (side == DataGameTexts::kFacingTextA && sideAObject_) {
    Engine::Object::DestroyImmediate(sideBObject_);
    sideAObject_->SetActive(true);
  } else if (side == DataGameTexts::kFacingTextB && sideBObject_) {
    Engine::Object::DestroyImmediate(sideAObject_);
    sideBObject_->SetActive(true);
  }
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::TwoSidedPart)
