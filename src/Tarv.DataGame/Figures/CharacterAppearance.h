#pragma once
// The figure of a character, assembled at run time from part prefabs: a base visual (whose
// AppearanceVisual names fifteen parts per side) placed under fifteen part sockets, a body
// part chosen by the profile variant and coloured by a colour text, a posed part and a
// two-sided part. Placed parts are children of the sockets, destroyed here when replaced, and
// each leases the assets it came from for as long as it lives.
// Two counters drop stale asynchronous work: LoadGeneration (every apply and every part
// change) guards AppearanceLoader::ApplyAsync; Version (clears, base visual changes and
// alternative requests) guards ApplyAlternativeAsync.
// Owned by: its GameObject. Thread: main thread.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/Figures/AppearanceVisual.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

class CharacterAppearance final : public Engine::Behaviour {
  ENGINE_COMPONENT(CharacterAppearance, Engine::Behaviour)
  ENGINE_FIELDS(hideBaseRenderer_, baseRenderer_, side_, posedSocket_, twoSidedSocket_,
                secondSideSocket_, partSocket1_, partSocket2_, partSocket3_, partSocket4_,
                partSocket5_, partSocket6_, partSocket7_, partSocket8_, partSocket9_, partSocket10_,
                partSocket11_, bodyRoot_, partSocket12_, partSocket13_, partSocket14_,
                partSocket15_, bodySocketB_, bodySocketA_)

 public:
  using ObjectRef = Engine::Ref<Engine::GameObject>;
  using SpriteRenderers = std::vector<Engine::Ref<Engine::SpriteRenderer>>;

  CharacterAppearance();

  // ---- Sockets (set in the prefab; setters for figures built in code) ----
  ObjectRef BodyRoot() const { return bodyRoot_; }
  ObjectRef BodySocketA() const { return bodySocketA_; }
  ObjectRef BodySocketB() const { return bodySocketB_; }
  ObjectRef PosedSocket() const { return posedSocket_; }
  ObjectRef TwoSidedSocket() const { return twoSidedSocket_; }
  ObjectRef SecondSideSocket() const { return secondSideSocket_; }
  // Part socket k, 1 .. 15 (ArgumentOutOfRangeError otherwise).
  ObjectRef PartSocket(std::int32_t k) const;
  void SetPartSocket(std::int32_t k, ObjectRef socket);
  void SetBodySockets(ObjectRef bodyRoot, ObjectRef socketA, ObjectRef socketB);
  void SetPosedSocket(ObjectRef socket) { posedSocket_ = std::move(socket); }
  void SetTwoSidedSockets(ObjectRef first, ObjectRef second);
  void SetBaseRenderer(Engine::Ref<Engine::Renderer> renderer, bool hideOnVariant);
  ObjectRef BodyChildA() const { return bodyChildA_; }
  void SetBodyChildA(ObjectRef child) { bodyChildA_ = std::move(child); }
  ObjectRef BodyChildB() const { return bodyChildB_; }
  void SetBodyChildB(ObjectRef child) { bodyChildB_ = std::move(child); }

  // ---- State ----
  const std::string& Side() const { return side_; }
  void SetSide(std::string side) { side_ = std::move(side); }
  const std::string& DisplayName() const { return displayName_; }
  ObjectRef BaseVisual() const { return baseVisual_; }
  ObjectRef CurrentVisual() const { return currentVisual_; }
  bool AlternativeActive() const { return alternativeActive_; }
  std::int32_t Version() const { return version_; }
  std::int32_t LoadGeneration() const { return loadGeneration_; }
  const std::string& Variant() const { return variant_; }
  const std::string& BodyColours() const { return bodyColours_; }
  ObjectRef BodyPartInstance() const { return bodyPartInstance_; }
  ObjectRef PosedPartInstance() const { return posedPartInstance_; }
  ObjectRef TwoSidedFirst() const { return twoSidedFirst_; }
  ObjectRef TwoSidedSecond() const { return twoSidedSecond_; }
  ObjectRef PartInstance(std::int32_t k) const;
  // The fifteen slots in the order 1 .. 7, 11, 8, 9, 10, 12 .. 15; empty slots included.
  std::vector<ObjectRef> GetPartInstances() const;
  // BodySocketB for the variant B, else BodySocketA.
  ObjectRef GetBodySocket() const;
  // DisplayName + separator + the name without any clone suffix.
  std::string PartObjectName(std::string_view name) const;

  // ---- Loads ----
  // LoadGeneration + 1; answers the new value.
  std::int32_t BeginLoad() { return ++loadGeneration_; }
  bool IsCurrentLoad(std::int32_t generation) const { return generation == loadGeneration_; }

  // ---- Dressing ----
  // Shows the body form of the variant (the body root and both forms must exist:
  // NullReferenceError otherwise).
  void SetVariant(std::string variant);
  // Stores the text and recolours a placed body part.
  void SetBodyColours(std::string colours);
  // Replaces the body part; none removes it.
  void SetBodyPart(const ObjectRef& prefab);
  // The base visual, with the parts of the alternative when one is given.
  void SetBaseVisual(const ObjectRef& visual, const ObjectRef& alternative);
  void SetBaseVisualDirect(const ObjectRef& visual);
  // Back to the base visual's own parts; nothing unless an alternative is shown.
  void RevertToBase();
  // Loads the base visual's alternative for the key and shows it; a blank key reverts, a
  // missing alternative warns and reverts. Dropped when the base visual changed meanwhile.
  static Engine::Task<void> ApplyAlternativeAsync(Engine::Ref<CharacterAppearance> appearance,
                                                  std::string key);
  void SetTwoSidedPart(const ObjectRef& prefab);
  // None removes the posed part.
  void SetPosedPart(const ObjectRef& prefab);
  // Re-place one group of parts from a set (D: part 15, only with its socket).
  void PlaceGroupA(const PartSet& set);
  void PlaceGroupB(const PartSet& set);
  void PlaceGroupC(const PartSet& set);
  void PlaceGroupD(const PartSet& set);
  void PlaceGroupE(const PartSet& set);
  void PlaceGroupF(const PartSet& set);
  void PlaceGroupG(const PartSet& set);
  // Removes everything placed; a running apply is dropped.
  void ClearAll();
  void HideSecondSide();

  // ---- Sprites (each a new list) ----
  // The sprite renderers (with a sprite) of the active tagged objects under the figure.
  SpriteRenderers GetOwnSpriteRenderers() const;
  // The own ones and those of the body part, inactive included.
  SpriteRenderers GetPartSpriteRenderers() const;
  // The part ones and those of the two body forms, inactive included.
  SpriteRenderers GetAllSpriteRenderers() const;

 private:
  template <typename Self>
  static auto PartSocketSlot(Self& self, std::int32_t k) -> decltype(&self.partSocket1_);

  void RebuildFromVisual(const ObjectRef& visual, const std::string& name);
  void PlacePart(const PartSet& set, std::int32_t k);
  void PlaceOptionalPart(const PartSet& set, std::int32_t k);
  // Instantiates a prefab under a parent and leases the given assets to the instance.
  ObjectRef Place(const ObjectRef& prefab, const ObjectRef& parent,
                  std::initializer_list<ObjectRef> leased);
  static void TagSpriteRenderers(const ObjectRef& instance);
  static void HidePlaceholder(const ObjectRef& parent);

  // ---- Serialized ----
  bool hideBaseRenderer_ = false;
  Engine::Ref<Engine::Renderer> baseRenderer_;
  std::string side_;
  ObjectRef posedSocket_;
  ObjectRef twoSidedSocket_;
  ObjectRef secondSideSocket_;
  ObjectRef partSocket1_, partSocket2_, partSocket3_, partSocket4_, partSocket5_, partSocket6_,
      partSocket7_, partSocket8_, partSocket9_, partSocket10_, partSocket11_;
  ObjectRef bodyRoot_;
  ObjectRef partSocket12_, partSocket13_, partSocket14_, partSocket15_;
  ObjectRef bodySocketB_;
  ObjectRef bodySocketA_;

  // ---- Run time ----
  std::string displayName_;
  ObjectRef baseVisual_;
  ObjectRef currentVisual_;
  bool alternativeActive_ = false;
  std::int32_t version_ = 0;
  ObjectRef posedPartInstance_;
  ObjectRef bodyPartInstance_;
  std::string bodyColours_;
  std::array<ObjectRef, PartSet::kPartCount> partInstances_;
  ObjectRef twoSidedFirst_;
  ObjectRef twoSidedSecond_;
  std::string variant_;
  std::int32_t loadGeneration_ = 0;
  ObjectRef bodyChildB_;
  ObjectRef bodyChildA_;
};

}  // namespace Tarv::DataGame
