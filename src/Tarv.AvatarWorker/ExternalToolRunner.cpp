/*
 * Runs a program to its end and turns the result into a plain return or an exception. The checks
 * go from not started, through timed out, to the exit code, so a tool killed at its time-out is
 * reported as such and not by its exit code. Captured output appears only in the message for a
 * non-zero exit.
 */
#include "Tarv.AvatarWorker/ExternalToolRunner.h"

#include <cstring>

#include "engine/platform/ProcessRunner.h"
#include "engine/runtime/Errors.h"

namespace Tarv::AvatarWorker {
namespace {

// Only the tail of a stream is kept, so the dots go in front, where the text was cut.
std::string StreamText(const std::string& text, bool truncated) {
  if (text.empty()) return "(nothing)";
  return truncated ? "..." + text : text;
}

}  // namespace

void ExternalToolRunner::Run(const std::string& toolPath, const std::vector<std::string>& arguments,
                             std::int32_t timeoutMilliseconds, const std::string& hint) {
  Engine::ProcessStartInfo info;
  info.program = toolPath;
  info.arguments = arguments;
  info.timeout = std::chrono::milliseconds(timeoutMilliseconds);
  info.outputTailBytes = kOutputTailBytes;
  const Engine::ProcessResult result = Engine::ProcessRunner::Current()->Run(info);
  if (!result.started) {
    throw Engine::InvalidOperationError(
        "external tool '" + toolPath + "' could not be started (errno " +
        std::to_string(result.startError) + ": " + std::strerror(result.startError) + "); " + hint);
  }
  if (result.timedOut) {
    // Integer division drops the remainder: a limit of 1500 ms is reported as 1 s, one of 900 ms
    // as 0 s.
    throw Engine::TimeoutError("external tool '" + toolPath + "' did not finish within " +
                               std::to_string(timeoutMilliseconds / 1000) +
                               " s and was killed with its process group (" +
                               Engine::ProcessRunner::CommandLineText(info) + ")");
  }
  if (result.exitCode != 0) {
    throw Engine::InvalidOperationError(
        "external tool '" + toolPath + "' exited with code " + std::to_string(result.exitCode) +
        "; standard error: " + StreamText(result.standardError, result.standardErrorTruncated) +
        "; standard output: " + StreamText(result.standardOutput, result.standardOutputTruncated) +
        " (" + Engine::ProcessRunner::CommandLineText(info) + ")");
  }
}

}  // namespace Tarv::AvatarWorker
