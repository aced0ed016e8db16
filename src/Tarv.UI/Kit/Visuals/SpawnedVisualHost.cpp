/*
 * Clips world renderers to a viewport rectangle by handing their shaders four half-planes. Adopt
 * checks an object's renderers, gives them clip-capable materials and records what they had
 * before; Release and ReleaseAll use those records to undo it. Apply runs on adoption, on enabling
 * and disabling and in every LateUpdate: it projects the rectangle through the camera, builds the
 * planes and writes them into the property blocks when something changed. The dirty_ flag forces
 * that write even when the planes stand still, as they may for a renderer that has just been
 * adopted.
 */
#include "Tarv.UI/Kit/Visuals/SpawnedVisualHost.h"

#include <cmath>
#include <string>

#include "Tarv.UI/Kit/Visuals/VisualsTexts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI {
namespace {

namespace Texts = VisualsTexts;

struct PropertyIds {
  std::int32_t clipSwitch = Engine::Shader::PropertyToID(Texts::kClipSwitchProperty);
  std::array<std::int32_t, 4> planes = {Engine::Shader::PropertyToID(Texts::kClipPlaneProperty0),
                                        Engine::Shader::PropertyToID(Texts::kClipPlaneProperty1),
                                        Engine::Shader::PropertyToID(Texts::kClipPlaneProperty2),
                                        Engine::Shader::PropertyToID(Texts::kClipPlaneProperty3)};
};

// The IDs are looked up once, on the first call, rather than during static initialisation.
const PropertyIds& Ids() {
  static const PropertyIds ids;
  return ids;
}

// The clip shaders: the software renderer draws them as their plain counterparts; what they
// add is the clip switch that marks a material as clip-capable.
const bool kClipShadersDeclared = [] {
  for (std::string_view name :
       {Texts::kClipShaderOne, Texts::kClipShaderTwo, Texts::kClipShaderThree}) {
    Engine::Shader::Register(
        name, {Engine::Shader::FloatProperty{std::string(Texts::kClipSwitchProperty), 0.0f}});
  }
  return true;
}();

// Every point outside: what an empty or invisible viewport writes.
constexpr Engine::Vector4 kOutsidePlane(0.0f, 0.0f, -1.0f, 0.0f);
// Compared with a squared difference, so it stands for a change of 0.00001 in a plane's four
// values taken together.
constexpr float kPlaneTolerance = 1e-10f;

void DestroyMaterial(const std::shared_ptr<Engine::Material>& material) {
  const Engine::Ref<Engine::Object> object(material);
  // Records whose renderer kept its own material have no created copy, so a null pointer is
  // accepted here.
  if (!object) return;
  if (Engine::Application::IsPlaying()) {
    Engine::Object::Destroy(object);
  } else {
    Engine::Object::DestroyImmediate(object);
  }
}

}  // namespace

void SpawnedVisualHost::Initialise() {
  (void)kClipShadersDeclared;
  viewport_ = GetTransform().As<Engine::RectTransform>();
  // Without a rectangle there is nothing to clip to, so this is an exception, while a missing mask
  // only means no padding and a missing camera is left for Adopt to report.
  if (!viewport_) {
    throw Engine::InvalidCastError("SpawnedVisualHost on '" + Name() +
                                   "': the object has no RectTransform to clip to");
  }
  mask_ = GetComponent<Engine::RectMask2D>();
  // A camera set beforehand is kept. Otherwise the canvas's world camera is tried before the main
  // camera, and camera_ can still be empty afterwards.
  if (!camera_) {
    Engine::Ref<Engine::Canvas> canvas = GetComponentInParent<Engine::Canvas>();
    if (canvas && canvas->WorldCamera()) {
      camera_ = canvas->WorldCamera();
    } else {
      camera_ = Engine::Camera::Main();
    }
  }
}

// Compares the shader's name with three known ones and looks up each counterpart on first need. An
// empty result tells Adopt that the material cannot be clipped, whether the shader is unknown or
// its counterpart was not found.
Engine::Ref<Engine::Shader> SpawnedVisualHost::GetClipShader(
    const Engine::Ref<Engine::Shader>& shader) {
  if (!shader) return {};
  const std::string& name = shader->Name();
  if (name == Texts::kMaterialShaderOne) {
    if (!clipShaderOne_) clipShaderOne_ = Engine::Shader::Find(Texts::kClipShaderOne);
    return clipShaderOne_;
  }
  if (name == Texts::kMaterialShaderTwo) {
    if (!clipShaderTwo_) clipShaderTwo_ = Engine::Shader::Find(Texts::kClipShaderTwo);
    return clipShaderTwo_;
  }
  if (name == Texts::kMaterialShaderThree) {
    if (!clipShaderThree_) clipShaderThree_ = Engine::Shader::Find(Texts::kClipShaderThree);
    return clipShaderThree_;
  }
  return {};
}

bool SpawnedVisualHost::Adopt(const Engine::Ref<Engine::GameObject>& object) {
  // Tried again on each adoption while a reference is missing, so a camera that appears later is
  // still picked up.
  if (!viewport_ || !camera_) Initialise();
  if (!camera_) {
    Engine::Debug::LogWarning(std::string(Texts::kHostNoCamera), this);
    return false;
  }
  // Earlier records are undone first. Otherwise the material saved as the former one could be a
  // copy made here, and the original would be lost.
  Release(object);
  const std::int32_t clipSwitch = Ids().clipSwitch;
  const std::vector<Engine::Ref<Engine::Renderer>> renderers =
      object->GetComponentsInChildren<Engine::Renderer>(true);
  // Every renderer is checked before anything changes: adoption is all or nothing.
  for (const Engine::Ref<Engine::Renderer>& renderer : renderers) {
    const Engine::Ref<Engine::Material> material = renderer->SharedMaterial();
    const bool clips = material && material->HasProperty(clipSwitch);
    // A renderer passes if its material already has the clip switch or if its shader has a clip
    // counterpart; a renderer without a material fails.
    if (!clips && (!material || !GetClipShader(material->Shader()))) {
      Engine::Debug::LogWarning(
          std::string(Texts::kHostCannotClip) + renderer->GetGameObject()->Name(), this);
      return false;
    }
  }
  for (const Engine::Ref<Engine::Renderer>& renderer : renderers) {
    HostedRenderer record{object, renderer, renderer->SharedMaterial(), nullptr, {}};
    // The check above guarantees a material, so former is used without a null test. A material
    // that already has the switch stays shared and is driven by the property block alone; created
    // then stays null.
    if (!record.former->HasProperty(clipSwitch)) {
      record.created = Engine::Material::Create(record.former);
      record.created->SetShader(GetClipShader(record.former->Shader()));
      renderer->SetSharedMaterial(record.created);
    }
    renderers_.push_back(std::move(record));
  }
  for (const Engine::Ref<Engine::MaskableGraphic>& graphic :
       object->GetComponentsInChildren<Engine::MaskableGraphic>(true)) {
    // The old maskable flag is recorded before it is overwritten, since RestoreGraphic has no
    // other source for it.
    graphics_.push_back(HostedGraphic{object, graphic, graphic->Maskable()});
    graphic->SetMaskable(true);
    graphic->RecalculateClipping();
  }
  // The new renderers have no planes yet, and unmoved planes alone would not cause a write.
  dirty_ = true;
  Apply();
  return true;
}

void SpawnedVisualHost::RestoreGraphic(HostedGraphic& record) {
  if (!record.graphic) return;
  record.graphic->SetMaskable(record.formerMaskable);
  record.graphic->RecalculateClipping();
}

void SpawnedVisualHost::ReleaseRenderer(HostedRenderer& record) {
  if (record.renderer) {
    record.block = record.renderer->GetPropertyBlock();
    // Only the switch is turned off; other values in the renderer's block are read back and kept.
    record.block.SetFloat(Ids().clipSwitch, 0.0f);
    record.renderer->SetPropertyBlock(&record.block);
    // Someone who replaced the material after adoption keeps theirs.
    if (record.created &&
        record.renderer->SharedMaterial() == Engine::Ref<Engine::Material>(record.created)) {
      record.renderer->SetSharedMaterial(record.former);
    }
  }
  // Runs even when the renderer is gone, because the copy belongs to the host and not to the
  // renderer. It follows the reassignment above, so the renderer is off the copy before it is
  // destroyed.
  if (record.created) DestroyMaterial(record.created);
  record.created.reset();
}

void SpawnedVisualHost::Release(const Engine::Ref<Engine::GameObject>& object) {
  // Walking backwards keeps the indices still to be visited right after an erase.
  for (std::size_t i = graphics_.size(); i-- > 0;) {
    if (graphics_[i].owner.Identity() != object.Identity()) continue;
    RestoreGraphic(graphics_[i]);
    graphics_.erase(graphics_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (std::size_t i = renderers_.size(); i-- > 0;) {
    if (renderers_[i].owner.Identity() != object.Identity()) continue;
    ReleaseRenderer(renderers_[i]);
    renderers_.erase(renderers_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void SpawnedVisualHost::ReleaseAll() {
  for (HostedGraphic& record : graphics_) RestoreGraphic(record);
  graphics_.clear();
  for (HostedRenderer& record : renderers_) ReleaseRenderer(record);
  renderers_.clear();
}

void SpawnedVisualHost::Apply() {
  // Planes matter only to renderers; hosted graphics were handed to the interface's own masking in
  // Adopt.
  if (renderers_.empty()) return;
  bool valid = false;
  const bool live = IsActiveAndEnabled();
  if (camera_ && live && viewport_) {
    const Engine::Rect r = viewport_->Rect();
    Engine::Vector4 insets;
    if (mask_) insets = mask_->Padding();
    const float xMin = r.X() + insets.x;
    const float yMin = r.Y() + insets.y;
    // The padding is taken off as left, bottom, right and top in x, y, z and w. With X -100, Width
    // 200, left 10 and right 20, xMin is -90 and the width is 170, so the right edge lies at 80.
    const float width = r.X() + r.Width() - insets.z - xMin;
    const float height = r.Y() + r.Height() - insets.w - yMin;
    // Padding larger than the rectangle gives a negative size, which counts as invalid and clips
    // everything.
    valid = width > 0.0f && height > 0.0f;
    if (valid) {
      // The corners run around the rectangle, so each one and its successor form an edge and
      // corners 0 and 2 are opposite.
      const Engine::Vector3 local[4] = {{xMin, yMin, 0.0f},
                                        {xMin, yMin + height, 0.0f},
                                        {xMin + width, yMin + height, 0.0f},
                                        {xMin + width, yMin, 0.0f}};
      for (std::size_t i = 0; i < 4; ++i) {
        corners_[i] = camera_->WorldToViewportPoint(viewport_->TransformPoint(local[i]));
      }
      // The midpoint of the diagonal lies inside the rectangle and serves below to tell which side
      // of each edge is inside.
      const float cx = (corners_[0].x + corners_[2].x) * 0.5f;
      const float cy = (corners_[0].y + corners_[2].y) * 0.5f;
      for (std::size_t i = 0; i < 4; ++i) {
        const Engine::Vector3& a = corners_[i];
        const Engine::Vector3& b = corners_[(i + 1) % 4];
        // The normal is the edge turned by a right angle, so rotated viewports work too. For the
        // edge from (0.2, 0.2) to (0.2, 0.8) it is (-0.6, 0), or (-1, 0) after scaling, with d
        // 0.2.
        float nx = a.y - b.y;
        float ny = b.x - a.x;
        const float length = std::sqrt(nx * nx + ny * ny);
        if (length > 0.0f) {
          nx /= length;
          ny /= length;
        }
        float d = -(nx * a.x + ny * a.y);
        // Inside must be positive. In that example a centre at x 0.5 gives -0.3, so the plane is
        // flipped to (1, 0, -0.2), which is positive to the right of x 0.2.
        if (nx * cx + ny * cy + d < 0.0f) {
          nx = -nx;
          ny = -ny;
          d = -d;
        }
        planes_[i] = Engine::Vector4(nx, ny, d, 0.0f);
      }
    }
  }
  if (!valid) planes_.fill(kOutsidePlane);
  for (std::size_t i = 0; i < 4; ++i) {
    // The comparison is with the planes last written, not those of the last frame, so slow
    // movement adds up until it passes the tolerance. Two steps of 0.000006 in one value are
    // written together: the first squares to 0.36e-10, both to 1.44e-10.
    const Engine::Vector4 delta(
        planes_[i].x - previousPlanes_[i].x, planes_[i].y - previousPlanes_[i].y,
        planes_[i].z - previousPlanes_[i].z, planes_[i].w - previousPlanes_[i].w);
    const float squared =
        delta.x * delta.x + delta.y * delta.y + delta.z * delta.z + delta.w * delta.w;
    // Written as a negated less-than so that a NaN counts as a change.
    if (!(squared < kPlaneTolerance)) dirty_ = true;
  }
  if (!dirty_ && valid == lastState_) return;
  lastState_ = valid;
  for (std::size_t i = renderers_.size(); i-- > 0;) {
    HostedRenderer& record = renderers_[i];
    if (!record.renderer) {
      // The renderer was destroyed from outside; this still frees the material copy made for it
      // before the record goes.
      ReleaseRenderer(record);
      renderers_.erase(renderers_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Starting from the renderer's current block keeps values that other code has put there.
    record.block = record.renderer->GetPropertyBlock();
    // The switch follows the component's active state, not the validity: an active host with an
    // empty viewport keeps clipping on and hides everything, while an inactive one turns clipping
    // off.
    record.block.SetFloat(Ids().clipSwitch, live ? 1.0f : 0.0f);
    for (std::size_t p = 0; p < 4; ++p) record.block.SetVector(Ids().planes[p], planes_[p]);
    record.renderer->SetPropertyBlock(&record.block);
  }
  previousPlanes_ = planes_;
  dirty_ = false;
}

void SpawnedVisualHost::Awake() { Initialise(); }
void SpawnedVisualHost::LateUpdate() { Apply(); }
// Only sets the flag; the next Apply recomputes and writes.
void SpawnedVisualHost::OnRectTransformDimensionsChange() { dirty_ = true; }

void SpawnedVisualHost::OnEnable() {
  dirty_ = true;
  Apply();
}

void SpawnedVisualHost::OnDisable() {
  dirty_ = true;
  Apply();
}

void SpawnedVisualHost::OnDestroy() { ReleaseAll(); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::SpawnedVisualHost)
