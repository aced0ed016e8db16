#include "engine/ui/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/render/ScreenCapture.h"
#include "engine/render/text/TextInfo.h"
#include "engine/runtime/AtomicFile.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// "input script" for the script itself, "input script steps/x.steps" for an included file.
std::string Label(std::string_view file) {
  return file.empty() ? std::string("input script") : "input script " + std::string(file);
}

std::string Place(std::string_view file, std::int32_t line) {
  return Label(file) + " line " + std::to_string(line);
}

// ---- Reading ----

// The file's bytes, or none when it cannot be read (a folder included).
std::optional<std::string> ReadWhole(const fs::path& path) {
  std::error_code error;
  if (fs::is_directory(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// The file being read: how messages name it, where its includes are looked for, and what it
// is on disk (empty for text that came without a file).
struct Source {
  std::string file;
  fs::path folder;
  fs::path identity;
};

// An include line of a file being read, outermost first: where the chain of includes stands.
struct Link {
  fs::path identity;
  std::string file;
  std::int32_t line = 0;
};

// A scene limit an include puts on every step of its file.
struct Limit {
  std::string scene;
  std::string place;
};

class Reader {
 public:
  Reader(Source source, std::vector<Link> chain, std::optional<Limit> limit)
      : source_(std::move(source)), chain_(std::move(chain)), limit_(std::move(limit)) {}

  std::vector<InputScript::Step> Read(std::string_view text);

 private:
  [[noreturn]] void Refuse(std::string_view why) const {
    throw FormatError(Place(source_.file, line_) + ": " + std::string(why));
  }
  std::vector<std::string> Words(std::string_view text) const;
  double Seconds(const std::string& word) const;
  std::int32_t WholeNumber(const std::string& word, std::int32_t most, std::string_view what) const;
  std::vector<InputScript::Step> Include(const std::string& path,
                                         const std::optional<std::string>& scene) const;

  Source source_;
  std::vector<Link> chain_;
  std::optional<Limit> limit_;
  std::int32_t line_ = 0;
};

// Blank-separated words; a double-quoted word keeps its blanks, with \" and \\ inside.
std::vector<std::string> Reader::Words(std::string_view text) const {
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
      if (!closed) Refuse("a quote is not closed");
      if (i < text.size() && text[i] != ' ' && text[i] != '\t') {
        Refuse("a quoted word runs on into the next");
      }
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') word.push_back(text[i++]);
    }
    words.push_back(std::move(word));
  }
  return words;
}

double Reader::Seconds(const std::string& word) const {
  double value = 0.0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0.0) {
    Refuse("'" + word + "' is not a number of seconds");
  }
  return value;
}

std::int32_t Reader::WholeNumber(const std::string& word, std::int32_t most,
                                 std::string_view what) const {
  std::int32_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  if (error != std::errc() || stop != end || value < 0 || value > most) {
    Refuse("'" + word + "' is not " + std::string(what));
  }
  return value;
}

// A picture's name becomes a file name in the picture folder: nothing that could leave it.
bool IsPictureName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_';
    if (!plain) return false;
  }
  return true;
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
    {"expect-text", InputScript::Kind::ExpectText, 2, 3},
    {"expect-no-text", InputScript::Kind::ExpectNoText, 2, 3},
    {"expect-count", InputScript::Kind::ExpectCount, 2, 3},
    {"expect-scene", InputScript::Kind::ExpectScene, 1, 1},
    {"screenshot", InputScript::Kind::Screenshot, 1, 1},
    {"wait-file", InputScript::Kind::WaitFile, 1, 2},
};

// Not a step of its own: the included file's steps take its place when the script is read.
constexpr std::string_view kInclude = "include";

std::string_view WordOf(InputScript::Kind kind) {
  for (const Grammar& grammar : kGrammar) {
    if (grammar.kind == kind) return grammar.word;
  }
  return "?";
}

std::string Arguments(std::size_t required, std::size_t allowed) {
  return required == allowed ? std::to_string(required)
                             : std::to_string(required) + " or " + std::to_string(allowed);
}

std::vector<InputScript::Step> Reader::Read(std::string_view text) {
  using Kind = InputScript::Kind;
  std::vector<InputScript::Step> steps;
  std::size_t start = 0;
  line_ = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++line_;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::vector<std::string> words = Words(raw);
    if (words.empty() || words.front().starts_with('#')) {
      if (end == text.size()) break;
      continue;
    }
    InputScript::Step step;
    step.line = line_;
    step.file = source_.file;
    std::size_t first = 0;
    if (words.front().starts_with('@')) {
      if (words.front().size() == 1) Refuse("'@' names no scene");
      step.scene = words.front().substr(1);
      first = 1;
      if (words.size() == 1) Refuse("a scene limit without a step");
    }
    if (limit_) {
      if (step.scene && *step.scene != limit_->scene) {
        Refuse("'@" + *step.scene + "' never runs: the file is included for scene '" +
               limit_->scene + "' only (" + limit_->place + ")");
      }
      step.scene = limit_->scene;
    }
    const std::string& verb = words[first];
    const std::size_t arguments = words.size() - first - 1;
    const std::string* args = words.data() + first + 1;
    if (verb == kInclude) {
      if (arguments != 1) Refuse("'include' takes 1 argument(s), not " + std::to_string(arguments));
      if (args[0].empty()) Refuse("'include' names an empty path");
      std::vector<InputScript::Step> included = Include(args[0], step.scene);
      steps.insert(steps.end(), std::make_move_iterator(included.begin()),
                   std::make_move_iterator(included.end()));
      if (end == text.size()) break;
      continue;
    }
    const Grammar* grammar = nullptr;
    for (const Grammar& candidate : kGrammar) {
      if (candidate.word == verb) grammar = &candidate;
    }
    if (grammar == nullptr) Refuse("unknown step '" + verb + "'");
    if (arguments < grammar->required || arguments > grammar->allowed) {
      Refuse("'" + verb + "' takes " + Arguments(grammar->required, grammar->allowed) +
             " argument(s), not " + std::to_string(arguments));
    }
    step.kind = grammar->kind;
    switch (step.kind) {
      case Kind::WaitScene:
      case Kind::WaitActive:
      case Kind::WaitFile:
        step.target = args[0];
        step.seconds = arguments == 2 ? Seconds(args[1]) : InputScript::kDefaultTimeoutSeconds;
        break;
      case Kind::Click:
        step.target = args[0];
        step.seconds = InputScript::kDefaultTimeoutSeconds;
        break;
      case Kind::Type:
        step.target = args[0];
        step.text = args[1];
        step.seconds = InputScript::kDefaultTimeoutSeconds;
        break;
      case Kind::Wait:
        step.seconds = Seconds(args[0]);
        break;
      case Kind::Quit:
        step.exitCode = arguments == 1 ? WholeNumber(args[0], 255, "an exit code (0 to 255)") : 0;
        break;
      case Kind::ExpectText:
      case Kind::ExpectNoText:
        step.target = args[0];
        step.text = args[1];
        if (step.text.empty())
          Refuse("'" + std::string(WordOf(step.kind)) + "' names an empty text");
        step.seconds = arguments == 3 ? Seconds(args[2]) : InputScript::kDefaultTimeoutSeconds;
        break;
      case Kind::ExpectCount:
        step.target = args[0];
        step.count =
            WholeNumber(args[1], std::numeric_limits<std::int32_t>::max(), "a number of children");
        step.seconds = arguments == 3 ? Seconds(args[2]) : InputScript::kDefaultTimeoutSeconds;
        break;
      case Kind::ExpectScene:
        step.target = args[0];
        break;
      case Kind::Screenshot:
        step.target = args[0];
        step.seconds = InputScript::kDefaultTimeoutSeconds;
        if (step.target.empty()) Refuse("'screenshot' names an empty picture");
        if (!IsPictureName(step.target)) {
          Refuse("'" + step.target +
                 "' is not a picture name: letters, digits, '-' and '_' only (no folder; "
                 "the step adds .png)");
        }
        break;
    }
    if (step.target.empty() && step.kind != Kind::Wait && step.kind != Kind::Quit) {
      const bool scene = step.kind == Kind::WaitScene || step.kind == Kind::ExpectScene;
      Refuse("'" + verb + "' names an empty " + (scene ? "scene" : "path"));
    }
    steps.push_back(std::move(step));
    if (end == text.size()) break;
  }
  return steps;
}

std::vector<InputScript::Step> Reader::Include(const std::string& path,
                                               const std::optional<std::string>& scene) const {
  const fs::path written(path);
  const fs::path resolved = source_.folder / written;
  std::error_code error;
  fs::path identity = fs::weakly_canonical(resolved, error);
  if (error) identity = fs::absolute(resolved, error).lexically_normal();
  const std::string include = "'include " + path + "'";
  if (!source_.identity.empty() && identity == source_.identity) {
    Refuse(include + " makes a cycle: the file includes itself");
  }
  for (const Link& link : chain_) {
    if (link.identity == identity) {
      Refuse(include + " makes a cycle back to " + Place(link.file, link.line));
    }
  }
  if (chain_.size() + 1 > static_cast<std::size_t>(InputScript::kMaxIncludeDepth)) {
    Refuse(include + " nests includes deeper than " +
           std::to_string(InputScript::kMaxIncludeDepth) + " (the outermost is " +
           Place(chain_.front().file, chain_.front().line) + ")");
  }
  const std::optional<std::string> text = ReadWhole(resolved);
  if (!text) Refuse("cannot read the included file '" + resolved.string() + "'");
  Source source;
  source.file = written.is_absolute()
                    ? written.lexically_normal().string()
                    : (fs::path(source_.file).parent_path() / written).lexically_normal().string();
  source.folder = resolved.parent_path();
  source.identity = identity;
  std::vector<Link> chain = chain_;
  chain.push_back({source_.identity, source_.file, line_});
  // An outer limit already names the same scene (a different one was refused above).
  std::optional<Limit> limit = limit_;
  if (!limit && scene) limit = Limit{*scene, Place(source_.file, line_)};
  return Reader(std::move(source), std::move(chain), std::move(limit)).Read(*text);
}

// ---- Playing ----

// What a text component shows: the characters its last layout placed (rich-text tags gone, a
// cut text ending in its ellipsis) once it has been laid out with a font; else its text.
std::string ShownText(const Text& text) {
  if (text.GenerationCount() == 0 || !text.FontOrDefault()) return text.GetText();
  std::string shown;
  for (const TextCharacterInfo& character : text.TextInfo().characterInfo) {
    if (character.elementType == TextElementType::Character)
      shown += Utf8::Encode(character.character);
  }
  return shown;
}

// The texts shown on the object and below it, in hierarchy order: every active and enabled
// Text, and every input field's shown text in place of its own text component.
std::vector<std::string> ShownTexts(const GameObject& root) {
  std::vector<std::string> texts;
  std::vector<const Graphic*> fieldTexts;
  const auto visit = [&](const auto& self, const GameObject& object) -> void {
    if (!object.ActiveInHierarchy()) return;
    if (const Ref<InputField> field = object.GetComponent<InputField>();
        field && field->IsActiveAndEnabled()) {
      texts.push_back(field->DisplayText());
      if (field->TextComponent()) fieldTexts.push_back(field->TextComponent().Get());
    }
    if (const Ref<Text> text = object.GetComponent<Text>(); text && text->IsActiveAndEnabled()) {
      if (std::find(fieldTexts.begin(), fieldTexts.end(), text.Get()) == fieldTexts.end()) {
        texts.push_back(ShownText(*text));
      }
    }
    const Ref<Transform> transform = object.GetTransform();
    for (std::int32_t i = 0; i < transform->ChildCount(); ++i) {
      self(self, *transform->GetChild(i)->GetGameObject());
    }
  };
  visit(visit, root);
  return texts;
}

// A text as a step file would quote it, cut after kShownLength code points.
std::string Quoted(std::string_view text) {
  constexpr std::size_t kShownLength = 40;
  std::string quoted = "\"";
  std::size_t points = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (points == kShownLength) {
      quoted += "...";
      break;
    }
    const Utf8::CodePoint point = Utf8::DecodeAt(text, i);
    const std::string_view bytes = text.substr(i, point.length);
    if (bytes == "\"" || bytes == "\\") {
      quoted += '\\';
      quoted += bytes;
    } else if (bytes == "\n") {
      quoted += "\\n";
    } else if (point.valid) {
      quoted += bytes;
    } else {
      quoted += Utf8::Encode(Utf8::kReplacement);
    }
    i += point.length;
    ++points;
  }
  return quoted + "\"";
}

// The first few texts, quoted; the rest counted.
std::string Listed(const std::vector<std::string>& texts) {
  constexpr std::size_t kListed = 5;
  std::string listed;
  for (std::size_t i = 0; i < texts.size() && i < kListed; ++i) {
    if (i > 0) listed += ", ";
    listed += Quoted(texts[i]);
  }
  if (texts.size() > kListed) listed += " and " + std::to_string(texts.size() - kListed) + " more";
  return listed;
}

std::string Children(std::int32_t count) {
  return std::to_string(count) + (count == 1 ? " active child" : " active children");
}

std::int32_t ActiveChildren(const GameObject& object) {
  const Ref<Transform> transform = object.GetTransform();
  std::int32_t active = 0;
  for (std::int32_t i = 0; i < transform->ChildCount(); ++i) {
    if (transform->GetChild(i)->GetGameObject()->ActiveInHierarchy()) ++active;
  }
  return active;
}

std::optional<std::string> WriteText(const fs::path& path, const std::string& text) {
  return WriteFileAtomically(
      path.string(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace

std::vector<InputScript::Step> InputScript::Parse(std::string_view text) {
  return Reader(Source{}, {}, std::nullopt).Read(text);
}

std::vector<InputScript::Step> InputScript::Load(const std::string& path) {
  const std::optional<std::string> text = ReadWhole(path);
  if (!text) throw ArgumentError("cannot read the input script '" + path + "'");
  Source source;
  source.folder = fs::path(path).parent_path();
  std::error_code error;
  source.identity = fs::weakly_canonical(path, error);
  if (error) source.identity.clear();
  return Reader(std::move(source), {}, std::nullopt).Read(*text);
}

InputScript::InputScript(std::vector<Step> steps, Options options)
    : steps_(std::move(steps)),
      options_(std::move(options)),
      driver_(std::make_unique<UiDriver>()) {
  // At the frame's end, so a step sees what this frame's screens did and drew (texts laid out,
  // the screen as a picture shows it); input it queues is fed from the next frame on.
  system_ =
      Player::AddLoopSystem(PlayerLoopPhase::Render, "InputScript.Advance", [this] { Advance(); });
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
  failure_ = Place(step.file, step.line) + " (" + Describe(step) + "): " + std::string(why);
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
      lastPoint_.reset();
    } else if (step.scene && !inputQueued_ &&
               SceneManager::GetActiveScene().Name() != *step.scene) {
      // Its scene was left while it waited (a sign-in that went on by itself): skipped too.
      startedAt_.reset();
      ++skipped_;
      ++next_;
      continue;
    }
    bool finished = false;
    try {
      finished = Play(step);
    } catch (const std::exception& error) {
      // Tried again next frame it would fail the same way: the script ends here instead.
      Fail(step, error.what());
    }
    if (!finished) return;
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
  // The object at the step's path when it is active; else none, and the time-out judged.
  const auto activeObject = [&]() -> Ref<GameObject> {
    const Ref<GameObject> object = UiDriver::Resolve(step.target);
    if (object && object->ActiveInHierarchy()) return object;
    timedOut(object ? "the object is still inactive" : "there is still no such object");
    return {};
  };
  switch (step.kind) {
    case Kind::WaitScene: {
      const std::string active = SceneManager::GetActiveScene().Name();
      if (active == step.target) return true;
      timedOut("the active scene is still '" + active + "'");
      return false;
    }
    case Kind::WaitActive:
      return static_cast<bool>(activeObject());
    case Kind::WaitFile: {
      std::error_code ignored;
      if (std::filesystem::exists(step.target, ignored)) return true;
      timedOut("there is still no file '" + step.target + "'");
      return false;
    }
    case Kind::Click:
    case Kind::Type:
      if (!inputQueued_) {
        if (!activeObject()) return false;
        // A person waits for the loading overlay to go before pressing what is under it.
        if (const std::vector<std::string> busy = LayoutCheck::BusyBlockers(); !busy.empty()) {
          timedOut("a busy blocker is still up: " + busy.front());
          return false;
        }
        // A person also waits for what they press to stop moving (a popup still growing in):
        // pressed and released over a moving object, the two can land on different objects
        // and the click is lost without a word.
        if (const Vector2 point = UiDriver::ScreenPoint(step.target);
            !lastPoint_ || std::abs(point.x - lastPoint_->x) > InputScript::kStillPixels ||
            std::abs(point.y - lastPoint_->y) > InputScript::kStillPixels) {
          lastPoint_ = point;
          timedOut("it is still moving on the screen");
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
    case Kind::ExpectText: {
      const Ref<GameObject> object = activeObject();
      if (!object) return false;
      const std::vector<std::string> texts = ShownTexts(*object);
      for (const std::string& text : texts) {
        if (text.find(step.text) != std::string::npos) return true;
      }
      timedOut(texts.empty() ? "no text is shown on or under it, not " + Quoted(step.text)
                             : "it shows " + Listed(texts) + " instead of " + Quoted(step.text));
      return false;
    }
    case Kind::ExpectNoText: {
      // A value that has to change (an HP number after a hit) is waited for until the old one
      // is gone: the new one cannot be named when it is rolled.
      const Ref<GameObject> object = activeObject();
      if (!object) return false;
      const std::vector<std::string> texts = ShownTexts(*object);
      bool shown = false;
      for (const std::string& text : texts) {
        if (text.find(step.text) != std::string::npos) shown = true;
      }
      if (!shown) return true;
      timedOut("it still shows " + Quoted(step.text) + " in " + Listed(texts));
      return false;
    }
    case Kind::ExpectCount: {
      const Ref<GameObject> object = activeObject();
      if (!object) return false;
      const std::int32_t active = ActiveChildren(*object);
      if (active == step.count) return true;
      timedOut("it has " + Children(active) + ", not " + std::to_string(step.count));
      return false;
    }
    case Kind::ExpectScene: {
      const std::string active = SceneManager::GetActiveScene().Name();
      if (active == step.target) return true;
      Fail(step, "the active scene is '" + active + "'");
      return false;
    }
    case Kind::Screenshot:
      // A screen that is still busy (its loading overlay up) is waited out first, up to the
      // step's time-out: a picture of it would show the overlay, not the screen. One that never
      // clears is taken anyway, and the layout check reports the blocker.
      if (elapsed < step.seconds && !LayoutCheck::BusyBlockers().empty()) return false;
      TakePicture(step);
      return !Failed();
    case Kind::Quit:
      Debug::Log(Place(step.file, step.line) + ": quit");
      Application::Quit(step.exitCode);
      next_ = steps_.size() - 1;  // the caller steps past it: nothing after a quit runs
      return true;
  }
  return true;
}

void InputScript::TakePicture(const Step& step) {
  if (!options_.pictureFolder) {
    Fail(step,
         "there is no picture folder to write to (the program takes one with "
         "--screenshot-dir DIR)");
    return;
  }
  const fs::path folder(*options_.pictureFolder);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) {
    Fail(step, "cannot make the picture folder '" + folder.string() + "': " + error.message());
    return;
  }
  const fs::path picture = folder / (step.target + ".png");
  if (const std::optional<std::string> problem = ScreenCapture::WriteScreenshot(picture.string())) {
    Fail(step, *problem);
    return;
  }
  // The findings go beside the picture whatever they are (an empty file: none), so a page that
  // shows the pictures can show what the check saw in each.
  const std::vector<LayoutFinding> findings = LayoutCheck::Run();
  std::string report;
  for (const LayoutFinding& finding : findings) {
    const std::string line = LayoutCheck::Describe(finding);
    Debug::LogError(line);
    report += line + "\n";
  }
  const fs::path layout = folder / (step.target + ".layout.txt");
  if (const std::optional<std::string> problem = WriteText(layout, report)) {
    Fail(step, *problem);
    return;
  }
  Debug::Log(Place(step.file, step.line) + ": wrote " + picture.string());
  if (findings.size() == 1) {
    Fail(step, "1 layout finding: " + LayoutCheck::Describe(findings.front()));
  } else if (!findings.empty()) {
    Fail(step, std::to_string(findings.size()) +
                   " layout findings, first: " + LayoutCheck::Describe(findings.front()));
  }
}

}  // namespace Engine
