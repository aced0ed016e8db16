#pragma once
// The part prefabs a base visual dresses a character in: AppearanceVisual sits on every base
// visual prefab (and on every alternative of one) and names fifteen part prefabs for each of
// two sides. CharacterAppearance places them under its part sockets.
// Owned by: its GameObject (PartSet: the AppearanceVisual holding it). Thread: main thread.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

// Part k goes under part socket k. Part15 is optional, as its socket is.
struct PartSet {
  ENGINE_STRUCT_FIELDS(Part1, Part2, Part3, Part4, Part5, Part6, Part7, Part8, Part9, Part10,
                       Part11, Part12, Part13, Part14, Part15)
  static constexpr std::int32_t kPartCount = 15;

  Engine::Ref<Engine::GameObject> Part1, Part2, Part3, Part4, Part5, Part6, Part7, Part8, Part9,
      Part10, Part11, Part12, Part13, Part14, Part15;

  bool HasExtraPart() const { return static_cast<bool>(Part15); }
  // Part k, 1 .. 15 (ArgumentOutOfRangeError otherwise).
  const Engine::Ref<Engine::GameObject>& Part(std::int32_t k) const;
  Engine::Ref<Engine::GameObject>& Part(std::int32_t k);
};

class AppearanceVisual final : public Engine::Behaviour {
  ENGINE_COMPONENT(AppearanceVisual, Engine::Behaviour)
  ENGINE_FIELDS(variant_, partSetForSideB_, partSetForOtherSides_)

 public:
  AppearanceVisual() = default;

  // The variant text of the record the visual is linked to.
  const std::string& Variant() const { return variant_; }
  void SetVariant(std::string variant) { variant_ = std::move(variant); }
  bool IsVariantB() const;
  // The side B set for the side key B, the other set for any other side.
  const PartSet& GetPartSet(std::string_view side) const;
  PartSet& PartSetForSideB() { return partSetForSideB_; }
  PartSet& PartSetForOtherSides() { return partSetForOtherSides_; }

 private:
  std::string variant_;
  PartSet partSetForSideB_;
  PartSet partSetForOtherSides_;
};

}  // namespace Tarv::DataGame
