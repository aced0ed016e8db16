#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "tests/support/world/TestWorld.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::ParticleSystemRenderer;
using Engine::ParticleSystemSimulationSpace;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;

const bool kParticleShaderDeclared = Engine::Shader::Register("Tests/Particles", {});

class ParticleSystemRendererTest : public testing::Test {
 protected:
  // An emitter aimed up (its cone turned from +z to +y) that sends one particle of size
  // 0.5 straight up at 2 units a second at time 0 and another at 0.5 s, under `parent`.
  Ref<ParticleSystemRenderer> MakeFountain(ParticleSystemSimulationSpace space,
                                           const Ref<GameObject>& parent) {
    Ref<GameObject> object = world_.CreateObject("Fountain");
    object->SetActive(false);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    object->GetTransform()->SetLocalRotation(Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    system->Main().startLifetime = 10.0f;
    system->Main().startSpeed = 2.0f;
    system->Main().startSize = 0.5f;
    system->Main().startColor = Color(1.0f, 0.5f, 0.25f, 1.0f);
    system->Main().simulationSpace = space;
    system->Emission().rateOverTime = 0.0f;
    system->Emission().bursts = {{0.0f, 1}, {0.5f, 1}};
    system->Shape().angle = 0.0f;
    system->Shape().radius = 0.0f;
    Ref<ParticleSystemRenderer> renderer = object->AddComponent<ParticleSystemRenderer>();
    object->SetActive(true);
    return renderer;
  }

  Orlith::Testing::TestWorld world_;
};

TEST_F(ParticleSystemRendererTest, DrawnParticlesAreInWorldSpaceInEmissionOrder) {
  for (const auto space :
       {ParticleSystemSimulationSpace::Local, ParticleSystemSimulationSpace::World}) {
    SCOPED_TRACE(static_cast<int>(space));
    // Moved and doubled by its parent: the particles go 2 × 2 units a second, sized 1.
    Ref<GameObject> parent = world_.CreateObject("Parent");
    parent->GetTransform()->SetPosition(Vector3(3.0f, 1.0f, 0.0f));
    parent->GetTransform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    Ref<ParticleSystemRenderer> renderer = MakeFountain(space, parent);
    renderer->GetComponent<ParticleSystem>()->Simulate(1.0f, true, true, false);

    const auto drawn = renderer->DrawnParticles();
    ASSERT_EQ(drawn.size(), 2u);
    const float heights[] = {4.0f, 2.0f};  // one second old, then half a second
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_NEAR(drawn[i].position.x, 3.0f, 1e-5f);
      EXPECT_NEAR(drawn[i].position.y, 1.0f + heights[i], 1e-5f);
      EXPECT_NEAR(drawn[i].position.z, 0.0f, 1e-5f);
      EXPECT_NEAR(drawn[i].size, 1.0f, 1e-6f);
      EXPECT_EQ(drawn[i].color, Color(1.0f, 0.5f, 0.25f, 1.0f));
    }
    parent->SetActive(false);
  }
}

TEST_F(ParticleSystemRendererTest, WithoutASystemNothingIsDrawn) {
  Ref<ParticleSystemRenderer> renderer = world_.CreateWith<ParticleSystemRenderer>("Alone");
  EXPECT_TRUE(renderer->DrawnParticles().empty());
  EXPECT_EQ(renderer->Bounds(), Engine::Bounds(Vector3::Zero(), Vector3::Zero()));
}

TEST_F(ParticleSystemRendererTest, BoundsHoldEveryDrawnSquare) {
  Ref<GameObject> parent = world_.CreateObject("Parent");
  parent->GetTransform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  Ref<ParticleSystemRenderer> renderer = MakeFountain(ParticleSystemSimulationSpace::World, parent);
  renderer->GetComponent<ParticleSystem>()->Simulate(1.0f, true, true, false);
  // Squares of 0.5 centred at heights 2 and 1 above x = 5.
  const Engine::Bounds bounds = renderer->Bounds();
  EXPECT_NEAR(bounds.Min().x, 4.75f, 1e-5f);
  EXPECT_NEAR(bounds.Max().x, 5.25f, 1e-5f);
  EXPECT_NEAR(bounds.Min().y, 0.75f, 1e-5f);
  EXPECT_NEAR(bounds.Max().y, 2.25f, 1e-5f);
}

TEST_F(ParticleSystemRendererTest, ItIsSortedAndDrawnLikeAnyRenderer) {
  Ref<GameObject> object = world_.InstantiateJson(R"({"objects": [{"name": "Sparks", "components": [
      {"type": "ParticleSystem"},
      {"type": "ParticleSystemRenderer", "fields": {"sortingLayerName": "Effects",
                                                    "sortingOrder": 7, "renderMode": 0}}]}]})");
  Ref<Engine::Renderer> renderer = object->GetComponent<Engine::Renderer>();
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer.As<ParticleSystemRenderer>()->RenderMode(),
            Engine::ParticleSystemRenderMode::Billboard);
  EXPECT_EQ(renderer->SortingLayerName(), "Effects");
  EXPECT_EQ(renderer->SortingOrder(), 7);

  auto material = Engine::Material::Create(Engine::Shader::Find("Tests/Particles"));
  renderer->SetSharedMaterial(material);
  EXPECT_EQ(renderer->SharedMaterial().Get(), material.get());
}

}  // namespace
