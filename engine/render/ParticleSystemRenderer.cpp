/*
 * Turns the particles held by the ParticleSystem on the same object into quads and submits them as
 * one mesh. DrawnParticles() settles simulation space, size and colour once, and both the bounds
 * and the draw start from its world-space result. Nothing is kept between calls, so each caller
 * gets a list built from the system's current state.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/shaders/BuiltinShaders.h"
#include "engine/scene/Math/Matrix4x4.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace Engine {

std::vector<ParticleSystemRenderer::DrawnParticle> ParticleSystemRenderer::DrawnParticles() const {
  std::vector<DrawnParticle> drawn;
  const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
  if (!system) return drawn;
  const std::vector<ParticleSystem::Particle>& particles = system->Particles();
  drawn.reserve(particles.size());
  const bool local = system->SimulationSpaceOfParticles() == ParticleSystemSimulationSpace::Local;
  const Matrix4x4 toWorld = local ? GetTransform()->LocalToWorldMatrix() : Matrix4x4::Identity();
  // One factor serves the whole square: with an object scale of (2, 3, 1), a particle of size 0.5
  // is drawn 1.0 wide and 1.0 high.
  const float scale = local ? toWorld.MultiplyVector(Vector3(1.0f, 0.0f, 0.0f)).Magnitude() : 1.0f;
  for (const ParticleSystem::Particle& particle : particles) {
    DrawnParticle out;
    out.position = local ? toWorld.MultiplyPoint3x4(particle.position) : particle.position;
    out.size = particle.size * scale;
    out.color = system->CurrentColor(particle);
    drawn.push_back(out);
  }
  return drawn;
}

Engine::Bounds ParticleSystemRenderer::DrawnLocalBounds() const {
  const std::vector<DrawnParticle> drawn = DrawnParticles();
  if (drawn.empty()) return Renderer::DrawnLocalBounds();
  // Each square's corners in world space, back into the object's space: Bounds() takes
  // the box through the transform again.
  const Matrix4x4 toLocal = GetTransform()->WorldToLocalMatrix();
  Engine::Bounds box;
  // The first corner replaces the box instead of growing it, so whatever a default box covers
  // stays out of the result.
  bool first = true;
  for (const DrawnParticle& particle : drawn) {
    const float half = 0.5f * particle.size;
    // Bit 0 of the counter picks the x side and bit 1 the y side: corner 1 is (+half, -half),
    // corner 2 is (-half, +half).
    for (int corner = 0; corner < 4; ++corner) {
      const Vector3 world = particle.position + Vector3((corner & 1) != 0 ? half : -half,
                                                        (corner & 2) != 0 ? half : -half, 0.0f);
      const Vector3 local = toLocal.MultiplyPoint3x4(world);
      if (first) {
        box = Engine::Bounds(local, Vector3::Zero());
        first = false;
      } else {
        box.Encapsulate(local);
      }
    }
  }
  return box;
}

bool ParticleSystemRenderer::HasSomethingToDraw() const {
  const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
  // Asks the system directly, without building the drawn list, which would have one entry per
  // particle anyway.
  return system && !system->Particles().empty();
}

std::string_view ParticleSystemRenderer::DefaultShaderName() const {
  return BuiltinShaders::kParticlesAlpha;
}

void ParticleSystemRenderer::DrawScene(const SceneDrawContext& context) {
  const std::vector<DrawnParticle> drawn = DrawnParticles();
  if (drawn.empty()) return;
  // The camera's own right and up in the world: a square across them faces the camera.
  Vector3 right = Vector3::Right();
  Vector3 up = Vector3::Up();
  if (context.camera != nullptr) {
    // Only the rotation is taken, so a scaled camera object does not change the size of the
    // squares.
    const Quaternion rotation = context.camera->GetTransform()->Rotation();
    right = rotation * Vector3::Right();
    up = rotation * Vector3::Up();
  }
  std::vector<VertexInput> vertices;
  std::vector<std::int32_t> indices;
  vertices.reserve(drawn.size() * 4);
  indices.reserve(drawn.size() * 6);
  for (const DrawnParticle& particle : drawn) {
    const Vector3 halfRight = right * (0.5f * particle.size);
    const Vector3 halfUp = up * (0.5f * particle.size);
    const Vector3 centre = particle.position;
    // Read before the four pushes, so it is the index of this square's bottom-left vertex: 0 for
    // the first particle, 4 for the second.
    const auto first = static_cast<std::int32_t>(vertices.size());
    vertices.push_back({centre - halfRight - halfUp, particle.color, {0.0f, 0.0f}, {0.0f, 0.0f}});
    vertices.push_back({centre + halfRight - halfUp, particle.color, {1.0f, 0.0f}, {1.0f, 0.0f}});
    vertices.push_back({centre + halfRight + halfUp, particle.color, {1.0f, 1.0f}, {1.0f, 1.0f}});
    vertices.push_back({centre - halfRight + halfUp, particle.color, {0.0f, 1.0f}, {0.0f, 1.0f}});
    // Two triangles share the diagonal from bottom left to top right; the second particle yields
    // 4, 5, 6 and 4, 6, 7. The pattern relies on the push order above.
    for (const std::int32_t k : {0, 1, 2, 0, 2, 3}) indices.push_back(first + k);
  }
  // The vertices are already in world space, hence the identity; the object's own matrix would
  // transform locally simulated particles twice.
  DrawTriangles(context, vertices, indices, Matrix4x4::Identity(), GetPropertyBlock(),
                "ParticleSystemRenderer");
}

}  // namespace Engine

ENGINE_DEFINE_FIELDS(Engine::ParticleSystemRenderer)
