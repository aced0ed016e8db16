/*
 * Gives numbered access to the fifteen parts of a PartSet and picks the set for a side. Both Part
 * overloads go through Member, which checks the number before the table is read.
 */
#include "Tarv.DataGame/Figures/AppearanceVisual.h"

#include <array>
#include <string>

#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame {
namespace {

using PartMember = Engine::Ref<Engine::GameObject> PartSet::*;
// Position is part number minus one, so part 15 is entry 14; a new order here would send parts to
// the wrong sockets.
constexpr std::array<PartMember, PartSet::kPartCount> kParts{
    &PartSet::Part1,  &PartSet::Part2,  &PartSet::Part3,  &PartSet::Part4,  &PartSet::Part5,
    &PartSet::Part6,  &PartSet::Part7,  &PartSet::Part8,  &PartSet::Part9,  &PartSet::Part10,
    &PartSet::Part11, &PartSet::Part12, &PartSet::Part13, &PartSet::Part14, &PartSet::Part15};

PartMember Member(std::int32_t k) {
  if (k < 1 || k > PartSet::kPartCount) {
    throw Engine::ArgumentOutOfRangeError("PartSet::Part: part " + std::to_string(k) +
                                          " is not one of 1 to 15");
  }
  return kParts[static_cast<std::size_t>(k - 1)];
}

}  // namespace

const Engine::Ref<Engine::GameObject>& PartSet::Part(std::int32_t k) const {
  return this->*Member(k);
}

Engine::Ref<Engine::GameObject>& PartSet::Part(std::int32_t k) { return this->*Member(k); }

bool AppearanceVisual::IsVariantB() const { return variant_ == DataGameTexts::kVariantB; }

const PartSet& AppearanceVisual::GetPartSet(std::string_view side) const {
  // Side texts are not validated: an unknown one silently gets the set for other sides.
  return side == DataGameTexts::kSideKeyB ? partSetForSideB_ : partSetForOtherSides_;
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::AppearanceVisual)
