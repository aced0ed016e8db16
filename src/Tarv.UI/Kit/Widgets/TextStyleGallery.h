#pragma once
// TextStyleGallery: a preview panel for the named styles of a TextStyleSet. It shows a
// sample text in the selected style on a private copy of the style's material, steps through
// the styles one by one or group by group, jumps to a style by name, and tunes five values of
// the styled text shader (outline width, softness and alpha; glow width or underlay dilate;
// outline gradient). Controls the selected material does not support are made
// non-interactable; values are shown without raising the controls' events. The horizontal
// style list (columns of three, a new column at each group) is scrolled so the selected
// column sits two columns from the left edge.
// Owned by: its GameObject; it owns its material copy. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Rendering/StyledText.h"
#include "Tarv.Core/Rendering/TextStyleSet.h"
#include "engine/render/Material.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Tarv::UI {

class TextStyleGallery final : public Engine::Behaviour {
  ENGINE_COMPONENT(TextStyleGallery, Engine::Behaviour)
  ENGINE_FIELDS(styleSet_, sample_, infoText_, sampleInput_, nameInput_, fontSizeSlider_, sliderA_,
                sliderB_, sliderC_, sliderD_, toggleE_, scrollRect_, current_)
  ENGINE_INVOKABLE(Reapply, Next, Previous, NextGroup, RefreshSampleMesh)

 public:
  static constexpr float kColumnWidth = 232.0f;
  static constexpr std::int32_t kColumnHeight = 3;

  TextStyleGallery() = default;

  // Nothing without a style set or for an index outside the styles.
  void Select(std::int32_t index);
  void Reapply() { Select(current_); }
  void Next();
  void Previous();
  // The next style, wrapping, of another group than the current one; nothing when all share
  // one group.
  void NextGroup();
  bool SelectByName(const std::string& name);
  // No match puts the current style's name back in the name field (without its events).
  void OnNameEdited(std::string name);
  void SetSampleText(std::string text);
  void SetFontSize(float size);
  void SetValueA(float value);
  void SetValueB(float value);
  void SetValueC(float value);
  void SetValueD(float value);
  void SetValueE(bool on);
  void RefreshSampleMesh();
  // The column and the place in the column of entry index in the style list.
  static void GridCell(const std::vector<Core::TextStyle>& entries, std::int32_t index,
                       std::int32_t& column, std::int32_t& row);

  std::int32_t Current() const { return current_; }
  const std::shared_ptr<Engine::Material>& MaterialInstance() const { return materialInstance_; }

  Engine::Ref<Core::TextStyleSet> styleSet_;
  Engine::Ref<Core::StyledText> sample_;
  Engine::Ref<Engine::Text> infoText_;
  Engine::Ref<Engine::InputField> sampleInput_;
  Engine::Ref<Engine::InputField> nameInput_;
  Engine::Ref<Engine::Slider> fontSizeSlider_;
  Engine::Ref<Engine::Slider> sliderA_, sliderB_, sliderC_, sliderD_;
  Engine::Ref<Engine::Toggle> toggleE_;
  Engine::Ref<Engine::ScrollRect> scrollRect_;
  std::int32_t current_ = 20;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::int32_t Count() const;
  void SetMaterialFloat(std::string_view property, float value);

  std::shared_ptr<Engine::Material> materialInstance_;
  Engine::Ref<Engine::Text> sampleText_;
  bool listening_ = false;
};

}  // namespace Tarv::UI
