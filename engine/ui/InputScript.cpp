#include "engine/ui/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiDriver.h"

namespace Engine {
namespace {

[[noreturn]] void Refuse(std::int32_t line, std::string_view why) {
  throw FormatError("input script line " + std::to_string(line) + ": " + std::string(why));
}

// Blank-separated words; a double-quoted word keeps its blanks, with \" and \\ inside.
std::vector<std::string> Words(std::string_view text, std::int32_t line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
      continue;
    }
    std::string word;
    if (text[i] == '"') {
      ++i;
      bool closed = false;
      while (i < text.size()) {
        const char c = text[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) {
          word.push_back(text[i++]);
        } else {
          word.push_back(c);
        }
      }
      if (!closed) Refuse(line, "a quote is not closed");
      if (i < text.size() && text[i] != ' ' && text[i] != '\t') {
        Refuse(line, "a quoted word runs on into the next");
      }
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') word.push_back(text[i++]);
    }
    words.push_back(std::move(word));
  }
  return words;
}

double Seconds(const std::string& word, std::int32_t line) {
  double value = 0.0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0.0) {
    Refuse(line, "'" + word + "' is not a number of seconds");
  }
  return value;
}

std::int32_t ExitCode(const std::string& word, std::int32_t line) {
  std::int32_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || value < 0 || value > 255) {
    Refuse(line, "'" + word + "' is not an exit code (0 to 255)");
  }
  return value;
}

struct Grammar {
  std::string_view word;
  InputScript::Kind kind;
  std::size_t required;  // arguments that must be there
  std::size_t allowed;   // arguments that may be there
};

constexpr Grammar kGrammar[] = {
    {"wait-scene", InputScript::Kind::WaitScene, 1, 2},
    {"wait-active", InputScript::Kind::WaitActive, 1, 2},
    {"click", InputScript::Kind::Click, 1, 1},
    {"type", InputScript::Kind::Type, 2, 2},
    {"wait", InputScript::Kind::Wait, 1, 1},
    {"quit", InputScript::Kind::Quit, 0, 1},
};

std::string_view WordOf(InputScript::Kind kind) {
  for (const Grammar& grammar : kGrammar) {
    if (grammar.kind == kind) return grammar.word;
  }
  return "?";
}

}  // namespace

std::vector<InputScript::Step> InputScript::Parse(std::string_view text) {
  std::vector<Step> steps;
  std::int32_t line = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++line;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::vector<std::string> words = Words(raw, line);
    if (words.empty() || words.front().starts_with('#')) {
      if (end == text.size()) break;
      continue;
    }
    Step step;
    step.line = line;
    std::size_t first = 0;
    if (words.front().starts_with('@')) {
      if (words.front().size() == 1) Refuse(line, "'@' names no scene");
      step.scene = words.front().substr(1);
      first = 1;
      if (words.size() == 1) Refuse(line, "a scene limit without a step");
    }
    const std::string& verb = words[first];
    const Grammar* grammar = nullptr;
    for (const Grammar& candidate : kGrammar) {
      if (candidate.word == verb) grammar = &candidate;
    }
    if (grammar == nullptr) Refuse(line, "unknown step '" + verb + "'");
    const std::size_t arguments = words.size() - first - 1;
    if (arguments < grammar->required || arguments > grammar->allowed) {
      Refuse(line, "'" + verb + "' takes " +
                       (grammar->required == grammar->allowed
                            ? std::to_string(grammar->required)
                            : std::to_string(grammar->required) + " or " +
                                  std::to_string(grammar->allowed)) +
                       " argument(s), not " + std::to_string(arguments));
    }
    const std::string* args = words.data() + first + 1;
    step.kind = grammar->kind;
    switch (step.kind) {
      case Kind::WaitScene:
      case Kind::WaitActive:
        step.target = args[0];
        step.seconds = arguments == 2 ? Seconds(args[1], line) : kDefaultTimeoutSeconds;
        break;
      case Kind::Click:
        step.target = args[0];
        step.seconds = kDefaultTimeoutSeconds;
        break;
      case Kind::Type:
        step.target = args[0];
        step.text = args[1];
        step.seconds = kDefaultTimeoutSeconds;
        break;
      case Kind::Wait:
        step.seconds = Seconds(args[0], line);
        break;
      case Kind::Quit:
        step.exitCode = arguments == 1 ? ExitCode(args[0], line) : 0;
        break;
    }
    if (step.target.empty() && step.kind != Kind::Wait && step.kind != Kind::Quit) {
      Refuse(line,
             "'" + verb + "' names an empty " + (step.kind == Kind::WaitScene ? "scene" : "path"));
    }
    steps.push_back(std::move(step));
    if (end == text.size()) break;
  }
  return steps;
}

std::vector<InputScript::Step> InputScript::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ArgumentError("cannot read the input script '" + path + "'");
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw ArgumentError("cannot read the input script '" + path + "'");
  return Parse(text.str());
}

InputScript::InputScript(std::vector<Step> steps)
    : steps_(std::move(steps)), driver_(std::make_unique<UiDriver>()) {
  // After Update, so a step sees what this frame's screens did; input it queues is fed from the
  // next frame on.
  system_ = Player::AddLoopSystem(PlayerLoopPhase::Animators, "InputScript.Advance",
                                  [this] { Advance(); });
}

InputScript::~InputScript() { Player::RemoveLoopSystem(system_); }

const std::string& InputScript::FailureMessage() const {
  static const std::string kNone;
  return failure_ ? *failure_ : kNone;
}

std::string InputScript::Describe(const Step& step) {
  std::string text(WordOf(step.kind));
  if (!step.target.empty()) text += " " + step.target;
  return text;
}

void InputScript::Fail(const Step& step, std::string_view why) {
  failure_ = "input script line " + std::to_string(step.line) + " (" + Describe(step) +
             "): " + std::string(why);
  Debug::LogError(*failure_);
  Application::Quit(kFailureExitCode);
}

void InputScript::Advance() {
  // Several instant steps (a skipped one, a met condition) may pass in one frame; a step that
  // plays input or waits holds the script until a later frame.
  while (!Done()) {
    Step& step = steps_[next_];
    if (!startedAt_) {
      if (step.scene && SceneManager::GetActiveScene().Name() != *step.scene) {
        ++skipped_;
        ++next_;
        continue;
      }
      startedAt_ = Time::UnscaledTimeAsDouble();
      inputQueued_ = false;
    } else if (step.scene && !inputQueued_ &&
               SceneManager::GetActiveScene().Name() != *step.scene) {
      // Its scene was left while it waited (a sign-in that went on by itself): skipped too.
      startedAt_.reset();
      ++skipped_;
      ++next_;
      continue;
    }
    if (!Play(step)) return;
    startedAt_.reset();
    ++next_;
  }
}

bool InputScript::Play(Step& step) {
  const double elapsed = Time::UnscaledTimeAsDouble() - *startedAt_;
  const auto timedOut = [&](std::string_view what) {
    if (elapsed < step.seconds) return false;
    std::ostringstream seconds;
    seconds << step.seconds;
    Fail(step, std::string(what) + " after " + seconds.str() + " s");
    return true;
  };
  switch (step.kind) {
    case Kind::WaitScene: {
      const std::string active = SceneManager::GetActiveScene().Name();
      if (active == step.target) return true;
      timedOut("the active scene is still '" + active + "'");
      return false;
    }
    case Kind::WaitActive:
      if (UiDriver::IsActive(step.target)) return true;
      timedOut(UiDriver::Resolve(step.target) ? "the object is still inactive"
                                              : "there is still no such object");
      return false;
    case Kind::Click:
    case Kind::Type:
      if (!inputQueued_) {
        if (!UiDriver::IsActive(step.target)) {
          timedOut(UiDriver::Resolve(step.target) ? "the object is still inactive"
                                                  : "there is still no such object");
          return false;
        }
        if (step.kind == Kind::Click) {
          driver_->Click(step.target);
        } else {
          driver_->Type(step.target, step.text);
        }
        inputQueued_ = true;
        return false;
      }
      if (driver_->Failed()) {
        Fail(step, driver_->FailureMessage());
        return false;
      }
      return driver_->Done();
    case Kind::Wait:
      return elapsed >= step.seconds;
    case Kind::Quit:
      Debug::Log("input script line " + std::to_string(step.line) + ": quit");
      Application::Quit(step.exitCode);
      next_ = steps_.size() - 1;  // the caller steps past it: nothing after a quit runs
      return true;
  }
  return true;
}

}  // namespace Engine
