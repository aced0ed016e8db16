#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/anim/AnimationClipBinding.h"
#include "engine/anim/internal/AnimationDocumentReader.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

template <class Curve>
void Replace(std::vector<Curve>& curves, Curve curve) {
  for (Curve& existing : curves) {
    if (existing.binding == curve.binding) {
      existing = std::move(curve);
      return;
    }
  }
  curves.push_back(std::move(curve));
}

template <class Key>
void SortKeys(std::vector<Key>& keys, const char* step) {
  for (const Key& key : keys) {
    if (!std::isfinite(key.time)) {
      throw ArgumentError(std::string(step) + ": a key's time must be a finite number");
    }
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

// ---- Reading .anim.json ----

class ClipReader final : public detail::AnimationDocumentReader {
 public:
  explicit ClipReader(const AnimationClip::AssetResolver& resolver)
      : AnimationDocumentReader(
            resolver, "a clip has no local ids to refer to; name assets by {\"guid\": ...}") {}

  // The unattached component a curve's type stands for, made once per type to check the
  // curves' properties against its declared fields; nullptr for "GameObject".
  Component* Prototype(const std::string& type) {
    if (type == AnimationClipBinding::kGameObjectType) return nullptr;
    auto found = prototypes_.find(type);
    if (found != prototypes_.end()) return found->second.get();
    if (!ComponentRegistry::Contains(type)) Fail("unknown component type '" + type + "'");
    std::shared_ptr<Component> made;
    try {
      made = ComponentRegistry::Create(type);
    } catch (const Error& error) {
      Fail(error.what());
    }
    return prototypes_.emplace(type, std::move(made)).first->second.get();
  }

 private:
  std::map<std::string, std::shared_ptr<Component>, std::less<>> prototypes_;
};

CurveBinding ReadBinding(ClipReader& reader, const FieldValue& item) {
  CurveBinding binding;
  if (const FieldValue* path = item.Find("path")) {
    FieldReadContext::Scope scope(reader, "path");
    binding.path = reader.Text(*path);
  }
  const FieldValue& type = reader.Need(item, "type");
  const FieldValue& property = reader.Need(item, "property");
  {
    FieldReadContext::Scope scope(reader, "type");
    binding.type = reader.Text(type);
    if (binding.type.empty()) reader.Fail("the type is empty");
  }
  {
    FieldReadContext::Scope scope(reader, "property");
    binding.propertyName = reader.Text(property);
    if (binding.propertyName.empty()) reader.Fail("the property is empty");
  }
  return binding;
}

// Stepped keys: [[time, value], ...], in any order, one key per time.
template <class Key, class ReadValue>
std::vector<Key> ReadSteppedKeys(ClipReader& reader, const FieldValue& item, ReadValue readValue) {
  const FieldValue& given = reader.Need(item, "keys");
  FieldReadContext::Scope scope(reader, "keys");
  const auto& list = reader.List(given);
  std::vector<Key> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    FieldReadContext::Scope keyScope(reader, i);
    const FieldValue& entry = list[i];
    if (entry.GetKind() != FieldValue::Kind::Array || entry.Items().size() != 2) {
      reader.Fail("a key is [time, value]");
    }
    Key key;
    key.time = reader.FiniteFloat(entry.Items()[0]);
    for (const Key& earlier : keys) {
      if (earlier.time == key.time) reader.Fail("a second key at time " + std::to_string(key.time));
    }
    key.value = readValue(entry.Items()[1]);
    keys.push_back(std::move(key));
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
  return keys;
}

void ReadFloatCurves(ClipReader& reader, const FieldValue& list, AnimationClip& clip) {
  const auto& items = reader.List(list);
  for (std::size_t i = 0; i < items.size(); ++i) {
    FieldReadContext::Scope scope(reader, i);
    reader.ExpectObject(items[i]);
    CurveBinding binding = ReadBinding(reader, items[i]);
    {
      FieldReadContext::Scope property(reader, "property");
      Component* prototype = reader.Prototype(binding.type);
      if (prototype == nullptr) reader.Fail("a GameObject has no float properties");
      if (AnimationClipBinding::FindFloat(*prototype, binding.propertyName) == nullptr) {
        reader.Fail(binding.type + " declares no float property '" + binding.propertyName + "'");
      }
    }
    AnimationCurve curve;
    const FieldValue& keys = reader.Need(items[i], "keys");
    {
      FieldReadContext::Scope scope(reader, "keys");
      FieldTraits<AnimationCurve>::Read(curve, keys, reader);
    }
    clip.SetCurve(binding.path, binding.type, binding.propertyName, std::move(curve));
  }
}

void ReadBoolCurves(ClipReader& reader, const FieldValue& list, AnimationClip& clip) {
  const auto& items = reader.List(list);
  for (std::size_t i = 0; i < items.size(); ++i) {
    FieldReadContext::Scope scope(reader, i);
    reader.ExpectObject(items[i]);
    CurveBinding binding = ReadBinding(reader, items[i]);
    {
      FieldReadContext::Scope property(reader, "property");
      Component* prototype = reader.Prototype(binding.type);
      if (prototype == nullptr) {
        if (binding.propertyName != AnimationClipBinding::kActiveProperty) {
          reader.Fail("a GameObject's only animatable property is 'active'");
        }
      } else if (!AnimationClipBinding::HasBool(*prototype, binding.propertyName)) {
        reader.Fail(binding.type + " declares no bool property '" + binding.propertyName + "'");
      }
    }
    auto keys = ReadSteppedKeys<BoolKeyframe>(reader, items[i], [&reader](const FieldValue& v) {
      bool value = false;
      FieldTraits<bool>::Read(value, v, reader);
      return value;
    });
    clip.SetBoolCurve(binding.path, binding.type, binding.propertyName, std::move(keys));
  }
}

void ReadObjectCurves(ClipReader& reader, const FieldValue& list, AnimationClip& clip) {
  const auto& items = reader.List(list);
  for (std::size_t i = 0; i < items.size(); ++i) {
    FieldReadContext::Scope scope(reader, i);
    reader.ExpectObject(items[i]);
    CurveBinding binding = ReadBinding(reader, items[i]);
    Component* prototype = nullptr;
    {
      FieldReadContext::Scope property(reader, "property");
      prototype = reader.Prototype(binding.type);
      if (prototype == nullptr) reader.Fail("a GameObject has no object properties");
      if (!AnimationClipBinding::HasReference(*prototype, binding.propertyName)) {
        reader.Fail(binding.type + " declares no reference field '" + binding.propertyName + "'");
      }
    }
    auto keys = ReadSteppedKeys<ObjectKeyframe>(
        reader, items[i], [&reader, prototype, &binding](const FieldValue& v) {
          Ref<Object> value = detail::ReadReference(v, reader);
          // The field's own declaration decides what it can hold.
          try {
            AnimationClipBinding::WriteReference(*prototype, binding.propertyName, value);
          } catch (const FormatError& error) {
            reader.Fail(error.what());
          }
          return value;
        });
    clip.SetObjectCurve(binding.path, binding.type, binding.propertyName, std::move(keys));
  }
}

void ReadEvents(ClipReader& reader, const FieldValue& list, AnimationClip& clip) {
  const auto& items = reader.List(list);
  for (std::size_t i = 0; i < items.size(); ++i) {
    FieldReadContext::Scope scope(reader, i);
    const FieldValue& item = items[i];
    reader.ExpectObject(item);
    AnimationEvent event;
    const FieldValue& time = reader.Need(item, "time");
    const FieldValue& member = reader.Need(item, "member");
    {
      FieldReadContext::Scope scope(reader, "time");
      event.time = reader.FiniteFloat(time);
      if (event.time < 0.0f || event.time > clip.Length()) {
        reader.Fail("the event lies outside the clip (0 to " + std::to_string(clip.Length()) +
                    " s)");
      }
    }
    {
      FieldReadContext::Scope scope(reader, "member");
      event.memberName = reader.Text(member);
      if (event.memberName.empty()) reader.Fail("the member name is empty");
    }
    int given = 0;
    if (const FieldValue* value = item.Find("int")) {
      FieldReadContext::Scope argument(reader, "int");
      std::int32_t number = 0;
      FieldTraits<std::int32_t>::Read(number, *value, reader);
      event.argument = number;
      ++given;
    }
    if (const FieldValue* value = item.Find("float")) {
      FieldReadContext::Scope argument(reader, "float");
      event.argument = reader.FiniteFloat(*value);
      ++given;
    }
    if (const FieldValue* value = item.Find("text")) {
      FieldReadContext::Scope argument(reader, "text");
      event.argument = reader.Text(*value);
      ++given;
    }
    if (const FieldValue* value = item.Find("object")) {
      FieldReadContext::Scope argument(reader, "object");
      event.argument = detail::ReadReference(*value, reader);
      ++given;
    }
    if (given > 1)
      reader.Fail("an event carries one argument at most (int, float, text or object)");
    clip.AddEvent(std::move(event));
  }
}

}  // namespace

// ---- Construction ----

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name) {
  auto clip = std::make_shared<AnimationClip>();
  clip->SetName(std::move(name));
  return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view json, std::string name,
                                                       const AssetResolver& resolver) {
  const FieldValue document = FieldValue::FromJson(json);
  ClipReader reader(resolver);
  reader.ExpectObject(document);
  auto clip = Create(std::move(name));
  const FieldValue& lengthValue = reader.Need(document, "length");
  {
    FieldReadContext::Scope scope(reader, "length");
    const float length = reader.FiniteFloat(lengthValue);
    if (length < 0.0f) reader.Fail("the length is negative");
    clip->SetLength(length);
  }
  if (const FieldValue* value = document.Find("frameRate")) {
    FieldReadContext::Scope scope(reader, "frameRate");
    const float rate = reader.FiniteFloat(*value);
    if (!(rate > 0.0f)) reader.Fail("the frame rate must be above 0");
    clip->SetFrameRate(rate);
  }
  if (const FieldValue* value = document.Find("loop")) {
    FieldReadContext::Scope scope(reader, "loop");
    bool loop = false;
    FieldTraits<bool>::Read(loop, *value, reader);
    clip->SetLooping(loop);
  }
  if (const FieldValue* value = document.Find("curves")) {
    FieldReadContext::Scope scope(reader, "curves");
    ReadFloatCurves(reader, *value, *clip);
  }
  if (const FieldValue* value = document.Find("boolCurves")) {
    FieldReadContext::Scope scope(reader, "boolCurves");
    ReadBoolCurves(reader, *value, *clip);
  }
  if (const FieldValue* value = document.Find("objectCurves")) {
    FieldReadContext::Scope scope(reader, "objectCurves");
    ReadObjectCurves(reader, *value, *clip);
  }
  if (const FieldValue* value = document.Find("events")) {
    FieldReadContext::Scope scope(reader, "events");
    ReadEvents(reader, *value, *clip);
  }
  return clip;
}

// ---- Queries ----

float AnimationClip::Length() const {
  if (lengthSet_) return length_;
  float latest = 0.0f;
  for (const FloatCurve& curve : floatCurves_) {
    if (!curve.curve.Keys().empty()) latest = std::max(latest, curve.curve.Keys().back().time);
  }
  for (const BoolCurve& curve : boolCurves_) {
    if (!curve.keys.empty()) latest = std::max(latest, curve.keys.back().time);
  }
  for (const ObjectCurve& curve : objectCurves_) {
    if (!curve.keys.empty()) latest = std::max(latest, curve.keys.back().time);
  }
  if (!events_.empty()) latest = std::max(latest, events_.back().time);
  return latest;
}

bool AnimationClip::Empty() const {
  return floatCurves_.empty() && boolCurves_.empty() && objectCurves_.empty();
}

float AnimationClip::ClipTimeAt(double stateTime) const {
  const double length = Length();
  if (!(length > 0.0) || !std::isfinite(stateTime)) return 0.0f;
  if (looping_) {
    double wrapped = std::fmod(stateTime, length);
    if (wrapped < 0.0) wrapped += length;
    // fmod of a value just below a multiple can round up to the length itself.
    if (wrapped >= length) wrapped = 0.0;
    return static_cast<float>(wrapped);
  }
  return static_cast<float>(std::clamp(stateTime, 0.0, length));
}

// ---- Commands ----

void AnimationClip::SetLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    throw ArgumentOutOfRangeError(
        "AnimationClip::SetLength: the length must be a finite number "
        "of seconds, 0 or more");
  }
  length_ = seconds;
  lengthSet_ = true;
}

void AnimationClip::SetFrameRate(float framesPerSecond) {
  if (!std::isfinite(framesPerSecond) || !(framesPerSecond > 0.0f)) {
    throw ArgumentOutOfRangeError("AnimationClip::SetFrameRate: the rate must be above 0");
  }
  frameRate_ = framesPerSecond;
}

void AnimationClip::SetCurve(std::string path, std::string type, std::string propertyName,
                             AnimationCurve curve) {
  Replace(floatCurves_, FloatCurve{{std::move(path), std::move(type), std::move(propertyName)},
                                   std::move(curve)});
  Edited();
}

void AnimationClip::SetBoolCurve(std::string path, std::string type, std::string propertyName,
                                 std::vector<BoolKeyframe> keys) {
  SortKeys(keys, "AnimationClip::SetBoolCurve");
  Replace(boolCurves_,
          BoolCurve{{std::move(path), std::move(type), std::move(propertyName)}, std::move(keys)});
  Edited();
}

void AnimationClip::SetObjectCurve(std::string path, std::string type, std::string propertyName,
                                   std::vector<ObjectKeyframe> keys) {
  SortKeys(keys, "AnimationClip::SetObjectCurve");
  Replace(objectCurves_, ObjectCurve{{std::move(path), std::move(type), std::move(propertyName)},
                                     std::move(keys)});
  Edited();
}

void AnimationClip::ClearCurves() {
  floatCurves_.clear();
  boolCurves_.clear();
  objectCurves_.clear();
  Edited();
}

void AnimationClip::AddEvent(AnimationEvent event) {
  if (!std::isfinite(event.time)) {
    throw ArgumentError("AnimationClip::AddEvent: the time must be a finite number");
  }
  if (event.memberName.empty()) {
    throw ArgumentError("AnimationClip::AddEvent: the event names no member");
  }
  // After every event at the same time: events at one time fire in the order they came.
  const auto at = std::upper_bound(
      events_.begin(), events_.end(), event.time,
      [](float time, const AnimationEvent& existing) { return time < existing.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(const Ref<GameObject>& root, float time) const {
  GameObject* object = root.Get();
  if (object == nullptr) {
    throw ArgumentNullError(root.IsAssigned()
                                ? "AnimationClip::SampleAnimation: the object has been destroyed"
                                : "AnimationClip::SampleAnimation: no object given");
  }
  AnimationClipBinding binding;
  // The binding lives only for this call, so it need not keep the clip alive.
  binding.Bind(std::shared_ptr<const AnimationClip>(std::shared_ptr<void>(), this), *object,
               "SampleAnimation on '" + object->Name() + "'");
  binding.Write(ClipTimeAt(time));
  binding.SendApplied();
}

}  // namespace Engine
