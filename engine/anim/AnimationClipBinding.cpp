/*
 * Resolves a clip's curves once into direct targets, then writes those targets at a given clip
 * time. Bind looks up the object, component and property of each curve, warns about curves that
 * lead nowhere, and stores field pointers plus slot indices into two shared lists: written
 * components and written objects. Write walks the targets in a fixed order, floats, then
 * references, then bools, and finishes by refreshing the written components. SendApplied is a
 * separate step that uses the object list to notify behaviours. Targets point into both the clip
 * and the components, so an edited clip has to be bound again before the next Write.
 */
#include "engine/anim/AnimationClipBinding.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// The component of a vector-like field a one-letter suffix names, or nullptr.
float* Part(Vector2& v, char part) {
  switch (part) {
    case 'x':
      return &v.x;
    case 'y':
      return &v.y;
    default:
      return nullptr;
  }
}
float* Part(Vector3& v, char part) {
  return part == 'z' ? &v.z : part == 'x' ? &v.x : part == 'y' ? &v.y : nullptr;
}
template <class Xyzw>
float* PartXyzw(Xyzw& v, char part) {
  switch (part) {
    case 'x':
      return &v.x;
    case 'y':
      return &v.y;
    case 'z':
      return &v.z;
    case 'w':
      return &v.w;
    default:
      return nullptr;
  }
}
float* Part(Color& c, char part) {
  switch (part) {
    case 'r':
      return &c.r;
    case 'g':
      return &c.g;
    case 'b':
      return &c.b;
    case 'a':
      return &c.a;
    default:
      return nullptr;
  }
}

// The list must hold at least one key, which Bind ensures by passing over curves with empty key
// lists. With keys at 0, 1 and 2, time 1 finds the key at 2 and steps back to the key at 1, while
// time -1 finds the first key and returns it.
template <class Key>
const Key& StepKey(const std::vector<Key>& keys, float time) {
  // The last key at or before the time; the first one before every key.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const Key& key) { return t < key.time; });
  return after == keys.begin() ? keys.front() : *(after - 1);
}

// Text for warnings, for example "'Body/Arm' Transform.localPosition.x", with "(root)" shown for
// an empty path.
std::string Describe(const CurveBinding& binding) {
  return "'" + (binding.path.empty() ? std::string("(root)") : binding.path) + "' " + binding.type +
         "." + binding.propertyName;
}

GameObject* FindObject(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Ref<Transform> found = root.GetTransform()->Find(path);
  return found ? found->GetGameObject().Get() : nullptr;
}

// An exact type name wins, and the first match in component order is taken when an object has
// several of one type.
Component* FindComponent(GameObject& object, std::string_view type) {
  for (const Ref<Component>& component : object.AllComponents()) {
    if (component->TypeName() == type) return component.Get();
  }
  // A curve of "Transform" drives whichever transform the object has (a RectTransform too).
  if (type == Transform::StaticTypeName()) return object.GetTransform().Get();
  return nullptr;
}

// Sets one reference field through the component's field declaration: the data names the
// field, and the one "asset" it can refer to is the key's object.
class ReferenceWrite final : public FieldReadContext {
 public:
  explicit ReferenceWrite(Ref<Object> value) : value_(std::move(value)) {}
  Ref<Object> ResolveLocal(std::int64_t) override { Fail("an animation key has no local ids"); }
  // The guid is ignored: WriteReference puts one reference in the data, so whatever is asked for
  // must be the key's object.
  Ref<Object> ResolveAsset(std::string_view) override { return value_; }

 private:
  Ref<Object> value_;
};

}  // namespace

// ---- Resolving properties ----

float* AnimationClipBinding::FindFloat(Component& component, std::string_view propertyName) {
  // Splits at the first dot: "color.a" becomes field "color" and part 'a'. The suffix must be
  // exactly one letter, so "a.b.c" and "color." both give nullptr. Without a dot the name has to
  // be a plain float field.
  const std::size_t dot = propertyName.find('.');
  if (dot == std::string_view::npos) return component.FindField<float>(propertyName);
  const std::string_view field = propertyName.substr(0, dot);
  const std::string_view suffix = propertyName.substr(dot + 1);
  if (suffix.size() != 1) return nullptr;
  const char part = suffix[0];
  // FindField matches on type as well as name, so at most the branch of the field's declared type
  // yields a pointer. A letter that type lacks, such as 'z' on a Vector2, ends in nullptr.
  if (auto* v = component.FindField<Vector3>(field)) return Part(*v, part);
  if (auto* v = component.FindField<Vector2>(field)) return Part(*v, part);
  if (auto* v = component.FindField<Color>(field)) return Part(*v, part);
  if (auto* v = component.FindField<Vector4>(field)) return PartXyzw(*v, part);
  if (auto* v = component.FindField<Quaternion>(field)) return PartXyzw(*v, part);
  return nullptr;
}

bool AnimationClipBinding::HasBool(Component& component, std::string_view propertyName) {
  // A behaviour's "enabled" is accepted without a declared field, because Write sets it through
  // SetEnabled. Bind tests the same condition in the same order, so keep the two in step.
  if (propertyName == "enabled" && dynamic_cast<Behaviour*>(&component) != nullptr) return true;
  return component.FindField<bool>(propertyName) != nullptr;
}

bool AnimationClipBinding::HasReference(const Component& component, std::string_view propertyName) {
  // The declaration has no lookup by name alone; the field list tells whether it exists.
  FieldValue fields = FieldValue::MakeObject();
  FieldWriteContext spelling;
  component.WriteFields(fields, spelling);
  const FieldValue* declared = fields.Find(propertyName);
  // The kind of the written value decides: Null or Object counts as a reference, matching the two
  // shapes WriteReference produces. A name that is not in the list, or a value of another kind,
  // gives false.
  return declared != nullptr && (declared->GetKind() == FieldValue::Kind::Null ||
                                 declared->GetKind() == FieldValue::Kind::Object);
}

void AnimationClipBinding::WriteReference(Component& component, const std::string& propertyName,
                                          const Ref<Object>& value) {
  // The data holds just this one field, so the call relies on ReadFields leaving fields absent
  // from the data as they are.
  FieldValue data = FieldValue::MakeObject();
  if (value) {
    FieldValue reference = FieldValue::MakeObject();
    // The text "key" identifies nothing. It gives the reference the shape of an asset, which
    // routes the lookup to ResolveAsset and so to the held value.
    reference.Add("guid", FieldValue::String("key"));
    data.Add(propertyName, std::move(reference));
  } else {
    data.Add(propertyName, FieldValue::Null());
  }
  ReferenceWrite context(value);
  component.ReadFields(data, context);
}

// ---- Binding ----

std::uint32_t AnimationClipBinding::ComponentSlot(Component& component) {
  // Returns the existing slot if the component is already listed, so curves on localPosition.x and
  // localPosition.y share one slot and cause one refresh per Write. Slots are indices, so they
  // stay valid while the list grows during Bind.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i].Get() == &component) return static_cast<std::uint32_t>(i);
  }
  components_.emplace_back(&component);
  GameObject* owner = component.GetGameObject().Get();
  // Listing the owner here is what makes SendApplied reach its behaviours; the returned slot is
  // not needed.
  if (owner != nullptr) ObjectSlot(*owner);
  return static_cast<std::uint32_t>(components_.size() - 1);
}

std::uint32_t AnimationClipBinding::ObjectSlot(GameObject& object) {
  for (std::size_t i = 0; i < writtenObjects_.size(); ++i) {
    if (writtenObjects_[i].object.Get() == &object) return static_cast<std::uint32_t>(i);
  }
  WrittenObject written;
  written.object = Ref<GameObject>(&object);
  Collect(written);
  writtenObjects_.push_back(std::move(written));
  return static_cast<std::uint32_t>(writtenObjects_.size() - 1);
}

// Rebuilds both lists from scratch, so it can run again whenever the components change. A
// destroyed object ends up with empty lists.
void AnimationClipBinding::Collect(WrittenObject& written) {
  written.components.clear();
  written.behaviours.clear();
  GameObject* object = written.object.Get();
  if (object == nullptr) return;
  written.components = object->AllComponents();
  for (const Ref<Component>& component : written.components) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.Get());
    // An Animator (final) has nothing to do with the message; most animated objects have
    // no other behaviour, and then sending costs nothing.
    if (behaviour != nullptr && dynamic_cast<Animator*>(behaviour) == nullptr) {
      written.behaviours.emplace_back(behaviour);
    }
  }
}

void AnimationClipBinding::Bind(std::shared_ptr<const AnimationClip> clip, GameObject& root,
                                const std::string& who) {
  // The old targets go before the old clip is released, since they point at curves and keys inside
  // it.
  floats_.clear();
  bools_.clear();
  objects_.clear();
  components_.clear();
  writtenObjects_.clear();
  clip_ = std::move(clip);
  // A null clip leaves an empty binding: IsBoundTo answers false and Clip must not be called.
  if (clip_ == nullptr) return;
  // Edits to the clip can move its curve storage and leave the stored pointers stale. IsBoundTo
  // compares this number to detect that.
  revision_ = clip_->Revision();

  const auto skip = [&](const CurveBinding& binding, const std::string& why) {
    Debug::LogWarning(who + ": clip '" + clip_->Name() + "' animates " + Describe(binding) +
                          ", but " + why + "; that curve is skipped",
                      &root);
  };
  // The object and component a curve names, or nullptr after a warning. For "GameObject"
  // the component is nullptr and the object is answered.
  const auto locate = [&](const CurveBinding& binding, GameObject*& object) -> Component* {
    object = FindObject(root, binding.path);
    if (object == nullptr) {
      skip(binding, "there is no object at that path");
      return nullptr;
    }
    if (binding.type == kGameObjectType) return nullptr;
    Component* component = FindComponent(*object, binding.type);
    if (component == nullptr) skip(binding, "the object has no " + binding.type);
    return component;
  };

  for (const AnimationClip::FloatCurve& curve : clip_->FloatCurves()) {
    GameObject* object = nullptr;
    Component* component = locate(curve.binding, object);
    // Two cases arrive here. Either locate has already warned, or the curve names the GameObject
    // itself, which still needs its own warning.
    if (component == nullptr) {
      if (object != nullptr && curve.binding.type == kGameObjectType) {
        skip(curve.binding, "a GameObject has no float properties");
      }
      continue;
    }
    float* field = FindFloat(*component, curve.binding.propertyName);
    if (field == nullptr) {
      skip(curve.binding, curve.binding.type + " declares no float property of that name");
      continue;
    }
    // The curve pointer holds because clip_ keeps the clip alive. The field pointer holds only
    // while its component lives, so Write checks the component's slot before using it.
    floats_.push_back({field, &curve.curve, ComponentSlot(*component)});
  }

  for (const AnimationClip::BoolCurve& curve : clip_->BoolCurves()) {
    // StepKey cannot handle an empty list, and a curve without keys has nothing to write, so it is
    // passed over without a warning.
    if (curve.keys.empty()) continue;
    GameObject* object = nullptr;
    Component* component = locate(curve.binding, object);
    // Tests the object rather than the component, because a null component is the normal result
    // for a "GameObject" curve.
    if (object == nullptr) continue;
    if (curve.binding.type == kGameObjectType) {
      if (curve.binding.propertyName != kActiveProperty) {
        skip(curve.binding, "a GameObject's only animatable property is 'active'");
        continue;
      }
      // Takes an object slot but no component slot, so an `active` curve causes no
      // OnFieldsChanged, yet the object's behaviours still hear from SendApplied. The 0 is a
      // filler that Write does not read for this kind.
      bools_.push_back({BoolKind::Active, nullptr, &curve.keys, 0, ObjectSlot(*object)});
      continue;
    }
    if (component == nullptr) continue;
    // Write casts this component to Behaviour without checking again, so Enabled targets must be
    // created only after this test succeeds.
    if (curve.binding.propertyName == "enabled" && dynamic_cast<Behaviour*>(component) != nullptr) {
      bools_.push_back({BoolKind::Enabled, nullptr, &curve.keys, ComponentSlot(*component), 0});
      continue;
    }
    bool* field = component->FindField<bool>(curve.binding.propertyName);
    if (field == nullptr) {
      skip(curve.binding, curve.binding.type + " declares no bool property of that name");
      continue;
    }
    bools_.push_back({BoolKind::Field, field, &curve.keys, ComponentSlot(*component), 0});
  }

  for (const AnimationClip::ObjectCurve& curve : clip_->ObjectCurves()) {
    if (curve.keys.empty()) continue;
    GameObject* object = nullptr;
    Component* component = locate(curve.binding, object);
    if (component == nullptr) {
      if (object != nullptr && curve.binding.type == kGameObjectType) {
        skip(curve.binding, "a GameObject has no object properties");
      }
      continue;
    }
    if (!HasReference(*component, curve.binding.propertyName)) {
      skip(curve.binding, curve.binding.type + " declares no reference field of that name");
      continue;
    }
    // Stores the name instead of a field pointer, because references are written through the
    // component's field declaration.
    objects_.push_back({curve.binding.propertyName, &curve.keys, ComponentSlot(*component)});
  }
}

// ---- Writing ----

void AnimationClipBinding::Write(float clipTime) {
  // Liveness once per component; most clips write one or two.
  std::array<std::uint8_t, 8> few{};
  std::uint8_t* alive = few.data();
  // Up to eight components use the stack array. A ninth switches to alive_, whose storage is kept
  // between calls so that repeated writes need not allocate.
  if (components_.size() > few.size()) {
    alive_.resize(components_.size());
    alive = alive_.data();
  }
  for (std::size_t i = 0; i < components_.size(); ++i) alive[i] = components_[i] ? 1 : 0;
  // Plain stores first: nothing can run in between, so the liveness read above holds.
  for (const FloatTarget& target : floats_) {
    if (alive[target.component] != 0) *target.field = target.curve->Evaluate(clipTime);
  }
  // By index from here on: activation and refresh callbacks may do anything, this binding
  // being evaluated again included.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    ObjectTarget& target = objects_[i];
    Component* component = components_[target.component].Get();
    // Looks the component up again, since an earlier write may have destroyed it. Null keys mark a
    // curve that has already failed.
    if (component == nullptr || target.keys == nullptr) continue;
    try {
      WriteReference(*component, target.propertyName, StepKey(*target.keys, clipTime).value);
    } catch (const FormatError& error) {
      Debug::LogWarning("clip '" + clip_->Name() + "' cannot set " + component->TypeName() + "." +
                            target.propertyName + " (" + error.what() + "); that curve is skipped",
                        component);
      // Dropping the keys mutes the curve, so the warning appears once instead of at every Write.
      // The next Bind sets the curve up afresh.
      target.keys = nullptr;
    }
  }
  for (std::size_t i = 0; i < bools_.size(); ++i) {
    const BoolTarget& target = bools_[i];
    const bool value = StepKey(*target.keys, clipTime).value;
    switch (target.kind) {
      case BoolKind::Field:
        // The earlier liveness array is out of date by now, so the reference itself is asked.
        if (components_[target.component]) *target.field = value;
        break;
      case BoolKind::Enabled:
        if (Component* component = components_[target.component].Get()) {
          static_cast<Behaviour*>(component)->SetEnabled(value);
        }
        break;
      case BoolKind::Active:
        if (GameObject* object = writtenObjects_[target.object].object.Get()) {
          // A stepped key holds over many writes, so SetActive is called only when the state
          // really differs.
          if (object->ActiveSelf() != value) object->SetActive(value);
        }
        break;
    }
  }
  // Refreshing comes after all curves are written, so a component sees its final values together,
  // not a position with x updated and y still old.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* component = components_[i].Get();
    if (component == nullptr) continue;
    try {
      component->OnFieldsChanged();
    } catch (const std::exception& error) {
      // An exception from one component is logged here, so the remaining components still get
      // their refresh.
      Debug::LogException(error, component);
    }
  }
}

void AnimationClipBinding::SendApplied() {
  for (std::size_t i = 0; i < writtenObjects_.size(); ++i) {
    WrittenObject& written = writtenObjects_[i];
    GameObject* object = written.object.Get();
    if (object == nullptr) continue;
    // The count alone would miss one component destroyed and another added, 3 before and 3 after.
    // The loop catches that through the destroyed component's empty reference.
    bool changed = object->ComponentCount() != written.components.size();
    for (std::size_t c = 0; !changed && c < written.components.size(); ++c) {
      changed = !written.components[c];
    }
    if (changed) Collect(written);
    for (std::size_t b = 0; b < written.behaviours.size(); ++b) {
      // Checked just before each call, because a handler that ran earlier in this loop may have
      // destroyed the behaviour.
      if (Behaviour* behaviour = written.behaviours[b].Get()) {
        behaviour->SendDidApplyAnimationProperties();
      }
    }
  }
}

}  // namespace Engine
