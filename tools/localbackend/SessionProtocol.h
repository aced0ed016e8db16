#pragma once
// The local backend program's session protocol: the key exchange and envelopes of
// tests/support/session on the program's loopback backend, so the client can be run by hand
// against it.
// Owned by: the program's main, for as long as it serves. Thread: main thread (the backend
// serves on its own thread).

#include <memory>

#include "tests/support/backend/LoopbackBackend.h"
#include "tests/support/session/SessionBackend.h"

namespace LocalBackend {

// Serves the session protocol under the API path prefix of backend, which must outlive the
// result, and prints the verification key the client must be built or configured with.
std::unique_ptr<TestSupport::SessionBackend> InstallSessionProtocol(
    TestSupport::LoopbackBackend& backend);

}  // namespace LocalBackend
