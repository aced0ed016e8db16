#pragma once
// What a platform sign-in yields: the two texts of the backend's ticket-exchange answer, which
// the sign-in panel hands to the account manager.
// Owned by: shared by the sign-in flow and its caller. Thread: main thread.

#include <string>

namespace Tarv::Steam {

class PlatformLoginResult {
 public:
  std::string TextA;
  std::string TextB;
};

}  // namespace Tarv::Steam
