#pragma once
// A narrowing of ScreenActionOptions::FailWith kept beside the runner rather than in it (the
// runner's header is included by nearly every screen): the screen's handler takes the answers
// whose error body carries this code, whatever their status; everything else goes to the
// fallback form FailWith was given.
// Owned by: a function over the options. Thread: main thread.

#include <string>
#include <utility>

#include "Tarv.UI/Kit/Actions/ScreenAction.h"

namespace Tarv::UI {

inline ScreenActionOptions& FailWithOnlyCode(ScreenActionOptions& options, std::string errorCode) {
  options.failureStatus.reset();
  options.failureErrorCode = std::move(errorCode);
  return options;
}

inline ScreenActionOptions FailWithOnlyCode(ScreenActionOptions&& options, std::string errorCode) {
  FailWithOnlyCode(options, std::move(errorCode));
  return std::move(options);
}

}  // namespace Tarv::UI
