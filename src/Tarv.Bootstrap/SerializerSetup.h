#pragma once
// The start-up hook that fixes the MessagePack serializer's default options: the standard
// options with a composite of three resolvers, the system's generated record resolver first,
// then formatters named on types, then the built-in primitive and standard types. It must run
// before the first MessagePack serialisation; afterwards the serializer refuses it.
// Owned by: stateless (the serializer holds the options). Thread: main thread, at start-up.

namespace Tarv::Bootstrap {

class SerializerSetup {
 public:
  SerializerSetup() = delete;

  // InvalidOperationError when a MessagePack serialisation has already happened.
  static void Run();
};

}  // namespace Tarv::Bootstrap
