#include "engine/records/MsgPackSerializerOptions.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "engine/runtime/Errors.h"

namespace Engine {
namespace {

std::atomic<bool> used{false};

std::mutex& OptionsLock() {
  static std::mutex lock;
  return lock;
}

MsgPackSerializerOptions& Defaults() {
  static MsgPackSerializerOptions options = MsgPackSerializerOptions::Standard();
  return options;
}

class BuiltinResolver final : public MsgPackResolver {
 public:
  std::string_view Name() const override { return "BuiltinResolver"; }
  bool Serves(std::type_index type) const override {
    static const std::vector<std::type_index> served = {
        typeid(bool),
        typeid(std::int8_t),
        typeid(std::int16_t),
        typeid(std::int32_t),
        typeid(std::int64_t),
        typeid(std::uint8_t),
        typeid(std::uint16_t),
        typeid(std::uint32_t),
        typeid(std::uint64_t),
        typeid(float),
        typeid(double),
        typeid(std::string),
        typeid(std::vector<std::uint8_t>),
        typeid(std::optional<std::int32_t>),
        typeid(std::optional<std::int64_t>),
        typeid(std::optional<std::string>),
        typeid(std::vector<std::string>),
        typeid(std::vector<std::int64_t>),
        typeid(std::optional<std::vector<std::uint8_t>>),
        typeid(std::optional<std::vector<std::string>>),
        typeid(std::optional<std::vector<std::int64_t>>),
    };
    return std::find(served.begin(), served.end(), type) != served.end();
  }
};

class AttributeResolver final : public MsgPackResolver {
 public:
  std::string_view Name() const override { return "AttributeFormatterResolver"; }
  bool Serves(std::type_index) const override { return false; }
};

}  // namespace

const MsgPackResolver& MsgPackBuiltinResolver() {
  static const BuiltinResolver resolver;
  return resolver;
}

const MsgPackResolver& MsgPackAttributeResolver() {
  static const AttributeResolver resolver;
  return resolver;
}

MsgPackCompositeResolver& MsgPackCompositeResolver::Instance() {
  static MsgPackCompositeResolver instance;
  return instance;
}

void MsgPackCompositeResolver::Register(std::initializer_list<const MsgPackResolver*> resolvers) {
  std::lock_guard guard(OptionsLock());
  if (MsgPackSerializer::HasBeenUsed()) {
    throw InvalidOperationError(
        "register MessagePack resolvers: the serializer has been used already; register them at "
        "start-up, before the first serialisation");
  }
  for (const MsgPackResolver* resolver : resolvers) {
    if (resolver == nullptr)
      throw ArgumentNullError("register MessagePack resolvers: a resolver is null");
  }
  resolvers_.insert(resolvers_.end(), resolvers.begin(), resolvers.end());
}

std::vector<const MsgPackResolver*> MsgPackCompositeResolver::Resolvers() const {
  std::lock_guard guard(OptionsLock());
  return resolvers_;
}

const MsgPackResolver* MsgPackCompositeResolver::ResolverFor(std::type_index type) const {
  std::lock_guard guard(OptionsLock());
  for (const MsgPackResolver* resolver : resolvers_) {
    if (resolver->Serves(type)) return resolver;
  }
  return nullptr;
}

void MsgPackCompositeResolver::Reset() {
  std::lock_guard guard(OptionsLock());
  resolvers_.clear();
}

MsgPackSerializerOptions MsgPackSerializerOptions::Standard() {
  MsgPackSerializerOptions options;
  options.resolver = &MsgPackBuiltinResolver();
  return options;
}

MsgPackSerializerOptions MsgPackSerializerOptions::WithResolver(
    const MsgPackResolver& other) const {
  MsgPackSerializerOptions copy = *this;
  copy.resolver = &other;
  return copy;
}

MsgPackSerializerOptions MsgPackSerializer::DefaultOptions() {
  std::lock_guard guard(OptionsLock());
  return Defaults();
}

void MsgPackSerializer::SetDefaultOptions(MsgPackSerializerOptions options) {
  if (options.resolver == nullptr) {
    throw ArgumentNullError("MessagePack default options: the resolver is null");
  }
  std::lock_guard guard(OptionsLock());
  Defaults() = options;
}

void MsgPackSerializer::NoteUse() noexcept {
  if (!used.load(std::memory_order_relaxed)) used.store(true, std::memory_order_relaxed);
}

bool MsgPackSerializer::HasBeenUsed() noexcept { return used.load(std::memory_order_relaxed); }

void MsgPackSerializer::ResetToDefaults() {
  MsgPackCompositeResolver::Instance().Reset();
  {
    std::lock_guard guard(OptionsLock());
    Defaults() = MsgPackSerializerOptions::Standard();
  }
  used.store(false);
}

}  // namespace Engine
