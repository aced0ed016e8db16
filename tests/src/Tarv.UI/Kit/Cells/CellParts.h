/*
 * The cells under test are assembled here in code: Child and ChildWith hang named parts under an
 * object, and Assign writes them into the component's fields by name. The Make functions and
 * AddSlot share one order: switch the object off, add the component, fill its fields, switch it
 * on, so the component finds its parts when it wakes. They nest, a button holding two reward cells
 * and each cell holding a slot. World objects come from the TestWorld passed in, while sprites and
 * the base material stay with the caller.
 */
#pragma once
// Builds item slots, reward cells and icon cells part by part for the cell tests: every part
// is a child object named after its field, assigned through the component's declared fields
// before the component wakes (as a prefab would).
// Owned by: the test's world. Thread: the test's thread.

#include <string>

#include "Tarv.UI/Kit/Cells/ItemIconView.h"
#include "Tarv.UI/Kit/Lists/RewardCellButton.h"
#include "Tarv.UI/Kit/Cells/ItemSlotView.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Visuals/MaterialSwapCache.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/world/TestWorld.h"

namespace CellParts {

using Engine::GameObject;
using Engine::Ref;

// The RectTransform is added before parenting, and SetParent gets false so that the child keeps
// its local values instead of being adjusted to hold its world position.
inline Ref<GameObject> Child(Orlith::Testing::TestWorld& world, const Ref<GameObject>& parent,
                             const std::string& name) {
  Ref<GameObject> child = world.CreateObject(name);
  child->AddComponent<Engine::RectTransform>();
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

template <class T>
Ref<T> ChildWith(Orlith::Testing::TestWorld& world, const Ref<GameObject>& parent,
                 const std::string& name) {
  return Child(world, parent, name)->AddComponent<T>();
}

// F is deduced from the value, and it is also the type the field is looked up by, so pass exactly
// what the field is declared as. To empty a reference field, pass a typed empty Ref; a bare
// nullptr would ask for a field of the wrong type. The value is written straight into the field,
// so no setter of the component runs.
template <class F, class C>
void Assign(const Ref<C>& component, const std::string& field, F value) {
  F* slot = component->template FindField<F>(field);
  // A field that is not found stops the test here with its name, instead of the next line writing
  // through a null pointer.
  if (slot == nullptr) throw std::logic_error("no field " + field);
  *slot = std::move(value);
}

// Sprites made in the test, kept alive by the holder.
struct Sprites {
  // Make hands out plain Refs, so this holder has to outlive each component that still shows one
  // of its sprites.
  std::vector<std::shared_ptr<Engine::Texture2D>> textures;
  std::vector<std::shared_ptr<Engine::Sprite>> sprites;
  Ref<Engine::Sprite> Make() {
    auto texture = Engine::Texture2D::Create(4, 4);
    textures.push_back(texture);
    auto sprite =
        Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
    sprites.push_back(sprite);
    return Ref<Engine::Sprite>(sprite);
  }
};

// A slot with all its parts on `object` (inactive while built, activated at the end).
inline Ref<Tarv::UI::ItemSlotView> AddSlot(Orlith::Testing::TestWorld& world,
                                           const Ref<GameObject>& object) {
  // The object gets back the state it came with, not simply "on". For a slot inside a reward cell
  // that is still being built, the flag returns to true but the parent is off, so the slot stays
  // asleep until the whole cell is switched on.
  const bool wasActive = object->ActiveSelf();
  object->SetActive(false);
  Ref<Tarv::UI::ItemSlotView> slot = object->AddComponent<Tarv::UI::ItemSlotView>();
  Assign(slot, "anchor", Child(world, object, "Anchor"));
  Assign(slot, "backgroundImage", ChildWith<Engine::Image>(world, object, "Background"));
  Assign(slot, "frameImage", ChildWith<Engine::Image>(world, object, "Frame"));
  Assign(slot, "amountText", ChildWith<Engine::Text>(world, object, "Amount"));
  Assign(slot, "countText", ChildWith<Engine::Text>(world, object, "Count"));
  Ref<Engine::Image> icon = ChildWith<Engine::Image>(world, object, "Icon");
  Ref<Engine::RectTransform> iconRect = icon->RectTransform();
  // With anchors at (0,0) and (1,1) the icon stretches with its parent, and its offsets read as
  // insets from the edges. Offsets of (8,8) and (-8,-8) in a parent 100 wide leave an icon 84
  // wide.
  iconRect->SetAnchorMin(Engine::Vector2(0, 0));
  iconRect->SetAnchorMax(Engine::Vector2(1, 1));
  Assign(slot, "iconImage", icon);
  Assign(slot, "statusObject", Child(world, object, "Status"));
  Assign(slot, "hoverObject", Child(world, object, "Hover"));
  Assign(slot, "selectionObject", Child(world, object, "Selection"));
  Assign(slot, "markerA", Child(world, object, "MarkerA"));
  Assign(slot, "markerB", Child(world, object, "MarkerB"));
  Assign(slot, "markerC", Child(world, object, "MarkerC"));
  object->SetActive(wasActive);
  return slot;
}

inline Ref<Tarv::UI::RewardCellView> MakeRewardCell(Orlith::Testing::TestWorld& world) {
  Ref<GameObject> object = world.CreateObject("RewardCell");
  object->AddComponent<Engine::RectTransform>();
  // Switched off before the slot is added, so that neither the slot nor the cell wakes until the
  // cell's own fields are filled.
  object->SetActive(false);
  Ref<GameObject> slotObject = Child(world, object, "Slot");
  Ref<Tarv::UI::ItemSlotView> slot = AddSlot(world, slotObject);
  Ref<Tarv::UI::RewardCellView> cell = object->AddComponent<Tarv::UI::RewardCellView>();
  Assign(cell, "slot", slot);
  Assign(cell, "valueText", ChildWith<Engine::Text>(world, object, "Value"));
  Assign(cell, "valueFrame", Child(world, object, "ValueFrame"));
  object->SetActive(true);
  return cell;
}

// A reward cell button with its main and owned views and its button, each a child.
inline Ref<Tarv::UI::RewardCellButton> MakeRewardCellButton(Orlith::Testing::TestWorld& world,
                                                            const std::string& name = "Reward") {
  Ref<GameObject> object = world.CreateObject(name);
  object->AddComponent<Engine::RectTransform>();
  object->SetActive(false);
  Ref<Tarv::UI::RewardCellButton> cell = object->AddComponent<Tarv::UI::RewardCellButton>();
  // Each name serves twice, as the field to assign and as the child's object name. MakeRewardCell
  // returns a cell that is already switched on, so both views have been active on their own before
  // they move under the button's inactive object.
  for (const char* field : {"mainView", "ownedView"}) {
    Ref<Tarv::UI::RewardCellView> view = MakeRewardCell(world);
    view->GetGameObject()->SetName(field);
    view->GetGameObject()->GetTransform()->SetParent(object->GetTransform(), false);
    Assign(cell, field, view);
  }
  Assign(cell, "button", ChildWith<Engine::Button>(world, object, "Button"));
  object->SetActive(true);
  return cell;
}

// An icon view whose state look uses a base material of the default UI shader.
inline Ref<Tarv::UI::ItemIconView> MakeIconView(Orlith::Testing::TestWorld& world,
                                                std::shared_ptr<Engine::Material>& baseMaterial) {
  Ref<GameObject> object = world.CreateObject("IconView");
  object->AddComponent<Engine::RectTransform>();
  object->SetActive(false);
  Ref<Tarv::UI::ItemIconView> view = object->AddComponent<Tarv::UI::ItemIconView>();
  Assign(view, "iconImage", ChildWith<Engine::Image>(world, object, "Icon"));
  Assign(view, "placeholder", Child(world, object, "Placeholder"));
  Ref<Engine::Image> badge = ChildWith<Engine::Image>(world, object, "Badge");
  // The vector type is spelled out because F cannot be deduced from a braced list, and because the
  // field holds Graphic references while the badge is an Image.
  Assign(view, "stateGraphics", std::vector<Ref<Engine::Graphic>>{badge});
  Ref<Tarv::UI::MaterialSwapCache> swap = object->AddComponent<Tarv::UI::MaterialSwapCache>();
  // Replaces whatever the caller's pointer held. The caller shares ownership of the new material
  // and can compare the view's materials with it later.
  baseMaterial = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
  swap->SetBaseMaterial(baseMaterial);
  Assign(view, "materialOverride", swap);
  Assign(view, "anchor", Child(world, object, "Anchor"));
  object->SetActive(true);
  return view;
}

}  // namespace CellParts
