// The two data formats of the animation assets: `.anim.json` clips and `.controller.json`
// controllers, read in full and refused with an error naming the place.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/runtime/Errors.h"
#include "tests/engine/anim/AnimatorTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Engine::AnimTests {
namespace {

// Fixture for both formats. Documents name assets by guid, and assets_ is the table those guids
// are looked up in: "gem" and "coin" are Tokens, "walk" is an AnimationClip, so a test can also
// point at an asset that exists but has the wrong type. Any other guid, such as "lost", is
// unknown.
class ClipTest : public testing::Test {
 protected:
  ClipTest() {
    assets_["gem"] = Token::Create("Gem");
    assets_["coin"] = Token::Create("Coin");
    walk_ = AnimationClip::Create("walk");
    assets_["walk"] = walk_;
  }

  // The lambda keeps the fixture's this pointer, so it must not be called after the fixture is
  // gone. An unknown guid gives an unassigned Ref instead of an exception, which leaves the reader
  // to report it together with the place in the document.
  AnimationClip::AssetResolver Resolver() {
    return [this](std::string_view guid) -> Ref<Object> {
      auto found = assets_.find(std::string(guid));
      return found == assets_.end() ? Ref<Object>() : Ref<Object>(found->second.get());
    };
  }

  // Turns a failed read into its message. Only FormatError is caught: an exception of another type
  // leaves the helper and fails the test. A read that succeeds gives "no error", which contains
  // none of the expected messages, so the caller's search fails and prints it.
  static std::string ErrorOf(const std::function<void()>& read) {
    try {
      read();
    } catch (const FormatError& error) {
      return error.what();
    }
    return "no error";
  }

  // Declared first, so it is destroyed last, after assets_ and walk_ have released their objects.
  Orlith::Testing::TestWorld world_;
  std::map<std::string, std::shared_ptr<Object>> assets_;
  std::shared_ptr<AnimationClip> walk_;
};

// Bool keys and events are listed out of time order here, so the test sees the sorting. A key is
// [time, value], with in and out tangents as optional third and fourth numbers. Properties drop
// the field's trailing underscore: "tint.a" is channel a of Puppet's tint_. A curve without "path"
// gets the empty path.
constexpr const char* kClip = R"({
  "length": 1.5, "frameRate": 30, "loop": true,
  "curves": [
    {"path": "Body", "type": "Transform", "property": "localPosition.x", "keys": [[0, 0], [1.5, 3]]},
    {"type": "Puppet", "property": "tint.a", "keys": [[0, 1, 0, -2], [0.5, 0]]}
  ],
  "boolCurves": [
    {"path": "Glow", "type": "GameObject", "property": "active", "keys": [[0.5, false], [0, true]]},
    {"type": "Puppet", "property": "shown", "keys": [[0, true]]}
  ],
  "objectCurves": [
    {"type": "Puppet", "property": "token", "keys": [[0, {"guid": "gem"}], [1, {"guid": "coin"}], [1.2, null]]}
  ],
  "events": [
    {"time": 1.0, "member": "Say", "text": "late"},
    {"time": 0.5, "member": "Hit"},
    {"time": 0.5, "member": "Count", "int": -3},
    {"time": 0.75, "member": "Level", "float": 0.25},
    {"time": 1.5, "member": "Take", "object": {"guid": "gem"}}
  ]
})";

TEST_F(ClipTest, AClipDocumentGivesItsCurvesAndEventsInTimeOrder) {
  auto clip = AnimationClip::FromJson(kClip, "hop", Resolver());
  EXPECT_EQ(clip->Name(), "hop");
  EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
  EXPECT_FLOAT_EQ(clip->FrameRate(), 30.0f);
  EXPECT_TRUE(clip->IsLooping());

  ASSERT_EQ(clip->FloatCurves().size(), 2u);
  EXPECT_EQ(clip->FloatCurves()[0].binding, (CurveBinding{"Body", "Transform", "localPosition.x"}));
  // Time 0.75 is halfway through the segment from (0, 0) to (1.5, 3), where the value is the mean
  // of 0 and 3. The expected sum is 0.75 + 0 + 0.75 = 1.5.
  EXPECT_FLOAT_EQ(clip->FloatCurves()[0].curve.Evaluate(0.75f), 1.5f * 0.5f + 0.0f * 0.5f + 0.75f);
  EXPECT_EQ(clip->FloatCurves()[1].binding.path, "");
  EXPECT_EQ(clip->FloatCurves()[1].curve.Keys()[0], Keyframe(0, 1, 0, -2));
  ASSERT_EQ(clip->BoolCurves().size(), 2u);
  EXPECT_EQ(clip->BoolCurves()[0].keys[0].time, 0.0f);  // sorted
  EXPECT_TRUE(clip->BoolCurves()[0].keys[0].value);
  ASSERT_EQ(clip->ObjectCurves().size(), 1u);
  const auto& keys = clip->ObjectCurves()[0].keys;
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_EQ(keys[0].value->Name(), "Gem");
  EXPECT_EQ(keys[1].value->Name(), "Coin");
  // A null in the data is a key of its own that clears the reference from 1.2 on; it must not be
  // dropped as if the key were missing.
  EXPECT_FALSE(keys[2].value.IsAssigned());

  // The expected order is Hit and Count at 0.5, Level at 0.75, Say at 1.0, Take at 1.5. Take lies
  // exactly on the clip's length and is kept, so the end of the clip counts as inside it.
  const auto& events = clip->Events();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].memberName, "Hit");  // at one time, in document order
  // An event without an argument holds monostate. For the others std::get throws when the variant
  // holds a different type, so those lines check the kind of argument as well as its value.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(events[0].argument));
  EXPECT_EQ(events[1].memberName, "Count");
  EXPECT_EQ(std::get<std::int32_t>(events[1].argument), -3);
  EXPECT_FLOAT_EQ(std::get<float>(events[2].argument), 0.25f);
  EXPECT_EQ(std::get<std::string>(events[3].argument), "late");
  EXPECT_EQ(std::get<Ref<Object>>(events[4].argument)->Name(), "Gem");
}

// "length" is the one member a clip must give, and 0 is accepted; only a negative length is
// refused. The name and the resolver may be left out of the call too.
TEST_F(ClipTest, AMinimalClipHasDefaults) {
  auto clip = AnimationClip::FromJson(R"({"length": 0})");
  EXPECT_FLOAT_EQ(clip->Length(), 0.0f);
  EXPECT_FLOAT_EQ(clip->FrameRate(), AnimationClip::kDefaultFrameRate);
  EXPECT_FALSE(clip->IsLooping());
  EXPECT_TRUE(clip->Empty());
  EXPECT_TRUE(clip->Events().empty());
}

struct BadCase {
  const char* json;
  const char* message;
};

// Each message starts with the path to the faulty element, indices counted from 0, or with "data"
// for the document itself. Many cases have an empty key list, which shows that a binding is
// checked even when there is no key to apply.
TEST_F(ClipTest, AMalformedClipIsAFormatErrorNamingThePlace) {
  // 1e39 and 1e40 fit a double but exceed the largest float, about 3.4e38, so they count as not
  // finite. 3000000000 is above the int32 maximum of 2147483647. Puppet does have count_, but as
  // an int32, so a float curve may not bind to it. Guid "walk" resolves to a clip where token_
  // needs a Token, while "lost" does not resolve at all: two different errors.
  const BadCase cases[] = {
      {R"([1])", "data: expected an object, found a list"},
      {R"({"loop": true})", "data: needs \"length\""},
      {R"({"length": -1})", "length: the length is negative"},
      {R"({"length": 1e39})", "length: the number is not finite"},
      {R"({"length": 1, "frameRate": 0})", "frameRate: the frame rate must be above 0"},
      {R"({"length": 1, "curves": [{"type": "Wing", "property": "x", "keys": []}]})",
       "curves[0].property: unknown component type 'Wing'"},
      {R"({"length": 1, "curves": [{"type": "Puppet", "property": "size", "keys": []}]})",
       "curves[0].property: Puppet declares no float property 'size'"},
      {R"({"length": 1, "curves": [{"type": "Puppet", "property": "count", "keys": []}]})",
       "curves[0].property: Puppet declares no float property 'count'"},
      {R"({"length": 1, "curves": [{"type": "GameObject", "property": "active", "keys": []}]})",
       "curves[0].property: a GameObject has no float properties"},
      {R"({"length": 1, "curves": [{"property": "alpha", "keys": []}]})",
       "curves[0]: needs \"type\""},
      {R"({"length": 1, "curves": [{"type": "Puppet", "property": "alpha"}]})",
       "curves[0]: needs \"keys\""},
      {R"({"length": 1, "curves": [{"type": "Puppet", "property": "alpha", "keys": [[0, 1], [0.5, 1e40]]}]})",
       "curves[0].keys[1]: the key holds a number that is not finite"},
      {R"({"length": 1, "boolCurves": [{"type": "GameObject", "property": "visible", "keys": []}]})",
       "boolCurves[0].property: a GameObject's only animatable property is 'active'"},
      {R"({"length": 1, "boolCurves": [{"type": "Puppet", "property": "alpha", "keys": []}]})",
       "boolCurves[0].property: Puppet declares no bool property 'alpha'"},
      {R"({"length": 1, "boolCurves": [{"type": "Puppet", "property": "shown", "keys": [[0, 1]]}]})",
       "boolCurves[0].keys[0]: expected true or false"},
      {R"({"length": 1, "boolCurves": [{"type": "Puppet", "property": "shown", "keys": [[0, true], [0, false]]}]})",
       "boolCurves[0].keys[1]: a second key at time 0"},
      {R"({"length": 1, "objectCurves": [{"type": "Puppet", "property": "alpha", "keys": []}]})",
       "objectCurves[0].property: Puppet declares no reference field 'alpha'"},
      {R"({"length": 1, "objectCurves": [{"type": "Puppet", "property": "token", "keys": [[0, {"guid": "walk"}]]}]})",
       "objectCurves[0].keys[0]: token: the reference points to a AnimationClip ('walk')"},
      {R"({"length": 1, "objectCurves": [{"type": "Puppet", "property": "token", "keys": [[0, {"guid": "lost"}]]}]})",
       "objectCurves[0].keys[0]: asset lost was not found"},
      {R"({"length": 1, "events": [{"time": 2, "member": "Hit"}]})",
       "events[0].time: the event lies outside the clip"},
      {R"({"length": 1, "events": [{"time": -0.5, "member": "Hit"}]})",
       "events[0].time: the event lies outside the clip"},
      {R"({"length": 1, "events": [{"time": 0.5}]})", "events[0]: needs \"member\""},
      {R"({"length": 1, "events": [{"time": 0.5, "member": "Hit", "int": 1, "text": "x"}]})",
       "events[0]: an event carries one argument at most"},
      {R"({"length": 1, "events": [{"time": 0.5, "member": "Hit", "int": 3000000000}]})",
       "events[0].int: integer 3000000000 is out of range"},
      {R"({"length": 1, "events": [{"time": 0.5, "member": "Hit", "object": {"guid": "lost"}}]})",
       "events[0].object: asset lost was not found"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.json);
    const std::string error = ErrorOf([&] { AnimationClip::FromJson(c.json, "bad", Resolver()); });
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
  // Text that is cut off must end in a FormatError as well, since ErrorOf catches nothing else.
  // The wording is left open; it only has to differ from the result of a successful read.
  EXPECT_NE(ErrorOf([] { AnimationClip::FromJson("{\"length\": "); }), "no error");
}

// ---- Controllers ----

constexpr const char* kController = R"({
  "layer": "Main",
  "parameters": [{"name": "Shown", "type": "bool", "default": true}, {"name": "Reset"}],
  "defaultState": "Hidden",
  "states": [
    {"name": "Shown", "clip": {"guid": "walk"}},
    {"name": "Hidden", "clip": {"guid": "walk"}, "speed": 0.5},
    {"name": "Empty", "clip": null}
  ],
  "transitions": [
    {"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "Shown", "value": true}]},
    {"from": "Shown", "to": "Hidden", "exitTime": 0.9, "conditions": [{"parameter": "Shown", "value": false}]},
    {"anyState": true, "to": "Empty", "conditions": [{"parameter": "Reset"}]},
    {"from": "Empty", "to": "Hidden", "exitTime": 1}
  ]
})";

// States and transitions keep document order, and names become indices: Shown is 0, Hidden 1,
// Empty 2. The default state is therefore 1, and the first transition runs from 1 to 0.
TEST_F(ClipTest, AControllerDocumentGivesItsParametersStatesAndTransitions) {
  auto controller = AnimatorController::FromJson(kController, "Panel", Resolver());
  EXPECT_EQ(controller->Name(), "Panel");
  EXPECT_EQ(controller->LayerName(), "Main");
  ASSERT_EQ(controller->Parameters().size(), 2u);
  EXPECT_TRUE(controller->Parameters()[0].defaultValue);
  EXPECT_FALSE(controller->Parameters()[1].defaultValue);
  ASSERT_EQ(controller->States().size(), 3u);
  EXPECT_EQ(controller->DefaultState(), 1);
  EXPECT_EQ(controller->States()[1].clip, walk_);
  EXPECT_FLOAT_EQ(controller->States()[1].speed, 0.5f);
  // The full path is the layer name, a dot and the state name. FindState below is given the hash
  // of the bare state name.
  EXPECT_EQ(controller->States()[1].fullPathHash, Animator::StringToHash("Main.Hidden"));
  EXPECT_EQ(controller->States()[2].clip, nullptr);
  EXPECT_EQ(controller->FindState(Animator::StringToHash("Empty")), 2);

  const auto& transitions = controller->Transitions();
  ASSERT_EQ(transitions.size(), 4u);
  EXPECT_EQ(transitions[0].from, 1);
  EXPECT_EQ(transitions[0].to, 0);
  // A missing exit time stays an empty optional and is not read as 0.
  EXPECT_FALSE(transitions[0].exitTime.has_value());
  EXPECT_FLOAT_EQ(*transitions[1].exitTime, 0.9f);
  EXPECT_FALSE(transitions[1].conditions[0].value);
  EXPECT_EQ(transitions[2].from, AnimatorController::kAnyState);
  EXPECT_TRUE(transitions[2].conditions[0].value);  // a condition's value defaults to true
  EXPECT_TRUE(transitions[3].conditions.empty());

  // Shown and Hidden share one clip and Empty has none, so three states give a single entry.
  const auto clips = controller->AnimationClips();  // each clip once
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0]->Name(), "walk");
}

TEST_F(ClipTest, AMalformedControllerIsAFormatErrorNamingThePlace) {
  const char* state = R"({"name": "Idle", "clip": {"guid": "walk"}})";
  // Splices extra members behind a valid state list, so rest must start with a comma. The state
  // and its clip are sound, which leaves rest as the only possible source of the error.
  const auto doc = [&](const std::string& rest) {
    return std::string(R"({"defaultState": "Idle", "states": [)") + state + "]" + rest + "}";
  };
  // Pairs of document and expected message. They are std::string because doc builds its text at
  // run time, and a const char* into that temporary would dangle. A state with no "clip" member is
  // accepted, so cases about names or the default state leave it out.
  const std::string cases[][2] = {
      {R"({"defaultState": "Idle"})", "data: needs \"states\""},
      {R"({"defaultState": "Idle", "states": []})",
       "states: a controller needs at least one state"},
      {std::string(R"({"states": [)") + state + "]}", "data: needs \"defaultState\""},
      {R"({"defaultState": "Run", "states": [{"name": "Idle"}]})",
       "defaultState: unknown state 'Run'"},
      {R"({"defaultState": "Idle", "states": [{"name": "Idle"}, {"name": "Idle"}]})",
       "states[1].name: a second state 'Idle'"},
      {R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": {"guid": "gem"}}]})",
       "states[0].clip: the reference points to a Token ('Gem'), not an AnimationClip"},
      {R"({"defaultState": "Idle", "states": [{"name": "Idle", "clip": {"guid": "lost"}}]})",
       "states[0].clip: asset lost was not found"},
      {R"({"defaultState": "Idle", "states": [{"name": "Idle", "speed": 1e39}]})",
       "states[0].speed: the number is not finite"},
      {R"({"defaultState": "Idle", "states": [{"name": ""}]})",
       "states[0].name: the name is empty"},
      {doc(R"(, "parameters": [{"name": "Speed", "type": "float"}])"),
       "parameters[0].type: unknown parameter type 'float' (only bool is known)"},
      {doc(R"(, "parameters": [{"name": "A"}, {"name": "A"}])"),
       "parameters[1].name: a second parameter 'A'"},
      {doc(R"(, "transitions": [{"from": "Idle", "to": "Run", "exitTime": 1}])"),
       "transitions[0].to: unknown state 'Run'"},
      {doc(R"(, "transitions": [{"from": "Walk", "to": "Idle", "exitTime": 1}])"),
       "transitions[0].from: unknown state 'Walk'"},
      {doc(R"(, "transitions": [{"to": "Idle", "exitTime": 1}])"),
       "transitions[0]: needs \"from\" (a state) or \"anyState\": true"},
      {doc(R"(, "transitions": [{"anyState": true, "from": "Idle", "to": "Idle", "exitTime": 1}])"),
       "transitions[0].from: a transition from any state names no source state"},
      {doc(R"(, "transitions": [{"from": "Idle", "to": "Idle"}])"),
       "transitions[0]: a transition needs a condition or an exit time"},
      {doc(R"(, "transitions": [{"from": "Idle", "to": "Idle", "conditions": [{"parameter": "Go"}]}])"),
       "transitions[0].conditions[0].parameter: unknown parameter 'Go'"},
      {doc(R"(, "transitions": [{"from": "Idle", "to": "Idle", "exitTime": "soon"}])"),
       "transitions[0].exitTime: expected a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    const std::string error =
        ErrorOf([&] { AnimatorController::FromJson(c[0], "bad", Resolver()); });
    EXPECT_NE(error.find(c[1]), std::string::npos) << error;
  }
}

// The same rules hold for calls from code, but they raise ArgumentError, as there is no document
// whose place could be named.
TEST_F(ClipTest, BuildingAControllerInCodeRefusesWhatDataWouldRefuse) {
  auto controller = AnimatorController::Create("Code");
  controller->AddParameter("Go");
  controller->AddState("Idle");
  EXPECT_THROW(controller->AddState("Idle"), ArgumentError);
  EXPECT_THROW(controller->AddParameter("Go"), ArgumentError);
  // The refused call must leave no state behind: the transition to "Run" and the default state
  // "Run" below are expected to fail because that state does not exist.
  EXPECT_THROW(controller->AddState("Run", nullptr, std::nanf("")), ArgumentError);
  EXPECT_THROW(controller->AddTransition("Idle", "Run", {{"Go", true}}), ArgumentError);
  EXPECT_THROW(controller->AddTransition("Idle", "Idle", {{"Stop", true}}), ArgumentError);
  // With no condition and no exit time given, nothing would say when the transition is due.
  EXPECT_THROW(controller->AddAnyStateTransition("Idle", {}), ArgumentError);
  EXPECT_THROW(controller->SetDefaultState("Run"), ArgumentError);
  EXPECT_EQ(controller->DefaultState(), 0);  // the first state unless set
  auto clip = AnimationClip::Create("c");
  EXPECT_THROW(clip->SetLength(-1.0f), ArgumentOutOfRangeError);
  // NaN compares false with everything, so a plain range check would let it through, and it has no
  // place in a list sorted by time.
  EXPECT_THROW(clip->AddEvent({std::nanf(""), "Hit", {}}), ArgumentError);
  EXPECT_THROW(clip->SetBoolCurve("", "Puppet", "shown", {{std::nanf(""), true}}), ArgumentError);
}

}  // namespace
}  // namespace Engine::AnimTests
