/*
 * Builds the worker's settings, checks them and derives values from them. Load starts from the
 * file or the built-in defaults and then applies the environment, so a variable wins over the
 * file. A numeric override that does not parse leaves the earlier value in place. Load does not
 * validate the result: the caller has to ask SettingProblems, which gathers its findings into one
 * message instead of stopping at the first.
 */
#include "Tarv.AvatarWorker/WorkerConfig.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Tarv.AvatarWorker/AvatarPoseRenderer.h"
#include "Tarv.AvatarWorker/FrameCodec.h"
#include "Tarv.AvatarWorker/FrameProcessor.h"
#include "Tarv.AvatarWorker/PrintableText.h"
#include "Tarv.AvatarWorker/WorkerEnvironment.h"
#include "engine/records/Record.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/SystemInfo.h"

namespace Tarv::AvatarWorker {

namespace fs = std::filesystem;

namespace {

// Compares with the ASCII range, so the locale has no say and a negative char is simply no digit;
// std::isdigit must not be given one.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The largest n with n * n <= pixels.
constexpr std::int64_t SquareSideWithin(std::int64_t pixels) {
  // Counted in integers, so no floating-point root can round up to a side that is too large: for
  // 10 pixels it stops at 3, as 4 * 4 is 16.
  std::int64_t side = 0;
  while ((side + 1) * (side + 1) <= pixels) ++side;
  return side;
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Engine::InvalidOperationError("cannot open the file");
  std::ostringstream text;
  // An empty file inserts nothing, which sets the fail bit on text and not on in, so it comes back
  // as an empty string.
  text << in.rdbuf();
  if (in.bad()) throw Engine::InvalidOperationError("cannot read the file");
  return text.str();
}

}  // namespace

std::optional<float> ParseInvariantFloat(std::string_view text) {
  // Checked by hand first: strtof alone would take hex, "inf", "nan" and the C locale's
  // decimal separator, none of which the invariant culture reads.
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Counts the digits on both sides of the point together, so "5." and ".5" pass while "." and "+"
  // do not.
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  // Anything left over refuses the whole text, such as the x of "0x10" or the comma of "1,5".
  if (i != text.size()) return std::nullopt;
  // strtof needs a terminating NUL, which a string_view does not promise.
  const std::string copy(text);
  errno = 0;
  char* end = nullptr;
  const float value = std::strtof(copy.c_str(), &end);
  // Under a locale with another decimal separator strtof stops at the point, and the text is
  // refused rather than cut short. A value too large for a float, such as 1e99, comes back
  // infinite and is refused as well.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int32_t> ParseInvariantInt32(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
    // One above the maximum is let through until the sign is applied: "-2147483648" becomes the
    // minimum, while "2147483648" fails the range test after the loop. Testing after each digit
    // also keeps a long run of digits from overflowing the 64-bit value.
    if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
      return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string HostNameForWorkerId() {
  std::string name = Engine::SystemInfo::DeviceName();
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  // A name that starts with a dot is cut to nothing above and ends up here like an empty one.
  return name.empty() ? std::string("localhost") : name;
}

WorkerConfig WorkerConfig::Load() {
  std::optional<WorkerConfig> config = ReadFile(FilePath());
  if (!config) config.emplace();
  ApplyEnvironment(*config);
  return *config;
}

std::string WorkerConfig::FilePath() {
  return (fs::path(Engine::Application::StreamingAssetsPath()) / FileName).string();
}

std::optional<WorkerConfig> WorkerConfig::ReadFile(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    Engine::Debug::LogWarning("worker config: no file at " + path + ", using the defaults");
    return std::nullopt;
  }
  try {
    std::string text = ReadWholeFile(path);
    // A UTF-8 byte order mark would otherwise stand before the JSON text, and the comparison with
    // "null" would miss.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    const std::string trimmed = Engine::Utf8::Trim(text);
    if (trimmed.empty() || trimmed == "null") return std::nullopt;
    WorkerConfig config = Engine::FromJson<WorkerConfig>(trimmed);
    // The token is a secret of the environment alone: one written into a file (which may
    // be world-readable or checked in) is never used.
    config.ApiToken.reset();
    return config;
  } catch (const std::exception& e) {
    Engine::Debug::LogError("worker config: cannot read " + path + " (" + e.what() +
                            "), using the defaults");
    return std::nullopt;
  }
}

std::optional<std::string> WorkerConfig::ReadEnvironment(std::string_view name) {
  const std::string key(name);
  const char* value = std::getenv(key.c_str());
  if (value == nullptr || Engine::Utf8::IsNullOrWhiteSpace(std::string_view(value)))
    return std::nullopt;
  return Engine::Utf8::Trim(value);
}

void WorkerConfig::ApplyEnvironment(WorkerConfig& config) {
  if (auto v = ReadEnvironment(WorkerEnvironment::ApiUrl)) config.ApiBaseUrl = *v;
  if (auto v = ReadEnvironment(WorkerEnvironment::ContentUrl)) config.ContentBaseUrl = *v;
  if (auto v = ReadEnvironment(WorkerEnvironment::EncoderPath)) config.EncoderPath = *v;
  if (auto v = ReadEnvironment(WorkerEnvironment::FrameToolPath)) config.FrameToolPath = *v;
  auto id = ReadEnvironment(WorkerEnvironment::WorkerId);
  // Assigned in either case, so a WorkerId read from the file does not survive: without the
  // variable the host name replaces it.
  config.WorkerId = id ? *id : HostNameForWorkerId();
  if (auto v = ReadEnvironment(WorkerEnvironment::PollInterval)) {
    // A pause that is negative cannot be waited; it does not parse, like any bad text.
    if (auto seconds = ParseInvariantFloat(*v); seconds && *seconds >= 0.0f)
      config.PollIntervalSeconds = *seconds;
  }
  if (auto v = ReadEnvironment(WorkerEnvironment::CacheMegabytes)) {
    if (auto megabytes = ParseInvariantInt32(*v)) config.CacheMegabytes = *megabytes;
  }
  // Also assigned when the variable is absent, which leaves ApiToken empty rather than at an
  // earlier value.
  config.ApiToken = ReadEnvironment(WorkerEnvironment::Token);
}

std::int32_t WorkerConfig::LargestCaptureSize(bool useFrameTool) {
  // Every frame is decoded again after the capture (the preview, the reduction): a side the
  // codec refuses fails every job only after the whole render.
  constexpr std::int64_t decodable =
      std::min<std::int64_t>(FrameCodec::kMaxSide, SquareSideWithin(FrameCodec::kMaxPixels));
  // Integer division rounds down, so the capture side times kScale stays within the decodable
  // side: a limit of 10 and a scale of 4 would give 2, and 2 * 4 = 8 fits.
  const std::int64_t side = useFrameTool ? decodable / FrameProcessor::kScale : decodable;
  return static_cast<std::int32_t>(side);
}

std::optional<std::string> WorkerConfig::VersionProblem(std::string_view version) {
  // The version becomes a folder and a file name of the content address: anything that
  // would make it another path, a query, a fragment or an escape lets the job API choose
  // which file of the content host is read as a catalogue.
  if (version == "." || version == "..")
    return "the content version '" + std::string(version) + "' is a dot segment";
  for (const char c : version) {
    if (IsControlByte(c))
      return "the content version '" + PrintableText(version) + "' holds a control character";
    if (c == '/' || c == '\\' || c == '?' || c == '#' || c == '%')
      return "the content version '" + PrintableText(version) + "' holds '" + std::string(1, c) +
             "', which is not part of one path segment";
  }
  return std::nullopt;
}

std::string WorkerConfig::BuildCatalogUrl(std::string_view version) const {
  // Refused before any text is built, because the version enters the address twice: "v7" ends it
  // with /v7/catalog_v7.json.
  if (auto problem = VersionProblem(version)) throw Engine::ArgumentError(*problem);
  std::string base = ContentBaseUrl.value_or("");
  while (!base.empty() && base.back() == '/') base.pop_back();
  const std::string v(version);
  return base + "/" + ContentPath.value_or("") + "/" + v + "/catalog_" + v + ".json";
}

float WorkerConfig::OrthographicSize() const {
  // The defaults give 1024 / 100 * 0.5 = 5.12, half the captured height in world units.
  // PixelsPerUnit has to be above 0, which SettingProblems checks.
  return static_cast<float>(CaptureSize) / PixelsPerUnit * 0.5f;
}

std::int32_t WorkerConfig::MaxFrames() const {
  const std::int32_t fps = FramesPerSecond < 1 ? 1 : FramesPerSecond;
  // The defaults give 24 * 3.0 = 72. Under the default rounding mode ties go to the even number: 5
  // * 0.5 = 2.5 gives 2, and 7 * 0.5 = 3.5 gives 4.
  const double frames = std::nearbyint(static_cast<double>(fps) * DurationSeconds);
  // A plain cast would be undefined for a product beyond the 32-bit range.
  const std::int32_t count = Engine::SaturatingCast<std::int32_t>(frames);
  return count < 1 ? 1 : count;
}

std::optional<std::string> WorkerConfig::SettingProblems() const {
  std::vector<std::string> problems;
  if (CaptureSize < 1)
    problems.push_back("CaptureSize " + std::to_string(CaptureSize) + " is below 1");
  if (OutputSize < 1)
    problems.push_back("OutputSize " + std::to_string(OutputSize) + " is below 1");
  // Compared only when CaptureSize is itself valid, so a capture size of 0 is not reported a
  // second time through OutputSize.
  if (CaptureSize >= 1 && OutputSize > CaptureSize)
    problems.push_back("OutputSize " + std::to_string(OutputSize) + " is above CaptureSize " +
                       std::to_string(CaptureSize));
  if (const std::int32_t largest = LargestCaptureSize(UseFrameTool); CaptureSize > largest)
    problems.push_back("CaptureSize " + std::to_string(CaptureSize) +
                       " is above the largest frame the worker decodes (" +
                       std::to_string(largest) + (UseFrameTool ? " with UseFrameTool" : "") + ")");
  if (const std::int32_t frames = MaxFrames(); frames > AvatarPoseRenderer::kMostFrames) {
    // A stream prints 0.5 as "0.5", where std::to_string would write "0.500000".
    std::ostringstream text;
    text << "FramesPerSecond " << FramesPerSecond << " and DurationSeconds " << DurationSeconds
         << " allow " << frames << " frames per capture, above the most of "
         << AvatarPoseRenderer::kMostFrames;
    problems.push_back(text.str());
  }
  // The negated comparison also catches NaN, for which "<= 0" would be false; the second test adds
  // infinity.
  if (!(PixelsPerUnit > 0.0f) || !std::isfinite(PixelsPerUnit)) {
    std::ostringstream text;
    text << "PixelsPerUnit " << PixelsPerUnit << " is not above 0";
    problems.push_back(text.str());
  }
  // Zero passes here, while the checks before and after this one refuse it.
  if (!(PollIntervalSeconds >= 0.0f) || !std::isfinite(PollIntervalSeconds)) {
    std::ostringstream text;
    text << "PollIntervalSeconds " << PollIntervalSeconds << " is not a pause";
    problems.push_back(text.str());
  }
  if (!(RequestTimeoutSeconds > 0.0f) || !std::isfinite(RequestTimeoutSeconds)) {
    std::ostringstream text;
    text << "RequestTimeoutSeconds " << RequestTimeoutSeconds << " is not above 0";
    problems.push_back(text.str());
  }
  if (problems.empty()) return std::nullopt;
  std::string message = "worker settings refused: ";
  for (std::size_t i = 0; i < problems.size(); ++i) message += (i ? "; " : "") + problems[i];
  return message;
}

std::string WorkerConfig::ToJson() const {
  // The token is cleared on a copy before serialising, so it stays out of the text while this
  // object keeps it for use.
  WorkerConfig copy = *this;
  copy.ApiToken.reset();
  return nlohmann::ordered_json::parse(Engine::ToJson(copy)).dump(2);
}

}  // namespace Tarv::AvatarWorker
