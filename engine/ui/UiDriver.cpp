/*
 * Turns a queue of scripted actions into one frame of input at a time and checks what each frame
 * led to. Feed runs in the NetworkPoll phase, prepares the front action and lets FeedStep send its
 * input. Judge runs in the Tweens phase, compares the event system's last raycast with the wanted
 * object, then advances the action's step, pops the action or calls Fail. The two share the front
 * of queue_ and fedThisFrame_, which tells Judge that there is a frame to judge. Path lookups go
 * through Walk, for the action checks as well as the read-backs.
 */
#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Player.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// "Canvas/Panel/Ok" for messages.
std::string PathOf(const GameObject& object) {
  std::string path = object.Name();
  // Climbs from the object to its root, putting each parent's name in front, so the result can be
  // passed back to Resolve when names are unique.
  for (Ref<Transform> parent = object.GetTransform()->Parent(); parent; parent = parent->Parent()) {
    path = parent->GetGameObject()->Name() + "/" + path;
  }
  return path;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string PointText(Vector2 point) {
  // The casts drop the fraction, so (12.9, 40.2) reads "(12, 40)"; the text is for messages only.
  return "(" + std::to_string(static_cast<int>(point.x)) + ", " +
         std::to_string(static_cast<int>(point.y)) + ")";
}

Ref<GameObject> FindRoot(std::string_view name) {
  for (std::int32_t i = 0; i < SceneManager::SceneCount(); ++i) {
    for (const Ref<GameObject>& root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
      // With several roots of the same name the first one in scene order wins.
      if (root && root->Name() == name) return root;
    }
  }
  return {};
}

// The deepest existing object along the path, and how many of its segments it covers.
std::pair<Ref<GameObject>, std::size_t> Walk(std::string_view path,
                                             std::vector<std::string_view>& segments) {
  // The segments are views into path, so they are valid only as long as the caller's text is. At
  // least one segment is always produced: "Canvas/Panel/Ok" gives three, and an empty path gives
  // one empty segment, which is why front() can be read below.
  segments.clear();
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    segments.push_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  Ref<GameObject> current = FindRoot(segments.front());
  if (!current) return {{}, 0};
  std::size_t covered = 1;
  // Stops at the first segment without a matching child. If "Canvas/Panel" exists but has no "Ok",
  // the result is Panel with covered at 2, and segments[2] is the name that is missing.
  for (; covered < segments.size(); ++covered) {
    const Ref<Transform> child = current->GetTransform()->Find(segments[covered]);
    if (!child) break;
    current = child->GetGameObject();
  }
  return {current, covered};
}

Ref<GameObject> Require(std::string_view path) {
  Ref<GameObject> object = UiDriver::Resolve(path);
  // Throws instead of recording a failure, because the read-backs answer their caller directly and
  // have no queued action to fail.
  if (!object) throw ArgumentError("UiDriver: no object at " + Quoted(path));
  return object;
}

Ref<RectTransform> RequireRect(std::string_view path) {
  Ref<RectTransform> rect = Require(path)->GetTransform().As<RectTransform>();
  if (!rect) throw ArgumentError("UiDriver: " + Quoted(path) + " has no RectTransform");
  return rect;
}

// The camera the object's canvas receives pointers through (none for an overlay).
Ref<Camera> EventCameraOf(const GameObject& object) {
  const Ref<Canvas> canvas = Canvas::FindCanvasOf(object);
  if (!canvas) return {};
  const Ref<Canvas> root = canvas->RootCanvas();
  // A raycaster on the root canvas decides the camera, since pointer hits are worked out through
  // it; the render mode counts only when there is none.
  if (const Ref<GraphicRaycaster> raycaster = root->GetGameObject()->GetComponent<GraphicRaycaster>()) {
    return raycaster->EventCamera();
  }
  if (root->RenderMode() == RenderMode::ScreenSpaceOverlay) return {};
  return root->WorldCamera();
}

// Code points of UTF-8 text (Input keeps ill-formed bytes as U+FFFD itself).
std::vector<std::string> CodePoints(const std::string& text) {
  std::vector<std::string> points;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence: 0xC3 starts two bytes, 0xE2 three, 0xF0
    // four. Anything below 0xC0, a stray continuation byte included, is passed on as a single
    // byte.
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // Text cut off inside a sequence yields a shorter last piece: a final 0xE2 asks for three
    // bytes but gets the one that is left.
    length = std::min(length, text.size() - i);
    points.push_back(text.substr(i, length));
    i += length;
  }
  return points;
}

}  // namespace

// Both callbacks capture this, so the destructor has to remove them before the driver's memory
// goes away.
UiDriver::UiDriver() {
  feedSystem_ = Player::AddLoopSystem(PlayerLoopPhase::NetworkPoll, "UiDriver.Feed",
                                      [this] { Feed(); });
  judgeSystem_ = Player::AddLoopSystem(PlayerLoopPhase::Tweens, "UiDriver.Judge",
                                       [this] { Judge(); });
}

UiDriver::~UiDriver() {
  Player::RemoveLoopSystem(feedSystem_);
  Player::RemoveLoopSystem(judgeSystem_);
}

// ---- Actions ----

void UiDriver::Enqueue(Action action) {
  // After a failure new actions are dropped until Clear, so a script that queues more steps does
  // not run them from a state it did not expect.
  if (failure_) return;
  queue_.push_back(std::move(action));
}

void UiDriver::Click(std::string path) {
  Action action;
  action.kind = Kind::Click;
  action.path = std::move(path);
  Enqueue(std::move(action));
}

void UiDriver::PointerDown(std::string path) {
  Action action;
  action.kind = Kind::PointerDown;
  action.path = std::move(path);
  Enqueue(std::move(action));
}

void UiDriver::PointerUp() {
  Action action;
  action.kind = Kind::PointerUp;
  Enqueue(std::move(action));
}

void UiDriver::Hover(std::string path) {
  Action action;
  action.kind = Kind::Hover;
  action.path = std::move(path);
  Enqueue(std::move(action));
}

void UiDriver::LongPress(std::string path, double seconds) {
  Action action;
  action.kind = Kind::LongPress;
  action.path = std::move(path);
  action.seconds = seconds;
  Enqueue(std::move(action));
}

void UiDriver::Drag(std::string path, Vector2 screenDelta, std::int32_t frames) {
  Action action;
  action.kind = Kind::Drag;
  action.path = std::move(path);
  action.vector = screenDelta;
  // At least one frame, because FeedStep divides by this count.
  action.frames = std::max(frames, 1);
  Enqueue(std::move(action));
}

void UiDriver::Scroll(std::string path, Vector2 delta) {
  Action action;
  action.kind = Kind::Scroll;
  action.path = std::move(path);
  action.vector = delta;
  Enqueue(std::move(action));
}

void UiDriver::Type(std::string path, std::string text) {
  Action action;
  action.kind = Kind::Type;
  action.path = std::move(path);
  action.text = std::move(text);
  Enqueue(std::move(action));
}

void UiDriver::PressKey(KeyCode key) {
  Action action;
  action.kind = Kind::Key;
  action.key = key;
  Enqueue(std::move(action));
}

void UiDriver::Touch(std::int32_t fingerId, std::string path, TouchPhase phase) {
  Action action;
  action.kind = Kind::Touch;
  action.fingerId = fingerId;
  action.path = std::move(path);
  action.phase = phase;
  Enqueue(std::move(action));
}

const std::string& UiDriver::FailureMessage() const {
  // A static empty string gives the returned reference something to refer to when there is no
  // failure.
  static const std::string kNone;
  return failure_ ? *failure_ : kNone;
}

void UiDriver::Clear() {
  queue_.clear();
  failure_.reset();
  fedThisFrame_ = false;
}

// ---- Playing ----

void UiDriver::Feed() {
  fedThisFrame_ = false;
  if (queue_.empty()) return;
  Action& action = queue_.front();
  // Runs once per action, when it reaches the front rather than when it was queued, so an earlier
  // action may create or activate the object. The point is then fixed: an object that moves during
  // the action is not followed.
  if (!action.started) {
    action.started = true;
    // These two kinds carry no path, so there is nothing to look up or aim at.
    if (action.kind != Kind::PointerUp && action.kind != Kind::Key) {
      if (std::optional<std::string> why = WhyNotUsable(action.path)) {
        Fail(*why);
        // Fail has cleared the queue, so the action reference is dangling from here on.
        return;
      }
      action.point = ScreenPoint(action.path);
    }
  }
  // Both flags describe one frame only; FeedStep sets them again for the frame it feeds.
  action.checkTarget = false;
  action.finishing = false;
  FeedStep(action);
  fedThisFrame_ = true;
}

void UiDriver::FeedStep(Action& action) {
  // The step counts the frames of this action that Judge has let pass, so each branch below feeds
  // exactly one frame. Hovering takes a frame of its own before the press, which lets the raycast
  // be checked before any button goes down.
  const std::int32_t step = action.step;
  const auto move = [&](Vector2 to) { Input::FeedMousePosition(to); };
  const auto down = [&] {
    move(action.point);
    Input::FeedMouseButton(0, true);
    // Remembered beyond this action, so that Fail can release a button that an earlier PointerDown
    // left held.
    mouseHeld_ = true;
    action.checkTarget = true;
  };
  const auto up = [&] {
    Input::FeedMouseButton(0, false);
    mouseHeld_ = false;
  };
  const auto hover = [&] {
    move(action.point);
    action.checkTarget = true;
  };
  switch (action.kind) {
    case Kind::Click:
    case Kind::Type: {
      if (step == 0) {
        hover();
      } else if (step == 1) {
        down();
      } else if (step == 2) {
        up();
        // A click ends with the release. Typing goes on from step 3 with one code point a frame,
        // so "Hi" takes five frames: hover, press, release, "H", "i". Empty text has to end here,
        // as there would be no point to index.
        action.finishing = action.kind == Kind::Click || action.text.empty();
      } else {
        const std::vector<std::string> points = CodePoints(action.text);
        const std::size_t index = static_cast<std::size_t>(step - 3);
        Input::FeedText(points[index]);
        action.finishing = index + 1 >= points.size();
      }
      break;
    }
    case Kind::PointerDown:
      if (step == 0) {
        hover();
      } else {
        down();
        action.finishing = true;
      }
      break;
    case Kind::PointerUp:
      up();
      action.finishing = true;
      break;
    case Kind::Hover:
      hover();
      action.finishing = true;
      break;
    case Kind::LongPress:
      if (step == 0) {
        hover();
      } else if (step == 1) {
        // Judge adds frame time from step 2 on, so the frame of the press does not count. With 0.5
        // seconds and frames of 0.25, steps 2 and 3 only wait and step 4 releases. The small
        // tolerance keeps rounding in the sum from costing an extra frame.
        down();
      } else if (action.held + 1e-9 >= action.seconds) {
        up();
        action.finishing = true;
      }
      break;
    case Kind::Drag:
      if (step == 0) {
        hover();
      } else if (step == 1) {
        down();
      } else if (step < action.frames + 2) {
        // The part is taken from the start point each time, so rounding does not add up. With
        // frames at 4, steps 2 to 5 give 0.25, 0.5, 0.75 and 1, and step 6 releases at the end
        // point. These moves set no target check, as a drag may leave the object.
        const float part = static_cast<float>(step - 1) / static_cast<float>(action.frames);
        move(action.point + action.vector * part);
      } else {
        up();
        action.finishing = true;
      }
      break;
    case Kind::Scroll:
      if (step == 0) {
        hover();
      } else {
        Input::FeedScroll(action.vector);
        action.finishing = true;
      }
      break;
    case Kind::Key:
      // Step 0 feeds the key as down and step 1 as up, which also ends the action.
      Input::FeedKey(action.key, step == 0);
      action.finishing = step != 0;
      break;
    case Kind::Touch:
      Input::FeedTouch(action.fingerId, action.point, action.phase);
      action.checkTarget = action.phase == TouchPhase::Began;
      // Only a beginning touch is checked against the object. The finger is noted here so that
      // Fail can cancel it if Judge rejects this very frame.
      if (action.checkTarget) {
        touchHeld_ = action.fingerId;
        touchPoint_ = action.point;
      } else {
        touchHeld_.reset();
      }
      action.finishing = true;
      break;
  }
}

void UiDriver::Judge() {
  // Skips frames in which Feed sent nothing, and a queue that was emptied between the two phases.
  if (!fedThisFrame_ || queue_.empty()) return;
  fedThisFrame_ = false;
  Action& action = queue_.front();
  if (action.checkTarget) {
    // Raycasts are kept per pointer, so a touch is looked up by its finger and the rest by the
    // mouse.
    const std::int32_t pointer =
        action.kind == Kind::Touch ? action.fingerId : PointerEventData::kMousePointerId;
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    if (!eventSystem) {
      Fail("UiDriver: no current event system to take the pointer at " + Quoted(action.path));
      return;
    }
    // Looked up again by path, since the object may have been destroyed or renamed since the
    // action started.
    const Ref<GameObject> target = Resolve(action.path);
    const Ref<GameObject> hit = eventSystem->LastRaycast(pointer).gameObject;
    if (!target) {
      Fail("UiDriver: " + Quoted(action.path) + " went away before the pointer reached it");
      return;
    }
    if (!hit) {
      Fail("UiDriver: the pointer at " + PointText(action.point) + " over " +
           Quoted(action.path) + " hit nothing (no raycast target there)");
      return;
    }
    // A hit on a descendant counts, so a label inside a button does not make a click on the button
    // fail.
    if (!hit->GetTransform()->IsChildOf(target->GetTransform())) {
      Fail("UiDriver: the pointer at " + PointText(action.point) + " over " +
           Quoted(action.path) + " was taken by " + Quoted(PathOf(*hit)));
      return;
    }
  }
  if (action.kind == Kind::LongPress && action.step >= 2) action.held += Time::UnscaledDeltaTime();
  // The touch passed, so a later failure must not cancel it.
  touchHeld_.reset();
  if (action.finishing) {
    // The next action starts with the next Feed, so two actions never share a frame.
    queue_.pop_front();
  } else {
    ++action.step;
  }
}

// The message is taken by value because callers build it from the front action, which the clear
// below destroys. Callers must return right after this call and not touch that action again.
void UiDriver::Fail(std::string message) {
  failure_ = std::move(message);
  queue_.clear();
  fedThisFrame_ = false;
  // Leave no button held for whatever runs next.
  if (mouseHeld_) {
    Input::FeedMouseButton(0, false);
    mouseHeld_ = false;
  }
  if (touchHeld_) {
    // Cancelled at the point where the touch began, so the finger does not appear to move first.
    Input::FeedTouch(*touchHeld_, touchPoint_, TouchPhase::Canceled);
    touchHeld_.reset();
  }
}

std::optional<std::string> UiDriver::WhyNotUsable(std::string_view path) {
  std::vector<std::string_view> segments;
  const auto [object, covered] = Walk(path, segments);
  // The checks go from the root downwards so that the message names the first thing that is wrong.
  if (!object) return "UiDriver: no root object " + Quoted(segments.front()) + " for " + Quoted(path);
  if (covered < segments.size()) {
    return "UiDriver: no object " + Quoted(segments[covered]) + " under " +
           Quoted(PathOf(*object)) + " for " + Quoted(path);
  }
  if (object->ActiveInHierarchy()) return std::nullopt;
  // Name the object that is switched off, outermost first.
  std::string off = PathOf(*object);
  // The climb goes on to the root and overwrites the name each time, so the last one kept is the
  // outermost object switched off. Turning on an inner one alone would not make the object active.
  for (Ref<Transform> t = object->GetTransform(); t; t = t->Parent()) {
    if (!t->GetGameObject()->ActiveSelf()) off = PathOf(*t->GetGameObject());
  }
  if (off == PathOf(*object)) return "UiDriver: " + Quoted(path) + " is inactive";
  return "UiDriver: " + Quoted(path) + " is inactive (" + Quoted(off) + " is switched off)";
}

// ---- Read-backs ----

Ref<GameObject> UiDriver::Resolve(std::string_view path) {
  std::vector<std::string_view> segments;
  const auto [object, covered] = Walk(path, segments);
  // A partial match counts as missing; the object Walk stopped at is not the one asked for.
  return covered == segments.size() ? object : Ref<GameObject>();
}

std::string UiDriver::TextAt(std::string_view path) {
  const Ref<GameObject> object = Require(path);
  if (const Ref<Engine::Text> text = object->GetComponent<Engine::Text>()) return text->GetText();
  // Asked before the children, so an input field answers with its own value and not with some Text
  // below it.
  if (const Ref<InputField> field = object->GetComponent<InputField>()) return field->Text();
  if (const Ref<Engine::Text> text = object->GetComponentInChildren<Engine::Text>(true)) {
    return text->GetText();
  }
  throw ArgumentError("UiDriver: " + Quoted(path) + " holds no text");
}

bool UiDriver::IsActive(std::string_view path) {
  const Ref<GameObject> object = Resolve(path);
  return object && object->ActiveInHierarchy();
}

// Inside the class the plain name Rect means this method, hence the qualified type.
Engine::Rect UiDriver::Rect(std::string_view path) { return RequireRect(path)->Rect(); }

Engine::Rect UiDriver::ScreenRect(std::string_view path) {
  const Ref<RectTransform> rect = RequireRect(path);
  const Ref<Camera> camera = EventCameraOf(*rect->GetGameObject());
  const std::array<Vector3, 4> corners = rect->GetWorldCorners();
  Vector2 min = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
  Vector2 max = min;
  // A rotated or tilted rect is not upright on screen, so the box is grown over all four projected
  // corners. Corners from (10, 20) to (110, 60) give a box at (10, 20) of size 100 by 40, whose
  // centre is (60, 40).
  for (const Vector3& corner : corners) {
    const Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, corner);
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  return Engine::Rect(min.x, min.y, max.x - min.x, max.y - min.y);
}

Vector2 UiDriver::ScreenPoint(std::string_view path) { return ScreenRect(path).Center(); }

}  // namespace Engine
