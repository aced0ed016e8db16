/*
 * Shows one entry of a style set at a time on a sample text and lets its material be tuned with
 * sliders and a toggle. Navigation and name entry all end in Select, which scrolls the list,
 * restyles the sample, refills a private material copy and sets the controls to match it. The
 * controls' events flow the other way, writing into that copy until the next selection overwrites
 * it. Select therefore fills the controls without notifying, or they would write straight back.
 * Listeners exist between enable and disable.
 */
#include "Tarv.UI/Kit/Widgets/TextStyleGallery.h"

#include <algorithm>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "Tarv.UI/Kit/Widgets/GalleryTexts.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

// Gives 0 without a set, which lets the navigation methods stop before dividing by it.
std::int32_t TextStyleGallery::Count() const {
  return styleSet_ ? static_cast<std::int32_t>(styleSet_->styles.size()) : 0;
}

void TextStyleGallery::OnEnable() {
  // Without a set or a sample nothing is wired and listening_ stays false. Each control below is
  // optional by itself.
  if (!styleSet_ || !sample_) return;
  sampleText_ = sample_->GetComponent<Engine::Text>();
  if (sampleInput_) {
    sampleInput_->OnValueChanged().AddListener(
        Engine::Delegate<std::string>::Bind(this, &TextStyleGallery::SetSampleText));
  }
  if (nameInput_) {
    nameInput_->OnEndEdit().AddListener(
        Engine::Delegate<std::string>::Bind(this, &TextStyleGallery::OnNameEdited));
  }
  if (fontSizeSlider_) {
    fontSizeSlider_->OnValueChanged().AddListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetFontSize));
  }
  if (sliderA_) {
    sliderA_->OnValueChanged().AddListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetValueA));
  }
  if (sliderB_) {
    sliderB_->OnValueChanged().AddListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetValueB));
  }
  if (sliderC_) {
    sliderC_->OnValueChanged().AddListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetValueC));
  }
  if (sliderD_) {
    sliderD_->OnValueChanged().AddListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetValueD));
  }
  if (toggleE_) {
    toggleE_->OnValueChanged().AddListener(
        Engine::Delegate<bool>::Bind(this, &TextStyleGallery::SetValueE));
  }
  listening_ = true;
  // Shows the current entry again, which also discards slider changes if that entry has a
  // material. An index outside the set is ignored by Select.
  Select(current_);
}

void TextStyleGallery::OnDisable() {
  // Only what OnEnable added: without its set or sample it added nothing.
  if (!listening_) return;
  // The removals below bind the same object and method as OnEnable did, which is how the listener
  // is matched. A control wired there needs its pair here.
  listening_ = false;
  if (sampleInput_) {
    sampleInput_->OnValueChanged().RemoveListener(
        Engine::Delegate<std::string>::Bind(this, &TextStyleGallery::SetSampleText));
  }
  if (nameInput_) {
    nameInput_->OnEndEdit().RemoveListener(
        Engine::Delegate<std::string>::Bind(this, &TextStyleGallery::OnNameEdited));
  }
  if (fontSizeSlider_) {
    fontSizeSlider_->OnValueChanged().RemoveListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetFontSize));
  }
  if (sliderA_) {
    sliderA_->OnValueChanged().RemoveListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetValueA));
  }
  if (sliderB_) {
    sliderB_->OnValueChanged().RemoveListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetValueB));
  }
  if (sliderC_) {
    sliderC_->OnValueChanged().RemoveListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetValueC));
  }
  if (sliderD_) {
    sliderD_->OnValueChanged().RemoveListener(
        Engine::Delegate<float>::Bind(this, &TextStyleGallery::SetValueD));
  }
  if (toggleE_) {
    toggleE_->OnValueChanged().RemoveListener(
        Engine::Delegate<bool>::Bind(this, &TextStyleGallery::SetValueE));
  }
}

// The copy survives being disabled and is let go only here.
void TextStyleGallery::OnDestroy() { materialInstance_.reset(); }

void TextStyleGallery::Next() {
  const std::int32_t count = Count();
  if (count == 0) return;
  // Wraps at the end: with 5 styles, index 4 leads to 0.
  Select((current_ + 1) % count);
}

void TextStyleGallery::Previous() {
  const std::int32_t count = Count();
  if (count == 0) return;
  // Adding the count first keeps the remainder from going negative at the start: with 5 styles,
  // index 0 gives (0 + 5 - 1) % 5 = 4.
  Select((current_ + count - 1) % count);
}

// Walks forward from the current entry, wrapping round, to the first one whose group differs. If
// the whole set is one group, the walk returns to its start and the selection stays.
void TextStyleGallery::NextGroup() {
  const std::int32_t count = Count();
  if (count == 0) return;
  // The current index may lie outside the set (the construction value): no group to leave.
  const bool inside = current_ >= 0 && current_ < count;
  const std::string group =
      inside ? styleSet_->styles[static_cast<std::size_t>(current_)].group : std::string();
  for (std::int32_t k = 1; k <= count; ++k) {
    // The second remainder is for a negative current index, as % keeps the sign in C++: from -3
    // with 5 styles the first step gives -2, then 3.
    const std::int32_t index = ((current_ + k) % count + count) % count;
    if (!inside || styleSet_->styles[static_cast<std::size_t>(index)].group != group) {
      Select(index);
      return;
    }
  }
}

// The match is exact, and if names repeat, the first entry wins.
bool TextStyleGallery::SelectByName(const std::string& name) {
  const std::int32_t count = Count();
  for (std::int32_t i = 0; i < count; ++i) {
    if (styleSet_->styles[static_cast<std::size_t>(i)].name == name) {
      Select(i);
      return true;
    }
  }
  return false;
}

void TextStyleGallery::OnNameEdited(std::string name) {
  if (SelectByName(name)) return;
  if (nameInput_ && current_ >= 0 && current_ < Count()) {
    // An unknown name is replaced by that of the entry still selected, without raising another
    // event.
    nameInput_->SetTextWithoutNotify(styleSet_->styles[static_cast<std::size_t>(current_)].name);
  }
}

// Replays the list's layout from the first entry up to the index, filling columns downwards and
// starting a new one at each change of group or when one is full. With groups A, A, B and room for
// at least two per column, the cells are column 0 row 0, column 0 row 1 and column 1 row 0.
void TextStyleGallery::GridCell(const std::vector<Core::TextStyle>& entries, std::int32_t index,
                                std::int32_t& column, std::int32_t& row) {
  column = 0;
  row = 0;
  std::int32_t filled = 0;  // places taken in the current column
  // An index past the end gives the last entry's cell; an empty list skips the loop and gives
  // column 0, row 0.
  const std::int32_t last =
      std::min<std::int32_t>(index, static_cast<std::int32_t>(entries.size()) - 1);
  for (std::int32_t i = 0; i <= last; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (i > 0 && entries[at].group != entries[at - 1].group && filled > 0) {
      ++column;
      filled = 0;
    }
    // If a group change has just opened a column, filled is 0 here, so a full column followed by a
    // new group moves on by one column, not two.
    if (filled == kColumnHeight) {
      ++column;
      filled = 0;
    }
    row = filled++;
  }
}

// The single point where the selection changes. An index outside the set leaves everything as it
// was.
void TextStyleGallery::Select(std::int32_t index) {
  if (!styleSet_ || index < 0 || index >= Count()) return;
  current_ = index;
  const std::vector<Core::TextStyle>& styles = styleSet_->styles;
  if (scrollRect_ && scrollRect_->Content()) {
    Engine::Ref<Engine::RectTransform> viewport = scrollRect_->Viewport();
    // Without a viewport of its own, the scroll view's own rectangle is taken as the visible area.
    if (!viewport) viewport = scrollRect_->GetGameObject()->GetComponent<Engine::RectTransform>();
    const float overflow =
        scrollRect_->Content()->Rect().Width() - (viewport ? viewport->Rect().Width() : 0.0f);
    // Content that fits has nothing to scroll, and the test also keeps the division below away
    // from zero.
    if (overflow > 0.0f) {
      std::int32_t column = 0, row = 0;
      GridCell(styles, index, column, row);
      // Leaves two columns' width before the chosen column. With an overflow of ten column widths,
      // column 5 gives (5 - 2) / 10 = 0.3, and columns 0 to 2 are held at 0.
      scrollRect_->SetHorizontalNormalizedPosition(
          std::clamp((static_cast<float>(column) * kColumnWidth - 2.0f * kColumnWidth) / overflow,
                     0.0f, 1.0f));
    }
  }
  const Core::TextStyle& entry = styles[static_cast<std::size_t>(index)];
  if (sample_) sample_->SetStyle(entry.name);

  // The sample gets a copy so that the sliders do not alter the style's own material. It is
  // created once, then refilled: shader first, then the properties that belong to it, then the
  // keywords.
  if (entry.material) {
    if (!materialInstance_) {
      materialInstance_ = Engine::Material::Create(entry.material);
    } else {
      materialInstance_->SetShader(entry.material->Shader());
      materialInstance_->CopyPropertiesFromMaterial(entry.material);
      materialInstance_->SetShaderKeywords(entry.material->ShaderKeywords());
    }
    if (sampleText_) {
      // Follows SetStyle above, so the sample ends up with the copy whatever material the style
      // gave it.
      sampleText_->SetFontSharedMaterial(Engine::Ref<Engine::Material>(materialInstance_));
      sampleText_->SetMaterialDirty();
    }
  }

  namespace Texts = GalleryTexts;
  if (infoText_) {
    // Counts from one for the reader: index 0 of 12 shows the numbers 1 and 12.
    infoText_->SetText(std::to_string(index + 1) + std::string(Texts::kSeparator) +
                       std::to_string(Count()) + std::string(Texts::kJoiner) + entry.group +
                       std::string(Texts::kJoiner) + entry.label +
                       std::string(entry.marker != 0 ? Texts::kMarked : Texts::kUnmarked));
  }
  if (nameInput_) nameInput_->SetTextWithoutNotify(entry.name);

  // An entry without a material leaves the copy of an earlier one in place, so the copy must not
  // be read for it. Null here switches all five controls off.
  const Engine::Material* material = entry.material ? materialInstance_.get() : nullptr;
  const bool has = material && material->HasProperty(kStyledTextPresenceProperty);
  const auto keyword = [&](std::string_view name) {
    return has && material->IsKeywordEnabled(name);
  };
  const bool outline = keyword(kOutlineKeyword);
  const bool underlay = keyword(kUnderlayKeyword);
  if (sliderA_) sliderA_->SetInteractable(outline);
  if (sliderB_) sliderB_->SetInteractable(outline);
  if (sliderC_) sliderC_->SetInteractable(outline);
  if (sliderD_) {
    // This slider serves both the underlay and the glows, so any of these keywords enables it.
    sliderD_->SetInteractable(underlay || keyword(kGlowKeyword) || keyword(kInnerGlowKeyword));
  }
  if (toggleE_) toggleE_->SetInteractable(keyword(kOutlineGradientKeyword));
  // Without the property there are no values to read, so the controls keep their old positions,
  // already disabled above.
  if (!has) return;
  if (sliderA_) sliderA_->SetValueWithoutNotify(material->GetFloat(kOutlineWidthProperty));
  if (sliderB_) sliderB_->SetValueWithoutNotify(material->GetFloat(kOutlineSoftnessProperty));
  if (sliderC_) sliderC_->SetValueWithoutNotify(material->GetFloat(kOutlineAlphaProperty));
  if (sliderD_) {
    sliderD_->SetValueWithoutNotify(
        material->GetFloat(underlay ? kUnderlayDilateProperty : kGlowWidthProperty));
  }
  // The property is a float that SetValueE writes as 1 or 0; halfway between them decides the
  // switch.
  if (toggleE_) toggleE_->SetIsOnWithoutNotify(material->GetFloat(kOutlineGradientProperty) > 0.5f);
}

void TextStyleGallery::SetSampleText(std::string text) {
  if (sampleText_) sampleText_->SetText(std::move(text));
}

void TextStyleGallery::SetFontSize(float size) {
  if (sampleText_) sampleText_->SetFontSize(size);
}

// Changes the private copy only. Before the first entry with a material has been selected there is
// no copy, and the value is dropped.
void TextStyleGallery::SetMaterialFloat(std::string_view property, float value) {
  if (materialInstance_) materialInstance_->SetFloat(property, value);
}

void TextStyleGallery::SetValueA(float value) {
  SetMaterialFloat(kOutlineWidthProperty, value);
  RefreshSampleMesh();
}

void TextStyleGallery::SetValueB(float value) {
  SetMaterialFloat(kOutlineSoftnessProperty, value);
  RefreshSampleMesh();
}

void TextStyleGallery::SetValueC(float value) {
  SetMaterialFloat(kOutlineAlphaProperty, value);
  RefreshSampleMesh();
}

void TextStyleGallery::SetValueD(float value) {
  // Written to both properties because the slider stands for either effect, and the entry's
  // keywords decide which one applies.
  SetMaterialFloat(kGlowWidthProperty, value);
  SetMaterialFloat(kUnderlayDilateProperty, value);
  RefreshSampleMesh();
}

void TextStyleGallery::SetValueE(bool on) {
  SetMaterialFloat(kOutlineGradientProperty, on ? 1.0f : 0.0f);
  RefreshSampleMesh();
}

// A sample drawn as a single mesh needs nothing more than the changed material. With two or more
// sub meshes the change has to be pushed on to them and the vertices rebuilt.
void TextStyleGallery::RefreshSampleMesh() {
  if (!sampleText_ || sampleText_->SubMeshCount() < 2) return;
  sampleText_->SetPushMaterialChangesToSubMeshes(true);
  sampleText_->SetVerticesDirty();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TextStyleGallery)
