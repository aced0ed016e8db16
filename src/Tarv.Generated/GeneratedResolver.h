#pragma once
// The resolver of the system's MessagePack wire types: the formatter of each of the 60
// record types and of the 14 lists and arrays of them that records hold. The start-up
// hook registers it first in the serializer's composite resolver; the built-in resolvers
// after it serve texts, nullable integers and lists of texts and 64-bit integers.
// Owned by: one shared instance for the run (immutable once built). Thread: any.

#include <cstddef>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Tarv.Generated/MessageFormatter.h"

namespace Tarv::Generated {

class GeneratedResolver {
 public:
  // The one shared instance, built on first use.
  static const GeneratedResolver& Instance();

  std::string_view Name() const;

  // The formatter of T, or none when T is not served; looked up once per type and then
  // answered from the per-type cache.
  template <typename T>
  const MessageFormatter<T>* GetFormatter() const {
    static const MessageFormatter<T>* const cached =
        static_cast<const MessageFormatter<T>*>(CachedFormatter(typeid(T)));
    return cached;
  }

  // A new formatter for the type, or none for a type the lookup table does not hold.
  std::unique_ptr<MessageFormatterBase> CreateFormatter(std::type_index type) const;

  // The lookup table's types: the record types first, then the collections.
  std::vector<std::type_index> ServedTypes() const;
  std::size_t RecordTypeCount() const;

 private:
  GeneratedResolver() = default;
  // The shared formatter of a served type (created once, kept for the run), or null.
  const MessageFormatterBase* CachedFormatter(std::type_index type) const;
};

}  // namespace Tarv::Generated
