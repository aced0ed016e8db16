#pragma once
// Engine::CastMemo<To, From>: a dynamic_cast remembered per most-derived type, for walks that
// ask the same question of thousands of objects of a few dozen types every frame. The cast's
// answer depends only on the object's complete type, and so does the offset from a From to its
// To (even across multiple or virtual inheritance: the layout of a complete object is fixed by
// its type), so each type pays the library's cast once and then a table look-up. A failed cast
// is the costly case there: it walks the whole class tree comparing type names.
// Owned by: the walk that makes it (1.5 KiB, kept no longer than the walk: a type
// is learnt again by the next one). Thread: the owner's; objects must be fully constructed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {

template <class To, class From>
class CastMemo {
 public:
  To* Cast(From& object) {
    const std::type_info* type = &typeid(object);
    Entry& entry = entries_[Slot(type)];
    if (entry.type != type) {
      // Unseen, or the slot held another type: ask the library and keep the answer here.
      To* cast = dynamic_cast<To*>(&object);
      entry.type = type;
      entry.is = cast != nullptr;
      entry.offset = cast == nullptr ? 0 : Address(cast) - Address(&object);
      return cast;
    }
    if (!entry.is) return nullptr;
    return reinterpret_cast<To*>(Address(&object) + entry.offset);
  }

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
    bool is = false;
  };
  static constexpr std::size_t kSlots = 64;

  static std::size_t Slot(const std::type_info* type) {
    // type_info objects are at least pointer-aligned, so the low bits carry nothing.
    const auto bits = reinterpret_cast<std::uintptr_t>(type);
    return ((bits >> 3) ^ (bits >> 9)) % kSlots;
  }
  template <class T>
  static std::intptr_t Address(T* pointer) {
    return reinterpret_cast<std::intptr_t>(const_cast<void*>(static_cast<const void*>(pointer)));
  }

  std::array<Entry, kSlots> entries_{};
};

}  // namespace Engine
