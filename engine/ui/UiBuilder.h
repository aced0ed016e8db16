#pragma once
// Engine::UiBuilder: the UI pieces that test trees repeat, written on a PrefabBuilder into the
// same prefab document (docs/content-format.md): a canvas root, rect presets, images, texts,
// buttons with persistent listeners, scroll views, input fields and layout groups. It only
// adds objects, components and fields a document can hold, so everything it makes can be
// written as JSON and read back; the reader judges it by the same rules. Shipped trees are
// documents under content/, never built with this.
//     UiBuilder ui;
//     auto canvas = ui.AddCanvas("Canvas");
//     auto receiver = canvas.Add("Receiver");
//     ui.AddButton(canvas, "Ok", UiBuilder::RectSpec::Centre({200, 60}), "OK",
//                  {{receiver.GetHandle(), "Confirm"}});
//     Ref<GameObject> root = Object::Instantiate(ui.Build("Popup")->Root());
// Owned by: its creator; the builders it hands out point into its PrefabBuilder and live no
// longer than it. Thread: any for building; Build on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math/Color.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/PrefabBuilder.h"

namespace Engine {

class UiBuilder {
 public:
  using Handle = PrefabBuilder::Handle;
  using ObjectBuilder = PrefabBuilder::ObjectBuilder;
  using ComponentBuilder = PrefabBuilder::ComponentBuilder;

  // The stored values of a RectTransform (docs/ui.md), made by the presets below.
  struct RectSpec {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{0.0f, 0.0f};

    // Fills the parent rect, inset by the given margins.
    static RectSpec Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed size whose centre sits at offset from the parent's centre.
    static RectSpec Centre(Vector2 size, Vector2 offset = {0, 0});
    // A fixed size pinned by its own corner to the parent's same corner; offset moves it from
    // there (positive x to the right, positive y up, as everywhere in rect space).
    static RectSpec TopLeft(Vector2 size, Vector2 offset = {0, 0});
    static RectSpec TopRight(Vector2 size, Vector2 offset = {0, 0});
    static RectSpec BottomLeft(Vector2 size, Vector2 offset = {0, 0});
    static RectSpec BottomRight(Vector2 size, Vector2 offset = {0, 0});
    // A band of the given height across the parent's top or bottom edge.
    static RectSpec TopStretch(float height);
    static RectSpec BottomStretch(float height);
  };

  // A persistent listener: a Behaviour of the document and one of its ENGINE_INVOKABLE
  // members' names.
  struct Listener {
    Handle target;
    std::string methodName;
  };

  // An object and its main component (the Image, Text, Button ... the call was named for).
  struct Element {
    ObjectBuilder object;
    ComponentBuilder component;
  };

  // Root (an Image and the ScrollRect), viewport (stretched, an Image and a RectMask2D) and
  // content (anchored to the viewport's top-left corner, of the size given).
  struct ScrollView {
    ObjectBuilder object;
    ComponentBuilder scrollRect;
    ObjectBuilder viewport;
    ObjectBuilder content;
  };

  // The field object (an Image and the InputField) and its text child (stretched, inset by
  // the margin), wired as the field's textComponent.
  struct InputField {
    ObjectBuilder object;
    ComponentBuilder field;
    ComponentBuilder text;
  };

  enum class LayoutAxis { Horizontal, Vertical };

  UiBuilder();
  // Builds into an existing PrefabBuilder (which must outlive this one).
  explicit UiBuilder(PrefabBuilder& prefab);
  ~UiBuilder();
  UiBuilder(const UiBuilder&) = delete;
  UiBuilder& operator=(const UiBuilder&) = delete;

  PrefabBuilder& Prefab() { return *prefab_; }

  // ---- Roots ----
  // A root overlay canvas that receives pointers: RectTransform, Canvas (with this sorting
  // order) and GraphicRaycaster.
  ObjectBuilder AddCanvas(std::string name = "Canvas", std::int32_t sortingOrder = 0);
  // A root with an EventSystem and its StandaloneInputModule.
  ObjectBuilder AddEventSystem(std::string name = "EventSystem");

  // ---- Children ----
  // A child with a RectTransform set to spec.
  ObjectBuilder AddRect(ObjectBuilder& parent, std::string name, const RectSpec& spec);
  // Gives an object a RectTransform set to spec (objects made by Child have a plain one).
  static ComponentBuilder SetRect(ObjectBuilder& object, const RectSpec& spec);
  Element AddImage(ObjectBuilder& parent, std::string name, const RectSpec& spec,
                   Color color = Color(1, 1, 1, 1));
  Element AddText(ObjectBuilder& parent, std::string name, const RectSpec& spec,
                  const std::string& text, float fontSize = 36.0f);
  // An Image (the button's target graphic) and the Button with these persistent onClick
  // listeners; a label, when not empty, is a stretched Text child named "Label" that lets
  // pointers through to the button.
  Element AddButton(ObjectBuilder& parent, std::string name, const RectSpec& spec,
                    const std::string& label = {}, const std::vector<Listener>& onClick = {});
  ScrollView AddScrollView(ObjectBuilder& parent, std::string name, const RectSpec& spec,
                           Vector2 contentSize, bool horizontal = false, bool vertical = true);
  InputField AddInputField(ObjectBuilder& parent, std::string name, const RectSpec& spec,
                           const std::string& text = {}, float margin = 8.0f);
  // A HorizontalLayoutGroup or VerticalLayoutGroup on the object.
  static ComponentBuilder AddLayoutGroup(ObjectBuilder& object, LayoutAxis axis,
                                         float spacing = 0.0f, std::int32_t padding = 0);

  // The value of a UI event field holding these persistent calls:
  // {"persistentCalls": [{"target": {"ref": id}, "methodName": name}, ...]}.
  static FieldValue PersistentCalls(const std::vector<Listener>& listeners);

  // ---- Results (PrefabBuilder's) ----
  std::string ToJson() const { return prefab_->ToJson(); }
  std::shared_ptr<PrefabData> Build(std::string name = "Prefab",
                                    const PrefabData::AssetResolver& resolver = {}) const {
    return prefab_->Build(std::move(name), resolver);
  }

 private:
  std::unique_ptr<PrefabBuilder> owned_;
  PrefabBuilder* prefab_;
};

}  // namespace Engine
