#include <gtest/gtest.h>

#include "Tarv.Bootstrap/SerializerSetup.h"
#include "engine/records/MsgPackSerializerOptions.h"
#include "engine/records/Record.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Bootstrap {
namespace {

std::vector<std::string> ResolverNames() {
  std::vector<std::string> names;
  for (const auto* resolver : Engine::MsgPackCompositeResolver::Instance().Resolvers()) {
    names.emplace_back(resolver->Name());
  }
  return names;
}

TEST(SerializerSetupTest, TheDefaultOptionsUseTheCompositeWithTheGeneratedResolverFirst) {
  SerializerSetup::Run();
  EXPECT_EQ(ResolverNames(),
            (std::vector<std::string>{"GeneratedResolver", "AttributeFormatterResolver",
                                      "BuiltinResolver"}));
  const Engine::MsgPackSerializerOptions options = Engine::MsgPackSerializer::DefaultOptions();
  EXPECT_EQ(options.resolver, &Engine::MsgPackCompositeResolver::Instance());
  EXPECT_EQ(options.maximumDepth, 500);
  // Texts are not generated record types: the built-in resolver, third, serves them.
  EXPECT_EQ(Engine::MsgPackCompositeResolver::Instance().ResolverFor(typeid(std::string)),
            &Engine::MsgPackBuiltinResolver());
  EXPECT_EQ(Engine::MsgPackCompositeResolver::Instance().ResolverFor(typeid(SerializerSetup)),
            nullptr);
}

TEST(SerializerSetupTest, ItIsRefusedAfterTheFirstSerialisation) {
  (void)Engine::ToMsgPack(std::int32_t{7});
  EXPECT_THROW(SerializerSetup::Run(), Engine::InvalidOperationError);
  EXPECT_TRUE(ResolverNames().empty());  // nothing half-registered
}

TEST(SerializerSetupTest, AFirstDecodeCountsAsUseToo) {
  const std::vector<std::uint8_t> bytes = {0x05};
  EXPECT_EQ(Engine::FromMsgPack<std::int32_t>(bytes), 5);
  EXPECT_THROW(SerializerSetup::Run(), Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Tarv::Bootstrap
