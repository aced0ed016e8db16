#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.UI/Kit/Rendering/UiShaderTexts.h"
#include "Tarv.UI/Kit/Visuals/RectSizeMaterial.h"
#include "Tarv.UI/Kit/Visuals/VisualsTexts.h"
#include "Tarv.UI/Kit/Widgets/ButtonPressFeedback.h"
#include "Tarv.UI/Kit/Widgets/OneShotNotifier.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

// ---- Press feedback ----

class PressFeedbackTest : public testing::Test {
 protected:
  void SetUp() override {
    Ref<GameObject> object = world_.CreateObject("Button");
    object->AddComponent<Engine::RectTransform>();
    object->SetActive(false);
    button_ = object->AddComponent<Engine::Button>();
    highlight_ = world_.CreateObject("Highlight");
    highlight_->GetTransform()->SetParent(object->GetTransform(), false);
    overlay_ = world_.CreateObject("Overlay");
    overlay_->GetTransform()->SetParent(object->GetTransform(), false);
    feedback_ = object->AddComponent<Tarv::UI::ButtonPressFeedback>();
    *feedback_->FindField<Ref<GameObject>>("highlight") = highlight_;
    *feedback_->FindField<Ref<GameObject>>("overlay") = overlay_;
    object->SetActive(true);
  }

  Vector3 Scale() const { return feedback_->GetTransform()->LocalScale(); }

  Orlith::Testing::TestWorld world_;
  Ref<Engine::Button> button_;
  Ref<GameObject> highlight_;
  Ref<GameObject> overlay_;
  Ref<Tarv::UI::ButtonPressFeedback> feedback_;
  Engine::PointerEventData data_;
};

TEST_F(PressFeedbackTest, EachNotificationSetsItsScaleMirroredWhenAsked) {
  struct Case {
    bool mirror;
    Vector3 pressed;
    Vector3 hover;
    Vector3 normal;
  };
  const Case cases[] = {
      {false, {0.92f, 0.92f, 0.92f}, {1.07f, 1.07f, 1.07f}, {1, 1, 1}},
      {true, {-0.92f, 0.92f, 0.92f}, {-1.07f, 1.07f, 1.07f}, {-1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mirror ? "mirrored" : "plain");
    feedback_->SetMirrorX(c.mirror);
    feedback_->OnPointerEnter(data_);
    EXPECT_EQ(Scale(), c.hover);
    EXPECT_TRUE(highlight_->ActiveSelf());
    feedback_->OnPointerDown(data_);
    EXPECT_EQ(Scale(), c.pressed);
    feedback_->OnPointerExit(data_);
    EXPECT_EQ(Scale(), c.normal);
    EXPECT_FALSE(highlight_->ActiveSelf());
    // A release, even after the pointer left, shows the pressed size for 20 ms.
    feedback_->OnPointerUp(data_);
    EXPECT_EQ(Scale(), c.pressed);
    world_.Step(0.01);
    EXPECT_EQ(Scale(), c.pressed);
    world_.Step(0.02);
    EXPECT_EQ(Scale(), c.normal);
  }
}

TEST_F(PressFeedbackTest, ANonInteractableButtonKeepsItsScaleButShowsTheOverlay) {
  world_.Step();
  EXPECT_FALSE(overlay_->ActiveSelf());
  button_->SetInteractable(false);
  world_.Step();
  EXPECT_TRUE(overlay_->ActiveSelf());
  feedback_->OnPointerEnter(data_);
  EXPECT_TRUE(highlight_->ActiveSelf());  // the highlight still follows
  feedback_->OnPointerDown(data_);
  feedback_->OnPointerUp(data_);
  world_.Step(0.05);
  EXPECT_EQ(Scale(), Vector3(1, 1, 1));
}

TEST(HoverScaleButtonTest, TwoEntersAndOneExitReturnToTheRestingScale) {
  Orlith::Testing::TestWorld world;
  Ref<GameObject> object = world.CreateObject("Hover");
  object->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  Ref<Tarv::UI::HoverScaleButton> button = object->AddComponent<Tarv::UI::HoverScaleButton>();
  Engine::PointerEventData data;
  button->OnPointerEnter(data);
  button->OnPointerEnter(data);
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(1.05f, 1.06f, 1.06f));  // absolute
  button->OnPointerExit(data);
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(2, 2, 2));
  button->OnPointerExit(data);
  EXPECT_EQ(object->GetTransform()->LocalScale(), Vector3(2, 2, 2));
  int clicks = 0;
  button->OnClick().AddListener(Engine::Delegate<>([&clicks] { ++clicks; }));
  button->OnPointerClick(data);
  EXPECT_EQ(clicks, 1);
}

// ---- Rect size material ----

class RectSizeMaterialTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas_ = world_.CreateObject("Canvas");
    canvas_->AddComponent<Engine::RectTransform>();
    canvas_->AddComponent<Engine::Canvas>()->SetScaleFactor(2.0f);
    shared_ = Engine::Material::Create(Engine::Shader::Find(Tarv::UI::kShapeShader));
  }

  Ref<Tarv::UI::RectSizeMaterial> Element(const std::string& name, Engine::Vector2 size) {
    Ref<GameObject> object = world_.CreateObject(name);
    object->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
    object->GetTransform()->SetParent(canvas_->GetTransform(), false);
    object->AddComponent<Engine::Image>()->SetMaterial(shared_);
    return object->AddComponent<Tarv::UI::RectSizeMaterial>();
  }

  static Engine::Vector4 SizeOf(const Ref<Engine::Material>& material) {
    return material->GetVector(Tarv::UI::VisualsTexts::kRectSizeProperty);
  }

  Orlith::Testing::TestWorld world_;
  Ref<GameObject> canvas_;
  std::shared_ptr<Engine::Material> shared_;
};

TEST_F(RectSizeMaterialTest, EachElementGetsItsOwnCopyWithItsSizeInScreenPixels) {
  Ref<Tarv::UI::RectSizeMaterial> wide = Element("Wide", Engine::Vector2(100, 40));
  Ref<Tarv::UI::RectSizeMaterial> tall = Element("Tall", Engine::Vector2(30, 90));
  const Ref<Engine::Material> wideMaterial = wide->GetModifiedMaterial(shared_);
  const Ref<Engine::Material> tallMaterial = tall->GetModifiedMaterial(shared_);
  EXPECT_NE(wideMaterial, Ref<Engine::Material>(shared_));
  EXPECT_NE(wideMaterial, tallMaterial);
  EXPECT_EQ(SizeOf(wideMaterial), Engine::Vector4(200, 80, 0, 0));  // scale factor 2
  EXPECT_EQ(SizeOf(tallMaterial), Engine::Vector4(60, 180, 0, 0));
  // The same source keeps the same copy; disabling destroys it.
  EXPECT_EQ(wide->GetModifiedMaterial(shared_), wideMaterial);
  wide->SetEnabled(false);
  EXPECT_FALSE(wide->Copy());
}

TEST_F(RectSizeMaterialTest, WithoutACopyTheSharedMaterialCarriesTheLastSize) {
  Ref<Tarv::UI::RectSizeMaterial> wide = Element("Wide", Engine::Vector2(100, 40));
  Ref<Tarv::UI::RectSizeMaterial> tall = Element("Tall", Engine::Vector2(30, 90));
  wide->SetUseCopy(false);
  tall->SetUseCopy(false);
  EXPECT_EQ(wide->GetModifiedMaterial(shared_), Ref<Engine::Material>(shared_));
  tall->GetModifiedMaterial(shared_);
  EXPECT_EQ(SizeOf(shared_), Engine::Vector4(60, 180, 0, 0));
}

TEST_F(RectSizeMaterialTest, AnOverrideIsUsedWhenForcedOrWhenTheGraphicAlreadyUsesIt) {
  auto other = Engine::Material::Create(Engine::Shader::Find(Tarv::UI::kShapeShader));
  Ref<Tarv::UI::RectSizeMaterial> element = Element("Element", Engine::Vector2(10, 10));
  element->SetUseCopy(false);
  element->SetOverrideMaterial(other);
  EXPECT_EQ(element->GetModifiedMaterial(shared_), Ref<Engine::Material>(other));
  element->SetForceOverride(false);
  EXPECT_EQ(element->GetModifiedMaterial(shared_), Ref<Engine::Material>(shared_));
  element->GetComponent<Engine::Image>()->SetMaterial(other);
  EXPECT_EQ(element->GetModifiedMaterial(shared_), Ref<Engine::Material>(other));
}

TEST_F(RectSizeMaterialTest, AMaterialWithoutThePropertyIsLeftAsItIs) {
  auto plain = Engine::Material::Create(Engine::Shader::Find("UI/Default"));
  Ref<Tarv::UI::RectSizeMaterial> element = Element("Element", Engine::Vector2(10, 10));
  element->SetUseCopy(false);
  EXPECT_EQ(element->GetModifiedMaterial(plain), Ref<Engine::Material>(shared_));
  element->GetComponent<Engine::Image>()->SetMaterial(nullptr);
  EXPECT_EQ(element->GetModifiedMaterial(plain), Ref<Engine::Material>(plain));
}

// ---- Colour swatches ----

TEST(OneShotNotifierTest, ASwatchAnnouncesItselfOnceUntilTheListenerDeselectsIt) {
  Orlith::Testing::TestWorld world;
  std::vector<std::shared_ptr<Tarv::UI::ColourEntry>> entries;
  auto swatch = [&](const std::string& colour) {
    auto entry = Engine::ScriptableObject::CreateInstance<Tarv::UI::ColourEntry>();
    entry->Colour = colour;
    entries.push_back(entry);
    Ref<GameObject> object = world.CreateObject("Swatch " + colour);
    Ref<Engine::Image> image = object->AddComponent<Engine::Image>();
    Ref<Tarv::UI::OneShotNotifier> notifier = object->AddComponent<Tarv::UI::OneShotNotifier>();
    notifier->SetSwatch(image);
    notifier->SetEntry(entry);
    notifier->ApplyColour();
    return notifier;
  };
  Ref<Tarv::UI::OneShotNotifier> a = swatch("#FF0000");
  Ref<Tarv::UI::OneShotNotifier> b = swatch("not a colour");
  EXPECT_EQ(b->GetComponent<Engine::Image>()->Color(), Engine::Color(1, 1, 1, 1));

  // No listener: a click only selects.
  a->Trigger();
  EXPECT_TRUE(a->IsSelected());
  a->Deselect();

  std::vector<std::string> heard;
  Ref<Tarv::UI::OneShotNotifier> remembered;
  const Tarv::UI::OneShotNotifier::Handler listener(
      [&](const Ref<Tarv::UI::OneShotNotifier>& picked) {
        if (remembered) remembered->Deselect();
        heard.push_back(picked->ColourText());
        remembered = picked;
      });
  Tarv::UI::OneShotNotifier::AddTriggered(listener);
  a->Trigger();
  a->Trigger();
  b->Trigger();
  a->Trigger();
  EXPECT_EQ(heard, (std::vector<std::string>{"#FF0000", "not a colour", "#FF0000"}));
  b->Deselect();
  b->MarkSelected();
  b->Trigger();
  EXPECT_EQ(heard.size(), 3u);
  Tarv::UI::OneShotNotifier::RemoveTriggered(listener);
  a->Deselect();
  a->Trigger();
  EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
