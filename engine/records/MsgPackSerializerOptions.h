#pragma once
// The MessagePack serializer's resolvers and default options. Our formatters are the
// ValueCodec templates, chosen at compile time; the resolvers here say which source serves
// which type, in the order the composite consults them, so that the program's start-up fixes
// that order once: registering resolvers after the first MessagePack serialisation is refused.
// Owned by: static state (the composite and the options); see ResetToDefaults.
// Thread: registration at start-up on the main thread; NoteUse and the queries from any thread.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

// A source of MessagePack formatters.
class MsgPackResolver {
 public:
  virtual ~MsgPackResolver() = default;
  virtual std::string_view Name() const = 0;
  // Whether this resolver has the formatter of the type.
  virtual bool Serves(std::type_index type) const = 0;
};

// Primitive and standard types: bool, integers, float, double, texts, bytes, nullable
// integers and texts, lists of texts and of 64-bit integers.
const MsgPackResolver& MsgPackBuiltinResolver();
// Formatters named on the serialised type itself; the system declares none.
const MsgPackResolver& MsgPackAttributeResolver();

// The serializer's composite: a type is served by the first registered resolver that serves it.
class MsgPackCompositeResolver final : public MsgPackResolver {
 public:
  static MsgPackCompositeResolver& Instance();

  // Appends, in order. InvalidOperationError once the serializer has been used;
  // ArgumentNullError for a null entry (nothing is registered then).
  void Register(std::initializer_list<const MsgPackResolver*> resolvers);
  std::vector<const MsgPackResolver*> Resolvers() const;
  // The first registered resolver that serves the type, or null.
  const MsgPackResolver* ResolverFor(std::type_index type) const;

  std::string_view Name() const override { return "CompositeResolver"; }
  bool Serves(std::type_index type) const override { return ResolverFor(type) != nullptr; }

  void Reset();

 private:
  MsgPackCompositeResolver() = default;
  std::vector<const MsgPackResolver*> resolvers_;
};

struct MsgPackSerializerOptions {
  const MsgPackResolver* resolver = nullptr;
  std::int32_t maximumDepth = 500;

  // The built-in resolver and the reader's nesting limit.
  static MsgPackSerializerOptions Standard();
  MsgPackSerializerOptions WithResolver(const MsgPackResolver& other) const;
};

class MsgPackSerializer {
 public:
  MsgPackSerializer() = delete;

  // The options of every serialisation that names none.
  static MsgPackSerializerOptions DefaultOptions();
  static void SetDefaultOptions(MsgPackSerializerOptions options);
  // Called by ToMsgPack and FromMsgPack.
  static void NoteUse() noexcept;
  static bool HasBeenUsed() noexcept;
  // An empty composite, the standard options and "not used". The unit that registers
  // resolvers at start-up puts this on the static reset list (engine/records stays free of
  // the runtime's static state, so its fuzz targets build from its own files).
  static void ResetToDefaults();
};

}  // namespace Engine
