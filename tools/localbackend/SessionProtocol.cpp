#include "tools/localbackend/SessionProtocol.h"

#include <cstdio>

namespace LocalBackend {

std::unique_ptr<TestSupport::SessionBackend> InstallSessionProtocol(
    TestSupport::LoopbackBackend& backend) {
  auto session = std::make_unique<TestSupport::SessionBackend>(backend);
  // The client checks the key exchange against this key (a test key, never a default of
  // the program): TARV_SERVER_VERIFICATION_KEY at build time, or the testing seam.
  std::fprintf(stderr, "orlith-localbackend: verification key %s\n",
               TestSupport::SessionBackend::VerificationKey().c_str());
  return session;
}

}  // namespace LocalBackend
