/*
 * Writes UI trees into a PrefabBuilder document by naming component types and fields as strings;
 * no live component is made here. The composite calls build on the simpler ones: AddRect makes a
 * child and gives it a rect, AddImage and AddText add one component to it, and buttons, scroll
 * views and input fields combine those. References between components are stored as handles, so a
 * target has to be added before the field that points to it is set. Fields that are not set here
 * are absent from what these calls write.
 */
#include "engine/ui/UiBuilder.h"

#include <utility>

namespace Engine {

namespace {

// The data value of Text's centred alignment (docs/content-format.md, "Texts").
constexpr std::int32_t kAlignmentCentre = 514;
constexpr std::int32_t kAlignmentMiddleLeft = 513;

// Both anchors and the pivot share one corner, given as fractions of the rect with (0, 0) at the
// bottom left. Because the anchors coincide, sizeDelta is the size itself, whatever the parent
// measures. A positive offset moves the rect right and up, so an inset from the top right corner
// needs negative values: TopRight({50, 20}, {-10, -10}) leaves a gap of 10 on both sides.
UiBuilder::RectSpec Pinned(Vector2 corner, Vector2 size, Vector2 offset) {
  UiBuilder::RectSpec spec;
  spec.anchorMin = corner;
  spec.anchorMax = corner;
  spec.pivot = corner;
  spec.sizeDelta = size;
  spec.anchoredPosition = offset;
  return spec;
}

}  // namespace

// ---- Rect presets ----

UiBuilder::RectSpec UiBuilder::RectSpec::Stretch(float left, float bottom, float right, float top) {
  RectSpec spec;
  spec.anchorMin = {0.0f, 0.0f};
  spec.anchorMax = {1.0f, 1.0f};
  spec.pivot = {0.5f, 0.5f};
  // With the anchors at opposite corners, sizeDelta is added to the parent's size, so insets make
  // it negative, and the centre moves by half the difference of opposing insets. Stretch(10, 20,
  // 30, 40) gives sizeDelta (-40, -60) and position (-10, -10): in a 200 by 100 parent the rect is
  // 160 by 40 with its centre at (90, 40), so it spans 10 to 170 across and 20 to 60 up.
  spec.sizeDelta = {-(left + right), -(bottom + top)};
  spec.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
  return spec;
}

UiBuilder::RectSpec UiBuilder::RectSpec::Centre(Vector2 size, Vector2 offset) {
  return Pinned({0.5f, 0.5f}, size, offset);
}
UiBuilder::RectSpec UiBuilder::RectSpec::TopLeft(Vector2 size, Vector2 offset) {
  return Pinned({0.0f, 1.0f}, size, offset);
}
UiBuilder::RectSpec UiBuilder::RectSpec::TopRight(Vector2 size, Vector2 offset) {
  return Pinned({1.0f, 1.0f}, size, offset);
}
UiBuilder::RectSpec UiBuilder::RectSpec::BottomLeft(Vector2 size, Vector2 offset) {
  return Pinned({0.0f, 0.0f}, size, offset);
}
UiBuilder::RectSpec UiBuilder::RectSpec::BottomRight(Vector2 size, Vector2 offset) {
  return Pinned({1.0f, 0.0f}, size, offset);
}

UiBuilder::RectSpec UiBuilder::RectSpec::TopStretch(float height) {
  RectSpec spec;
  spec.anchorMin = {0.0f, 1.0f};
  spec.anchorMax = {1.0f, 1.0f};
  spec.pivot = {0.5f, 1.0f};
  // The anchors differ only in x, so 0 there means the parent's full width, while y is the height
  // itself. The pivot on the top edge makes the band hang down from it.
  spec.sizeDelta = {0.0f, height};
  spec.anchoredPosition = {0.0f, 0.0f};
  return spec;
}

UiBuilder::RectSpec UiBuilder::RectSpec::BottomStretch(float height) {
  RectSpec spec;
  spec.anchorMin = {0.0f, 0.0f};
  spec.anchorMax = {1.0f, 0.0f};
  spec.pivot = {0.5f, 0.0f};
  // As in TopStretch, but with the pivot on the bottom edge, so the band grows upwards.
  spec.sizeDelta = {0.0f, height};
  spec.anchoredPosition = {0.0f, 0.0f};
  return spec;
}

// ---- Construction ----

UiBuilder::UiBuilder() : owned_(std::make_unique<PrefabBuilder>()), prefab_(owned_.get()) {}
// owned_ stays null here, so destruction leaves the caller's builder alone; the methods use
// prefab_ in either case.
UiBuilder::UiBuilder(PrefabBuilder& prefab) : prefab_(&prefab) {}
UiBuilder::~UiBuilder() = default;

// ---- Roots ----

UiBuilder::ObjectBuilder UiBuilder::AddCanvas(std::string name, std::int32_t sortingOrder) {
  ObjectBuilder canvas = prefab_->Root(std::move(name));
  canvas.Transform("RectTransform");
  ComponentBuilder component = canvas.Add("Canvas");
  component.Set("renderMode", std::int32_t{0});
  // An order of 0 writes no field and leaves the component's own default in place.
  if (sortingOrder != 0) component.Set("sortingOrder", sortingOrder);
  canvas.Add("GraphicRaycaster");
  return canvas;
}

UiBuilder::ObjectBuilder UiBuilder::AddEventSystem(std::string name) {
  ObjectBuilder object = prefab_->Root(std::move(name));
  object.Add("EventSystem");
  object.Add("StandaloneInputModule");
  return object;
}

// ---- Children ----

UiBuilder::ComponentBuilder UiBuilder::SetRect(ObjectBuilder& object, const RectSpec& spec) {
  // Selects the transform type first, since the five fields set below belong to a RectTransform.
  ComponentBuilder rect = object.Transform("RectTransform");
  rect.Set("anchorMin", spec.anchorMin)
      .Set("anchorMax", spec.anchorMax)
      .Set("anchoredPosition", spec.anchoredPosition)
      .Set("sizeDelta", spec.sizeDelta)
      .Set("pivot", spec.pivot);
  return rect;
}

UiBuilder::ObjectBuilder UiBuilder::AddRect(ObjectBuilder& parent, std::string name,
                                            const RectSpec& spec) {
  ObjectBuilder child = parent.Child(std::move(name));
  SetRect(child, spec);
  return child;
}

UiBuilder::Element UiBuilder::AddImage(ObjectBuilder& parent, std::string name,
                                       const RectSpec& spec, Color color) {
  ObjectBuilder object = AddRect(parent, std::move(name), spec);
  ComponentBuilder image = object.Add("Image");
  image.Set("color", color);
  return {object, image};
}

UiBuilder::Element UiBuilder::AddText(ObjectBuilder& parent, std::string name,
                                      const RectSpec& spec, const std::string& text,
                                      float fontSize) {
  ObjectBuilder object = AddRect(parent, std::move(name), spec);
  ComponentBuilder component = object.Add("Text");
  component.Set("text", text).Set("fontSize", fontSize);
  return {object, component};
}

UiBuilder::Element UiBuilder::AddButton(ObjectBuilder& parent, std::string name,
                                        const RectSpec& spec, const std::string& label,
                                        const std::vector<Listener>& onClick) {
  Element image = AddImage(parent, std::move(name), spec);
  ComponentBuilder button = image.object.Add("Button");
  // The Button sits on the same object as the Image, and the handle ties the two together.
  button.Set("targetGraphic", image.component.GetHandle());
  // Without listeners the field is left out rather than written as an empty call list.
  if (!onClick.empty()) button.Set("onClick", PersistentCalls(onClick));
  if (!label.empty()) {
    Element text = AddText(image.object, "Label", RectSpec::Stretch(), label, 24.0f);
    text.component.Set("raycastTarget", false).Set("alignment", kAlignmentCentre);
  }
  return {image.object, button};
}

UiBuilder::ScrollView UiBuilder::AddScrollView(ObjectBuilder& parent, std::string name,
                                               const RectSpec& spec, Vector2 contentSize,
                                               bool horizontal, bool vertical) {
  Element root = AddImage(parent, std::move(name), spec);
  ComponentBuilder scrollRect = root.object.Add("ScrollRect");
  // The viewport fills the root without insets, so both have the same size, and its mask clips
  // content that is larger.
  Element viewport = AddImage(root.object, "Viewport", RectSpec::Stretch());
  viewport.object.Add("RectMask2D");
  ObjectBuilder content =
      AddRect(viewport.object, "Content", RectSpec::TopLeft(contentSize));
  // Wired last, because the handles exist only once the viewport and content objects do. The
  // content keeps contentSize even when it is smaller than the viewport.
  scrollRect.Set("content", content.Transform().GetHandle())
      .Set("viewport", viewport.object.Transform().GetHandle())
      .Set("horizontal", horizontal)
      .Set("vertical", vertical);
  return {root.object, scrollRect, viewport.object, content};
}

UiBuilder::InputField UiBuilder::AddInputField(ObjectBuilder& parent, std::string name,
                                               const RectSpec& spec, const std::string& text,
                                               float margin) {
  Element image = AddImage(parent, std::move(name), spec);
  // The label starts empty: the initial text goes to the InputField's own field below, not to this
  // component.
  Element label = AddText(image.object, "Text", RectSpec::Stretch(margin, margin, margin, margin),
                          {}, 24.0f);
  label.component.Set("raycastTarget", false).Set("alignment", kAlignmentMiddleLeft);
  ComponentBuilder field = image.object.Add("InputField");
  field.Set("targetGraphic", image.component.GetHandle())
      .Set("textComponent", label.component.GetHandle());
  if (!text.empty()) field.Set("text", text);
  return {image.object, field, label.component};
}

UiBuilder::ComponentBuilder UiBuilder::AddLayoutGroup(ObjectBuilder& object, LayoutAxis axis,
                                                      float spacing, std::int32_t padding) {
  ComponentBuilder group = object.Add(axis == LayoutAxis::Horizontal ? "HorizontalLayoutGroup"
                                                                     : "VerticalLayoutGroup");
  // One number serves all four sides: 12 writes an object with left, right, top and bottom each
  // 12. Zero writes no padding field, whereas spacing is written even when it is 0.
  if (padding != 0) {
    FieldValue offsets = FieldValue::MakeObject();
    for (const char* side : {"left", "right", "top", "bottom"}) {
      offsets.Add(side, FieldValue::Integer(padding));
    }
    group.Set("padding", offsets);
  }
  group.Set("spacing", spacing);
  return group;
}

// Keeps the calls in the order of the list. One listener with the method name "Confirm" gives an
// array of one object holding its target reference and that string; an empty list gives an empty
// array, still wrapped in the event object. Names are stored as given, without a check that the
// target has such a method.
FieldValue UiBuilder::PersistentCalls(const std::vector<Listener>& listeners) {
  std::vector<FieldValue> calls;
  calls.reserve(listeners.size());
  for (const Listener& listener : listeners) {
    FieldValue call = FieldValue::MakeObject();
    call.Add("target", PrefabBuilder::Value(listener.target));
    call.Add("methodName", FieldValue::String(listener.methodName));
    calls.push_back(std::move(call));
  }
  FieldValue event = FieldValue::MakeObject();
  event.Add("persistentCalls", FieldValue::Array(std::move(calls)));
  return event;
}

}  // namespace Engine
