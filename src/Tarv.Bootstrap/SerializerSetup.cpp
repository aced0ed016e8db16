#include "Tarv.Bootstrap/SerializerSetup.h"

#include <algorithm>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Tarv.Generated/GeneratedResolver.h"
#include "engine/records/MsgPackSerializerOptions.h"
#include "engine/runtime/StartupHooks.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::Bootstrap {
namespace {

// The generated resolver as the serializer's composite sees it.
class GeneratedResolverEntry final : public Engine::MsgPackResolver {
 public:
  std::string_view Name() const override { return Generated::GeneratedResolver::Instance().Name(); }
  bool Serves(std::type_index type) const override {
    static const std::vector<std::type_index> served =
        Generated::GeneratedResolver::Instance().ServedTypes();
    return std::find(served.begin(), served.end(), type) != served.end();
  }
};

const GeneratedResolverEntry& GeneratedEntry() {
  static const GeneratedResolverEntry entry;
  return entry;
}

}  // namespace

void SerializerSetup::Run() {
  auto& composite = Engine::MsgPackCompositeResolver::Instance();
  composite.Register(
      {&GeneratedEntry(), &Engine::MsgPackAttributeResolver(), &Engine::MsgPackBuiltinResolver()});
  Engine::MsgPackSerializer::SetDefaultOptions(
      Engine::MsgPackSerializerOptions::Standard().WithResolver(composite));
}

}  // namespace Tarv::Bootstrap

ENGINE_STARTUP_HOOK(Engine::StartupPhase::BeforeSceneLoad, &Tarv::Bootstrap::SerializerSetup::Run)
// The serializer's options are engine state that only this unit changes.
ENGINE_STATIC_RESET("Engine::MsgPackSerializer options",
                    { Engine::MsgPackSerializer::ResetToDefaults(); })
