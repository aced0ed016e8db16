#pragma once
// Component types by name: every ENGINE_COMPONENT registers its type here at load time, so
// content data can name a component ("PopupWindow") and AddComponent can take a name.
// Owned by: one static table filled during static initialisation; static resets leave it
// alone (registrations happen once per program). Thread: registration during static init;
// lookups on the main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::shared_ptr<Component> (*)();

  ComponentRegistry() = delete;

  // Always answers true (it initialises a static). A second type under the same name makes
  // the name ambiguous: Create then refuses it, naming the clash.
  static bool Register(std::string_view name, Factory factory);

  static bool Contains(std::string_view name);
  // A new, unattached component of the named type. KeyNotFoundError for an unknown name,
  // InvalidOperationError for an ambiguous one.
  static std::shared_ptr<Component> Create(std::string_view name);
  // Registered names, sorted.
  static std::vector<std::string> Names();
};

}  // namespace Engine
