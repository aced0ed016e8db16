/*
 * Places part prefabs under a figure's sockets, replaces them and gathers their sprites. A visual
 * passes through RebuildFromVisual, which picks the part set for the current side, and PlacePart,
 * which swaps one instance; body, two-sided and posed parts have setters of their own. Two
 * counters guard asynchronous work: the load generation lets a pending AppearanceLoader apply
 * notice a change, and the version does so for a pending alternative. SetVariant has to come
 * before SetBodyPart, because the body socket depends on the variant.
 */
#include "Tarv.DataGame/Figures/CharacterAppearance.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Rendering/SpriteGlowMember.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.DataGame/Figures/OperationLeaseScope.h"
#include "Tarv.DataGame/Figures/SidePose.h"
#include "Tarv.DataGame/Figures/TwoSidedPart.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {
namespace {

using ObjectRef = CharacterAppearance::ObjectRef;
namespace Texts = DataGameTexts;

// The order in which rebuilds place, clears destroy and GetPartInstances lists the parts.
constexpr std::array<std::int32_t, PartSet::kPartCount> kPartOrder{1, 2, 3,  4,  5,  6,  7, 11,
                                                                   8, 9, 10, 12, 13, 14, 15};

// Replaced parts go at once, not at the frame's end, so that the sprites gathered right after
// a change are the new parts' only.
void DestroyPart(ObjectRef& slot) {
  if (slot) Engine::Object::DestroyImmediate(slot);
}

void Deactivate(const ObjectRef& object) {
  if (object) object->SetActive(false);
}

// Empty for a missing parent as well as a missing child, so its result can go straight to
// Deactivate, which ignores empty references.
ObjectRef ChildNamed(const ObjectRef& parent, std::string_view name) {
  if (!parent) return {};
  Engine::Ref<Engine::Transform> child = parent->GetTransform()->Find(name);
  return child ? child->GetGameObject() : ObjectRef();
}

// Renderers without a sprite are left out. The search for duplicates matters because the gathered
// trees can overlap, for instance when the body part hangs below a body child.
void AddUnique(CharacterAppearance::SpriteRenderers& list,
               const Engine::Ref<Engine::SpriteRenderer>& renderer) {
  if (!renderer || !renderer->Sprite()) return;
  if (std::find(list.begin(), list.end(), renderer) != list.end()) return;
  list.push_back(renderer);
}

void AddAllUnder(CharacterAppearance::SpriteRenderers& list, const ObjectRef& root) {
  if (!root) return;
  // Inactive objects are included here, unlike in GetOwnSpriteRenderers.
  for (const auto& renderer : root->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
    AddUnique(list, renderer);
  }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty search text would be found at every position, and the loop might never end.
  if (from.empty()) return text;
  std::size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Continues behind the inserted text, so a replacement that contains the search text is not
    // replaced again. Removing "x" from "axbx" cuts at 1, goes on from 1, cuts at 2 and leaves
    // "ab".
    at += to.size();
  }
  return text;
}

}  // namespace

CharacterAppearance::CharacterAppearance() : side_(Texts::kSideKeyA) {}

// ---- Sockets ----

// Socket k of 1 to 15, checked; const or not as the appearance is.
template <typename Self>
auto CharacterAppearance::PartSocketSlot(Self& self, std::int32_t k)
    -> decltype(&self.partSocket1_) {
  // Pointers to the members, not copies, so that SetPartSocket can write through the result.
  // Socket k is entry k - 1.
  const std::array sockets{&self.partSocket1_,  &self.partSocket2_,  &self.partSocket3_,
                           &self.partSocket4_,  &self.partSocket5_,  &self.partSocket6_,
                           &self.partSocket7_,  &self.partSocket8_,  &self.partSocket9_,
                           &self.partSocket10_, &self.partSocket11_, &self.partSocket12_,
                           &self.partSocket13_, &self.partSocket14_, &self.partSocket15_};
  static_assert(sockets.size() == PartSet::kPartCount);
  if (k < 1 || k > PartSet::kPartCount) {
    throw Engine::ArgumentOutOfRangeError("CharacterAppearance: part socket " + std::to_string(k) +
                                          " is not one of 1 to 15");
  }
  return sockets[static_cast<std::size_t>(k - 1)];
}

ObjectRef CharacterAppearance::PartSocket(std::int32_t k) const {
  return *PartSocketSlot(*this, k);
}

void CharacterAppearance::SetPartSocket(std::int32_t k, ObjectRef socket) {
  *PartSocketSlot(*this, k) = std::move(socket);
}

void CharacterAppearance::SetBodySockets(ObjectRef bodyRoot, ObjectRef socketA, ObjectRef socketB) {
  bodyRoot_ = std::move(bodyRoot);
  bodySocketA_ = std::move(socketA);
  bodySocketB_ = std::move(socketB);
}

void CharacterAppearance::SetTwoSidedSockets(ObjectRef first, ObjectRef second) {
  twoSidedSocket_ = std::move(first);
  secondSideSocket_ = std::move(second);
}

// Only records the choice; the renderer is switched off by the next SetVariant.
void CharacterAppearance::SetBaseRenderer(Engine::Ref<Engine::Renderer> renderer,
                                          bool hideOnVariant) {
  baseRenderer_ = std::move(renderer);
  hideBaseRenderer_ = hideOnVariant;
}

// ---- State ----

ObjectRef CharacterAppearance::PartInstance(std::int32_t k) const {
  if (k < 1 || k > PartSet::kPartCount) {
    throw Engine::ArgumentOutOfRangeError("CharacterAppearance: part " + std::to_string(k) +
                                          " is not one of 1 to 15");
  }
  return partInstances_[static_cast<std::size_t>(k - 1)];
}

// Fifteen entries, empty ones included, in kPartOrder and not by number: entry 7 is part 11 and
// entry 8 is part 8. Use PartInstance to reach a part by its number.
std::vector<ObjectRef> CharacterAppearance::GetPartInstances() const {
  std::vector<ObjectRef> instances;
  instances.reserve(kPartOrder.size());
  for (std::int32_t k : kPartOrder)
    instances.push_back(partInstances_[static_cast<std::size_t>(k - 1)]);
  return instances;
}

// Read at the moment of placing; a later change of variant does not move a body part that is
// already placed.
ObjectRef CharacterAppearance::GetBodySocket() const {
  return variant_ == Texts::kVariantB ? bodySocketB_ : bodySocketA_;
}

// The lead is the base visual's name even while an alternative supplies the parts, since
// SetBaseVisual passes that name on.
std::string CharacterAppearance::PartObjectName(std::string_view name) const {
  return displayName_ + std::string(Texts::kPartNameSeparator) +
         ReplaceAll(std::string(name), Texts::kCloneSuffix, Texts::kEmptyText);
}

// ---- Dressing ----

void CharacterAppearance::SetVariant(std::string variant) {
  // Switched off before the checks below, so it is off even when this throws. SetTwoSidedPart
  // turns it on again for a two-sided prefab.
  Deactivate(secondSideSocket_);
  if (!bodyRoot_) throw Engine::NullReferenceError("CharacterAppearance::SetVariant: no body root");
  bodyChildB_ = ChildNamed(bodyRoot_, Texts::kBodyVariantBChild);
  bodyChildA_ = ChildNamed(bodyRoot_, Texts::kBodyVariantAChild);
  // Both children are required before the variant changes: on an error the old variant text and
  // the active states of both children remain.
  if (!bodyChildB_ || !bodyChildA_) {
    throw Engine::NullReferenceError(
        "CharacterAppearance::SetVariant: the body root lacks the child '" +
        std::string(!bodyChildB_ ? Texts::kBodyVariantBChild : Texts::kBodyVariantAChild) + "'");
  }
  if (hideBaseRenderer_ && baseRenderer_) baseRenderer_->SetEnabled(false);
  variant_ = std::move(variant);
  // Any text other than the variant B text shows child A.
  const bool isB = variant_ == Texts::kVariantB;
  bodyChildB_->SetActive(isB);
  bodyChildA_->SetActive(!isB);
  Deactivate(ChildNamed(bodyRoot_, Texts::kPlaceholderChildName));
}

void CharacterAppearance::SetBodyColours(std::string colours) {
  // Stored even without a body part, for SetBodyPart to use later. No counter moves, so a running
  // load is not dropped by a change of colour.
  bodyColours_ = std::move(colours);
  if (!bodyPartInstance_) return;
  if (Engine::Ref<AppearancePart> part = bodyPartInstance_->GetComponent<AppearancePart>()) {
    part->SetColours(bodyColours_);
  }
}

void CharacterAppearance::SetBodyPart(const ObjectRef& prefab) {
  // Marks a pending apply as overtaken, so that it cannot put its older parts over this one. An
  // apply calling this itself has made its last check by then.
  ++loadGeneration_;
  DestroyPart(bodyPartInstance_);
  bodyPartInstance_ = {};
  // An empty prefab is the way to take the part off.
  if (!prefab) return;
  bodyPartInstance_ = Place(prefab, GetBodySocket(), {prefab});
  if (Engine::Ref<AppearancePart> part = bodyPartInstance_->GetComponent<AppearancePart>()) {
    part->SetColourText(bodyColours_);
    part->ApplyColours();
  }
}

// The base visual is remembered even when the alternative is shown, so that RevertToBase can
// rebuild it without a load. The new version makes a pending ApplyAlternativeAsync drop its
// result.
void CharacterAppearance::SetBaseVisual(const ObjectRef& visual, const ObjectRef& alternative) {
  baseVisual_ = visual;
  ++loadGeneration_;
  ++version_;
  alternativeActive_ = static_cast<bool>(alternative);
  const std::string name = visual ? visual->Name() : std::string();
  RebuildFromVisual(alternativeActive_ ? alternative : visual, name);
}

void CharacterAppearance::SetBaseVisualDirect(const ObjectRef& visual) {
  ++loadGeneration_;
  ++version_;
  baseVisual_ = visual;
  alternativeActive_ = false;
  RebuildFromVisual(visual, visual ? visual->Name() : std::string());
}

void CharacterAppearance::RevertToBase() {
  // Without an alternative nothing is rebuilt and neither counter moves.
  if (!alternativeActive_) return;
  ++loadGeneration_;
  ++version_;
  alternativeActive_ = false;
  RebuildFromVisual(baseVisual_, baseVisual_ ? baseVisual_->Name() : std::string());
}

Engine::Task<void> CharacterAppearance::ApplyAlternativeAsync(
    Engine::Ref<CharacterAppearance> appearance, std::string key) {
  if (!appearance || !appearance->baseVisual_) co_return;
  // Counted up before the key is looked at, so a blank key also cancels an alternative still
  // loading, even when RevertToBase has nothing to undo.
  const std::int32_t version = ++appearance->version_;
  if (Engine::Utf8::IsNullOrWhiteSpace(key)) {
    appearance->RevertToBase();
    co_return;
  }
  OperationLeaseScope leases;
  // Kept to recognise a change of base visual during the wait. Until the load ends the figure goes
  // on showing its present parts.
  const ObjectRef base = appearance->baseVisual_;
  const std::string baseName = base->Name();
  const ObjectRef found = co_await AppearanceContent::Current().LoadJoined(baseName, key);
  // Of two calls taking versions 5 and 6, the first finds 6 when its load ends and stops,
  // whichever load ends first. The appearance is tested before its members because it may be gone
  // after the wait.
  if (!appearance || appearance->version_ != version || appearance->baseVisual_ != base) co_return;
  // A key without an asset is no error: the figure falls back to its base parts with a warning.
  if (!found) {
    Engine::Debug::LogWarning(std::string(Texts::kWarnAlternativeLead) + key +
                                  std::string(Texts::kWarnAlternativeMiddle) + baseName +
                                  std::string(Texts::kWarnAlternativeTail),
                              appearance.Get());
    appearance->RevertToBase();
    co_return;
  }
  // Moves the load generation as well, so a full apply still waiting is dropped in favour of this
  // alternative.
  appearance->SetBaseVisual(base, found);
}

void CharacterAppearance::SetTwoSidedPart(const ObjectRef& prefab) {
  ++loadGeneration_;
  DestroyPart(twoSidedFirst_);
  DestroyPart(twoSidedSecond_);
  twoSidedFirst_ = {};
  twoSidedSecond_ = {};
  // Hidden even when no prefab follows, so taking the part off leaves the socket bare rather than
  // showing the placeholder.
  Deactivate(ChildNamed(twoSidedSocket_, Texts::kPlaceholderChildName));
  if (!prefab) return;
  twoSidedFirst_ = Place(prefab, twoSidedSocket_, {prefab});
  Engine::Ref<TwoSidedPart> first = twoSidedFirst_->GetComponent<TwoSidedPart>();
  // A prefab without the component, or one that is not two-sided, gets a single instance, and the
  // second socket keeps its active state.
  if (!first || !first->IsTwoSided()) return;
  first->SetSide(Texts::kFacingTextA);
  if (!secondSideSocket_) return;
  // SetVariant or HideSecondSide may have switched the socket off. The second instance comes from
  // the same prefab and differs by the facing text it is given.
  secondSideSocket_->SetActive(true);
  Deactivate(ChildNamed(secondSideSocket_, Texts::kPlaceholderChildName));
  twoSidedSecond_ = Place(prefab, secondSideSocket_, {prefab});
  if (Engine::Ref<TwoSidedPart> second = twoSidedSecond_->GetComponent<TwoSidedPart>()) {
    second->SetSide(Texts::kFacingTextB);
  }
}

void CharacterAppearance::SetPosedPart(const ObjectRef& prefab) {
  ++loadGeneration_;
  DestroyPart(posedPartInstance_);
  posedPartInstance_ = {};
  if (!prefab) return;
  posedPartInstance_ = Place(prefab, posedSocket_, {prefab});
  // The tags make the posed part show up in GetOwnSpriteRenderers; the body part gets none here
  // and is gathered separately.
  TagSpriteRenderers(posedPartInstance_);
  if (Engine::Ref<SidePose> pose = posedPartInstance_->GetComponent<SidePose>()) pose->Apply(side_);
}

// The groups A to G split the fifteen parts without overlap, so a caller can replace some and
// leave the rest. They move neither counter and name the instances after the visual last shown.
void CharacterAppearance::PlaceGroupA(const PartSet& set) {
  for (std::int32_t k : {1, 2, 3}) PlacePart(set, k);
}
void CharacterAppearance::PlaceGroupB(const PartSet& set) {
  for (std::int32_t k : {4, 5, 6}) PlacePart(set, k);
}
void CharacterAppearance::PlaceGroupC(const PartSet& set) { PlacePart(set, 7); }
// Goes through the optional path, so a figure without socket 15 gives no warning.
void CharacterAppearance::PlaceGroupD(const PartSet& set) { PlaceOptionalPart(set, 15); }
void CharacterAppearance::PlaceGroupE(const PartSet& set) { PlacePart(set, 11); }
void CharacterAppearance::PlaceGroupF(const PartSet& set) {
  for (std::int32_t k : {8, 9, 10}) PlacePart(set, k);
}
void CharacterAppearance::PlaceGroupG(const PartSet& set) {
  for (std::int32_t k : {12, 13, 14}) PlacePart(set, k);
}

// Both counters move, so neither a pending apply nor a pending alternative can dress the figure
// again afterwards. Both body children are hidden until SetVariant shows one, and without a base
// visual ApplyAlternativeAsync returns at once.
void CharacterAppearance::ClearAll() {
  ++loadGeneration_;
  Deactivate(bodyChildB_);
  Deactivate(bodyChildA_);
  ++version_;
  baseVisual_ = {};
  currentVisual_ = {};
  DestroyPart(bodyPartInstance_);
  DestroyPart(posedPartInstance_);
  DestroyPart(twoSidedFirst_);
  DestroyPart(twoSidedSecond_);
  for (std::int32_t k : kPartOrder) DestroyPart(partInstances_[static_cast<std::size_t>(k - 1)]);
}

// Hides the socket only; the second instance stays below it.
void CharacterAppearance::HideSecondSide() { Deactivate(secondSideSocket_); }

// ---- Sprites ----

CharacterAppearance::SpriteRenderers CharacterAppearance::GetOwnSpriteRenderers() const {
  SpriteRenderers list;
  // Finds active objects only, by the tag that TagSpriteRenderers puts on placed parts; a tagged
  // object without a sprite is skipped.
  for (const auto& tag : GetComponentsInChildren<Core::SpriteGlowMember>(false)) {
    Engine::Ref<Engine::SpriteRenderer> renderer = tag->GetComponent<Engine::SpriteRenderer>();
    if (renderer && renderer->Sprite()) list.push_back(renderer);
  }
  return list;
}

CharacterAppearance::SpriteRenderers CharacterAppearance::GetPartSpriteRenderers() const {
  SpriteRenderers list = GetOwnSpriteRenderers();
  AddAllUnder(list, bodyPartInstance_);
  return list;
}

CharacterAppearance::SpriteRenderers CharacterAppearance::GetAllSpriteRenderers() const {
  SpriteRenderers list = GetPartSpriteRenderers();
  // Both variant children are searched, so the sprites of the hidden one are in the list too.
  AddAllUnder(list, bodyChildB_);
  AddAllUnder(list, bodyChildA_);
  return list;
}

// ---- Placing ----

void CharacterAppearance::RebuildFromVisual(const ObjectRef& visual, const std::string& name) {
  // Set before any placing, because PlacePart leases the current visual and names its instances
  // with the display name.
  currentVisual_ = visual;
  displayName_ = name;
  // With this empty set each placing call still destroys the old instance and then stops, so a
  // missing visual clears all fifteen parts.
  static const PartSet kNoParts;
  const PartSet* set = &kNoParts;
  if (visual) {
    if (Engine::Ref<AppearanceVisual> parts = visual->GetComponent<AppearanceVisual>()) {
      set = &parts->GetPartSet(side_);
    } else {
      // Content fault: the figure shows no parts rather than a stale set.
      Engine::Debug::LogWarning("CharacterAppearance: the visual '" + visual->Name() +
                                    "' has no AppearanceVisual; no parts are placed",
                                this);
    }
  }
  // A set held by the visual stays valid: placing instantiates parts, never the visual.
  const PartSet parts = *set;
  // Part 15 is placed after 7 and before 11, although GetPartInstances lists it last.
  for (std::int32_t k = 1; k <= 7; ++k) PlacePart(parts, k);
  PlaceOptionalPart(parts, 15);
  PlacePart(parts, 11);
  for (std::int32_t k : {8, 9, 10, 12, 13, 14}) PlacePart(parts, k);
}

// A missing socket is normal here: the old instance goes without the warning PlacePart would log.
void CharacterAppearance::PlaceOptionalPart(const PartSet& set, std::int32_t k) {
  if (PartSocket(k)) {
    PlacePart(set, k);
    return;
  }
  ObjectRef& slot = partInstances_[static_cast<std::size_t>(k - 1)];
  DestroyPart(slot);
  slot = {};
}

void CharacterAppearance::PlacePart(const PartSet& set, std::int32_t k) {
  ObjectRef& slot = partInstances_[static_cast<std::size_t>(k - 1)];
  // The old instance goes before the prefab and the socket are checked, so either one missing
  // leaves the slot empty rather than showing an outdated part.
  DestroyPart(slot);
  slot = {};
  const ObjectRef& prefab = set.Part(k);
  if (!prefab) return;
  const ObjectRef parent = PartSocket(k);
  if (!parent) {
    Engine::Debug::LogWarning("CharacterAppearance: part socket " + std::to_string(k) +
                                  " is not set; the part is not placed",
                              this);
    return;
  }
  // The leases are on the visuals that name the part, not on the part prefab itself. With an
  // alternative these are two different objects, the base and the alternative.
  ObjectRef instance = Place(prefab, parent, {baseVisual_, currentVisual_});
  slot = instance;
  // Runs after instantiation because PartObjectName strips the clone suffix from the instance's
  // name.
  instance->SetName(PartObjectName(instance->Name()));
  TagSpriteRenderers(instance);
  // Reached only once a part is in place, so a socket that gets none keeps its placeholder.
  HidePlaceholder(parent);
}

ObjectRef CharacterAppearance::Place(const ObjectRef& prefab, const ObjectRef& parent,
                                     std::initializer_list<ObjectRef> leased) {
  // Without its socket a part still belongs to the figure, never to the scene's root.
  const Engine::Ref<Engine::Transform> under = parent ? parent->GetTransform() : GetTransform();
  ObjectRef instance = Engine::Object::Instantiate(prefab, under, false);
  // The scope is obtained for the instance, apart from the OperationLeaseScope of the load, which
  // ends with that operation.
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::ForGameObject(instance);
  for (const ObjectRef& asset : leased) {
    // Empty entries are skipped, as PlacePart may pass an empty base visual when only an
    // alternative was given.
    if (asset) (void)scope->AddObject(Engine::Ref<Engine::Object>(asset.Get()));
  }
  return instance;
}

void CharacterAppearance::TagSpriteRenderers(const ObjectRef& instance) {
  // Renderers inactive at this moment get no tag, so activating them later does not by itself
  // bring them into GetOwnSpriteRenderers. An object already tagged is not tagged twice.
  for (const auto& renderer : instance->GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
    Engine::Ref<Engine::GameObject> owner = renderer->GetGameObject();
    if (!owner->GetComponent<Core::SpriteGlowMember>())
      owner->AddComponent<Core::SpriteGlowMember>();
  }
}

void CharacterAppearance::HidePlaceholder(const ObjectRef& parent) {
  Deactivate(ChildNamed(parent, Texts::kPlaceholderChildName));
  // The placeholder may sit beside the socket instead of below it, so the socket's parent is
  // searched as well; a socket without a parent ends the search.
  Engine::Ref<Engine::Transform> grand = parent->GetTransform()->Parent();
  if (grand) Deactivate(ChildNamed(grand->GetGameObject(), Texts::kPlaceholderChildName));
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::CharacterAppearance)
