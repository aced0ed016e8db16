#include "Tarv.Items/Rendering/SpriteEffects.h"

#include <algorithm>
#include <array>

#include "Tarv.Items/Rendering/ItemTexts.h"
#include "Tarv.Items/Rendering/SpriteOverlay.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/scene/Transform.h"

namespace Tarv::Items {
namespace {

namespace Texts = ItemTexts;
using Engine::Vector4;

// Multiply, add, weight, rows R G B A, offset, spread X, spread Y, count.
const std::array<std::int32_t, 11>& BindingIds() {
  static const std::array<std::int32_t, 11> ids = [] {
    const std::array<std::string_view, 11> names = {
        Texts::kEffectMultiplyProperty, Texts::kEffectAddProperty,    Texts::kMatrixWeightProperty,
        Texts::kMatrixRowRProperty,     Texts::kMatrixRowGProperty,   Texts::kMatrixRowBProperty,
        Texts::kMatrixRowAProperty,     Texts::kMatrixOffsetProperty, Texts::kSpreadXProperty,
        Texts::kSpreadYProperty,        Texts::kSpreadCountProperty};
    std::array<std::int32_t, 11> result{};
    for (std::size_t k = 0; k < names.size(); ++k)
      result[k] = Engine::Shader::PropertyToID(names[k]);
    return result;
  }();
  return ids;
}

}  // namespace

// ---- SpriteEffectGroup

std::vector<Engine::Ref<SpriteEffectGroup>> SpriteEffectGroup::GroupsAbove(
    Engine::Ref<Engine::Transform> from) {
  std::vector<Engine::Ref<SpriteEffectGroup>> groups;
  for (Engine::Ref<Engine::Transform> t = std::move(from); t; t = t->Parent()) {
    for (const Engine::Ref<SpriteEffectGroup>& group :
         t->GetGameObject()->GetComponents<SpriteEffectGroup>()) {
      groups.push_back(group);
    }
  }
  return groups;
}

void SpriteEffectGroup::ClearCaches() {
  bindings_.reset();
  overlays_.reset();
}

void SpriteEffectGroup::ApplyBelow() {
  if (!drivesChildren) return;
  if (!bindings_) bindings_ = GetComponentsInChildren<SpriteEffectBinding>(true);
  if (!overlays_) overlays_ = GetComponentsInChildren<SpriteOverlay>(true);
  for (const Engine::Ref<SpriteEffectBinding>& binding : *bindings_) {
    if (binding) binding->Apply();
  }
  for (const Engine::Ref<SpriteOverlay>& overlay : *overlays_) {
    if (overlay) overlay->Apply();
  }
}

// ---- SpriteEffectBinding

void SpriteEffectBinding::Compose(Vector4& multiply, Vector4& add, Vector4 groupMultiply,
                                  Vector4 groupAdd) {
  add = Vector4::Scale(multiply, groupAdd) + add;
  multiply = Vector4::Scale(multiply, groupMultiply);
}

void SpriteEffectBinding::Setup() {
  renderer_ = GetComponent<Engine::SpriteRenderer>();
  RefreshGroups();
  hasLast_ = false;
  Apply();
}

void SpriteEffectBinding::OnTransformParentChanged() {
  RefreshGroups();
  hasLast_ = false;
}

void SpriteEffectBinding::LateUpdate() {
  if (dirty_) {
    renderer_ = GetComponent<Engine::SpriteRenderer>();
    RefreshGroups();
    hasLast_ = false;
    dirty_ = false;
  }
  Apply();
}

void SpriteEffectBinding::Refresh() {
  RefreshGroups();
  hasLast_ = false;
  Apply();
}

void SpriteEffectBinding::RefreshGroups() {
  groups_ = SpriteEffectGroup::GroupsAbove(GetTransform());
}

void SpriteEffectBinding::ComputeColorTransform(Vector4& outMultiply, Vector4& outAdd) const {
  outMultiply = {1, 1, 1, 1};
  outAdd = {0, 0, 0, 0};
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    if (!*it) continue;
    outAdd = Vector4::Scale((*it)->add, outMultiply) + outAdd;
    outMultiply = Vector4::Scale((*it)->multiply, outMultiply);
  }
  outAdd = Vector4::Scale(add, outMultiply) + outAdd;
  outMultiply = Vector4::Scale(multiply, outMultiply);
}

void SpriteEffectBinding::ComputeSpread(Engine::Vector2& major, Engine::Vector2& minor) const {
  const Engine::Ref<Engine::Sprite> sprite = renderer_ ? renderer_->Sprite() : nullptr;
  SpriteUvFrame::ComputeSpreadAxes(*GetTransform(), spreadX, spreadY, count,
                                   sprite ? sprite->PixelsPerUnit() : 100.0f, &groups_, major,
                                   minor);
}

void SpriteEffectBinding::Apply() {
  if (!renderer_) renderer_ = GetComponent<Engine::SpriteRenderer>();
  if (!renderer_) return;
  Vector4 outMultiply, outAdd;
  ComputeColorTransform(outMultiply, outAdd);
  float weight = matrixWeight;
  ColourMatrix colours = matrix;
  for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
    if (*it && (*it)->matrixWeight > 0.5f) {
      weight = 1.0f;
      colours = (*it)->matrix;
      break;
    }
  }
  Engine::Vector2 major, minor;
  ComputeSpread(major, minor);
  bool changed = false;
  if (frame_ || major.SqrMagnitude() + minor.SqrMagnitude() > 1e-12f) {
    if (!block_) block_ = std::make_unique<Engine::MaterialPropertyBlock>();
    *block_ = renderer_->GetPropertyBlock();
    if (!frame_) frame_ = std::make_unique<SpriteUvFrame>();
    changed = frame_->Apply(renderer_, major, minor, block_.get());
  }
  if (hasLast_ && !changed && outMultiply == lastMultiply_ && outAdd == lastAdd_ &&
      colours == lastMatrix_ && weight == lastWeight_ && spreadX == lastSpreadX_ &&
      spreadY == lastSpreadY_ && count == lastCount_) {
    return;
  }
  if (!block_) block_ = std::make_unique<Engine::MaterialPropertyBlock>();
  if (!changed) *block_ = renderer_->GetPropertyBlock();
  const std::array<std::int32_t, 11>& id = BindingIds();
  block_->SetVector(id[0], outMultiply);
  block_->SetVector(id[1], outAdd);
  block_->SetFloat(id[2], weight);
  block_->SetVector(id[3], colours.rowR);
  block_->SetVector(id[4], colours.rowG);
  block_->SetVector(id[5], colours.rowB);
  block_->SetVector(id[6], colours.rowA);
  block_->SetVector(id[7], colours.offset);
  block_->SetFloat(id[8], spreadX);
  block_->SetFloat(id[9], spreadY);
  block_->SetFloat(id[10], count);
  renderer_->SetPropertyBlock(block_.get());
  lastMultiply_ = outMultiply;
  lastAdd_ = outAdd;
  lastWeight_ = weight;
  lastMatrix_ = colours;
  lastSpreadX_ = spreadX;
  lastSpreadY_ = spreadY;
  lastCount_ = count;
  hasLast_ = true;
  ++writes_;
}

// ---- SilhouetteTint

void SilhouetteTint::OnEnable() {
  hasLast_ = false;
  Apply();
}

void SilhouetteTint::OnValidate() {
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  hasLast_ = false;
  Apply();
}

void SilhouetteTint::Apply() {
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  if (hasLast_ && silhouette == lastSilhouette_ && colour == lastColour_ &&
      Engine::Mathf::Approximately(opacity, lastOpacity_) &&
      includeInactive == lastIncludeInactive_) {
    return;
  }
  if (!group_) group_ = GetComponent<SpriteEffectGroup>();
  if (!group_) group_ = GetGameObject()->AddComponent<SpriteEffectGroup>();
  group_->add = {0, 0, 0, 0};
  group_->matrix = ColourMatrix();
  if (!silhouette) {
    group_->multiply = {1, 1, 1, opacity};
    group_->matrixWeight = 0.0f;
  } else {
    const float a = std::clamp(opacity * colour.a, 0.0f, 1.0f);
    group_->multiply = {1, 1, 1, 1};
    group_->matrixWeight = 1.0f;
    group_->matrix.rowR = {0, 0, 0, colour.r};
    group_->matrix.rowG = {0, 0, 0, colour.g};
    group_->matrix.rowB = {0, 0, 0, colour.b};
    group_->matrix.rowA = {0, 0, 0, a};
  }
  for (const Engine::Ref<SpriteEffectBinding>& binding :
       GetComponentsInChildren<SpriteEffectBinding>(includeInactive)) {
    if (binding) binding->Refresh();
  }
  lastSilhouette_ = silhouette;
  lastColour_ = colour;
  lastOpacity_ = opacity;
  lastIncludeInactive_ = includeInactive;
  hasLast_ = true;
  ++applies_;
}

}  // namespace Tarv::Items

ENGINE_DEFINE_FIELDS(Tarv::Items::SpriteEffectGroup)
ENGINE_DEFINE_FIELDS(Tarv::Items::SpriteEffectBinding)
ENGINE_DEFINE_FIELDS(Tarv::Items::SilhouetteTint)
